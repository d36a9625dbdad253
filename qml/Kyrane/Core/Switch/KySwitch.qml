import QtQuick
import Kyrane.Core.Templates

// The on / off switch: a track with a sliding handle, its label beside it.
// The row, its state, colours, motion and drawing are native (SwitchToggle);
// the members are aliases of it. Only the track takes the pointer.
KyFieldFrame {
    id: control

    property alias checked: row.checked
    property alias loading: row.loading

    property alias readonly: row.readonly
    readonly property alias hasFocus: row.hasFocus
    readonly property alias hovered: row.hovered
    readonly property alias pressed: row.pressed
    readonly property alias formValue: row.formValue
    readonly property alias mode: row.mode
    readonly property alias visualState: row.visualState
    readonly property alias trackColor: row.trackColor
    readonly property alias handleColor: row.handleColor
    readonly property alias textColor: row.textColor
    readonly property alias outlineColor: row.outlineColor

    function computeStatus() {
        return row.status
    }

    function detail() {
        return { value: control.checked, isValid: row.status === "", status: row.status }
    }

    function getValidStatus() {
        return control.getStatus()
    }

    function toggle() {
        row.toggle()
    }

    function setFocus() {
        row.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        row.focus = false
    }

    // `checked` last, for the `changed` it sends. A handler of any of these
    // changes may remove the switch: its own members are written on it as an
    // object; `checked` is an alias into the document, reached only while it lives.
    function reset() {
        const self = control
        const initial = row.initialChecked
        self.value = self.initialValue
        self.touched = false
        self.submitted = false
        self.customError = false
        if (Lifetime.alive(self))
            control.checked = initial
    }

    value: "on"
    showTitle: false
    validStatus: row.status

    SwitchToggle {
        id: row

        objectName: "row"
        // The label sits beside the track, marked when the switch is required.
        text: control.required && control.label !== "" ? control.label + " *" : control.label
    }
}
