.pragma library
.import Kyrane.Core.Templates 6.0 as Impl
.import "private/TextScan.js" as TextScan

// The gallery's documentation dialect: finds blocks only. Inline formatting
// stays in the block texts for Qt's Markdown text format.

// String(value), except that a value with no text of its own (no prototype,
// a throwing toString) is bad input, read as empty rather than thrown.
function textOf(value) {
    return typeof value === "string" ? value : Impl.OutsideData.text(value, "")
}

var fenceLine = /^\s*(`{3,}|~{3,})(\S*)\s*$/
var closingFenceLine = /^\s*(`+|~+)\s*$/
var listLine = /^([ \t]*)([-+*]|\d+[.)])\s+([\s\S]+)$/
var ruleLine = /^\s*([-*_])(\s*\1){2,}\s*$/
var separatorCell = /^:?-{3,}:?$/

function isBlank(line) {
    return /^\s*$/.test(line)
}

function isPipeLine(line) {
    return /^\s*\|/.test(line)
}

// Hand-written rather than a pattern: the patterns tried every split of a long blank
// run, which took seconds on one line of blanks.
function heading(line) {
    var text = String(line)
    var i = 0
    while (i < text.length && TextScan.isSpaceAt(text, i))
        ++i
    var hashes = i
    while (i < text.length && text.charCodeAt(i) === 35)
        ++i
    var level = i - hashes
    if (level < 1 || level > 6 || i >= text.length || !TextScan.isSpaceAt(text, i))
        return null
    while (i < text.length && TextScan.isSpaceAt(text, i))
        ++i
    if (i >= text.length)
        return null
    return { kind: "heading", level: level, text: headingText(text.slice(i)) }
}

function isHeading(line) {
    return heading(line) !== null
}

function isSpecial(line) {
    return /^\s*#{1,6}\s/.test(line) || /^\s*(`{3,}|~{3,})/.test(line) || /^\s*[>|]/.test(line)
        || listLine.test(line)
}

function isSeparatorLine(line) {
    return cells(line).every(function (cell) { return separatorCell.test(cell) })
}

function cells(line) {
    var text = textOf(line).trim()
    if (text.charAt(0) === "|")
        text = text.slice(1)
    if (text.charAt(text.length - 1) === "|")
        text = text.slice(0, -1)
    var result = []
    var current = ""
    var inCode = false
    for (var i = 0; i < text.length; ++i) {
        var c = text[i]
        if (c === "\\" && text[i + 1] === "|") {
            current += "|"
            ++i
        } else if (c === "`") {
            inCode = !inCode
            current += c
        } else if (c === "|" && !inCode) {
            result.push(current.trim())
            current = ""
        } else {
            current += c
        }
    }
    result.push(current.trim())
    return result
}

