pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form
import "private/SliderMath.js" as SliderMath

// A value, or a range of two, on a rail: a 4 px rail with a 14 px thumb,
// dots and labels for the marks, a value bubble, keys and presses. User moves
// snap to the step or the marks; values written by code are only clamped.
KyFieldFrame {
    id: control

    property real min: 0
    property real max: 100
    property real step: 1
    property bool range: false
    property var rangeValue: []
    property string activeThumb: "single"
    property var marks: ({})
    property bool snapToMarks: false
    property bool hideMarks: false
    property string showTooltip: "default"
    property string tooltipPlacement: "top"
    property bool vertical: false
    property real length: 160
    property bool reverse: false
    property bool hideTrackFill: false
    property bool readonly: false

    readonly property real lo: control.__ends[0]
    readonly property real hi: control.__ends[1]
    readonly property real current: SliderMath.clamp(control.value, control.min, control.max)
    readonly property bool hovered: pointer.containsMouse
    readonly property bool dragging: pointer.pressed

    readonly property var __ends: SliderMath.range(control.rangeValue, control.min, control.max)
    readonly property var __markValues: SliderMath.markValues(control.marks, control.min, control.max)
    // What `changed` last reported, so equal writes stay silent.
    property string __last: ""

    // Read from the members, not from lo, hi or current: a handler of a
    // member's change may run before those bindings catch up.
    function getValue() {
        const ends = SliderMath.range(control.rangeValue, control.min, control.max)
        return control.range ? { min: ends[0], max: ends[1] } : SliderMath.clamp(control.value, control.min, control.max)
    }

    function detail() {
        const v = control.getValue()
        return control.range ? v : { value: v }
    }

    function computeStatus() {
        return ""
    }

    function setFocus() {
        rail.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        rail.focus = false
    }

    function reset() {
        control.value = control.initialValue
    }

    // Moves the thumb `which` ("single", "min" or "max") to `target` as a user
    // would: snapped, and never past the other thumb.
    function __moveTo(which, target) {
        if (control.disabled || control.readonly)
            return
        const v = SliderMath.snap(target, control.min, control.max, control.step,
                                  control.__markValues, control.snapToMarks)
        if (!control.range) {
            control.value = v
            return
        }
        const ends = SliderMath.range(control.rangeValue, control.min, control.max)
        control.activeThumb = which
        control.rangeValue = which === "min" ? [Math.min(v, ends[1]), ends[1]] : [ends[0], Math.max(v, ends[0])]
    }

    function __step(direction, count) {
        const which = control.range ? (control.activeThumb === "max" ? "max" : "min") : "single"
        const ends = SliderMath.range(control.rangeValue, control.min, control.max)
        const from = which === "max" ? ends[1] : which === "min" ? ends[0]
                                     : SliderMath.clamp(control.value, control.min, control.max)
        control.__moveTo(which, SliderMath.stepFrom(from, control.min, control.max, control.step,
                                                    control.__markValues, control.snapToMarks, direction, count))
    }

    function __fraction(v) {
        const f = SliderMath.fraction(v, control.min, control.max)
        return control.reverse ? 1 - f : f
    }

    function __report() {
        const text = JSON.stringify(control.detail())
        if (text === control.__last)
            return
        control.__last = text
        if (control.ready)
            control.changed(control.detail())
    }

    value: 0
    validStatus: ""
    preferredWidth: control.vertical ? rail.width : 240
    onValueChanged: control.__report()
    onRangeValueChanged: control.__report()
    onRangeChanged: control.__report()
    onMinChanged: control.__report()
    onMaxChanged: control.__report()
    Component.onCompleted: control.__last = JSON.stringify(control.detail())

    Item {
        id: rail

        objectName: "rail"
        readonly property bool marksShown: !control.hideMarks && control.__markValues.length > 0
        readonly property real room: control.showTooltip === "always" ? 30 : 0
        // Along the rail, from its start to its end.
        readonly property real extent: control.vertical ? control.length : Math.max(0, width - 14)

        function position(v) {
            return 7 + control.__fraction(v) * rail.extent
        }

        function valueAt(point) {
            const along = control.vertical ? rail.height - point.y : point.x
            let f = rail.extent > 0 ? Math.min(1, Math.max(0, (along - 7) / rail.extent)) : 0
            if (control.reverse)
                f = 1 - f
            return control.min + f * (control.max - control.min)
        }

        width: control.vertical ? 14 + (rail.marksShown ? 48 : 0) : parent.width
        height: control.vertical ? control.length + 14
                                 : 14 + (rail.marksShown ? 24 : 0)
                                   + (control.tooltipPlacement === "top" || control.tooltipPlacement === "bottom" ? rail.room : 0)
        activeFocusOnTab: !control.disabled
        Accessible.role: Accessible.Slider
        Accessible.name: control.label

        Keys.onPressed: function(event) {
            const moves = {}
            moves[Qt.Key_Left] = [-1, 1]
            moves[Qt.Key_Down] = [-1, 1]
            moves[Qt.Key_Right] = [1, 1]
            moves[Qt.Key_Up] = [1, 1]
            moves[Qt.Key_PageDown] = [-1, 10]
            moves[Qt.Key_PageUp] = [1, 10]
            if (moves[event.key]) {
                control.__step(moves[event.key][0], moves[event.key][1])
                event.accepted = true
            } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                const which = control.range ? (control.activeThumb === "max" ? "max" : "min") : "single"
                control.__moveTo(which, event.key === Qt.Key_Home ? control.min : control.max)
                event.accepted = true
            } else if (event.key === Qt.Key_Tab && control.range && control.activeThumb !== "max") {
                // Tab reaches the second thumb before it leaves the slider.
                control.activeThumb = "max"
                event.accepted = true
            }
        }

        // The rail's centre line sits below the bubble's room.
        Item {
            id: line

            x: control.vertical ? 0 : 0
            y: control.vertical ? 0 : (control.tooltipPlacement === "top" ? rail.room : 0)
            width: control.vertical ? 14 : rail.width
            height: control.vertical ? rail.height : 14

            Rectangle {
                x: control.vertical ? 5 : 7
                y: control.vertical ? 7 : 5
                width: control.vertical ? 4 : rail.extent
                height: control.vertical ? rail.extent : 4
                radius: 2
                color: pointer.containsMouse ? Theme.slider.railBackgroundHover : Theme.slider.railBackgroundEnabled
            }

            Rectangle {
                objectName: "fill"
                readonly property real from: rail.position(control.range ? control.lo : control.min) - 7
                readonly property real to: rail.position(control.range ? control.hi : control.current) - 7
                visible: !control.hideTrackFill
                x: control.vertical ? 5 : 7 + Math.min(from, to)
                y: control.vertical ? 7 + rail.extent - Math.max(from, to) : 5
                width: control.vertical ? 4 : Math.abs(to - from)
                height: control.vertical ? Math.abs(to - from) : 4
                radius: 2
                color: control.disabled ? Theme.slider.trackBackgroundDisabled
                     : control.readonly ? Theme.slider.trackBackgroundReadonly
                     : pointer.pressed ? Theme.slider.trackBackgroundActive
                     : pointer.containsMouse ? Theme.slider.trackBackgroundHover : Theme.slider.trackBackgroundEnabled
            }

            Repeater {
                model: rail.marksShown ? SliderMath.labelValues(control.__markValues, control.min, control.max) : []

                Item {
                    id: mark
                    required property real modelData
                    readonly property real at: rail.position(mark.modelData)
                    x: control.vertical ? 0 : mark.at - 7
                    y: control.vertical ? rail.height - mark.at - 7 : 0
                    width: 14
                    height: 14

                    Rectangle {
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        radius: 3
                        readonly property bool reached: control.range
                            ? mark.modelData >= control.lo && mark.modelData <= control.hi
                            : mark.modelData <= control.current
                        color: reached ? Theme.slider.markBackgroundActive : Theme.slider.markBackgroundEnabled
                        border.color: reached ? Theme.slider.markBorderActive : Theme.slider.markBorderEnabled
                    }

                    Text {
                        objectName: "markLabel-" + mark.modelData
                        text: String(control.marks[String(mark.modelData)] ?? mark.modelData)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.family: Theme.fontFamily
                        color: control.disabled ? Theme.slider.markTextDisabled : Theme.slider.markTextEnabled
                        x: control.vertical ? 22 : (14 - width) / 2
                        y: control.vertical ? (14 - height) / 2 : 22
                    }
                }
            }

            Repeater {
                model: control.range ? ["min", "max"] : ["single"]

                Rectangle {
                    id: thumb
                    required property string modelData
                    readonly property real at: rail.position(thumb.modelData === "min" ? control.lo
                                                            : thumb.modelData === "max" ? control.hi : control.current)
                    readonly property bool active: control.range ? control.activeThumb === thumb.modelData : true
                    readonly property bool bubble: control.showTooltip === "always"
                        || (control.showTooltip === "default" && (pointer.containsMouse || pointer.pressed) && thumb.active)

                    readonly property string tipText: String(thumb.modelData === "min" ? control.lo
                                                             : thumb.modelData === "max" ? control.hi : control.current)
                    property Item tip: null

                    function needTip() {
                        if (thumb.bubble && !thumb.tip)
                            thumb.tip = control.__makeBubble(thumb)
                    }

                    objectName: "thumb-" + thumb.modelData
                    onBubbleChanged: thumb.needTip()
                    Component.onCompleted: thumb.needTip()
                    x: control.vertical ? 0 : thumb.at - 7
                    y: control.vertical ? rail.height - thumb.at - 7 : 0
                    width: 14
                    height: 14
                    radius: 7
                    border.width: 2
                    color: control.disabled ? Theme.slider.handleBackgroundDisabled
                         : control.readonly ? Theme.slider.handleBackgroundReadonly
                         : pointer.pressed ? Theme.slider.handleBackgroundActive
                         : pointer.containsMouse ? Theme.slider.handleBackgroundHover : Theme.slider.handleBackgroundEnabled
                    border.color: control.disabled ? Theme.slider.handleBorderDisabled
                                : control.readonly ? Theme.slider.handleBorderReadonly
                                : pointer.pressed || (rail.activeFocus && thumb.active) ? Theme.slider.handleBorderActive
                                : pointer.containsMouse ? Theme.slider.handleBorderHover : Theme.slider.handleBorderEnabled

                }
            }

            // A press moves the nearest thumb there and a drag carries it.
            MouseArea {
                id: pointer
                anchors.fill: parent
                enabled: !control.disabled
                hoverEnabled: true
                preventStealing: true
                cursorShape: control.readonly ? Qt.ArrowCursor : Qt.PointingHandCursor
                onPressed: function(mouse) { control.__pressAt(Qt.point(mouse.x, mouse.y)) }
                onPositionChanged: function(mouse) {
                    if (pointer.pressed)
                        control.__moveTo(control.__dragged, rail.valueAt(Qt.point(mouse.x, mouse.y)))
                }
            }
        }
    }

    property string __dragged: "single"

    function __makeBubble(thumb) {
        const component = Qt.createComponent(Qt.resolvedUrl("private/SliderBubble.qml"))
        return component.createObject(thumb, { owner: thumb, slider: control })
    }

    function __pressAt(point) {
        rail.forceActiveFocus(Qt.MouseFocusReason)
        if (control.readonly)
            return
        const v = rail.valueAt(point)
        if (control.range)
            control.__dragged = Math.abs(v - control.lo) <= Math.abs(v - control.hi) && !(v > control.hi)
                              ? "min" : "max"
        else
            control.__dragged = "single"
        control.__moveTo(control.__dragged, v)
    }
}
