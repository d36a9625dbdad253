import QtQuick

// Hand cursor and tap, made when an avatar first turns clickable.
Item {
    id: input

    // The KyAvatar this part belongs to.
    required property var avatar

    anchors.fill: parent

    HoverHandler {
        enabled: input.avatar.interactive
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        enabled: input.avatar.interactive
        onTapped: input.avatar.activate()
    }
}
