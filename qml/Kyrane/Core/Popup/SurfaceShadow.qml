pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Popup

// A CSS box shadow ("dx dy blur color") under a rounded surface, drawn as a few
// widening rounded rectangles: no shader and no off-screen pass. It fills its
// parent, the surface's own rectangle.
Item {
    id: shadow

    property string spec: ""
    property real radius: 0
    readonly property var parts: PopupGeometry.boxShadow(shadow.spec)
    readonly property int steps: 4

    anchors.fill: parent
    z: -1

    Repeater {
        model: shadow.parts.valid ? shadow.steps : 0

        Rectangle {
            required property int index

            // Half the blur lies outside the surface's edge, half under it.
            readonly property real grow: shadow.parts.blur * ((index + 1) / shadow.steps - 0.5)

            x: shadow.parts.x - grow
            y: shadow.parts.y - grow
            width: shadow.width + 2 * grow
            height: shadow.height + 2 * grow
            radius: Math.max(0, shadow.radius + grow)
            color: shadow.parts.color
            opacity: 1 / shadow.steps
        }
    }
}
