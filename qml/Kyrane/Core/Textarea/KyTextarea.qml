import QtQuick
import Kyrane.Core.Templates

// The multi-line text field: a wrapping, scrolling editor whose height counts
// in rows, with a counter, a clear icon and a corner grip. Tab moves the focus
// instead of typing a tab. The box, the editor, their state, the value's sync
// with the editor, the limit and the counter are native (AreaBox); the members
// are aliases of it, which cost no binding.
KyFieldFrame {
    id: control

    property alias placeholder: box.placeholder
    property alias status: box.status
    property alias readonly: box.readonly
    property alias clearable: box.clearable
    property alias borderless: box.borderless
    property alias counter: box.counter
    property alias min: box.min
    property alias max: box.max
    property alias clampNext: box.clampNext
    property alias rows: box.rows
    property alias resize: box.resize
    property alias autofocus: box.autofocus
    property alias boxHeight: box.boxHeight

    readonly property alias hasFocus: box.hasFocus
    readonly property alias hovered: box.hovered
    readonly property alias text: box.text
    readonly property alias length: box.length
    readonly property alias textPixelSize: box.textPixelSize
    readonly property alias textPadding: box.textPadding
    readonly property alias lineHeight: box.lineHeight
    readonly property alias showClear: box.showClear
    readonly property alias canResizeWidth: box.canResizeWidth
    readonly property alias canResizeHeight: box.canResizeHeight
    readonly property alias visualState: box.visualState
    // The text area's family has no warning, error or success tones: the input's serve.
    readonly property alias backgroundColor: box.backgroundColor
    readonly property alias borderColor: box.borderColor
    readonly property alias textColor: box.textColor
    readonly property alias showBorder: box.showBorder

    // The editor and the box, for the parts made on first need.
    readonly property alias __editor: box.editor
    readonly property alias __box: box

    signal clear()

    function computeStatus() {
        return box.computeStatus()
    }

    function detail() {
        const status = box.computeStatus()
        return { value: control.value, length: FieldRules.textOf(control.value).length, isValid: status === "", status: status }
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

    value: ""

    AreaBox {
        id: box

        objectName: "box"
    }
}
