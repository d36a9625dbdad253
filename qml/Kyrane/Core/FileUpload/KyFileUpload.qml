pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
import Kyrane.Core.Templates

// A field that queues local files for the host to upload: a dashed drop zone
// with a browse button, the file dialog and one row per queued file. Each file
// gets its size from the host's provider or a folder-listing probe, then the
// accept, count and size limits; batches commit in call order. The members,
// signals and methods are the native root's (UploadField), a KyFieldFrame.
UploadField {
    id: control

    readonly property alias hasFocus: zone.activeFocus
    readonly property alias hovered: zoneHover.hovered
    readonly property alias dragActive: zone.dragActive
    readonly property alias formValue: control.files
    // Written by the zone when a state or the theme moves.
    readonly property alias zoneBorder: zone.border

    value: control.files

    Column {
        width: parent.width
        spacing: Foundation.spacing2xsmall

        UploadZone {
            id: zone

            objectName: "upload-zone"

            HoverHandler {
                id: zoneHover
                objectName: "upload-hover"
                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                objectName: "upload-tap"
            }

            DropArea {
                id: drop
                objectName: "upload-drop"
            }

            Column {
                id: idle

                objectName: "upload-idle"
                spacing: Foundation.spacing2xsmall

                KyIcon {
                    objectName: "upload-icon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: Icons.fileUploadUpload
                    size: "xxlarge"
                }
                Text {
                    objectName: "upload-drag-text"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: control.dragLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                // The limits line goes here, made by the zone with the first limit.
                KyButton {
                    objectName: "upload-browse"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: control.buttonLabel
                    size: "small"
                    variant: "secondary"
                    onClicked: control.open()
                }
            }
        }
        // The file list follows the zone, made by the zone with the first file.
    }
}
