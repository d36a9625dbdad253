import QtQuick
import Kyrane.Core.Theme

// The zone's focus ring, made the first time the zone takes focus.
Rectangle {
    id: ring

    // The upload.
    required property var owner

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -2
    radius: Foundation.borderRadiusMedium + 2
    color: "transparent"
    border.width: 1
    border.color: Theme.semantic.focusOutline
    visible: ring.owner.hasFocus && !ring.owner.disabled
}
