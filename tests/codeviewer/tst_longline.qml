import QtQuick
import QtTest
import Kyrane.Core.CodeViewer
import KyraneTest.Common

// One very long line (a minified script): shown at once, in the colours of its
// tokens as they are drawn, at its place when scrolled sideways to its end, and
// with the panel's width, numbers and wrapping as for any line.
TestCase {
    id: testCase
    name: "LongLine"
    when: windowShown
    visible: true
    width: 700
    height: 300

    Component {
        id: panelComponent

        KyCodeScript {
            width: 640
            language: "js"
        }
    }

    FontMetrics {
        id: mono

        font.family: Theme.monoFontFamily
        font.pixelSize: 13
    }

    function init() {
        Theme.scheme = "light"
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    // A script as a minifier leaves it: one line of `length` characters.
    function minified(length) {
        const parts = []
        let total = 0
        for (let i = 0; total < length; ++i) {
            const part = "function f" + i + "(a,b){return a.x" + i + "===\"s" + i + "\"?" + (i * 7) + ":b}var v" + i
                + "=f" + i + "(this,null);"
            parts.push(part)
            total += part.length
        }
        // Closed on a whole statement, so the last tokens are whole too.
        return parts.join("").substring(0, length - 9) + "var z=10;"
    }

    function view(panel) {
        return findChild(panel, "code-script-view")
    }

    function firstRow(panel) {
        const items = view(panel).contentItem.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].lineNumber === 1)
                return items[i]
        }
        return null
    }

    // The pieces the row has made, left to right.
    function pieces(row) {
        const line = row.longLine
        if (!line)
            return []
        const made = []
        for (let i = 0; i < line.children.length; ++i) {
            if (line.children[i].visible && line.children[i].text !== undefined)
                made.push(line.children[i])
        }
        made.sort(function(a, b) { return a.x - b.x })
        return made
    }

    // The colour of `colours` a drawn box is inked in. A pixel of text mixes the
    // background with the text's colour, and rasterisers spread a glyph's ink over
    // neighbouring pixels and over the red, green and blue of each (coloured
    // fringes), but keep its sum: summed over the box, the ink takes the hue of the
    // text's colour, which tells even two shades of blue apart.
    function inkOf(image, left, top, right, bottom, colours, background) {
        let ink = [0, 0, 0]
        for (let y = Math.floor(top); y < bottom; ++y) {
            for (let x = Math.floor(left); x < right; ++x) {
                const pixel = image.pixel(x, y)
                ink = [ink[0] + background.r - pixel.r, ink[1] + background.g - pixel.g, ink[2] + background.b - pixel.b]
            }
        }
        const unit = function(v) {
            const length = Math.hypot(v[0], v[1], v[2])
            return length > 0 ? [v[0] / length, v[1] / length, v[2] / length] : v
        }
        const direction = unit(ink)
        let best = -1
        let bestDistance = 1e9
        for (let k = 0; k < colours.length; ++k) {
            const c = colours[k]
            const v = unit([background.r - c.r, background.g - c.g, background.b - c.b])
            const distance = Math.hypot(direction[0] - v[0], direction[1] - v[1], direction[2] - v[2])
            if (distance < bestDistance) {
                bestDistance = distance
                best = k
            }
        }
        return best
    }

    // For each of the token types, the first (or last) token of that type drawn
    // wholly inside the panel is inked in its colour, not in another token's or
    // the plain text's.
    function checkDrawnColours(panel, row, fromEnd) {
        const types = ["keyword", "function", "string", "number", "plain"]
        const colours = types.map(function(type) { return panel.colorFor(type) })
        const tokens = panel.lines[0]
        const advance = mono.advanceWidth("0")
        const image = grabImage(panel)
        const background = Theme.editor.codeScriptSourceBg
        const origin = row.mapToItem(panel, panel.gutterWidth + 16, 0)
        const top = origin.y + 3
        const bottom = origin.y + row.height - 3
        const starts = []
        let column = 0
        for (let i = 0; i < tokens.length; ++i) {
            starts.push(column)
            column += tokens[i].text.length
        }
        for (let t = 0; t < types.length - 1; ++t) {
            let checked = false
            for (let n = 0; n < tokens.length && !checked; ++n) {
                const i = fromEnd ? tokens.length - 1 - n : n
                if (tokens[i].type !== types[t])
                    continue
                const left = origin.x + starts[i] * advance
                const right = left + tokens[i].text.length * advance
                if (left < 0 || right > panel.width - 1)
                    continue
                compare(types[inkOf(image, left, top, right, bottom, colours, background)], types[t],
                        types[t] + " \"" + tokens[i].text + "\" at column " + starts[i])
                checked = true
            }
            verify(checked, "a " + types[t] + " token is in view")
        }
    }

    function test_minifiedLine_data() {
        return [
            { tag: "100 KB", length: 100000, numbers: false },
            { tag: "100 KB with line numbers", length: 100000, numbers: true },
            { tag: "1 MB", length: 1000000, numbers: false },
        ]
    }

    // Shown in time that grows with its length (one rich-text layout of such a
    // line took a minute), its colours read back from the drawing at
    // its start and, scrolled sideways, at its end.
    function test_minifiedLine(data) {
        const code = minified(data.length)
        const shown = function(code) {
            const panel = createTemporaryObject(panelComponent, testCase, { code: code, showLineNumbers: data.numbers })
            verify(panel)
            waitForRendering(panel)
            return panel
        }
        // Beside a line a tenth as long, whose panel then leaves the drawing to the line's.
        const tenth = minified(data.length / 10)
        const panel = Pace.within(testCase, "the line", () => shown(code), () => shown(tenth).visible = false, Pace.tenth)
        const list = view(panel)
        const row = firstRow(panel)
        verify(row !== null)
        compare(panel.lineCount, 1)
        const width = mono.advanceWidth("0") * code.length
        fuzzyCompare(list.contentWidth, panel.gutterWidth + width + 32, 0.5)
        compare(row.width, list.contentWidth)
        compare(row.height, 21)
        verify(pieces(row).length > 0 && pieces(row).length <= 8, pieces(row).length + " pieces made")
        checkDrawnColours(panel, row, false)

        list.contentX = list.contentWidth - list.width
        tryVerify(function() {
            const made = pieces(row)
            return made.length > 0 && made[made.length - 1].x + made[made.length - 1].implicitWidth >= width - 0.5
        }, 2000, "the end of the line is drawn")
        verify(pieces(row).length <= 8, pieces(row).length + " pieces made at the end")
        waitForRendering(panel)
        checkDrawnColours(panel, row, true)
    }

    function test_piecesMeetWithoutGaps_data() {
        return [
            { tag: "plain characters", code: "let a = 'x' + 1; ".repeat(120) },
            { tag: "tabs collapse, spaces stay", code: "\t\tif (a)\t\t{ b   = 1 }".repeat(80) },
            { tag: "wide characters and marks", code: "s = \"中文字 é́ 👍🏽\"; ".repeat(100) },
        ]
    }

    // Pieces lie edge to edge as one layout would place the line's characters, and
    // together they are as wide as the panel's content says.
    function test_piecesMeetWithoutGaps(data) {
        const panel = createTemporaryObject(panelComponent, testCase, { code: data.code })
        const list = view(panel)
        const row = firstRow(panel)
        verify(row.longLine !== null, "drawn in pieces")
        for (let step = 0; list.contentX < list.contentWidth - list.width && step < 100; ++step) {
            const made = pieces(row)
            for (let i = 1; i < made.length; ++i)
                fuzzyCompare(made[i].x, made[i - 1].x + made[i - 1].implicitWidth, 0.5)
            list.contentX = Math.min(list.contentWidth - list.width, list.contentX + 700)
        }
        const made = pieces(row)
        const last = made[made.length - 1]
        fuzzyCompare(list.contentWidth, panel.gutterWidth + 16 + last.x + last.implicitWidth + 16, 0.5)
    }

    function test_wholeLayoutKept_data() {
        return [
            { tag: "wrapping", code: "x".repeat(3000), wrap: true },
            { tag: "right-to-left text", code: "s = \"שלום עולם\"; ".repeat(100), wrap: false },
            { tag: "a line of ordinary length", code: "let a = 1; ".repeat(90), wrap: false },
        ]
    }

    // Wrapped lines, lines with right-to-left text and lines of ordinary length are
    // laid out whole, as one rich text.
    function test_wholeLayoutKept(data) {
        const panel = createTemporaryObject(panelComponent, testCase, { code: data.code, wrap: data.wrap })
        const row = firstRow(panel)
        const text = findChild(row, "code-script-line")
        verify(text.visible)
        compare(text.text, panel.markup(panel.lines[0]))
        verify(row.longLine === null || !row.longLine.visible)
        if (data.wrap)
            verify(row.height > 21)
    }

    // A scheme switch recolours the pieces shown.
    function test_piecesFollowTheScheme() {
        const panel = createTemporaryObject(panelComponent, testCase, { code: minified(20000) })
        const row = firstRow(panel)
        waitForRendering(panel)
        checkDrawnColours(panel, row, false)
        Theme.scheme = "dark"
        waitForRendering(panel)
        checkDrawnColours(panel, row, false)
    }

    // A row that showed a long line shows a short one when the text changes, and back.
    function test_rowReused() {
        const panel = createTemporaryObject(panelComponent, testCase, { code: minified(5000) })
        const row = firstRow(panel)
        verify(pieces(row).length > 0)
        panel.code = "let a = 1"
        const plainRow = firstRow(panel)
        verify(findChild(plainRow, "code-script-line").visible)
        verify(pieces(plainRow).length === 0)
        compare(view(panel).contentWidth, panel.width)
        panel.code = minified(5000)
        verify(pieces(firstRow(panel)).length > 0)
        fuzzyCompare(view(panel).contentWidth, mono.advanceWidth("0") * 5000 + 32, 0.5)
    }
}
