pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Input
import Kyrane.Core.Popup
import Kyrane.Core.Table.impl

// A filterable column's glyph and its popup with the filter field, in the
// header cell's trigger: made the first time the column offers a filter, so
// that a column without one makes no popup and no field.
Item {
    id: part

    required property TableHeaderCell owner
    readonly property TableHeaderCell cell: part.owner
    readonly property alias popup: popup
    readonly property alias field: field

    anchors.fill: parent

    KyIcon {
        anchors.centerIn: parent
        source: Icons.tableFilter
        size: "xsmall"
        color: part.cell.filtered ? Theme.semantic.iconBrandDefault : Theme.semantic.iconSubtler
    }

    KyTriggeredPopup {
        id: popup

        property bool initializing: false

        objectName: "table-filter-popup-" + part.cell.key
        trigger: "click"
        position: "bottomLeft"
        focus: true
        padding: Foundation.spacingXsmall
        implicitWidth: 200 + 2 * Foundation.spacingXsmall
        implicitHeight: field.implicitHeight + 2 * Foundation.spacingXsmall
        contentItem: content

        // Filled on opening only; the change this causes is no edit.
        onAboutToShow: {
            popup.initializing = true
            const current = TableSupport.ownEntry(part.cell.table.columnFilters, part.cell.column.key)
            field.value = current === undefined || current === null ? "" : TableSupport.textOf(current, "")
            popup.initializing = false
        }
        onOpened: focusTimer.restart()
        onVisibleChanged: {
            if (popup.visible)
                focusTimer.restart()
        }

        readonly property Timer focusTimer: Timer {
            interval: 1
            onTriggered: {
                if (popup.visible)
                    field.setFocus()
            }
        }

        readonly property Item __content: Item {
            id: content

            implicitWidth: 200
            implicitHeight: field.implicitHeight

            KyInput {
                id: field

                objectName: "table-filter-field-" + part.cell.key
                width: 200
                size: "small"
                placeholder: part.cell.labelText
                onChanged: (detail) => {
                    if (popup.visible && !popup.initializing)
                        part.cell.table.setColumnFilter(part.cell.column.key, detail.value)
                }
            }
        }
    }
}
