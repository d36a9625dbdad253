import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Kyrane.Core.CodeViewer
import Kyrane.Core.Templates
import KyraneTest.Common

TestCase {
    id: testCase
    name: "CodeScript"
    when: windowShown
    // Parts of an invisible item take no pointer input.
    visible: true
    width: 640
    height: 480

    Component {
        id: panelComponent

        KyCodeScript {
            width: 400
        }
    }

    // Any object with the members the panel reads can be its owner.
    Component {
        id: ownerComponent

        QtObject {
            property var renderSource: undefined
            property var language: undefined
            property var showLineNumbers: undefined
            property var showCopyButton: undefined
            property var wrap: undefined
            property var scriptHeight: undefined
            property var highlightLines: undefined
        }
    }

    Component {
        id: bareOwnerComponent

        QtObject {
            property string renderSource: "from owner"
        }
    }

    // A page that holds a panel at its full height below a heading.
    Component {
        id: flickablePageComponent

        Flickable {
            property alias panel: pagePanel

            width: 600
            height: 400
            clip: true
            contentHeight: pageColumn.height

            Column {
                id: pageColumn

                width: 600

                Item { width: 1; height: 150 }
                KyCodeScript { id: pagePanel; width: 600 }
                Item { width: 1; height: 150 }
            }
        }
    }

    Component {
        id: scrollViewPageComponent

        ScrollView {
            property alias panel: pagePanel

            width: 600
            height: 400

            Column {
                width: 600

                Item { width: 1; height: 150 }
                KyCodeScript { id: pagePanel; width: 600 }
            }
        }
    }

    // Reads the system clipboard back the way a user's paste would.
    TextEdit {
        id: pasteTarget

        width: 1
        height: 1
        visible: false
        textFormat: TextEdit.PlainText
    }

    FontMetrics {
        id: mono

        font.family: Theme.monoFontFamily
        font.pixelSize: 13
    }

    SignalSpy {
        id: copiedSpy

        signalName: "copied"
    }

    SignalSpy {
        id: lineClickSpy

        signalName: "lineClick"
    }

    SignalSpy {
        id: codeChangedSpy

        signalName: "codeChanged"
    }

    function init() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
    }

    function cleanup() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
        copiedSpy.clear()
        lineClickSpy.clear()
    }

    function makePanel(properties) {
        const panel = createTemporaryObject(panelComponent, testCase, properties || {})
        verify(panel !== null)
        return panel
    }

    function view(panel) {
        return findChild(panel, "code-script-view")
    }

    // The rows the view has made, in line order.
    function rows(panel) {
        const list = []
        const items = view(panel).contentItem.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].lineNumber !== undefined)
                list.push(items[i])
        }
        list.sort(function(a, b) { return a.lineNumber - b.lineNumber })
        return list
    }

    function rowAt(panel, line) {
        const list = rows(panel)
        for (let i = 0; i < list.length; ++i) {
            if (list[i].lineNumber === line)
                return list[i]
        }
        return null
    }

    function codeTextOf(row) {
        return findChild(row, "code-script-line")
    }

    function numberOf(row) {
        return findChild(row, "code-script-line-number")
    }

    function highlightOf(row) {
        return row.children[0]
    }

    function lines(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push("line " + i)
        return list.join("\n")
    }

    function colorText(value) {
        return String(value)
    }

    // Formula max(28, digits x 9 + 16), also past 99,999 lines.
    function test_gutterWidth_data() {
        return [
            { tag: "1 line", count: 1, width: 28 },
            { tag: "9 lines", count: 9, width: 28 },
            { tag: "10 lines", count: 10, width: 34 },
            { tag: "99 lines", count: 99, width: 34 },
            { tag: "100 lines", count: 100, width: 43 },
            { tag: "1000 lines", count: 1000, width: 52 },
            { tag: "10000 lines", count: 10000, width: 61 },
            { tag: "100000 lines", count: 100000, width: 70 },
        ]
    }

    function test_gutterWidth(data) {
        const panel = makePanel({ code: lines(data.count), showLineNumbers: true, scriptHeight: 200 })
        compare(panel.lineCount, data.count)
        compare(panel.gutterWidth, data.width)
        const first = rowAt(panel, 1)
        compare(numberOf(first).width, data.width - 16)
        compare(codeTextOf(first).x, data.width + 16)
        panel.showLineNumbers = false
        compare(panel.gutterWidth, 0)
        compare(codeTextOf(first).x, 16)
    }

    function test_emptyCode() {
        const panel = makePanel({ showLineNumbers: true })
        compare(panel.lineCount, 1)
        compare(JSON.stringify(panel.lines), "[[]]")
        compare(panel.markup(panel.lines[0]), "&nbsp;")
        const list = rows(panel)
        compare(list.length, 1)
        compare(codeTextOf(list[0]).text, "&nbsp;")
        compare(numberOf(list[0]).text, "1")
        compare(panel.gutterWidth, 28)
        compare(list[0].height, 21)
        compare(panel.implicitHeight, 21 + 2 * 28)
        verify(findChild(panel, "code-script-copy").visible)
    }

    function test_rowsOfLines_data() {
        return [
            { tag: "blank middle line", code: "a\n\nb", count: 3, blank: [2] },
            { tag: "trailing line feed", code: "a\n", count: 2, blank: [2] },
            { tag: "only line feeds", code: "\n\n", count: 3, blank: [1, 2, 3] },
        ]
    }

    function test_rowsOfLines(data) {
        const panel = makePanel({ code: data.code })
        const list = rows(panel)
        compare(list.length, data.count)
        for (let i = 0; i < list.length; ++i) {
            const blank = data.blank.indexOf(i + 1) >= 0
            compare(codeTextOf(list[i]).text === "&nbsp;", blank, "row " + (i + 1))
            compare(list[i].height, 21)
        }
        compare(panel.implicitHeight, data.count * 21 + 56)
    }

    function test_escapeMarkup_data() {
        return [
            { tag: "angle brackets and ampersand", text: "<b>&</b>", escaped: "&lt;b&gt;&amp;&lt;/b&gt;" },
            { tag: "entity stays literal", text: "&lt;", escaped: "&amp;lt;" },
            { tag: "spaces", text: " a  b ", escaped: "&nbsp;a&nbsp;&nbsp;b&nbsp;" },
            { tag: "blank run", text: "    ", escaped: "&nbsp;&nbsp;&nbsp;&nbsp;" },
            { tag: "tab, quotes and return untouched", text: "\t\"'\r", escaped: "\t\"'\r" },
            { tag: "plain word", text: "word", escaped: "word" },
            { tag: "number", text: 42, escaped: "42" },
            { tag: "non-ASCII", text: "é 中", escaped: "é&nbsp;中" },
            { tag: "nested list, as String() joins it", text: [1, ["<", null, 2]], escaped: "1,&lt;,,2" },
            { tag: "list that holds itself", text: hostile().cyclic, escaped: "" },
            { tag: "deeply nested list", text: hostile().deep, escaped: "" },
            { tag: "record without prototype", text: Object.create(null), escaped: "" },
            { tag: "throwing toString", text: hostile().throwing, escaped: "" },
        ]
    }

    // Values a host may hand over that the engine cannot turn into text or a
    // number by itself: its own join recurses without a guard and ends the
    // process on a list that holds itself or one nested some thousands deep.
    function hostile() {
        const cyclic = [3]
        cyclic.push(cyclic)
        let deep = [3]
        for (let i = 0; i < 100000; ++i)
            deep = [deep]
        return {
            cyclic: cyclic,
            deep: deep,
            throwing: { toString() { throw new Error("no text") }, valueOf() { throw new Error("no number") } }
        }
    }

    function test_escapeMarkup(data) {
        const panel = makePanel()
        compare(panel.escapeMarkup(data.text), data.escaped)
    }

    function test_colorFor_data() {
        return [
            { tag: "keyword", type: "keyword", token: "codeScriptTokenKeyword" },
            { tag: "function", type: "function", token: "codeScriptTokenFunction" },
            { tag: "type", type: "type", token: "codeScriptTokenType" },
            { tag: "variable", type: "variable", token: "codeScriptTokenVariable" },
            { tag: "property", type: "property", token: "codeScriptTokenProperty" },
            { tag: "tag", type: "tag", token: "codeScriptTokenTag" },
            { tag: "attribute", type: "attribute", token: "codeScriptTokenAttribute" },
            { tag: "string", type: "string", token: "codeScriptTokenString" },
            { tag: "number", type: "number", token: "codeScriptTokenNumber" },
            { tag: "comment", type: "comment", token: "codeScriptTokenComment" },
            { tag: "regexp", type: "regexp", token: "codeScriptTokenRegexp" },
            { tag: "operator", type: "operator", token: "codeScriptFg" },
            { tag: "punctuation", type: "punctuation", token: "codeScriptFg" },
            { tag: "identifier", type: "identifier", token: "codeScriptFg" },
            { tag: "plain", type: "plain", token: "codeScriptFg" },
            { tag: "unknown", type: "bogus", token: "codeScriptFg" },
        ]
    }

    function test_colorFor(data) {
        const panel = makePanel()
        compare(colorText(panel.colorFor(data.type)), colorText(Theme.editor[data.token]))
        Theme.scheme = "dark"
        compare(colorText(panel.colorFor(data.type)), colorText(Theme.editor[data.token]))
    }

    function test_markup_data() {
        return [
            { tag: "opaque colour", scheme: "light", tokens: [{ type: "keyword", text: "if" }],
              markup: "<font color=\"#c1251b\">if</font>" },
            { tag: "translucent colour, alpha first", scheme: "light", tokens: [{ type: "plain", text: "a b" }],
              markup: "<font color=\"#db000000\">a&nbsp;b</font>" },
            { tag: "dark scheme", scheme: "dark", tokens: [{ type: "string", text: "'<'" }],
              markup: "<font color=\"#cfe5fc\">'&lt;'</font>" },
            { tag: "tokens side by side", scheme: "light",
              tokens: [{ type: "number", text: "1" }, { type: "operator", text: "&&" }, { type: "bogus", text: "x" }],
              markup: "<font color=\"#0a66c2\">1</font><font color=\"#db000000\">&amp;&amp;</font>"
                      + "<font color=\"#db000000\">x</font>" },
            { tag: "no tokens", scheme: "light", tokens: [], markup: "&nbsp;" },
            { tag: "text instead of tokens", scheme: "light", tokens: "if (x)", markup: "&nbsp;" },
            { tag: "null", scheme: "light", tokens: null, markup: "&nbsp;" },
            { tag: "entries that are no tokens", scheme: "light", tokens: [null, 5, "if", { type: "keyword", text: "if" }],
              markup: "<font color=\"#c1251b\">if</font>" },
            { tag: "a list that holds itself", scheme: "light", tokens: Hostile.cyclic(), markup: "&nbsp;" },
            { tag: "sparse list of 1e9", scheme: "light", tokens: sparse(), markup: "&nbsp;" },
            { tag: "list-like of 1e9", scheme: "light", tokens: ({ length: 1e9, 0: { type: "keyword", text: "if" } }),
              markup: "&nbsp;" },
        ]
    }

    function sparse() {
        const list = []
        list[0] = { type: "keyword", text: "if" }
        list.length = 1e9
        return list
    }

    function test_markup(data) {
        const panel = makePanel()
        Theme.scheme = data.scheme
        compare(panel.markup(data.tokens), data.markup)
    }

    // The row shows the code's characters, so its width is theirs in the
    // monospaced font; applied markup (bold, a tag swallowed) would change it.
    function test_codeNeverInjectsMarkup_data() {
        return [
            { tag: "html", language: "html", code: "<b>bold</b> &amp; <i>x</i>" },
            { tag: "plain text", language: "txt", code: "<font color=\"red\" size=\"7\">big</font><br>x" },
            { tag: "string in js", language: "js", code: "s = '<img src=x>&nbsp;'" },
            { tag: "comment in css", language: "css", code: "/* <h1>&copy;</h1> */" },
        ]
    }

    function test_codeNeverInjectsMarkup(data) {
        const panel = makePanel({ code: data.code, language: data.language, width: 800 })
        const text = codeTextOf(rows(panel)[0])
        compare(rows(panel).length, 1)
        fuzzyCompare(text.implicitWidth, mono.advanceWidth(data.code), 0.5)
        verify(text.text.indexOf("<b>") < 0 && text.text.indexOf("<br>") < 0)
    }

    function test_indentation_data() {
        return [
            { tag: "four spaces", code: "    x", shown: "    x" },
            { tag: "leading tab is not expanded", code: "\tx", shown: "x" },
            { tag: "inner tabs collapse to one space", code: "a\t\tb", shown: "a b" },
        ]
    }

    function test_indentation(data) {
        const panel = makePanel({ code: data.code })
        fuzzyCompare(codeTextOf(rows(panel)[0]).implicitWidth, mono.advanceWidth(data.shown), 0.5)
    }

    // Own value (anything but undefined) wins; undefined takes the owner's, then the default.
    function test_inheritance_data() {
        return [
            { tag: "standalone defaults", own: {}, owner: null,
              expect: { lineNumbers: false, copyButton: true, wraps: false, maxHeight: 0, highlightSpec: "",
                        resolvedLanguage: "plaintext", resolvedCode: "" } },
            { tag: "owner values", own: {},
              owner: { renderSource: "src", language: "JS", showLineNumbers: true, showCopyButton: false,
                       wrap: true, scriptHeight: 120, highlightLines: "2-3" },
              expect: { lineNumbers: true, copyButton: false, wraps: true, maxHeight: 120, highlightSpec: "2-3",
                        resolvedLanguage: "JS", resolvedCode: "src" } },
            { tag: "own values win", own: { code: "mine", language: "css", showLineNumbers: false,
                                            showCopyButton: true, wrap: false, scriptHeight: 50,
                                            highlightLines: "1" },
              owner: { renderSource: "src", language: "JS", showLineNumbers: true, showCopyButton: false,
                       wrap: true, scriptHeight: 120, highlightLines: "2-3" },
              expect: { lineNumbers: false, copyButton: true, wraps: false, maxHeight: 50, highlightSpec: "1",
                        resolvedLanguage: "css", resolvedCode: "mine" } },
            { tag: "truthy non-booleans count as false", own: { showLineNumbers: 1, wrap: "true", showCopyButton: 1 },
              owner: { showLineNumbers: true, wrap: true, showCopyButton: true },
              expect: { lineNumbers: false, copyButton: false, wraps: false } },
            { tag: "null is the panel's own value", own: { showLineNumbers: null, scriptHeight: null,
                                                          highlightLines: null },
              owner: { showLineNumbers: true, scriptHeight: 120, highlightLines: "2" },
              expect: { lineNumbers: false, maxHeight: 0, highlightSpec: "null" } },
            { tag: "owner's non-boolean flags", own: {},
              owner: { showLineNumbers: 1, showCopyButton: 0, wrap: "yes" },
              expect: { lineNumbers: false, copyButton: true, wraps: false } },
            { tag: "text height", own: { scriptHeight: "200" }, owner: null, expect: { maxHeight: 200 } },
            { tag: "array of lines", own: { highlightLines: [3, 5] }, owner: null,
              expect: { highlightSpec: "3,5" } },
        ]
    }

    function test_inheritance(data) {
        let owner = null
        if (data.owner !== null)
            owner = createTemporaryObject(ownerComponent, testCase, data.owner)
        const properties = Object.assign({ owner: owner }, data.own)
        const panel = makePanel(properties)
        for (const key in data.expect)
            compare(panel[key], data.expect[key], key)
    }

    function test_ownerWithoutMembers() {
        const owner = createTemporaryObject(bareOwnerComponent, testCase)
        const panel = makePanel({ owner: owner })
        verify(panel.copyButton, "an owner without showCopyButton leaves the button shown")
        verify(!panel.lineNumbers)
        compare(panel.resolvedLanguage, "plaintext")
        compare(panel.resolvedCode, "from owner")
        compare(panel.maxHeight, NaN)
        compare(panel.highlightSpec, "")
    }

    function test_ownerChangesFollow() {
        const owner = createTemporaryObject(ownerComponent, testCase, { renderSource: "a\nb", language: "js" })
        const panel = makePanel({ owner: owner })
        compare(panel.lineCount, 2)
        owner.showLineNumbers = true
        verify(panel.lineNumbers)
        owner.renderSource = "x"
        compare(panel.lineCount, 1)
        panel.code = "own\ncode\nhere"
        compare(panel.lineCount, 3)
        panel.code = ""
        compare(panel.resolvedCode, "x")
    }

    // A setting or owner member with no text or number leaves the height
    // unbounded and tints nothing; the panel shows its code and no warning.
    function test_valuesWithoutTextOrNumber_data() {
        const values = hostile()
        const rows = []
        for (const name of ["cyclic", "deep", "throwing"]) {
            rows.push({ tag: name + " of its own", own: true, value: values[name] })
            rows.push({ tag: name + " of the owner", own: false, value: values[name] })
        }
        rows.push({ tag: "record without prototype of its own", own: true, value: Object.create(null) })
        rows.push({ tag: "record without prototype of the owner", own: false, value: Object.create(null) })
        return rows
    }

    function test_valuesWithoutTextOrNumber(data) {
        const owner = createTemporaryObject(ownerComponent, testCase, { renderSource: "a\nb\nc" })
        const panel = makePanel({ owner: owner })
        const target = data.own ? panel : owner
        target.scriptHeight = data.value
        target.highlightLines = data.value
        compare(panel.maxHeight, NaN)
        compare(panel.implicitHeight, 3 * 21 + 56, "unbounded")
        compare(panel.highlightSpec, "")
        compare(panel.highlighted, [])
        compare(rows(panel).length, 3)
        verify(rows(panel).every(row => !highlightOf(row).visible))
        if (!data.own) {
            owner.renderSource = data.value
            owner.language = data.value
            compare(panel.resolvedCode, "")
            compare(panel.resolvedLanguage, "")
            compare(panel.lineCount, 1)
        }
    }

    function test_scriptHeight_data() {
        return [
            { tag: "number", value: 100, capped: true },
            { tag: "text", value: "100", capped: true },
            { tag: "not a number", value: "abc", capped: false },
            { tag: "zero", value: 0, capped: false },
            { tag: "negative", value: -5, capped: false },
            { tag: "null", value: null, capped: false },
        ]
    }

    function test_scriptHeight(data) {
        const panel = makePanel({ code: lines(20), scriptHeight: data.value })
        const full = 20 * 21 + 56
        compare(panel.implicitHeight, data.capped ? 100 : full)
        compare(panel.height, panel.implicitHeight)
        const list = view(panel)
        compare(list.contentHeight + list.topMargin + list.bottomMargin, full)
        compare(list.interactive && list.contentHeight + 56 > list.height, data.capped)
        if (data.capped) {
            for (let i = 0; i < 10; ++i)
                mouseWheel(list, 40, 40, 0, -240)
            tryCompare(list, "atYEnd", true)
            compare(list.contentY, list.originY + list.contentHeight + list.bottomMargin - list.height,
                    "scrolls to the last row and no further")
        }
    }

    function test_highlight_data() {
        return [
            { tag: "list and range", value: "3,5-7", tinted: [3, 5, 6, 7] },
            { tag: "reversed range", value: "7-5", tinted: [5, 6, 7] },
            { tag: "array", value: [3, 5], tinted: [3, 5] },
            { tag: "null", value: null, tinted: [] },
            { tag: "beyond the last line", value: "9, 12", tinted: [] },
            { tag: "huge range ends at the last line", value: "6-999999999", tinted: [6, 7, 8] },
        ]
    }

    function test_highlight(data) {
        const panel = makePanel({ code: lines(8), highlightLines: data.value })
        for (let line = 1; line <= 8; ++line) {
            const row = rowAt(panel, line)
            const tinted = data.tinted.indexOf(line) >= 0
            compare(highlightOf(row).visible, tinted, "line " + line)
            if (tinted) {
                compare(colorText(highlightOf(row).color), colorText(Theme.editor.codeScriptLineHighlightBg))
                compare(highlightOf(row).width, row.width)
                compare(highlightOf(row).children[0].width, 2)
            }
        }
        verify(panel.highlighted.length <= 8 || data.tinted.length === 0)
    }

    function test_highlightRangeIsBounded() {
        const panel = makePanel({ code: lines(50) })
        const other = makePanel({ code: lines(50) })
        Pace.within(testCase, "the range", () => panel.highlightLines = "1-999999999, 3-999999999",
                    () => other.highlightLines = "1-50, 3-50")
        compare(panel.highlighted.length, 50)
        compare(panel.highlighted[49], 50)
    }

    // Not wrapping: the content is as wide as the widest row, gutter and padding included.
    function test_sidewaysScroll_data() {
        return [
            { tag: "fits", code: "short\nlines", numbers: false, scrolls: false },
            { tag: "long line", code: "x = 1\n" + "abcdefghij".repeat(8) + "\ny", numbers: false, scrolls: true },
            { tag: "long line with numbers", code: "abcdefghij".repeat(8), numbers: true, scrolls: true },
            { tag: "tabs and wide characters", code: "\t\t" + "中文字".repeat(12) + "\ta", numbers: true, scrolls: true },
        ]
    }

    function test_sidewaysScroll(data) {
        const panel = makePanel({ code: data.code, showLineNumbers: data.numbers })
        const list = view(panel)
        let widest = 0
        const made = rows(panel)
        for (let i = 0; i < made.length; ++i)
            widest = Math.max(widest, codeTextOf(made[i]).implicitWidth)
        const expected = Math.max(panel.width, panel.gutterWidth + widest + 32)
        fuzzyCompare(list.contentWidth, expected, 0.5)
        compare(list.contentWidth > panel.width, data.scrolls)
        for (let i = 0; i < made.length; ++i)
            compare(made[i].width, Math.max(panel.width, panel.gutterWidth + codeTextOf(made[i]).implicitWidth + 32))
    }

    function test_wrapping() {
        const longLine = "word ".repeat(10) + "x".repeat(150)
        const panel = makePanel({ code: "a\n" + longLine, wrap: true, showLineNumbers: true })
        const list = view(panel)
        compare(list.contentWidth, panel.width)
        const row = rowAt(panel, 2)
        verify(row.height > 2 * 21, "a long line takes several visual lines")
        compare(codeTextOf(row).width, panel.width - codeTextOf(row).x - 16)
        const number = numberOf(row)
        compare(number.height, row.height)
        compare(number.verticalAlignment, Text.AlignVCenter)
        compare(rowAt(panel, 1).height, 21)
        compare(panel.implicitHeight, 21 + row.height + 56)
        panel.wrap = false
        verify(list.contentWidth > panel.width)
        compare(rowAt(panel, 2).height, 21)
    }

    function test_lineClick() {
        const panel = makePanel({ code: lines(20), showLineNumbers: true })
        lineClickSpy.target = panel
        const row = rowAt(panel, 12)
        const number = numberOf(row)
        mouseClick(number, number.width - 4, number.height / 2)
        compare(lineClickSpy.count, 1)
        compare(lineClickSpy.signalArguments[0][0].line, 12)
        mouseClick(codeTextOf(row), 4, 4)
        compare(lineClickSpy.count, 1, "the code text is not a target")
        panel.showLineNumbers = false
        mouseClick(row, 12, row.height / 2)
        compare(lineClickSpy.count, 1, "no gutter, no event")
    }

    function test_copy_data() {
        return [
            { tag: "language as written", props: { code: "let a = 1\nb", language: "JS" },
              code: "let a = 1\nb", language: "JS" },
            { tag: "standalone default language", props: { code: "text" }, code: "text", language: "plaintext" },
            { tag: "markup characters", props: { code: "<b>&nbsp;</b>", language: "html" },
              code: "<b>&nbsp;</b>", language: "html" },
        ]
    }

    function test_copy(data) {
        const panel = makePanel(data.props)
        copiedSpy.target = panel
        panel.copy()
        compare(copiedSpy.count, 1)
        compare(copiedSpy.signalArguments[0][0].code, data.code)
        compare(copiedSpy.signalArguments[0][0].language, data.language)
        compare(CodeClipboard.text(), data.code)
        pasteTarget.text = ""
        pasteTarget.paste()
        compare(pasteTarget.text, data.code)
    }

    // The clipboard gets the text exactly: line endings and special spaces too.
    function test_copyKeepsTheTextExactly() {
        const code = "a\r\nb\u00a0c\td\u2028e"
        const panel = makePanel({ code: code })
        panel.copy()
        compare(CodeClipboard.text(), code)
    }

    function test_copyEmpty() {
        CodeClipboard.setText("kept")
        const panel = makePanel({ showCopyButton: false })
        copiedSpy.target = panel
        panel.copy()
        compare(copiedSpy.count, 1, "copy() runs without a button too")
        compare(copiedSpy.signalArguments[0][0].code, "")
        compare(CodeClipboard.text(), "kept", "an empty text leaves the clipboard as it was")
    }

    function test_copyButton() {
        Theme.reducedMotion = true
        const panel = makePanel({ code: "abc", language: "js" })
        copiedSpy.target = panel
        const button = findChild(panel, "code-script-copy")
        compare(button.tooltip, "Copy")
        compare(button.Accessible.name, "Copy")
        compare(button.width, 24)
        compare(button.x, panel.width - 8 - 24)
        compare(button.y, 2)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(button, "opacity", 0.55)
        mouseMove(panel, 20, 20)
        tryCompare(button, "opacity", 1)
        mouseClick(button)
        compare(copiedSpy.count, 1)
        compare(CodeClipboard.text(), "abc")
        panel.showCopyButton = false
        verify(!button.visible)
    }

    // A first line that runs past the button's column stays clear of it.
    function test_copyButtonLeavesTheFirstLineClear_data() {
        return [
            { tag: "scrolling sideways", wrap: false },
            { tag: "wrapping", wrap: true },
        ]
    }

    function test_copyButtonLeavesTheFirstLineClear(data) {
        const panel = makePanel({ code: "const total = items.reduce((sum, i) => sum + i.price, 0) // in cents\nx",
                                  language: "js", showLineNumbers: true, wrap: data.wrap })
        const button = findChild(panel, "code-script-copy")
        const first = codeTextOf(rowAt(panel, 1))
        const text = first.mapToItem(panel, 0, 0, first.width, first.height)
        const box = button.mapToItem(panel, 0, 0, button.width, button.height)
        verify(text.x + text.width > box.x, "the line reaches the button's column")
        verify(box.y + box.height <= text.y, "button " + JSON.stringify(box) + ", line " + JSON.stringify(text))
    }

    function test_copyButtonStaysWhileScrolling() {
        const panel = makePanel({ code: lines(40), scriptHeight: 120 })
        const button = findChild(panel, "code-script-copy")
        view(panel).contentY = 200
        compare(button.y, 2)
    }

    function test_schemeSwitchRecolours() {
        const panel = makePanel({ code: "if (x) {}", language: "js" })
        const text = codeTextOf(rows(panel)[0])
        verify(text.text.indexOf("#c1251b") >= 0)
        Theme.scheme = "dark"
        verify(text.text.indexOf("#f3b1ad") >= 0)
        verify(text.text.indexOf("#c1251b") < 0)
    }

    function test_languageChangeRetokenizes() {
        const panel = makePanel({ code: "if x" })
        compare(panel.lines[0][0].type, "plain")
        panel.language = "js"
        compare(panel.lines[0][0].type, "keyword")
        verify(codeTextOf(rows(panel)[0]).text.indexOf(String(Theme.editor.codeScriptTokenKeyword)) >= 0)
    }

    // The panel scans lines as rows ask for them; read in any order, in part or
    // as a whole, they must be the tokenizer's lines, with the state carried
    // across lines (comments, tags, rule blocks) as in one pass.
    function test_linesMatchTheTokenizer_data() {
        const longCode = []
        for (let i = 0; i < 300; ++i)
            longCode.push(i % 7 === 0 ? "/* open " + i : i % 7 === 1 ? "still */ x" + i + " = 'a'" : "f(" + i + ") // c")
        return [
            { tag: "block comment", code: "a /* open\nstill\n*/ b(1)\nc", language: "js" },
            { tag: "markup comment and tag", code: "<a href='x'><!-- c\n--> t\n<b\nc=1>d</b>", language: "html" },
            { tag: "css comment and block", code: ".a:hover { color: #fff; /* x\n */ --m: 1px\n}\n.b {", language: "css" },
            { tag: "markdown", code: "# h\n- **b** `c` [l](u)\n> q", language: "md" },
            { tag: "plain", code: "a\n\nb", language: "text" },
            { tag: "empty", code: "", language: "qml" },
            { tag: "long", code: longCode.join("\n"), language: "js" },
        ]
    }

    function test_linesMatchTheTokenizer(data) {
        const expected = Tokenizer.tokenize(data.code, data.language)
        const panel = makePanel({ code: data.code, language: data.language })
        compare(panel.lineCount, expected.length)
        const last = expected.length - 1
        compare(JSON.stringify(panel.lines[last]), JSON.stringify(expected[last]), "last line read first")
        compare(JSON.stringify(panel.lines), JSON.stringify(expected))
        verify(Array.isArray(panel.lines))
        compare(panel.lines.map(function(line) { return line.length }).join(),
                expected.map(function(line) { return line.length }).join())

        const fresh = makePanel({ code: data.code, language: data.language })
        const seen = []
        for (const line of fresh.lines)
            seen.push(line)
        compare(JSON.stringify(seen), JSON.stringify(expected), "iterated")
    }

    function numbered(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push("let v" + i + " = " + i)
        return list.join("\n")
    }

    // The flickable of a page, whichever type holds the panel.
    function flickableOf(page) {
        return page.contentY !== undefined ? page : page.contentItem
    }

    // At full height inside a page only the rows the window shows (and a margin)
    // exist; they follow the page's scrolling and show the right lines.
    function test_fullHeightInsideAPage_data() {
        return [
            { tag: "flickable", page: flickablePageComponent },
            { tag: "scroll view", page: scrollViewPageComponent },
        ]
    }

    function test_fullHeightInsideAPage(data) {
        const page = createTemporaryObject(data.page, testCase)
        const panel = page.panel
        panel.language = "js"
        panel.showLineNumbers = true
        panel.code = numbered(5000)
        const flick = flickableOf(page)
        compare(panel.implicitHeight, 5000 * 21 + 56)
        compare(panel.height, panel.implicitHeight)
        const screenRows = Math.ceil(page.height / 21)
        verify(rows(panel).length > 0)
        verify(rows(panel).length <= 3 * screenRows, rows(panel).length + " rows at start")
        compare(rows(panel)[0].lineNumber, 1)

        // The page's column lays out later.
        tryVerify(function() { return flick.contentHeight >= panel.height + 150 })
        flick.contentY = flick.contentHeight - flick.height
        tryVerify(function() { return rowAt(panel, 5000) !== null })
        verify(rows(panel).length <= 3 * screenRows, rows(panel).length + " rows at the end")
        verify(rowAt(panel, 1) === null)
        const last = rowAt(panel, 5000)
        compare(last.y, 4999 * 21)
        const shown = codeTextOf(last).text
        compare(shown, panel.markup(Tokenizer.tokenize("let v5000 = 5000", "js")[0]))
        verify(shown.indexOf(String(Theme.editor.codeScriptTokenKeyword)) >= 0)

        lineClickSpy.target = panel
        const number = numberOf(last)
        mouseClick(number, number.width - 4, number.height / 2)
        compare(lineClickSpy.count, 1)
        compare(lineClickSpy.signalArguments[0][0].line, 5000)

        // Back in the middle: the rows there exist, in their places.
        flick.contentY = 150 + 28 + 2500 * 21
        tryVerify(function() { return rowAt(panel, 2501) !== null })
        compare(rowAt(panel, 2501).y, 2500 * 21)
        compare(codeTextOf(rowAt(panel, 2501)).text, panel.markup(Tokenizer.tokenize("let v2501 = 2501", "js")[0]))
    }

    // A panel gone before the page that scrolled it leaves nothing listening.
    function test_panelDestroyedBeforeItsPage() {
        const page = createTemporaryObject(flickablePageComponent, testCase)
        const before = page.contentItem.children.length
        const panel = panelComponent.createObject(page.contentItem, { code: numbered(200) })
        compare(page.contentItem.children.length, before + 1)
        panel.destroy()
        tryCompare(page.contentItem.children, "length", before)
        page.contentY = 40
        compare(page.contentY, 40)
    }

    // Lines of mixed lengths with breaks the estimate cannot foresee.
    function ragged(count) {
        const list = []
        for (let i = 1; i <= count; ++i) {
            const words = []
            for (let w = 0; w < (i * 7) % 23; ++w)
                words.push(w % 3 === 0 ? "longer-word-" + i : "w" + w)
            list.push(i + " " + words.join(" "))
        }
        return list.join("\n")
    }

    // Wrapped rows are estimated until shown; correcting them moves neither the
    // rows in view nor the scroll range's end.
    function test_wrappedRowsStayUnderThePointer() {
        const page = createTemporaryObject(flickablePageComponent, testCase)
        const panel = page.panel
        panel.wrap = true
        panel.code = ragged(600)
        tryVerify(function() { return page.contentHeight === panel.height + 300 })
        page.contentY = page.contentHeight - page.height
        tryVerify(function() { return rowAt(panel, 600) !== null })
        for (let step = 0; step < 30; ++step) {
            const centre = page.mapToItem(view(panel).contentItem, 0, page.height / 2).y
            let anchor = null
            const made = rows(panel)
            for (let i = 0; i < made.length; ++i) {
                if (made[i].y <= centre && made[i].y + made[i].height > centre)
                    anchor = made[i]
            }
            verify(anchor !== null)
            const before = anchor.mapToItem(null, 0, 0).y
            page.contentY = Math.max(0, page.contentY - 150)
            compare(anchor.mapToItem(null, 0, 0).y, before + 150, "step " + step)
        }
    }

    // With a height cap, once every row has been laid out the content is the sum
    // of the rows, and the end of the scroll range shows the last line.
    function test_wrappedContentHeightIsTheSum() {
        const panel = makePanel({ code: ragged(300), wrap: true, scriptHeight: 300 })
        const list = view(panel)
        const seen = []
        for (let guard = 0; guard < 1000; ++guard) {
            const made = rows(panel)
            for (let i = 0; i < made.length; ++i)
                seen[made[i].index] = made[i].height
            if (list.contentY >= list.contentHeight + list.bottomMargin - list.height)
                break
            list.contentY = Math.min(list.contentY + 100, list.contentHeight + list.bottomMargin - list.height)
        }
        let sum = 0
        for (let i = 0; i < 300; ++i) {
            verify(seen[i] !== undefined, "row " + (i + 1) + " laid out")
            sum += seen[i]
        }
        compare(list.contentHeight, sum)
        compare(panel.implicitHeight, 300)
        const last = rowAt(panel, 300)
        compare(last.y + last.height + list.bottomMargin, list.contentY + list.height)
    }

    function test_codeChangedSignal() {
        const panel = makePanel()
        codeChangedSpy.target = panel
        codeChangedSpy.clear()
        panel.code = "x"
        compare(codeChangedSpy.count, 1)
    }

    function test_width() {
        const panel = makePanel()
        compare(panel.width, 400, "a width set by the host wins")
        const bound = createTemporaryQmlObject("import Kyrane.Core.CodeViewer; KyCodeScript {}", testCase)
        compare(bound.width, testCase.width)
        testCase.width = 600
        compare(bound.width, 600)
        testCase.width = 640
    }
}
