.pragma library

function raw(expression) {
    return { __raw: expression }
}

// Null, lists, colours and urls print as the quoted text of their string form.
function value(v) {
    if (v !== null && typeof v === "object" && v.__raw !== undefined)
        return String(v.__raw)
    if (typeof v === "string")
        return JSON.stringify(v)
    if (typeof v === "boolean" || typeof v === "number")
        return String(v)
    return JSON.stringify(String(v))
}

function indent(text) {
    return text.split("\n").map(function (line) { return "    " + line }).join("\n")
}

function qml(type, props, children) {
    var parts = []
    if (props !== undefined && props !== null) {
        for (var name in props) {
            if (props[name] === undefined)
                continue
            parts.push(name + ": " + value(props[name]))
        }
    }
    var hasChildren = children !== undefined && children !== null && String(children) !== ""
    var body = hasChildren ? parts.concat([String(children)]) : parts
    if (body.length === 0)
        return type + " {}"
    if (!hasChildren && parts.length <= 3)
        return type + " { " + parts.join("; ") + " }"
    return type + " {\n" + indent(body.join("\n")) + "\n}"
}
