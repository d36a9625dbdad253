import QtQuick
import QtQuick.Shapes
import Kyrane.Core.Theme

// A 270-degree arc that lengthens and shortens while it turns. Each 1,400 ms
// period ends in the pose the next one starts from (270 + 450 = 720 degrees).
Item {
    id: spinner

    // The KyButton this part belongs to.
    required property var button
    readonly property real spinnerSize: spinner.button.spinnerSize
    readonly property bool running: spinner.button.loading && spinner.visible && !Theme.reducedMotion

    // The button shows, sizes and centres the place the row keeps for this part.
    objectName: "button-spinner"
    width: spinner.spinnerSize
    height: spinner.spinnerSize

    QtObject {
        id: arc
        property real sweep: 270
        property real turn: 0
    }

    Shape {
        id: shape
        anchors.fill: parent
        rotation: arc.turn
        // The default renderer has no antialiasing of its own.
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: Theme.button.defaultIconDisabled
            strokeWidth: Math.max(2, spinner.spinnerSize * 6 / 66)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: shape.width / 2
                centerY: shape.height / 2
                radiusX: spinner.spinnerSize / 2 - 2
                radiusY: spinner.spinnerSize / 2 - 2
                startAngle: 0
                sweepAngle: arc.sweep
            }
        }
    }

    RotationAnimation {
        target: spinner
        property: "rotation"
        from: 0
        to: 270
        duration: 1400
        easing.type: Easing.Linear
        loops: Animation.Infinite
        running: spinner.running
    }
    SequentialAnimation {
        loops: Animation.Infinite
        running: spinner.running
        NumberAnimation { target: arc; property: "sweep"; from: 2; to: 270; duration: 700; easing.type: Easing.InOutQuad }
        NumberAnimation { target: arc; property: "sweep"; from: 270; to: 2; duration: 700; easing.type: Easing.InOutQuad }
    }
    SequentialAnimation {
        loops: Animation.Infinite
        running: spinner.running
        NumberAnimation { target: arc; property: "turn"; from: 0; to: 135; duration: 700; easing.type: Easing.InOutQuad }
        NumberAnimation { target: arc; property: "turn"; from: 135; to: 450; duration: 700; easing.type: Easing.InOutQuad }
    }
}
