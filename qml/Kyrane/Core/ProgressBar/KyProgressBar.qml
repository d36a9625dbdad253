import QtQuick
import Kyrane.Core.Theme
import "private/ProgressMath.js" as ProgressMath

// A linear progress bar: a rounded track, a fill (or segment parts) and the
// value label, drawn twice so the part over the fill reads in the inverse
// colour. Segment parts, the runner and the inverse label are made on first need.
Item {
    id: control

    // A var, so that anything a host writes is taken in (and counts as 0 unless it is a number).
    property var percent: 0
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

    // The parts end at the value: the rest of the track stays empty. Most
    // instances have no segment: skip the library calls.
    readonly property var _parts: {
        const segment = control.segment
        if (Array.isArray(segment) && segment.length === 0)
            return []
        const stops = ProgressMath.stops(segment)
        return stops.length > 0 ? ProgressMath.parts(stops, control.value, "default", "default") : []
    }
    readonly property real _fillWidth: control.width * control.value / 100
    // The "progress-" positions sit in the fill, and fall back to its left end while it is short.
    readonly property real _labelX: {
        const pad = Foundation.spacingXsmall
        const w = label.implicitWidth
        const position = control.valuePosition
        const narrow = control._fillWidth <= 50
        switch (position) {
        case "left": return pad
        case "right": return control.width - w - pad
        case "progress-left": return pad
        case "progress-center": return narrow ? pad : (control._fillWidth - w) / 2
        case "progress-right": return narrow ? pad : control._fillWidth - w - pad
        }
        return (control.width - w) / 2
    }
    readonly property bool _labelMeetsFill: label.visible && control._fillWidth > control._labelX

    property bool _ready: false
    Component.onCompleted: control._ready = true
    onValueChanged: if (control._ready) control.changed(control.value)

    property Item _segments: null
    property Item _runner: null
    property Item _inverse: null
    on_PartsChanged: {
        if (control._parts.length > 0 && !control._segments)
            control._segments = Qt.createComponent("private/BarParts.qml").createObject(track, { bar: control })
    }
    onIndeterminateChanged: {
        if (control.indeterminate && !control._runner)
            control._runner = Qt.createComponent("private/BarRunner.qml").createObject(track, { bar: control })
    }
    on_LabelMeetsFillChanged: {
        if (control._labelMeetsFill && !control._inverse)
            control._inverse = Qt.createComponent("private/BarInverseLabel.qml")
                    .createObject(control, { bar: control, label: label })
    }
    implicitWidth: 240
    implicitHeight: 20

    Accessible.role: Accessible.ProgressBar
    Accessible.name: control.indeterminate ? "Loading" : Math.round(control.value) + "%"

    Rectangle {
        id: track
        width: control.width
        height: control.height
        radius: height / 2
        color: Theme.progress.lineInitialInnerBackgroundEnabled
        clip: true

        Rectangle {
            objectName: "progress-fill"
            visible: !control.indeterminate && control._parts.length === 0
            width: control._fillWidth
            height: control.height
            radius: height / 2
            color: ProgressMath.fillColor(Theme.progress, control.status)
        }
    }

    Text {
        id: label
        objectName: "progress-label"
        visible: !control.hidePercent && !control.indeterminate
        x: control._labelX
        y: (control.height - label.height) / 2
        text: Math.round(control.value) + "%"
        textFormat: Text.PlainText
        color: Theme.semantic.textDefault
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
