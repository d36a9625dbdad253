import QtQuick
import Kyrane.Core.Theme

// The focus ring of a section's header, made the first time the header takes focus.
Rectangle {
    id: ring

    required property var panel

    objectName: "collapse-focus"
    anchors.fill: parent
    visible: ring.parent.activeFocus
    color: "transparent"
    border.width: 2
    border.color: ring.panel.look === "ghost" ? Theme.collapse.ghostHeaderBorderFocus
                : ring.panel.look === "borderless" ? Theme.collapse.borderlessHeaderBorderFocus
                : Theme.collapse.defaultHeaderBorderFocus
}
