import QtQuick
import Kyrane.Core.Templates
import "private/NumberRules.js" as NumberRules

// The number field: a text box that keeps a number (or "", or the raw text
// while it is not a number), stepped by arrows, keys or code inside min…max,
// and rounded and formatted when the user leaves it, never while typing.
KyFieldFrame {
    id: control

    property real min: -9007199254740991
    property real max: 9007199254740991
    property real step: 1
    property int decimalPlaces: -1
    property string rounding: ""
    property alias placeholder: box.placeholder
    property alias status: box.status
    property alias readonly: box.readonly
    property alias borderless: box.borderless
    property bool autofocus: false
    property alias prefix: box.leading
    property alias suffix: box.trailing
    property bool syncingEditor: false
    property bool editingValue: false
    // The editor, for the parts made on first need.
    readonly property alias __editor: box.editor

    readonly property var number: NumberRules.parseValue(control.value)
    readonly property bool isEmpty: NumberRules.isEmpty(control.value)
    readonly property alias hasFocus: box.hasFocus
    readonly property alias hovered: box.hovered
    // Written so that a bound that is not a number (NaN) blocks nothing.
    readonly property bool canStepUp: !control.disabled && !control.readonly
                                      && (control.number === null || !(control.number >= control.max))
    readonly property bool canStepDown: !control.disabled && !control.readonly
                                        && (control.number === null || !(control.number <= control.min))
    readonly property alias visualState: box.visualState
    readonly property alias backgroundColor: box.backgroundColor
    readonly property alias borderColor: box.borderColor
    readonly property alias textColor: box.textColor
    // The family has icon tokens for hover and focus only: other states take the enabled one.
    readonly property alias iconColor: box.iconColor
    readonly property alias showBorder: box.showBorder

    function parseValue(v) {
        return NumberRules.parseValue(v)
    }

    function placesOf(n) {
        return NumberRules.placesOf(n)
    }

    function placesFor(n) {
        return NumberRules.placesFor(n, control.step, control.decimalPlaces)
    }

    function normalize(n) {
        return NumberRules.normalize(n, control.placesFor(n), control.rounding)
    }

    function format(n) {
        return NumberRules.format(n, control.placesFor(n), control.rounding)
    }

    function clamp(n) {
        return NumberRules.clamp(typeof n === "number" ? n : OutsideData.number(n), control.min, control.max)
    }

    function computeStatus() {
        return NumberRules.status(control.value, control.min, control.max, control.step, control.required,
                                  control.disabled, control.readonly, control.customError)
    }

    function detail() {
        const status = control.computeStatus()
        return { value: NumberRules.parseValue(control.value), isValid: status === "", status: status }
    }

    function byState(enabled, hover, focus, disabled, readonly, invalid, warning, error, success) {
        return FieldRules.pick(control.visualState, [enabled, hover, focus, disabled, readonly, invalid, warning, error, success])
    }

    // A direction that is no number is read once, safely (a comparison would
    // make one of it), and steps nowhere.
    function canStep(direction) {
        if (control.disabled || control.readonly)
            return false
        const sign = typeof direction === "number" ? direction : OutsideData.number(direction)
        if (isNaN(sign))
            return false
        const n = NumberRules.parseValue(control.value)
        return n === null || (sign > 0 ? !(n >= control.max) : !(n <= control.min))
    }

    function performStep(direction, count) {
        const sign = typeof direction === "number" ? direction : OutsideData.number(direction)
        if (!control.canStep(sign))
            return
        const current = NumberRules.parseValue(control.value)
        const next = NumberRules.stepFrom(current === null ? 0 : current, control.step, sign, count)
        control.assign(control.normalize(control.clamp(next)))
        box.editor.text = control.format(control.value)
    }

    function stepUp(n) {
        control.performStep(1, n)
    }

    function stepDown(n) {
        control.performStep(-1, n)
    }

    function setClear() {
        control.assign("")
        box.editor.text = ""
    }

    // Writes only a different value, so the value-changed step runs only then.
    function assign(next) {
        if (control.value !== next)
            control.value = next
    }

    function setFocus() {
        box.focusEditor()
    }

    function setBlur() {
        box.blurEditor()
    }

    function shownText() {
        return NumberRules.textOfValue(control.value, control.placesFor(control.value), control.rounding)
    }

    // The box text written by the user becomes the value as it is typed.
    function textToValue() {
        if (control.syncingEditor)
            return
        const next = NumberRules.valueOfText(box.editor.text)
        control.editingValue = true
        if (control.value !== next)
            control.value = next
        control.editingValue = false
    }

    function valueToText() {
        const moved = control.__takeValue()
        const shown = control.shownText()
        if (!control.editingValue && box.editor.text !== shown) {
            control.syncingEditor = true
            box.editor.text = shown
            control.syncingEditor = false
        }
        control.__announce(moved)
    }

    // Only a number the user typed is rounded as the box is left: a value
    // from code, or one the box shows as the field wrote it, keeps its digits.
    function formatOnBlur() {
        const n = NumberRules.parseValue(control.value)
        if (n !== null && !control.readonly && !control.disabled && box.editor.text !== control.shownText()) {
            control.assign(control.normalize(n))
            box.editor.text = control.format(control.value)
        }
        control.touched = true
        control.blured(control.detail())
    }

    value: ""
    validationContext: ({ min: control.min, max: control.max, step: control.step, type: "number" })
    validStatus: control.computeStatus()

    onValueChanged: control.valueToText()

    // The start-up write is unguarded: a numeric string becomes its number
    // (and " 7 " shows as 7).
    Component.onCompleted: {
        box.editor.text = control.shownText()
        control.textToValue()
        control.syncingEditor = true
        box.editor.text = control.shownText()
        control.syncingEditor = false
        if (control.autofocus)
            control.setFocus()
    }

    // The box, the editor, the step handles, their state and colours,
    // natively; the editor's edits, arrow keys and focus and the handles'
    // presses reach the functions above.
    NumberBox {
        id: box

        objectName: "box"
        onEdited: control.textToValue()
        onStepRequested: direction => control.performStep(direction, 1)
        onFocusLeft: control.formatOnBlur()
        // New places or rounding show at once, as declared ones do from the
        // start, and as a value from code does.
        onFormatMoved: {
            if (control.ready)
                control.valueToText()
        }
    }
}
