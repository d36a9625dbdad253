import QtQuick

// Hand cursor and tap, made when an avatar first turns clickable.
Item {
    id: input

    // The KyAvatar this part belongs to.
    required property var avatar

    objectName: "avatar-input"
    anchors.fill: parent

    HoverHandler {
        enabled: input.avatar.interactive
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        enabled: input.avatar.interactive
        onTapped: {
            var avatar = input.avatar
            // A press that began before the avatar turned inert ends without a report.
            if (!avatar.interactive)
                return
            avatar.selected({
                letter: avatar.letter,
                text: avatar.text,
                icon: String(avatar.icon),
                image: String(avatar.image)
            })
        }
    }
}
