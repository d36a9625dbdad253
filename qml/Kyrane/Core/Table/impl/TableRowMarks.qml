import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Checkbox

// What a row's selection cell shows and takes: the checkbox of "multiple", the
// dot of "single", and the press that toggles the row. Made the first time the
// table takes a selection: a table without one makes none of it per row.
MouseArea {
    id: marks

    required property TableRowBox owner
    readonly property alias indicator: indicator

    anchors.fill: parent
    cursorShape: Qt.PointingHandCursor
    onClicked: marks.owner.toggle()

    KyCheckbox {
        id: indicator

        anchors.centerIn: parent
        visible: marks.owner.table !== null && marks.owner.table.selectionMode === "multiple"
        enabled: false
        checked: marks.owner.selected
    }

    Rectangle {
        anchors.centerIn: parent
        visible: marks.owner.table !== null && marks.owner.table.selectionMode === "single"
        width: 16
        height: 16
        radius: 8
        color: marks.owner.selected ? Theme.semantic.backgroundBrandBold : "transparent"
        border.width: marks.owner.selected ? 0 : 1
        border.color: Theme.semantic.borderDefault

        Rectangle {
            anchors.centerIn: parent
            visible: marks.owner.selected
            width: 6
            height: 6
            radius: 3
            color: "white"
        }
    }
}
