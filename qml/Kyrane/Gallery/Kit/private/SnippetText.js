.pragma library

function raw(expression) {
    return { __raw: expression }
}

// The text form of any value. An object without a prototype (or with a throwing
// toString) has no String() form and gets the generic object text instead.
function text(v) {
    try {
        var result = String(v)
        if (typeof result === "string")
            return result
    } catch (error) {
    }
    return Object.prototype.toString.call(v)
}

// Null, lists, colours and urls print as the quoted text of their string form.
function value(v) {
    if (v !== null && typeof v === "object" && v.__raw !== undefined)
        return text(v.__raw)
    if (typeof v === "string")
        return JSON.stringify(v)
    if (typeof v === "boolean" || typeof v === "number")
        return String(v)
    return JSON.stringify(text(v))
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
    var childText = children === undefined || children === null ? "" : text(children)
    var hasChildren = childText !== ""
    var body = hasChildren ? parts.concat([childText]) : parts
    if (body.length === 0)
        return type + " {}"
    if (!hasChildren && parts.length <= 3)
        return type + " { " + parts.join("; ") + " }"
    return type + " {\n" + indent(body.join("\n")) + "\n}"
}
