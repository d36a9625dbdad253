import QtQuick
import Kyrane.Core.Theme
import "private"

// A loading indicator: a turning arc, an optional description and whatever is
// declared inside, stacked and centred. `inline` lays it over its own geometry.
Item {
    id: control

    property string size: "medium"
    property string description: ""
    property bool hidden: false
    property bool inline: false
    property int delay: 0

    default property alias contentData: content.data

    readonly property bool shown: !control.hidden && !waiting.running
    readonly property bool spinning: control.shown && control.visible && !Theme.reducedMotion
    readonly property int spinnerSize: ({ small: 12, medium: 16, large: 20, xlarge: 24 })[control.size] || 16

    implicitWidth: control.hidden || control.inline ? 0 : stack.implicitWidth
    implicitHeight: control.hidden || control.inline ? 0 : stack.implicitHeight

    Accessible.role: Accessible.Indicator
    Accessible.name: control.description !== "" ? control.description : "Loading"

    // The wait starts at creation and again whenever `delay` is assigned.
    onDelayChanged: control._wait()
    Component.onCompleted: control._wait()
    function _wait() {
        if (control.delay > 0)
            waiting.restart()
        else
            waiting.stop()
    }
    Timer {
        id: waiting
        interval: control.delay
    }

    Rectangle {
        objectName: "spinner-mask"
        anchors.fill: parent
        visible: control.inline && control.shown
        color: Theme.semantic.backgroundDefault
        opacity: 0.8
    }

    Column {
        id: stack
        anchors.centerIn: parent
        visible: control.shown

        SpinnerArc {
            objectName: "spinner-arc"
            anchors.horizontalCenter: parent.horizontalCenter
            diameter: control.spinnerSize
            running: control.spinning
        }
        Item {
            width: 1
            height: 4
            visible: description.visible
        }
        Text {
            id: description
            objectName: "spinner-description"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: control.description !== ""
            text: control.description
            textFormat: Text.PlainText
            color: Theme.spinner.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Item {
            width: 1
            height: 16
            visible: content.children.length > 0
        }
        Column {
            id: content
            objectName: "spinner-content"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
