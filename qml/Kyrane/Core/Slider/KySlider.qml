import QtQuick
import Kyrane.Core.Templates

// A value, or a range of two, on a rail: a 4 px rail with a 14 px thumb,
// dots and labels for the marks, a value bubble, keys and presses. User moves
// snap to the step or the marks; values written by code are only clamped.
// The rail, its drawing, input and events are native (SliderRail); the
// members are aliases of it.
KyFieldFrame {
    id: control

    property alias min: rail.min
    property alias max: rail.max
    property alias step: rail.step
    property alias range: rail.range
    property alias rangeValue: rail.rangeValue
    property alias activeThumb: rail.activeThumb
    property alias marks: rail.marks
    property alias snapToMarks: rail.snapToMarks
    property alias hideMarks: rail.hideMarks
    property alias showTooltip: rail.showTooltip
    property alias tooltipPlacement: rail.tooltipPlacement
    property alias vertical: rail.vertical
    property alias length: rail.length
    property alias reverse: rail.reverse
    property alias hideTrackFill: rail.hideTrackFill
    property alias readonly: rail.readonly

    readonly property alias lo: rail.lo
    readonly property alias hi: rail.hi
    readonly property alias current: rail.current
    readonly property alias hovered: rail.hovered
    readonly property alias dragging: rail.dragging
    readonly property alias __markValues: rail.markValues

    function getValue() {
        return rail.getValue()
    }

    function detail() {
        return rail.detail()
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

    value: 0
    validStatus: ""

    SliderRail {
        id: rail
        objectName: "rail"
    }
}
