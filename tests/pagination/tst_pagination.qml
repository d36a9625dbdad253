import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Pagination

// KyPagination: the page count and window, moves and their reports, the
// pull-back, the size select, the Go-to field, the total line and hiding.
TestCase {
    id: testCase
    name: "Pagination"
    width: 640
    height: 240
    visible: true
    when: windowShown

    Component {
        id: pagerComponent
        KyPagination {
            x: 10
            y: 10
        }
    }

    SignalSpy { id: pageSpy; signalName: "pageChanged" }
    SignalSpy { id: sizeSpy; signalName: "pageSizeChanged" }

    function make(props) {
        const pager = createTemporaryObject(pagerComponent, testCase, props || {})
        verify(pager)
        pageSpy.clear()
        sizeSpy.clear()
        pageSpy.target = pager
        sizeSpy.target = pager
        return pager
    }

    function reported() {
        return pageSpy.signalArguments.map(function(args) { return args[0] })
    }

    // The bar as the user reads it: "[5]" the active page, "…" a gap.
    function barText(pager) {
        const row = findChild(pager, "cells")
        const words = []
        for (let i = 0; i < row.children.length; ++i) {
            const cell = row.children[i]
            if (cell.page === undefined || !cell.visible)
                continue
            const word = cell.isMore ? "…" : String(cell.page)
            words.push(cell.isActive ? "[" + word + "]" : word)
        }
        return words.join(" ")
    }

    function cellFor(pager, page) {
        const row = findChild(pager, "cells")
        for (let i = 0; i < row.children.length; ++i) {
            const cell = row.children[i]
            if (cell.visible && cell.page === page)
                return cell
        }
        return null
    }

    function test_totalPages_data() {
        return [
            { tag: "no items", items: 0, size: 10, pages: 1 },
            { tag: "one page exactly", items: 10, size: 10, pages: 1 },
            { tag: "one item over", items: 11, size: 10, pages: 2 },
            { tag: "250 by 10", items: 250, size: 10, pages: 25 },
            { tag: "negative items count as none", items: -40, size: 10, pages: 1 },
            { tag: "size 0 counts as 1", items: 7, size: 0, pages: 7 },
            { tag: "negative size counts as 1", items: 7, size: -3, pages: 7 },
        ]
    }

    function test_totalPages(data) {
        const pager = make({ totalItems: data.items, pageSize: data.size })
        compare(pager.totalPages, data.pages)
    }

    function test_window_data() {
        return [
            { tag: "1 page", n: 1, a: 1, bar: "[1]" },
            { tag: "2 pages", n: 2, a: 2, bar: "1 [2]" },
            { tag: "6 pages", n: 6, a: 4, bar: "1 2 3 [4] 5 6" },
            { tag: "7 at 4", n: 7, a: 4, bar: "1 2 3 [4] 5 … 7" },
            { tag: "7 at 5, a gap for one page", n: 7, a: 5, bar: "1 … 3 4 [5] 6 7" },
            { tag: "8 at 5", n: 8, a: 5, bar: "1 … 4 [5] 6 7 8" },
            { tag: "9 at 5", n: 9, a: 5, bar: "1 … 4 [5] 6 … 9" },
            { tag: "10 at 1", n: 10, a: 1, bar: "[1] 2 3 4 5 … 10" },
            { tag: "10 at 4, last start layout", n: 10, a: 4, bar: "1 2 3 [4] 5 … 10" },
            { tag: "10 at 5, middle", n: 10, a: 5, bar: "1 … 4 [5] 6 … 10" },
            { tag: "10 at 6", n: 10, a: 6, bar: "1 … 5 [6] 7 … 10" },
            { tag: "10 at 7, first end layout", n: 10, a: 7, bar: "1 … 6 [7] 8 9 10" },
            { tag: "10 at 10", n: 10, a: 10, bar: "1 … 6 7 8 9 [10]" },
            { tag: "below range: start layout, none active", n: 10, a: 0, bar: "1 2 3 4 5 … 10" },
            { tag: "above range: end layout, none active", n: 10, a: 12, bar: "1 … 6 7 8 9 10" },
        ]
    }

    function test_window(data) {
        const pager = make({ totalItems: data.n * 10, activePage: data.a })
        compare(barText(pager), data.bar)
        compare(pager.middle, pager.middleCells())
        compare(pageSpy.count, 0)
    }

    function test_sizeOptions_data() {
        return [
            { tag: "plain", text: "10,20,50", sizes: [10, 20, 50] },
            { tag: "spaces, junk, zero and negatives dropped", text: "10, x, -5, 0, 20", sizes: [10, 20] },
            { tag: "repeats and order stay", text: "50,10,50", sizes: [50, 10, 50] },
            { tag: "empty", text: "", sizes: [] },
            { tag: "empty pieces", text: ",,", sizes: [] },
        ]
    }

    function test_sizeOptions(data) {
        const pager = make({ pageSizeOptions: data.text })
        compare(pager.sizeOptions, data.sizes)
        compare(pager.sizeSelect.visible, data.sizes.length > 0)
        compare(pager.sizeSelect.options.length, data.sizes.length)
    }

    function test_goTo_data() {
        return [
            { tag: "inside", from: 1, to: 4, page: 4, reports: [4] },
            { tag: "0 clamps to the first", from: 3, to: 0, page: 1, reports: [1] },
            { tag: "999 clamps to the last", from: 1, to: 999, page: 10, reports: [10] },
            { tag: "current page is silent", from: 3, to: 3, page: 3, reports: [] },
            { tag: "clamped onto the current page is silent", from: 10, to: 50, page: 10, reports: [] },
            { tag: "a fraction lands on a whole page", from: 1, to: 2.5, page: 2, reports: [2] },
            { tag: "not a number", from: 3, to: "x", page: 3, reports: [] },
            { tag: "a list that holds itself", from: 3, to: Hostile.cyclic(), page: 3, reports: [] },
            { tag: "a list 10,000 deep", from: 3, to: Hostile.nested(10000), page: 3, reports: [] },
            { tag: "no prototype", from: 3, to: Object.create(null), page: 3, reports: [] },
            { tag: "a throwing toString", from: 3, to: Hostile.throwingToString(), page: 3, reports: [] },
            { tag: "a one-entry list", from: 3, to: [5], page: 5, reports: [5] },
            { tag: "disabled", from: 3, to: 5, disabled: true, page: 3, reports: [] },
        ]
    }

    function test_goTo(data) {
        const pager = make({ totalItems: 100, activePage: data.from, disabled: !!data.disabled })
        pager.goTo(data.to)
        compare(pager.activePage, data.page)
        compare(reported(), data.reports)
    }

    function test_clampPage() {
        const pager = make({ totalItems: 100 })
        compare([pager.clampPage(-3), pager.clampPage(1), pager.clampPage(7), pager.clampPage(11)], [1, 1, 7, 10])
    }

    // Only plain values are read as pages: an object's own conversion can throw, or
    // never end on a list that holds itself.
    function test_clampPage_outsideValues_data() {
        const cyclic = [2]
        cyclic.push(cyclic)
        return [
            { tag: "a list that holds itself", value: cyclic },
            { tag: "a throwing valueOf", value: { valueOf() { throw new Error("no number") } } },
            { tag: "no prototype", value: Object.create(null) },
            { tag: "a page as text", value: "4", page: 4 },
            { tag: "Infinity", value: Infinity, page: 10 }
        ]
    }

    function test_clampPage_outsideValues(data) {
        const pager = make({ totalItems: 100, activePage: 3 })
        const page = pager.clampPage(data.value)
        if (data.page === undefined)
            verify(isNaN(page))
        else
            compare(page, data.page)
        compare(pager.activePage, 3)
    }

    function test_pullBack_data() {
        return [
            { tag: "page still exists", from: 3, change: { pageSize: 50 }, page: 3, reports: [] },
            { tag: "page gone: to the last", from: 20, change: { pageSize: 50 }, page: 5, reports: [5] },
            { tag: "fewer items", from: 20, change: { totalItems: 35 }, page: 4, reports: [4] },
            { tag: "also while disabled", from: 20, disabled: true, change: { totalItems: 35 }, page: 4, reports: [4] },
            { tag: "a page below 1 stays", from: 0, change: { totalItems: 35 }, page: 0, reports: [] },
        ]
    }

    function test_pullBack(data) {
        const pager = make({ totalItems: 250, activePage: data.from, disabled: !!data.disabled })
        for (const key in data.change)
            pager[key] = data.change[key]
        compare(pager.activePage, data.page)
        compare(reported(), data.reports)
    }

    function test_outsideWriteIsSilent() {
        const pager = make({ totalItems: 100 })
        pager.activePage = 3
        compare(pageSpy.count, 0)
        compare(barText(pager), "1 2 [3] 4 5 … 10")
        pager.activePage = 0
        compare(barText(pager), "1 2 3 4 5 … 10", "no cell is active outside the range")
        compare(findChild(pager, "arrow-back").blocked, true)
        compare(findChild(pager, "arrow-forward").blocked, false)
        mouseClick(findChild(pager, "arrow-forward"))
        compare(pager.activePage, 1, "the free arrow brings the page back inside")
        compare(reported(), [1])
    }

    function test_pointer_data() {
        return [
            { tag: "page cell", from: 1, target: 3, page: 3, reports: [3] },
            { tag: "active cell", from: 3, target: 3, page: 3, reports: [] },
            { tag: "ellipsis takes no taps", from: 1, target: "more", page: 1, reports: [] },
            { tag: "last page", from: 1, target: 10, page: 10, reports: [10] },
            { tag: "forward arrow", from: 4, target: "arrow-forward", page: 5, reports: [5] },
            { tag: "back arrow", from: 4, target: "arrow-back", page: 3, reports: [3] },
            { tag: "back arrow blocked on the first page", from: 1, target: "arrow-back", page: 1, reports: [] },
            { tag: "forward arrow blocked on the last page", from: 10, target: "arrow-forward", page: 10, reports: [] },
            { tag: "disabled cell", from: 1, target: 3, disabled: true, page: 1, reports: [] },
            { tag: "disabled arrow", from: 4, target: "arrow-forward", disabled: true, page: 4, reports: [] },
        ]
    }

    function test_pointer(data) {
        const pager = make({ totalItems: 100, activePage: data.from, disabled: !!data.disabled })
        const item = typeof data.target === "number" || data.target === "more" ? cellFor(pager, data.target)
                                                                                : findChild(pager, data.target)
        verify(item)
        mouseClick(item)
        compare(pager.activePage, data.page)
        compare(reported(), data.reports)
    }

    // A cell with no pagination (none yet, or something else written in its
    // place) is inert and unlit, with no binding failing.
    function test_cellsWithoutPagination_data() {
        return [null, undefined, ({}), 42, "nope"].map(value => ({ tag: String(value), value: value }))
    }

    function test_cellsWithoutPagination(data) {
        const arrow = createTemporaryQmlObject("import Kyrane.Core.Pagination; ArrowCell { direction: 1 }", testCase)
        const page = createTemporaryQmlObject("import Kyrane.Core.Pagination; PageCell { page: 1 }", testCase)
        arrow.pagination = make({ totalItems: 100, pageSize: 10 })
        page.pagination = arrow.pagination
        compare(arrow.blocked, false)
        compare(page.isActive, true)
        arrow.pagination = data.value
        page.pagination = data.value
        compare(arrow.blocked, !data.value, "blocked without a pagination")
        compare(page.isActive, false)
        compare(page.__disabled, false)
    }

    // A page a host writes into a cell is shown as its text, or as none where
    // it has none that can be made: nothing ends the process, hangs or warns.
    function test_cellPageThatIsNoNumber_data() {
        const sparse = Hostile.sparse()
        return Hostile.rows([{ tag: "sparse list of 1e9", value: sparse }, { tag: "text", value: "7" }])
    }

    function test_cellPageThatIsNoNumber(data) {
        failOnWarning(/./)
        const cell = () => createTemporaryQmlObject("import Kyrane.Core.Pagination; PageCell { page: 1 }", testCase)
        const page = cell()
        const plain = cell()
        // The cell's first child is its label. Timed beside a cell of its own given a number.
        const shown = Pace.within(testCase, "the page", () => { page.page = data.value; return page.children[0].text },
                                  () => { plain.page = Hostile.baselineFor(data.value, 7); return plain.children[0].text })
        compare(typeof shown, "string")
        if (data.tag === "text")
            compare(shown, "7")
        else if (Hostile.hasNoText(data.tag) || data.tag === "sparse list of 1e9")
            compare(shown, "")
    }

    function test_singlePage() {
        const pager = make({ totalItems: 0 })
        compare(barText(pager), "[1]")
        verify(findChild(pager, "arrow-back").blocked)
        verify(findChild(pager, "arrow-forward").blocked)
        verify(pager.visible)
    }

    function test_hideonSingle_data() {
        return [
            { tag: "no items", items: 0, hide: true, visible: false },
            { tag: "one full page", items: 10, hide: true, visible: false },
            { tag: "two pages", items: 11, hide: true, visible: true },
            { tag: "off", items: 0, hide: false, visible: true },
        ]
    }

    function test_hideonSingle(data) {
        const pager = make({ totalItems: data.items, hideonSingle: data.hide })
        compare(pager.visible, data.visible)
    }

    // A gap cell shows the ellipsis glyph, made the first time the cell stands
    // for a gap: a numbered cell has none, and one that becomes a gap gets it.
    function test_gapGlyph() {
        const pager = make({ totalItems: 100 })
        const gap = cellFor(pager, "more")
        verify(gap)
        const glyphs = function(cell) {
            return Array.prototype.filter.call(cell.children, function(kid) {
                return kid.source !== undefined && kid.size !== undefined
            })
        }
        compare(glyphs(gap).length, 1)
        verify(glyphs(gap)[0].visible)
        verify(String(glyphs(gap)[0].source).length > 0)
        const first = cellFor(pager, 1)
        compare(glyphs(first).length, 0)
        first.page = "more"
        compare(glyphs(first).length, 1)
        verify(glyphs(first)[0].visible)
        first.page = 1
        compare(glyphs(first).length, 1)
        verify(!glyphs(first)[0].visible)
    }

    function test_totalLine() {
        const pager = make({ totalItems: 250 })
        const line = findChild(pager, "total")
        compare(line.visible, false)
        pager.total = true
        compare(line.visible, true)
        compare(line.text, "Total 250 Items")
        pager.totalItems = -3
        compare(line.text, "Total -3 Items", "the count is shown as given")
    }

    // --- the size select ---

    function selectLabels(select) {
        return select.options.map(function(o) { return o.label })
    }

    // By keys: the list's rows are placed by the popup layer, keys reach them wherever they land.
    function pickSize(select, index) {
        select.setFocus()
        keyClick(Qt.Key_Space)
        verify(select.__open)
        keyClick(Qt.Key_Home)
        for (let i = 0; i < index; ++i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(select, "__open", false)
    }

    function test_sizeRows() {
        const pager = make({ totalItems: 250, pageSize: 20, pageSizeOptions: "10,20,50" })
        const select = pager.sizeSelect
        compare(selectLabels(select), ["10 / page", "20 / page", "50 / page"])
        compare(select.value, "20", "the row of the current size is selected at start")
        pager.pageSize = 50
        compare(select.value, "50", "a size set by code selects its row")
        compare(sizeSpy.count, 1)
        pager.pageSizeOptions = "5,50"
        compare(selectLabels(select), ["5 / page", "50 / page"])
        compare(select.value, "50")
    }

    function test_sizePicks_data() {
        return [
            { tag: "another size", from: 3, row: 1, size: 20, sizeEvents: 1, page: 3, reports: [] },
            { tag: "the current size", from: 3, row: 0, size: 10, sizeEvents: 0, page: 3, reports: [] },
            { tag: "a larger size pulls the page back", from: 20, row: 2, size: 50, sizeEvents: 1, page: 5, reports: [5] },
        ]
    }

    function test_sizePicks(data) {
        const pager = make({ totalItems: 250, activePage: data.from, pageSizeOptions: "10,20,50" })
        pickSize(pager.sizeSelect, data.row)
        compare(pager.pageSize, data.size)
        compare(sizeSpy.count, data.sizeEvents)
        compare(pager.activePage, data.page)
        compare(reported(), data.reports)
        compare(pager.sizeSelect.value, String(data.size))
    }

    Component {
        id: readerComponent
        Item {
            property alias pager: pager
            // A host binding on the members, read while the pagination is made.
            readonly property Item select: pager.sizeSelect
            readonly property Item field: pager.jumperField
            KyPagination { id: pager; totalItems: 100 }
        }
    }

    // A bare pagination makes its select and field only when they show or are read;
    // a reader always finds the same hidden items, in their places in the bar.
    function test_hiddenPartsMadeOnRead() {
        const pager = make({ totalItems: 100 })
        compare(findChild(pager, "size-select"), null)
        compare(findChild(pager, "jumper-field"), null)
        const select = pager.sizeSelect
        verify(select)
        compare(select.objectName, "size-select")
        compare(select.visible, false)
        compare(select.options.length, 0)
        compare(pager.sizeSelect, select)
        compare(findChild(pager, "size-select"), select)
        const bar = findChild(pager, "bar")
        compare(select.parent, bar)
        compare(bar.children[1], select)
        const field = pager.jumperField
        compare(field.objectName, "jumper-field")
        compare(field.parent, findChild(pager, "jumper"))
        compare(field.max, 10)
        pager.totalItems = 250
        compare(field.max, 25)
        pager.pageSizeOptions = "10,20"
        compare(pager.sizeSelect, select)
        verify(select.visible)
        compare(selectLabels(select), ["10 / page", "20 / page"])

        const host = createTemporaryObject(readerComponent, testCase)
        verify(host.select)
        compare(host.select, host.pager.sizeSelect)
        compare(host.field, host.pager.jumperField)
        compare(host.field.objectName, "jumper-field")
    }

    // --- the Go-to field ---

    function test_jumperTyping_data() {
        return [
            { tag: "one digit", text: "3", page: 3, reports: [3] },
            { tag: "digit by digit", from: 3, text: "12", page: 12, reports: [1, 12] },
            { tag: "clamped to the last page", from: 3, text: "99", page: 25, reports: [9, 25] },
            { tag: "0 goes to the first page", from: 4, text: "0", page: 1, reports: [1] },
            { tag: "text that is no number", text: "ab", page: 1, reports: [] },
        ]
    }

    function test_jumperTyping(data) {
        const pager = make({ totalItems: 250, jumper: true, activePage: data.from || 1 })
        const field = pager.jumperField
        verify(findChild(pager, "jumper").visible)
        compare(field.max, 25)
        field.setFocus()
        tryVerify(function() { return field.hasFocus })
        for (let i = 0; i < data.text.length; ++i)
            keyClick(data.text[i])
        compare(pager.activePage, data.page)
        compare(reported(), data.reports)
    }

    function test_jumperMovesOnlyWhileFocused() {
        const pager = make({ totalItems: 250, jumper: true })
        const field = pager.jumperField
        verify(!field.hasFocus)
        field.value = 7
        compare(pager.activePage, 1, "a change without focus moves nothing")
        field.setFocus()
        tryVerify(function() { return field.hasFocus })
        keyClick(Qt.Key_Up)
        compare(pager.activePage, 8, "Up moves at once while focused")
        compare(reported(), [8])
        pager.goTo(3)
        compare(field.value, 7 + 1, "the field is not updated by other moves")
    }

    // A part that hides while it holds the focus gives it up: no key reaches a
    // hidden field or select.
    function test_hiddenPartGivesUpFocus_data() {
        return [
            { tag: "jumper turned off", part: "field", act: p => { p.jumper = false } },
            { tag: "hidden on a single page", part: "field", act: p => { p.hideonSingle = true; p.totalItems = 5 } },
            { tag: "select, sizes emptied", part: "select", act: p => { p.pageSizeOptions = "" } },
            { tag: "select, hidden on a single page", part: "select", act: p => { p.hideonSingle = true; p.totalItems = 5 } },
        ]
    }

    function test_hiddenPartGivesUpFocus(data) {
        const pager = make({ totalItems: 250, jumper: true, pageSizeOptions: "10,20" })
        const part = data.part === "field" ? pager.jumperField : pager.sizeSelect
        part.setFocus()
        tryVerify(function() { return part.hasFocus })
        data.act(pager)
        verify(!part.visible)
        verify(!part.hasFocus)
        keyClick("3")
        keyClick(Qt.Key_Down)
        compare(pager.activePage, 1)
        compare(pager.pageSize, 10)
    }

    // An entry out of range shows the field's error under its box; "Go to"
    // stays on the box's centre line, with the page cells.
    function test_jumperLabelStaysOnTheBox_data() {
        return [
            { tag: "out of range", text: "99", error: true },
            { tag: "in range", text: "3", error: false },
        ]
    }

    function test_jumperLabelStaysOnTheBox(data) {
        const pager = make({ totalItems: 100, jumper: true })
        const field = pager.jumperField
        const row = findChild(pager, "jumper")
        const label = row.children[0]
        compare(label.text, "Go to")
        field.setFocus()
        tryVerify(function() { return field.hasFocus })
        for (let i = 0; i < data.text.length; ++i)
            keyClick(data.text[i])
        field.setBlur()
        compare(field.invalid, data.error)
        compare(field.showsError, data.error)
        // The rows place their items at their next polish.
        tryCompare(row, "height", field.height)
        waitForItemPolished(findChild(pager, "bar"))
        const box = findChild(field, "box")
        const boxMiddle = box.mapToItem(pager, 0, box.height / 2).y
        compare(label.mapToItem(pager, 0, label.height / 2).y, boxMiddle)
        const cell = cellFor(pager, 1)
        compare(cell.mapToItem(pager, 0, cell.height / 2).y, boxMiddle, "on the cells' line too")
    }
}
