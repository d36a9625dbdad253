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
    onSelected: {
        mark.owner.clearValue()
        mark.owner.setFocus()
    }

    HoverHandler {
        id: markHover
    }
}
