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

function attribute(text) {
    return String(text).replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// End of an inline link "[text](url)" whose "[" is at `i`, or -1: the text
// holds no bracket or line feed, the url no blank, parenthesis, angle bracket
// or double quote, and blanks may stand around the url.
function inlineLinkEnd(source, i) {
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
    while (j < n && TextScan.isSpaceAt(source, j))
        ++j
    var url = j
    while (j < n && !TextScan.isSpaceAt(source, j)) {
        var u = source.charCodeAt(j)
        if (u === 40 || u === 41 || u === 60 || u === 62 || u === 34)
            break
        ++j
    }
    if (j === url)
        return -1
    while (j < n && TextScan.isSpaceAt(source, j))
        ++j
    return source.charCodeAt(j) === 41 ? j + 1 : -1
}

// Qt 6.4's Markdown import paints links in the application palette's link
// colour and ignores Text.linkColor, so inline links are handed over as HTML
// anchors that carry the colour themselves. Code spans, images and escaped
// brackets stay as written.
// One pass: a code span's closing run is found through the backtick runs and
// the longest run after each, so no search reads on to the end more than once.
function coloured(text, colour) {
    var source = String(text)
    var n = source.length
    var starts = []
    var lengths = []
    for (var at = source.indexOf("`"); at >= 0; at = source.indexOf("`", at)) {
        var from = at
        while (at < n && source.charCodeAt(at) === 96)
            ++at
        starts.push(from)
        lengths.push(at - from)
    }
    var longestFrom = new Array(starts.length + 1)
    longestFrom[starts.length] = 0
    for (var k = starts.length - 1; k >= 0; --k)
        longestFrom[k] = Math.max(lengths[k], longestFrom[k + 1])

    var result = ""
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
            while (nextRun < starts.length && starts[nextRun] <= i)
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
            var end = inlineLinkEnd(source, i)
            if (end < 0) {
                ++i
                continue
            }
            var close = source.indexOf("]", i)
            var url = source.slice(close + 2, end - 1).trim()
            result += source.slice(written, i) + "<a href=\"" + attribute(url) + "\"><font color=\""
                + attribute(colour) + "\">" + source.slice(i + 1, close) + "</font></a>"
            written = end
            i = end
        } else {
            ++i
        }
    }
    return written === 0 ? source : result + source.slice(written)
}
