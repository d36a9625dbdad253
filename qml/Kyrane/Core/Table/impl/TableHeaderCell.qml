pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Table.impl

// One header cell: filter trigger with its popup field, the label as sort
// target, the sort glyph and the resize grip. Every action is an operation of
// the table.
Item {
    id: cell

    Component.onCompleted: TableEngine.adopt(cell, cell.table)

    property var table
    property var column
    property int columnIndex: 0
    readonly property string key: TableSupport.textOf(cell.column.key, "")
    readonly property bool sorted: cell.table.sortKey === cell.key && cell.table.sortDirection !== "none"
    readonly property real columnWidth: cell.table.layout.widths[cell.columnIndex] || 0
    readonly property string labelText: cell.column.label === undefined || cell.column.label === null
                                        ? "" : TableSupport.textOf(cell.column.label, "")

    readonly property alias filterTrigger: trigger
    readonly property alias filtered: trigger.active
    readonly property alias sortTarget: label
    readonly property bool sortable: !!cell.column.sortable
    readonly property bool filterable: !!cell.column.filterable

    function sort() {
        cell.table.toggleSort(cell.column)
    }

    // A part the column no longer offers gives the focus to the table, as the
    // selection cells do; each keeps its Tab stop until it has let go.
    onSortableChanged: {
        if (!cell.sortable && label.activeFocus)
            cell.table.forceActiveFocus(Qt.OtherFocusReason)
    }
    onFilterableChanged: {
        if (!cell.filterable && trigger.activeFocus)
            cell.table.forceActiveFocus(Qt.OtherFocusReason)
    }

    x: cell.table.selectionWidth + (cell.table.layout.xs[cell.columnIndex] || 0)
    width: cell.columnWidth
    height: cell.table.rowHeight

    HoverHandler {
        cursorShape: cell.column.sortable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    Row {
        id: group

        anchors.verticalCenter: parent.verticalCenter
        x: cell.column.align === "center" ? (cell.width - group.width) / 2
         : cell.column.align === "right" ? cell.width - group.width - Foundation.spacingSmall
         : Foundation.spacingSmall
        spacing: Foundation.spacing3xsmall

        Item {
            id: trigger

            readonly property alias hovered: triggerHover.hovered
            readonly property bool active: TableSupport.ownEntry(cell.table.columnFilters, cell.column.key) !== undefined
            readonly property QtObject filterSurface: filterPart.item ? (filterPart.item as TableFilterPart).popup : null
            readonly property Item filterInput: filterPart.item ? (filterPart.item as TableFilterPart).field : null

            objectName: "table-filter-" + cell.key
            visible: cell.column.filterable
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            activeFocusOnTab: cell.filterable || trigger.activeFocus

            Accessible.role: Accessible.Button
            Accessible.name: "Filter " + cell.labelText
            Accessible.onPressAction: {
                if (filterPart.item)
                    (filterPart.item as TableFilterPart).popup.toggle()
            }

            Keys.onPressed: (event) => {
                if ((event.key === Qt.Key_Space || event.key === Qt.Key_Return) && filterPart.item) {
                    (filterPart.item as TableFilterPart).popup.toggle()
                    event.accepted = true
                }
            }

            HoverHandler {
                id: triggerHover

                cursorShape: Qt.PointingHandCursor
            }

            // Made the first time the column offers a filter.
            FieldPart {
                id: filterPart

                source: "qrc:/qt/qml/Kyrane/Core/Table/impl/TableFilterPart.qml"
                parentItem: trigger
                owner: cell
                active: cell.filterable
            }
        }

        Text {
            id: label

            objectName: "table-sort-" + cell.key
            anchors.verticalCenter: parent.verticalCenter
            text: cell.labelText
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: cell.table.headerText
            activeFocusOnTab: cell.sortable || label.activeFocus

            Accessible.role: Accessible.ColumnHeader
            Accessible.name: cell.labelText
            Accessible.onPressAction: cell.sort()

            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return) {
                    cell.sort()
                    event.accepted = true
                }
            }

            TapHandler {
                enabled: cell.column.sortable
                onTapped: cell.sort()
            }
        }

        // Made the first time the column can be sorted.
        FieldPart {
            source: "qrc:/qt/qml/Kyrane/Core/Table/impl/TableSortGlyph.qml"
            parentItem: group
            owner: cell
            active: cell.sortable
        }
    }

    // Made the first time the table's columns can be resized.
    FieldPart {
        source: "qrc:/qt/qml/Kyrane/Core/Table/impl/TableResizeGrip.qml"
        parentItem: cell
        owner: cell
        active: cell.table.resizable
    }
}
