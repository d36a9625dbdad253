import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Input

// The search variant's glyph, 16 px whatever the input's size.
TrailingIcon {
    id: glyph

    required property KyInput owner

    objectName: "searchGlyph"
    visible: glyph.owner.variant === "search" && !glyph.owner.isPassword
    source: Icons.inputSearch
    size: "medium"
    color: glyph.owner.iconColor
}
