.pragma library
.import "TextScan.js" as TextScan

// Documents come from product catalogs, so a link may name any scheme; only
// web and mail links are handed to the desktop.
function openable(link) {
    var match = /^\s*([A-Za-z][A-Za-z0-9+.\-]*):/.exec(String(link))
    if (!match)
        return false
    var scheme = match[1].toLowerCase()
    return scheme === "http" || scheme === "https" || scheme === "mailto"
}

var markupCharacters = /[&"<>]/

function attribute(text) {
    var value = String(text)
    if (!markupCharacters.test(value))
        return value
    return value.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// End of an inline link "[text](url)" whose "[" is at `i`, or -1: the text
// holds no bracket or line feed, the url no blank, parenthesis, angle bracket
// or double quote, and blanks may stand around the url.
function inlineLinkEnd(source, i) {
    var isSpaceAt = TextScan.isSpaceAt
    var n = source.length
    var j = i + 1
    while (j < n) {
        var c = source.charCodeAt(j)
        if (c === 91 || c === 93 || c === 10)
            break
        ++j
    }
    if (j === i + 1 || source.charCodeAt(j) !== 93 || source.charCodeAt(j + 1) !== 40)
        return -1
    j += 2
    while (j < n && isSpaceAt(source, j))
        ++j
    var url = j
    while (j < n && !isSpaceAt(source, j)) {
        var u = source.charCodeAt(j)
        if (u === 40 || u === 41 || u === 60 || u === 62 || u === 34)
            break
        ++j
    }
    if (j === url)
        return -1
    while (j < n && isSpaceAt(source, j))
        ++j
    return source.charCodeAt(j) === 41 ? j + 1 : -1
}

// Qt 6.4's Markdown import paints links in the application palette's link
// colour and ignores Text.linkColor, so inline links are handed over as HTML
// anchors that carry the colour themselves. Code spans, images and escaped
// brackets stay as written.
// One pass: a code span's closing run is found through the backtick runs and
// the longest run after each, so no search reads on to the end more than once.
// The runs are kept in typed arrays: Qt 6.4 grows a script array through its
// collector, which over a long text costs more than the pass.
function coloured(text, colour) {
    var source = String(text)
    var n = source.length
    var linkEnd = inlineLinkEnd
    var runs = 0
    for (var from = source.indexOf("`"); from >= 0; from = source.indexOf("`", from)) {
        while (from < n && source.charCodeAt(from) === 96)
            ++from
        ++runs
    }
    var starts = new Int32Array(runs + 1)
    var lengths = new Int32Array(runs + 1)
    runs = 0
    for (var at = source.indexOf("`"); at >= 0; at = source.indexOf("`", at)) {
        starts[runs] = at
        while (at < n && source.charCodeAt(at) === 96)
            ++at
        lengths[runs] = at - starts[runs]
        ++runs
    }
    var longestFrom = new Int32Array(runs + 1)
    for (var k = runs - 1; k >= 0; --k)
        longestFrom[k] = Math.max(lengths[k], longestFrom[k + 1])

    var font = "\"><font color=\"" + attribute(colour) + "\">"
    var pieces = []
    var written = 0
    var nextRun = 0
    var i = 0
    while (i < n) {
        var c = source.charCodeAt(i)
        if (c === 92) {
            i += 2
        } else if (c === 96) {
            // The rest of the run from here opens a span that the first later
            // run at least as long closes, at its start.
            while (nextRun < runs && starts[nextRun] <= i)
                ++nextRun
            var runEnd = starts[nextRun - 1] + lengths[nextRun - 1]
            var length = runEnd - i
            if (longestFrom[nextRun] < length) {
                i = runEnd
            } else {
                var closing = nextRun
                while (lengths[closing] < length)
                    ++closing
                i = starts[closing] + length
            }
        } else if (c === 91 && source.charCodeAt(i - 1) !== 33) {
            var end = linkEnd(source, i)
            if (end < 0) {
                ++i
                continue
            }
            var close = source.indexOf("]", i)
            pieces.push(source.slice(written, i), "<a href=\"", attribute(source.slice(close + 2, end - 1).trim()),
                        font, source.slice(i + 1, close), "</font></a>")
            written = end
            i = end
        } else {
            ++i
        }
    }
    if (written === 0)
        return source
    pieces.push(source.slice(written))
    return pieces.join("")
}
