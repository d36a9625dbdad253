import QtQuick
import Kyrane.Core.Checkbox
import Kyrane.Core.Tree

// The row's check box: a display only, toggled through the row.
Item {
    id: part

    required property KyTreeItem owner

    objectName: "checkSlot"
    anchors.verticalCenter: parent.verticalCenter
    visible: part.owner.checkable
    width: box.implicitWidth
    height: box.implicitHeight

    KyCheckbox {
        id: box

        enabled: false
        checked: part.owner.checked
        indeterminate: part.owner.indeterminate
        disabled: part.owner.disabled
    }

    MouseArea {
        anchors.fill: parent
        enabled: !part.owner.disabled
        cursorShape: Qt.PointingHandCursor
        onClicked: part.owner.setChecked(!part.owner.checked)
    }
}
