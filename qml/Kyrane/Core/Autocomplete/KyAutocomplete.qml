import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form
import Kyrane.Core.Templates
import "private/AutocompleteRules.js" as Rules
import "private"

// A single-line text field whose candidates that hold the typed text drop down
// under the box; a click or Enter on one puts it into the field. Any other
// text stays allowed. The list is made the first time it opens.
KyFieldFrame {
    id: control

    property var source: []
    property string placeholder: ""
    property string status: "default"
    property bool readonly: false
    property string trigger: "focus"
    property int min: 0
    property bool caseSensitive: false
    property bool highlightMatches: false
    property int debounceTime: 0
    property bool loading: false
    property int activeIndex: -1
    property var filteredList: []
    property bool typed: false

    readonly property bool hasFocus: field.activeFocus
    readonly property bool hovered: !control.disabled && hover.hovered
    // Written by the list: a member read through `var` would keep a binding uncompiled in every field.
    readonly property alias open: control.__shown
    readonly property string text: FieldRules.textOf(control.value)
    readonly property string visualState: control.disabled ? "disabled"
                                        : control.invalid ? "invalid"
                                        : control.status !== "default" ? control.status
                                        : control.hasFocus ? "focus"
                                        : control.hovered ? "hover"
                                        : "enabled"
    readonly property alias backgroundColor: look.background
    readonly property alias borderColor: look.border
    readonly property alias textColor: look.text

    // Set while the field itself writes the editor: such a change is no edit.
    property bool __syncing: false
    property var __list: null
    property bool __shown: false
    property var __folded: null
    property Item __placeholder: null
    property Timer __debounce: null
    readonly property alias __editor: field
    readonly property alias __box: box

    signal selected(var detail)

    function setFocus() {
        if (!control.disabled)
            field.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        field.focus = false
        AutocompleteSupport.close(control)
    }

    // The suggestions must not cover the message line that validation reveals.
    function setValidationFocus() {
        control.setFocus()
        AutocompleteSupport.close(control)
    }

    function getValidStatus() {
        return control.getStatus()
    }

    function computeStatus() {
        return FieldRules.baseStatus(control.disabled || control.readonly, control.customError, control.required,
                                     FieldRules.textOf(control.value))
    }

    // The folded texts are kept while the source holds the same entries.
    function filter(text) {
        const folded = Rules.fold(control.source, control.__folded)
        if (folded !== control.__folded)
            control.__folded = folded
        return Rules.filter(folded, text, control.caseSensitive)
    }

    function refilter() {
        const text = FieldRules.textOf(control.value)
        const meetsMin = text.length >= control.min
        const should = control.trigger === "focus" ? meetsMin : control.typed && meetsMin
        const list = should ? control.filter(text) : []
        control.filteredList = list
        control.activeIndex = Rules.clampActive(control.activeIndex, list.length)
        const wants = should && field.activeFocus && !control.disabled && !control.readonly
        if (wants && !control.open)
            AutocompleteSupport.show(control)
        else if (!wants)
            AutocompleteSupport.close(control)
    }

    // A list that shows no rows (loading) or that the user may not pick from picks nothing.
    function acceptKey() {
        if (control.open && AutocompleteSupport.picking(control)
                && control.activeIndex >= 0 && control.activeIndex < Rules.countOf(control.filteredList)) {
            control.pick(Rules.entryAt(control.filteredList, control.activeIndex))
            return
        }
        const form = control.ownerForm() as KyForm
        if (form)
            form.submit()
    }

    function pick(item) {
        control.value = item
        AutocompleteSupport.close(control)
        control.selected(control.detail())
    }

    // A host's `filteredList` that is no list counts as empty; a step that is no finite number moves nothing.
    function moveActive(step) {
        const count = Rules.countOf(control.filteredList)
        const by = Rules.numberOf(step)
        if (count <= 0 || !isFinite(by))
            return
        if (!control.open) {
            control.refilter()
            return
        }
        // The spinner row hides the rows: no highlight moves among them.
        if (control.loading)
            return
        control.activeIndex = Rules.wrap(control.activeIndex, by, count)
        control.__list.showRow(control.activeIndex)
    }

    function markup(item) {
        return Rules.markup(item, FieldRules.textOf(control.value), control.highlightMatches, control.caseSensitive)
    }

    function escapeMarkup(s) {
        return Rules.escapeMarkup(s)
    }

    value: ""
    validationContext: ({ min: control.min, max: -1, type: "text" })
    validStatus: control.computeStatus()

    onValueChanged: AutocompleteSupport.valueToEditor(control)
    onSourceChanged: {
        if (control.ready)
            control.refilter()
    }
    onPlaceholderChanged: AutocompleteSupport.makePlaceholder(control)
    onReadyChanged: {
        if (control.placeholder !== "")
            AutocompleteSupport.makePlaceholder(control)
    }
    // Creation makes no suggestions: a declared highlight past their end is clamped as a
    // refilter clamps it, so that it ends as when the same members are written later.
    Component.onCompleted: {
        const count = Math.max(Rules.countOf(control.filteredList), 0)
        if (control.activeIndex >= count)
            control.activeIndex = count - 1
        AutocompleteSupport.valueToEditor(control)
    }

    Rectangle {
        id: box

        objectName: "box"
        width: parent.width
        height: control.controlHeight
        radius: control.cornerRadius
        color: look.background
        border.width: AutocompleteSupport.borderWidth
        border.color: look.border

        HoverHandler {
            id: hover

            enabled: !control.disabled
        }

        TextInput {
            id: field

            x: control.sidePadding
            width: box.width - 2 * control.sidePadding
            height: box.height
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            selectByMouse: true
            activeFocusOnTab: true
            enabled: !control.disabled
            readOnly: control.readonly
            font.family: Theme.fontFamily
            font.pixelSize: control.fontPixelSize
            color: look.text
            selectionColor: Theme.semantic.backgroundBrandBold
            selectedTextColor: Theme.semantic.textDefault

            onTextChanged: {
                if (!control.__syncing && control.value !== field.text)
                    control.value = field.text
            }
            onTextEdited: AutocompleteSupport.edited(control)
            onActiveFocusChanged: AutocompleteSupport.focusMoved(control)
            Keys.onPressed: (event) => { event.accepted = AutocompleteSupport.key(control, event.key) }
        }
    }

    // Colours only: the autocomplete's own state list has no read-only tone,
    // and an invalid field takes the error tones.
    FieldState {
        id: look

        disabled: control.disabled
        invalid: false
        status: control.invalid ? "error" : control.status
        hasFocus: control.hasFocus
        hovered: control.hovered
        tokens: Theme.autocomplete
        prefix: "input"
        ringParent: box
        ringShown: control.hasFocus && !control.disabled && !control.readonly
        ringColor: Theme.autocomplete.inputFocusoutline
    }
}
