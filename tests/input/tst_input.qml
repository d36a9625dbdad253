import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Input

// KyInput: kinds of field, validity, value and editor in step, the limit,
// tones, the clear button, the eye, focus events and implicit submission.
TestCase {
    id: testCase
    name: "Input"
    width: 600
    height: 400
    visible: true
    when: windowShown

    property var log: []

    Component { id: inputComponent; KyInput {} }

    Component {
        id: formComponent

        KyForm {
            readonly property Item input: formInput

            Column {
                KyInput { id: formInput; name: "name"; value: "Ana" }
            }
        }
    }

    Component {
        id: slotComponent

        KyInput {
            prefix: Rectangle { objectName: "prefixItem"; width: 10; height: 10 }
            suffix: Rectangle { objectName: "suffixItem"; width: 12; height: 12 }
        }
    }

    Rectangle { id: elsewhere; y: 300; width: 40; height: 20; activeFocusOnTab: true }

    SignalSpy { id: changedSpy; signalName: "changed" }
    SignalSpy { id: focusedSpy; signalName: "focused" }
    SignalSpy { id: bluredSpy; signalName: "blured" }
    SignalSpy { id: clearSpy; signalName: "clear" }
    SignalSpy { id: submittedSpy; signalName: "submitted" }

    function init() {
        log = []
        Theme.scheme = "light"
        Theme.reducedMotion = true
        elsewhere.forceActiveFocus()
    }

    function cleanup() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
        for (const spy of [changedSpy, focusedSpy, bluredSpy, clearSpy, submittedSpy]) {
            spy.clear()
            spy.target = null
        }
    }

    function create(props) {
        const input = createTemporaryObject(inputComponent, testCase, props || {})
        verify(input)
        changedSpy.target = input
        focusedSpy.target = input
        bluredSpy.target = input
        clearSpy.target = input
        return input
    }

    function editorOf(input) {
        return Find.childWhere(input, function(item) { return item.echoMode !== undefined })
    }

    function boxOf(input) {
        return Find.childNamed(input, "box")
    }

    // The trailing icons by name; null while the field's kind has none.
    function icon(input, name) {
        return Find.childWhere(input, function(item) { return item.objectName === name })
    }

    function shown(input, name) {
        const item = icon(input, name)
        return item !== null && item.visible
    }

    function record(input) {
        input.changed.connect(function(d) { log.push("changed:" + d.value) })
        input.focused.connect(function(d) { log.push("focused") })
        input.blured.connect(function(d) { log.push("blured:" + input.touched) })
        input.clear.connect(function() { log.push("clear") })
    }

    // A value with no text (a list that holds itself, a throwing toString)
    // reads as an empty field; others show their text. No throw, no crash.
    function test_hostileValue_data() {
        return Hostile.rows().filter((row) => row.tag !== "huge text")
            .concat([{ tag: "long text", value: "x".repeat(1 << 16) }])
    }

    function test_hostileValue(data) {
        const input = create({ required: true })
        input.value = data.value
        const text = Hostile.hasNoText(data.tag) ? "" : String(data.value)
        compare(editorOf(input).text, text.slice(0, editorOf(input).maximumLength))
        compare(input.computeStatus(), text === "" ? "valueMissing" : input.computeStatus())
    }

    function test_sizes_data() {
        return [
            { tag: "small", size: "small", height: 24, font: 12 },
            { tag: "medium", size: "medium", height: 32, font: 14 },
            { tag: "large", size: "large", height: 40, font: 16 },
        ]
    }

    function test_sizes(data) {
        const input = create({ size: data.size })
        compare(boxOf(input).height, data.height)
        compare(editorOf(input).font.pixelSize, data.font)
        compare(input.implicitHeight, data.height)
        compare(input.width, 240)
    }

    function test_validity_data() {
        return [
            { tag: "empty", props: {}, value: "", status: "" },
            { tag: "empty required", props: { required: true }, value: "", status: "valueMissing" },
            { tag: "empty with min", props: { min: 3 }, value: "", status: "" },
            { tag: "short", props: { min: 3 }, value: "ab", status: "tooShort" },
            { tag: "min zero", props: { min: 0 }, value: "a", status: "" },
            { tag: "long from code", props: { max: 5 }, value: "abcdefgh", status: "tooLong" },
            { tag: "max zero", props: { max: 0 }, value: "a", status: "tooLong" },
            { tag: "min above max", props: { min: 6, max: 2 }, value: "abcd", status: "tooShort" },
            { tag: "astral counts two", props: { max: 1 }, value: "\ud83d\ude00", status: "tooLong" },
            { tag: "email ok", props: { type: "email" }, value: "ana@example.com", status: "" },
            { tag: "email bad", props: { type: "email" }, value: "ana", status: "typeMismatch" },
            { tag: "url bad", props: { type: "url" }, value: "example", status: "typeMismatch" },
            { tag: "tel bad", props: { type: "tel" }, value: "abc", status: "typeMismatch" },
            { tag: "number bad", props: { type: "number" }, value: "12a", status: "typeMismatch" },
            { tag: "number ok", props: { type: "number" }, value: "-1.5", status: "" },
            { tag: "password variant, email type", props: { variant: "password", type: "email" }, value: "x", status: "typeMismatch" },
            { tag: "custom", props: { customError: true }, value: "ok", status: "custom" },
            { tag: "disabled", props: { disabled: true, required: true, customError: true }, value: "", status: "" },
            { tag: "readonly", props: { readonly: true, required: true, type: "email" }, value: "bad", status: "" },
        ]
    }

    function test_validity(data) {
        const input = create(data.props)
        input.value = data.value
        compare(input.computeStatus(), data.status)
        compare(input.validStatus, data.status)
        compare(input.getStatus(), data.status)
        compare(input.checkValidity(), data.status === "")
        const detail = input.detail()
        compare(detail.status, data.status)
        compare(detail.isValid, data.status === "")
        compare(detail.value, data.value)
    }

    function test_kind_data() {
        return [
            { tag: "text", variant: "text", type: "text", effective: "text", hidden: false, eye: false, glyph: false, hint: Qt.ImhNone, placeholder: "" },
            { tag: "password", variant: "password", type: "text", effective: "password", hidden: true, eye: true, glyph: false, hint: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText, placeholder: "" },
            { tag: "search", variant: "search", type: "text", effective: "search", hidden: false, eye: false, glyph: true, hint: Qt.ImhNone, placeholder: "Search" },
            { tag: "password variant, email type", variant: "password", type: "email", effective: "email", hidden: false, eye: false, glyph: false, hint: Qt.ImhEmailCharactersOnly, placeholder: "" },
            { tag: "search variant, password type", variant: "search", type: "password", effective: "password", hidden: true, eye: true, glyph: false, hint: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText, placeholder: "Search" },
            { tag: "search type, text variant", variant: "text", type: "search", effective: "search", hidden: false, eye: false, glyph: false, hint: Qt.ImhNone, placeholder: "" },
            { tag: "url", variant: "text", type: "url", effective: "url", hidden: false, eye: false, glyph: false, hint: Qt.ImhUrlCharactersOnly, placeholder: "" },
            { tag: "tel", variant: "text", type: "tel", effective: "tel", hidden: false, eye: false, glyph: false, hint: Qt.ImhDialableCharactersOnly, placeholder: "" },
            { tag: "number", variant: "text", type: "number", effective: "number", hidden: false, eye: false, glyph: false, hint: Qt.ImhFormattedNumbersOnly, placeholder: "" },
            { tag: "unlisted variant", variant: "fancy", type: "text", effective: "fancy", hidden: false, eye: false, glyph: false, hint: Qt.ImhNone, placeholder: "" },
        ]
    }

    function test_kind(data) {
        const input = create({ variant: data.variant, type: data.type })
        const editor = editorOf(input)
        compare(input.effectiveType, data.effective)
        compare(input.isPassword, data.effective === "password")
        compare(editor.echoMode, data.hidden ? TextInput.Password : TextInput.Normal)
        compare(editor.inputMethodHints, data.hint)
        compare(shown(input, "eye"), data.eye)
        compare(shown(input, "searchGlyph"), data.glyph)
        // Made only for an input that has a placeholder to show.
        const placeholder = Find.childNamed(editor, "placeholder")
        compare(placeholder ? placeholder.text : "", data.placeholder)
        compare(placeholder !== null && placeholder.visible, data.placeholder !== "")
        compare(editor.Accessible.name, "", "the default placeholder names nothing")
        if (data.eye) {
            input.passwordVisible = true
            compare(editor.echoMode, TextInput.Normal)
            compare(editor.inputMethodHints, data.hint, "the hints stay while shown")
            compare(String(icon(input, "eye").source), String(Icons.inputEyeSlash))
        }
    }

    function test_accessibleName_data() {
        return [
            { tag: "label first", props: { label: "L", name: "n", placeholder: "p" }, text: "L" },
            { tag: "then name", props: { name: "n", placeholder: "p" }, text: "n" },
            { tag: "then placeholder", props: { placeholder: "p" }, text: "p" },
        ]
    }

    function test_accessibleName(data) {
        const input = create(data.props)
        compare(editorOf(input).Accessible.name, data.text)
    }

    // Null and undefined read as empty; other values become their text.
    function test_valueFromCode_data() {
        return [
            { tag: "number", value: 42, stored: "42" },
            { tag: "bool", value: true, stored: "true" },
            { tag: "null", value: null, stored: "" },
            { tag: "undefined", value: undefined, stored: "" },
            { tag: "string", value: "abc", stored: "abc" },
        ]
    }

    function test_valueFromCode(data) {
        const input = create({ value: "start" })
        compare(changedSpy.count, 0, "the initial value is silent")
        input.value = data.value
        compare(input.value, data.stored)
        compare(typeof input.value, "string")
        compare(editorOf(input).text, data.stored)
        compare(changedSpy.count, 1, "exactly one changed, carrying the string")
        compare(changedSpy.signalArguments[0][0].value, data.stored)
    }

    function test_equalWriteIsNoChange() {
        const input = create({ value: "abc" })
        input.value = "abc"
        compare(changedSpy.count, 0)
        input.value = "abd"
        input.value = "abd"
        compare(changedSpy.count, 1)
        input.value = ""
        input.value = null
        compare(changedSpy.count, 2, "null after the empty string changes nothing")
    }

    function test_initialValueConverted() {
        const input = create({ value: null })
        compare(input.value, "")
        compare(input.initialValue, "")
        const number = create({ value: 7 })
        compare(number.value, "7")
        compare(editorOf(number).text, "7")
        compare(changedSpy.count, 0)
    }

    function test_typing() {
        const input = create({ type: "email" })
        record(input)
        input.setFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(input.value, "ab")
        compare(log, ["focused", "changed:a", "changed:ab"])
        compare(input.getStatus(), "typeMismatch", "bad input stays, reported")
        keyClick(Qt.Key_Backspace)
        compare(input.value, "a")
        input.setBlur()
        compare(input.touched, true)
        compare(log[log.length - 1], "blured:true", "touched is set before blured")
        compare(input.invalid, true)
        compare(input.errorText, "Please enter a valid email address")
    }

    // Each detail carries the status of the value it reports, not the one before.
    function test_detailFollowsValue() {
        const input = create({ required: true, min: 2 })
        input.setFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        const statuses = changedSpy.signalArguments.map(function(args) { return args[0].status })
        compare(statuses, ["tooShort", "", "tooShort", "valueMissing"])
        const valid = changedSpy.signalArguments.map(function(args) { return args[0].isValid })
        compare(valid, [false, true, false, false])
    }

    function test_maximumLength() {
        const input = create({ max: 5 })
        input.value = "abcdefgh"
        compare(input.value, "abcdefgh")
        compare(editorOf(input).text, "abcde")
        compare(input.getStatus(), "tooLong")
        input.setFocus()
        editorOf(input).cursorPosition = 5
        changedSpy.clear()
        keyClick(Qt.Key_X)
        compare(editorOf(input).text, "abcde", "a typed letter is refused")
        keyClick(Qt.Key_Backspace)
        compare(input.value, "abcd")
        compare(input.getStatus(), "")
    }

    function test_maximumLengthChanges() {
        const input = create({ max: 10, value: "abcdef" })
        input.max = 3
        compare(input.value, "abcdef")
        compare(editorOf(input).text, "abc")
        compare(input.getStatus(), "tooLong")
        compare(changedSpy.count, 0, "the cut does not reach the value")
        input.max = 10
        compare(input.getStatus(), "")
        compare(editorOf(input).text, "abc")
        input.value = "xyz123"
        compare(editorOf(input).text, "xyz123")
        input.max = -1
        compare(editorOf(input).maximumLength, 32767)
        input.max = 0
        input.setFocus()
        changedSpy.clear()
        keyClick(Qt.Key_Q)
        verify(input.value.indexOf("q") < 0)
    }

    function test_visualState_data() {
        return [
            { tag: "enabled", props: {}, setup: "", state: "enabled", token: "formFieldBorderEnabled" },
            { tag: "hover", props: {}, setup: "hover", state: "hover", token: "formFieldBorderHover" },
            { tag: "focus", props: {}, setup: "focus", state: "focus", token: "formFieldBorderFocus" },
            { tag: "warning over focus", props: { status: "warning" }, setup: "focus", state: "warning", token: "formFieldBorderWarning" },
            { tag: "error", props: { status: "error" }, setup: "", state: "error", token: "formFieldBorderError" },
            { tag: "success", props: { status: "success" }, setup: "hover", state: "success", token: "formFieldBorderSuccess" },
            { tag: "invalid over status", props: { status: "warning", required: true, touched: true }, setup: "focus", state: "invalid", token: "formFieldBorderInvaild" },
            { tag: "readonly over invalid", props: { readonly: true, status: "error" }, setup: "focus", state: "readonly", token: "formFieldBorderReadonly" },
            { tag: "disabled over all", props: { disabled: true, readonly: true, status: "error" }, setup: "hover", state: "disabled", token: "formFieldBorderDisabled" },
            { tag: "unlisted status", props: { status: "info" }, setup: "focus", state: "info", token: "formFieldBorderEnabled" },
            { tag: "empty status", props: { status: "" }, setup: "hover", state: "", token: "formFieldBorderEnabled" },
        ]
    }

    function test_visualState(data) {
        const input = create(data.props)
        if (data.setup === "focus")
            input.setFocus()
        if (data.setup === "hover")
            mouseMove(boxOf(input), 20, 10)
        compare(input.visualState, data.state)
        compare(input.borderColor, Theme.input[data.token])
        const stem = data.token.replace("Border", "Background")
        compare(input.backgroundColor, Theme.input[stem])
        compare(input.textColor, Theme.input[data.token.replace("Border", "Text")])
        compare(input.iconColor, Theme.input[data.token.replace("Border", "Icon")])
        compare(boxOf(input).strokeColor, Theme.input[data.token])
        const names = ["enabled", "hover", "focus", "disabled", "readonly", "invalid", "warning", "error", "success"]
        compare(input.byState(0, 1, 2, 3, 4, 5, 6, 7, 8), Math.max(0, names.indexOf(data.state)))
        mouseMove(testCase, 590, 390)
    }

    function test_schemeSwitch() {
        const input = create()
        const light = String(input.backgroundColor)
        Theme.scheme = "dark"
        compare(input.backgroundColor, Theme.input.formFieldBackgroundEnabled)
        verify(String(input.backgroundColor) !== light)
    }

    function test_focusRing_data() {
        return [
            { tag: "focused", props: {}, ring: true },
            { tag: "readonly", props: { readonly: true }, ring: false },
            { tag: "unlisted status", props: { status: "info" }, ring: true },
        ]
    }

    // The ring is drawn by the box: it says whether it shows and in what colour.
    function test_focusRing(data) {
        const input = create(data.props)
        const box = boxOf(input)
        compare(box.ringShown, false)
        input.setFocus()
        verify(input.hasFocus)
        compare(box.ringShown, data.ring)
        compare(box.ringColor, Theme.semantic.focusOutline)
        Theme.scheme = "dark"
        compare(box.ringColor, Theme.semantic.focusOutline, "the ring follows the scheme")
    }

    function near(drawn, wanted) {
        return Math.abs(drawn.r - wanted.r) < 0.04 && Math.abs(drawn.g - wanted.g) < 0.04
                && Math.abs(drawn.b - wanted.b) < 0.04
    }

    // A ring first shown after the box was drawn lands one pixel outside the
    // box, not at the window's corner (the software renderer's placement).
    function test_ringAfterFirstFrame() {
        const input = create({ x: 40, y: 40 })
        waitForRendering(input)
        const outside = grabImage(testCase).pixel(39, 56)
        verify(!near(outside, Theme.semantic.focusOutline), "no ring before the focus")
        input.setFocus()
        waitForRendering(input)
        const image = grabImage(testCase)
        verify(near(image.pixel(39, 56), Theme.semantic.focusOutline), "ring left of the box")
        verify(near(image.pixel(40 + input.width, 56), Theme.semantic.focusOutline), "ring right of the box")
        verify(!near(image.pixel(0, 0), Theme.semantic.focusOutline), "nothing at the window's corner")
    }

    function test_borderless() {
        const input = create({ borderless: true, required: true })
        compare(input.showBorder, false)
        compare(boxOf(input).strokeColor, Qt.rgba(0, 0, 0, 0))
        input.setFocus()
        compare(input.showBorder, true)
        input.setBlur()
        compare(input.invalid, true)
        compare(input.showBorder, true, "an invalid field shows its border")
    }

    function test_disabled() {
        const input = create({ disabled: true, clearable: true, value: "x", variant: "password" })
        input.setFocus()
        compare(input.hasFocus, false)
        mouseMove(boxOf(input), 20, 10)
        compare(input.hovered, false)
        compare(input.showClear, false)
        const eye = icon(input, "eye")
        compare(eye.visible, true)
        mouseClick(eye)
        compare(input.passwordVisible, false, "the eye does not react")
        compare(input.getStatus(), "")
        input.value = "y"
        compare(changedSpy.count, 1, "code still changes a disabled field")
        mouseMove(testCase, 590, 390)
    }

    function test_autofocus() {
        const input = createTemporaryObject(inputComponent, testCase, { autofocus: true })
        verify(input.hasFocus)
        const off = createTemporaryObject(inputComponent, testCase, { autofocus: true, disabled: true })
        verify(!off.hasFocus)
    }

    function test_clearButtonClick() {
        const input = create({ clearable: true, value: "abc" })
        compare(icon(input, "clearButton"), null, "made when first shown")
        record(input)
        input.setFocus()
        compare(input.showClear, true)
        const button = icon(input, "clearButton")
        verify(button.visible)
        log = []
        tryVerify(function() { return button.parent.parent.width >= button.width })
        mouseClick(button)
        compare(log, ["blured:true", "changed:", "clear", "focused"])
        compare(input.value, "")
        verify(input.hasFocus)
        compare(input.showClear, false)
    }

    function test_clearButtonKeyboard() {
        const input = create({ clearable: true, value: "abc" })
        input.setFocus()
        const button = icon(input, "clearButton")
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus, "Tab reaches the clear button")
        compare(input.showClear, true, "which stays shown")
        clearSpy.clear()
        keyClick(Qt.Key_Return)
        compare(input.value, "")
        compare(clearSpy.count, 1)
        verify(input.hasFocus)
    }

    function test_clearHiddenCases_data() {
        return [
            { tag: "readonly", props: { readonly: true, value: "a" } },
            { tag: "empty", props: { value: "" } },
            { tag: "not clearable", props: { clearable: false, value: "a" } },
        ]
    }

    function test_clearHiddenCases(data) {
        const props = Object.assign({ clearable: true }, data.props)
        const input = create(props)
        input.setFocus()
        compare(input.showClear, false)
    }

    function test_codeClearEmitsNoClear() {
        const input = create({ clearable: true, value: "a" })
        input.value = ""
        compare(clearSpy.count, 0)
    }

    function test_eye() {
        const input = create({ variant: "password", value: "secret", readonly: true })
        record(input)
        input.setFocus()
        const eye = icon(input, "eye")
        tryVerify(function() { return eye.parent.parent.width >= eye.width })
        mouseClick(eye)
        compare(input.passwordVisible, true, "works while readonly")
        verify(eye.activeFocus)
        compare(log, ["focused", "blured:true"])
        input.setBlur()
        verify(eye.activeFocus, "setBlur leaves the eye's focus alone")
        compare(log.length, 2)
        keyClick(Qt.Key_Space)
        compare(input.passwordVisible, false)
    }

    function test_returnSubmitsForm() {
        const form = createTemporaryObject(formComponent, testCase)
        submittedSpy.target = form
        form.input.setFocus()
        keyClick(Qt.Key_Return)
        compare(submittedSpy.count, 1)
        compare(submittedSpy.signalArguments[0][0].name, "Ana")
        keyClick(Qt.Key_Enter)
        compare(submittedSpy.count, 2)
    }

    function test_returnOutsideForm() {
        const input = create({ value: "a" })
        compare(input.ownerForm(), null)
        input.setFocus()
        keyClick(Qt.Key_Return)
        compare(input.value, "a")
        verify(input.hasFocus)
    }

    function test_slots() {
        const input = createTemporaryObject(slotComponent, testCase)
        const prefix = Find.childWhere(input, function(item) { return item.objectName === "prefixItem" })
        const suffix = Find.childWhere(input, function(item) { return item.objectName === "suffixItem" })
        verify(prefix && suffix)
        const editor = editorOf(input)
        tryVerify(function() {
            return prefix.mapToItem(input, 0, 0).x === input.sidePadding
                && editor.x === prefix.width + input.sidePadding + input.contentGap
                && suffix.mapToItem(input, 0, 0).x + suffix.width === input.width - input.sidePadding
        })
        verify(editor.x + editor.width <= suffix.mapToItem(editor.parent, 0, 0).x - input.contentGap)
    }

    function test_rootFocusFollowsEditor() {
        const input = create()
        input.setFocus()
        verify(input.activeFocus, "a focus-triggered popup watches the field")
        compare(focusedSpy.count, 1)
        elsewhere.forceActiveFocus()
        compare(bluredSpy.count, 1)
    }
}
