import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Form
import "FocusTraversal.js" as FocusTraversal
import "private/TextLimit.js" as TextLimit

// The multi-line text field: a wrapping, scrolling editor whose height counts
// in rows, with a counter, a clear icon and a corner grip. Tab moves the focus
// instead of typing a tab.
KyFieldFrame {
    id: control

    property string placeholder: ""
    property string status: "default"
    property bool readonly: false
    property bool clearable: false
    property bool borderless: false
    property bool counter: false
    property int min: 0
    property int max: 0
    property bool clampNext: false
    property int rows: 4
    property string resize: "none"
    property bool autofocus: false
    property real boxHeight: Math.max(32, control.rows * control.lineHeight + 2 * control.textPadding)

    readonly property alias hasFocus: box.hasFocus
    readonly property alias hovered: box.hovered
    readonly property string text: FieldRules.textOf(control.value)
    readonly property int length: control.text.length
    readonly property real textPixelSize: control.size === "small" ? 14 : control.size === "large" ? 20 : 16
    readonly property real textPadding: control.size === "small" ? Foundation.spacing3xsmall
                                      : control.size === "large" ? Foundation.spacingXsmall
                                      : Foundation.spacing2xsmall
    readonly property real lineHeight: Math.ceil(control.textPixelSize * 1.4)
    readonly property bool showClear: control.clearable && !control.disabled && !control.readonly && control.text !== ""
    readonly property bool canResizeWidth: control.resize === "horizontal" || control.resize === "both"
    readonly property bool canResizeHeight: control.resize === "vertical" || control.resize === "both"
    readonly property alias visualState: box.visualState
    // The text area's family has no warning, error or success tones: the input's serve.
    readonly property alias backgroundColor: box.backgroundColor
    readonly property alias borderColor: box.borderColor
    readonly property alias textColor: box.textColor
    readonly property alias showBorder: box.showBorder

    // What the paste replaced, kept from the paste key to the text change it causes.
    property var __pasteFrom: null

    // The editor, for the parts made on first need.
    readonly property alias __editor: editor
    readonly property alias __box: box
    // Each part is made the first time the field shows it, once the field is
    // complete: an icon costs more than the box, and the editor's height is
    // known only then.
    property Item __placeholder: null
    property Item __scrollIndicator: null
    property Item __clearIcon: null
    property Item __grip: null
    property Item __counter: null

    signal clear()

    // Reads `value`, not `text`: inside onValueChanged the `text` binding may lag.
    function computeStatus() {
        return FieldRules.textStatus(control.disabled, control.readonly, control.customError, control.required,
                                     FieldRules.textOf(control.value), control.min > 0 ? control.min : -1,
                                     control.max > 0 ? control.max : -1, true)
    }

    function detail() {
        const status = control.computeStatus()
        return { value: control.value, length: FieldRules.textOf(control.value).length, isValid: status === "", status: status }
    }

    function byState(enabled, hover, focus, disabled, readonly, invalid, warning, error, success) {
        return FieldRules.pick(control.visualState, [enabled, hover, focus, disabled, readonly, invalid, warning, error, success])
    }

    function setFocus() {
        if (!control.disabled)
            editor.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        editor.focus = false
    }

    // Every value is kept as a string; null and undefined read as empty.
    function valueToEditor() {
        if (typeof control.value !== "string") {
            control.value = FieldRules.textOf(control.value)
            return
        }
        const moved = control.__takeValue()
        if (editor.text !== control.value)
            editor.text = control.value
        control.__announce(moved)
    }

    function editorToValue() {
        if (control.clampNext) {
            control.clampNext = false
            const from = control.__pasteFrom
            control.__pasteFrom = null
            if (control.max > 0 && from && editor.text.length > control.max
                    && editor.text.length > from.text.length - (from.end - from.start)) {
                const fitted = TextLimit.fitPaste(from.text, from.start, from.end, editor.text, control.max)
                if (fitted.text !== editor.text) {
                    editor.text = fitted.text
                    editor.cursorPosition = fitted.cursor
                    return
                }
            }
        }
        if (control.value !== editor.text)
            control.value = editor.text
    }

    function handleKey(event) {
        const tab = event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab
        if (tab && editor.preeditText === "") {
            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
            FocusTraversal.move(editor, forward, forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            event.accepted = true
            return
        }
        if (event.matches(StandardKey.Paste)) {
            control.clampNext = true
            control.__pasteFrom = { text: editor.text, start: editor.selectionStart, end: editor.selectionEnd }
            event.accepted = false
            return
        }
        if (control.max > 0 && editor.text.length >= control.max && editor.selectedText === ""
                && TextLimit.insertsText(event.key, event.text, event.modifiers)) {
            event.accepted = true
            return
        }
        event.accepted = false
    }

    // Keeps the cursor line inside the viewport.
    function followCursor() {
        // While it is made the view is at the top; reading the cursor would
        // lay the text out once more for nothing.
        if (!control.ready)
            return
        const r = editor.cursorRectangle
        if (viewport.contentY >= r.y)
            viewport.contentY = r.y
        else if (viewport.contentY + viewport.height <= r.y + r.height)
            viewport.contentY = r.y + r.height - viewport.height
    }

    function makeParts() {
        if (!control.ready)
            return
        const dir = "qrc:/qt/qml/Kyrane/Core/Textarea/private/"
        if (!control.__placeholder && control.placeholder !== "")
            control.__placeholder = box.part(dir + "Placeholder.qml", control, editor)
        if (!control.__clearIcon && control.clearable)
            control.__clearIcon = box.part(dir + "ClearIcon.qml", control)
        if (!control.__grip && control.resize !== "none")
            control.__grip = box.part(dir + "ResizeGrip.qml", control)
        if (!control.__counter && control.counter && control.max > 0)
            control.__counter = box.part(dir + "Counter.qml", control, box.parent)
        if (!control.__scrollIndicator && viewport.contentHeight > viewport.height)
            control.__scrollIndicator = box.part(dir + "ScrollIndicator.qml", viewport)
    }

    function clearByUser() {
        control.value = ""
        control.clear()
        editor.forceActiveFocus(Qt.OtherFocusReason)
    }

    value: ""
    validationContext: ({ min: control.min, max: control.max, type: "text" })
    validStatus: control.computeStatus()

    onValueChanged: control.valueToEditor()
    onReadyChanged: control.makeParts()
    onPlaceholderChanged: control.makeParts()
    onClearableChanged: control.makeParts()
    onResizeChanged: control.makeParts()
    onCounterChanged: control.makeParts()
    onMaxChanged: control.makeParts()

    Component.onCompleted: {
        control.valueToEditor()
        if (control.autofocus)
            control.setFocus()
    }

    // The box, its colours, hover, focus ring and the editor's look, natively.
    FieldBox {
        id: box

        objectName: "box"
        height: control.boxHeight
        family: "textarea"
        fallbackFamily: "input"
        prefix: "formField"
        focusWord: "Focused"
        ringToken: "formFieldFocusoutline"
        textPixelSize: control.textPixelSize

        Flickable {
            id: viewport

            // Placed by bindings rather than anchors: anchors settle after the
            // editor completes and make it lay its text out once more.
            x: control.textPadding
            y: control.textPadding
            width: box.width - 2 * control.textPadding - (control.showClear ? control.iconPixelSize + control.contentGap : 0)
            height: box.height - 2 * control.textPadding
            clip: true
            contentWidth: viewport.width
            contentHeight: editor.implicitHeight
            interactive: viewport.contentHeight > viewport.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            onInteractiveChanged: control.makeParts()

            TextEdit {
                id: editor

                width: viewport.width
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                activeFocusOnTab: true

                Keys.onPressed: function(event) { control.handleKey(event) }
                onTextChanged: control.editorToValue()
                onCursorRectangleChanged: control.followCursor()
                onActiveFocusChanged: {
                    if (editor.activeFocus) {
                        control.focused(control.detail())
                    } else {
                        control.touched = true
                        control.blured(control.detail())
                    }
                }
            }
        }
    }
}
