pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Spinner
import Kyrane.Core.Templates
import Kyrane.Core.Table.impl

// A data table over plain column descriptors and row objects: filters, a
// stable sort, selection by row keys, merged cells and resizable columns. The
// body makes boxes only for the rows that the window shows through it and
// every clipping item around it, plus a margin, and cells only for the
// columns its width shows, and reuses them as it or the page scrolls, so
// 100,000 rows cost what a screenful does, with or without a set height.
Item {
    id: control

    property var columns: []
    property var rows: []
    property string rowKey: "id"
    property string selectionMode: "none"
    property string variant: "horizontal"
    property string lineStyle: "solid"
    property bool striped: false
    property bool compact: false
    property bool stickyHeader: true
    property bool hideHeader: false
    property bool rowHeader: false
    property string emptyText: "No data"
    property string sortKey: ""
    property string sortDirection: "none"
    property var selectedKeys: []
    property bool loading: false
    property bool resizable: false
    property var columnFilters: ({})
    property var columnWidths: ({})
    property color selectedBackground: Theme.semantic.backgroundSubtlest
    // Made when first read: a list of 100,000 script objects is no part of a first frame.
    property alias rowIdentities: keyIndex.identities
    property int nextRowIdentity: 1

    readonly property var sourceRows: control.rows
    readonly property var normalizedColumns: TableSupport.normalizeColumns(control.columns)
    // Made when first read, in C++ and at full length: the table's own parts read
    // the shown rows by place, so a first frame copies none of them.
    readonly property alias visibleRows: shown.list
    readonly property var layout: control.computeLayout()
    // Computed when read: the body asks only for the cells of the rows in view.
    readonly property alias cells: cellCache.value
    readonly property var emptyCell: ({ x: 0, y: 0, w: 0, h: 0, text: "", align: "left", header: false, merged: false })
    readonly property bool selectable: control.selectionMode !== "none"
    readonly property real rowHeight: control.compact ? Foundation.componentMedium : Foundation.componentLarge
    readonly property real selectionWidth: control.selectable ? Foundation.componentLarge : 0
    readonly property real contentWidth: control.selectionWidth + control.layout.total
    readonly property bool rowLines: control.variant === "horizontal" || control.variant === "full"
    readonly property bool columnLines: control.variant === "vertical" || control.variant === "full"
    readonly property bool frame: control.variant !== "none"
    readonly property bool empty: !control.loading && shown.count === 0
    readonly property int selectedVisibleCount: internal.countSelected(shown.revision, control.__keyRevision)
    readonly property color lineColor: Theme.semantic.borderDefault
    readonly property color headerBackground: Theme.semantic.backgroundSubtlest
    readonly property color headerText: Theme.semantic.textDefault
    readonly property color cellText: Theme.semantic.textDefault

    readonly property alias body: body
    readonly property alias header: header
    readonly property alias lineCanvas: lineCanvas

    // Moves whenever the keys or the selection change: bindings that ask the key
    // index pass it on so that they follow.
    readonly property int __keyRevision: keyIndex.revision
    readonly property alias __shown: shown
    readonly property alias __keys: keyIndex
    property bool __complete: false

    // The window of rows that have boxes: as many as the tallest view the window
    // and the clipping items around the body allow, which a scroll leaves alone,
    // and a margin each way, placed over what shows. A span that starts above
    // the window is drawn from its first row, cut to it. None before the table
    // is complete or while nothing shows: a table takes its full height until
    // its anchors apply, a window lays its items out at 0 x 0 until it is shown,
    // and a new count makes every box anew.
    readonly property int __margin: 3
    readonly property int __windowRows: control.__complete && viewport.extent > 0
                                        ? Math.min(shown.count, Math.ceil(viewport.extent / control.rowHeight) + 1
                                                                + 2 * control.__margin)
                                        : 0
    readonly property int __firstRow: Math.max(0, Math.min(shown.count - control.__windowRows,
                                                           Math.floor((body.contentY + viewport.top) / control.rowHeight)
                                                           - control.__margin))
    // Likewise the columns: as many as the body's width can show at once, and
    // one more each way, placed over what shows.
    readonly property int __columnMargin: 1
    readonly property int __windowColumns: Math.min(control.normalizedColumns.length,
                                                    TableSupport.columnsInView(control.layout, body.width)
                                                    + 2 * control.__columnMargin)
    readonly property int __firstColumn: Math.max(0, Math.min(control.normalizedColumns.length - control.__windowColumns,
                                                              TableSupport.firstColumnAfter(control.layout,
                                                                                            body.contentX - control.selectionWidth)
                                                              - control.__columnMargin))
    signal sortChanged(var detail)
    signal selectionChanged(var detail)
    signal rowClicked(var detail)
    signal filterChanged(var detail)
    signal columnResized(var detail)

    function getSelectedRows() {
        return keyIndex.selectedRows()
    }

    function clearSelection() {
        control.applySelection([])
    }

    function setSelectedKeys(keys) {
        control.applySelection(TableSupport.keyTexts(keys))
    }

    // A key or direction with no text is bad input: nothing changes.
    function setSort(key, direction) {
        const name = TableSupport.textOf(key)
        const way = direction === undefined ? "asc" : TableSupport.textOf(direction)
        if (name === undefined || way === undefined)
            return
        // A host may handle a change by removing the table: what is gone reports no more.
        const self = control
        self.sortKey = name
        self.sortDirection = way
        if (Lifetime.alive(self))
            self.sortChanged({ key: self.sortKey, direction: self.sortDirection })
    }

    // Read as a condition: undefined, as no argument, hides the overlay.
    function setLoading(loading) {
        control.loading = !!loading
    }

    function scrollToTop() {
        body.contentY = 0
    }

    function setColumnFilter(key, value) {
        const text = value === undefined || value === null ? "" : TableSupport.textOf(value)
        if (text === undefined || TableSupport.textOf(key) === undefined)
            return
        const filters = TableSupport.keyedCopy(control.columnFilters, key, text === "" ? undefined : text)
        const self = control
        self.columnFilters = filters
        if (Lifetime.alive(self))
            self.filterChanged({ key: key, value: text, filters: TableSupport.keyedCopy(filters) })
    }

    function getColumnFilters() {
        return TableSupport.keyedCopy(control.columnFilters)
    }

    function clearFilters() {
        const self = control
        self.columnFilters = {}
        if (Lifetime.alive(self))
            self.filterChanged({ key: "", value: "", filters: {} })
    }

    function setColumnWidth(key, width) {
        if (TableSupport.textOf(key) === undefined)
            return
        const wide = (typeof width === "number" ? width : OutsideData.number(width)) > 0
        const widths = TableSupport.keyedCopy(control.columnWidths, key, wide ? width : undefined)
        const self = control
        self.columnWidths = widths
        if (Lifetime.alive(self))
            self.columnResized({ key: key, width: width, widths: TableSupport.keyedCopy(widths) })
    }

    function keyOf(row) {
        return keyIndex.keyOf(row)
    }

    function isSelected(row) {
        return keyIndex.selectedRow(row)
    }

    function rowForKey(key) {
        const text = TableSupport.textOf(key)
        return text === undefined ? null : keyIndex.rowForKey(text)
    }

    function toggleRow(row) {
        const key = control.keyOf(row)
        const chosen = control.isSelected(row)
        if (control.selectionMode === "single")
            control.applySelection(chosen ? [] : [key])
        else if (control.selectionMode === "multiple")
            control.applySelection(chosen ? control.selectedKeys.filter((k) => k !== key)
                                          : control.selectedKeys.concat([key]))
    }

    function activateRow(row, index) {
        const self = control
        control.rowClicked({ row: row, index: index, key: control.keyOf(row) })
        if (Lifetime.alive(self) && control.selectable)
            control.toggleRow(row)
    }

    function toggleAll() {
        if (shown.count > 0 && control.selectedVisibleCount === shown.count)
            control.applySelection([])
        else
            control.applySelection(keyIndex.keysOf(shown))
    }

    function toggleSort(column) {
        if (!column || column.sortable !== true)
            return
        // sortKey is a string; a column key may be a number.
        const next = control.sortKey !== TableSupport.textOf(column.key, "") || control.sortDirection === "none" ? "asc"
                   : control.sortDirection === "asc" ? "desc" : "none"
        control.setSort(column.key, next)
    }

    function applySelection(keys) {
        const result = keyIndex.known(keys)
        if (TableSupport.sameKeys(result, control.selectedKeys))
            return
        const self = control
        self.selectedKeys = result
        if (Lifetime.alive(self))
            self.selectionChanged({ selectedKeys: result.slice(), selectedRows: self.getSelectedRows() })
    }

    function reconcileRows() {
        const self = control
        control.nextRowIdentity = keyIndex.reconcile(control.rows, control.rowKey, control.nextRowIdentity, shown)
        if (Lifetime.alive(self))
            control.applySelection(control.selectedKeys)
    }

    function computeVisible() {
        return TableSupport.visible(control.rows, control.columnFilters, control.sortKey, control.sortDirection)
    }

    function titleCase(key) {
        return TableSupport.titleCase(key)
    }

    function computeLayout() {
        return TableSupport.layout(control.normalizedColumns, control.columnWidths, control.width, control.selectionWidth)
    }

    function computeCells() {
        return TableSupport.cells(shown.spans(control.normalizedColumns), control.visibleRows, control.normalizedColumns,
                                  control.layout, control.rowHeight, control.rowHeader)
    }

    function widthOf(w) {
        return TableSupport.widthOf(w)
    }

    clip: true
    transform: Translate {
        x: viewport.snapX
        y: viewport.snapY
    }
    implicitWidth: 480
    implicitHeight: (control.hideHeader ? 0 : control.rowHeight)
                    + Math.max(64, shown.count * control.rowHeight)

    onRowsChanged: {
        if (control.__complete)
            control.reconcileRows()
    }
    onRowKeyChanged: {
        if (control.__complete)
            control.reconcileRows()
    }
    onSelectedKeysChanged: keyIndex.select(control.selectedKeys)
    onSelectableChanged: {
        if (!control.selectable)
            internal.yieldRows()
    }
    onHideHeaderChanged: {
        if (control.hideHeader && TableSupport.holdsFocus(header))
            control.forceActiveFocus(Qt.OtherFocusReason)
    }

    onVisibleRowsChanged: cellCache.invalidate()
    onNormalizedColumnsChanged: cellCache.invalidate()
    onLayoutChanged: cellCache.invalidate()
    onRowHeightChanged: cellCache.invalidate()
    onRowHeaderChanged: cellCache.invalidate()
    Component.onCompleted: {
        control.__complete = true
        keyIndex.select(control.selectedKeys)
        control.reconcileRows()
    }

    // The table's own steps between its parts, which no host calls: a child
    // with an id, off the table's members.
    QtObject {
        id: internal

        function countSelected(shownRevision, revision) {
            return shownRevision >= 0 && revision >= 0 ? keyIndex.countSelected(shown) : 0
        }

        // Place p sits in slot p % count of a window of `count` from `first`.
        function slotPlace(slot, first, count) {
            return count <= 0 ? -1 : first + ((slot - first) % count + count) % count
        }

        // Row r sits in slot r % count, so a scroll by one row hands one slot over.
        function rowOfSlot(slot) {
            return internal.slotPlace(slot, control.__firstRow, control.__windowRows)
        }

        // Brings row r just into view, scrolling the body or else the page around
        // the table, and gives its selection cell the focus, so Tab walks every row
        // although only a window of them has boxes.
        function focusRow(r) {
            if (r < 0 || r >= shown.count)
                return false
            const top = r * control.rowHeight
            if (top < body.contentY)
                body.contentY = top
            else if (top + control.rowHeight > body.contentY + body.height)
                body.contentY = Math.max(0, top + control.rowHeight - body.height)
            const y = top - body.contentY
            if (y < viewport.top || y + control.rowHeight > viewport.bottom)
                TableSupport.reveal(control, body.y + y, control.rowHeight)
            const box = rowRepeater.itemAt(r % control.__windowRows) as TableRowBox
            if (!box || box.rowIndex !== r)
                return false
            box.selectionCell.forceActiveFocus(Qt.TabFocusReason)
            return true
        }

        // The focused row's box now shows another row, or is gone: the focus waits
        // on the row's key, off the boxes, until the row has a box again.
        function holdRow(key, place) {
            rowHolder.place = place
            rowHolder.forceActiveFocus(Qt.TabFocusReason)
            keyIndex.heldKey = key
            Lifetime.later(control, internal.placeHeldRow)
        }

        // The held row's box takes the focus back if the window shows the row (a
        // box coming to show it later takes it then, `heldRowShown`); a row no longer
        // shown (filtered out, replaced, paged away) gives the focus to the table.
        function placeHeldRow() {
            if (!rowHolder.activeFocus)
                return
            const r = keyIndex.placeOf(shown, keyIndex.heldKey, rowHolder.place)
            rowHolder.place = r
            if (r < 0) {
                control.forceActiveFocus(Qt.OtherFocusReason)
                return
            }
            if (r < control.__firstRow || r >= control.__firstRow + control.__windowRows)
                return
            const box = rowRepeater.itemAt(r % control.__windowRows) as TableRowBox
            if (box && box.rowIndex === r)
                box.selectionCell.forceActiveFocus(Qt.TabFocusReason)
        }

        // A part the table turns off gives its focus to the table before it leaves
        // the Tab chain: Qt keeps the Tab stop of the focused item, with a warning.
        function yieldRows() {
            let held = rowHolder.activeFocus || focusHead.activeFocus || focusTail.activeFocus
            for (let i = 0; i < rowRepeater.count && !held; ++i) {
                const box = rowRepeater.itemAt(i) as TableRowBox
                held = box !== null && box.selectionCell.activeFocus
            }
            if (held)
                control.forceActiveFocus(Qt.OtherFocusReason)
        }

        function leaveBody(forward) {
            const edge = forward ? focusTail : focusHead
            const next = edge.nextItemInFocusChain(forward)
            if (next && next !== edge)
                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        }
    }

    TableKeys {
        id: keyIndex

        onHeldRowLeft: (key, place) => internal.holdRow(key, place)
        onHeldRowShown: (cell) => {
            if (rowHolder.activeFocus)
                (cell as Item).forceActiveFocus(Qt.TabFocusReason)
        }
    }

    TableRows {
        id: shown

        rows: control.rows
        filters: control.columnFilters
        sortKey: control.sortKey
        sortDirection: control.sortDirection
        columns: control.normalizedColumns
    }

    TableViewport {
        id: viewport

        table: control
        view: body
        armed: shown.count > 0
    }

    TableCache {
        id: cellCache

        compute: () => control.computeCells()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.semantic.backgroundDefault
    }

    // Declared before the body so that Tab reaches the header's controls first;
    // its z keeps it above every other layer.
    TableHeader {
        id: header

        table: control
        z: 1
        y: control.stickyHeader ? 0 : -body.contentY
        width: control.width
        height: control.rowHeight
        visible: !control.hideHeader
        scrollX: body.contentX
    }

    Flickable {
        id: body

        objectName: "body"
        x: 0
        y: control.hideHeader ? 0 : control.rowHeight
        width: control.width
        height: control.height - body.y
        contentWidth: Math.max(body.width, control.contentWidth)
        contentHeight: shown.count * control.rowHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // Tab enters the rows at the first one and Shift+Tab at the last, whatever
        // slot holds them.
        Item {
            id: focusHead

            activeFocusOnTab: control.selectable && shown.count > 0
            onActiveFocusChanged: {
                if (focusHead.activeFocus && !internal.focusRow(0))
                    internal.leaveBody(true)
            }
        }

        Repeater {
            id: rowRepeater

            model: control.__windowRows

            // A box the window no longer needs (a new count makes them all anew)
            // goes with the focus it holds. Its tap handler stops watching first:
            // Qt 6.4's reads its item's window at the release of a press it
            // watched, and warns once the box is out of the window.
            onItemRemoved: (index, item) => {
                const box = item as TableRowBox
                if (box === null)
                    return
                box.tap.enabled = false
                if (box.selectionCell.activeFocus)
                    internal.holdRow(box.modelData, box.rowIndex)
            }

            TableRowBox {
                id: rowBox

                required property int index

                table: control
                rowIndex: internal.rowOfSlot(rowBox.index)
                onNextRow: (forward) => {
                    if (!internal.focusRow(rowBox.rowIndex + (forward ? 1 : -1)))
                        internal.leaveBody(forward)
                }
            }
        }

        // The cells, native: a plain cell is its text alone, its padding keeping
        // it a row high around its place in the cell and clear of the cell's
        // sides; boxes for backgrounds, merged borders and solid column lines
        // lie beneath the texts only while some cell shows one.
        TableCells {
            id: cellTexts

            rows: shown
            layout: control.layout
            firstRow: control.__firstRow
            rowCount: control.__windowRows
            firstColumn: control.__firstColumn
            columnCount: control.__windowColumns
            start: control.selectionWidth
            rowHeight: control.rowHeight
            padding: Foundation.spacingSmall
            rowHeader: control.rowHeader
            family: Theme.fontFamily
            color: control.cellText
            headerColor: control.headerBackground
            mergedColor: Theme.semantic.backgroundDefault
            lineColor: control.lineColor
            mergedBorders: control.rowLines && control.lineStyle === "solid"
            columnLines: control.columnLines && control.lineStyle === "solid"
            // What shows, followed only until a frame has shown the rows.
            settled: viewport.settled
            shownTop: viewport.settled ? 0 : body.contentY + viewport.top
            shownBottom: viewport.settled ? 0 : body.contentY + viewport.bottom
            shownLeft: viewport.settled ? 0 : body.contentX - control.selectionWidth
            shownRight: viewport.settled ? 0 : body.contentX + body.width - control.selectionWidth
        }

        TableLines {
            id: lineCanvas

            table: control
            cells: cellTexts
            z: 2
            // Still while hidden, so that a scroll asks for no painting.
            x: lineCanvas.visible ? body.contentX : 0
            y: lineCanvas.visible ? body.contentY + viewport.top : 0
            // No surface while solid lines need none: a page's scroll resizes it.
            width: lineCanvas.visible ? body.width : 0
            height: lineCanvas.visible ? viewport.bottom - viewport.top : 0
            firstRow: control.__firstRow
            rowCount: control.__windowRows
            firstColumn: control.__firstColumn
            columnCount: control.__windowColumns
        }

        Item {
            id: focusTail

            activeFocusOnTab: control.selectable && shown.count > 0
            onActiveFocusChanged: {
                if (focusTail.activeFocus && !internal.focusRow(shown.count - 1))
                    internal.leaveBody(false)
            }
        }
    }

    // Holds the focus for a focused row that has no box at the moment; its keys
    // act on that row, as the row's selection cell would.
    Item {
        id: rowHolder

        property int place: -1

        objectName: "table-row-holder"
        onActiveFocusChanged: {
            if (!rowHolder.activeFocus)
                keyIndex.heldKey = ""
        }
        Keys.onPressed: (event) => {
            if (control.selectable && (event.key === Qt.Key_Space || event.key === Qt.Key_Return)) {
                const row = control.rowForKey(keyIndex.heldKey)
                if (row !== null)
                    control.toggleRow(row)
                event.accepted = true
            }
        }
        Keys.onTabPressed: (event) => {
            event.accepted = true
            if (!internal.focusRow(rowHolder.place + 1))
                internal.leaveBody(true)
        }
        Keys.onBacktabPressed: (event) => {
            event.accepted = true
            if (!internal.focusRow(rowHolder.place - 1))
                internal.leaveBody(false)
        }
    }

    Text {
        objectName: "table-empty-text"
        x: body.x + (body.width - implicitWidth) / 2
        y: body.y + (body.height - implicitHeight) / 2
        visible: control.empty
        text: control.emptyText
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textSubtle
    }

    Rectangle {
        objectName: "table-loading"
        x: body.x
        y: body.y
        width: body.width
        height: body.height
        visible: control.loading
        color: Theme.semantic.backgroundDefault
        opacity: 0.7

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        KySpinner {
            anchors.centerIn: parent
            size: "medium"
        }
    }

    Rectangle {
        objectName: "table-frame"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: control.lineColor
        visible: control.frame
    }
}
