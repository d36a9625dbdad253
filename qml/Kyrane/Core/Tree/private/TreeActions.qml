import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl

// Edit, Add and Remove, shown while the pointer is on the row or a field is open.
Row {
    id: part

    required property KyTreeItem owner

    objectName: "actions"
    anchors.verticalCenter: parent.verticalCenter
    visible: part.owner.showActions
    onVisibleChanged: TreeSupport.leavePart(part.owner, part)

    KyButton {
        objectName: "editButton"
        visible: part.owner.editable
        size: "small"
        variant: "borderless"
        iconOnly: true
        tooltip: "Edit"
        onClicked: part.owner.startEditing()

        KyIcon { size: "small"; source: Icons.treeEdit }
    }

    KyButton {
        objectName: "addButton"
        visible: part.owner.appendable
        size: "small"
        variant: "borderless"
        iconOnly: true
        tooltip: "Add"
        onClicked: part.owner.startAdding()

        KyIcon { size: "small"; source: Icons.treeAdd }
    }

    KyButton {
        objectName: "removeButton"
        visible: part.owner.removable
        size: "small"
        variant: "borderless"
        iconOnly: true
        tooltip: "Remove"
        onClicked: part.owner.remove()

        KyIcon { size: "small"; source: Icons.treeRemove }
    }
}
