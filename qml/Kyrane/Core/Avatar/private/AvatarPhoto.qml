import QtQuick

// The photo, loaded out of sight and painted clipped to the circle inside the border.
Item {
    id: photo

    // The KyAvatar this part belongs to.
    required property var avatar

    anchors.fill: parent
    anchors.margins: 1

    Image {
        id: picture

        visible: false
        asynchronous: true
        // A relative name is the host's, beside the document that declared the avatar.
        source: Qt.resolvedUrl(photo.avatar.image, photo.avatar)
        onStatusChanged: {
            photo.avatar._photoStatus = picture.status
            if (picture.status === Image.Ready)
                canvas.requestPaint()
        }
    }

    Canvas {
        id: canvas

        objectName: "avatar-photo"
        anchors.fill: parent
        visible: photo.avatar.hasImage
        onWidthChanged: canvas.requestPaint()
        onPaint: {
            var ctx = canvas.getContext("2d")
            ctx.reset()
            if (!photo.avatar.hasImage || picture.implicitWidth <= 0 || picture.implicitHeight <= 0)
                return
            ctx.save()
            ctx.beginPath()
            ctx.arc(canvas.width / 2, canvas.height / 2, canvas.width / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            // Cover the circle: the larger scale, centred.
            var scale = Math.max(canvas.width / picture.implicitWidth, canvas.height / picture.implicitHeight)
            var w = picture.implicitWidth * scale
            var h = picture.implicitHeight * scale
            ctx.drawImage(picture, (canvas.width - w) / 2, (canvas.height - h) / 2, w, h)
            ctx.restore()
        }
    }
}
