import QtQuick
import Kyrane.Core.Tag
import Kyrane.Core.Tree

KyTag {
    id: part

    required property KyTreeItem owner

    objectName: "tag"
    anchors.verticalCenter: parent.verticalCenter
    visible: part.owner.tagMessage !== ""
    size: "small"
    text: part.owner.tagMessage
    color: part.owner.tagVariant
}
