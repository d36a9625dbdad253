import QtQuick
import Kyrane.Core.Theme

// The focus ring of a row, over its label.
Rectangle {
    id: ring

    required property var row

    objectName: "nav-focus"
    anchors.fill: parent
    visible: ring.row.activeFocus
    color: "transparent"
    border.width: 2
    border.color: Theme.nav.focusoutline
}
