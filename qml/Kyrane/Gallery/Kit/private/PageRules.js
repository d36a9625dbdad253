.pragma library

// The text rules every example page shares: console calls in the code text, method lines with
// their comment column, results and read-back terms, and which values an overview prints.

// The source of a console.log call that logs `text` with its "%1" and "%2" filled by the
// expressions, in the order the placeholders occur. The first piece is always printed, even
// when empty; a piece after an expression only when it is not empty.
function consoleCall(text, expressions) {
    var pieces = String(text).split(/%[12]/)
    var expression = JSON.stringify(pieces[0])
    var list = expressions || []
    for (var i = 0; i < list.length; ++i) {
        expression += " + " + list[i]
        var next = pieces[i + 1]
        if (next !== undefined && next !== "")
            expression += " + " + JSON.stringify(next)
    }
    return "console.log(" + expression + ")"
}

// The inline form of pages with one "%1": the quoted text split at its first "%1", so a text
// that ends with the placeholder keeps an empty literal after the expression.
function inlineConsoleCall(text, expression) {
    var value = String(text)
    var at = value.indexOf("%1")
    if (at < 0)
        return "console.log(" + JSON.stringify(value) + ")"
    return "console.log(" + JSON.stringify(value.slice(0, at)) + " + " + expression + " + "
            + JSON.stringify(value.slice(at + 2)) + ")"
}

// One line of a methods page: the call padded with blanks to `column`, "// " and the comment,
// then optionally four blanks, "→ " and the expected effect. A call too long for the column is
// followed by three blanks.
function callLine(call, column, comment, effect) {
    var line = String(call)
    line += line.length < column ? new Array(column - line.length + 1).join(" ") : "   "
    line += "// " + comment
    if (effect !== undefined && effect !== "")
        line += "    → " + effect
    return line
}

// What a call logs: its name, "() → " and the result. Bools and numbers print as they are,
// everything else as JSON, so a valid field's empty status shows as "".
function resultLine(name, result) {
    var text = typeof result === "boolean" || typeof result === "number"
            ? String(result) : JSON.stringify(result)
    return name + "() → " + (text === undefined ? "undefined" : text)
}

// "id.member === value", strings as their JSON literal.
function readBackTerm(expression, value) {
    return expression + " === " + (typeof value === "string" ? JSON.stringify(value) : String(value))
}

// terms: [[expression, value], ...], joined by three blanks.
function readBack(terms) {
    return terms.map(function(term) { return readBackTerm(term[0], term[1]) }).join("   ")
}

// Print rules of an overview's code text: undefined leaves the member out of Snippet.qml.
function unlessDefault(value, componentDefault) {
    return value === componentDefault ? undefined : value
}

function whenTrue(flag) {
    return flag ? true : undefined
}

function whenFalse(flag) {
    return flag ? undefined : false
}

function whenText(text) {
    return text !== undefined && text !== null && String(text) !== "" ? text : undefined
}

function whenAbove(value, limit) {
    return value > limit ? value : undefined
}

function whenAtLeast(value, limit) {
    return value >= limit ? value : undefined
}

// A member with no literal for "off" (a glyph URL): its expression while on, nothing while off.
function whenOn(flag, expression) {
    return flag ? expression : undefined
}
