pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl

// Guide lines over the first 26 px of a row: one per outer level, the
// innermost half high on a last row, and the stroke into the row.
Item {
    id: part

    required property KyTreeItem owner

    objectName: "guides"
    visible: part.owner.line
    width: part.owner.level * part.owner.indent
    height: TreeSupport.rowHeight

    Repeater {
        model: part.owner.level

        Rectangle {
            required property int index

            objectName: "guide" + index
            x: index * part.owner.indent + 11
            width: 1
            height: index === part.owner.level - 1 && part.owner.last ? 13 : TreeSupport.rowHeight
            color: Theme.tree.lineBorderEnabled
        }
    }

    Rectangle {
        objectName: "stroke"
        visible: part.owner.level > 0
        x: (part.owner.level - 1) * part.owner.indent + 11
        y: 12
        width: part.owner.indent - 11 - 2
        height: 1
        color: Theme.tree.lineBorderEnabled
    }
}
