pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// The shadow under a rounded surface, filling its parent (the surface's own
// rectangle). Without `spec` it is the base shadow of every popup: two faint
// layers, lower and to the right. With a CSS box shadow ("dx dy blur color") it
// is a few widening layers: no shader and no off-screen pass either way.
Item {
    id: shadow

    property string spec: ""
    property real radius: 0
    // The base layers' colour; a box shadow brings its own.
    property color color: Foundation.colorBlackAlpha6
    readonly property var parts: PopupGeometry.boxShadow(shadow.spec)

    anchors.fill: parent
    z: -1

    Repeater {
        model: PopupGeometry.shadowLayers(shadow.spec)

        Rectangle {
            required property var modelData

            anchors.fill: parent
            anchors.leftMargin: modelData.left
            anchors.topMargin: modelData.top
            anchors.rightMargin: modelData.right
            anchors.bottomMargin: modelData.bottom
            radius: Math.max(0, shadow.radius + modelData.grow)
            color: modelData.color ?? shadow.color
            opacity: modelData.opacity
        }
    }
}
