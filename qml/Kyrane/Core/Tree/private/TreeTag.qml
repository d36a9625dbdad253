import QtQuick
import Kyrane.Core.Tag
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl

KyTag {
    id: part

    required property KyTreeItem owner

    objectName: "tag"
    anchors.verticalCenter: parent.verticalCenter
    // In a row of fixed width the buttons, while they show, take the tag's place when
    // there is no room for both.
    visible: part.owner.tagMessage !== ""
             && (part.owner.nodeWidth <= 0 || !part.owner.showActions || TreeSupport.tagFits(part.owner, part))
    size: "small"
    text: part.owner.tagMessage
    color: part.owner.tagVariant
}
