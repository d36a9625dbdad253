pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import "ProgressMath.js" as ProgressMath

// The segment arcs, made the first time the ring has a segment. New stops are
// reached by easing every boundary from where it is drawn, over 0.5 s.
Repeater {
    id: parts

    required property var ring

    // With a value the arcs stop there; at 0 the stops alone say how far the ring fills.
    readonly property var list: {
        const stops = ProgressMath.stops(parts.ring.segment)
        if (stops.length === 0)
            return []
        const end = parts.ring.value > 0 ? parts.ring.value : stops[stops.length - 1].percent
        return ProgressMath.parts(stops, end, parts.ring._status, "")
    }
    readonly property var goal: parts.ring.indeterminate ? [] : parts.list
    // The ring leaves its plain fill clear while there are arcs.
    onListChanged: parts.ring._parts = parts.list
    // The parts drawn when the last change came, the parts it leads to, and how far along.
    property var start: []
    property var target: []
    property real progress: 1
    readonly property var shown: parts.progress >= 1 ? parts.target
                                                     : ProgressMath.blend(parts.start, parts.target, parts.progress)
    property bool _ready: false

    readonly property NumberAnimation _ease: NumberAnimation {
        target: parts
        property: "progress"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutCubic
    }

    onGoalChanged: {
        const jump = !parts._ready || Theme.reducedMotion || parts.ring.indeterminate || parts.target.length === 0
        parts.start = jump ? [] : parts.shown
        parts.target = parts.goal
        parts._ease.stop()
        parts.progress = 1
        if (!jump)
            parts._ease.start()
    }
    Component.onCompleted: {
        parts.ring._parts = parts.list
        parts.target = parts.goal
        parts._ready = true
    }

    model: parts.progress < 1 ? Math.max(parts.start.length, parts.target.length) : parts.target.length
    delegate: ArcItem {
        required property int index
        readonly property var part: parts.shown[index] ?? { from: 0, to: 0, status: "" }
        objectName: "progress-part"
        width: parts.ring.width
        height: parts.ring.height
        stroke: parts.ring._stroke
        radius: parts.ring._radius
        from: part.from * 3.6
        sweep: (part.to - part.from) * 3.6
        color: ProgressMath.arcColor(Theme.progressCircular, part.status)
    }
}
