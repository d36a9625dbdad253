import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.InputNumber
import "../../qml/Kyrane/Core/InputNumber/private/NumberRules.js" as NumberRules

// KyInputNumber: parsing, places, rounding and formatting tables, the
// validity words, typing and blur formatting, stepping by keys, arrows and
// code, auto-repeat, tones and implicit submission.
TestCase {
    id: testCase
    name: "InputNumber"
    width: 600
    height: 400
    visible: true
    when: windowShown

    property var log: []
    readonly property real maxSafe: 9007199254740991

    Component { id: numberComponent; KyInputNumber {} }

    Component {
        id: formComponent

        KyForm {
            readonly property Item field: formField
            Column { KyInputNumber { id: formField; name: "qty"; value: 2; min: 1 } }
        }
    }

    Component {
        id: suffixComponent

        KyInputNumber {
            suffix: Rectangle { objectName: "suffixItem"; width: 20; height: 10 }
        }
    }

    Rectangle { id: elsewhere; y: 300; width: 40; height: 20; activeFocusOnTab: true }

    SignalSpy { id: changedSpy; signalName: "changed" }
    SignalSpy { id: submittedSpy; signalName: "submitted" }

    function init() {
        log = []
        Theme.scheme = "light"
        elsewhere.forceActiveFocus()
    }

    function cleanup() {
        changedSpy.clear()
        changedSpy.target = null
        submittedSpy.clear()
        submittedSpy.target = null
        mouseMove(testCase, 590, 390)
    }

    function create(props) {
        const field = createTemporaryObject(numberComponent, testCase, props || {})
        verify(field)
        changedSpy.target = field
        return field
    }

    function editorOf(field) {
        return Find.childWhere(field, function(item) { return item.echoMode !== undefined })
    }

    function record(field) {
        field.changed.connect(function(d) { log.push("changed:" + JSON.stringify(d.value) + ":" + d.status) })
        field.focused.connect(function(d) { log.push("focused") })
        field.blured.connect(function(d) { log.push("blured:" + field.touched) })
    }

    function type(text) {
        for (let i = 0; i < text.length; ++i) {
            const ch = text[i]
            const key = ch === "-" ? Qt.Key_Minus : ch === "." ? Qt.Key_Period : ch === " " ? Qt.Key_Space
                      : ch >= "0" && ch <= "9" ? Qt.Key_0 + (ch.charCodeAt(0) - 48)
                      : Qt.Key_A + (ch.toLowerCase().charCodeAt(0) - 97)
            keyClick(key, Qt.NoModifier)
        }
    }

    function isNegativeZero(x) {
        return x === 0 && 1 / x < 0
    }

    // A host's value with no text (a list that holds itself, a throwing
    // toString) shows as no text and is a type mismatch; steps and blur go on
    // from it without a throw or a crash.
    function test_hostileValues_data() {
        return Hostile.rows().filter((row) => row.tag !== "huge text")
            .concat([{ tag: "long text", value: "x".repeat(1 << 16) }])
    }

    function test_hostileValues(data) {
        const field = create({ min: 0, max: 10 })
        field.value = data.value
        const shown = typeof data.value === "number" ? field.format(data.value)
                    : Hostile.hasNoText(data.tag) ? "" : String(data.value)
        // The editor holds at most its maximum length.
        compare(editorOf(field).text, shown.slice(0, editorOf(field).maximumLength))
        compare(field.computeStatus(), typeof data.value === "number" ? field.computeStatus() : "typeMismatch")
        field.stepUp(data.value)
        field.stepDown(data.value)
        field.setFocus()
        field.setBlur()
        field.value = 3
        field.stepUp(data.value)
        verify(typeof field.value === "number")
    }

    // The hooks the arrows and keys call take any direction and number a host
    // hands them: one that is no number is read once, safely, and never turned
    // into a number by a comparison.
    function test_hostileStepArguments_data() {
        return Hostile.rows()
    }

    function test_hostileStepArguments(data) {
        const field = create({ min: 0, max: 10, value: 3 })
        verify(isNaN(field.clamp(data.value)) || typeof field.clamp(data.value) === "number")
        field.canStep(data.value)
        field.performStep(data.value, 1)
        compare(field.value, typeof data.value === "number" && data.value > 0 ? 4 : 3,
                "a direction that is no number steps nowhere")
        field.performStep(1, data.value)
        verify(typeof field.value === "number" && field.value > 3)
    }

    // ---- the pure rules, as tables

    function test_parseValue_data() {
        return [
            { tag: "integer", v: "12", n: 12 },
            { tag: "negative", v: "-12", n: -12 },
            { tag: "trailing point", v: "1.", n: 1 },
            { tag: "leading point", v: ".5", n: 0.5 },
            { tag: "negative leading point", v: "-.5", n: -0.5 },
            { tag: "leading zeros", v: "007", n: 7 },
            { tag: "blanks around", v: "  3.25 ", n: 3.25 },
            { tag: "number", v: 42, n: 42 },
            { tag: "empty", v: "", n: null },
            { tag: "null", v: null, n: null },
            { tag: "undefined", v: undefined, n: null },
            { tag: "lone minus", v: "-", n: null },
            { tag: "lone point", v: ".", n: null },
            { tag: "plus sign", v: "+1", n: null },
            { tag: "exponent", v: "1e3", n: null },
            { tag: "comma", v: "1,5", n: null },
            { tag: "two points", v: "1.2.3", n: null },
            { tag: "letters", v: "12a", n: null },
            { tag: "inner blank", v: "1 2", n: null },
            { tag: "not a number", v: NaN, n: null },
            { tag: "infinity", v: Infinity, n: null },
            { tag: "bool", v: true, n: null },
        ]
    }

    function test_parseValue(data) {
        compare(NumberRules.parseValue(data.v), data.n)
    }

    function test_parseNegativeZero() {
        verify(isNegativeZero(NumberRules.parseValue("-0")))
    }

    function test_placesOf_data() {
        return [
            { tag: "0.1", n: 0.1, places: 1 },
            { tag: "2.5", n: 2.5, places: 1 },
            { tag: "3", n: 3, places: 0 },
            { tag: "0.05", n: 0.05, places: 2 },
            { tag: "19.999", n: 19.999, places: 3 },
            { tag: "0.1 + 0.2", n: 0.1 + 0.2, places: 17 },
            { tag: "0.000001", n: 0.000001, places: 6 },
            { tag: "negative", n: -2.25, places: 2 },
            { tag: "exponent form", n: 1e-7, places: 7 },
            { tag: "exponent form with digits", n: 1.5e-7, places: 8 },
            { tag: "huge", n: 1e21, places: 0 },
            { tag: "capped", n: 5e-324, places: 100 },
            { tag: "not a number", n: NaN, places: 0 },
        ]
    }

    function test_placesOf(data) {
        compare(NumberRules.placesOf(data.n), data.places)
    }

    // n, decimalPlaces, rounding, step -> normalised value and text
    function test_format_data() {
        return [
            { tag: "2 places round", n: 19.999, dp: 2, rounding: "round", step: 1, value: 20, text: "20.00" },
            { tag: "2 places ceil", n: 19.999, dp: 2, rounding: "ceil", step: 1, value: 20, text: "20.00" },
            { tag: "2 places floor", n: 19.999, dp: 2, rounding: "floor", step: 1, value: 19.99, text: "19.99" },
            { tag: "0 places", n: 2.7, dp: 0, rounding: "", step: 1, value: 3, text: "3" },
            { tag: "tie goes up", n: -2.5, dp: 0, rounding: "round", step: 1, value: -2, text: "-2" },
            { tag: "negative zero prints 0", n: -0.4, dp: 0, rounding: "", step: 1, value: -0, text: "0" },
            { tag: "negative zero with places", n: -0.001, dp: 2, rounding: "", step: 1, value: -0, text: "0.00" },
            { tag: "auto keeps step places", n: 3, dp: -1, rounding: "", step: 0.05, value: 3, text: "3.00" },
            { tag: "auto keeps own places", n: 3.125, dp: -1, rounding: "", step: 0.05, value: 3.125, text: "3.125" },
            { tag: "auto step 1", n: 2.5, dp: -1, rounding: "", step: 1, value: 2.5, text: "2.5" },
            { tag: "shown rounded", n: 2.349, dp: 2, rounding: "", step: 1, value: 2.35, text: "2.35" },
            { tag: "unlisted rounding is nearest", n: 1.25, dp: 1, rounding: "up", step: 1, value: 1.3, text: "1.3" },
            { tag: "ceil negative", n: -1.21, dp: 1, rounding: "ceil", step: 1, value: -1.2, text: "-1.2" },
            { tag: "floor negative", n: -1.21, dp: 1, rounding: "floor", step: 1, value: -1.3, text: "-1.3" },
            { tag: "floor keeps an exact value", n: 19.99, dp: 2, rounding: "floor", step: 1, value: 19.99, text: "19.99" },
            { tag: "ceil keeps an exact value", n: 0.07, dp: 2, rounding: "ceil", step: 1, value: 0.07, text: "0.07" },
            { tag: "places above 100 clamp", n: 1.5, dp: 150, rounding: "", step: 1, value: 1.5, text: "1.5" + new Array(100).join("0") },
            { tag: "not a number", n: NaN, dp: 2, rounding: "", step: 1, value: NaN, text: "NaN" },
            { tag: "infinity", n: Infinity, dp: 2, rounding: "", step: 1, value: Infinity, text: "Infinity" },
            { tag: "minus infinity", n: -Infinity, dp: 2, rounding: "", step: 1, value: -Infinity, text: "-Infinity" },
            // From 1e21 on the text stays in digits, so it reads back as the same number.
            { tag: "1e21 in digits", n: 1e21, dp: -1, rounding: "", step: 1, value: 1e21, text: "1" + "0".repeat(21) },
            { tag: "large with places", n: -1.25e22, dp: 1, rounding: "", step: 1, value: -1.25e22, text: "-125" + "0".repeat(20) + ".0" },
            { tag: "largest double", n: Number.MAX_VALUE, dp: 0, rounding: "", step: 1, value: Number.MAX_VALUE,
              text: "17976931348623157" + "0".repeat(292) },
            { tag: "just below 1e21, the exact digits", n: 999999999999999900000, dp: 0, rounding: "", step: 1,
              value: 999999999999999900000, text: "999999999999999868928" },
        ]
    }

    function test_format(data) {
        const places = NumberRules.placesFor(data.n, data.step, data.dp)
        const value = NumberRules.normalize(data.n, places, data.rounding)
        if (isNaN(data.value))
            verify(isNaN(value))
        else
            compare(value, data.value)
        if (isNegativeZero(data.value))
            verify(isNegativeZero(value))
        compare(NumberRules.format(data.n, places, data.rounding), data.text)
        if (isFinite(data.n))
            compare(NumberRules.parseValue(data.text), data.value, "the text reads back as the number")
    }

    // value, min, max, step -> validity word
    function test_status_data() {
        const lo = -maxSafe
        const hi = maxSafe
        return [
            { tag: "empty", value: "", min: lo, max: hi, step: 1, status: "" },
            { tag: "null is empty", value: null, min: lo, max: hi, step: 1, status: "" },
            { tag: "empty required", value: "", min: lo, max: hi, step: 1, required: true, status: "valueMissing" },
            { tag: "lone minus", value: "-", min: lo, max: hi, step: 1, status: "typeMismatch" },
            { tag: "letters", value: "abc", min: lo, max: hi, step: 1, status: "typeMismatch" },
            { tag: "not a number", value: NaN, min: lo, max: hi, step: 1, status: "typeMismatch" },
            { tag: "object", value: ({ a: 1 }), min: lo, max: hi, step: 1, status: "typeMismatch" },
            { tag: "numeric string", value: "12", min: lo, max: hi, step: 1, status: "" },
            { tag: "below min", value: -1, min: 0, max: 10, step: 1, status: "rangeUnderflow" },
            { tag: "above max", value: 15, min: 0, max: 10, step: 1, status: "rangeOverflow" },
            { tag: "default step, no min", value: 2.4, min: lo, max: hi, step: 1, status: "" },
            // The grid test rounds the distance to the step's places: a half is on the grid of 1.
            { tag: "default step, no min: 99.5", value: 99.5, min: lo, max: hi, step: 1, status: "" },
            { tag: "step 2: 2.4", value: 2.4, min: lo, max: hi, step: 2, status: "" },
            { tag: "step 2: 2.6", value: 2.6, min: lo, max: hi, step: 2, status: "stepMismatch" },
            { tag: "step 2: 3", value: 3, min: lo, max: hi, step: 2, status: "stepMismatch" },
            { tag: "min 1 step 2: 1", value: 1, min: 1, max: hi, step: 2, status: "" },
            { tag: "min 1 step 2: 3", value: 3, min: 1, max: hi, step: 2, status: "" },
            { tag: "min 1 step 2: 5", value: 5, min: 1, max: hi, step: 2, status: "" },
            { tag: "min 1 step 2: 2", value: 2, min: 1, max: hi, step: 2, status: "stepMismatch" },
            { tag: "step 0.05: 19.999", value: 19.999, min: lo, max: hi, step: 0.05, status: "" },
            { tag: "step 0.05: 0.17", value: 0.17, min: lo, max: hi, step: 0.05, status: "stepMismatch" },
            { tag: "step 0.1: 0.3", value: 0.1 + 0.2, min: lo, max: hi, step: 0.1, status: "" },
            { tag: "step 0: no check", value: 2.37, min: lo, max: hi, step: 0, status: "" },
            { tag: "negative step: no check", value: 2.37, min: lo, max: hi, step: -1, status: "" },
            { tag: "step too small for the scale", value: 1, min: lo, max: hi, step: 1e-120, status: "stepMismatch" },
            { tag: "range before step", value: 11, min: 0, max: 10, step: 2, status: "rangeOverflow" },
            { tag: "custom", value: 3, min: lo, max: hi, step: 1, customError: true, status: "custom" },
            { tag: "disabled", value: "x", min: lo, max: hi, step: 1, disabled: true, status: "" },
            { tag: "readonly", value: "", min: lo, max: hi, step: 1, readonly: true, required: true, status: "" },
        ]
    }

    function test_status(data) {
        compare(NumberRules.status(data.value, data.min, data.max, data.step, !!data.required,
                                   !!data.disabled, !!data.readonly, !!data.customError), data.status)
        const field = create({ min: data.min, max: data.max, step: data.step, required: !!data.required,
                               disabled: !!data.disabled, readonly: !!data.readonly, customError: !!data.customError })
        field.value = data.value
        compare(field.getStatus(), data.status)
        compare(field.validStatus, data.status)
    }

    function test_stepFrom_data() {
        return [
            { tag: "off grid stays off", current: 2.4, step: 1, direction: 1, count: 1, next: 3.4 },
            { tag: "decimal step exact", current: 0.1, step: 0.2, direction: 1, count: 1, next: 0.3 },
            { tag: "three steps", current: 0, step: 1, direction: 1, count: 3, next: 3 },
            { tag: "missing count", current: 0, step: 1, direction: 1, count: undefined, next: 1 },
            { tag: "zero count", current: 0, step: 1, direction: 1, count: 0, next: 1 },
            { tag: "nan count", current: 0, step: 1, direction: 1, count: NaN, next: 1 },
            { tag: "negative count", current: 0, step: 1, direction: 1, count: -1, next: -1 },
            { tag: "down", current: 1, step: 0.25, direction: -1, count: 1, next: 0.75 },
            { tag: "unit rounds to zero", current: 5, step: 1e-120, direction: 1, count: 1, next: 5 },
            { tag: "endless count", current: 5, step: 1, direction: 1, count: Infinity, next: Infinity },
            { tag: "endless count down", current: 5, step: 1, direction: -1, count: Infinity, next: -Infinity },
        ]
    }

    function test_stepFrom(data) {
        compare(NumberRules.stepFrom(data.current, data.step, data.direction, data.count), data.next)
    }

    // ---- the field

    function test_sizes_data() {
        return [
            { tag: "small", size: "small", height: 24, font: 12 },
            { tag: "medium", size: "medium", height: 32, font: 14 },
            { tag: "large", size: "large", height: 40, font: 16 },
        ]
    }

    function test_sizes(data) {
        const field = create({ size: data.size })
        const handles = Find.childNamed(field, "handles")
        compare(handles.parent.height, data.height)
        compare(editorOf(field).font.pixelSize, data.font)
        compare(handles.width, 16)
        compare(handles.height, data.height)
        compare(Find.childNamed(field, "stepUp").height, data.height / 2)
        compare(handles.x + handles.width, handles.parent.width - field.sidePadding)
    }

    function test_suffixBeforeArrows() {
        const field = createTemporaryObject(suffixComponent, testCase)
        const suffix = Find.childNamed(field, "suffixItem")
        const handles = Find.childNamed(field, "handles")
        tryVerify(function() {
            return suffix.mapToItem(handles.parent, 0, 0).x + suffix.width === handles.x - field.contentGap
        })
        const editor = editorOf(field)
        verify(editor.x + editor.width <= suffix.mapToItem(handles.parent, 0, 0).x - field.contentGap + 0.5)
    }

    // Typed keys: the value follows each keystroke, nothing is reformatted.
    function test_typing_data() {
        return [
            { tag: "integer", keys: "9", value: 9, text: "9", changes: 1, status: "" },
            { tag: "point adds nothing", keys: "1.", value: 1, text: "1.", changes: 1, status: "" },
            { tag: "lone minus", keys: "-", value: "-", text: "-", changes: 1, status: "typeMismatch" },
            { tag: "kept as typed", keys: "2.50", value: 2.5, text: "2.50", changes: 2, status: "" },
            { tag: "not a number", keys: "1e3", value: "1e3", text: "1e3", changes: 3, status: "typeMismatch" },
            { tag: "over max not clamped", keys: "15", value: 15, text: "15", changes: 2, status: "rangeOverflow" },
        ]
    }

    function test_typing(data) {
        const field = create({ max: 10 })
        field.setFocus()
        type(data.keys)
        compare(field.value, data.value)
        compare(editorOf(field).text, data.text)
        compare(changedSpy.count, data.changes)
        compare(field.getStatus(), data.status)
        const last = changedSpy.signalArguments[changedSpy.count - 1][0]
        compare(last.value, typeof data.value === "number" ? data.value : null)
        compare(last.status, data.status)
    }

    function test_blurFormatting_data() {
        return [
            { tag: "2 places", props: { decimalPlaces: 2 }, keys: "19.999", value: 20, text: "20.00", extra: 1 },
            { tag: "2 places floor", props: { decimalPlaces: 2, rounding: "floor" }, keys: "19.999", value: 19.99, text: "19.99", extra: 1 },
            { tag: "2 places ceil, exact value", props: { decimalPlaces: 2, rounding: "ceil" }, keys: "0.07", value: 0.07, text: "0.07", extra: 0 },
            { tag: "0 places", props: { decimalPlaces: 0 }, keys: "2.7", value: 3, text: "3", extra: 1 },
            { tag: "trailing zero dropped", props: {}, keys: "2.50", value: 2.5, text: "2.5", extra: 0 },
            { tag: "step places", props: { step: 0.05 }, keys: "3", value: 3, text: "3.00", extra: 0 },
            { tag: "not a number kept", props: {}, keys: "abc", value: "abc", text: "abc", extra: 0 },
            { tag: "lone minus kept", props: {}, keys: "-", value: "-", text: "-", extra: 0 },
            { tag: "a huge number keeps its digits", props: {}, keys: "1" + "0".repeat(21), value: 1e21,
              text: "1" + "0".repeat(21), extra: 0, status: "rangeOverflow" },
            { tag: "a huge number with step places", props: { step: 0.5, max: 10 }, keys: "2" + "0".repeat(22), value: 2e22,
              text: "2" + "0".repeat(22) + ".0", extra: 0, status: "rangeOverflow" },
        ]
    }

    function test_blurFormatting(data) {
        const field = create(data.props)
        field.setFocus()
        type(data.keys)
        record(field)
        const before = changedSpy.count
        field.setBlur()
        compare(field.value, data.value)
        compare(editorOf(field).text, data.text)
        compare(changedSpy.count - before, data.extra)
        compare(field.touched, true)
        compare(log[log.length - 1], "blured:true", "changed comes before blured")
        if (data.status !== undefined)
            compare(field.getStatus(), data.status)
    }

    function test_valueFromCode() {
        const field = create({ decimalPlaces: 2 })
        field.setFocus()
        field.value = 2.349
        compare(editorOf(field).text, "2.35", "shown rounded")
        compare(field.value, 2.349, "kept as given")
        compare(changedSpy.count, 1)
        field.value = "12"
        compare(editorOf(field).text, "12")
        compare(field.value, "12", "an assigned string stays a string")
        compare(field.number, 12)
        compare(field.detail().value, 12)
        compare(field.getStatus(), "")
    }

    // A value the user did not type keeps its digits when the box is left:
    // the box shows it rounded, and a Tab in and out rounds nothing, also
    // while read-only.
    function test_untypedValueStays_data() {
        return [
            { tag: "two places", props: { decimalPlaces: 2 }, value: 2.349, text: "2.35" },
            { tag: "two places, read-only", props: { decimalPlaces: 2, readonly: true }, value: 2.349, text: "2.35" },
            { tag: "ceil at one place", props: { decimalPlaces: 1, rounding: "ceil" }, value: 2.31, text: "2.4" },
            { tag: "a numeric text", props: { decimalPlaces: 2 }, value: "2.349", text: "2.349" },
        ]
    }

    function test_untypedValueStays(data) {
        const field = create(data.props)
        field.value = data.value
        changedSpy.clear()
        keyClick(Qt.Key_Tab)
        verify(editorOf(field).activeFocus)
        keyClick(Qt.Key_Tab)
        verify(!editorOf(field).activeFocus)
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(editorOf(field).activeFocus)
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(!editorOf(field).activeFocus)
        compare(field.value, data.value)
        compare(editorOf(field).text, data.text)
        compare(changedSpy.count, 0)
        verify(field.touched)
    }

    // Places, step and rounding read the same whether declared with the value
    // or written after it: the box shows what the field would have started with.
    function test_formatWrittenLater_data() {
        return [
            { tag: "two places", members: { value: 3, decimalPlaces: 2 }, text: "3.00" },
            { tag: "step places", members: { value: 3, step: 0.05 }, text: "3.00" },
            { tag: "floor at one place", members: { value: 3.27, decimalPlaces: 1, rounding: "floor" }, text: "3.2" },
        ]
    }

    function test_formatWrittenLater(data) {
        for (const way of Declare.ways) {
            const field = Declare.make(testCase, "import Kyrane.Core.InputNumber", "KyInputNumber", "", data.members, way)
            compare(editorOf(field).text, data.text, way)
        }
    }

    function test_equalWriteIsNoChange() {
        const field = create({ value: 3 })
        field.value = 3
        compare(changedSpy.count, 0)
        field.value = "3"
        compare(changedSpy.count, 1, "a string is not the number")
        field.value = NaN
        field.value = NaN
        compare(changedSpy.count, 2)
    }

    function test_badValuesFromCode_data() {
        return [
            { tag: "not a number", value: NaN, text: "NaN" },
            { tag: "infinity", value: Infinity, text: "Infinity" },
            { tag: "minus infinity", value: -Infinity, text: "-Infinity" },
            { tag: "text", value: "twelve", text: "twelve" },
            { tag: "list", value: [1, 2], text: "1,2" },
        ]
    }

    function test_badValuesFromCode(data) {
        const field = create()
        field.value = data.value
        compare(editorOf(field).text, data.text)
        compare(field.getStatus(), "typeMismatch")
        compare(field.detail().value, null)
        compare(changedSpy.count, 1)
        field.stepUp()
        compare(field.value, 1, "a step from it starts at 0")
    }

    function test_completion_data() {
        return [
            { tag: "numeric string", props: { value: "12" }, value: 12, text: "12" },
            { tag: "blanks", props: { value: " 7 " }, value: 7, text: "7" },
            { tag: "text", props: { value: " ab " }, value: "ab", text: "ab" },
            { tag: "over-precise", props: { value: 2.349, decimalPlaces: 2 }, value: 2.35, text: "2.35" },
            { tag: "step places", props: { value: 3, step: 0.05 }, value: 3, text: "3.00" },
            { tag: "empty", props: {}, value: "", text: "" },
        ]
    }

    function test_completion(data) {
        const field = create(data.props)
        compare(field.value, data.value)
        compare(editorOf(field).text, data.text)
        compare(changedSpy.count, 0, "start-up emits nothing")
        compare(field.initialValue, data.value)
    }

    function test_setClear_data() {
        return [
            { tag: "enabled", props: {} },
            { tag: "disabled", props: { disabled: true } },
            { tag: "readonly", props: { readonly: true } },
        ]
    }

    function test_setClear(data) {
        const field = create(Object.assign({ value: 5 }, data.props))
        field.setClear()
        compare(field.value, "")
        compare(editorOf(field).text, "")
        compare(changedSpy.count, 1)
        compare(changedSpy.signalArguments[0][0].value, null)
        compare(field.isEmpty, true)
    }

    function test_stepping_data() {
        const lo = -maxSafe
        const hi = maxSafe
        return [
            { tag: "empty up", props: {}, value: "", call: "up", n: 1, result: 1, text: "1" },
            { tag: "empty up clamps to min", props: { min: 5 }, value: "", call: "up", n: 1, result: 5, text: "5" },
            { tag: "above max steps down to max", props: { min: 0, max: 10 }, value: 15, call: "down", n: 1, result: 10, text: "10" },
            { tag: "below min steps up to min", props: { min: 0, max: 10 }, value: -4, call: "up", n: 1, result: 0, text: "0" },
            { tag: "min above max", props: { min: 10, max: 5 }, value: "", call: "up", n: 1, result: 5, text: "5" },
            { tag: "off grid", props: {}, value: 2.4, call: "up", n: 1, result: 3.4, text: "3.4" },
            { tag: "zero steps is one", props: {}, value: 0, call: "up", n: 0, result: 1, text: "1" },
            { tag: "three steps clamped", props: { max: 2 }, value: 0, call: "up", n: 3, result: 2, text: "2" },
            { tag: "negative count", props: {}, value: 0, call: "up", n: -1, result: -1, text: "-1" },
            { tag: "text starts at zero", props: {}, value: "abc", call: "down", n: 1, result: -1, text: "-1" },
            { tag: "step places shown", props: { step: 0.5 }, value: 1, call: "up", n: 1, result: 1.5, text: "1.5" },
            { tag: "decimal places rounding", props: { step: 0.125, decimalPlaces: 2 }, value: 0, call: "up", n: 1, result: 0.13, text: "0.13" },
            { tag: "endless count clamps to max", props: { max: 10 }, value: 3, call: "up", n: Infinity, result: 10, text: "10" },
            { tag: "endless count clamps to min", props: { min: -5 }, value: 3, call: "down", n: Infinity, result: -5, text: "-5" },
            // A bound that is not a number bounds nothing.
            { tag: "NaN min, up", props: { min: NaN }, value: "", call: "up", n: 1, result: 1, text: "1" },
            { tag: "NaN min, down", props: { min: NaN, max: 10 }, value: 0, call: "down", n: 1, result: -1, text: "-1" },
            { tag: "NaN max, up", props: { max: NaN }, value: 4, call: "up", n: 1, result: 5, text: "5" },
            { tag: "NaN max, min still holds", props: { min: 2, max: NaN }, value: "", call: "up", n: 1, result: 2, text: "2" },
        ]
    }

    function test_stepping(data) {
        const field = create(Object.assign({ value: data.value }, data.props))
        if (data.call === "up")
            field.stepUp(data.n)
        else
            field.stepDown(data.n)
        compare(field.value, data.result)
        compare(editorOf(field).text, data.text)
        compare(changedSpy.count, 1)
    }

    function test_blockedSteps_data() {
        return [
            { tag: "at max", props: { max: 3, value: 3 }, up: false, down: true },
            { tag: "above max", props: { max: 10, value: 15 }, up: false, down: true },
            { tag: "at min", props: { min: 3, value: 3 }, up: true, down: false },
            { tag: "readonly", props: { readonly: true, value: 3 }, up: false, down: false },
            { tag: "disabled", props: { disabled: true, value: 3 }, up: false, down: false },
            { tag: "NaN bounds", props: { min: NaN, max: NaN, value: 3 }, up: true, down: true },
        ]
    }

    function test_blockedSteps(data) {
        const field = create(data.props)
        compare(field.canStepUp, data.up)
        compare(field.canStepDown, data.down)
        for (const direction of [1, -1]) {
            const able = direction > 0 ? data.up : data.down
            const cell = Find.childNamed(field, direction > 0 ? "stepUp" : "stepDown")
            compare(cell.color, able ? field.iconColor : Theme.inputNumber.inputnumberFormFieldTextDisabled)
            if (able)
                continue
            direction > 0 ? field.stepUp() : field.stepDown()
            mouseClick(cell)
            compare(changedSpy.count, 0, "a blocked step or press is ignored")
            compare(field.value, data.props.value)
        }
    }

    // A handle under the pointer takes the hover colour while it can step; the box stays hovered.
    function test_handleHover() {
        const field = create({ value: 3, max: 3 })
        const up = Find.childNamed(field, "stepUp")
        const down = Find.childNamed(field, "stepDown")
        mouseMove(down, down.width / 2, down.height / 2)
        tryCompare(down, "hovered", true)
        compare(down.color, Theme.inputNumber.inputnumberFormFieldIconHover)
        compare(field.hovered, true)
        mouseMove(up, up.width / 2, up.height / 2)
        tryCompare(down, "hovered", false)
        compare(up.hovered, false, "a handle that cannot step shows no hover")
        compare(up.color, Theme.inputNumber.inputnumberFormFieldTextDisabled)
        mouseMove(elsewhere, 5, 5)
        tryCompare(field, "hovered", false)
    }

    function test_keys() {
        const field = create({ value: 5 })
        field.setFocus()
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(field.value, 7)
        keyClick(Qt.Key_Down)
        compare(field.value, 6)
        field.readonly = true
        keyClick(Qt.Key_Up)
        compare(field.value, 6, "nothing while readonly")
    }

    function test_arrowKeepsFocus() {
        const field = create({ value: 1 })
        const up = Find.childNamed(field, "stepUp")
        mouseClick(up)
        compare(field.value, 2)
        verify(!field.hasFocus, "an unfocused box stays unfocused")
        field.setFocus()
        mouseClick(Find.childNamed(field, "stepDown"))
        compare(field.value, 1)
        verify(field.hasFocus, "a focused box keeps its focus")
    }

    function test_autoRepeat() {
        const field = create({ value: 0 })
        const up = Find.childNamed(field, "stepUp")
        const started = Date.now()
        mousePress(up)
        compare(field.value, 1, "one step at the press")
        tryCompare(field, "value", 2, 2000)
        verify(Date.now() - started >= 450, "the first repeat waits for the delay")
        tryCompare(field, "value", 5, 1000)
        mouseRelease(up)
        compare(up.repeating, false, "release stops the repeat")
    }

    function test_autoRepeatAtLimit() {
        const field = create({ value: 0, max: 2 })
        const up = Find.childNamed(field, "stepUp")
        mousePress(up)
        tryCompare(field, "value", 2, 2000)
        tryCompare(up, "repeating", false, 1000, "the limit stops the repeat")
        compare(field.value, 2)
        mouseRelease(up)
    }

    function test_visualState_data() {
        return [
            { tag: "enabled", props: {}, setup: "", state: "enabled", stem: "Enabled", icon: "inputnumberFormFieldIconEnabled" },
            { tag: "hover", props: {}, setup: "hover", state: "hover", stem: "Hover", icon: "inputnumberFormFieldIconHover" },
            { tag: "focus", props: {}, setup: "focus", state: "focus", stem: "Focus", icon: "inputnumberFormFieldIconFocus" },
            { tag: "warning", props: { status: "warning" }, setup: "focus", state: "warning", stem: "Warning", icon: "inputnumberFormFieldIconEnabled" },
            { tag: "error", props: { status: "error" }, setup: "", state: "error", stem: "Error", icon: "inputnumberFormFieldIconEnabled" },
            { tag: "success", props: { status: "success" }, setup: "", state: "success", stem: "Success", icon: "inputnumberFormFieldIconEnabled" },
            { tag: "invalid", props: { status: "success", required: true, touched: true }, setup: "", state: "invalid", stem: "Invaild", icon: "inputnumberFormFieldIconEnabled" },
            { tag: "readonly", props: { readonly: true }, setup: "focus", state: "readonly", stem: "Readonly", icon: "inputnumberFormFieldIconEnabled" },
            { tag: "disabled", props: { disabled: true }, setup: "hover", state: "disabled", stem: "Disabled", icon: "inputnumberFormFieldIconEnabled" },
            { tag: "unlisted", props: { status: "" }, setup: "focus", state: "", stem: "Enabled", icon: "inputnumberFormFieldIconEnabled" },
        ]
    }

    function test_visualState(data) {
        const field = create(data.props)
        if (data.setup === "focus")
            field.setFocus()
        if (data.setup === "hover")
            mouseMove(Find.childNamed(field, "handles").parent, 20, 10)
        compare(field.visualState, data.state)
        compare(field.backgroundColor, Theme.inputNumber["inputnumberFormFieldBackground" + data.stem])
        compare(field.borderColor, Theme.inputNumber["inputnumberFormFieldBorder" + data.stem])
        compare(field.textColor, Theme.inputNumber["inputnumberFormFieldText" + data.stem])
        compare(field.iconColor, Theme.inputNumber[data.icon])
    }

    // The ring is drawn by the box: it says whether it shows and in what colour.
    function test_focusRing() {
        const field = create({ borderless: true })
        const box = Find.childNamed(field, "box")
        compare(field.showBorder, false)
        compare(box.ringShown, false)
        field.setFocus()
        compare(box.ringShown, true)
        compare(box.ringColor, Theme.inputNumber.inputnumberFormFocusoutline)
        compare(field.showBorder, true)
        compare(box.strokeColor, field.borderColor)
    }

    function test_focusEvents() {
        const field = create({ value: 3 })
        record(field)
        field.setFocus()
        elsewhere.forceActiveFocus()
        compare(log, ["focused", "blured:true"])
    }

    function test_autofocus() {
        const field = createTemporaryObject(numberComponent, testCase, { autofocus: true })
        verify(field.hasFocus)
    }

    function test_placeholder() {
        const field = create({ placeholder: "Amount" })
        const placeholder = editorOf(field).children[0]
        compare(placeholder.visible, true)
        compare(placeholder.color, Theme.inputNumber.inputnumberFormPlaceholderTextEnabled)
        field.value = 1
        compare(placeholder.visible, false)
    }

    function test_returnSubmitsForm() {
        const form = createTemporaryObject(formComponent, testCase)
        submittedSpy.target = form
        form.field.setFocus()
        keyClick(Qt.Key_Return)
        compare(submittedSpy.count, 1)
        compare(submittedSpy.signalArguments[0][0].qty, 2)
        compare(JSON.stringify(form.values()), '{"qty":2}')
    }

    function test_formGetsRawValue() {
        const form = createTemporaryObject(formComponent, testCase)
        form.field.value = "abc"
        compare(form.values().qty, "abc")
        form.field.value = ""
        compare(form.values().qty, "")
        form.reset()
        compare(form.field.value, 2)
        compare(editorOf(form.field).text, "2")
    }

    function test_decimalPlacesClamped() {
        const field = create({ decimalPlaces: 150, value: 1.5 })
        compare(editorOf(field).text, "1.5" + new Array(100).join("0"), "at most 100 places, no exception")
        field.stepUp()
        compare(field.value, 2.5)
        field.setFocus()
        field.setBlur()
        compare(field.value, 2.5)
    }

    function test_errorCopy() {
        const field = create({ min: 1, step: 2, max: 9 })
        field.value = 2
        compare(field.errorText, "Value must be a multiple of 2 starting from 1")
        field.value = 11
        compare(field.errorText, "Value cannot exceed 9")
        field.value = -1
        compare(field.errorText, "Value must be at least 1")
        field.value = "x"
        compare(field.errorText, "Please enter a valid number")
    }
}
