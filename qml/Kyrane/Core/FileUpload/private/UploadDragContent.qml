import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// What the zone shows while files are dragged over it, made on the first drag.
Column {
    id: content

    // The upload.
    required property var owner

    readonly property string match: content.owner.dragMatch

    anchors.centerIn: parent
    spacing: Foundation.spacing2xsmall
    visible: content.owner.dragActive

    KyIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: "xxlarge"
        source: content.match === "none" ? Icons.fileUploadNotAllowed
              : content.match === "some" ? Icons.fileUploadWarning : Icons.fileUploadUpload
        color: content.match === "none" ? Theme.semantic.iconError
             : content.match === "some" ? Theme.semantic.textWarning : Theme.semantic.iconBrandBold
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: content.match === "none" ? Theme.message("upload.type", {}, "File type is not allowed")
            : content.match === "some" ? Theme.message("upload.partial", {}, "Some files will be skipped")
            : Theme.message("upload.drop", {}, "Drop to upload")
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textDefault
    }
}
