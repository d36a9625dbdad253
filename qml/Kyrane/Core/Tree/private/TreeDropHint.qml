import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Tree

// Where a dragged row would land: a bar above or below this row, or a frame round it.
Rectangle {
    id: part

    required property KyTreeItem owner

    objectName: "dropHint"
    visible: part.owner.dropHint !== ""
    z: 5
    x: part.owner.level * part.owner.indent
    y: part.owner.dropHint === "after" ? part.owner.height - 2 : 0
    width: part.owner.width - part.x
    height: part.owner.dropHint === "into" ? part.owner.height : 2
    color: part.owner.dropHint === "into" ? "transparent" : Theme.semantic.borderBrandBold
    border.width: part.owner.dropHint === "into" ? 1 : 0
    border.color: Theme.semantic.borderBrandBold
}
