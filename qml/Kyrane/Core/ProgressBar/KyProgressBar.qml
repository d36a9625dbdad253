pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import "private/ProgressMath.js" as ProgressMath

// A linear progress bar: a rounded track, a fill (or segment parts) and the
// value label, drawn twice so the part over the fill reads in the inverse colour.
Item {
    id: control

    property real percent: 0
    property string status: "default"
    property string valuePosition: "center"
    property bool hidePercent: false
    property bool indeterminate: false
    property var segment: []

    readonly property real value: ProgressMath.clamp(control.percent)

    signal changed(real percent)

    function getValue() {
        return control.value
    }

    // The token stem of a status; "success" is what the file upload passes.
    function _stem(status) {
        return ({ error: "lineError", complete: "lineCompleted", success: "lineCompleted" })[status]
                || "lineInprogress"
    }
    function _fillColor(status) {
        return Theme.progress[control._stem(status) + "BarBackgroundEnabled"]
    }

    readonly property var _parts: {
        const stops = ProgressMath.stops(control.segment)
        return stops.length > 0 ? ProgressMath.parts(stops, 100, "default", "default") : []
    }
    readonly property real _fillWidth: control.width * control.value / 100
    // The "progress-" positions sit in the fill, and fall back to its left end while it is short.
    readonly property string _position: {
        const known = ["center", "left", "right", "progress-left", "progress-center", "progress-right"]
        const position = known.indexOf(control.valuePosition) >= 0 ? control.valuePosition : "center"
        return position.startsWith("progress-") && control._fillWidth <= 50 ? "progress-left" : position
    }
    readonly property real _labelX: {
        const pad = Foundation.spacingXsmall
        const w = label.implicitWidth
        switch (control._position) {
        case "left": return pad
        case "right": return control.width - w - pad
        case "progress-left": return pad
        case "progress-center": return (control._fillWidth - w) / 2
        case "progress-right": return control._fillWidth - w - pad
        }
        return (control.width - w) / 2
    }

    property bool _ready: false
    Component.onCompleted: control._ready = true
    onValueChanged: if (control._ready) control.changed(control.value)

    implicitWidth: 240
    implicitHeight: 20

    Accessible.role: Accessible.ProgressBar
    Accessible.name: control.indeterminate ? "Loading" : Math.round(control.value) + "%"

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Theme.progress.lineInitialInnerBackgroundEnabled
        clip: true

        Rectangle {
            id: fill
            objectName: "progress-fill"
            visible: !control.indeterminate && control._parts.length === 0
            width: control._fillWidth
            height: parent.height
            radius: height / 2
            color: control._fillColor(control.status)
        }

        Repeater {
            model: control.indeterminate ? [] : control._parts
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "progress-part"
                // Each part runs from the start and lies under the ones before it,
                // so every boundary shows the fill's rounded end.
                z: control._parts.length - index
                width: control.width * modelData.to / 100
                height: control.height
                radius: height / 2
                color: control._fillColor(modelData.status)
            }
        }

        // Made on first need, as a Repeater: a Loader's bound component fails to load here in Qt 6.4.
        Repeater {
            model: control.indeterminate ? 1 : 0
            delegate: Rectangle {
                id: runner
                objectName: "progress-runner"
                width: control.width / 2
                height: control.height
                radius: height / 2
                color: control._fillColor(control.status)
                x: Theme.reducedMotion ? control.width / 4 : 0
                NumberAnimation on x {
                    running: !Theme.reducedMotion && runner.visible
                    from: -control.width / 2
                    to: control.width
                    duration: 1500
                    loops: Animation.Infinite
                }
            }
        }
    }

    Text {
        id: label
        objectName: "progress-label"
        visible: !control.hidePercent && !control.indeterminate
        x: control._labelX
        anchors.verticalCenter: parent.verticalCenter
        text: Math.round(control.value) + "%"
        textFormat: Text.PlainText
        color: Theme.semantic.textDefault
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    // The same label again, seen only where it lies over the fill.
    Item {
        visible: label.visible
        // Segment parts colour the whole bar.
        width: control._parts.length > 0 ? control.width : control.value > 0 ? control._fillWidth : 0
        height: control.height
        clip: true
        Text {
            x: label.x
            y: label.y
            text: label.text
            textFormat: Text.PlainText
            color: Theme.progress[control._stem(control.status) + "BarTextEnabled"]
            font: label.font
        }
    }
}
