import QtQuick
import Kyrane.Core.Datepicker
import "private/DateLib.js" as Lib
import Kyrane.Core.Templates

// A form field for a date, a date and time, a range or a time of day: typed
// text is parsed against `format` on Enter or focus loss, and the matching
// calendar opens under the box. The box, its inputs, their state and colours
// and the calendar icon are native (DateBox, on the text box); the members are
// aliases of it, which cost no binding. The popup, the clear icon and a range's end input and arrow
// are made on first need. The root is the field frame with the field's
// methods that need no date rules natively (DateField); the document keeps the
// ones that format and parse.
DateField {
    id: control

    property alias variant: box.variant
    property alias mode: box.mode
    property alias format: box.format
    property alias year: box.year
    property alias month: box.month
    property alias day: box.day
    property alias hour: box.hour
    property alias minute: box.minute
    property alias second: box.second
    property alias dateNames: box.dateNames
    property alias mondayStart: box.mondayStart
    property alias hideWeekend: box.hideWeekend
    property alias placeholder: box.placeholder
    property alias readonly: box.readonly
    property alias datetime: box.datetime
    property alias rangestart: box.rangestart
    property alias rangeend: box.rangeend
    property alias startText: box.startText
    property alias endText: box.endText
    property alias active: box.active

    readonly property alias open: box.open
    readonly property alias isRange: box.isRange
    readonly property alias hasFocus: box.hasFocus
    readonly property alias hovered: box.hovered
    readonly property alias displayPlaceholder: box.displayPlaceholder
    readonly property alias visualState: box.visualState
    readonly property alias backgroundColor: box.backgroundColor
    readonly property alias borderColor: box.borderColor
    readonly property alias textColor: box.textColor

    readonly property alias __showClear: box.showClear
    // Made the first time the field is a range.
    readonly property alias __endInput: box.endInput
    // Made the first time the calendar opens.
    readonly property alias __popup: box.popup
    readonly property alias __box: box

    signal selected(var detail)

    value: control.isRange ? [control.startText, control.endText] : control.startText
    preferredWidth: control.isRange ? 300 : 200

    // A record with a field that is no finite number is refused: nothing changes.
    function applyDate(given) {
        const d = Lib.recordOf(given)
        if (d === undefined)
            return
        // A range's ends and unknown variants read as dates.
        const variant = control.variant === "datetime" || control.variant === "time" ? control.variant : "date"
        control.datetime = d
        control.startText = Lib.format(control.format, variant, d)
        box.startInput.text = control.startText
    }

    function applyRange(from, to) {
        const start = Lib.recordOf(from)
        const end = Lib.recordOf(to)
        if (start === undefined || end === undefined)
            return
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
        // Only a range has an end input.
        if (end && !control.isRange)
            return
        // A value with no text is no date either: it falls to the silent restore below.
        const typed = Lib.textOf(text, null)
        if (typed !== null && typed.trim() === "") {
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
            if (!end)
                box.startInput.text = control.startText
            else if (control.__endInput)
                control.__endInput.text = control.endText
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

    DateBox {
        id: box

        objectName: "box"
    }
}
