.pragma library

// A small scanner of QML source text: object and binding ranges with their
// character offsets, strings and comments kept intact. Not a compiler: text it
// cannot read is passed over, never reported.

function isSpace(c) {
    return /\s/.test(c)
}

function isDigit(c) {
    return c >= "0" && c <= "9"
}

function isIdentStart(c) {
    return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z") || c === "_" || c === "$"
}

function isIdentPart(c) {
    return isIdentStart(c) || isDigit(c)
}

// End of a quoted string starting at `start`, or -1 when it never closes.
function quotedEnd(source, start) {
    var quote = source[start]
    for (var j = start + 1; j < source.length; ++j) {
        if (source[j] === "\\")
            ++j
        else if (source[j] === quote)
            return j + 1
    }
    return -1
}

function numberEnd(source, i) {
    var j = i
    while (j < source.length && isDigit(source[j]))
        ++j
    if (source[j] === "." && isDigit(source[j + 1] || "")) {
        ++j
        while (j < source.length && isDigit(source[j]))
            ++j
    }
    return j > i && isDigit(source[j - 1]) ? j : -1
}

function tokens(source) {
    var text = String(source)
    var result = []
    var i = 0
    var n = text.length
    while (i < n) {
        var c = text[i]
        var end = -1
        var keep = true
        if (isSpace(c)) {
            end = i + 1
            while (end < n && isSpace(text[end]))
                ++end
            keep = false
        } else if (c === "/" && text[i + 1] === "/") {
            end = text.indexOf("\n", i)
            if (end < 0)
                end = n
            keep = false
        } else if (c === "/" && text[i + 1] === "*" && text.indexOf("*/", i + 2) >= 0) {
            end = text.indexOf("*/", i + 2) + 2
            keep = false
        } else if (c === "\"" || c === "'" || c === "`") {
            end = quotedEnd(text, i)
        } else if (isIdentStart(c)) {
            end = i + 1
            while (end < n && isIdentPart(text[end]))
                ++end
        } else if (isDigit(c) || c === ".") {
            end = numberEnd(text, i)
        } else if (c === "=" && text[i + 1] === ">") {
            end = i + 2
        }
        if (end < 0)
            end = i + 1
        if (keep)
            result.push({ value: text.slice(i, end), start: i, end: end })
        i = end
    }
    return result
}

function isName(value) {
    return value !== undefined && isIdentStart(value[0])
}

function isTypeName(value) {
    return value !== undefined && /^[A-Z][A-Za-z0-9_]*$/.test(value)
}

var opening = { "{": true, "[": true, "(": true }
var closing = { "}": true, "]": true, ")": true }

// Does the line starting at token k begin the next member of the object?
function startsMember(list, k) {
    var words = []
    for (var i = k; i < list.length && i < k + 7; ++i)
        words.push(list[i].value)
    var text = words.join(" ")
    return /^((readonly|required) )?(property|function|signal) /.test(text)
        || /^[A-Za-z_$][\w$]*( \. [A-Za-z_$][\w$]*)* :/.test(text)
        || /^[A-Z][A-Za-z0-9_]* \{/.test(text)
}

function lineBreakBetween(source, previous, token) {
    return source.slice(previous.end, token.start).indexOf("\n") >= 0
}

// Index of the token that ends the value starting at `first` (exclusive).
function valueEnd(source, list, first, last) {
    var nesting = 0
    for (var k = first; k < last; ++k) {
        var value = list[k].value
        if (nesting === 0) {
            if (value === ";")
                return k
            if (closing[value])
                return k
            if (k > first && lineBreakBetween(source, list[k - 1], list[k]) && startsMember(list, k))
                return k
        }
        if (opening[value])
            ++nesting
        else if (closing[value])
            --nesting
    }
    return last
}

function collectBindings(source, list, object) {
    var bindings = []
    var depth = 0
    var k = object.tokenStart + 1
    while (k < object.tokenEnd) {
        var value = list[k].value
        if (depth === 0 && value === ":" && k > object.tokenStart + 1 && isName(list[k - 1].value)) {
            var first = k - 1
            while (first - 2 > object.tokenStart && list[first - 1].value === "." && isName(list[first - 2].value))
                first -= 2
            var name = ""
            for (var m = first; m < k; ++m)
                name += list[m].value
            var stop = valueEnd(source, list, k + 1, object.tokenEnd)
            var hasValue = stop > k + 1
            var valueStart = k + 1 < list.length ? list[k + 1].start : list[k].end
            var end = hasValue ? list[stop - 1].end : list[k].end
            bindings.push({
                name: name,
                start: list[first].start,
                valueStart: hasValue ? valueStart : list[k].end,
                end: end,
                value: hasValue ? source.slice(valueStart, end) : ""
            })
            k = stop
            continue
        }
        if (opening[value])
            ++depth
        else if (closing[value])
            --depth
        ++k
    }
    return bindings
}

function objects(source) {
    var text = String(source)
    var list = tokens(text)
    var result = []
    var stack = []
    for (var i = 0; i < list.length; ++i) {
        var token = list[i]
        if (token.value === "{") {
            var object = null
            if (i > 0 && isTypeName(list[i - 1].value)) {
                var parent = null
                for (var s = stack.length - 1; s >= 0; --s) {
                    if (stack[s]) {
                        parent = stack[s]
                        break
                    }
                }
                object = {
                    type: list[i - 1].value, start: list[i - 1].start, open: token.end,
                    close: -1, end: -1, parent: parent, tokenStart: i, tokenEnd: -1, bindings: []
                }
                result.push(object)
            }
            stack.push(object)
        } else if (token.value === "}" && stack.length > 0) {
            var closed = stack.pop()
            if (closed) {
                closed.close = token.start
                closed.end = token.end
                closed.tokenEnd = i
            }
        }
    }
    var complete = result.filter(function (object) { return object.tokenEnd >= 0 })
    complete.forEach(function (object) { object.bindings = collectBindings(text, list, object) })
    return complete
}

// Applied from the back, so the offsets of the edits still to apply stay valid.
function applyEdits(source, edits) {
    var text = String(source)
    var sorted = edits.slice().sort(function (a, b) { return b.start - a.start })
    for (var i = 0; i < sorted.length; ++i) {
        var edit = sorted[i]
        var end = edit.end === undefined || edit.end === null ? edit.start : edit.end
        text = text.slice(0, edit.start) + edit.text + text.slice(end)
    }
    return text
}