function tableKind(header) {
    var text = textOf(header).replace(/[`*]/g, "").trim().toLowerCase()
    if (["properties", "property", "속성"].indexOf(text) >= 0)
        return "property"
    if (["signal", "signals", "event", "events", "시그널", "신호", "이벤트"].indexOf(text) >= 0)
        return "signal"
    if (["method", "methods", "메서드", "메소드"].indexOf(text) >= 0)
        return "method"
    return ""
}

// `rest` starts with a non-blank. A closing run of "#" goes, with the blanks before
// it, only when nothing follows it; one character stays.
function headingText(rest) {
    var end = rest.length
    if (rest.charCodeAt(end - 1) === 35) {
        var cut = end
        while (cut > 0 && rest.charCodeAt(cut - 1) === 35)
            --cut
        while (cut > 0 && TextScan.isSpaceAt(rest, cut - 1))
            --cut
        end = Math.max(1, cut)
    }
    while (end > 1 && TextScan.isSpaceAt(rest, end - 1))
        --end
    return rest.slice(0, end)
}

function indentLevel(indent) {
    var width = 0
    for (var i = 0; i < indent.length; ++i)
        width += indent[i] === "\t" ? 4 : 1
    return Math.floor(width / 2)
}

// A reader goes back and forth between a few pages and two languages: the documents read
// last keep their blocks, which every caller shares and none changes.
var parsed = []
var parsedLimit = 8

function parse(source) {
    var text = source === undefined || source === null ? "" : textOf(source)
    for (var k = parsed.length - 1; k >= 0; --k) {
        if (parsed[k].text === text)
            return parsed[k].blocks
    }
    var blocks = parseText(text)
    parsed.push({ text: text, blocks: blocks })
    if (parsed.length > parsedLimit)
        parsed.shift()
    return blocks
}

function parseText(text) {
    var lines = text.replace(/\r\n?/g, "\n").split("\n")
    var blocks = []
    var behavior = false
    var i = 0
    while (i < lines.length) {
        var line = lines[i]
        var match
        if (isBlank(line)) {
            ++i
        } else if (isHeading(line)) {
            var title = heading(line)
            if (title.level <= 2)
                behavior = /behavior|동작|행동/i.test(title.text)
            blocks.push(title)
            ++i
        } else if ((match = fenceLine.exec(line)) !== null) {
            var run = match[1]
            var body = []
            ++i
            while (i < lines.length) {
                var closing = closingFenceLine.exec(lines[i])
                if (closing && closing[1].charAt(0) === run.charAt(0) && closing[1].length >= run.length)
                    break
                body.push(lines[i])
                ++i
            }
            ++i
            blocks.push({ kind: "code", language: match[2] || "plaintext", text: body.join("\n") })
        } else if (isPipeLine(line) && i + 1 < lines.length && isSeparatorLine(lines[i + 1])) {
            var headers = cells(line)
            var rows = []
            i += 2
            while (i < lines.length && isPipeLine(lines[i])) {
                var row = cells(lines[i])
                while (row.length < headers.length)
                    row.push("")
                rows.push(row)
                ++i
            }
            blocks.push({ kind: "table", headers: headers, rows: rows, apiKind: tableKind(headers[0]) })
        } else if ((match = listLine.exec(line)) !== null) {
            var parts = [match[3].replace(/^\s+/, "")]
            ++i
            while (i < lines.length && !isBlank(lines[i]) && !isSpecial(lines[i]) && /^\s/.test(lines[i])) {
                parts.push(lines[i].trim())
                ++i
            }
            var marker = /^\d/.test(match[2]) ? match[2].slice(0, -1) + "." : "\u2022"
            blocks.push({ kind: "list", marker: marker, indent: indentLevel(match[1]), text: parts.join("\n") })
        } else if (/^\s*>/.test(line)) {
            var quoted = []
            while (i < lines.length && /^\s*>/.test(lines[i])) {
                quoted.push(lines[i].replace(/^\s*>\s?/, ""))
                ++i
            }
            blocks.push({ kind: "quote", text: quoted.join("\n") })
        } else if (ruleLine.test(line)) {
            blocks.push({ kind: "rule" })
            ++i
        } else {
            var paragraph = [line]
            ++i
            while (i < lines.length && !isBlank(lines[i]) && !isSpecial(lines[i])) {
                paragraph.push(lines[i])
                ++i
            }
            var joined = paragraph.join("\n")
            var note = behavior ? /^\*\*([^*]+)\*\*\s*([\s\S]*)$/.exec(joined) : null
            if (note)
                blocks.push({ kind: "note", title: note[1], text: note[2] })
            else
                blocks.push({ kind: "paragraph", text: joined })
        }
    }
    return blocks
}

// --- API tables -------------------------------------------------------------

var signature = /^[A-Za-z_]\w*(\.\w+)*(\([^)]*\))?$/

function memberNames(cell) {
    var text = textOf(cell)
    var pieces = []
    // Backticks pair up in order; an empty pair holds no span but still pairs.
    var open = text.indexOf("`")
    while (open >= 0) {
        var close = text.indexOf("`", open + 1)
        if (close < 0)
            break
        if (close > open + 1)
            pieces.push(text.slice(open + 1, close))
        open = text.indexOf("`", close + 1)
    }
    if (pieces.length === 0)
        pieces.push(text.replace(/\s*\((children|자식)\)$/, ""))
    var result = []
    pieces.forEach(function (piece) {
        piece.split(/·|\s\/\s/).forEach(function (part) {
            var trimmed = part.trim()
            if (signature.test(trimmed))
                result.push(trimmed)
        })
    })
    return result
}

function memberName(sig) {
    var text = textOf(sig)
    var paren = text.indexOf("(")
    if (paren >= 0)
        text = text.slice(0, paren)
    return text.replace(/^Ky\w+\./, "")
}

function parameters(sig) {
    var text = textOf(sig)
    var open = text.indexOf("(")
    if (open < 0)
        return []
    var close = text.indexOf(")", open)
    var inner = close < 0 ? "" : text.slice(open + 1, close)
    if (isBlank(inner))
        return []
    var result = []
    inner.split(",").forEach(function (part) {
        var match = /^(?:\.\.\.)?([A-Za-z_]\w*)/.exec(part.trim())
        if (match)
            result.push(match[1])
    })
    return result
}

function capitalised(name) {
    return name.charAt(0).toUpperCase() + name.slice(1)
}

function escaped(text) {
    return String(text).replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
}

function usePattern(kind, name) {
    if (kind === "property")
        return new RegExp("\\b" + escaped(name) + "\\s*:")
    if (kind === "signal")
        return new RegExp("\\bon" + escaped(capitalised(name)) + "\\s*:")
    return new RegExp("\\." + escaped(name) + "\\s*\\(")
}

function withoutBackticks(cell) {
    return String(cell === undefined ? "" : cell).replace(/`/g, "")
}

function isLiteral(text) {
    return /^(true|false|null|-?\d+(\.\d+)?|"[^"\n]*"|'[^'\n]*'|\[\]|\{\})$/.test(text)
}

function isReadOnly(typeCell) {
    var text = String(typeCell === undefined ? "" : typeCell)
    return /read.?only/i.test(text) || /읽기\s*전용/.test(text)
}

function propertyExample(row, sigs) {
    var fallback = row.length >= 3 ? withoutBackticks(row[2]).trim() : ""
    if (isLiteral(fallback) && !isReadOnly(row[1]) && sigs.length === 1)
        return "control." + memberName(sigs[0]) + " = " + fallback
    return sigs.map(function (sig) { return "console.log(control." + memberName(sig) + ")" }).join("\n")
}

function signalExample(row, sigs) {
    var lines = ["Connections {", "    target: control"]
    sigs.forEach(function (sig) {
        var name = memberName(sig)
        var args = parameters(sig)
        if (sig.indexOf("(") < 0 && row.length >= 3) {
            var named = /^\s*([A-Za-z_]\w*)\s*:/.exec(withoutBackticks(row[1]))
            if (named)
                args = [named[1]]
        }
        var list = args.join(", ")
        lines.push("    function on" + capitalised(name) + "(" + list + ") {")
        lines.push("        console.log(" + (args.length > 0 ? list : "\"" + name + "\"") + ")")
        lines.push("    }")
    })
    lines.push("}")
    return lines.join("\n")
}

function methodExample(sigs) {
    return sigs.map(function (sig) {
        var name = memberName(sig)
        var args = parameters(sig)
        if (args.length === 0)
            return "control." + name + "()"
        var list = args.join(", ")
        return "function call" + capitalised(name) + "(" + list + ") {\n"
            + "    return control." + name + "(" + list + ")\n}"
    }).join("\n\n")
}

function apiExample(kind, row, codeBlocks) {
    var blocks = codeBlocks || []
    var sigs = memberNames(row && row.length > 0 ? row[0] : "")
    if (sigs.length === 0) {
        for (var i = 0; i < blocks.length; ++i) {
            if (blocks[i].language === "qml" && /\bKy\w+\s*\{/.test(blocks[i].text))
                return { code: blocks[i].text, authored: true }
        }
        return { code: "", authored: false }
    }
    var pattern = usePattern(kind, memberName(sigs[0]))
    var best = null
    blocks.forEach(function (block) {
        if (["qml", "js", "javascript"].indexOf(block.language) < 0 || !pattern.test(block.text))
            return
        if (best === null || block.text.length < best.text.length)
            best = block
    })
    if (best !== null)
        return { code: best.text, authored: true }
    if (kind === "property")
        return { code: propertyExample(row, sigs), authored: false }
    if (kind === "signal")
        return { code: signalExample(row, sigs), authored: false }
    return { code: methodExample(sigs), authored: false }
}
