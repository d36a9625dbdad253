import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Input
import Kyrane.Core.Textarea
import Kyrane.Core.InputNumber

// The native box the text fields share: it takes the field's inputs with no
// binding, so each row checks that a change made after creation still reaches
// the box, the editor and the accessible name.
TestCase {
    id: testCase
    name: "FieldBox"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component { id: input; KyInput {} }
    Component { id: textarea; KyTextarea {} }
    Component { id: inputNumber; KyInputNumber {} }

    // A field on the select's box: the box finds the field and its editor by itself.
    Component {
        id: boxField

        KyFieldFrame {
            property bool readonly: false
            readonly property alias __editor: boxEditor
            readonly property alias hasFocus: fieldBox.hasFocus
            readonly property alias visualState: fieldBox.visualState

            FieldBox {
                id: fieldBox

                objectName: "box"
                family: "input"
                prefix: "formField"

                TextInput { id: boxEditor; width: 100; height: 20; focus: true }
            }
        }
    }

    Component { id: limitedArea; KyTextarea { max: 10; counter: true } }
    Component { id: limitedInput; KyInput { max: 10 } }
    Component { id: boundedNumber; KyInputNumber { min: 0; max: 5 } }
    TextEdit { id: clipboardHelper; x: 300; width: 50; height: 20 }

    Rectangle { id: elsewhere; y: 260; width: 40; height: 20; activeFocusOnTab: true }

    property string savedFamily

    function initTestCase() {
        testCase.savedFamily = Theme.fontFamily
    }

    function init() {
        Theme.scheme = "light"
        elsewhere.forceActiveFocus()
    }

    function cleanup() {
        Theme.scheme = "light"
        Theme.fontFamily = testCase.savedFamily
    }

    // tokens: the field's colour family; sizes: its editor's pixel sizes small, medium, large;
    // ring: its focus ring's colour.
    function fields() {
        return [
            { tag: "input", component: input, tokens: "input", background: "formFieldBackground", sizes: [12, 14, 16],
              ring: function() { return Theme.semantic.focusOutline } },
            { tag: "textarea", component: textarea, tokens: "textarea", background: "formFieldBackground", sizes: [14, 16, 20],
              ring: function() { return Theme.textarea.formFieldFocusoutline } },
            { tag: "inputNumber", component: inputNumber, tokens: "inputNumber", background: "inputnumberFormFieldBackground", sizes: [12, 14, 16],
              ring: function() { return Theme.inputNumber.inputnumberFormFocusoutline } },
        ]
    }

    function create(data, props) {
        const field = createTemporaryObject(data.component, testCase, props || {})
        verify(field)
        return field
    }

    function boxOf(field) {
        return Find.childNamed(field, "box")
    }

    function editorOf(field) {
        return field.__editor
    }

    // A box drawn natively tells its fill, border and ring; a Rectangle box has them as members.
    function fillOf(box) {
        return box.border !== undefined ? box.color : box.backgroundColor
    }

    function strokeOf(box) {
        return box.border !== undefined ? box.border.color : box.strokeColor
    }

    function ringColorOf(field) {
        const ring = Find.childNamed(field, "focusRing")
        if (ring)
            return ring.border.color
        verify(boxOf(field).ringShown, "the ring shows")
        return boxOf(field).ringColor
    }

    function test_followsWidthAndSize_data() { return fields() }

    function test_followsWidthAndSize(data) {
        const field = create(data)
        const box = boxOf(field)
        compare(box.width, 240)
        field.width = 320
        compare(box.width, 320, "the box spans the field")
        verify(editorOf(field).x + editorOf(field).width <= 320)

        const before = box.height
        field.size = "large"
        compare(editorOf(field).font.pixelSize, data.sizes[2])
        if (data.tag !== "textarea")
            compare(box.height, 40)
        else
            verify(box.height > before, "the rows grow with the text")
        field.size = "small"
        compare(editorOf(field).font.pixelSize, data.sizes[0])
    }

    function test_inputsAfterCreation_data() { return fields() }

    // Each input written after creation moves the state, the box and the editor.
    function test_inputsAfterCreation(data) {
        const field = create(data)
        const box = boxOf(field)
        const editor = editorOf(field)
        compare(field.visualState, "enabled")
        compare(fillOf(box), Theme[data.tokens][data.background + "Enabled"])

        field.readonly = true
        compare(field.visualState, "readonly")
        compare(editor.readOnly, true)
        compare(editor.Accessible.readOnly, true)
        field.readonly = false
        compare(editor.readOnly, false)

        field.status = "warning"
        compare(field.visualState, "warning")
        field.status = "default"

        field.disabled = true
        compare(field.visualState, "disabled")
        compare(editor.enabled, false)
        compare(fillOf(box), Theme[data.tokens][data.background + "Disabled"])
        field.disabled = false
        compare(editor.enabled, true)
        compare(field.visualState, "enabled")

        field.borderless = true
        compare(field.showBorder, false)
        compare(strokeOf(box), Qt.rgba(0, 0, 0, 0))
        field.setFocus()
        compare(field.hasFocus, true)
        compare(field.showBorder, true, "a borderless field shows its border while focused")
        compare(strokeOf(box), field.borderColor)
        elsewhere.forceActiveFocus()
        compare(field.hasFocus, false)
        compare(field.showBorder, false)
    }

    function test_theme_data() { return fields() }

    // A scheme switch or a new font family reaches fields that already exist.
    function test_theme(data) {
        const field = create(data)
        const editor = editorOf(field)
        Theme.scheme = "dark"
        compare(fillOf(boxOf(field)), Theme[data.tokens][data.background + "Enabled"])
        compare(editor.color, field.textColor)
        compare(editor.selectionColor, Theme.semantic.backgroundBrandBold)
        compare(editor.selectedTextColor, Theme.semantic.textDefault)
        field.setFocus()
        compare(ringColorOf(field), data.ring())
        Theme.scheme = "light"
        compare(ringColorOf(field), data.ring(), "the ring follows the scheme")
        compare(editor.selectionColor, Theme.semantic.backgroundBrandBold)
        Theme.fontFamily = "DejaVu Sans"
        compare(editor.font.family, "DejaVu Sans")
        compare(editor.font.pixelSize, data.sizes[1], "the size stays")
    }

    function test_accessible_data() { return fields() }

    function test_accessible(data) {
        const field = create(data, { placeholder: "Hint" })
        const accessible = editorOf(field).Accessible
        compare(accessible.name, "Hint")
        field.name = "city"
        compare(accessible.name, "city")
        field.label = "City"
        compare(accessible.name, "City", "the label comes first")
        field.message = "Where you live"
        compare(accessible.description, "Where you live")
        field.required = true
        field.touched = true
        compare(field.invalid, true)
        compare(accessible.description, field.errorText)
        verify(accessible.description !== "")
        compare(accessible.role, data.tag === "inputNumber" ? Accessible.SpinBox : Accessible.EditableText)
    }

    function test_hoverOverParts() {
        const field = create(fields()[2])
        const box = boxOf(field)
        mouseMove(box, 20, box.height / 2)
        tryCompare(field, "hovered", true)
        // A step cell takes hover itself; the box stays hovered under it.
        const up = Find.childNamed(field, "stepUp")
        mouseMove(up, up.width / 2, up.height / 2)
        compare(field.hovered, true)
        compare(field.visualState, "hover")
        field.disabled = true
        compare(field.hovered, false, "never hovered while disabled")
        field.disabled = false
        mouseMove(box, 30, box.height / 2)
        tryCompare(field, "hovered", true)
        mouseMove(elsewhere, 5, 5)
        tryCompare(field, "hovered", false)
    }

    // A part made while the field is created reads the state's colour before the
    // box completes; it must start in that colour, not fade into it.
    function test_partsStartInTheirColour_data() {
        return [
            { tag: "disabled eye", props: { variant: "password", disabled: true }, part: "eye" },
            { tag: "disabled search glyph", props: { variant: "search", disabled: true }, part: "searchGlyph" },
        ]
    }

    function test_partsStartInTheirColour(data) {
        Theme.reducedMotion = false
        const field = create(fields()[0], data.props)
        const part = Find.childNamed(field, data.part)
        verify(part)
        verify(field.iconColor !== Theme.input.formFieldIconEnabled)
        compare(part.color, field.iconColor)
    }

    // The box is made before the field's own start-up writes: an autofocused,
    // disabled or read-only field starts in its state, with nothing recoloured.
    function test_startState_data() {
        return [
            { tag: "disabled", props: { disabled: true }, state: "disabled" },
            { tag: "readonly", props: { readonly: true }, state: "readonly" },
            { tag: "autofocus", props: { autofocus: true }, state: "focus" },
            { tag: "error tone", props: { status: "error" }, state: "error" },
        ]
    }

    function test_startState(data) {
        for (const kind of fields()) {
            const field = create(kind, data.props)
            compare(field.visualState, data.state, kind.tag)
            compare(editorOf(field).enabled, !data.props.disabled, kind.tag)
            compare(editorOf(field).readOnly, data.props.readonly === true, kind.tag)
            field.destroy()
        }
    }

    function putOnClipboard(text) {
        if (text === "") {
            TestFiles.clearClipboard()
            return
        }
        clipboardHelper.text = text
        clipboardHelper.selectAll()
        clipboardHelper.copy()
    }

    function pasteKey(field) {
        field.setFocus()
        keyClick(Qt.Key_V, Qt.ControlModifier)
    }

    function pressHandle(field, name) {
        const handle = Find.childNamed(field, name)
        mousePress(handle, handle.width / 2, handle.height / 2)
        mouseRelease(handle, handle.width / 2, handle.height / 2)
    }

    // A state one user action sets (the paste cut, the editing guards, a
    // handle's hold) ends with that action, also when it brings nothing or is
    // refused: the next write from code is stored whole, as written.
    function test_userActionLeavesNoState_data() {
        const written = "hello world!"
        return [
            { tag: "area: paste of an empty clipboard", component: limitedArea, clip: "", act: pasteKey,
              value: written, text: written, status: "tooLong" },
            { tag: "area: paste into a read-only area", component: limitedArea, props: { readonly: true }, clip: "ab",
              act: pasteKey, value: written, text: written, status: "tooLong" },
            { tag: "area: paste of the text it replaces", component: limitedArea, props: { value: "ab" }, clip: "ab",
              act: function(field) { field.setFocus(); field.__editor.selectAll(); keyClick(Qt.Key_V, Qt.ControlModifier) },
              value: written, text: written, status: "tooLong" },
            { tag: "area: paste refused at the limit", component: limitedArea, props: { value: "0123456789" }, clip: "ab",
              act: pasteKey, value: written, text: written, status: "tooLong" },
            { tag: "input: paste into a read-only input", component: limitedInput, props: { readonly: true }, clip: "ab",
              act: pasteKey, value: written, text: "hello worl", status: "tooLong" },
            { tag: "number: paste into a read-only field", component: boundedNumber, props: { readonly: true }, clip: "3",
              act: pasteKey, value: 4, text: "4", status: "" },
            { tag: "number: press on a handle that cannot step", component: boundedNumber, props: { value: 5 },
              act: function(field) { pressHandle(field, "stepUp") }, value: 2, text: "2", status: "" },
            { tag: "number: press on a read-only field's handle", component: boundedNumber, props: { readonly: true },
              act: function(field) { pressHandle(field, "stepDown") }, value: 3, text: "3", status: "" },
        ]
    }

    function test_userActionLeavesNoState(data) {
        if (data.clip !== undefined)
            putOnClipboard(data.clip)
        const field = createTemporaryObject(data.component, testCase, data.props || {})
        verify(field)
        const before = field.value
        data.act(field)
        compare(field.value, before, "the action brought nothing")
        field.readonly = false
        elsewhere.forceActiveFocus()
        field.value = data.value
        compare(field.value, data.value, "stored as written")
        compare(editorOf(field).text, data.text)
        compare(field.getStatus(), data.status)
        for (const guard of ["clampNext", "syncingEditor", "editingValue"]) {
            if (field[guard] !== undefined)
                compare(field[guard], false, guard)
        }
        for (const name of ["stepUp", "stepDown"]) {
            const handle = Find.childNamed(field, name)
            if (handle)
                compare(handle.repeating, false, name + " holds on")
        }
    }

    function partShown(field, name) {
        const part = Find.childNamed(field, name)
        return part !== null && part.visible && part.width > 0 && part.height > 0
    }

    // Each optional part of a text field follows its switch every time:
    // set, reset, set again, and the field's height comes back with it.
    function test_partsBackAndForth_data() {
        const area = { component: textarea, props: { value: "abc", max: 10 } }
        const line = { component: input, props: { value: "abc" } }
        const ringShown = function(field) { return boxOf(field).ringShown }
        const bordered = function(field) { return boxOf(field).strokeColor === field.borderColor }
        return [
            Object.assign({ tag: "area grip", on: { resize: "both" }, off: { resize: "none" },
                            shown: field => partShown(field, "resizeGrip") }, area),
            Object.assign({ tag: "area grip while disabled", on: { disabled: false }, off: { disabled: true },
                            start: { resize: "vertical" }, shown: field => partShown(field, "resizeGrip") }, area),
            Object.assign({ tag: "area counter", on: { counter: true }, off: { counter: false },
                            shown: field => partShown(field, "counter") }, area),
            Object.assign({ tag: "area counter without max", on: { max: 10 }, off: { max: 0 }, start: { counter: true },
                            shown: field => partShown(field, "counter") }, area),
            Object.assign({ tag: "area clear icon", on: { clearable: true }, off: { clearable: false },
                            shown: field => partShown(field, "clearIcon") }, area),
            Object.assign({ tag: "input clear button", on: { clearable: true }, off: { clearable: false }, focus: true,
                            shown: field => partShown(field, "clearButton") }, line),
            Object.assign({ tag: "input eye", on: { variant: "password" }, off: { variant: "text" },
                            shown: field => partShown(field, "eye") }, line),
            Object.assign({ tag: "input search glyph", on: { variant: "search" }, off: { variant: "text" },
                            shown: field => partShown(field, "searchGlyph") }, line),
            Object.assign({ tag: "message line", on: { message: "Help" }, off: { message: "" },
                            shown: field => partShown(field, "messageLine") }, line),
            Object.assign({ tag: "error line", on: { required: true }, off: { required: false },
                            start: { value: "", submitted: true }, shown: field => partShown(field, "messageLine") }, line),
            Object.assign({ tag: "area ring", on: { readonly: false }, off: { readonly: true }, focus: true,
                            shown: ringShown }, area),
            Object.assign({ tag: "number ring", on: { disabled: false }, off: { disabled: true }, focus: true,
                            component: inputNumber, props: {}, shown: ringShown }),
            Object.assign({ tag: "area border", on: { borderless: false }, off: { borderless: true },
                            shown: bordered }, area),
            Object.assign({ tag: "number border", on: { borderless: false }, off: { borderless: true },
                            component: inputNumber, props: {}, shown: bordered }),
        ]
    }

    function test_partsBackAndForth(data) {
        const field = create(data, Object.assign({}, data.props, data.start || {}, data.on))
        const apply = function(props) {
            for (const key in props)
                field[key] = props[key]
            if (data.focus)
                field.setFocus()
        }
        apply({})
        verify(data.shown(field), "shown as declared")
        const height = field.implicitHeight
        for (let round = 0; round < 2; ++round) {
            apply(data.off)
            verify(!data.shown(field), "hidden, round " + round)
            apply(data.on)
            verify(data.shown(field), "shown again, round " + round)
            compare(field.implicitHeight, height, "the same height, round " + round)
        }
    }

    // Disabling a focused field takes the editor's focus and enabling gives it
    // back: the field's own focus state follows both, as do the ring and tone.
    function test_focusStateFollowsDisabling_data() {
        const fieldBoxRing = function(field) {
            const ring = Find.childNamed(field, "focusRing")
            return ring !== null && ring.visible
        }
        return fields().concat([{ tag: "select box", component: boxField, ringShown: fieldBoxRing }])
    }

    function test_focusStateFollowsDisabling(data) {
        const field = create(data)
        const ringShown = data.ringShown || function(field) { return boxOf(field).ringShown }
        field.setFocus()
        verify(field.__editor.activeFocus)
        compare(field.hasFocus, true)
        compare(field.visualState, "focus")
        compare(ringShown(field), true)
        for (let round = 0; round < 2; ++round) {
            field.disabled = true
            compare(field.hasFocus, false, "disabled, round " + round)
            compare(field.visualState, "disabled")
            compare(ringShown(field), false)
            field.disabled = false
            compare(field.hasFocus, field.__editor.activeFocus, "enabled, round " + round)
            compare(field.visualState, field.hasFocus ? "focus" : "enabled")
            compare(ringShown(field), field.hasFocus)
        }
    }
}
