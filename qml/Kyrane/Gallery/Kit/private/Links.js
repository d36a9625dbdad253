.pragma library

// Documents come from product catalogs, so a link may name any scheme; only
// web and mail links are handed to the desktop.
function openable(link) {
    var match = /^\s*([A-Za-z][A-Za-z0-9+.\-]*):/.exec(String(link))
    if (!match)
        return false
    var scheme = match[1].toLowerCase()
    return scheme === "http" || scheme === "https" || scheme === "mailto"
}

var inlineLink = /^\[([^\[\]\n]+)\]\(\s*([^\s()<>"]+)\s*\)/

function attribute(text) {
    return String(text).replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// Qt 6.4's Markdown import paints links in the application palette's link
// colour and ignores Text.linkColor, so inline links are handed over as HTML
// anchors that carry the colour themselves. Code spans, images and escaped
// brackets stay as written.
function coloured(text, colour) {
    var source = String(text)
    var result = ""
    var i = 0
    while (i < source.length) {
        var c = source[i]
        if (c === "\\") {
            result += source.substr(i, 2)
            i += 2
        } else if (c === "`") {
            var run = /^`+/.exec(source.slice(i))[0]
            var close = source.indexOf(run, i + run.length)
            var end = close < 0 ? i + run.length : close + run.length
            result += source.slice(i, end)
            i = end
        } else if (c === "[" && source[i - 1] !== "!") {
            var match = inlineLink.exec(source.slice(i))
            if (match) {
                result += "<a href=\"" + attribute(match[2]) + "\"><font color=\"" + attribute(colour) + "\">"
                    + match[1] + "</font></a>"
                i += match[0].length
            } else {
                result += c
                ++i
            }
        } else {
            result += c
            ++i
        }
    }
    return result
}
