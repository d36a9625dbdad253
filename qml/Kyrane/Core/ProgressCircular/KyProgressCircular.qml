import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Spinner.impl
import "private/ProgressMath.js" as ProgressMath

// A ring progress: a track, the fill arc (or the segment arcs) clockwise from
// the top, and in the middle the value or the status glyph. Segment arcs, the
// indeterminate runner and the glyph are made on first need.
Item {
    id: control

    // A var, so that anything a host writes is taken in (and counts as 0 unless it is a number).
    property var percent: 0
    property string size: "medium"
    property string status: "default"
    property bool hideText: false
    property bool indeterminate: false
    property var segment: []

    readonly property real value: ProgressMath.clamp(control.percent)

    signal changed(real percent)

    function getValue() {
        return control.value
    }

    readonly property int _diameter: control.size === "small" ? 56 : control.size === "large" ? 128 : 92
    readonly property int _numberHeight: control.size === "small" ? 12 : control.size === "large" ? 30 : 20
    readonly property string _status: control.status === "error" || control.status === "complete"
                                               ? control.status : "default"
    readonly property real _stroke: control._diameter * 2 / 40
    readonly property real _radius: control._diameter * 18 / 40
    readonly property bool _glyphShown: !control.hideText && !control.indeterminate && control._status !== "default"

    // With a value the arcs stop there; at 0 the stops alone say how far the ring fills.
    readonly property var _parts: {
        // Most instances have no segment: skip the library call.
        const segment = control.segment
        if (Array.isArray(segment) && segment.length === 0)
            return []
        const stops = ProgressMath.stops(segment)
        if (stops.length === 0)
            return []
        const end = control.value > 0 ? control.value : stops[stops.length - 1].percent
        return ProgressMath.parts(stops, end, control._status, "")
    }

    property bool _ready: false
    Component.onCompleted: control._ready = true
    onValueChanged: if (control._ready) control.changed(control.value)

    property Item _segments: null
    property Item _runner: null
    property Item _glyph: null
    on_PartsChanged: {
        if (control._parts.length > 0 && !control._segments)
            control._segments = Qt.createComponent("private/RingParts.qml")
                    .createObject(control, { ring: control })
    }
    onIndeterminateChanged: {
        if (control.indeterminate && !control._runner)
            control._runner = Qt.createComponent("private/RingRunner.qml")
                    .createObject(control, { ring: control })
    }
    on_GlyphShownChanged: {
        if (control._glyphShown && !control._glyph)
            control._glyph = Qt.createComponent("private/RingGlyph.qml")
                    .createObject(control, { ring: control })
    }
    implicitWidth: control._diameter
    implicitHeight: control._diameter

    Accessible.role: Accessible.ProgressBar
    Accessible.name: control.indeterminate ? "Loading" : Math.round(control.value) + "%"

    // One painted item draws the track and, over it, the fill; segments and the
    // runner draw over both and clear the fill's colour.
    ArcItem {
        objectName: "progress-fill"
        width: control.width
        height: control.height
        stroke: control._stroke
        radius: control._radius
        trackColor: Theme.progressCircular.progressCircluarInitialInnerBackgroundEnabled
        // Eases to a new value, like a Behavior.
        easing: Theme.reducedMotion ? 0 : 500
        sweep: control.value * 3.6
        color: control.indeterminate || control._parts.length > 0
               ? "transparent" : ProgressMath.arcColor(Theme.progressCircular, control._status)
    }

    Text {
        id: number
        objectName: "progress-number"
        // Centred as anchors would (an odd whole width takes the extra half pixel on
        // the left), without an anchors object per ring.
        x: control.width / 2 - (Math.floor(number.width) % 2 === 1 ? number.width + 1 : number.width) / 2
        y: control.height / 2 - (Math.floor(number.height) % 2 === 1 ? number.height + 1 : number.height) / 2
        visible: !control.hideText && !control.indeterminate && control._status === "default"
        text: Math.round(control.value) + "%"
        textFormat: Text.PlainText
        color: Theme.progressCircular.progressCircluarInitialInnerTextEnabled
        font.family: Theme.fontFamily
        font.pixelSize: control._numberHeight
    }
}
