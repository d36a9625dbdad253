pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import "ProgressMath.js" as ProgressMath

// The segment parts, made the first time the bar has a segment. They end at
// the value: the rest of the track stays empty.
Repeater {
    id: parts

    required property var bar

    readonly property var list: {
        const stops = ProgressMath.stops(parts.bar.segment)
        return stops.length > 0 ? ProgressMath.parts(stops, parts.bar.value, "default", "default") : []
    }
    // The bar hides its plain fill while there are parts.
    onListChanged: parts.bar._parts = parts.list
    Component.onCompleted: parts.bar._parts = parts.list

    model: parts.bar.indeterminate ? [] : parts.list
    delegate: Rectangle {
        required property var modelData
        required property int index
        objectName: "progress-part"
        // Each part runs from the start and lies under the ones before it,
        // so every boundary shows the fill's rounded end.
        z: parts.list.length - index
        width: parts.bar.width * modelData.to / 100
        height: parts.bar.height
        radius: height / 2
        color: ProgressMath.fillColor(Theme.progress, modelData.status)
    }
}
