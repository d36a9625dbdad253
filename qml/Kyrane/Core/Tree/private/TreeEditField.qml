import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl

// The rename field that stands in for the label while the row is editing.
Item {
    id: part

    required property KyTreeItem owner

    visible: part.owner.editing
    anchors.verticalCenter: parent.verticalCenter
    width: field.width
    height: field.height

    // A row that turns disabled or stops offering a rename closes the field with no
    // commit; a closed field hands its focus back to the row.
    Connections {
        target: part.owner
        function onDisabledChanged() { TreeSupport.refuseEntry(part.owner) }
        function onEditableChanged() { TreeSupport.refuseEntry(part.owner) }
        function onValueChanged() { TreeSupport.leaveNode(part.owner) }
        function onEditingChanged() {
            if (!part.owner.editing)
                TreeSupport.leaveField(part.owner, field)
        }
    }

    Rectangle {
        x: -2
        y: -2
        width: field.width + 4
        height: field.height + 4
        radius: 2
        color: Theme.semantic.backgroundDefault
        border.width: 1
        border.color: Theme.semantic.borderBrandDefault
    }

    TextInput {
        id: field

        objectName: "editField"
        width: Math.max(80, field.contentWidth + 8)
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.tree.itemTextEnabled
        selectByMouse: true
        clip: true
        Component.onCompleted: part.owner.__editInput = field

        Keys.onReturnPressed: part.owner.commitEdit()
        Keys.onEscapePressed: part.owner.editing = false
        onActiveFocusChanged: {
            if (!field.activeFocus)
                part.owner.commitEdit()
        }
    }
}
