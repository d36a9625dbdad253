import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Select

// The clear mark, made the first time the select has something to clear.
KyIcon {
    id: mark

    required property KySelect owner

    objectName: "clearMark"
    x: mark.owner.__arrow.x - mark.owner.contentGap - mark.width
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    visible: mark.owner.__showClear
    source: Icons.selectClear
    size: mark.owner.iconSize
    color: markHover.hovered ? Theme.select.clearableIconHover : Theme.select.clearableIconEnabled
    selectable: true
    accessibleName: "Clear"
    // Through the support singleton: 6.4's compiled call of a document method on
    // the typed owner fails now that the field's base is native.
    onSelected: {
        SelectSupport.clear(mark.owner)
        SelectSupport.focusBox(mark.owner)
    }

    HoverHandler {
        id: markHover
    }
}
