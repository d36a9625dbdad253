import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

Item {
    id: control

    default property alias content: slot.data
    property string text: "No Data"
    property url icon: Icons.emptyInbox
    property bool showText: true

    implicitWidth: Math.max(column.implicitWidth, 120)
    implicitHeight: column.implicitHeight + 2 * Foundation.spacing3xsmall

    Accessible.role: Accessible.StaticText
    Accessible.name: control.text

    Column {
        id: column

        // Centred across, but kept at the top: extra height stays empty below.
        x: (control.width - column.width) / 2
        y: Foundation.spacing3xsmall
        spacing: Foundation.spacing3xsmall

        Item {
            objectName: "empty-glyph-box"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40

            KyIcon {
                objectName: "empty-glyph"
                anchors.centerIn: parent
                // Named beside the host's document, not this one.
                source: Qt.resolvedUrl(control.icon, control)
                size: "xxxlarge"
                color: Theme.empty.defaultIconEnabled
            }
        }

        Text {
            objectName: "empty-text"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: control.showText && control.text !== ""
            text: control.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.empty.defaultTextEnabled
        }

        // Leaves its children where they are; only visual children make it show.
        Item {
            id: slot

            objectName: "empty-content"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: slot.children.length > 0
            width: slot.childrenRect.width
            height: slot.childrenRect.height
        }
    }
}
