import QtQuick
import QtTest
import Kyrane.Core
import KyraneTest.Common

// The code of the README's recipes and of the reference texts' longer examples, taken
// from the documents themselves and run as an application would run it.
TestCase {
    id: testCase
    name: "Recipes"
    width: 800
    height: 700
    visible: true
    when: windowShown

    function read(path) {
        const request = new XMLHttpRequest()
        request.open("GET", Qt.resolvedUrl(path), false)
        request.send()
        return request.responseText
    }

    // The first QML block after `marker` in the document at `path`.
    function codeAfter(path, marker) {
        const text = read(path)
        const at = text.indexOf(marker)
        verify(at >= 0, path + " has " + marker)
        const open = text.indexOf("```qml\n", at)
        verify(open >= 0, "a QML block follows " + marker)
        const start = open + "```qml\n".length
        return text.substring(start, text.indexOf("\n```", start))
    }

    // The reference texts show their examples without the import lines.
    function make(path, marker) {
        const code = codeAfter(path, marker)
        const imports = code.indexOf("import ") === 0 ? "" : "import QtQuick\nimport Kyrane.Core\n"
        const made = Qt.createQmlObject(imports + code, testCase, path)
        verify(made !== null)
        return made
    }

    // Rows 1 to 45: names "Row 1" ... "Row 45", scores spread out of order.
    function sampleRows() {
        const rows = []
        for (let i = 1; i <= 45; ++i)
            rows.push({ id: i, name: "Row " + i, score: (i * 37) % 100 })
        return rows
    }

    function ids(table) {
        return table.rows.map(row => row.id)
    }

    function test_tableWithPagination() {
        const page = make("../../README.md", "### A table with pagination")
        const table = Find.childWhere(page, item => item.selectionMode === "multiple")
        const pager = Find.childWhere(page, item => item.totalPages !== undefined)
        const all = sampleRows()
        page.allRows = all
        compare(ids(table), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
        compare(pager.totalPages, 5)

        // A sort covers every row, not the page the table holds.
        table.setSort("score", "desc")
        const byScore = all.slice().sort((a, b) => b.score - a.score).slice(0, 10).map(row => row.id)
        compare(ids(table), byScore)
        pager.goTo(5)
        compare(ids(table), all.slice().sort((a, b) => b.score - a.score).slice(40).map(row => row.id))

        // A filter too, and it starts again on the first page.
        table.setColumnFilter("name", " ROW 1")
        compare(pager.activePage, 1)
        const named = all.filter(row => row.name.indexOf("Row 1") === 0)
        compare(pager.totalItems, named.length)
        compare(ids(table).length, 10)
        verify(table.rows.every(row => row.name.indexOf("Row 1") === 0))
        compare(table.rows[0].score, Math.max(...named.map(row => row.score)))
        table.clearFilters()
        table.setSort("score", "none")
        compare(ids(table), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
        compare(pager.totalItems, 45)

        // The table keeps only the keys of its page; the host keeps them all.
        table.setSelectedKeys([2, 15])
        compare(table.selectedKeys, ["2"])
        table.toggleRow(table.rows[4])
        compare(page.picked, ["2", "5"])
        pager.goTo(2)
        compare(table.selectedKeys, [])
        table.toggleRow(table.rows[1])
        compare(page.picked.slice().sort(), ["12", "2", "5"])
        pager.goTo(1)
        compare(table.selectedKeys, ["2", "5"])
        compare(page.picked.slice().sort(), ["12", "2", "5"])

        // A new page starts at its first row.
        pager.pageSize = 20
        const body = Find.childNamed(table, "body")
        tryVerify(() => body.contentHeight > body.height)
        body.contentY = 200
        pager.goTo(2)
        compare(ids(table)[0], 21)
        compare(body.contentY, 0)
        page.destroy()
    }

    function test_colourPickerInAForm() {
        const form = make("../../README.md", "### A colour picker in a form")
        const title = form.field("title")
        const picker = Find.childWhere(form, item => item.formattedValue !== undefined)
        verify(title !== null && picker !== null)
        compare(form.fields(), [title], "the picker is no field")

        title.value = "Poster"
        picker.setColor("#ff0000")
        picker.colorOpacity = 0.5
        compare(form.values(), { title: "Poster" })
        compare(form.record(), { title: "Poster", colour: "#ff0000", opacity: 0.5 })

        const spy = Qt.createQmlObject("import QtTest; SignalSpy { signalName: \"submitted\" }", form)
        spy.target = form
        form.submit()
        compare(spy.count, 1)

        form.reset()
        compare(title.value, "")
        compare(picker.value, "#1e90ff", "put back by the host")
        compare(picker.colorOpacity, 1)
        form.destroy()
    }

    function test_colourPickerInTheReference_data() {
        return [
            { tag: "en", path: "../../catalog/docs/en/colorpicker.overview.md", marker: "**In a form.**" },
            { tag: "ko", path: "../../catalog/docs/ko/colorpicker.overview.md", marker: "**폼 안에서.**" }
        ]
    }

    function test_colourPickerInTheReference(data) {
        const form = make(data.path, data.marker)
        const title = form.field("title")
        const picker = Find.childWhere(form, item => item.formattedValue !== undefined)
        compare(form.fields(), [title])
        title.value = "Poster"
        picker.setColor("#ff0000")
        form.submit()
        compare(form.saved, { title: "Poster", colour: "#ff0000" })
        form.reset()
        compare(picker.value, "#1e90ff")
        form.destroy()
    }

    // The texts a table draws in its body, top to bottom and left to right.
    function bodyTexts(table) {
        const found = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text !== undefined && child.textFormat !== undefined && child.visible && child.text !== "")
                    found.push(child)
                walk(child)
            }
        }
        walk(Find.childNamed(table, "body").contentItem)
        found.sort((a, b) => a.y - b.y || a.x - b.x)
        return found.map(text => text.text)
    }

    // The reference's `render` example draws the formatted price, so the arguments it
    // names are the ones the table passes.
    function test_tableCellTextsInTheReference_data() {
        return [
            { tag: "en", path: "../../catalog/docs/en/table.overview.md", marker: "**Cell texts.**" },
            { tag: "ko", path: "../../catalog/docs/ko/table.overview.md", marker: "**셀 글자.**" }
        ]
    }

    function test_tableCellTextsInTheReference(data) {
        const table = make(data.path, data.marker)
        tryVerify(() => bodyTexts(table).length === 4)
        compare(bodyTexts(table), ["Tea", "3.50 EUR", "Cake", "12.00 USD"])
        compare(table.cells.map(cell => cell.text), ["Tea", "3.50 EUR", "Cake", "12.00 USD"])
        table.setSort("price", "desc")
        compare(bodyTexts(table), ["Cake", "12.00 USD", "Tea", "3.50 EUR"])
        table.destroy()
    }

    // The panel covers the area under the strip, whatever its own size, and its long
    // text scrolls inside it.
    function test_tabPanelSizing_data() {
        return [
            { tag: "en", path: "../../catalog/docs/en/tabs.overview.md", marker: "**Panels.**" },
            { tag: "ko", path: "../../catalog/docs/ko/tabs.overview.md", marker: "**패널.**" }
        ]
    }

    function test_tabPanelSizing(data) {
        const tabs = make(data.path, data.marker)
        const panel = tabs.panelList[0]
        const scroller = Find.childWhere(panel, item => item.contentHeight !== undefined)
        compare(tabs.height, tabs.headerHeight + 160)
        compare(panel.width, 480)
        compare(panel.height, 160)
        compare(scroller.height, 160)
        verify(scroller.contentHeight > scroller.height, "the text is taller and scrolls")
        compare(tabs.implicitHeight, 180, "the group does not follow its panels")
        tabs.destroy()
    }
}
