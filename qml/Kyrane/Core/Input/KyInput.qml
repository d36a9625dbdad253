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
    property alias prefix: parts.leading
    property alias suffix: parts.trailing
    property bool passwordVisible: false
    property bool syncingEditor: false
    // The clear button is made the first time it shows.
    property bool __clearMade: false
    // Each part is made the first time its kind of field shows it: most fields
    // show none, and an icon costs more than the rest of the row.
    property bool __partsLive: false
    property Item __placeholder: null
    property Item __clearButton: null
    property Item __eye: null
    property Item __searchGlyph: null

    readonly property alias hasFocus: box.hasFocus
    readonly property alias hovered: box.hovered
    readonly property string effectiveType: control.type !== "text" ? control.type : control.variant
    readonly property bool isPassword: control.effectiveType === "password"
    readonly property string text: FieldRules.textOf(control.value)
    readonly property bool showClear: control.clearable && !control.disabled && !control.readonly
                                      && control.text !== "" && (control.hasFocus || (control.__clearButton !== null && control.__clearButton.activeFocus))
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

    function makeParts() {
        if (!control.__partsLive)
            return
        const dir = "qrc:/qt/qml/Kyrane/Core/Input/private/"
        if (!control.__placeholder && (control.placeholder !== "" || control.variant === "search"))
            control.__placeholder = parts.part(dir + "Placeholder.qml", control, field)
        if (!control.__searchGlyph && control.variant === "search" && !control.isPassword)
            control.__searchGlyph = parts.part(dir + "SearchGlyph.qml", control)
        if (!control.__eye && control.isPassword)
            control.__eye = parts.part(dir + "EyeButton.qml", control)
        if (!control.__clearButton && control.__clearMade)
            control.__clearButton = parts.part(dir + "ClearButton.qml", control)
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
        if (control.showClear && !control.__clearMade) {
            control.__clearMade = true
            control.makeParts()
        }
    }
    onPlaceholderChanged: control.makeParts()
    onVariantChanged: control.makeParts()
    onIsPasswordChanged: control.makeParts()
    onMaxChanged: {
        if (control.ready)
            control.updateMaximumLength()
    }

    Component.onCompleted: {
        control.__partsLive = true
        control.makeParts()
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
            }
        }
    }
}
