import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Form
import "private"
import "private/DateLib.js" as Lib

// A form field for a date, a date and time, a range or a time of day: typed
// text is parsed against `format` on Enter or focus loss, and the matching
// calendar opens under the box. The popup is made the first time it opens.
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
    readonly property bool hasFocus: startInput.activeFocus || (control.__endInput !== null && control.__endInput.activeFocus)
                                   || control.open
    readonly property bool hovered: !control.disabled && hover.hovered
    readonly property string displayPlaceholder: control.placeholder !== "" ? control.placeholder
                                                : control.variant === "datetime" ? control.format
                                                : control.variant === "time" ? Lib.timeTemplate(control.format)
                                                : Lib.datePart(control.format)
    readonly property alias visualState: look.visualState
    readonly property color backgroundColor: look.background
    readonly property color borderColor: look.visualState === "invalid" ? Theme.input.formFieldBorderInvaild : look.border
    readonly property color textColor: look.visualState === "disabled"
                                       ? Theme.datepicker.dateTimePickerInputFieldTextDisabled4 : look.text

    // The text rule of the variant: a range's ends and unknown variants read as dates.
    readonly property string __textVariant: control.variant === "datetime" || control.variant === "time"
                                            ? control.variant : "date"
    property bool __popupMade: false
    readonly property bool __showClear: !control.disabled && !control.readonly
                                        && (control.startText !== "" || control.endText !== "")
    property bool __clearMade: false
    // Written by the range part when it is made.
    property Item __endInput: null
    readonly property real __arrowX: (box.width - 14) / 2
    readonly property Item __trailing: trailing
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
        control.__popupMade = true
        control.__popup.open()
    }

    function closeCalendar() {
        if (control.__popup)
            control.__popup.close()
    }

    function setFocus() {
        startInput.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setValidationFocus() {
        control.setFocus()
        control.closeCalendar()
    }

    function setBlur() {
        startInput.focus = false
        if (control.__endInput)
            control.__endInput.focus = false
        control.closeCalendar()
    }

    function applyDate(d) {
        control.datetime = d
        control.startText = Lib.format(control.format, control.__textVariant, d)
        startInput.text = control.startText
    }

    function applyRange(start, end) {
        control.rangestart = start
        control.rangeend = end
        control.startText = Lib.format(control.format, "date", start)
        control.endText = Lib.format(control.format, "date", end)
        startInput.text = control.startText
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
                startInput.text = control.startText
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

    function __focusMoved(input) {
        if (input.activeFocus) {
            control.active = input.which
            control.focused(control.detail())
            control.openCalendar()
        } else {
            control.commit(input.which, input.text)
            control.touched = true
            control.blured(control.detail())
        }
    }

    function __tapped(input) {
        if (control.disabled || control.readonly)
            return
        control.active = input.which
        control.openCalendar()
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

    on__ShowClearChanged: {
        if (control.__showClear)
            control.__clearMade = true
    }
    Component.onCompleted: {
        control.__start()
        control.__clearMade = control.__showClear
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

    Rectangle {
        id: box

        objectName: "box"
        width: parent.width
        height: control.controlHeight
        radius: control.cornerRadius
        color: control.backgroundColor
        border.width: Theme.px(Foundation.borderSmall)
        border.color: control.borderColor

        HoverHandler {
            id: hover

            enabled: !control.disabled
        }

        DateField {
            id: startInput

            objectName: "startInput"
            field: control
            which: "start"
            hint: control.isRange ? "Start date" : control.displayPlaceholder
            x: control.sidePadding
            width: (control.isRange ? control.__arrowX : trailing.x) - control.contentGap - x
            text: control.startText
        }

        Row {
            id: trailing

            x: box.width - control.sidePadding - trailing.width
            anchors.verticalCenter: parent.verticalCenter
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

    // The clear icon, made the first time there is something to clear.
    FieldPart {
        source: "qrc:/qt/qml/Kyrane/Core/Datepicker/private/ClearIcon.qml"
        parentItem: trailing
        before: calendarIcon
        owner: control
        active: control.__clearMade
    }

    // The arrow and the end input of a range, made the first time the field is one.
    FieldPart {
        source: "qrc:/qt/qml/Kyrane/Core/Datepicker/private/RangeEnd.qml"
        parentItem: box
        before: trailing
        owner: control
        active: control.isRange
    }

    FieldPart {
        id: popupPart

        source: "qrc:/qt/qml/Kyrane/Core/Datepicker/private/DatePopup.qml"
        parentItem: box
        owner: control
        active: control.__popupMade
    }
}
