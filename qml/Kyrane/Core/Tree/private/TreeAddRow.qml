import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl

// The entry row for a new child, under the row box while the row is adding.
Rectangle {
    id: part

    required property KyTreeItem owner

    objectName: "addRow"
    visible: part.owner.adding
    x: (part.owner.level + 1) * part.owner.indent
    y: TreeSupport.rowHeight
    width: Math.max(160, field.contentWidth + 40)
    height: 24
    radius: Foundation.borderRadiusSmall
    color: Theme.semantic.backgroundDefault
    border.width: 1
    border.color: Theme.semantic.borderBrandDefault

    // A row that turns disabled or stops taking children closes the entry with no
    // commit; a closed entry hands its focus back to the row.
    Connections {
        target: part.owner
        function onDisabledChanged() { TreeSupport.refuseEntry(part.owner) }
        function onAppendableChanged() { TreeSupport.refuseEntry(part.owner) }
        function onValueChanged() { TreeSupport.leaveNode(part.owner) }
        function onAddingChanged() {
            part.follow()
            if (!part.owner.adding)
                TreeSupport.leaveField(part.owner, field)
        }
    }

    // The row grows by the entry row as it opens and shrinks back as it closes.
    function follow() {
        const to = part.owner.adding ? TreeSupport.rowHeight : 0
        motion.stop()
        if (Theme.reducedMotion || part.owner.__added === to) {
            part.owner.__added = to
            return
        }
        motion.to = to
        motion.start()
    }

    NumberAnimation {
        id: motion

        target: part.owner
        property: "__added"
        duration: Foundation.transitionFast
        easing.type: Easing.Linear
    }

    TextInput {
        id: field

        objectName: "addField"
        x: Foundation.spacingXsmall
        width: part.width - 2 * Foundation.spacingXsmall
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.tree.itemTextEnabled
        selectByMouse: true
        clip: true
        Component.onCompleted: part.owner.__addInput = field

        Keys.onReturnPressed: part.owner.commitAdd()
        Keys.onEscapePressed: part.owner.adding = false
        onActiveFocusChanged: {
            if (!field.activeFocus)
                part.owner.commitAdd()
        }

        Text {
            anchors.fill: parent
            visible: field.text === ""
            text: part.owner.appendPlaceholder
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font: field.font
            color: Theme.semantic.textSubtlest
        }
    }
}
