import QtQuick
import Kyrane.Core.Form

// The base of every form field: the title line, the body the field declares,
// the message or error line, and the validity vocabulary. It emits no signal
// of its own; the fields emit `changed`, `focused` and `blured`. The validity
// words, the size table, the layout and the hooks a field may replace are
// native (FieldFrame), as a method declared here would cost every field a
// function object; the document keeps the value, the signals and
// `computeStatus`, which `validStatus` follows.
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

    // A field replaces it; the binding reaches it through `control.` so the
    // field's version runs.
    function computeStatus() {
        return FieldRules.baseStatus(control.disabled, control.customError, control.required, control.value)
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
