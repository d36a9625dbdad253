import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The loading ring: the outer 3 px of the disc with the open quarter at the
// bottom, turning once a second about the disc's centre.
ArcItem {
    id: ring

    required property var step

    objectName: "step-ring"
    z: 1
    anchors.fill: parent
    visible: ring.step.showsLoading
    stroke: 3
    radius: ring.step.discSize / 2 - 1.5
    // From the top, clockwise: 135 degrees past three o'clock.
    from: 225
    sweep: 270
    color: Theme.steps.processIconIconEnabled
    running: ring.visible && ring.step.visible && !Theme.reducedMotion
    spinDuration: 1000
}
