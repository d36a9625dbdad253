import QtQuick
import QtQuick.Controls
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

    // The reference texts show their examples without the import lines of Qt Quick and
    // Kyrane, naming only others.
    function make(path, marker) {
        const code = codeAfter(path, marker)
        const imports = ["import QtQuick\n", "import Kyrane.Core\n"].filter(line => code.indexOf(line) < 0).join("")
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

    Component {
        id: wholeTable
        KyTable {}
    }

    // The recipe sorts every row as the table itself would hold them: stably, rows
    // that compare equal in the order the host gave them, in both directions.
    function test_tableWithPaginationSortsStably_data() {
        return [
            { tag: "numbers ascending", key: "score", direction: "asc" },
            { tag: "numbers descending", key: "score", direction: "desc" },
            { tag: "texts ascending", key: "name", direction: "asc" },
            { tag: "texts descending", key: "name", direction: "desc" },
        ]
    }

    function test_tableWithPaginationSortsStably(data) {
        const page = make("../../README.md", "### A table with pagination")
        const table = Find.childWhere(page, item => item.selectionMode === "multiple")
        const all = []
        for (let i = 1; i <= 5000; ++i)
            all.push({ id: i, name: "Row " + (i * 7) % 5, score: (i * 13) % 3 })
        page.allRows = all
        table.setSort(data.key, data.direction)
        const whole = createTemporaryObject(wholeTable, testCase,
                                            { rows: all, sortKey: data.key, sortDirection: data.direction })
        const expected = whole.computeVisible().map(row => row.id)
        const shown = page.shownRows.map(row => row.id)
        compare(shown.length, expected.length)
        const moved = shown.filter((id, i) => id !== expected[i]).length
        compare(moved, 0, "rows out of the table's order")
        compare(ids(table), expected.slice(0, 10))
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

    Component {
        id: scrolledTree

        ScrollView {
            readonly property alias tree: inner

            width: 280
            height: 130

            KyTree {
                id: inner

                width: 280
            }
        }
    }

    // The tree row that holds the window's focus, or null.
    function focusedRow() {
        for (let at = testCase.Window.activeFocusItem; at; at = at.parent) {
            if (at.treeItem === true)
                return at
        }
        return null
    }

    // Whether `item` lies whole inside `frame`, and some clipping item between
    // them (the frame included) keeps what lies outside from showing.
    function showsWhole(item, frame) {
        const at = item.mapToItem(frame, 0, 0)
        return at.y >= 0 && at.y + item.height <= frame.height
    }

    function clippedBy(item, frame) {
        for (let at = item; at; at = at.parent) {
            if (at.clip) {
                const box = at.mapToItem(frame, 0, 0)
                return box.y >= 0 && box.y + at.height <= frame.height
            }
            if (at === frame)
                break
        }
        return false
    }

    // Walks `count` keys from the focused row: every row the focus lands on shows
    // whole inside the frame. Gives the labels walked through.
    function walk(frame, key, count) {
        const labels = []
        for (let i = 0; i < count; ++i) {
            keyClick(key)
            tryVerify(() => focusedRow() !== null && showsWhole(focusedRow(), frame),
                      60000, "row " + (focusedRow() ? focusedRow().label : "none") + " after key " + i)
            labels.push(focusedRow().label)
        }
        return labels
    }

    // The recipe's tree, and the same rows at full height in a ScrollView: rows
    // past the height are cut off, the wheel scrolls them in, and the keys never
    // leave the focus on a row that does not show.
    function test_treeOfASetHeight_data() {
        return [{ tag: "virtualized" }, { tag: "in a ScrollView" }]
    }

    function test_treeOfASetHeight(data) {
        const recipe = make("../../README.md", "### A tree of a set height")
        let frame = recipe
        let tree = recipe
        if (data.tag === "in a ScrollView") {
            frame = createTemporaryObject(scrolledTree, testCase, { "tree.nodes": recipe.nodes })
            tree = frame.tree
            recipe.destroy()
        }
        const labels = ["Inbox", "Drafts", "Sent", "Projects", "Alpha", "Beta", "Gamma", "Archive", "2023", "2024",
                        "2025", "Spam", "Trash"]
        compare(tree.rows.map(entry => entry.node.label), labels)
        compare(frame.height, 130)

        const first = tree.item("inbox")
        verify(first !== null)
        const below = tree.item("beta")
        verify(below !== null && !showsWhole(below, frame) && clippedBy(below, frame), "rows past the height are cut off")

        let scroller = first
        while (scroller && !(scroller.contentY !== undefined && scroller.interactive))
            scroller = scroller.parent
        verify(scroller !== null, "a view scrolls the rows")
        mouseWheel(frame, 100, 60, 0, -240)
        tryVerify(() => scroller.contentY > 0 && !scroller.moving, 60000, "the wheel scrolls")
        scroller.contentY = 0

        tree.item("inbox").focusRow()
        tryCompare(testCase.Window.activeFocusItem, "activeFocus", true)
        compare(focusedRow().label, "Inbox")
        compare(walk(frame, Qt.Key_Tab, 12), labels.slice(1))
        compare(walk(frame, Qt.Key_Backtab, 12), labels.slice(0, 12).reverse())
        compare(walk(frame, Qt.Key_Down, 12), labels.slice(1))
        compare(walk(frame, Qt.Key_Up, 12), labels.slice(0, 12).reverse())
        if (frame === recipe)
            recipe.destroy()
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

    // Columns wider than the room: the table takes what its columns need at least, and
    // the view around it scrolls with a scroll bar; wider room gives the columns all of it.
    function test_tableWiderThanItsRoom_data() {
        return [
            { tag: "en", path: "../../catalog/docs/en/table.overview.md", marker: "**Columns wider than the table.**" },
            { tag: "ko", path: "../../catalog/docs/ko/table.overview.md", marker: "**표보다 넓은 열.**" }
        ]
    }

    function test_tableWiderThanItsRoom(data) {
        const view = make(data.path, data.marker)
        const table = Find.childWhere(view, item => item.columns !== undefined)
        compare(table.width, 440)
        compare(table.contentWidth, 440, "no column is cut")
        compare(view.contentWidth, 440)
        verify(view.ScrollBar.horizontal.size < 1, "the scroll bar shows there is more")
        view.contentX = 40
        compare(view.contentX, 40)
        view.width = 800
        compare(table.width, 800)
        compare(table.contentWidth, 800, "the columns share the wider room")
        compare(view.ScrollBar.horizontal.size, 1)
        view.width = 300
        compare(table.width, 440)
        compare(table.contentWidth, 440)
        view.destroy()
    }

    // Header tabs added and removed at run time, as the reference says: a tab pushed
    // onto `tabs` joins after the others on the next turn with the active one kept;
    // one removed leaves at once, and the first takes over from an active one.
    function test_headerTabsAtRunTime_data() {
        return [
            { tag: "en", path: "../../catalog/docs/en/globalHeader.overview.md", marker: "**Tabs at run time.**" },
            { tag: "ko", path: "../../catalog/docs/ko/globalHeader.overview.md", marker: "**실행 중 탭.**" }
        ]
    }

    function test_headerTabsAtRunTime(data) {
        const header = make(data.path, data.marker)
        const keys = () => header.tabList.map(tab => tab.tabkey)
        tryCompare(header.tabList, "length", 1)
        const data1 = header.openTab("data", "Data")
        const logs = header.openTab("logs", "Logs")
        tryVerify(() => header.tabList.length === 3)
        compare(keys(), ["home", "data", "logs"])
        compare(header.tabs.length, 0, "placed tabs are listed in tabList only")
        verify(logs.visible && logs.parent !== null)
        header.setActiveTab(2)
        header.openTab("more", "More")
        tryVerify(() => header.tabList.length === 4)
        compare(header.active, 2, "the active tab stays the same one")
        verify(logs.active)
        header.closeTab("data")
        compare(keys(), ["home", "logs", "more"])
        compare(header.active, 1)
        verify(logs.active)
        header.closeTab("logs")
        compare(keys(), ["home", "more"])
        compare(header.active, 0, "the first takes over")
        verify(header.tabList[0].active)
        header.closeTab("nothing")
        compare(keys(), ["home", "more"])
        // A new list adds its tabs and takes none out.
        header.tabs = [header.tabMaker.createObject(header, { tabkey: "last", text: "Last" })]
        tryVerify(() => header.tabList.length === 3)
        compare(keys(), ["home", "more", "last"])
        // A tab destroyed without remove() leaves on the next turn.
        header.tabList[1].destroy()
        tryVerify(() => header.tabList.length === 2)
        compare(keys(), ["home", "last"])
        header.destroy()
    }
}
