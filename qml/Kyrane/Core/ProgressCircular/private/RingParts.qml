pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Spinner.impl

// The segment arcs, made the first time the ring has a segment.
Repeater {
    id: parts

    required property var ring

    model: parts.ring.indeterminate ? [] : parts.ring._parts
    delegate: ArcItem {
        required property var modelData
        objectName: "progress-part"
        width: parts.ring.width
        height: parts.ring.height
        stroke: parts.ring._stroke
        radius: parts.ring._radius
        from: modelData.from * 3.6
        sweep: (modelData.to - modelData.from) * 3.6
        color: parts.ring._arcColor(modelData.status)
    }
}
