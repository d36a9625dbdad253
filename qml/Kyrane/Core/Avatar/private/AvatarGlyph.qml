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
    // A relative name is the host's, beside the document that declared the avatar.
    source: Qt.resolvedUrl(glyph.avatar.icon, glyph.avatar)
    color: glyph.avatar.textColor
    size: {
        var size = glyph.avatar.size
        return size === "medium" ? "large" : size === "large" ? "xxlarge" : "small"
    }
}
