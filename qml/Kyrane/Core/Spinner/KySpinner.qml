import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// A loading indicator: a turning arc, an optional description and whatever is
// declared inside, stacked and centred. `inline` lays it over its own geometry.
// The description and the inline veil are made on first need.
Item {
    id: control

    property string size: "medium"
    property string description: ""
    property bool hidden: false
    property bool inline: false
    property int delay: 0

    default property alias contentData: content.data

    readonly property bool shown: !control.hidden && !(control._wait && control._wait.running)
    readonly property bool spinning: control.shown && control.visible && !Theme.reducedMotion
    readonly property int spinnerSize: control.size === "small" ? 12 : control.size === "large" ? 20
                                     : control.size === "xlarge" ? 24 : 16

    implicitWidth: control.hidden || control.inline ? 0 : stack.width
    implicitHeight: control.hidden || control.inline ? 0 : stack.height

    Accessible.role: Accessible.Indicator
    Accessible.name: control.description !== "" ? control.description : "Loading"

    onInlineChanged: {
        if (control.inline && !control._mask)
            control._mask = Qt.createComponent("private/SpinnerMask.qml").createObject(control, { spinner: control })
    }
    onDescriptionChanged: {
        if (control.description !== "" && !control._description) {
            control._description = Qt.createComponent("private/SpinnerDescription.qml")
                    .createObject(stack, { spinner: control })
        }
    }
    onDelayChanged: {
        if (control.delay > 0 && !control._wait)
            control._wait = Qt.createComponent("private/SpinnerWait.qml").createObject(control, { spinner: control })
    }
    property Item _mask: null
    property Item _description: null
    property Timer _wait: null

    // Arc, description and content stacked by hand: the description joins later.
    Item {
        id: stack

        readonly property Item description: control._description && control.description !== ""
                                            ? control._description : null

        x: (control.width - stack.width) / 2
        y: (control.height - stack.height) / 2
        width: Math.max(control.spinnerSize, content.width, stack.description ? stack.description.width : 0)
        height: content.y + content.height
        visible: control.shown

        ArcItem {
            objectName: "spinner-arc"
            x: (stack.width - control.spinnerSize) / 2
            width: control.spinnerSize
            height: control.spinnerSize
            color: Theme.spinner.icon
            roundCap: true
            // A three-quarter circle that turns while its sweep breathes from 2 degrees.
            sweep: 270
            running: control.spinning
            spinDuration: 1400
            spinAngle: 270
            breathDuration: 350
        }
        Column {
            id: content
            objectName: "spinner-content"
            x: (stack.width - content.width) / 2
            y: control.spinnerSize + (stack.description ? stack.description.height : 0)
            topPadding: content.children.length > 0 ? 16 : 0
        }
    }
}
