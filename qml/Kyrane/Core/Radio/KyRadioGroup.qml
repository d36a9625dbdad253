import QtQuick
import Kyrane.Core.Templates

// A form field whose value is the checked choice of the KyRadio circles or
// KyRadioButton segments declared directly inside it. Finding, laying out and
// keying the choices is native (RadioChoices), and so is `changed`: a value no
// choice holds becomes "", so the group never reports what it does not show.
KyFieldFrame {
    id: control

    default property alias choices: row.data

    property string defaultValue: ""
    property alias position: row.position
    property alias variant: row.variant
    property alias readonly: row.readonly

    function computeStatus() {
        return control.readonly ? "" : FieldRules.baseStatus(control.disabled, control.customError,
                                                             control.required, control.value)
    }

    function select(value) {
        if (control.disabled || control.readonly)
            return
        control.touched = true
        control.value = value
    }

    // The value last, for the `changed` it sends; a handler of any of these
    // changes may remove the group, which is then written on as an object only.
    function reset() {
        const self = control
        self.touched = false
        self.submitted = false
        self.customError = false
        self.value = self.defaultValue
    }

    value: control.defaultValue

    RadioChoices {
        id: row

        objectName: "choices"
    }
}
