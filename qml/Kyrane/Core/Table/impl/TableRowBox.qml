import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Table.impl

// One row of the body: background, hover, the tap on the row and the selection
// cell. It holds the row's key and finds its row again through the key; the
// key, the selection and the names of the box and its parts follow the row
// natively, so that a row moved into the box by a scroll makes no script value.
Rectangle {
    id: box

    property var table
    property int rowIndex: -1
    readonly property alias modelData: state.key
    readonly property alias selected: state.selected
    readonly property alias selectionCell: selectionCell
    readonly property alias hovered: hover.hovered
    readonly property alias tap: tap

    signal nextRow(bool forward)

    function toggle() {
        box.table.toggleRow(box.table.rowForKey(box.modelData))
    }

    visible: box.rowIndex >= 0
    // The table goes before its rows when its parent goes: a row left without
    // it for that moment reads nothing of it.
    y: box.table ? box.rowIndex * box.table.rowHeight : 0
    width: box.table ? box.table.body.contentWidth : 0
    height: box.table ? box.table.rowHeight : 0
    color: !box.table ? "transparent"
         : box.selected ? box.table.selectedBackground
         : hover.hovered || (box.table.striped && box.rowIndex % 2 === 1) ? Theme.semantic.backgroundSubtlest
         : "transparent"

    Behavior on color {
        enabled: !Theme.reducedMotion

        ColorAnimation {
            duration: Foundation.transitionXFast
        }
    }

    TableRowState {
        id: state

        keys: box.table ? box.table.__keys : null
        shown: box.table ? box.table.__shown : null
        row: box.rowIndex
        box: box
        selectionCell: selectionCell
        indicator: marks.item ? (marks.item as TableRowMarks).indicator : null
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        id: tap

        acceptedButtons: Qt.LeftButton
        onTapped: (point) => {
            if (box.table.selectable && point.position.x < box.table.selectionWidth)
                return
            box.table.activateRow(box.table.rowForKey(box.modelData), box.rowIndex)
        }
    }

    Rectangle {
        objectName: "table-solid-row-line"
        anchors.bottom: parent.bottom
        width: box.width
        height: 1
        color: box.table ? box.table.lineColor : "transparent"
        visible: box.table !== null && box.table.rowLines && box.table.lineStyle === "solid"
    }

    Item {
        id: selectionCell

        visible: box.table !== null && box.table.selectable
        width: box.table ? box.table.selectionWidth : 0
        height: box.table ? box.table.rowHeight : 0
        // Kept while it holds the focus: the table takes the focus first.
        activeFocusOnTab: (box.table !== null && box.table.selectable) || selectionCell.activeFocus

        Accessible.role: box.table !== null && box.table.selectionMode === "multiple" ? Accessible.CheckBox : Accessible.RadioButton
        Accessible.checked: box.selected
        Accessible.onToggleAction: box.toggle()

        // Return only: the keypad's Enter is no toggle.
        Keys.onPressed: (event) => {
            if (box.table.selectable && (event.key === Qt.Key_Space || event.key === Qt.Key_Return)) {
                box.toggle()
                event.accepted = true
            }
        }
        Keys.onTabPressed: (event) => {
            event.accepted = true
            box.nextRow(true)
        }
        Keys.onBacktabPressed: (event) => {
            event.accepted = true
            box.nextRow(false)
        }

        FieldPart {
            id: marks

            source: "qrc:/qt/qml/Kyrane/Core/Table/impl/TableRowMarks.qml"
            parentItem: selectionCell
            owner: box
            active: box.table !== null && box.table.selectable
        }
    }
}
