import QtQuick
import Kyrane.Core.Form

// The single-line text field: prefix items, the editor, then the clear button,
// the password eye, the search glyph and suffix items. Return submits the
// enclosing form.
KyFieldFrame {
    id: control

    property string placeholder: ""
    property string variant: "text"
    property string type: "text"
    property string status: "default"
    property bool readonly: false
    property bool clearable: false
    property bool borderless: false
    property int min: -1
    property int max: -1
    property bool autofocus: false
    property alias prefix: prefixSlot.children
    property alias suffix: suffixSlot.children
    property bool passwordVisible: false
    property bool syncingEditor: false
    // The clear button is made the first time it shows.
    property bool __clearMade: false

    readonly property alias hasFocus: box.hasFocus
    readonly property alias hovered: box.hovered
    readonly property string effectiveType: control.type !== "text" ? control.type : control.variant
    readonly property bool isPassword: control.effectiveType === "password"
    readonly property string text: FieldRules.textOf(control.value)
    readonly property bool showClear: control.clearable && !control.disabled && !control.readonly
                                      && control.text !== "" && (control.hasFocus || (clearButton.item !== null && clearButton.item.activeFocus))
    readonly property alias visualState: box.visualState
    readonly property alias backgroundColor: box.backgroundColor
    readonly property alias borderColor: box.borderColor
    readonly property alias textColor: box.textColor
    readonly property alias iconColor: box.iconColor
    readonly property alias showBorder: box.showBorder

    // The editor, for the parts made on first need.
    readonly property alias __editor: field

    signal clear()

    // Reads `value`, not `text`: inside onValueChanged the `text` binding may lag.
    function computeStatus() {
        const text = FieldRules.textOf(control.value)
        return FieldRules.textStatus(control.disabled, control.readonly, control.customError, control.required, text,
                                     control.min, control.max,
                                     text === "" || control.typeMatches(control.effectiveType, text))
    }

    function byState(enabled, hover, focus, disabled, readonly, invalid, warning, error, success) {
        return FieldRules.pick(control.visualState, [enabled, hover, focus, disabled, readonly, invalid, warning, error, success])
    }

    function setFocus() {
        if (!control.disabled)
            field.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        field.focus = false
    }

    function updateMaximumLength() {
        control.syncingEditor = true
        field.maximumLength = control.max >= 0 ? control.max : 32767
        control.syncingEditor = false
    }

    // Every value is kept as a string; null and undefined read as empty.
    function valueToEditor() {
        if (typeof control.value !== "string") {
            control.value = FieldRules.textOf(control.value)
            return
        }
        const moved = control.__takeValue()
        if (field.text !== control.value) {
            control.syncingEditor = true
            field.text = control.value
            control.syncingEditor = false
        }
        control.__announce(moved)
    }

    function editorToValue() {
        if (control.syncingEditor)
            return
        if (control.value !== field.text)
            control.value = field.text
    }

    function clearByUser() {
        control.value = ""
        control.clear()
        field.forceActiveFocus(Qt.OtherFocusReason)
    }

    value: ""
    validationContext: ({ min: control.min, max: control.max, type: control.effectiveType })
    validStatus: control.computeStatus()

    onValueChanged: control.valueToEditor()
    onShowClearChanged: {
        if (control.showClear)
            control.__clearMade = true
    }
    onMaxChanged: {
        if (control.ready)
            control.updateMaximumLength()
    }

    Component.onCompleted: {
        control.valueToEditor()
        control.updateMaximumLength()
        if (control.autofocus)
            control.setFocus()
    }

    // The box, its colours, hover, focus ring and the editor's look, natively.
    FieldBox {
        id: box

        objectName: "box"
        family: "input"
        prefix: "formField"

        // Prefix parts, the editor taking the width they leave, then the
        // trailing parts and suffix parts, laid out natively.
        FieldRow {
            id: parts

            FieldRow {
                id: prefixSlot
            }

            TextInput {
                id: field

                // Placed and sized by the row, as tall as the box, so a press above
                // or below the line still lands in it.
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                selectByMouse: true
                activeFocusOnTab: true
                echoMode: control.isPassword && !control.passwordVisible ? TextInput.Password : TextInput.Normal
                passwordCharacter: "\u2022"
                inputMethodHints: control.effectiveType === "email" ? Qt.ImhEmailCharactersOnly
                                : control.effectiveType === "url" ? Qt.ImhUrlCharactersOnly
                                : control.effectiveType === "tel" ? Qt.ImhDialableCharactersOnly
                                : control.effectiveType === "number" ? Qt.ImhFormattedNumbersOnly
                                : control.isPassword ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                : Qt.ImhNone

                onTextChanged: control.editorToValue()
                onAccepted: {
                    const form = control.ownerForm()
                    if (form)
                        form.submit()
                }
                onActiveFocusChanged: {
                    if (field.activeFocus) {
                        control.focused(control.detail())
                    } else {
                        control.touched = true
                        control.blured(control.detail())
                    }
                }

                // Made the first time the field has a placeholder to show.
                FieldPart {
                    source: "qrc:/qt/qml/Kyrane/Core/Input/private/Placeholder.qml"
                    active: control.placeholder !== "" || control.variant === "search"
                }
            }

            // Each icon is made the first time its kind of field shows it:
            // most fields show none, and an icon costs more than the rest of the row.
            FieldPart {
                id: clearButton

                source: "qrc:/qt/qml/Kyrane/Core/Input/private/ClearButton.qml"
                before: suffixSlot
                active: control.__clearMade
            }

            FieldPart {
                source: "qrc:/qt/qml/Kyrane/Core/Input/private/EyeButton.qml"
                before: suffixSlot
                active: control.isPassword
            }

            FieldPart {
                source: "qrc:/qt/qml/Kyrane/Core/Input/private/SearchGlyph.qml"
                before: suffixSlot
                active: control.variant === "search" && !control.isPassword
            }

            FieldRow {
                id: suffixSlot
            }
        }
    }
}
