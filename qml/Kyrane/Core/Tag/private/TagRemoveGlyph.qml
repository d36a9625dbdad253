import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// The remove glyph, made when a tag first turns removable.
KyIcon {
    id: glyph

    // The KyTag this part belongs to.
    required property var tag

    objectName: "tag-remove"
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    visible: glyph.tag.removable
    source: Icons.tagClose
    size: "xxsmall"
    color: glyph.tag.removeIconColor
    selectable: !glyph.tag.disabled && !glyph.tag.readonly
    onSelected: glyph.tag.removeEvent(false)

    HoverHandler {
        onHoveredChanged: glyph.tag._glyphHovered = hovered
    }
}
