import QtQuick
import Kyrane.Core.Theme

// A numbered sample box of the flex pages.
Rectangle {
    id: control

    property string label: ""
    property real side: 48

    width: control.side
    height: control.side
    radius: Foundation.borderRadiusMedium
    color: Theme.flex.itemBackgroundEnabled
    border.width: 1
    border.color: Theme.flex.containerBorderEnabled

    Text {
        anchors.centerIn: parent
        text: control.label
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.semantic.textDefault
    }
}
