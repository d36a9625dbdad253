.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

function raw(expression) {
    return { __raw: expression }
}

// Entries the text of a list that has no String() form shows, all its lists together.
var maxListEntries = 1000

// A list as the console prints it: bracketed, a list within itself as
// "[Circular]", and no more than maxListEntries entries, the rest as "…".
function listText(list, path, budget) {
    var length = 0
    try {
        length = Number(list.length)
    } catch (error) {
    }
    path.push(list)
    var parts = []
    for (var i = 0; i < length; ++i) {
        if (budget.left-- <= 0) {
            parts.push("…")
            break
        }
        var entry
        try {
            entry = list[i]
        } catch (error) {
            entry = undefined
        }
        if (isList(entry))
            parts.push(path.indexOf(entry) >= 0 ? "[Circular]" : listText(entry, path, budget))
        else
            parts.push(Impl.OutsideData.text(entry, tagOf(entry)))
    }
    path.pop()
    return "[" + parts.join(",") + "]"
}

// Array.isArray, which throws for a revoked proxy.
function isList(v) {
    try {
        return Array.isArray(v)
    } catch (error) {
        return false
    }
}

function tagOf(v) {
    try {
        return Object.prototype.toString.call(v)
    } catch (error) {
        return "[object Object]"
    }
}

// The text form of a value, String() where it has one; a list that holds
// itself or is too long for that reads as the console prints it. Undefined
// for any other value without one (no prototype, a throwing toString).
function textOf(v) {
    var made = Impl.OutsideData.text(v)
    if (made !== undefined)
        return made
    return isList(v) ? listText(v, [], { left: maxListEntries }) : undefined
}

// What console.log is given for a value: the value itself, which the console
// prints whole, except a list too long for that, given as its text.
function forConsole(v) {
    return isList(v) && Impl.OutsideData.text(v) === undefined ? textOf(v) : v
}

// The text form of any value; one without any gets the generic object text.
function text(v) {
    var made = textOf(v)
    return made !== undefined ? made : tagOf(v)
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
