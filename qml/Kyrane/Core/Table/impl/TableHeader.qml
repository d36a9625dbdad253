pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The header strip: the select-all cell and one cell per column, moved with
// the body's horizontal scroll, with its bottom line over them.
Item {
    id: header

    property var table
    property real scrollX: 0
    readonly property bool multiple: header.table.selectionMode === "multiple"
    readonly property int shownCount: header.table.__shown.count
    readonly property bool allSelected: header.shownCount > 0 && header.table.selectedVisibleCount === header.shownCount
    // The column and part whose focus waits through a rebuild of the cells.
    property var held: null

    function release() {
        header.held = null
    }

    clip: true

    onMultipleChanged: {
        if (!header.multiple && selectAll.activeFocus)
            header.table.forceActiveFocus(Qt.OtherFocusReason)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.semantic.backgroundDefault
    }

    Rectangle {
        anchors.fill: parent
        color: header.table.headerBackground
    }

    Item {
        id: strip

        objectName: "table-header-strip"
        x: -header.scrollX
        width: header.table.contentWidth
        height: header.height

        Item {
            id: selectAll

            objectName: "table-select-all"
            visible: header.table.selectable
            width: header.table.selectionWidth
            height: header.height
            // Kept while it holds the focus: the table takes the focus first.
            activeFocusOnTab: header.multiple || selectAll.activeFocus

            Accessible.role: header.multiple ? Accessible.CheckBox : Accessible.NoRole
            Accessible.name: header.multiple ? qsTr("Select all visible rows") : ""
            Accessible.checked: header.allSelected
            Accessible.onToggleAction: {
                if (header.multiple)
                    header.table.toggleAll()
            }

            Keys.onPressed: (event) => {
                if (header.multiple && (event.key === Qt.Key_Space || event.key === Qt.Key_Return)) {
                    header.table.toggleAll()
                    event.accepted = true
                }
            }

            // Made the first time the table takes several rows.
            FieldPart {
                source: "qrc:/qt/qml/Kyrane/Core/Table/impl/TableSelectAll.qml"
                parentItem: selectAll
                owner: header
                active: header.multiple
            }
        }

        // A new list of places for every new set of columns, so the cells are made
        // anew; the columns themselves stay script values, as the host gave them,
        // which the engine would otherwise copy whole into a variant list.
        Repeater {
            model: header.table.normalizedColumns.map((column, place) => place)

            // A new set of columns makes every cell anew: the focus on a column's
            // label or filter trigger waits on the table and goes to the same part
            // of that column's new cell, when it still offers one.
            onItemRemoved: (index, item) => {
                const cell = item as TableHeaderCell
                const part = cell === null ? "" : cell.sortTarget.activeFocus ? "sort"
                           : cell.filterTrigger.activeFocus ? "filter" : ""
                if (part === "")
                    return
                header.held = { key: cell.key, part: part }
                header.table.forceActiveFocus(Qt.OtherFocusReason)
                Lifetime.later(header, header.release)
            }
            onItemAdded: (index, item) => {
                const cell = item as TableHeaderCell
                if (cell === null || header.held === null || cell.key !== header.held.key)
                    return
                const target = header.held.part === "sort" ? cell.sortTarget : cell.filterTrigger
                header.held = null
                if (target.activeFocusOnTab && header.table.activeFocus)
                    target.forceActiveFocus(Qt.TabFocusReason)
            }

            TableHeaderCell {
                required property int index

                table: header.table
                column: header.table.normalizedColumns[index]
                columnIndex: index
            }
        }
    }

    Rectangle {
        objectName: "table-header-line"
        y: header.height - 1
        width: header.width
        height: 1
        color: header.table.lineColor
    }
}
