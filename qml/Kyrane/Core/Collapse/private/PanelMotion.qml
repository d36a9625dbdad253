import QtQuick
import Kyrane.Core.Theme

// The motion of a section, made on its first change once its stack holds it: the
// body eases open or shut, the chevron turns faster. Each run starts where the last
// one stands, so a change mid-way turns back smoothly.
QtObject {
    id: motion

    required property var panel
    // Given at creation: what the section showed before the change that made the motion.
    property real openness
    property real chevron

    readonly property NumberAnimation bodyRun: NumberAnimation {
        target: motion
        property: "openness"
        duration: Foundation.collapseTransitionDuration
        easing.type: Easing.InOutQuad
    }
    readonly property NumberAnimation chevronRun: NumberAnimation {
        target: motion
        property: "chevron"
        duration: 100
    }

    Component.onCompleted: motion.panel.__motionStart.connect(motion.follow)

    function follow() {
        const to = motion.panel.active ? 1 : 0
        motion.bodyRun.stop()
        motion.chevronRun.stop()
        if (Theme.reducedMotion) {
            motion.openness = to
            motion.chevron = to
            return
        }
        motion.bodyRun.to = to
        motion.chevronRun.to = to
        motion.bodyRun.start()
        motion.chevronRun.start()
    }
}
