import QtQuick
import Kyrane.Core.Templates

// The single-line text field: prefix items, the editor, then the clear button,
// the password eye, the search glyph and suffix items. Return submits the
// enclosing form. The box, the editor, their state and the value's sync with
// the editor are native (InputBox); the members are aliases of it, which cost
// no binding.
KyFieldFrame {
    id: control

    property alias placeholder: box.placeholder
    property alias variant: box.variant
    property alias type: box.type
    property alias status: box.status
    property alias readonly: box.readonly
    property alias clearable: box.clearable
    property alias borderless: box.borderless
    property alias min: box.min
    property alias max: box.max
    property alias autofocus: box.autofocus
    property alias prefix: box.leading
    property alias suffix: box.trailing
    property alias passwordVisible: box.passwordVisible
    property alias syncingEditor: box.syncingEditor

    readonly property alias hasFocus: box.hasFocus
    readonly property alias hovered: box.hovered
    readonly property alias effectiveType: box.effectiveType
    readonly property alias isPassword: box.isPassword
    readonly property alias text: box.text
    readonly property alias showClear: box.showClear
    readonly property alias visualState: box.visualState
    readonly property alias backgroundColor: box.backgroundColor
    readonly property alias borderColor: box.borderColor
    readonly property alias textColor: box.textColor
    readonly property alias iconColor: box.iconColor
    readonly property alias showBorder: box.showBorder

    // The editor and the box, for the parts made on first need.
    readonly property alias __editor: box.editor
    readonly property alias __box: box

    signal clear()

    function computeStatus() {
        return box.computeStatus()
    }

    function byState(enabled, hover, focus, disabled, readonly, invalid, warning, error, success) {
        return FieldRules.pick(box.visualState, [enabled, hover, focus, disabled, readonly, invalid, warning, error, success])
    }

    function setFocus() {
        box.focusEditor()
    }

    function setBlur() {
        box.blurEditor()
    }

    function updateMaximumLength() {
        box.updateMaximumLength()
    }

    value: ""

    InputBox {
        id: box

        objectName: "box"
    }
}
