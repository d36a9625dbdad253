import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// The remove glyph, made when a tag first turns removable.
KyIcon {
    id: glyph

    // The KyTag this part belongs to.
    required property var tag
    // The label it follows.
    required property Item label

    objectName: "tag-remove"
    x: glyph.label.x + glyph.label.implicitWidth + Foundation.spacing3xsmall
    y: (glyph.tag.height - glyph.height) / 2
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
