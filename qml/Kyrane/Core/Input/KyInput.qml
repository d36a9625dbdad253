import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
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

    readonly property bool hasFocus: field.activeFocus
    readonly property bool hovered: !control.disabled && hover.hovered
    readonly property string effectiveType: control.type !== "text" ? control.type : control.variant
    readonly property bool isPassword: control.effectiveType === "password"
    readonly property string text: FieldRules.textOf(control.value)
    readonly property bool showClear: control.clearable && !control.disabled && !control.readonly
                                      && control.text !== "" && (control.hasFocus || (clearButton.item !== null && clearButton.item.activeFocus))
    readonly property alias visualState: look.visualState
    readonly property alias backgroundColor: look.background
    readonly property alias borderColor: look.border
    readonly property alias textColor: look.text
    readonly property alias iconColor: look.icon
    readonly property bool showBorder: !control.borderless || control.invalid || control.hasFocus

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

    Rectangle {
        id: box

        objectName: "box"
        width: parent.width
        height: control.controlHeight
        radius: control.cornerRadius
        color: control.backgroundColor
        border.width: control.__borderWidth
        border.color: control.showBorder ? control.borderColor : "transparent"

        HoverHandler {
            id: hover

            enabled: !control.disabled
        }

        // Prefix parts, the editor taking the width they leave, then the
        // trailing parts and suffix parts, laid out natively.
        FieldRow {
            id: parts

            width: parent.width
            height: parent.height
            leftPadding: control.sidePadding
            rightPadding: control.sidePadding
            spacing: control.contentGap
            fill: field

            FieldRow {
                id: prefixSlot
            }

            TextInput {
                id: field

                // Placed and sized by the row, as tall as the box, so a press above
                // or below the line still lands in it.
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.family: Theme.fontFamily
                font.pixelSize: control.fontPixelSize
                color: control.textColor
                selectionColor: Theme.semantic.backgroundBrandBold
                selectedTextColor: Theme.semantic.textDefault
                selectByMouse: true
                activeFocusOnTab: true
                enabled: !control.disabled
                readOnly: control.readonly
                echoMode: control.isPassword && !control.passwordVisible ? TextInput.Password : TextInput.Normal
                passwordCharacter: "\u2022"
                inputMethodHints: control.effectiveType === "email" ? Qt.ImhEmailCharactersOnly
                                : control.effectiveType === "url" ? Qt.ImhUrlCharactersOnly
                                : control.effectiveType === "tel" ? Qt.ImhDialableCharactersOnly
                                : control.effectiveType === "number" ? Qt.ImhFormattedNumbersOnly
                                : control.isPassword ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                : Qt.ImhNone

                Accessible.role: Accessible.EditableText
                Accessible.name: control.label !== "" ? control.label : control.name !== "" ? control.name : control.placeholder
                Accessible.description: control.invalid ? control.errorText : control.message
                Accessible.readOnly: control.readonly
                Accessible.passwordEdit: control.isPassword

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
                    before: arrowCursor
                    active: control.placeholder !== "" || control.variant === "search"
                }

                // A disabled editor takes no pointer, but must not keep showing the I-beam.
                MouseArea {
                    id: arrowCursor

                    anchors.fill: parent
                    enabled: control.disabled
                    cursorShape: Qt.ArrowCursor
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

    // Declared last: bindings settle last-made first, so the state's inputs are
    // in before the box first reads its colours.
    FieldState {
        id: look

        disabled: control.disabled
        readonly: control.readonly
        invalid: control.invalid
        status: control.status
        hasFocus: control.hasFocus
        hovered: control.hovered
        tokens: Theme.input
        prefix: "formField"
        ringParent: box
        ringShown: control.hasFocus && !control.disabled && !control.readonly
        ringColor: Theme.semantic.focusOutline
    }
}
