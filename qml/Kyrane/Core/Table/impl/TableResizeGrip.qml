import QtQuick
import Kyrane.Core.Table.impl

// A header cell's resize grip at its right edge, made the first time the
// table's columns can be resized: a table whose cannot makes none.
Item {
    id: part

    required property TableHeaderCell owner

    objectName: "table-resize-" + part.owner.key
    visible: part.owner.table.resizable
    x: part.owner.width - 4
    width: 8
    height: part.owner.height

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.SplitHCursor
    }

    DragHandler {
        id: drag

        property real startWidth: 0

        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: {
            if (drag.active) {
                drag.startWidth = part.owner.columnWidth
            } else {
                part.owner.table.setColumnWidth(part.owner.column.key, Math.round(part.owner.columnWidth))
            }
        }
        onTranslationChanged: {
            if (!drag.active)
                return
            part.owner.table.columnWidths = TableSupport.keyedCopy(part.owner.table.columnWidths, part.owner.column.key,
                                                                 Math.max(part.owner.table.widthOf(part.owner.column.minWidth),
                                                                          drag.startWidth + drag.activeTranslation.x))
        }
    }
}
