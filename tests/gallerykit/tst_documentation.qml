import QtQuick
import QtQuick.Window
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../qml/Kyrane/Gallery/Kit/private/Links.js" as Links
import KyraneTest.Common

TestCase {
    id: testCase
    name: "Documentation"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Component {
        id: docComponent
        Documentation { width: 600 }
    }

    Component {
        id: tableComponent
        DocTable { width: 1000 }
    }

    Component {
        id: codeComponent
        DocCodeBlock { width: 400 }
    }

    Component {
        id: helpComponent
        DocApiHelp {}
    }

    Component {
        id: windowComponent
        Window {
            property alias anchorItem: anchorItem
            visible: true
            Item { id: anchorItem; width: 50; height: 20 }
        }
    }

    function initTestCase() {
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
    }

    function cleanup() {
        I18n.select("en")
        Theme.scheme = "light"
    }

    function slotsOf(doc) {
        const result = []
        for (let i = 0; i < doc.children.length; ++i) {
            if (doc.children[i].content !== undefined)
                result.push(doc.children[i])
        }
        return result
    }

    function textOf(slot) {
        return slot.content.children[0]
    }

    // --- renderer ------------------------------------------------------------

    function test_emptyDocument() {
        const doc = createTemporaryObject(docComponent, testCase, { text: "" })
        compare(slotsOf(doc).length, 0)
        compare(doc.implicitHeight, 0)
    }

    // With a shown bottom the document makes the blocks that start above it when asked (its
    // owner asks once it is placed), and the others after the next frame; with none, every
    // block comes with the document.
    function test_blocksBelowTheShownPartComeLater_data() {
        return [
            { tag: "no shown bottom", bottom: Infinity, made: 6, asked: 6 },
            { tag: "the first block", bottom: 1, made: 0, asked: 1 },
            { tag: "the document below the shown part", bottom: -1, made: 0, asked: 0 },
            { tag: "the document above it", bottom: 100000, made: 0, asked: 6 },
        ]
    }

    function test_blocksBelowTheShownPartComeLater(data) {
        const doc = createTemporaryObject(docComponent, testCase, {
            shownBottom: data.bottom, text: "# A\n\nOne.\n\n## B\n\nTwo.\n\n## C\n\nThree."
        })
        const made = () => slotsOf(doc).filter(slot => slot.content !== null).length
        compare(slotsOf(doc).length, 6)
        compare(made(), data.made, "with the document")
        doc.buildShown()
        compare(made(), data.asked, "when asked")
        for (let i = 0, top = 0; i < 6; top += slotsOf(doc)[i].height, ++i)
            compare(slotsOf(doc)[i].content !== null, i < data.asked, "block " + i + " at " + top)
        tryVerify(() => made() === 6, 2000, "the rest after the frame")
        compare(slotsOf(doc)[5].content.block.text, "Three.")
    }

    // Placed, a document given a new text (another language) makes the blocks that start
    // above the shown bottom with the text, so the page keeps its height above the reader;
    // the others come after the frame.
    function test_newTextMakesWhatShowsAtOnce() {
        const doc = createTemporaryObject(docComponent, testCase, { shownBottom: 1, text: "# A\n\nOne." })
        doc.buildShown()
        doc.text = "# B\n\nTwo.\n\n## C\n\nThree."
        const made = () => slotsOf(doc).filter(slot => slot.content !== null).length
        compare(slotsOf(doc).length, 4)
        compare(made(), 1, "the block that shows, with the text")
        compare(slotsOf(doc)[0].content.block.text, "B")
        tryVerify(() => made() === 4, 2000, "the rest after the frame")
    }

    // Another text of the same blocks (another language) gives the blocks made their new text
    // in place: those that show with the text, the rest after the frame; a table keeps its rows.
    function test_sameBlocksTakeANewTextInPlace() {
        const text = (words, cells) => "# " + words[0] + "\n\n" + words[1] + "\n\n| Name | Meaning |\n|---|---|\n"
            + cells.map(cell => "| " + cell + " | " + cell + " |").join("\n") + "\n\n## " + words[2] + "\n\n" + words[3]
        const doc = createTemporaryObject(docComponent, testCase, {
            shownBottom: 1, text: text(["A", "One.", "B", "Two."], ["a", "b", "c"])
        })
        doc.buildShown()
        tryVerify(() => !doc.building, 2000, "the rest after the frame")
        const contents = slotsOf(doc).map(slot => slot.content)
        const table = contents[2]
        const rows = Array.from(table.children[0].children).slice(1)
        compare(rows.length, 3)
        doc.text = text(["C", "Three.", "D", "Four."], ["d", "e", "f"])
        compare(slotsOf(doc)[0].content.block.text, "C", "the block that shows, with the text")
        verify(doc.building, "the others after the frame")
        tryVerify(() => !doc.building, 2000)
        compare(slotsOf(doc).map(slot => slot.content), contents, "the same blocks")
        compare(slotsOf(doc).map(slot => slot.content.block.text), ["C", "Three.", undefined, "D", "Four."])
        compare(Array.from(table.children[0].children).slice(1), rows, "the same rows")
        compare(cellsOf(table, 2)[0].children[0].text, "f")
        doc.text = "# E\n\n| Name |\n|---|\n| g |"
        compare(slotsOf(doc).length, 2, "other blocks, made anew")
        compare(slotsOf(doc)[0].content.block.text, "E")
    }

    function test_contentByKind() {
        const doc = createTemporaryObject(docComponent, testCase, {
            text: "# T\n\n```cpp\nint x;\n```\n\n| Property | Type | Default | Description |\n|---|---|---|---|\n| `a` | int | `0` | d |\n\n## Behavior\n**A.** b"
        })
        const slots = slotsOf(doc)
        compare(slots.length, 5)
        compare(slots[1].content.code, "int x;")
        compare(slots[1].content.language, "cpp")
        compare(slots[1].content.codeView.scriptHeight, 0)
        compare(slots[2].content.apiKind, "property")
        compare(slots[2].content.rows, [["`a`", "int", "`0`", "d"]])
        compare(slots[2].content.codeBlocks, doc.codeBlocks)
        compare(doc.codeBlocks.length, 1)
        compare(slots[4].content.block.title, "A.")
    }

    function test_gaps() {
        const doc = createTemporaryObject(docComponent, testCase, { text: "# First\n\nPara\n\n- a\n- b\n\nAfter\n\n## Next" })
        const slots = slotsOf(doc)
        compare(slots.map(s => s.modelData.kind), ["heading", "paragraph", "list", "list", "paragraph", "heading"])
        compare(slots[0].content.y, 0, "no gap above the first block")
        compare(slots[5].content.y, 32)
        const bottoms = [16, 16, 8, 8, 16, 16]
        for (let i = 0; i < slots.length; ++i)
            compare(slots[i].height, slots[i].content.implicitHeight + slots[i].topGap + bottoms[i])
        compare(slots[3].y - (slots[2].y + slots[2].content.implicitHeight), 8, "list items stand 8 apart")
        compare(doc.implicitHeight, slots.reduce((sum, s) => sum + s.height, 0))
    }

    function test_typography_data() {
        return [
            { tag: "h1", text: "# a", size: 21, weight: Font.DemiBold, x: 0 },
            { tag: "h2", text: "## a", size: 21, weight: Font.DemiBold, x: 0 },
            { tag: "h3", text: "### a", size: 17, weight: Font.DemiBold, x: 0 },
            { tag: "h6", text: "###### a", size: 17, weight: Font.DemiBold, x: 0 },
            { tag: "paragraph", text: "a", size: 14, weight: Font.Normal, x: 0 },
            { tag: "quote", text: "> a", size: 14, weight: Font.Normal, x: 20 },
            { tag: "list", text: "- a", size: 14, weight: Font.Normal, x: 28 },
            { tag: "deep list", text: "              - a", size: 14, weight: Font.Normal, x: 128 },
        ]
    }

    function test_typography(data) {
        const doc = createTemporaryObject(docComponent, testCase, { text: data.text })
        const text = textOf(slotsOf(doc)[0])
        compare(text.font.pixelSize, data.size)
        compare(text.font.weight, data.weight)
        compare(text.x, data.x)
        compare(text.width, 600 - data.x)
        compare(text.lineHeight, 1.5)
        compare(text.textFormat, Text.MarkdownText)
        compare(text.wrapMode, Text.WordWrap)
        compare(text.color, Theme.semantic.textDefault)
        compare(text.linkColor, Theme.semantic.textBrandDefault)
    }

    function test_listMarker_data() {
        return [
            { tag: "level 0", text: "- a", marker: "•", markerX: 0, textX: 28 },
            { tag: "numbered", text: "3) a", marker: "3.", markerX: 0, textX: 28 },
            { tag: "level 7 drawn at 5", text: "              - a", marker: "•", markerX: 100, textX: 128 },
        ]
    }

    function test_listMarker(data) {
        const content = slotsOf(createTemporaryObject(docComponent, testCase, { text: data.text }))[0].content
        const marker = content.children[1]
        compare(marker.text, data.marker)
        compare(marker.x, data.markerX)
        compare(marker.width, 20)
        compare(marker.color, Theme.semantic.textSubtle)
        compare(content.children[0].x, data.textX)
    }

    function test_quoteBarFollowsWrappedText() {
        const doc = createTemporaryObject(docComponent, testCase, { text: "> " + "long words ".repeat(60) })
        const content = slotsOf(doc)[0].content
        const bar = content.children[2]
        verify(content.children[0].height > 60, "the quote wraps to several lines")
        verify(bar.visible)
        compare(bar.width, 3)
        compare(bar.height, content.children[0].height)
        compare(bar.color, Theme.semantic.borderSubtle)
    }

    function test_rule() {
        const rule = slotsOf(createTemporaryObject(docComponent, testCase, { text: "---" }))[0]
        const line = rule.content.children[3]
        verify(line.visible)
        compare(line.height, 1)
        compare(line.width, 600)
        verify(rule.content.implicitHeight > 14, "one empty body line")
        compare(rule.height, rule.content.implicitHeight + 16)
    }

    function test_noteWithEmptyText() {
        const note = slotsOf(createTemporaryObject(docComponent, testCase, { text: "## Behavior\n**Only.**" }))[1].content
        const column = note.children[1]
        compare(column.x, 24)
        compare(column.spacing, 6)
        compare(column.children[0].text, "Only.")
        compare(column.children[0].font.weight, Font.DemiBold)
        verify(column.children[1].height > 0, "one empty body line")
        compare(note.implicitHeight, column.children[0].height + 6 + column.children[1].height)
        compare(note.children[0].text, "•")
        compare(note.children[0].color, Theme.semantic.textBrandDefault)
    }

    function test_schemeRecoloursWithoutRebuilding() {
        const doc = createTemporaryObject(docComponent, testCase, { text: "# a\n\n> q" })
        const slots = slotsOf(doc)
        const heading = textOf(slots[0])
        Theme.scheme = "dark"
        verify(textOf(slotsOf(doc)[0]) === heading)
        compare(heading.color, Theme.semantic.textDefault)
        compare(slots[1].content.children[2].color, Theme.semantic.borderSubtle)
    }

    // --- links -----------------------------------------------------------------

    function test_ignoredLinks_data() {
        return [
            { tag: "javascript", link: "javascript:alert(1)" },
            { tag: "file", link: "file:///etc/passwd" },
            { tag: "qrc", link: "qrc:/qt/qml/Kyrane/x.qml" },
            { tag: "custom scheme", link: "kyrane-gallery://open" },
            { tag: "data", link: "data:text/html,<b>x</b>" },
            { tag: "relative", link: "guide/theme" },
            { tag: "fragment", link: "#section" },
            { tag: "empty", link: "" },
        ]
    }

    function test_ignoredLinks(data) {
        const doc = createTemporaryObject(docComponent, testCase, { text: "[x](" + data.link + ")" })
        compare(doc.__openLink(data.link), false)
        textOf(slotsOf(doc)[0]).linkActivated(data.link)
    }

    // The offscreen platform cannot open links and says so, which shows the
    // link was handed to the desktop.
    function test_openedLinks_data() {
        return [
            { tag: "http", link: "http://example.com/" },
            { tag: "https", link: "https://example.com/a?b=c" },
            { tag: "upper case scheme", link: "HTTPS://example.com/" },
            { tag: "mailto", link: "mailto:team@example.com" },
        ]
    }

    function test_openedLinks(data) {
        const doc = createTemporaryObject(docComponent, testCase, { text: "## Behavior\n**T.** [x](" + data.link + ")" })
        ignoreWarning(new RegExp("openUrl"))
        compare(doc.__openLink(data.link), true)
        ignoreWarning(new RegExp("openUrl"))
        slotsOf(doc)[1].content.children[1].children[1].linkActivated(data.link)
    }

    function test_colouredLinks_data() {
        return [
            { tag: "inline link", text: "See [the guide](https://x.org/a) now",
              result: "See <a href=\"https://x.org/a\"><font color=\"#123456\">the guide</font></a> now" },
            { tag: "two links", text: "[a](http://a) and [b](mailto:b@c)",
              result: "<a href=\"http://a\"><font color=\"#123456\">a</font></a> and <a href=\"mailto:b@c\"><font color=\"#123456\">b</font></a>" },
            { tag: "ampersand in url", text: "[q](https://x.org/?a=1&b=2)",
              result: "<a href=\"https://x.org/?a=1&amp;b=2\"><font color=\"#123456\">q</font></a>" },
            { tag: "inside a code span", text: "`[a](http://a)` stays", result: "`[a](http://a)` stays" },
            { tag: "inside a double code span", text: "``x ` [a](http://a)`` y", result: "``x ` [a](http://a)`` y" },
            { tag: "image", text: "![alt](pic.png)", result: "![alt](pic.png)" },
            { tag: "escaped bracket", text: "\\[a](http://a)", result: "\\[a](http://a)" },
            { tag: "reference link", text: "[a][ref]", result: "[a][ref]" },
            { tag: "no link", text: "plain [text] (here)", result: "plain [text] (here)" },
            { tag: "unclosed code span", text: "`a [b](http://b)", result: "`a <a href=\"http://b\"><font color=\"#123456\">b</font></a>" },
        ]
    }

    function test_colouredLinks(data) {
        compare(Links.coloured(data.text, "#123456"), data.result)
    }

    // Paragraphs of many brackets or backticks were coloured in time that grew
    // with the square of their length; a quarter of a million characters now
    // take one pass, and a document of such a paragraph renders at once.
    function test_colouringStaysLinear_data() {
        const size = 250000
        const link = "[a](https://x.org/a) "
        const anchor = "<a href=\"https://x.org/a\"><font color=\"#123456\">a</font></a> "
        return [
            { tag: "brackets", text: "[".repeat(size), result: "[".repeat(size) },
            { tag: "backtick pairs", text: "`x".repeat(size / 2), result: "`x".repeat(size / 2) },
            { tag: "unclosed runs", text: "``x`".repeat(size / 4), result: "``x`".repeat(size / 4) },
            { tag: "unclosed links", text: "[a](b".repeat(size / 5), result: "[a](b".repeat(size / 5) },
            { tag: "escaped brackets", text: "\\[".repeat(size / 2), result: "\\[".repeat(size / 2) },
            { tag: "links", text: link.repeat(2000), result: anchor.repeat(2000) },
        ]
    }

    function test_colouringStaysLinear(data) {
        // Beside a tenth of the same text.
        const result = Pace.within(testCase, "colouring", () => Links.coloured(data.text, "#123456"),
                                   () => Links.coloured(data.text.slice(0, data.text.length / 10), "#123456"), Pace.tenth)
        compare(result.length, data.result.length)
        verify(result === data.result)
    }

    function test_longParagraphRenders_data() {
        return [
            { tag: "brackets", text: "[".repeat(200000) },
            { tag: "brackets and words", text: "[a [b ".repeat(40000) },
        ]
    }

    function test_longParagraphRenders(data) {
        // Beside a tenth of the same paragraph.
        const tenth = data.text.slice(0, data.text.length / 10)
        const doc = Pace.within(testCase, "rendering", () => createTemporaryObject(docComponent, testCase, { text: data.text }),
                                () => createTemporaryObject(docComponent, testCase, { text: tenth }), Pace.tenth)
        compare(slotsOf(doc).length, 1)
        verify(doc.height > 0)
    }

    // Qt 6.4 paints Markdown links in the palette colour whatever linkColor
    // says, so the renderer colours them itself and follows the scheme.
    function test_linksTakeTheBrandColour() {
        const doc = createTemporaryObject(docComponent, testCase, { text: "See [the guide](https://example.com/guide)." })
        const text = textOf(slotsOf(doc)[0])
        verify(text.text.indexOf(String(Theme.semantic.textBrandDefault)) >= 0)
        tryVerify(() => text.linkAt(text.contentWidth / 2 + 10, text.contentHeight / 2) === "https://example.com/guide"
                  || text.linkAt(40, text.contentHeight / 2) === "https://example.com/guide")
        Theme.scheme = "dark"
        verify(text.text.indexOf(String(Theme.semantic.textBrandDefault)) >= 0)
    }

    // --- table -------------------------------------------------------------------

    function test_columnWidths_data() {
        return [
            { tag: "four", headers: ["a", "b", "c", "d"], widths: [220, 170, 160, 450] },
            { tag: "three", headers: ["a", "b", "c"], widths: [240, 260, 500] },
            { tag: "two", headers: ["a", "b"], widths: [340, 660] },
            { tag: "one", headers: ["a"], widths: [1000] },
            { tag: "five", headers: ["a", "b", "c", "d", "e"], widths: [200, 200, 200, 200, 200] },
        ]
    }

    function test_columnWidths(data) {
        const table = createTemporaryObject(tableComponent, testCase, { headers: data.headers })
        compare(data.headers.map((h, i) => Math.round(table.columnWidth(i))), data.widths)
    }

    // A row longer than its header: the extra cells stand past the right edge
    // and never over the first cell.
    function test_cellsBeyondTheHeader_data() {
        return [
            { tag: "four headers", headers: ["a", "b", "c", "d"], extraWidth: 250 },
            { tag: "two headers", headers: ["a", "b"], extraWidth: 500 },
            { tag: "five headers", headers: ["a", "b", "c", "d", "e"], extraWidth: 200 },
        ]
    }

    function test_cellsBeyondTheHeader(data) {
        const row = data.headers.map(h => h).concat(["extra words here"])
        const table = createTemporaryObject(tableComponent, testCase, { headers: data.headers, rows: [row] })
        const cells = cellsOf(table, 0)
        compare(cells.length, row.length)
        const extra = cells[row.length - 1]
        compare(Math.round(extra.width), data.extraWidth)
        compare(Math.round(extra.x), 1000)
    }

    function cellsOf(table, rowIndex) {
        const body = table.children[0].children[1 + rowIndex]
        const result = []
        const row = body.children[0]
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].interactive !== undefined)
                result.push(row.children[i])
        }
        return result
    }

    // A table made with a shown bottom makes the rows that start above it, and the others as
    // it is asked; another list of rows of the same cells relabels the rows in place.
    function test_rowsBelowTheShownBottomComeLater_data() {
        return [
            { tag: "no shown bottom", bottom: Infinity, made: 20 },
            { tag: "above the first row", bottom: 1, made: 0 },
            { tag: "the first row", bottom: 50, made: 1 },
            { tag: "below the table", bottom: 100000, made: 20 },
        ]
    }

    function test_rowsBelowTheShownBottomComeLater(data) {
        const rows = word => Array.from({ length: 20 }, (_, i) => [word + i, "x"])
        const table = createTemporaryObject(tableComponent, testCase, {
            shownBottom: data.bottom, headers: ["Name", "Meaning"], rows: rows("a")
        })
        const bodyRows = () => Array.from(table.children[0].children).slice(1).filter(row => row.visible)
        const label = index => cellsOf(table, index)[0].children[0].text
        compare(bodyRows().length, data.made, "with the table")
        compare(table.complete, data.made === 20)
        table.buildFor(60000)
        verify(table.complete)
        compare(bodyRows().length, 20, "once asked")
        compare(label(19), "a19")
        compare(table.implicitHeight, table.children[0].implicitHeight)
        const made = bodyRows()
        table.rows = rows("b")
        compare(bodyRows(), made, "the same rows")
        compare(table.complete, data.made === 20)
        if (data.made > 0)
            compare(label(data.made - 1), "b" + (data.made - 1), "the rows that show, with the list")
        table.buildFor(60000)
        compare(label(19), "b19")
        table.rows = rows("c").slice(0, 2)
        compare(bodyRows().length, 2, "the rows past a shorter list go")
        table.rows = [["d", "e", "f"], ["g"]]
        table.buildFor(60000)
        const shown = index => cellsOf(table, index).filter(cell => cell.visible).map(cell => cell.children[0].text)
        compare([shown(0), shown(1)], [["d", "e", "f"], ["g"]], "a row of other length makes or drops cells")
    }

    function test_interactiveCells_data() {
        return [
            { tag: "property table", headers: ["Property", "Type"], kind: "property", first: "`checked`", interactive: true, name: "api-row-checked" },
            { tag: "dash", headers: ["Property", "Type"], kind: "property", first: "—", interactive: false, name: "" },
            { tag: "no signature", headers: ["Property", "Type"], kind: "property", first: "(default property)", interactive: true, name: "api-row-content" },
            { tag: "qualified", headers: ["Signal", "When"], kind: "signal", first: "`KyMenu.opened`", interactive: true, name: "api-row-opened" },
            { tag: "plain table", headers: ["Status", "Meaning"], kind: "", first: "`checked`", interactive: false, name: "" },
        ]
    }

    function test_interactiveCells(data) {
        const table = createTemporaryObject(tableComponent, testCase, { headers: data.headers, apiKind: data.kind, rows: [[data.first, "bool"]] })
        const cells = cellsOf(table, 0)
        compare(cells[0].interactive, data.interactive)
        compare(cells[0].objectName, data.name)
        compare(cells[0].activeFocusOnTab, data.interactive)
        compare(cells[0].children[0].color, data.interactive ? Theme.semantic.textBrandDefault : Theme.semantic.textDefault)
        compare(cells[1].interactive, false)
    }

    function test_tableGeometry() {
        const table = createTemporaryObject(tableComponent, testCase, {
            headers: ["Property", "Type", "Default", "Description"], apiKind: "property",
            rows: [["`a`", "int", "`0`", "short"], ["`b`", "string", "`\"\"`", "long ".repeat(80)], ["`c`", "x", "y", "z", "extra"]]
        })
        const column = table.children[0]
        compare(column.children[0].color, Theme.semantic.backgroundSubtlest)
        compare(column.children[1].color, Theme.semantic.backgroundDefault)
        compare(column.children[2].color, Theme.semantic.backgroundSubtlest)
        const cells = cellsOf(table, 1)
        compare(column.children[2].height, Math.max.apply(null, cells.map(c => c.height)), "a row is as tall as its tallest cell")
        compare(cells[3].height, cells[3].children[0].height + 24)
        compare(cellsOf(table, 2).length, 5, "every cell of a long row is placed")
        const line = column.children[1].children[1]
        compare(line.height, 1)
        compare(line.y, column.children[1].height - 1)
        compare(table.implicitHeight, column.implicitHeight)
    }

    // Near the window's bottom the card opens above its row and leaves the
    // other rows free for the pointer.
    function test_hoverAndKeyboardOpenTheHelp() {
        const table = createTemporaryObject(tableComponent, testCase, { y: 560,
            headers: ["Property", "Type", "Default", "Description"], apiKind: "property",
            rows: [["`checked`", "bool", "`false`", "Whether it is checked."], ["`size`", "string", "`\"medium\"`", "The size."]]
        })
        const help = table.popup
        const first = cellsOf(table, 0)[0]
        const second = cellsOf(table, 1)[0]
        mouseMove(first, 10, 10)
        compare(help.anchor, first)
        compare(help.member, "`checked`")
        compare(help.description, "Whether it is checked.")
        compare(help.example, "control.checked = false")
        compare(help.authored, false)
        compare(help.focus, false)
        compare(help.trigger, "hover")
        compare(help.visible, false, "opens after its delay")
        tryCompare(help, "visible", true)
        mouseMove(second, 10, 10)
        compare(help.visible, false, "another cell closes it at once")
        compare(help.anchor, second)
        tryCompare(help, "visible", true)
        compare(help.example, "control.size = \"medium\"")
        help.setClose()
        mouseMove(testCase, 990, 690)
        const focusSpy = createTemporaryObject(spyComponent, testCase, { target: first, signalName: "activeFocusChanged" })
        mouseClick(first)
        // The tap focuses the cell; the card, opened at once with focus, then
        // hands the focus on to its copy button.
        verify(focusSpy.count >= 1, "the tap focused the cell")
        compare(help.visible, true, "a click opens at once")
        compare(help.focus, true)
        compare(help.trigger, "none")
        verify(help.sticky)
        tryVerify(() => help.codeBlock.copyButton.activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(help, "visible", false)
        first.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(help.visible, true)
        help.setClose()
        first.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(help.visible, true)
        help.setClose()
    }

    function test_escapeOnCellCloses() {
        const table = createTemporaryObject(tableComponent, testCase, {
            headers: ["Method", "Description"], apiKind: "method", rows: [["`setFocus()`", "Focuses."]]
        })
        const cell = cellsOf(table, 0)[0]
        table.showHelp(["`setFocus()`", "Focuses."], cell, false)
        tryCompare(table.popup, "visible", true)
        cell.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(table.popup.visible, false)
    }

    // --- code block --------------------------------------------------------------

    function test_codeBlockParts() {
        const block = createTemporaryObject(codeComponent, testCase, { code: "int x;", language: "cpp" })
        compare(block.children[0].text, "CPP")
        compare(block.children[0].font.pixelSize, 11)
        compare(block.copyButton.objectName, "documentation-copy")
        compare(block.copyButton.size, "small")
        compare(block.copyButton.variant, "borderless")
        compare(block.copyButton.text, "Copy")
        compare(block.codeView.x, 1)
        compare(block.codeView.y, 35)
        compare(block.codeView.width, 398)
        compare(block.codeView.showCopyButton, false)
        compare(block.codeView.showLineNumbers, false)
        compare(block.codeView.wrap, true)
        compare(block.implicitHeight, block.codeView.implicitHeight + 36)
        compare(block.radius, 6)
        compare(block.color, Theme.editor.codeScriptSourceBg)
        I18n.select("ko")
        compare(block.copyButton.text, "복사")
    }

    function test_copyFeedback() {
        const block = createTemporaryObject(codeComponent, testCase, { code: "Item {}" })
        const spy = createTemporaryObject(spyComponent, testCase, { target: block, signalName: "copied" })
        mouseClick(block.copyButton)
        tryCompare(spy, "count", 1)
        compare(spy.signalArguments[0][0], "Item {}")
        compare(block.copyButton.text, "Copied")
        verify(block.didCopy)
        block.code = "Row {}"
        compare(block.didCopy, false, "a new code ends the feedback at once")
        compare(block.copyButton.text, "Copy")
        block.codeView.copy()
        verify(block.didCopy)
        tryCompare(block, "didCopy", false, 3000)
    }

    function test_codeHeightLimit() {
        const block = createTemporaryObject(codeComponent, testCase, { code: "line\n".repeat(100), maximumCodeHeight: 250 })
        compare(block.implicitHeight, 286)
        block.maximumCodeHeight = 0
        verify(block.implicitHeight > 286)
    }

    // --- API help ---------------------------------------------------------------

    function test_helpSize_data() {
        return [
            { tag: "1280 x 800", w: 1280, h: 800, width: 520, cap: 768 },
            { tag: "400 x 300", w: 400, h: 300, width: 368, cap: 268 },
            { tag: "250 x 150", w: 250, h: 150, width: 240, cap: 160 },
        ]
    }

    function test_helpSize(data) {
        const window = createTemporaryObject(windowComponent, testCase, { width: data.w, height: data.h })
        const help = createTemporaryObject(helpComponent, window.anchorItem, { description: "word ".repeat(2000) })
        help.anchor = window.anchorItem
        compare(help.width, data.width)
        compare(help.implicitHeight, data.cap)
        help.description = "short"
        tryVerify(() => help.implicitHeight < data.cap || data.cap === 160)
    }

    function test_helpSizeWithoutWindow() {
        const help = createTemporaryObject(helpComponent, null, { description: "word ".repeat(3000) })
        compare(help.anchor, null)
        compare(help.width, 520)
        compare(help.implicitHeight, 568)
    }

    function test_helpCaption_data() {
        return [
            { tag: "authored", authored: true, example: "x", caption: "Example from this document", visible: true },
            { tag: "generated", authored: false, example: "x", caption: "Use your component's id in place of `control`; pass the arguments required by the API.", visible: true },
            { tag: "no example", authored: false, example: "", caption: "Use your component's id in place of `control`; pass the arguments required by the API.", visible: false },
        ]
    }

    function test_helpCaption(data) {
        const help = createTemporaryObject(helpComponent, testCase, { member: "`a`", authored: data.authored, example: data.example })
        const body = help.codeBlock.parent
        // `visible` reads the effective visibility: the parts show only on an open card.
        help.setOpen()
        compare(help.visible, true)
        // The card sums its parts itself; once laid out, the column agrees.
        tryVerify(() => Math.abs(help.bodyHeight - body.implicitHeight) < 0.5)
        compare(help.implicitHeight, help.bodyHeight + 32)
        compare(body.children[2].text, data.caption)
        compare(body.children[2].visible, data.visible)
        compare(help.codeBlock.visible, data.visible)
        compare(help.codeBlock.language, "qml")
        compare(help.codeBlock.maximumCodeHeight, 250)
        compare(body.children[0].font.family, Theme.monoFontFamily)
        compare(help.closedelay, 250)
        compare(help.opendelay, 250)
        compare(help.position, "bottomLeft")
    }

    function test_helpHoverStaysOverCard() {
        const table = createTemporaryObject(tableComponent, testCase, {
            headers: ["Property", "Type", "Default", "Description"], apiKind: "property",
            rows: [["`checked`", "bool", "`false`", "Whether it is checked."]]
        })
        const help = table.popup
        const cell = cellsOf(table, 0)[0]
        const spy = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "exampleCopied" })
        mouseMove(cell, 10, 10)
        tryCompare(help, "visible", true)
        const card = help.contentItem
        mouseMove(card, 20, 10)
        tryVerify(() => help.sticky)
        const copy = help.codeBlock.copyButton
        mouseMove(copy, copy.width / 2, copy.height / 2)
        tryCompare(help.closeTimer, "running", false)
        compare(help.visible, true, "the card and its copy button keep it open")
        mouseClick(copy)
        tryCompare(spy, "count", 1)
        compare(spy.signalArguments[0][0], "control.checked = false")
        mouseMove(testCase, 990, 690)
        compare(help.visible, true)
        tryCompare(help, "visible", false)
    }

    // The pointer rests on a name until the card opens, then leaves without crossing the card:
    // a card opened by hover closes after its delay, one opened by keys stays. The first card
    // of a table counts too, whose hover watch starts under the resting pointer.
    function test_helpClosesWhenThePointerLeavesTheName_data() {
        return [
            { tag: "first card, by hover", keyboard: false, second: false, closes: true },
            { tag: "another card, by hover", keyboard: false, second: true, closes: true },
            { tag: "by keys", keyboard: true, second: false, closes: false },
        ]
    }

    function test_helpClosesWhenThePointerLeavesTheName(data) {
        const table = createTemporaryObject(tableComponent, testCase, {
            headers: ["Method", "Description"], apiKind: "method",
            rows: [["`setFocus()`", "Focuses."], ["`setBlur()`", "Blurs."]]
        })
        const help = table.popup
        const cells = [cellsOf(table, 0)[0], cellsOf(table, 1)[0]]
        if (data.second) {
            mouseMove(cells[1], 10, 10)
            tryCompare(help, "visible", true)
        }
        mouseMove(cells[0], 10, 10)
        if (data.keyboard) {
            cells[0].forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(help.visible, true)
        } else {
            tryCompare(help, "visible", true)
        }
        compare(help.anchor, cells[0])
        mouseMove(testCase, 990, 690)
        compare(help.visible, true, "not at once")
        compare(help.closeTimer.running, data.closes)
        if (data.closes)
            tryCompare(help, "visible", false)
        help.setClose()
    }

    // The card's title is the member in the mono face at 16 px, the first card of a table
    // as every later one.
    function test_helpTitleSize() {
        const table = createTemporaryObject(tableComponent, testCase, {
            headers: ["Property", "Type", "Default", "Description"], apiKind: "property",
            rows: [["`checked`", "bool", "`false`", "Checked."], ["`size`", "string", "`\"medium\"`", "The size."]]
        })
        const title = table.popup.codeBlock.parent.children[0]
        const plain = createTemporaryQmlObject("import QtQuick; import Kyrane.Core; Text { text: 'checked'; "
            + "font.family: Theme.monoFontFamily; font.pixelSize: 16; font.weight: Font.DemiBold }", testCase)
        const widths = []
        for (const row of [0, 1, 0]) {
            table.showHelp(table.rows[row], cellsOf(table, row)[0], true)
            if (row === 0)
                widths.push(title.implicitWidth)
            table.popup.setClose()
        }
        compare(widths[0], widths[1], "the first card as the later ones")
        fuzzyCompare(widths[0], plain.implicitWidth, 0.5)
    }

    function test_helpPresses() {
        const table = createTemporaryObject(tableComponent, testCase, {
            headers: ["Method", "Description"], apiKind: "method", rows: [["`setFocus()`", "Focuses."]]
        })
        const cell = cellsOf(table, 0)[0]
        table.showHelp(["`setFocus()`", "Focuses."], cell, true)
        compare(table.popup.visible, true)
        mousePress(cell, 5, 5)
        mouseRelease(cell, 5, 5)
        compare(table.popup.visible, true, "a press on the anchor cell keeps it")
        mouseClick(testCase, 990, 690)
        tryCompare(table.popup, "visible", false)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
