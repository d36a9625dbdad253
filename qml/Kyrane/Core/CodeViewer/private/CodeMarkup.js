.pragma library

// Rich text of the code panel's rows. Every character of the code passes
// through escapeMarkup, so code can never inject markup.

const TOKEN_TYPES = ["keyword", "function", "type", "variable", "property", "tag",
                     "attribute", "string", "number", "comment", "regexp"]

// Escaped runs of blanks (indentation), built once.
const ESCAPED_BLANKS = (function() {
    const runs = [""]
    for (let n = 1; n <= 64; ++n)
        runs.push(runs[n - 1] + "&nbsp;")
    return runs
})()

function replacementOf(c) {
    switch (c) {
    case 38: return "&amp;"
    case 60: return "&lt;"
    case 62: return "&gt;"
    case 32: return "&nbsp;"
    default: return null
    }
}

// A character scan, not four regular-expression passes: this runs for every
// token of every row shown.
function escapeMarkup(text) {
    const s = String(text)
    const n = s.length
    let i = 0
    while (i < n && replacementOf(s.charCodeAt(i)) === null)
        ++i
    if (i === n)
        return s
    if (i === 0 && n < ESCAPED_BLANKS.length) {
        let j = 0
        while (j < n && s.charCodeAt(j) === 32)
            ++j
        if (j === n)
            return ESCAPED_BLANKS[n]
    }
    const parts = []
    let from = 0
    for (; i < n; ++i) {
        const replacement = replacementOf(s.charCodeAt(i))
        if (replacement === null)
            continue
        if (i > from)
            parts.push(s.substring(from, i))
        parts.push(replacement)
        from = i + 1
    }
    if (from < n)
        parts.push(s.substring(from))
    return parts.join("")
}

// `colorOf(type)` gives a colour; the palette holds the opening tag of each
// type, and under "" the one of the default colour.
function palette(colorOf) {
    const table = Object.create(null)
    for (let i = 0; i < TOKEN_TYPES.length; ++i)
        table[TOKEN_TYPES[i]] = "<font color=\"" + String(colorOf(TOKEN_TYPES[i])) + "\">"
    table[""] = "<font color=\"" + String(colorOf("")) + "\">"
    return table
}

function markupLine(tokens, table) {
    const n = tokens.length
    if (n === 0)
        return "&nbsp;"
    const parts = new Array(3 * n)
    for (let i = 0; i < n; ++i) {
        const token = tokens[i]
        const open = table[token.type]
        parts[3 * i] = open !== undefined ? open : table[""]
        parts[3 * i + 1] = escapeMarkup(token.text)
        parts[3 * i + 2] = "</font>"
    }
    return parts.join("")
}

// White space that rich-text layout collapses: a run of it shows as one space
// and disappears at the start of a row. Spaces of the code are &nbsp; and stay.
const COLLAPSED_SPACE = /[\t\n\v\f\r\x85\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]+/g
const LEADING_SPACE = /^[\t\n\v\f\r\x85\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]+/
const NOT_PRINTABLE_ASCII = /[^\x20-\x7e]/

// The characters a row shows for one line of code, in plain text.
function displayText(line) {
    return line.replace(LEADING_SPACE, "").replace(COLLAPSED_SPACE, " ")
}

// The natural width of the widest row text, without laying out any row: in the
// monospaced font every printable ASCII character has the same advance, so only
// the longest such line and the lines with other characters are measured.
function widestLine(code, measure) {
    const lines = String(code).split("\n")
    let longest = ""
    let widest = 0
    for (let i = 0; i < lines.length; ++i) {
        let text = lines[i]
        if (NOT_PRINTABLE_ASCII.test(text)) {
            text = displayText(text)
            if (NOT_PRINTABLE_ASCII.test(text)) {
                widest = Math.max(widest, measure(text))
                continue
            }
        }
        if (text.length > longest.length)
            longest = text
    }
    return longest.length > 0 ? Math.max(widest, measure(longest)) : widest
}
