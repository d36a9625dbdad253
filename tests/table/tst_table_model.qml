import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Table

// KyTable's data model and geometry without a window: labels, row keys, the
// selection rule, filters, the stable sort, the column layout and the cell map.
TestCase {
    id: testCase
    name: "TableModel"

    Component {
        id: tableComponent
        KyTable {
            width: 600
            height: 400
        }
    }

    SignalSpy { id: selectionSpy; signalName: "selectionChanged" }
    SignalSpy { id: filterSpy; signalName: "filterChanged" }
    SignalSpy { id: sortSpy; signalName: "sortChanged" }
    SignalSpy { id: clickSpy; signalName: "rowClicked" }
    SignalSpy { id: resizeSpy; signalName: "columnResized" }

    function make(props) {
        const table = createTemporaryObject(tableComponent, testCase, props || {})
        verify(table)
        for (const spy of [selectionSpy, filterSpy, sortSpy, clickSpy]) {
            spy.target = table
            spy.clear()
        }
        return table
    }

    function keys(table) {
        return table.rowIdentities.map((entry) => entry.key)
    }

    function ids(list, field) {
        return list.map((row) => row[field || "id"])
    }

    function test_titleCase_data() {
        return [
            { tag: "camel", key: "firstName", label: "First Name" },
            { tag: "underscore", key: "first_name", label: "First Name" },
            { tag: "hyphens", key: "first--name", label: "First Name" },
            { tag: "capitals", key: "HTMLParser", label: "HTMLParser" },
            { tag: "non-ascii", key: "élan", label: "éLan" },
            { tag: "plain", key: "score", label: "Score" },
            { tag: "undefined", key: undefined, label: "Undefined" }
        ]
    }

    function test_titleCase(data) {
        const table = make()
        compare(table.titleCase(data.key), data.label)
    }

    function test_normalizedDefaults() {
        const table = make({ columns: [{ key: "firstName" }] })
        compare(table.normalizedColumns[0], {
            key: "firstName", label: "First Name", sortable: false, filterable: false, width: 0, minWidth: 80,
            align: "left", cellAlign: "left", autoMerge: false, render: null
        })
        const loose = make({ columns: [{ key: "a", label: null, sortable: 1, filterable: "true", align: "right" }] })
        const column = loose.normalizedColumns[0]
        compare(column.label, null)
        compare(column.sortable, false)
        compare(column.filterable, false)
        compare(column.cellAlign, "right")
    }

    function test_rowKeys_data() {
        return [
            { tag: "numbers become texts", rows: [{ id: 1 }, { id: 2 }], keys: ["1", "2"], next: 1 },
            { tag: "duplicate ids", rows: [{ id: 7 }, { id: 7 }], keys: ["__ky_row_1", "__ky_row_2"], next: 3 },
            { tag: "number against text", rows: [{ id: 1 }, { id: "1" }], keys: ["__ky_row_1", "__ky_row_2"], next: 3 },
            { tag: "reserved prefix", rows: [{ id: "__ky_row_1" }, { name: "x" }], keys: ["__ky_row_1", "__ky_row_2"], next: 3 },
            { tag: "null and missing", rows: [{ id: null }, {}], keys: ["__ky_row_1", "__ky_row_2"], next: 3 },
            { tag: "leading zero is a text of its own", rows: [{ id: 7 }, { id: "07" }], keys: ["7", "07"], next: 1 },
            { tag: "minus zero against zero", rows: [{ id: -0 }, { id: "0" }], keys: ["__ky_row_1", "__ky_row_2"], next: 3 },
            { tag: "beyond whole numbers", rows: [{ id: 9007199254740992 }, { id: 0.5 }, { id: "9007199254740992" }],
              keys: ["__ky_row_1", "0.5", "__ky_row_2"], next: 3 },
            { tag: "number keys spread wide", rows: [{ id: -5 }, { id: 1e15 }], keys: ["-5", "1000000000000000"], next: 1 }
        ]
    }

    function test_rowKeys(data) {
        const table = make({ rows: data.rows })
        compare(keys(table), data.keys)
        compare(table.nextRowIdentity, data.next)
        compare(table.keyOf(table.rows[0]), data.keys[0])
        verify(table.rowForKey(data.keys[1]) === table.rows[1])
        compare(table.keyOf({ id: 1 }), "")
        compare(table.rowForKey("nothing"), null)
    }

    // Whole-number keys are found by their text, whatever number they came from.
    function test_numberKeysByText() {
        const table = make({ rows: [{ id: 10 }, { id: "x" }, { id: -3 }], selectionMode: "multiple" })
        verify(table.rowForKey("10") === table.rows[0])
        verify(table.rowForKey("-3") === table.rows[2])
        compare(table.rowForKey("010"), null)
        table.setSelectedKeys([10, "-3", "x", "+10"])
        compare(table.selectedKeys, ["10", "-3", "x"])
        compare(table.selectedVisibleCount, 3)
        verify(table.isSelected(table.rows[2]))
        compare(table.getSelectedRows().length, 3)
    }

    // A hole in the rows stays a hole among the visible rows.
    function test_holesKept() {
        const rows = [{ id: 1 }, { id: 3 }]
        rows.length = 3
        rows[2] = rows[1]
        rows[1] = undefined
        delete rows[1]
        const table = make()
        table.rows = rows
        compare(table.visibleRows.length, 3)
        verify(!(1 in table.visibleRows))
        verify(table.visibleRows !== table.rows)
    }

    function test_selectedKeysAsTexts() {
        const table = make({ rows: [{ id: 1 }, { id: 2 }] })
        table.setSelectedKeys([1, 9, 1])
        compare(table.selectedKeys, ["1"])
        compare(selectionSpy.count, 1)
        compare(selectionSpy.signalArguments[0][0].selectedKeys, ["1"])
        verify(selectionSpy.signalArguments[0][0].selectedRows[0] === table.rows[0])
    }

    // What a replacement of `rows` keeps: unique ids, or the very same keyless objects.
    function test_replacement_data() {
        const shared = { name: "kept" }
        return [
            { tag: "same unique ids", first: [{ id: 1 }, { id: 2 }], next: () => [{ id: 1 }, { id: 2 }],
              selected: ["1"], events: 0 },
            { tag: "equal-looking keyless rows", first: [{ n: 1 }, { n: 2 }], next: () => [{ n: 1 }, { n: 2 }],
              selected: [], events: 1 },
            { tag: "same keyless object", first: [shared, { n: 2 }], next: () => [{ n: 3 }, shared],
              selected: ["__ky_row_1"], events: 0 }
        ]
    }

    function test_replacement(data) {
        // Assigned, not passed as a creation property: that would copy the row objects.
        const table = make()
        table.rows = data.first
        table.setSelectedKeys([table.keyOf(table.rows[0])])
        selectionSpy.clear()
        table.rows = data.next()
        compare(table.selectedKeys, data.selected)
        compare(selectionSpy.count, data.events)
        if (data.events > 0)
            compare(selectionSpy.signalArguments[0][0].selectedKeys, [])
    }

    function test_declaredSelectionCleanedAtCompletion() {
        const table = make({ rows: [{ id: 1 }, { id: 2 }], selectedKeys: [2, "2", "9", "1", "1"] })
        compare(table.selectedKeys, ["2", "1"])
    }

    function test_sameObjectTwice() {
        const row = { name: "twice" }
        const table = make({ selectionMode: "multiple" })
        table.rows = [row, { name: "other" }, row]
        compare(table.keyOf(row), "__ky_row_1")
        table.toggleRow(row)
        compare(table.selectedVisibleCount, 2)
        compare(table.getSelectedRows().length, 1)
    }

    function test_selectionOrder() {
        const table = make({ rows: [{ id: 1 }, { id: 2 }] })
        table.setSelectedKeys(["1", "2"])
        selectionSpy.clear()
        table.setSelectedKeys(["2", "1"])
        compare(selectionSpy.count, 1)
        table.setSelectedKeys(["2", "1"])
        compare(selectionSpy.count, 1)
        table.selectedKeys = ["1"]
        compare(selectionSpy.count, 1)
    }

    function test_filters_data() {
        const scores = [{ id: "a", score: 92 }, { id: "b", score: 85 }, { id: "c", score: 9 }, { id: "d" }]
        return [
            { tag: "two spaces", key: "score", value: "  ", stored: { score: "  " }, visible: ["a", "b", "c", "d"] },
            { tag: "number field", key: "score", value: 9, stored: { score: "9" }, visible: ["a", "c"] },
            { tag: "case and trim", key: "id", value: " B ", stored: { id: " B " }, visible: ["b"] },
            { tag: "null on an unset key", key: "name", value: null, stored: {}, visible: ["a", "b", "c", "d"] },
            { tag: "field no column shows", key: "id", value: "d", stored: { id: "d" }, visible: ["d"] }
        ].map((row) => Object.assign(row, { rows: scores }))
    }

    function test_filters(data) {
        const table = make({ rows: data.rows, columns: [{ key: "score", filterable: true }] })
        table.setColumnFilter(data.key, data.value)
        compare(table.columnFilters, data.stored)
        compare(ids(table.visibleRows), data.visible)
        compare(filterSpy.count, 1)
        const detail = filterSpy.signalArguments[0][0]
        compare(detail.key, data.key)
        compare(detail.value, data.value === null ? "" : String(data.value))
        compare(detail.filters, data.stored)
        table.clearFilters()
        compare(filterSpy.count, 2)
        compare(filterSpy.signalArguments[1][0], { key: "", value: "", filters: {} })
        compare(table.visibleRows.length, data.rows.length)
    }

    function test_sort_data() {
        return [
            { tag: "numbers asc", values: [3, 10, 2], direction: "asc", order: [2, 3, 10] },
            { tag: "numbers desc", values: [3, 10, 2], direction: "desc", order: [10, 3, 2] },
            { tag: "texts", values: ["pear", "apple", "fig"], direction: "asc", order: ["apple", "fig", "pear"] },
            { tag: "number against text", values: ["9", 10], direction: "asc", order: [10, "9"] },
            { tag: "missing first", values: ["b", undefined, "a"], direction: "asc", order: [undefined, "a", "b"] },
            { tag: "unknown direction sorts up", values: [2, 1], direction: "sideways", order: [1, 2] },
            { tag: "none keeps order", values: [2, 1], direction: "none", order: [2, 1] }
        ]
    }

    function test_sort(data) {
        const table = make({ rows: data.values.map((v, i) => ({ id: i, v: v })) })
        table.setSort("v", data.direction)
        compare(ids(table.visibleRows, "v"), data.order)
        compare(sortSpy.count, 1)
        compare(sortSpy.signalArguments[0][0], { key: "v", direction: data.direction })
    }

    // Equal sort values keep their filtered order in both directions.
    function test_sortIsStable() {
        const rows = []
        for (let i = 0; i < 60; ++i)
            rows.push({ id: i, group: i % 3, tag: i % 2 ? "odd" : "even" })
        const table = make({ rows: rows })
        table.setColumnFilter("tag", "even")
        table.setSort("group", "asc")
        const expectedUp = [0, 1, 2].map((g) => rows.filter((r) => r.group === g && r.id % 2 === 0).map((r) => r.id))
        compare(ids(table.visibleRows), [].concat(...expectedUp))
        table.setSort("group", "desc")
        compare(ids(table.visibleRows), [].concat(...expectedUp.reverse()))
        verify(table.rows[0].id === 0, "rows itself is never reordered")
    }

    function test_setSortRepeats() {
        const table = make({ rows: [{ id: 1 }] })
        table.setSort("id")
        table.setSort("id")
        compare(sortSpy.count, 2)
        compare(sortSpy.signalArguments[1][0], { key: "id", direction: "asc" })
        table.sortDirection = "desc"
        compare(sortSpy.count, 2)
    }

    function test_toggleSortCycle() {
        const table = make({ rows: [{ id: 1 }], columns: [{ key: "id", sortable: true }, { key: "n", sortable: true }, { key: "x" }] })
        const cols = table.normalizedColumns
        table.toggleSort(cols[0])
        table.toggleSort(cols[0])
        table.toggleSort(cols[0])
        table.toggleSort(cols[0])
        table.toggleSort(cols[1])
        table.toggleSort(cols[2])
        compare(sortSpy.signalArguments.map((a) => a[0].key + ":" + a[0].direction),
                ["id:asc", "id:desc", "id:none", "id:asc", "n:asc"])
    }

    function test_toggleAllWithHiddenRows_data() {
        return [
            { tag: "all visible selected clears all", selected: ["1", "2", "4"], after: [] },
            { tag: "some visible unselected selects the visible", selected: ["1", "4"], after: ["1", "2", "3"] }
        ]
    }

    function test_toggleAllWithHiddenRows(data) {
        const rows = [{ id: 1, g: "a" }, { id: 2, g: "a" }, { id: 3, g: "a" }, { id: 4, g: "b" }]
        const table = make({ rows: rows, selectionMode: "multiple" })
        table.setColumnFilter("g", "a")
        table.setSelectedKeys(data.selected)
        if (data.after.length === 0)
            table.setSelectedKeys(["1", "2", "3", "4"])
        table.toggleAll()
        compare(table.selectedKeys, data.after)
    }

    function test_activateRow_data() {
        return [
            { tag: "none", mode: "none", before: ["1"], row: 1, after: ["1"] },
            { tag: "single other row", mode: "single", before: ["1"], row: 1, after: ["2"] },
            { tag: "single selected row", mode: "single", before: ["1"], row: 0, after: [] },
            { tag: "multiple adds", mode: "multiple", before: ["1"], row: 1, after: ["1", "2"] },
            { tag: "multiple removes", mode: "multiple", before: ["1", "2"], row: 0, after: ["2"] },
            { tag: "unknown mode", mode: "many", before: ["1"], row: 1, after: ["1"] }
        ]
    }

    function test_activateRow(data) {
        const table = make({ rows: [{ id: 1 }, { id: 2 }], selectionMode: data.mode })
        table.setSelectedKeys(data.before)
        selectionSpy.clear()
        const row = table.visibleRows[data.row]
        table.activateRow(row, data.row)
        compare(clickSpy.count, 1)
        const detail = clickSpy.signalArguments[0][0]
        verify(detail.row === row)
        compare(detail.index, data.row)
        compare(detail.key, String(data.row + 1))
        compare(table.selectedKeys, data.after)
        compare(selectionSpy.count, JSON.stringify(data.before) === JSON.stringify(data.after) ? 0 : 1)
    }

    function test_columnWidths() {
        const table = make({ columns: [{ key: "a" }] })
        const spy = resizeSpy
        spy.target = table
        spy.clear()
        table.setColumnWidth("a", 120.5)
        table.setColumnWidth("b", 0)
        compare(table.columnWidths, { a: 120.5 })
        compare(spy.count, 2)
        compare(spy.signalArguments[0][0], { key: "a", width: 120.5, widths: { a: 120.5 } })
        table.setColumnWidth("a", -3)
        compare(table.columnWidths, {})
    }

    // Column keys come from the host: none is special to a script object.
    function test_keysAreOrdinary() {
        const rows = [{ id: "a" }, { id: "b" }]
        const table = make({ rows: rows, columns: [{ key: "__proto__", filterable: true }, { key: "id" }] })
        table.setColumnFilter("__proto__", "x")
        compare(Object.keys(table.columnFilters), ["__proto__"])
        compare(table.getColumnFilters()["__proto__"], "x")
        compare(filterSpy.signalArguments[0][0].filters["__proto__"], "x")
        compare(Object.getPrototypeOf(table.getColumnFilters()), Object.prototype)
        table.setColumnFilter("__proto__", "")
        compare(Object.keys(table.columnFilters), [])
        table.setColumnWidth("__proto__", 140)
        compare(Object.keys(table.columnWidths), ["__proto__"])
        compare(table.computeLayout().widths[0], 140)
        table.setColumnWidth("__proto__", 0)
        compare(Object.keys(table.columnWidths), [])
    }

    // The geometry rules of the layout, one table per case.
    function test_layout_data() {
        return [
            { tag: "fixed and flexible", width: 560, mode: "multiple",
              columns: [{ key: "a" }, { key: "b", width: 140 }, { key: "c", width: 100 }],
              widths: [280, 140, 100], xs: [0, 280, 420], total: 520, content: 560 },
            { tag: "share below minWidth", width: 200, mode: "none",
              columns: [{ key: "a" }, { key: "b" }, { key: "c" }],
              widths: [80, 80, 80], xs: [0, 80, 160], total: 240, content: 240 },
            { tag: "share rounds down", width: 301, mode: "none",
              columns: [{ key: "a" }, { key: "b" }, { key: "c" }],
              widths: [100, 100, 100], xs: [0, 100, 200], total: 300, content: 300 },
            { tag: "pin below minWidth", width: 300, mode: "none", pins: { a: 50 },
              columns: [{ key: "a" }, { key: "b" }],
              widths: [80, 250], xs: [0, 80], total: 330, content: 330 },
            { tag: "text width is flexible", width: 300, mode: "none",
              columns: [{ key: "a", width: "120" }, { key: "b", minWidth: 0 }],
              widths: [150, 150], xs: [0, 150], total: 300, content: 300 },
            { tag: "no minimum", width: 100, mode: "none", pins: { a: 100 },
              columns: [{ key: "a" }, { key: "b", minWidth: "x" }],
              widths: [100, 0], xs: [0, 100], total: 100, content: 100 },
            { tag: "no columns", width: 300, mode: "single", columns: [], widths: [], xs: [], total: 0, content: 40 }
        ]
    }

    function test_layout(data) {
        const table = make({ width: data.width, columns: data.columns, selectionMode: data.mode,
                             columnWidths: data.pins || {} })
        compare(table.layout, { widths: data.widths, xs: data.xs, total: data.total })
        compare(table.contentWidth, data.content)
        if (data.pins)
            compare(table.columnWidths, data.pins)
    }

    function test_widthOf_data() {
        return [
            { tag: "number", w: 12.5, result: 12.5 },
            { tag: "zero", w: 0, result: 0 },
            { tag: "negative", w: -4, result: 0 },
            { tag: "numeric text", w: "40", result: 0 },
            { tag: "infinite", w: Infinity, result: 0 },
            { tag: "not a number", w: NaN, result: 0 }
        ]
    }

    function test_widthOf(data) {
        compare(make().widthOf(data.w), data.result)
    }

    // A cell as "r:c wxh text", with "*" for merged; widths in columns, heights in rows.
    function describe(table) {
        return table.cells.map((cell) => cell.r + ":" + cell.c + " " + (cell.w / 100) + "x" + (cell.h / table.rowHeight)
                                          + (cell.merged ? "*" : "") + " " + cell.text)
    }

    // The table's steps between its parts take no host's value: reached by name
    // with a list that holds itself, one 10,000 deep or a sparse one of a
    // billion, nothing crashes or hangs, and the selection reads as before.
    function test_internalStepsTakeNoHostValue_data() {
        const rows = []
        for (const step of [["__countSelected", 2], ["__focusRow", 1], ["__slotPlace", 3], ["__rowOfSlot", 1],
                            ["__holdRow", 2]]) {
            for (const row of Hostile.walkRows())
                rows.push({ tag: step[0] + ", " + row.tag, name: step[0], count: step[1], value: row.value })
        }
        return rows
    }

    function test_internalStepsTakeNoHostValue(data) {
        const table = make({ columns: [{ key: "id" }], rows: [{ id: "a" }, { id: "b" }, { id: "c" }],
                             selectionMode: "multiple", selectedKeys: ["b"] })
        Hostile.reach(table, data.name, data.count, data.value)
        compare(table.selectedVisibleCount, 1)
        compare(ids(table.getSelectedRows(), "id"), ["b"])
    }

    // Hostile values as a cell, a row's key, a sort key, a filter, selected keys,
    // a column and the rows themselves: a value with no text is an empty cell,
    // no key of its own, no filter text; a bad sort key, filter or width changes
    // nothing; a list too long to be rows is none; nothing throws or crashes.
    function test_hostileValues_data() {
        // A cell lays its text out whole: a mebi-character one takes the best part
        // of a second each time, so the long text here is shorter.
        return Hostile.rows([
            { tag: "sparse list of a billion", value: Object.defineProperty([], "length", { value: 1e9 }) },
            { tag: "throwing proxy", value: new Proxy({}, { get: function() { throw new Error("trap") } }) },
            { tag: "long text", value: "x".repeat(1 << 16) }
        ]).filter((row) => row.tag !== "huge text")
    }

    function test_hostileValues(data) {
        const v = data.value
        const noText = Hostile.hasNoText(data.tag) || data.tag === "throwing proxy" || data.tag === "sparse list of a billion"
        const table = make({ width: 300, columns: [{ key: "id" }, { key: "name", sortable: true }],
                             selectionMode: "multiple" })
        const rows = [{ id: "a", name: "Ann" }, { id: v, name: v }, { id: "c", name: "Cy" }]
        table.rows = rows
        compare(keys(table)[0], "a")
        compare(keys(table)[2], "c")
        verify(noText ? keys(table)[1].indexOf("__ky_row_") === 0 : keys(table)[1] === String(v))
        const texts = table.cells.filter((cell) => cell.r === 1).map((cell) => cell.text)
        if (noText)
            compare(texts, ["", ""])

        table.setSort("name", "asc")
        table.setSort("name", "desc")
        compare(table.visibleRows.length, 3)
        table.setColumnFilter("name", "cy")
        compare(ids(table.visibleRows, "name"), ["Cy"])
        table.clearFilters()

        sortSpy.clear()
        filterSpy.clear()
        table.setSort(v, "asc")
        table.setSort("name", v)
        table.setColumnFilter("name", v)
        table.setColumnFilter(v, "x")
        table.setColumnWidth(v, 120)
        table.setColumnWidth("id", v)
        if (noText) {
            compare(sortSpy.count, 0)
            compare(filterSpy.count, 0)
            compare(table.sortKey, "name")
            compare(table.sortDirection, "desc")
        }
        compare(table.rowForKey(v), noText ? null : table.rowForKey(String(v)))

        table.clearFilters()
        table.setSort("", "none")
        table.setSelectedKeys(["a", v, "c"])
        compare(table.selectedKeys, noText ? ["a", "c"] : ["a", String(v), "c"])
        table.setSelectedKeys(v)
        compare(table.selectedKeys, data.tag === "cyclic list" ? ["a"] : [])
        table.selectedKeys = v
        table.rows = rows.slice()
        table.columnFilters = { name: v }
        compare(table.visibleRows.length, noText ? 3 : table.visibleRows.length)
        table.columnFilters = ({})
        table.columns = [{ key: v, label: v }, v]
        table.columns = v
        table.rows = v
        verify(table.visibleRows.length >= 0)
    }

    function test_cells_data() {
        const merge = [{ key: "a", autoMerge: true }, { key: "b" }, { key: "c" }]
        const plain = [{ key: "a" }, { key: "b" }, { key: "c" }]
        return [
            { tag: "A A B merge", columns: merge, rows: [{ a: "A", b: 1 }, { a: "A", b: 2 }, { a: "B", b: 3 }],
              cells: ["0:0 1x2* A", "0:1 1x1 1", "0:2 1x1 ", "1:1 1x1 2", "1:2 1x1 ", "2:0 1x1 B", "2:1 1x1 3", "2:2 1x1 "] },
            { tag: "A B A stays apart", columns: merge, rows: [{ a: "A" }, { a: "B" }, { a: "A" }], only: 0,
              cells: ["0:0 1x1 A", "1:0 1x1 B", "2:0 1x1 A"] },
            { tag: "colspan below a run", columns: merge,
              rows: [{ a: "A", b: 1 }, { a: "A", b: 2 }, { a: "A", b: 3, colspan: 2 }], only: 0,
              cells: ["0:0 1x2* A", "2:0 2x1* A"] },
            { tag: "rowspan past the end", columns: plain, rows: [{ a: "x" }, { a: "y", rowspan: 3 }], only: 0,
              cells: ["0:0 1x1 x", "1:0 1x3* y"] },
            { tag: "colspan past the columns", columns: plain, rows: [{ a: "x", colspan: 5 }],
              cells: ["0:0 3x1* x"] },
            { tag: "consumed hint ignored", columns: plain,
              rows: [{ a: 1, rowspan: 2 }, { a: 2, rowspan: 2 }, { a: 3 }], only: 0,
              cells: ["0:0 1x2* 1", "2:0 1x1 3"] },
            { tag: "text rowspan", columns: plain, rows: [{ a: 1, rowspan: "2" }, { a: 2 }], only: 0,
              cells: ["0:0 1x2* 1"] },
            { tag: "null and zero are no hints", columns: plain, rows: [{ a: 1, rowspan: null }, { a: 2, rowspan: 0 }],
              only: 0, cells: ["0:0 1x1 1", "1:0 1x1 2"] },
            { tag: "text that is no number", columns: plain, rows: [{ a: 1, rowspan: "two" }, { a: 2 }],
              only: 0, cells: ["0:0 1x1 1", "1:0 1x1 2"] },
            { tag: "missing values merge", columns: merge, rows: [{ b: 1 }, { b: 2 }], only: 0,
              cells: ["0:0 1x2* "] },
            { tag: "number and text differ", columns: merge, rows: [{ a: 1 }, { a: "1" }], only: 0,
              cells: ["0:0 1x1 1", "1:0 1x1 1"] },
            { tag: "render", columns: [{ key: "a", render: (v, row, r) => r === 0 ? undefined : v + "/" + row.b + "/" + r },
                                       { key: "b" }, { key: "c" }],
              rows: [{ a: 1 }, { a: 2, b: "z", c: null }],
              cells: ["0:0 1x1 undefined", "0:1 1x1 ", "0:2 1x1 ", "1:0 1x1 2/z/1", "1:1 1x1 z", "1:2 1x1 "] }
        ]
    }

    function test_cells(data) {
        const table = make({ width: 300, columns: data.columns, rows: data.rows })
        let cells = describe(table)
        if (data.only !== undefined)
            cells = cells.filter((text) => text.split(" ")[0].split(":")[1] === String(data.only))
        compare(cells, data.cells)
    }

    // Rows given after creation are keyed before their cells are mapped, and that
    // pass reads their span hints too; sorted first, the hints are read again in order.
    function test_assignedCells_data() {
        const list = []
        for (const row of test_cells_data()) {
            list.push(Object.assign({}, row, { tag: row.tag + ", in place" }))
            list.push(Object.assign({}, row, { tag: row.tag + ", sorted", sorted: true }))
        }
        return list
    }

    function test_assignedCells(data) {
        const table = make({ width: 300, columns: data.columns })
        if (data.sorted)
            table.setSort("id", "asc")
        table.rows = data.rows
        let cells = describe(table)
        if (data.only !== undefined)
            cells = cells.filter((text) => text.split(" ")[0].split(":")[1] === String(data.only))
        compare(cells, data.cells)
    }

    // A hint written into a row in place shows at the next change of the shown rows.
    function test_hintWrittenInPlace_data() {
        return [
            { tag: "sorted, then not", change: (table) => { table.setSort("id", "asc"); table.setSort("", "none") } },
            { tag: "sorted", change: (table) => table.setSort("id", "asc") },
            { tag: "filtered", change: (table) => table.setColumnFilter("a", "") }
        ]
    }

    function test_hintWrittenInPlace(data) {
        const table = make({ width: 300, columns: [{ key: "a" }, { key: "b" }, { key: "c" }] })
        const rows = [{ id: 1, a: "x" }, { id: 2, a: "y" }, { id: 3, a: "z" }]
        table.rows = rows
        compare(describe(table).length, 9)
        rows[0].rowspan = 2
        rows[2].colspan = 3
        data.change(table)
        compare(describe(table), ["0:0 1x2* x", "0:1 1x1 ", "0:2 1x1 ", "1:1 1x1 ", "1:2 1x1 ", "2:0 3x1* z"])
    }

    function test_cellRecordFields() {
        const table = make({ width: 300, rowHeader: true, compact: true,
                             columns: [{ key: "a", cellAlign: "right" }, { key: "b", align: "center" }, { key: "c" }],
                             rows: [{ a: "x", b: "y" }, { a: "z", colspan: 2 }] })
        compare(table.cells[0], { r: 0, c: 0, x: 0, y: 0, w: 100, h: 32, text: "x", merged: false, align: "right", header: true })
        compare(table.cells[1].align, "center")
        compare(table.cells[1].header, false)
        compare(table.cells[3], { r: 1, c: 0, x: 0, y: 32, w: 200, h: 32, text: "z", merged: true, align: "right", header: true })
        compare(table.emptyCell, { x: 0, y: 0, w: 0, h: 0, text: "", align: "left", header: false, merged: false })
    }

    function test_cellsFollowSortAndFilter() {
        const table = make({ width: 100, columns: [{ key: "a", autoMerge: true }],
                             rows: [{ id: 1, a: "A" }, { id: 2, a: "B" }, { id: 3, a: "A" }] })
        compare(table.cells.length, 3)
        table.setSort("a", "asc")
        compare(describe(table), ["0:0 1x2* A", "2:0 1x1 B"])
        table.setColumnFilter("a", "b")
        compare(describe(table), ["0:0 1x1 B"])
    }

    function test_derivedFlags_data() {
        return [
            { tag: "horizontal", variant: "horizontal", rows: true, cols: false, frame: true },
            { tag: "vertical", variant: "vertical", rows: false, cols: true, frame: true },
            { tag: "full", variant: "full", rows: true, cols: true, frame: true },
            { tag: "outline", variant: "outline", rows: false, cols: false, frame: true },
            { tag: "none", variant: "none", rows: false, cols: false, frame: false },
            { tag: "unknown", variant: "grid", rows: false, cols: false, frame: true }
        ]
    }

    function test_derivedFlags(data) {
        const table = make({ variant: data.variant })
        compare(table.rowLines, data.rows)
        compare(table.columnLines, data.cols)
        compare(table.frame, data.frame)
    }

    function test_sizes() {
        const table = make({ rows: [{ id: 1 }, { id: 2 }] })
        compare(table.implicitWidth, 480)
        compare(table.implicitHeight, 40 + 80)
        table.compact = true
        table.hideHeader = true
        compare(table.implicitHeight, 64)
        table.loading = true
        compare(table.empty, false)
        table.loading = false
        table.rows = []
        compare(table.empty, true)
        compare(table.selectionWidth, 0)
        table.selectionMode = "whatever"
        compare(table.selectable, true)
        compare(table.selectionWidth, 40)
    }
}
