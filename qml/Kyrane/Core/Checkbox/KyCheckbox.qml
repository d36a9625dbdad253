import QtQuick
import Kyrane.Core.Templates

// The yes / no choice: a 16 px box with a check mark or an indeterminate
// square, its text and slot items beside it, and a hover title. The row, its
// state, colours and drawing are native (CheckboxToggle); the members are
// aliases of it, which cost no binding.
KyFieldFrame {
    id: control

    // Items declared where the checkbox is used go after the text.
    default property alias content: row.content

    property alias checked: row.checked
    property alias initialChecked: row.initialChecked
    property alias indeterminate: row.indeterminate
    property alias readonly: row.readonly
    property alias text: row.text
    property alias title: row.title

    readonly property alias hasFocus: row.hasFocus
    // Never while the row, or the checkbox item itself, is disabled.
    readonly property alias hovered: row.hovered
    readonly property alias formValue: row.formValue
    readonly property alias mode: row.mode
    readonly property alias visualState: row.visualState

    // The checked mode has no hover tokens: a hovered checked box keeps its
    // enabled tones. A box that is not indeterminate takes the checked marks.
    readonly property alias boxColor: row.boxColor
    readonly property alias borderColor: row.borderColor
    readonly property alias markColor: row.markColor
    readonly property alias textColor: row.textColor
    readonly property alias outlineColor: row.outlineColor
    // Made with the first non-empty title, parented to the checkbox, whose
    // `hovered` makes it the tooltip's anchor.
    readonly property alias __tooltip: row.tooltip

    function computeStatus() {
        return row.status
    }

    function detail() {
        return {
            value: control.checked,
            isValid: row.status === "",
            checked: control.checked,
            indeterminate: control.indeterminate
        }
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
    // changes may remove the box: its own members are written on it as an
    // object; `checked` is an alias into the document, reached only while it lives.
    function reset() {
        const self = control
        const initial = control.initialChecked
        self.value = self.initialValue
        self.touched = false
        self.submitted = false
        self.customError = false
        if (Lifetime.alive(self))
            control.checked = initial
    }

    value: "on"
    validStatus: row.status

    CheckboxToggle {
        id: row

        objectName: "row"
        tooltipSource: "qrc:/qt/qml/Kyrane/Core/Checkbox/private/TitleTooltip.qml"
    }
}
