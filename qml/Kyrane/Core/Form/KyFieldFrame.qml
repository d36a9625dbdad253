import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form

// The base of every form field: the title line, the body the field declares,
// the message or error line, and the validity vocabulary. It emits no signal
// of its own; the fields emit `changed`, `focused` and `blured`. The validity
// words, the size table and the layout are native (FieldFrame); the document
// keeps the value and the hooks a field replaces.
FieldFrame {
    id: control

    property var value: ""
    // Unset until completion, which takes `value` unless the field or host wrote one.
    property var initialValue

    // The value the last value step saw: equal writes report nothing.
    property var __reported

    signal changed(var detail)
    signal focused(var detail)
    signal blured(var detail)

    // Hooks a field replaces; the base reaches them through `control.` so the
    // field's version runs.
    function computeStatus() {
        return FieldRules.baseStatus(control.disabled, control.customError, control.required, control.value)
    }

    function currentStatus() {
        return control.computeStatus()
    }

    function detail() {
        const status = control.currentStatus()
        return { value: control.value, isValid: status === "", status: status }
    }

    function reset() {
        control.value = control.initialValue
        control.touched = false
        control.submitted = false
        control.customError = false
    }

    function messageFor(status) {
        if (!status)
            return ""
        return Theme.message(FieldRules.messageKey(status), control.validationContext,
                             FieldRules.errorCopy(status, control.validationContext))
    }

    // The value step every field shares: true when `value` differs from the
    // value the last step saw (a var notifies equal writes too).
    function __takeValue() {
        const moved = !FieldRules.sameValue(control.value, control.__reported)
        control.__reported = control.value
        return moved
    }

    function __announce(moved) {
        if (control.ready && moved)
            control.changed(control.detail())
    }

    validStatus: control.computeStatus()

    // Created before the field's own handlers, so it completes after them: the
    // field's start-up writes stay silent and `initialValue` sees their result.
    QtObject {
        Component.onCompleted: {
            if (control.initialValue === undefined)
                control.initialValue = control.value
            control.__finish()
        }
    }
}
