import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Table

// KyTable in a window: header sort and filter popup, resize grips, select-all,
// row taps and keys, header offsets, overlays, the dashed layer and the
// windowed body over many rows.
TestCase {
    id: testCase
    name: "TableView"
    width: 700
    height: 500
    visible: true
    when: windowShown

    Component {
        id: tableComponent
        KyTable {
            width: 600
            height: 300
        }
    }

    // A page that scrolls a table without a set height, below a band of other content.
    Component {
        id: pageComponent
        Flickable {
            property alias table: pageTable

            width: 600
            height: 300
            clip: true
            contentWidth: width
            contentHeight: pageColumn.height
            Column {
                id: pageColumn

                width: 600
                Item { width: 10; height: 100 }
                KyTable { id: pageTable; width: 580 }
            }
        }
    }

    Component {
        id: bareComponent
        KyTable {
            width: 600
        }
    }

    SignalSpy { id: sortSpy; signalName: "sortChanged" }
    SignalSpy { id: filterSpy; signalName: "filterChanged" }
    SignalSpy { id: resizeSpy; signalName: "columnResized" }
    SignalSpy { id: clickSpy; signalName: "rowClicked" }
    SignalSpy { id: selectionSpy; signalName: "selectionChanged" }

    readonly property var people: [
        { id: 1, name: "Oh Sena", city: "Busan", score: 92 },
        { id: 2, name: "Lim Jaeho", city: "Daegu", score: 85 },
        { id: 3, name: "Han Mirae", city: "Incheon", score: 9 }
    ]

    function make(props) {
        const table = createTemporaryObject(tableComponent, testCase, Object.assign({
            columns: [{ key: "name", sortable: true, filterable: true }, { key: "city", width: 100 }, { key: "score" }],
            rows: testCase.people
        }, props || {}))
        verify(table)
        for (const spy of [sortSpy, filterSpy, resizeSpy, clickSpy, selectionSpy]) {
            spy.target = table
            spy.clear()
        }
        waitForRendering(table)
        return table
    }

    function part(table, name) {
        const found = findChild(table, name)
        verify(found, name)
        return found
    }

    function clickCentre(item) {
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function test_labelCyclesSort() {
        const table = make()
        const label = part(table, "table-sort-name")
        const glyph = part(table, "table-sort-glyph-name")
        const steps = [["asc", Icons.tableSortAsc, true], ["desc", Icons.tableSortDesc, true],
                       ["none", Icons.tableSortNone, false]]
        for (let i = 0; i < steps.length; ++i) {
            clickCentre(label)
            compare(sortSpy.count, i + 1)
            compare(sortSpy.signalArguments[i][0].direction, steps[i][0])
            compare(glyph.source, steps[i][1])
            const tint = String(steps[i][2] ? Theme.semantic.iconBrandDefault : Theme.semantic.iconSubtler)
            tryVerify(() => String(glyph.color) === tint)
        }
        compare(table.visibleRows[0].id, 1)
        clickCentre(glyph)
        compare(table.sortDirection, "asc")
        compare(table.visibleRows.map((r) => r.id), [3, 2, 1])
    }

    // A number key sorts like its string form: sortKey holds a string.
    function test_numberKeyCyclesSort() {
        const table = make({ columns: [{ key: 0, label: "First", sortable: true }],
                             rows: [{ 0: "b" }, { 0: "a" }, { 0: "c" }] })
        const label = part(table, "table-sort-0")
        for (const direction of ["asc", "desc", "none", "asc"]) {
            clickCentre(label)
            compare(table.sortDirection, direction)
        }
        compare(table.sortKey, "0")
    }

    // Every fixed name of a part is found from the table once the part exists.
    function test_partNamesFoundFromTable() {
        const table = make()
        clickCentre(part(table, "table-filter-name"))
        tryCompare(part(table, "table-filter-popup-name"), "visible", true)
        part(table, "table-filter-field-name")
        keyClick(Qt.Key_Escape)
        tryCompare(part(table, "table-filter-popup-name"), "visible", false)
        table.columns = [{ key: "city", filterable: true }]
        tryVerify(() => !findChild(table, "table-filter-popup-name"))
        clickCentre(part(table, "table-filter-city"))
        tryCompare(part(table, "table-filter-popup-city"), "visible", true)
        keyClick(Qt.Key_Escape)
    }

    function test_filterPopup() {
        const table = make()
        const trigger = part(table, "table-filter-name")
        const popup = trigger.filterSurface
        const field = trigger.filterInput
        clickCentre(trigger)
        tryCompare(popup, "visible", true)
        compare(sortSpy.count, 0)
        tryCompare(field, "hasFocus", true)
        keyClick(Qt.Key_M)
        keyClick(Qt.Key_I)
        keyClick(Qt.Key_R)
        compare(filterSpy.count, 3)
        compare(table.columnFilters, { name: "mir" })
        compare(table.visibleRows.map((r) => r.id), [3])
        verify(trigger.active)
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Backspace)
        compare(filterSpy.count, 6)
        compare(table.columnFilters, {})
        verify(!trigger.active)
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)

        table.setColumnFilter("name", "sena")
        clickCentre(trigger)
        tryCompare(popup, "visible", true)
        compare(field.value, "sena")
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        table.clearFilters()
        filterSpy.clear()
        clickCentre(trigger)
        tryCompare(popup, "visible", true)
        compare(field.value, "")
        compare(filterSpy.count, 0)
        keyClick(Qt.Key_Escape)
    }

    function test_gripDrag_data() {
        return [
            { tag: "wider", moveBy: 30, during: 130, released: 130 },
            { tag: "stops at minWidth", moveBy: -200, during: 80, released: 80 }
        ]
    }

    function test_gripDrag(data) {
        const table = make({ resizable: true })
        const grip = part(table, "table-resize-city")
        compare(table.layout.widths[1], 100)
        const start = grip.mapToItem(table, grip.width / 2, grip.height / 2)
        mousePress(table, start.x, start.y)
        const steps = 10
        for (let i = 1; i <= steps; ++i)
            mouseMove(table, start.x + data.moveBy * i / steps, start.y)
        compare(table.layout.widths[1], data.during)
        compare(resizeSpy.count, 0)
        mouseRelease(table, start.x + data.moveBy, start.y)
        compare(resizeSpy.count, 1)
        compare(resizeSpy.signalArguments[0][0].key, "city")
        compare(resizeSpy.signalArguments[0][0].width, data.released)
        compare(table.columnWidths, { city: data.released })
    }

    function test_selectAll() {
        const table = make({ selectionMode: "multiple", selectedKeys: ["2"] })
        const box = part(table, "table-select-all-box")
        const cell = part(table, "table-select-all")
        verify(box.indeterminate)
        verify(!box.checked)
        clickCentre(cell)
        compare(table.selectedKeys, ["1", "2", "3"])
        verify(box.checked)
        verify(!box.indeterminate)
        table.setColumnFilter("city", "u")
        clickCentre(cell)
        compare(table.selectedKeys, [])
        table.setSelectedKeys(["2"])
        table.setColumnFilter("city", "nowhere")
        verify(!box.checked)
        verify(!box.indeterminate)
        clickCentre(cell)
        compare(table.selectedKeys, [])

        table.selectionMode = "single"
        table.clearFilters()
        verify(!box.visible)
        clickCentre(cell)
        compare(table.selectedKeys, [])
        verify(!cell.activeFocusOnTab)
    }

    function test_taps_data() {
        return [
            { tag: "none row", mode: "none", target: "row", clicks: 1, after: [] },
            { tag: "single row", mode: "single", target: "row", clicks: 1, after: ["2"] },
            { tag: "single cell", mode: "single", target: "cell", clicks: 0, after: ["2"] },
            { tag: "single selected row", mode: "single", before: ["2"], target: "row", clicks: 1, after: [] },
            { tag: "single selected marker", mode: "single", before: ["2"], target: "cell", clicks: 0, after: [] },
            { tag: "multiple row", mode: "multiple", before: ["1"], target: "row", clicks: 1, after: ["1", "2"] },
            { tag: "multiple cell", mode: "multiple", before: ["2"], target: "cell", clicks: 0, after: [] }
        ]
    }

    function test_taps(data) {
        const table = make({ selectionMode: data.mode, selectedKeys: data.before || [] })
        selectionSpy.clear()
        const row = part(table, "table-row-1")
        const x = data.target === "cell" ? 20 : 300
        mouseClick(row, x, row.height / 2)
        compare(clickSpy.count, data.clicks)
        if (data.clicks > 0) {
            compare(clickSpy.signalArguments[0][0].index, 1)
            verify(clickSpy.signalArguments[0][0].row === table.rows[1])
        }
        compare(table.selectedKeys, data.after)
        const cell = part(table, "table-row-selection-1")
        compare(cell.visible, data.mode !== "none")
        verify(!cell.activeFocus, "clicks never move the focus")
    }

    // A column without a filter or a sort, and a table without a selection, make
    // none of those parts; the parts come when offered, and work from then on.
    function test_partsMadeWhenOffered_data() {
        return [
            { tag: "filter popup", part: "table-filter-popup-city",
              offer: t => { t.columns = [{ key: "city", filterable: true }] },
              use: t => { clickCentre(part(t, "table-filter-city")); tryCompare(part(t, "table-filter-popup-city"), "visible", true) } },
            { tag: "sort glyph", part: "table-sort-glyph-city",
              offer: t => { t.columns = [{ key: "city", sortable: true }] },
              use: t => { clickCentre(part(t, "table-sort-glyph-city")); compare(t.sortDirection, "asc") } },
            { tag: "row checkbox", part: "table-row-indicator-1",
              offer: t => { t.selectionMode = "multiple" },
              use: t => { mouseClick(part(t, "table-row-selection-1")); compare(t.selectedKeys, ["2"]);
                          verify(part(t, "table-row-indicator-1").checked) } },
            { tag: "row dot", part: "table-row-selection-1",
              offer: t => { t.selectionMode = "single" },
              use: t => { mouseClick(part(t, "table-row-selection-1")); compare(t.selectedKeys, ["2"]) } },
            { tag: "select-all box", part: "table-select-all-box",
              offer: t => { t.selectionMode = "multiple" },
              use: t => { clickCentre(part(t, "table-select-all")); compare(t.selectedKeys, ["1", "2", "3"]);
                          verify(part(t, "table-select-all-box").checked) } },
            { tag: "resize grip", part: "table-resize-city",
              offer: t => { t.resizable = true },
              use: t => { const grip = part(t, "table-resize-city")
                          const at = grip.mapToItem(t, grip.width / 2, grip.height / 2)
                          mousePress(t, at.x, at.y)
                          for (let i = 1; i <= 10; ++i)
                              mouseMove(t, at.x + 3 * i, at.y)
                          mouseRelease(t, at.x + 30, at.y)
                          compare(resizeSpy.count, 1) } }
        ]
    }

    function test_partsMadeWhenOffered(data) {
        const table = make({ columns: [{ key: "city", width: 100 }, { key: "score" }], selectionMode: "none" })
        for (const name of ["table-filter-popup-city", "table-filter-field-city", "table-sort-glyph-city",
                            "table-row-indicator-1", "table-select-all-box", "table-resize-city"])
            verify(!findChild(table, name), name + " made before it is offered")
        compare(findChild(table, "table-row-selection-1").children.length, 0)
        data.offer(table)
        waitForRendering(table)
        part(table, data.part)
        data.use(table)
    }

    function test_mergedCellTapActivatesRowBeneath() {
        const rows = [{ id: 1, name: "a" }, { id: 2, name: "b", rowspan: 3 }, { id: 3 }, { id: 4 }, { id: 5 }]
        const table = make()
        table.rows = rows
        const third = part(table, "table-row-2")
        mouseClick(third, 30, third.height / 2)
        compare(clickSpy.count, 1)
        compare(clickSpy.signalArguments[0][0].index, 2)
        verify(clickSpy.signalArguments[0][0].row === rows[2])
    }

    function test_keysToggle() {
        const table = make({ selectionMode: "multiple" })
        const cell = part(table, "table-row-selection-0")
        cell.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(table.selectedKeys, ["1"])
        keyClick(Qt.Key_Return)
        compare(table.selectedKeys, [])
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(table.selectedKeys, [])
        compare(clickSpy.count, 0)
        compare(cell.Accessible.name, "Select row 1")
    }

    // The translated names follow a live language switch, the rows' as the
    // header's, and back again; rows that a scroll brings in are named in the
    // language of the moment.
    function test_namesFollowLanguage() {
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push({ id: i, name: "n" + i })
        const table = make({ rows: rows, selectionMode: "multiple" })
        const names = () => [part(table, "table-select-all").Accessible.name,
                             part(table, "table-row-selection-0").Accessible.name,
                             part(table, "table-row-selection-2").Accessible.name]
        compare(names(), ["Select all visible rows", "Select row 1", "Select row 3"])
        TestFiles.translate({ "Select all visible rows": "보이는 행 모두 선택", "Select row %1": "%1행 선택" })
        compare(names(), ["보이는 행 모두 선택", "1행 선택", "3행 선택"])
        table.body.contentY = 30 * table.rowHeight
        tryVerify(() => findChild(table, "table-row-selection-35") !== null)
        compare(part(table, "table-row-selection-35").Accessible.name, "36행 선택")
        table.body.contentY = 0
        tryVerify(() => findChild(table, "table-row-selection-0") !== null)
        TestFiles.translate({})
        compare(names(), ["Select all visible rows", "Select row 1", "Select row 3"])
    }

    // Tab walks every row in order although only rows near the view have boxes,
    // scrolling just far enough, and leaves the table after the last one.
    function test_tabWalksWindowedRows() {
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push({ id: i, name: "n" + i })
        const table = make({ rows: rows, selectionMode: "multiple" })
        part(table, "table-select-all").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(testCase.Window.activeFocusItem.objectName, "table-filter-name")
        keyClick(Qt.Key_Tab)
        compare(testCase.Window.activeFocusItem.objectName, "table-sort-name")
        keyClick(Qt.Key_Tab)
        compare(testCase.Window.activeFocusItem.objectName, "table-row-selection-0")
        for (let i = 1; i < 40; ++i)
            keyClick(Qt.Key_Tab)
        compare(testCase.Window.activeFocusItem.objectName, "table-row-selection-39")
        compare(table.body.contentY, 40 * 40 - table.body.height)
        keyClick(Qt.Key_Space)
        compare(table.selectedKeys, ["39"])
        for (let i = 0; i < 39; ++i)
            keyClick(Qt.Key_Backtab)
        compare(testCase.Window.activeFocusItem.objectName, "table-row-selection-0")
        compare(table.body.contentY, 0)
    }

    // A part the table hides or turns off while it holds the focus gives the
    // focus to the table, with no warning, leaves the Tab chain and takes no key.
    function test_turnedOffPartGivesFocusToTable_data() {
        return [
            { tag: "row cell, multiple to none", mode: "multiple", part: "table-row-selection-1",
              act: t => { t.selectionMode = "none" }, off: ["table-row-selection", "table-select-all"] },
            { tag: "row cell, single to none", mode: "single", part: "table-row-selection-1",
              act: t => { t.selectionMode = "none" }, off: ["table-row-selection"] },
            { tag: "select-all, multiple to single", mode: "multiple", part: "table-select-all",
              act: t => { t.selectionMode = "single" }, off: ["table-select-all"] },
            { tag: "select-all, multiple to none", mode: "multiple", part: "table-select-all",
              act: t => { t.selectionMode = "none" }, off: ["table-row-selection", "table-select-all"] },
            { tag: "sort label, header hidden", mode: "multiple", part: "table-sort-name",
              act: t => { t.hideHeader = true }, off: ["table-sort", "table-filter", "table-select-all"] },
            { tag: "filter trigger, header hidden", mode: "none", part: "table-filter-name",
              act: t => { t.hideHeader = true }, off: ["table-sort", "table-filter"] },
        ]
    }

    function test_turnedOffPartGivesFocusToTable(data) {
        failOnWarning(/activeFocusOnTab/)
        const table = make({ selectionMode: data.mode })
        const focused = part(table, data.part)
        focused.forceActiveFocus(Qt.TabFocusReason)
        verify(focused.activeFocus)
        data.act(table)
        verify(table.activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(table.selectedKeys, [])
        compare(sortSpy.count, 0)
        compare(part(table, "table-filter-popup-name").visible, false)
        // Tab goes on from the table, past every part it turned off.
        for (let i = 0; i < 6; ++i) {
            keyClick(Qt.Key_Tab)
            const name = String(testCase.Window.activeFocusItem.objectName)
            verify(!data.off.some(prefix => name.indexOf(prefix) === 0), name)
        }
    }

    // The focus on a row's selection cell stays with that row (by its key) when
    // the rows are sorted, replaced or moved, or the window of boxes scrolls
    // away from it and back; it goes to the table when the row is no longer shown.
    function test_focusFollowsRow_data() {
        // The first ten sort before the rest, in the reverse order.
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push({ id: i, name: i < 10 ? "a" + (9 - i) : "b" + i })
        return [
            { tag: "sorted, still in view", rows: rows, act: t => t.setSort("name", "asc"), row: "5" },
            { tag: "sorted out of view", rows: rows, act: t => t.setSort("name", "desc"), row: "5", held: true },
            { tag: "same rows, new objects", rows: rows, act: t => { t.rows = rows.map(r => Object.assign({}, r)) }, row: "5" },
            { tag: "a row added before", rows: rows, act: t => { t.rows = [{ id: 99, name: "first" }].concat(rows) }, row: "5" },
            { tag: "scrolled away", rows: rows, act: t => { t.body.contentY = 30 * t.rowHeight }, row: "5", held: true },
            { tag: "filtered out", rows: rows, act: t => t.setColumnFilter("name", "b"), row: "" },
            { tag: "another page", rows: rows, act: t => { t.rows = rows.map(r => ({ id: r.id + 100, name: r.name })) }, row: "" },
            { tag: "emptied", rows: rows, act: t => { t.rows = [] }, row: "" },
        ]
    }

    function test_focusFollowsRow(data) {
        const table = make({ rows: data.rows, selectionMode: "multiple" })
        part(table, "table-row-selection-5").forceActiveFocus(Qt.TabFocusReason)
        data.act(table)
        wait(0)
        const focused = () => testCase.Window.activeFocusItem
        if (data.row === "") {
            tryVerify(() => table.activeFocus)
            keyClick(Qt.Key_Space)
            compare(table.selectedKeys, [])
            return
        }
        if (data.held) {
            // No box shows the row: the focus waits on it, and its keys act on it.
            compare(focused().objectName, "table-row-holder")
            keyClick(Qt.Key_Space)
            compare(table.selectedKeys, [data.row])
            // Back in view, its box takes the focus again.
            table.body.contentY = table.sortDirection === "desc" ? table.body.contentHeight - table.body.height : 0
        }
        tryVerify(() => focused().parent && focused().parent.modelData === data.row, 1000,
                  "focused: " + focused().objectName)
        verify(String(focused().objectName).indexOf("table-row-selection-") === 0)
        keyClick(Qt.Key_Space)
        compare(table.selectedKeys, data.held ? [] : [data.row])
    }

    // A new set of columns makes the header cells anew: the focus on a label or
    // filter trigger goes to the same part of the same column, or to the table
    // when that column no longer offers it.
    function test_focusThroughNewColumns_data() {
        return [
            { tag: "label, column kept", part: "table-sort-name",
              columns: [{ key: "city" }, { key: "name", sortable: true, filterable: true }], to: "table-sort-name" },
            { tag: "filter, column kept", part: "table-filter-name",
              columns: [{ key: "name", sortable: true, filterable: true }], to: "table-filter-name" },
            { tag: "label, column no longer sortable", part: "table-sort-name",
              columns: [{ key: "name", filterable: true }], to: "" },
            { tag: "label, column removed", part: "table-sort-name", columns: [{ key: "city" }], to: "" },
        ]
    }

    function test_focusThroughNewColumns(data) {
        const table = make()
        part(table, data.part).forceActiveFocus(Qt.TabFocusReason)
        table.columns = data.columns
        if (data.to === "") {
            verify(table.activeFocus)
            keyClick(Qt.Key_Space)
            compare(sortSpy.count, 0)
        } else {
            const target = part(table, data.to)
            verify(target.activeFocus)
            keyClick(Qt.Key_Return)
            compare(data.to === "table-sort-name" ? sortSpy.count : 1, 1)
        }
        wait(0)
        keyClick(Qt.Key_Escape)
    }

    // A press on a row, then rows that change how many boxes the body keeps
    // (with a pagination, a page size that leaves one page), then the release:
    // the boxes made anew leave no handler behind that warns.
    function test_releaseAfterTheRowsChange_data() {
        const many = []
        for (let i = 0; i < 30; ++i)
            many.push({ id: i, name: "n" + i })
        return [
            { tag: "more rows", act: t => { t.rows = many } },
            { tag: "fewer rows", act: t => { t.rows = testCase.people.slice(0, 1) } },
            { tag: "filtered", act: t => t.setColumnFilter("name", "Oh") },
        ]
    }

    function test_releaseAfterTheRowsChange(data) {
        failOnWarning(/disconnect/)
        const table = make()
        const box = part(table, "table-row-1")
        const at = box.mapToItem(table, 200, box.height / 2)
        mousePress(table, at.x, at.y)
        data.act(table)
        mouseRelease(table, at.x, at.y)
        compare(clickSpy.count, 0)
    }

    function test_headerFollowsBody() {
        const rows = []
        for (let i = 0; i < 30; ++i)
            rows.push({ id: i, name: "n" + i })
        const table = make({ rows: rows, stickyHeader: false, columns: [{ key: "name", width: 500 }, { key: "x", width: 400 }] })
        table.body.contentY = 25
        compare(table.header.y, -25)
        compare(table.body.y, table.rowHeight)
        table.body.contentX = 50
        compare(part(table, "table-header-strip").x, -50)
        table.stickyHeader = true
        compare(table.header.y, 0)
        table.scrollToTop()
        compare(table.body.contentY, 0)
        compare(table.body.contentX, 50)
    }

    function test_loadingAgainstEmpty_data() {
        return [
            { tag: "loading without rows", rows: [], loading: true, overlay: true, emptyText: false },
            { tag: "loading with rows", rows: testCase.people, loading: true, overlay: true, emptyText: false },
            { tag: "empty", rows: [], loading: false, overlay: false, emptyText: true },
            { tag: "rows", rows: testCase.people, loading: false, overlay: false, emptyText: false }
        ]
    }

    function test_loadingAgainstEmpty(data) {
        const table = make({ rows: data.rows, loading: data.loading, emptyText: "<i>none</i>" })
        const overlay = part(table, "table-loading")
        const empty = part(table, "table-empty-text")
        compare(overlay.visible, data.overlay)
        compare(empty.visible, data.emptyText)
        compare(empty.textFormat, Text.PlainText)
        compare(overlay.y, table.body.y)
        compare(overlay.height, table.body.height)
    }

    // setLoading() reads its argument as a condition: undefined, as no
    // argument, hides the overlay; nothing is thrown.
    function test_setLoadingCondition_data() {
        return [
            { tag: "undefined", value: undefined, loading: false },
            { tag: "null", value: null, loading: false },
            { tag: "a record", value: ({}), loading: true },
            { tag: "true", value: true, loading: true }
        ]
    }

    function test_setLoadingCondition(data) {
        const table = make({ rows: testCase.people, loading: !data.loading })
        table.setLoading(data.value)
        compare(table.loading, data.loading)
        compare(part(table, "table-loading").visible, data.loading)
    }

    function test_loadingBlocksTaps() {
        const table = make({ selectionMode: "multiple", loading: true })
        const row = part(table, "table-row-0")
        mouseClick(row, 300, row.height / 2)
        compare(clickSpy.count, 0)
        compare(table.selectedKeys, [])
    }

    function cellTexts(table) {
        const found = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text !== undefined && child.textFormat !== undefined && child.visible)
                    found.push(child)
                walk(child)
            }
        }
        walk(table.body.contentItem)
        return found
    }

    // Cells, keys and headers of hostile values drawn in a window: a value with
    // no text draws as an empty cell, a header with none as an empty label.
    function test_hostileCellsDrawn_data() {
        // A mebi-character cell takes the best part of a second to lay out each time.
        return Hostile.rows([{ tag: "long text", value: "x".repeat(1 << 16) }]).filter((row) => row.tag !== "huge text")
    }

    function test_hostileCellsDrawn(data) {
        const table = make({ selectionMode: "multiple" })
        table.columns = [{ key: "id", sortable: true, filterable: true }, { key: "name", label: data.value, sortable: true }]
        table.rows = [{ id: data.value, name: data.value }, { id: "b", name: "Bo" }]
        tryVerify(() => cellTexts(table).some((t) => t.text === "Bo"))
        const drawn = cellTexts(table).map((t) => t.text)
        if (Hostile.hasNoText(data.tag))
            verify(drawn.every((text) => text === "" || text === "b" || text === "Bo"), JSON.stringify(drawn))
        table.setSort("name", "asc")
        table.setSort("id", "desc")
        waitForRendering(table)
        verify(cellTexts(table).some((t) => t.text === "Bo"))
    }

    function test_cellTextIsPlain() {
        const table = make({ rows: [{ id: 1, name: "<b>x</b>" }] })
        const texts = cellTexts(table).filter((t) => t.text === "<b>x</b>")
        compare(texts.length, 1)
        compare(texts[0].textFormat, Text.PlainText)
        compare(part(table, "table-sort-name").textFormat, Text.PlainText)
    }

    // 100,000 rows: boxes for a window only, and the right row at the end.
    function test_windowedBody() {
        const rows = new Array(100000)
        for (let i = 0; i < rows.length; ++i)
            rows[i] = { id: i, name: "row " + i }
        const table = make({ selectionMode: "multiple" })
        table.rows = rows
        let boxes = 0
        for (let i = 0; i < table.body.contentItem.children.length; ++i) {
            if (String(table.body.contentItem.children[i].objectName).indexOf("table-row-") === 0)
                boxes += 1
        }
        verify(boxes > 0 && boxes < 40, "row boxes: " + boxes)
        compare(table.body.contentHeight, rows.length * 40)
        table.body.contentY = table.body.contentHeight - table.body.height
        const last = part(table, "table-row-" + (rows.length - 1))
        compare(last.modelData, String(rows.length - 1))
        compare(part(table, "table-row-selection-" + (rows.length - 1)).Accessible.name, "Select row " + rows.length)
        verify(cellTexts(table).some((t) => t.text === "row " + (rows.length - 1)))
        mouseClick(last, 300, last.height / 2)
        compare(table.selectedKeys, [String(rows.length - 1)])
        compare(clickSpy.signalArguments[0][0].index, rows.length - 1)
    }

    // A table wider than its view has cells only for the columns in view, and
    // a span from a column scrolled out still shows its part in view.
    function test_columnsWindowed() {
        const columns = []
        for (let c = 0; c < 30; ++c)
            columns.push({ key: "c" + c, width: 100 })
        const rows = []
        for (let r = 0; r < 5; ++r) {
            const row = { id: r }
            for (let c = 0; c < 30; ++c)
                row["c" + c] = r + "/" + c
            rows.push(row)
        }
        rows[1].colspan = 12
        const table = make({ columns: columns, rows: rows })
        verify(cellTexts(table).length <= 5 * 10, "cells: " + cellTexts(table).length)
        verify(cellTexts(table).some((t) => t.text === "0/0"))
        verify(!cellTexts(table).some((t) => t.text === "0/29"))
        table.body.contentX = 750
        const texts = cellTexts(table)
        verify(texts.length <= 5 * 10, "cells: " + texts.length)
        verify(texts.some((t) => t.text === "0/8"))
        verify(!texts.some((t) => t.text === "0/0"))
        const span = texts.filter((t) => t.text === "1/0")
        compare(span.length, 1)
        compare(span[0].x, 0)
        compare(span[0].width, 1200)
        table.body.contentX = table.body.contentWidth - table.body.width
        verify(cellTexts(table).some((t) => t.text === "4/29"))
        verify(!cellTexts(table).some((t) => t.text === "1/0"))
    }

    function near(color, value) {
        return Math.abs(color.r - value.r) < 0.02 && Math.abs(color.g - value.g) < 0.02 && Math.abs(color.b - value.b) < 0.02
    }

    function test_dashedRepaintsOnScheme() {
        const table = make({ lineStyle: "dashed", variant: "full" })
        const canvas = table.lineCanvas
        verify(canvas.visible)
        verify(!part(table, "table-solid-row-line").visible)
        // The bottom edge of the first row, inside the first dash, against the row inside.
        const y = table.rowHeight + table.rowHeight - 1
        const image = grabImage(table)
        verify(!near(image.pixel(5, y), image.pixel(5, y - 5)), "a line is drawn")
        verify(near(image.pixel(30, y), image.pixel(30, y - 5)), "the gap after the first dash")
        const before = Theme.scheme
        Theme.scheme = "dark"
        const dark = Qt.color(String(Theme.semantic.borderDefault))
        tryVerify(() => near(grabImage(table).pixel(5, y), dark), 2000, "the line takes the dark colour")
        Theme.scheme = before
        table.lineStyle = "bogus"
        verify(!canvas.visible)
    }

    // The first frame over new rows makes texts only for the cells it shows;
    // the rest of the window's texts come once it has been drawn. The row
    // boxes stay the window's, so that nothing is made again.
    function test_textsAfterFirstFrame() {
        const columns = []
        for (let c = 0; c < 12; ++c)
            columns.push({ key: c === 0 ? "name" : "c" + c })
        const table = make({ rows: [], columns: columns })
        waitForRendering(table)
        table.rows = manyRows(1000)
        const rows = table.__windowRows
        const across = table.__windowColumns
        verify(rows < 1000 && across < columns.length, "window " + rows + " x " + across)
        compare(rowBoxes(table), rows)
        // Rows 0 to 6 show in the 260 pixels under the header; columns 0 to 7 in 600.
        compare(cellTexts(table).length, 7 * 8)
        verify(cellTexts(table).some((t) => t.text === "n6"))
        verify(!cellTexts(table).some((t) => t.text === "n7"))
        tryVerify(() => cellTexts(table).length === rows * across, 2000, "texts: " + cellTexts(table).length)
        compare(rowBoxes(table), rows)
        compare(table.__windowRows, rows)
        verify(cellTexts(table).some((t) => t.text === "n7"))
        // Later rows find the window made.
        table.rows = manyRows(500)
        compare(cellTexts(table).length, rows * across)
        compare(part(table, "table-row-0").modelData, "0")
    }

    function rowBoxes(table) {
        let boxes = 0
        for (let i = 0; i < table.body.contentItem.children.length; ++i) {
            if (String(table.body.contentItem.children[i].objectName).indexOf("table-row-") === 0)
                boxes += 1
        }
        return boxes
    }

    function manyRows(count) {
        const rows = new Array(count)
        for (let i = 0; i < count; ++i)
            rows[i] = { id: i, name: "n" + i }
        return rows
    }

    // Without a set height the table is as tall as its rows; only what the window
    // and the clipping page show gets boxes, and they follow the page's scroll.
    function test_windowWithoutHeight_data() {
        return [
            { tag: "in a scrolling page", page: true },
            { tag: "in the window", page: false }
        ]
    }

    function test_windowWithoutHeight(data) {
        const rows = manyRows(2000)
        const host = createTemporaryObject(data.page ? pageComponent : bareComponent, testCase)
        const table = data.page ? host.table : host
        table.columns = [{ key: "name" }]
        table.selectionMode = "multiple"
        table.rows = rows
        waitForRendering(host)
        compare(table.height, 40 + rows.length * 40)
        verify(rowBoxes(table) > 0 && rowBoxes(table) < 40, "row boxes: " + rowBoxes(table))
        if (!data.page)
            return
        host.contentY = 100 + 40 + 1000 * 40
        const row = part(table, "table-row-1000")
        verify(row.visible)
        verify(cellTexts(table).some((t) => t.text === "n1000"))
        verify(rowBoxes(table) < 40)
        // Tab walks on past the page's bottom edge, scrolling the page.
        part(table, "table-row-selection-1000").forceActiveFocus()
        for (let i = 0; i < 10; ++i)
            keyClick(Qt.Key_Tab)
        compare(testCase.Window.activeFocusItem.objectName, "table-row-selection-1010")
        const shown = part(table, "table-row-1010").mapToItem(host, 0, 0)
        verify(shown.y >= 0 && shown.y + 40 <= host.height, "row 1010 at " + shown.y)
    }

    // A span taller than the window is drawn cut to it, with its text where the
    // whole cell would show it; the boxes stay about the rows in view.
    function test_spanCutToWindow_data() {
        const tall = manyRows(300)
        tall[299].rowspan = 1e9
        const group = manyRows(300).map((row) => Object.assign(row, { team: "all" }))
        return [
            { tag: "rowspan 1e9 on the last row", rows: tall, key: "name", text: "n299", scrollTo: 298 * 40,
              top: 299 * 40, textInView: false },
            { tag: "autoMerge group from above", rows: group, key: "team", text: "all", scrollTo: 150 * 40 - 130,
              top: -1, textInView: true }
        ]
    }

    function test_spanCutToWindow(data) {
        const table = make({ columns: [{ key: data.key, autoMerge: true }, { key: "id" }], rows: data.rows })
        verify(rowBoxes(table) < 40, "row boxes: " + rowBoxes(table))
        table.body.contentY = Math.min(data.scrollTo, table.body.contentHeight - table.body.height)
        waitForRendering(table)
        verify(rowBoxes(table) < 40)
        const texts = cellTexts(table).filter((t) => t.text === data.text)
        compare(texts.length, 1)
        // A cell is its own text, laid out a row high from its top padding.
        const box = texts[0]
        verify(box.height <= (table.__windowRows + 1) * table.rowHeight, "cell height " + box.height)
        verify(box.y + box.height >= table.body.contentY + table.body.height, "the cell reaches the view's bottom")
        if (data.top >= 0)
            compare(box.y, data.top)
        const middle = texts[0].mapToItem(table.body, 0, texts[0].topPadding + table.rowHeight / 2).y
        compare(middle > 0 && middle < table.body.height, data.textInView, "text middle at " + middle)
    }

    // The body's texts with their places in the content.
    function drawn(table) {
        return cellTexts(table).map((t) => ({ text: t.text, x: t.x, y: t.y, w: t.width, h: t.height, top: t.topPadding }))
    }

    // The drawn cells against the cell map: every record inside the window's rows
    // is one text over exactly its area, its text a row high in the middle, and
    // every text shows the record that covers its place.
    function compareDrawn(table) {
        const first = table.__firstRow
        const end = (first + table.__windowRows) * table.rowHeight
        const texts = drawn(table)
        const cells = table.cells
        let whole = 0
        for (const cell of cells) {
            if (cell.y < first * table.rowHeight || cell.y + cell.h > end)
                continue
            const name = "cell " + cell.r + ":" + cell.c
            const at = texts.filter((t) => t.x === table.selectionWidth + cell.x && t.y === cell.y)
            compare(at.length, 1, name)
            compare(at[0].text, cell.text, name)
            compare(at[0].w, cell.w, name)
            compare(at[0].h, cell.h, name)
            compare(at[0].top, (cell.h - table.rowHeight) / 2, name)
            whole += 1
        }
        for (const t of texts) {
            const covering = cells.filter((cell) => table.selectionWidth + cell.x === t.x && cell.y <= t.y
                                                    && t.y < cell.y + cell.h)
            compare(covering.length, 1, "a record under " + t.text)
            compare(t.text, covering[0].text)
        }
        verify(whole > 0, "records in the window")
    }

    // The drawn texts of the column at x, top to bottom, with the rows each covers.
    function column(table, x) {
        return drawn(table).filter((t) => t.x === table.selectionWidth + x).sort((a, b) => a.y - b.y)
            .map((t) => t.text + " " + (t.h / table.rowHeight))
    }

    function teamRows(teams) {
        return teams.map((team, i) => ({ id: i + 1, team: team, name: "n" + (teams.length - i) }))
    }

    // Runs of equal values are drawn as one cell however the rows came: replaced,
    // sorted, filtered, under new columns, or cut by a row hint.
    function test_mergedCellsDrawn_data() {
        const joined = (parts) => parts.join("")
        return [
            { tag: "runs", rows: teamRows(["A", "A", "B", "B", "B", "C"]), team: ["A 2", "B 3", "C 1"] },
            { tag: "rows replaced", rows: teamRows(["A", "A", "B"]),
              change: (table) => { table.rows = teamRows(["A", "B", "B", "B", "D", "D"]) }, team: ["A 1", "B 3", "D 2"] },
            { tag: "sorted", rows: teamRows(["A", "B", "A", "B", "C", "A"]),
              change: (table) => table.setSort("team", "desc"), team: ["C 1", "B 2", "A 3"] },
            { tag: "sorted back", rows: teamRows(["A", "B", "A", "B", "C", "A"]),
              change: (table) => { table.setSort("team", "asc"); table.setSort("", "none") },
              team: ["A 1", "B 1", "A 1", "B 1", "C 1", "A 1"] },
            { tag: "filtered", rows: teamRows(["A", "B", "A", "A", "C", "A"]),
              change: (table) => table.setColumnFilter("team", "a"), team: ["A 4"] },
            { tag: "columns changed", rows: teamRows(["A", "A", "B"]),
              change: (table) => { table.columns = [{ key: "name" }, { key: "team", autoMerge: true }] },
              team: ["A 2", "B 1"], x: 300 },
            { tag: "hint cuts a run",
              rows: [{ id: 1, team: "A" }, { id: 2, team: "A", colspan: 2 }, { id: 3, team: "A" }, { id: 4, team: "A" }],
              team: ["A 1", "A 1", "A 2"] },
            { tag: "number and text", rows: [{ id: 1, team: 1 }, { id: 2, team: "1" }, { id: 3, team: "1" }],
              team: ["1 1", "1 2"] },
            { tag: "texts made by joining",
              rows: [{ id: 1, team: joined(["gr", "oup"]) }, { id: 2, team: "gr" + ["oup"][0] }, { id: 3, team: "group" }],
              team: ["group 3"] },
            { tag: "missing values", rows: [{ id: 1 }, { id: 2, team: undefined }, { id: 3, team: null }],
              team: [" 2", " 1"] }
        ]
    }

    function test_mergedCellsDrawn(data) {
        const table = make({ rows: data.rows, columns: [{ key: "team", autoMerge: true }, { key: "name" }] })
        if (data.change)
            data.change(table)
        compare(column(table, data.x || 0), data.team)
        compareDrawn(table)
        // A merged cell's box lies beneath its text, opaque and outlined.
        const boxes = cellBoxes(table).filter((box) => box.height > table.rowHeight && box.width > 1)
        compare(boxes.length, data.team.filter((text) => !text.endsWith(" 1")).length)
        for (const box of boxes) {
            compare(String(box.color), String(Theme.semantic.backgroundDefault))
            compare(box.border.width, 1)
        }
    }

    // The shown rectangles of the body other than the rows and their parts.
    function cellBoxes(table) {
        const found = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || String(child.objectName).startsWith("table-"))
                    continue
                if (child.border !== undefined)
                    found.push(child)
                walk(child)
            }
        }
        walk(table.body.contentItem)
        return found
    }

    function manyValues(count) {
        const rows = new Array(count)
        for (let i = 0; i < count; ++i)
            rows[i] = { id: i, group: "g" + Math.floor(i / 7), name: "row " + i, score: i / 2, note: i % 3 ? null : "x" + i }
        return rows
    }

    // The texts read as the rows come into view, far down and back: runs found
    // around the rows in view, values of every kind, a render function.
    function test_valuesAfterScrollingFarAndBack() {
        const rows = manyValues(3000)
        const table = make({ rows: rows, selectionMode: "multiple", selectedKeys: ["2990"],
                             columns: [{ key: "group", autoMerge: true }, { key: "name" },
                                       { key: "score", render: (value, row, r) => value + "/" + r }, { key: "note" }] })
        const bottom = table.body.contentHeight - table.body.height
        for (const y of [0, bottom, bottom / 2 + 13, 97 * 7, bottom, 0]) {
            table.body.contentY = y
            compareDrawn(table)
        }
        table.body.contentY = bottom
        const row = part(table, "table-row-2990")
        compare(row.modelData, "2990")
        verify(row.selected)
        compare(part(table, "table-row-2989").selected, false)
        table.setSelectedKeys(["2989"])
        verify(!row.selected)
        verify(part(table, "table-row-2989").selected)
        table.body.contentY = 0
        compareDrawn(table)
        compare(part(table, "table-row-0").modelData, "0")
    }

    // A cell shows its value's string form, as String() gives it, with nothing
    // for null and undefined; a render function's result shows as it is.
    function test_valueTexts_data() {
        let joined = ""
        for (let i = 0; i < 300; ++i)
            joined += "ab" + i
        return [
            { tag: "integer", value: 42, text: "42" },
            { tag: "fraction", value: 1.5, text: "1.5" },
            { tag: "negative zero", value: -0, text: "0" },
            { tag: "large", value: 1e21, text: "1e+21" },
            { tag: "not a number", value: NaN, text: "NaN" },
            { tag: "boolean", value: false, text: "false" },
            { tag: "null", value: null, text: "" },
            { tag: "undefined", value: undefined, text: "" },
            { tag: "joined", value: "con" + ["cat"][0] + 1, text: "concat1" },
            { tag: "long joined", value: joined, text: joined },
            { tag: "slice of a joined text", value: joined.slice(5, 700), text: joined.substring(5, 700) },
            { tag: "object", value: { toString: () => "custom" }, text: "custom" },
            { tag: "array", value: [1, [2, "three"]], text: "1,2,three" },
            { tag: "symbol", make: () => Symbol("s"), text: "Symbol(s)" },
            { tag: "throwing toString", value: { toString: () => { throw new Error("no text") } }, text: "" },
            { tag: "render undefined", value: 1, render: () => undefined, text: "undefined" },
            { tag: "render null", value: 1, render: () => null, text: "null" },
            { tag: "render joined", value: 7, render: (value, row, r) => "v" + value + "/" + row.id + "/" + r,
              text: "v7/5/0" }
        ]
    }

    function test_valueTexts(data) {
        const column = data.render ? { key: "v", render: data.render } : { key: "v" }
        const table = make({ columns: [column] })
        // A symbol goes through neither the data table nor initial properties.
        table.rows = [{ id: 5, v: data.make ? data.make() : data.value }]
        // Nothing shows for an empty text, drawn or not.
        const texts = drawn(table).map((t) => t.text).filter((text) => text !== "")
        compare(texts, data.text === "" ? [] : [data.text])
    }

    // A table placed at a half pixel draws on whole pixels, where a clip keeps the
    // frame's last row and the header's line.
    function test_drawsOnWholePixels() {
        const table = make({ x: 20.5, y: 10.5 })
        const frame = part(table, "table-frame")
        const at = frame.mapToItem(null, 0, 0)
        compare(at.x, Math.round(at.x))
        compare(at.y, Math.round(at.y))
        const line = part(table, "table-header-line").mapToItem(null, 0, 0)
        compare(line.y, Math.round(line.y))
        table.y = 11.25
        const moved = frame.mapToItem(null, 0, 0)
        compare(moved.y, Math.round(moved.y))
    }
}
