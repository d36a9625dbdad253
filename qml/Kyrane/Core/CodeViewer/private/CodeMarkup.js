.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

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

// String(value) for a value a host hands over; "" where it has none (a record
// without a prototype, a throwing toString, a list that holds itself).
function textOf(value) {
    return typeof value === "string" ? value : Impl.OutsideData.text(value, "")
}

// Number(value) for a value a host hands over; NaN where it has none.
function numberOf(value) {
    return typeof value === "number" ? value : Impl.OutsideData.number(value)
}

// A character scan, not four regular-expression passes: this runs for every
// token of every row shown.
function escapeMarkup(text) {
    const s = typeof text === "string" ? text : textOf(text)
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
    const parts = new Array(3 * n)
    let at = 0
    for (let i = 0; i < n; ++i) {
        const token = tokens[i]
        const text = token === null || token === undefined ? undefined : token.text
        // A host's list may hold entries that are no token: they show nothing.
        if (typeof text !== "string")
            continue
        const type = token.type
        const open = typeof type === "string" ? table[type] : undefined
        parts[at] = open !== undefined ? open : table[""]
        parts[at + 1] = escapeMarkup(text)
        parts[at + 2] = "</font>"
        at += 3
    }
    if (at === 0)
        return "&nbsp;"
    if (at < parts.length)
        parts.length = at
    return parts.join("")
}

// More tokens than a line of a mebibyte has: a list this long is no line's.
var MAX_TOKENS = 1 << 22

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

// Lines longer than this are drawn in pieces: Qt lays a rich-text line out again
// for every coloured run it draws, so the cost of one line grows with the square
// of its length (a minified script of 100 KB on one line took a minute).
const LONG_LINE = 1000
// Characters per piece: a few screens wide.
const PIECE_LENGTH = 256

const COLLAPSING = /[\t\n\v\f\r\x85\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]/
const PRINTABLE_ASCII = /^[\x20-\x7e]*$/
// Strong right-to-left characters: pieces would reorder them each on its own.
const RIGHT_TO_LEFT = /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufeff]|\ud802[\udc00-\udfff]|\ud803[\udc00-\udfff]|\ud83a[\udc00-\udfff]|\ud83b[\udc00-\udfff]/

function isLong(tokens) {
    let length = 0
    for (let i = 0; i < tokens.length; ++i) {
        length += tokens[i].text.length
        if (length > LONG_LINE)
            return true
    }
    return false
}

function isCollapsing(c) {
    return c === 9 || (c >= 10 && c <= 13) || c === 0x85 || c === 0x1680 || (c >= 0x2000 && c <= 0x200a)
        || c === 0x2028 || c === 0x2029 || c === 0x202f || c === 0x205f || c === 0x3000
}

// The text a token shows in a row: white space other than spaces collapses to one
// space, and none is shown at the start of the row. `state.collapsing` carries
// from token to token.
function shownText(text, state) {
    if (!COLLAPSING.test(text)) {
        if (text.length > 0)
            state.collapsing = false
        return text
    }
    const parts = []
    for (let i = 0; i < text.length; ++i) {
        const c = text.charCodeAt(i)
        if (!isCollapsing(c)) {
            parts.push(text.charAt(i))
            state.collapsing = false
        } else if (!state.collapsing) {
            parts.push(" ")
            state.collapsing = true
        }
    }
    return parts.join("")
}

// A piece may not start inside a surrogate pair, on a combining mark or a
// variation selector, or after a zero-width joiner.
function cutsCluster(s, i) {
    const c = s.charCodeAt(i)
    const before = s.charCodeAt(i - 1)
    return (c >= 0xdc00 && c <= 0xdfff) || (c >= 0x0300 && c <= 0x036f) || (c >= 0x1ab0 && c <= 0x1aff)
        || (c >= 0x1dc0 && c <= 0x1dff) || (c >= 0x20d0 && c <= 0x20ff) || (c >= 0xfe00 && c <= 0xfe0f)
        || (c >= 0xfe20 && c <= 0xfe2f) || c === 0x200d || before === 0x200d
}

function joined(tokens) {
    return tokens.map(function(token) { return token.text }).join("")
}

// The pieces of one long line, in order: { tokens, first, from, last, to, text,
// plain }, the piece covering `tokens` from character `from` of token `first` to
// before character `to` of token `last`, where `tokens` are the line's tokens as a
// row shows them; `plain` when every character is printable ASCII, which the
// monospaced font draws at one advance. Null when the line holds right-to-left
// text, which is laid out whole.
function pieces(tokens) {
    let shown = tokens
    let all = joined(tokens)
    if (COLLAPSING.test(all)) {
        const state = { collapsing: true }
        shown = []
        for (let i = 0; i < tokens.length; ++i) {
            const text = shownText(tokens[i].text, state)
            if (text.length > 0)
                shown.push(text === tokens[i].text ? tokens[i] : { type: tokens[i].type, text: text })
        }
        all = joined(shown)
    }
    if (RIGHT_TO_LEFT.test(all))
        return null
    const cuts = []
    let at = 0
    while (all.length - at > PIECE_LENGTH) {
        let cut = at + PIECE_LENGTH
        while (cut < all.length && cutsCluster(all, cut))
            ++cut
        if (cut >= all.length)
            break
        cuts.push(cut)
        at = cut
    }
    cuts.push(all.length)
    const result = []
    // The token that holds the piece's last character, and where that token starts.
    let token = 0
    let tokenStart = 0
    let first = 0
    let from = 0
    let start = 0
    for (let k = 0; k < cuts.length; ++k) {
        const end = cuts[k]
        while (tokenStart + shown[token].text.length < end) {
            tokenStart += shown[token].text.length
            ++token
        }
        const text = all.substring(start, end)
        result.push({ tokens: shown, first: first, from: from, last: token, to: end - tokenStart,
                      text: text, plain: PRINTABLE_ASCII.test(text) })
        if (end === tokenStart + shown[token].text.length) {
            tokenStart = end
            ++token
            first = token
            from = 0
        } else {
            first = token
            from = end - tokenStart
        }
        start = end
    }
    return result
}

// The rich text of one piece, as markupLine makes it for a whole line.
function markupPiece(piece, table) {
    const parts = []
    for (let i = piece.first; i <= piece.last; ++i) {
        const token = piece.tokens[i]
        const begin = i === piece.first ? piece.from : 0
        const end = i === piece.last ? piece.to : token.text.length
        const type = token.type
        const open = typeof type === "string" ? table[type] : undefined
        parts.push(open !== undefined ? open : table[""],
                   escapeMarkup(begin === 0 && end === token.text.length ? token.text : token.text.substring(begin, end)),
                   "</font>")
    }
    return parts.length > 0 ? parts.join("") : "&nbsp;"
}
