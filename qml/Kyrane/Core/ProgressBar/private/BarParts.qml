pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import "ProgressMath.js" as ProgressMath

// The segment parts, made the first time the bar has a segment.
Repeater {
    id: parts

    required property var bar

    model: parts.bar.indeterminate ? [] : parts.bar._parts
    delegate: Rectangle {
        required property var modelData
        required property int index
        objectName: "progress-part"
        // Each part runs from the start and lies under the ones before it,
        // so every boundary shows the fill's rounded end.
        z: parts.bar._parts.length - index
        width: parts.bar.width * modelData.to / 100
        height: parts.bar.height
        radius: height / 2
        color: ProgressMath.fillColor(Theme.progress, modelData.status)
    }
}
