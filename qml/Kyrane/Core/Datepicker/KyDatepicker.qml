import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Form
import Kyrane.Core.Datepicker
import "private/DateLib.js" as Lib

// A form field for a date, a date and time, a range or a time of day: typed
// text is parsed against `format` on Enter or focus loss, and the matching
// calendar opens under the box. The box and its inputs are native (DateBox);
// the popup, the clear icon and a range's arrow are made on first need.
KyFieldFrame {
    id: control

    property string variant: "date"
    property string mode: "day"
    property string format: "yyyy-MM-dd hh:mm:ss"
    property string year: ""
    property string month: ""
    property string day: ""
    property string hour: ""
    property string minute: ""
    property string second: ""
    property string dateNames: "Su,Mo,Tu,We,Th,Fr,Sa"
    property bool mondayStart: false
    property bool hideWeekend: false
    property string placeholder: ""
    property bool readonly: false
    property var datetime: null
    property var rangestart: null
    property var rangeend: null
    property string startText: ""
    property string endText: ""
    property string active: "start"

    readonly property bool open: control.__popup !== null && control.__popup.visible
    readonly property bool isRange: control.variant === "range"
    readonly property bool hasFocus: box.startInput.activeFocus
                                   || (control.__endInput !== null && control.__endInput.activeFocus) || control.open
    readonly property bool hovered: !control.disabled && box.pointerIn
    readonly property string displayPlaceholder: control.placeholder !== "" ? control.placeholder
                                                : control.variant === "datetime" ? control.format
                                                : control.variant === "time" ? Lib.timeTemplate(control.format)
                                                : Lib.datePart(control.format)
    readonly property alias visualState: look.visualState
    readonly property alias backgroundColor: look.background
    readonly property color borderColor: look.visualState === "invalid" ? Theme.input.formFieldBorderInvaild : look.border
    readonly property color textColor: look.visualState === "disabled"
                                       ? Theme.datepicker.dateTimePickerInputFieldTextDisabled4 : look.text

    // The text rule of the variant: a range's ends and unknown variants read as dates.
    readonly property string __textVariant: control.variant === "datetime" || control.variant === "time"
                                            ? control.variant : "date"
    readonly property bool __showClear: !control.disabled && !control.readonly
                                        && (control.startText !== "" || control.endText !== "")
    property Item __clearIcon: null
    // Made the first time the field is a range.
    readonly property alias __endInput: box.endInput
    // Written by the popup part when it is made.
    property var __popup: null
    readonly property Item __box: box

    signal selected(var detail)

    value: control.isRange ? [control.startText, control.endText] : control.startText
    preferredWidth: control.isRange ? 300 : 200
    validStatus: control.computeStatus()

    function computeStatus() {
        if (control.disabled || control.readonly)
            return ""
        if (control.customError)
            return "custom"
        if (control.required && (control.isRange ? !control.rangestart || !control.rangeend : !control.datetime))
            return "valueMissing"
        return ""
    }

    function currentStatus() {
        return control.computeStatus()
    }

    function detail() {
        const status = control.computeStatus()
        return { value: control.value, isValid: status === "", status: status }
    }

    function openCalendar() {
        if (control.disabled || control.readonly || control.open)
            return
        if (!control.__popup)
            trailing.part("qrc:/qt/qml/Kyrane/Core/Datepicker/private/DatePopup.qml", control, box)
        control.__popup.open()
    }

    function closeCalendar() {
        if (control.__popup)
            control.__popup.close()
    }

    function setFocus() {
        box.startInput.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setValidationFocus() {
        control.setFocus()
        control.closeCalendar()
    }

    function setBlur() {
        box.startInput.focus = false
        if (control.__endInput)
            control.__endInput.focus = false
        control.closeCalendar()
    }

    function applyDate(d) {
        control.datetime = d
        control.startText = Lib.format(control.format, control.__textVariant, d)
        box.startInput.text = control.startText
    }

    function applyRange(start, end) {
        control.rangestart = start
        control.rangeend = end
        control.startText = Lib.format(control.format, "date", start)
        control.endText = Lib.format(control.format, "date", end)
        box.startInput.text = control.startText
        if (control.__endInput)
            control.__endInput.text = control.endText
    }

    function commit(which, text) {
        const end = which === "end"
        if (String(text).trim() === "") {
            if (control.isRange) {
                control.applyRange(end ? control.rangestart : null, end ? null : control.rangeend)
                control.changed({ mode: which, value: "" })
            } else {
                control.applyDate(null)
                control.changed({ value: "" })
            }
            return
        }
        const d = Lib.parse(control.format, control.isRange ? "date" : control.variant, text)
        if (!d) {
            // Silently back to the last applied text.
            if (end)
                control.__endInput.text = control.endText
            else
                box.startInput.text = control.startText
            return
        }
        if (!control.isRange) {
            control.applyDate(d)
            control.changed({ value: control.startText })
            return
        }
        let start = end ? control.rangestart : d
        let stop = end ? d : control.rangeend
        if (start && stop && Lib.compare(start, stop) > 0) {
            const earlier = stop
            stop = start
            start = earlier
        }
        control.applyRange(start, stop)
        control.changed({ mode: which, value: end ? control.endText : control.startText })
    }

    function clearAll() {
        if (control.isRange)
            control.applyRange(null, null)
        else
            control.applyDate(null)
        control.touched = true
        control.changed(control.isRange ? { mode: control.active, value: "" } : { value: "" })
    }

    function reset() {
        control.clearAll()
        control.touched = false
        control.submitted = false
        control.customError = false
    }

    function __pick(detail) {
        // A pick that lands as the field turns read-only or disabled writes nothing.
        if (control.disabled || control.readonly)
            return
        control.touched = true
        if (control.isRange) {
            control.applyRange(detail.rangestart ? detail.rangestart : null, detail.rangeend ? detail.rangeend : null)
            control.changed({ mode: control.active, value: control.active === "end" ? control.endText : control.startText })
        } else {
            // A time pick carries no date: today's, as typing gives, so the record is always whole.
            const date = detail.year === undefined ? Lib.today() : detail
            control.applyDate({ year: date.year, month: date.month, day: date.day,
                                hour: detail.hour ? detail.hour : 0, minute: detail.minute ? detail.minute : 0,
                                second: detail.second ? detail.second : 0 })
            control.changed({ value: control.startText })
        }
        control.selected(detail)
    }

    // The box reports its inputs by name: "start" or "end".
    function __focusMoved(which) {
        // A focused field torn down with its focus scope loses the focus after its box.
        if (!box)
            return
        const input = which === "end" ? control.__endInput : box.startInput
        if (input.activeFocus) {
            control.active = which
            control.focused(control.detail())
            control.openCalendar()
        } else {
            control.commit(which, input.text)
            control.touched = true
            control.blured(control.detail())
        }
    }

    function __tapped(which) {
        if (control.disabled || control.readonly)
            return
        control.active = which
        control.openCalendar()
    }

    // The clear icon the first time there is something to clear; a range's arrow
    // the first time the field is one.
    function __makeParts() {
        const folder = "qrc:/qt/qml/Kyrane/Core/Datepicker/private/"
        if (!control.__clearIcon && control.__showClear) {
            control.__clearIcon = trailing.part(folder + "ClearIcon.qml", control, null, calendarIcon)
            // The row places a part as it is added, before it moves ahead of the
            // calendar icon: a padding change lays the row out again.
            trailing.rightPadding = 1
            trailing.rightPadding = 0
        }
        if (!box.arrow && control.isRange)
            box.arrow = trailing.part(folder + "RangeArrow.qml", control, box)
    }

    function __start() {
        const single = !control.isRange
        if (control.year === "" && !(control.variant === "time" && control.hour !== ""))
            return
        const now = Lib.today()
        const time = control.variant === "time"
        const whole = (text, fallback) => {
            const n = Number(text)
            return n && !isNaN(n) ? n : fallback
        }
        const d = { year: whole(control.year, now.year), month: whole(control.month, time ? now.month : 1),
                    day: whole(control.day, time ? now.day : 1), hour: whole(control.hour, 0),
                    minute: whole(control.minute, 0), second: whole(control.second, 0) }
        if (!Lib.isValidDate(d))
            return
        // A range takes the strings as its start, so text, `rangestart` and validity agree.
        if (single)
            control.applyDate(d)
        else
            control.applyRange(d, null)
    }

    on__ShowClearChanged: control.__makeParts()
    onIsRangeChanged: control.__makeParts()
    Component.onCompleted: {
        control.__start()
        control.__makeParts()
    }

    FieldState {
        id: look

        disabled: control.disabled
        readonly: control.readonly
        invalid: control.invalid
        status: "default"
        hasFocus: control.hasFocus
        hovered: control.hovered
        tokens: Theme.datepicker
        prefix: "dateTimePickerInputField"
        ringParent: box
        ringShown: control.hasFocus && !control.disabled && !control.readonly
        ringColor: Theme.datepicker.dateTimePickerFocusoutline
    }

    DateBox {
        id: box

        objectName: "box"
        width: parent.width
        height: control.controlHeight
        radius: control.cornerRadius
        color: control.backgroundColor
        border.width: control.__borderWidth
        border.color: control.borderColor
        fontFamily: Theme.fontFamily
        placeholderColor: Theme.datepicker.dateTimePickerInputPlaceholderTextEnabled
        selectionColor: Theme.semantic.backgroundBrandBold
        selectedTextColor: Theme.semantic.textDefault
        trailing: trailing

        FieldRow {
            id: trailing

            spacing: control.contentGap

            KyIcon {
                id: calendarIcon

                objectName: "calendarIcon"
                source: Icons.datepickerCalendar
                size: control.iconSize
                selectable: !control.disabled && !control.readonly
                color: control.disabled ? Theme.datepicker.dateTimePickerInputFieldTextDisabled4 : Theme.semantic.iconDefault
                onSelected: {
                    if (control.open)
                        control.closeCalendar()
                    else
                        control.openCalendar()
                }
            }
        }
    }
}
