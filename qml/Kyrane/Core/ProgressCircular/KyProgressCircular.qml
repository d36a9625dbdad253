pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import "private/ProgressMath.js" as ProgressMath

// A ring progress: a track, the fill arc (or the segment arcs) clockwise from
// the top, and in the middle the value or the status glyph.
Item {
    id: control

    property real percent: 0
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

    readonly property int _diameter: ({ small: 56, medium: 92, large: 128 })[control.size] || 92
    readonly property int _numberHeight: ({ small: 12, medium: 20, large: 30 })[control.size] || 20
    readonly property string _status: control.status === "error" || control.status === "complete"
                                               ? control.status : "default"
    readonly property real _stroke: control._diameter * 2 / 40
    readonly property real _radius: control._diameter * 18 / 40

    function _arcColor(status) {
        return Theme.progressCircular[({ error: "progressCircluarErrorBorderEnabled",
                                         complete: "progressCircluarCompleteBorderEnabled" })[status]
                                      || "progressCircluarInprogressBorderEnabled"]
    }

    // With a value the arcs stop there; at 0 the stops alone say how far the ring fills.
    readonly property var _parts: {
        const stops = ProgressMath.stops(control.segment)
        const end = control.value > 0 ? control.value : (stops.length > 0 ? stops[stops.length - 1].percent : 0)
        return ProgressMath.parts(stops, end, control._status, "")
    }

    // The value the fill arc shows, eased towards `value`.
    property real _shown: control.value
    Behavior on _shown {
        enabled: !Theme.reducedMotion
        NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
    }

    property bool _ready: false
    Component.onCompleted: control._ready = true
    onValueChanged: if (control._ready) control.changed(control.value)

    implicitWidth: control._diameter
    implicitHeight: control._diameter

    Accessible.role: Accessible.ProgressBar
    Accessible.name: control.indeterminate ? "Loading" : Math.round(control.value) + "%"

    component Arc: Shape {
        id: arc
        property real from: 0
        property real sweep: 0
        property color color
        property real stroke: 0
        property real radius: 0
        ShapePath {
            strokeColor: arc.color
            strokeWidth: arc.stroke
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: arc.radius
                radiusY: arc.radius
                startAngle: arc.from - 90
                sweepAngle: arc.sweep
            }
        }
    }

    Item {
        id: rings
        anchors.fill: parent
        // The default renderer has no antialiasing of its own.
        layer.enabled: true
        layer.samples: 4

        Arc {
            objectName: "progress-track"
            width: control.width
            height: control.height
            stroke: control._stroke
            radius: control._radius
            sweep: 360
            color: Theme.progressCircular.progressCircluarInitialInnerBackgroundEnabled
        }
        Arc {
            objectName: "progress-fill"
            width: control.width
            height: control.height
            stroke: control._stroke
            radius: control._radius
            visible: !control.indeterminate && control._parts.length === 0
            sweep: control._shown * 3.6
            color: control._arcColor(control._status)
        }
        Repeater {
            model: control.indeterminate ? [] : control._parts
            delegate: Arc {
                required property var modelData
                objectName: "progress-part"
                width: control.width
                height: control.height
                stroke: control._stroke
                radius: control._radius
                from: modelData.from * 3.6
                sweep: (modelData.to - modelData.from) * 3.6
                color: control._arcColor(modelData.status)
            }
        }
        // Made on first need, as a Repeater: a Loader's bound component fails to load here in Qt 6.4.
        Repeater {
            model: control.indeterminate ? 1 : 0
            delegate: Arc {
                id: runner
                objectName: "progress-runner"
                width: control.width
                height: control.height
                stroke: control._stroke
                radius: control._radius
                sweep: 144
                color: control._arcColor(control._status)
                RotationAnimation on rotation {
                    running: !Theme.reducedMotion && runner.visible
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                }
            }
        }
    }

    Text {
        objectName: "progress-number"
        anchors.centerIn: parent
        visible: !control.hideText && !control.indeterminate && control._status === "default"
        text: Math.round(control.value) + "%"
        textFormat: Text.PlainText
        color: Theme.progressCircular.progressCircluarInitialInnerTextEnabled
        font.family: Theme.fontFamily
        font.pixelSize: control._numberHeight
        Behavior on color {
            enabled: !Theme.reducedMotion
            ColorAnimation { duration: 300 }
        }
    }
    Repeater {
        model: !control.hideText && !control.indeterminate && control._status !== "default" ? 1 : 0
        delegate: KyIcon {
            objectName: "progress-glyph"
            anchors.centerIn: parent
            width: control._diameter * 0.32
            height: control._diameter * 0.32
            source: control._status === "error" ? Icons.progressCircularError : Icons.progressCircularComplete
            color: Theme.progressCircular[control._status === "error" ? "progressCircluarErrorIconEnabled"
                                                                     : "progressCircluarCompleteIconEnabled"]
        }
    }
}
