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
                                      && control.text !== "" && (control.hasFocus || clearButton.activeFocus)
    readonly property string visualState: look.visualState
    readonly property color backgroundColor: look.background
    readonly property color borderColor: look.border
    readonly property color textColor: look.text
    readonly property color iconColor: look.icon
    readonly property bool showBorder: !control.borderless || control.invalid || control.hasFocus

    signal clear()

    // Reads `value`, not `text`: inside onValueChanged the `text` binding may lag.
    function computeStatus() {
        const text = FieldRules.textOf(control.value)
        return FieldRules.textStatus(control.disabled, control.readonly, control.customError, control.required, text,
                                     control.min, control.max,
                                     text === "" || control.typeMatches(control.effectiveType, text))
    }

    function currentStatus() {
        return control.computeStatus()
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

    component TrailingIcon: KyIcon {
        Behavior on color {
            enabled: !Theme.reducedMotion
            ColorAnimation { duration: 150 }
        }
    }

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

    Rectangle {
        id: box

        objectName: "box"
        width: parent.width
        height: control.controlHeight
        radius: control.cornerRadius
        color: control.backgroundColor
        border.width: Theme.px(Foundation.borderSmall)
        border.color: control.showBorder ? control.borderColor : "transparent"

        HoverHandler {
            id: hover

            enabled: !control.disabled
        }

        Row {
            id: prefixSlot

            anchors.left: parent.left
            anchors.leftMargin: control.sidePadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: control.contentGap
        }

        TextInput {
            id: field

            anchors.left: prefixSlot.right
            anchors.leftMargin: prefixSlot.width > 0 ? control.contentGap : 0
            anchors.right: trailing.left
            anchors.rightMargin: trailing.width > 0 ? control.contentGap : 0
            // As tall as the box, so a press above or below the line still lands in it.
            height: parent.height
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

            Text {
                anchors.fill: parent
                visible: field.text === "" && field.preeditText === "" && text !== ""
                text: control.placeholder !== "" ? control.placeholder : control.variant === "search" ? "Search" : ""
                textFormat: Text.PlainText
                font: field.font
                color: Theme.input.formPlaceholderTextEnabled
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            // A disabled editor takes no pointer, but must not keep showing the I-beam.
            MouseArea {
                anchors.fill: parent
                enabled: control.disabled
                cursorShape: Qt.ArrowCursor
            }
        }

        Row {
            id: trailing

            anchors.right: parent.right
            anchors.rightMargin: control.sidePadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: control.contentGap

            // Each icon exists only while its kind of field can show it: most
            // fields show none, and an icon costs more than the rest of the row.
            Loader {
                id: clearButton

                anchors.verticalCenter: parent.verticalCenter
                active: control.__clearMade
                visible: control.showClear
                sourceComponent: TrailingIcon {
                    objectName: "clearButton"
                    source: Icons.inputClear
                    size: control.iconSize
                    color: Theme.input.formClearableIconEnabled
                    selectable: true
                    accessibleName: "Clear"
                    onSelected: control.clearByUser()
                }
            }

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: control.isPassword
                sourceComponent: TrailingIcon {
                    objectName: "eye"
                    source: control.passwordVisible ? Icons.inputEyeSlash : Icons.inputEye
                    size: control.iconSize
                    color: control.iconColor
                    selectable: !control.disabled
                    accessibleName: control.passwordVisible ? "Hide password" : "Show password"
                    onSelected: control.passwordVisible = !control.passwordVisible
                }
            }

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: control.variant === "search" && !control.isPassword
                sourceComponent: TrailingIcon {
                    objectName: "searchGlyph"
                    source: Icons.inputSearch
                    size: "medium"
                    color: control.iconColor
                }
            }

            Row {
                id: suffixSlot

                anchors.verticalCenter: parent.verticalCenter
                spacing: control.contentGap
            }
        }
    }
}
