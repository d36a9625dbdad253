import QtQuick
import Kyrane.Core.Theme

// The focus ring of an item, 2 px outside its label; any active focus shows it,
// a tap included.
Rectangle {
    id: ring

    required property var item

    objectName: "breadcrumb-focus-ring"
    anchors.fill: parent
    anchors.margins: -2
    visible: ring.item.activeFocus && ring.item.interactive
    radius: Foundation.borderRadiusSmall
    color: "transparent"
    border.width: 1
    border.color: Theme.semantic.focusOutline
}
