import QtQuick
import Kyrane.Core.Checkbox
import Kyrane.Core.Table.impl

// The select-all cell's checkbox and press, made the first time the table takes
// several rows: a table that takes fewer makes neither.
MouseArea {
    id: part

    required property TableHeader owner

    anchors.fill: parent
    enabled: part.owner.multiple
    cursorShape: Qt.PointingHandCursor
    onClicked: part.owner.table.toggleAll()

    KyCheckbox {
        objectName: "table-select-all-box"
        anchors.centerIn: parent
        visible: part.owner.multiple
        enabled: false
        checked: part.owner.allSelected
        indeterminate: part.owner.table.selectedVisibleCount > 0
                       && part.owner.table.selectedVisibleCount < part.owner.shownCount
    }
}
