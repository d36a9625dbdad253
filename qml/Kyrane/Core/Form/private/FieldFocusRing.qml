import QtQuick
import Kyrane.Core.Theme

// A field's focus ring, one pixel outside its box. Made by FieldState the
// first time the field shows it.
Rectangle {
    property real boxRadius: 0
    property color outline: "transparent"

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -1
    radius: boxRadius + 1
    color: "transparent"
    border.width: Theme.px(Foundation.borderSmall)
    border.color: outline
}
