import QtQuick
import QtQuick.Shapes
import Kyrane.Core.Theme

// A 270-degree arc that turns while its sweep breathes between 2 and 270 degrees;
// standing still it is a three-quarter circle.
Item {
    id: arc

    property real diameter: 16
    property color color: Theme.spinner.icon
    property bool running: false

    property real sweep: 270

    implicitWidth: arc.diameter
    implicitHeight: arc.diameter

    Shape {
        id: shape
        anchors.fill: parent
        // The default renderer has no antialiasing of its own.
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: arc.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: arc.diameter / 2
                centerY: arc.diameter / 2
                radiusX: arc.diameter / 2 - 1
                radiusY: arc.diameter / 2 - 1
                startAngle: -90
                sweepAngle: arc.sweep
            }
        }
    }

    RotationAnimation {
        target: shape
        property: "rotation"
        from: 0
        to: 270
        duration: 1400
        loops: Animation.Infinite
        running: arc.running
        onRunningChanged: if (!running) shape.rotation = 0
    }
    SequentialAnimation {
        loops: Animation.Infinite
        running: arc.running
        onRunningChanged: if (!running) arc.sweep = 270
        NumberAnimation { target: arc; property: "sweep"; from: 2; to: 270; duration: 350; easing.type: Easing.InOutQuad }
        NumberAnimation { target: arc; property: "sweep"; from: 270; to: 2; duration: 350; easing.type: Easing.InOutQuad }
    }
}
