import QtQuick
import Kyrane.Core.Icon

// The glyph, tinted with the text colour.
KyIcon {
    id: glyph

    // The KyAvatar this part belongs to.
    required property var avatar

    objectName: "avatar-glyph"
    anchors.centerIn: parent
    visible: glyph.avatar.hasIcon
    source: glyph.avatar.icon
    color: glyph.avatar.textColor
    size: {
        var size = glyph.avatar.size
        return size === "medium" ? "large" : size === "large" ? "xxlarge" : "small"
    }
}
