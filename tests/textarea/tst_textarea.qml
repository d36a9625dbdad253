import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Textarea
import Kyrane.Core.Popup as Popup
import Kyrane.Core.Form
import Kyrane.Core.Templates

// KyTextarea: rows and sizes, validity, the limit and the paste cut, the
// counter, Tab traversal, the clear icon, the grip, tones and events.
TestCase {
    id: testCase
    name: "Textarea"
    width: 700
    height: 500
    visible: true
    when: windowShown

    property var log: []

    Component { id: areaComponent; KyTextarea {} }

    Rectangle { id: before; width: 30; height: 20; activeFocusOnTab: true }
    Rectangle { id: after; x: 40; width: 30; height: 20; activeFocusOnTab: true }
    TextEdit { id: clipboardHelper; x: 100; width: 50; height: 20 }

    Component {
        id: hookComponent

        Item {
            property int calls: 0
            property bool handled: true
            property bool lastForward
            readonly property Item area: hooked

            function __kyraneMoveTabFocus(forward) {
                calls += 1
                lastForward = forward
                return handled
            }

            y: 60
            width: 300
            height: 200

            KyTextarea { id: hooked }
        }
    }

    Component {
        id: layerComponent

        Popup.KyLayer {
            id: layer

            readonly property Item area: layerArea
            readonly property Item first: firstInLayer

            Column {
                x: 100
                y: 100
                Rectangle { id: firstInLayer; width: 30; height: 20; activeFocusOnTab: true }
                KyTextarea { id: layerArea }
            }
        }
    }

    Component {
        id: formComponent

        KyForm {
            readonly property Item area: formArea
            Column { KyTextarea { id: formArea; name: "bio" } }
        }
    }

    Component {
        id: loaderComponent

        Loader {
            y: 60
            width: 300
            height: 200
            sourceComponent: KyTextarea { value: "abc" }
        }
    }

    SignalSpy { id: changedSpy; signalName: "changed" }
    SignalSpy { id: valueSpy; signalName: "valueChanged" }
    SignalSpy { id: clearSpy; signalName: "clear" }
    SignalSpy { id: submittedSpy; signalName: "submitted" }

    function init() {
        log = []
        Theme.scheme = "light"
        before.forceActiveFocus()
    }

    function cleanup() {
        Theme.scheme = "light"
        for (const spy of [changedSpy, valueSpy, clearSpy, submittedSpy]) {
            spy.clear()
            spy.target = null
        }
    }

    function create(props) {
        const area = createTemporaryObject(areaComponent, testCase, Object.assign({ y: 60 }, props || {}))
        verify(area)
        changedSpy.target = area
        valueSpy.target = area
        clearSpy.target = area
        return area
    }

    function editorOf(area) {
        return Find.childWhere(area, function(item) { return item.wrapMode !== undefined && item.cursorRectangle !== undefined && item.textFormat !== undefined && item.selectByMouse !== undefined })
    }

    function boxOf(area) {
        return Find.childNamed(area, "box")
    }

    // Null while the field cannot show one.
    function clearIconOf(area) {
        return Find.childNamed(area, "clearIcon")
    }

    function shown(item) {
        return item !== null && item.visible
    }

    function record(area) {
        area.changed.connect(function(d) { log.push("changed:" + d.value + ":" + d.length) })
        area.focused.connect(function(d) { log.push("focused") })
        area.blured.connect(function(d) { log.push("blured:" + area.touched) })
        area.clear.connect(function() { log.push("clear") })
    }

    function putOnClipboard(text) {
        clipboardHelper.text = text
        clipboardHelper.selectAll()
        clipboardHelper.copy()
    }

    // The placeholder wraps a host's word of a mebi-character in linear time,
    // and reads back as given.
    function test_longWordPlaceholder() {
        LongWords.check(testCase, text => create({ width: 240, placeholder: text }),
                        area => area.placeholder, area => Find.childNamed(area, "placeholder"))
    }

    function test_scale_data() {
        return [
            { tag: "small", size: "small", rows: 4, px: 14, line: 20, pad: 4, box: 88 },
            { tag: "medium", size: "medium", rows: 4, px: 16, line: 23, pad: 6, box: 104 },
            { tag: "large", size: "large", rows: 4, px: 20, line: 28, pad: 8, box: 128 },
            { tag: "unlisted size", size: "huge", rows: 4, px: 16, line: 23, pad: 6, box: 104 },
            { tag: "one row small", size: "small", rows: 1, px: 14, line: 20, pad: 4, box: 32 },
            { tag: "one row large", size: "large", rows: 1, px: 20, line: 28, pad: 8, box: 44 },
            { tag: "no rows", size: "medium", rows: 0, px: 16, line: 23, pad: 6, box: 32 },
            { tag: "negative rows", size: "medium", rows: -3, px: 16, line: 23, pad: 6, box: 32 },
        ]
    }

    function test_scale(data) {
        const area = create({ size: data.size, rows: data.rows })
        compare(area.textPixelSize, data.px)
        compare(area.lineHeight, data.line)
        compare(area.textPadding, data.pad)
        compare(area.boxHeight, data.box)
        compare(boxOf(area).height, data.box)
        compare(editorOf(area).font.pixelSize, data.px)
        compare(area.implicitHeight, data.box)
    }

    function test_writtenBoxHeightStays() {
        const area = create()
        area.boxHeight = 150
        area.rows = 2
        area.size = "large"
        compare(area.boxHeight, 150)
    }

    function test_validity_data() {
        return [
            { tag: "empty", props: {}, value: "", status: "" },
            { tag: "empty with min", props: { min: 5 }, value: "", status: "" },
            { tag: "empty required", props: { min: 5, required: true }, value: "", status: "valueMissing" },
            { tag: "short", props: { min: 5 }, value: "abc", status: "tooShort" },
            { tag: "min zero", props: { min: 0 }, value: "a", status: "" },
            { tag: "long", props: { max: 3 }, value: "abcd", status: "tooLong" },
            { tag: "max zero", props: { max: 0 }, value: "abcdefgh", status: "" },
            { tag: "min above max", props: { min: 6, max: 2 }, value: "abcd", status: "tooShort" },
            { tag: "astral counts two", props: { max: 3 }, value: "ab\ud83d\ude00", status: "tooLong" },
            { tag: "custom", props: { customError: true }, value: "ok", status: "custom" },
            { tag: "readonly", props: { readonly: true, required: true }, value: "", status: "" },
            { tag: "disabled", props: { disabled: true, max: 1 }, value: "abc", status: "" },
        ]
    }

    function test_validity(data) {
        const area = create(data.props)
        area.value = data.value
        compare(area.getStatus(), data.status)
        compare(area.validStatus, data.status)
        const detail = area.detail()
        compare(detail.status, data.status)
        compare(detail.isValid, data.status === "")
        compare(detail.length, data.value.length)
        compare(detail.value, data.value)
    }

    function test_valueFromCode_data() {
        return [
            { tag: "number", value: 5, stored: "5" },
            { tag: "null", value: null, stored: "" },
            { tag: "undefined", value: undefined, stored: "" },
            { tag: "multi-line", value: "a\nb", stored: "a\nb" },
        ]
    }

    function test_valueFromCode(data) {
        const area = create({ value: "start" })
        compare(changedSpy.count, 0, "the initial value is silent")
        area.value = data.value
        compare(area.value, data.stored)
        compare(editorOf(area).text, data.stored)
        compare(changedSpy.count, 1)
        compare(changedSpy.signalArguments[0][0].value, data.stored)
        compare(changedSpy.signalArguments[0][0].length, data.stored.length)
    }

    function test_equalWriteIsNoChange() {
        const area = create({ value: "abc" })
        area.value = "abc"
        area.value = "abcd"
        area.value = "abcd"
        compare(changedSpy.count, 1)
    }

    function test_counter_data() {
        return [
            { tag: "off", counter: false, max: 200, value: "abc", shown: false, text: "" },
            { tag: "no max", counter: true, max: 0, value: "abc", shown: false, text: "" },
            { tag: "within", counter: true, max: 200, value: "twelve chars", shown: true, text: "12/200" },
            { tag: "over", counter: true, max: 200, value: new Array(251).join("x"), shown: true, text: "250/200" },
        ]
    }

    function test_counter(data) {
        const area = create({ counter: data.counter, max: data.max, value: data.value })
        // Made the first time it shows: a hidden counter may not exist.
        const counter = Find.childNamed(area, "counter")
        compare(counter !== null && counter.visible, data.shown)
        if (data.shown) {
            compare(counter.text, data.text)
            compare(counter.font.pixelSize, 12)
            compare(counter.horizontalAlignment, Text.AlignRight)
            compare(counter.y, area.boxHeight + 2)
            compare(area.implicitHeight, area.boxHeight + 2 + counter.height, "the body grows to hold it")
        } else {
            compare(area.implicitHeight, area.boxHeight)
        }
        if (data.tag === "over")
            compare(area.getStatus(), "tooLong")
    }

    // A counter turned on later is made then, follows the text, the limit and
    // the scheme, and hidden again it gives its height back.
    function test_counterTurnedOn() {
        const area = create({ max: 20, value: "abc" })
        compare(Find.childNamed(area, "counter"), null, "made when first shown")
        area.counter = true
        const counter = Find.childNamed(area, "counter")
        verify(counter !== null && counter.visible)
        compare(counter.text, "3/20")
        compare(counter.color, Theme.textarea.formCounterTextEnabled)
        area.value = "abcdef"
        area.max = 30
        compare(counter.text, "6/30")
        Theme.scheme = "dark"
        compare(counter.color, Theme.textarea.formCounterTextEnabled)
        area.size = "large"
        compare(counter.y, area.boxHeight + 2, "it stays under a box that grew")
        compare(area.implicitHeight, area.boxHeight + 2 + counter.height)
        area.counter = false
        compare(counter.visible, false)
        compare(area.implicitHeight, area.boxHeight)
    }

    function test_typingAtLimit() {
        const area = create({ max: 5, value: "abcde" })
        const editor = editorOf(area)
        area.setFocus()
        editor.cursorPosition = 5
        changedSpy.clear()
        keyClick(Qt.Key_F)
        keyClick(Qt.Key_F, Qt.ShiftModifier)
        keyClick(Qt.Key_Return)
        compare(area.value, "abcde", "letters and line breaks are refused")
        compare(changedSpy.count, 0)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Delete)
        compare(area.value, "abcd", "Delete deletes")
        keyClick(Qt.Key_Backspace)
        compare(area.value, "abc")
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Y)
        compare(area.value, "abcxy")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        compare(editor.selectedText, "abcxy", "select all still works")
        keyClick(Qt.Key_Q)
        compare(area.value, "q", "typing over a selection replaces it")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(area.value, "abcxy", "undo still works")
    }

    // The value follows each edit as the editor's own text reads it: typed over a
    // selection of the same length, line breaks, removals, inserts and undo, a
    // no-break space (which the editor's text reads as a space).
    function test_editsFollowed_data() {
        return [
            { tag: "same length over a selection", value: "abcdef", select: [2, 3], keys: [Qt.Key_X], text: "abxdef" },
            { tag: "line break", value: "ab", select: [1, 1], keys: [Qt.Key_Return, Qt.Key_Return], text: "a\n\nb" },
            { tag: "across line breaks", value: "one\ntwo\nthree", select: [2, 9], keys: [Qt.Key_Q], text: "onqhree" },
            { tag: "backspace and delete", value: "abcd", select: [2, 2], keys: [Qt.Key_Backspace, Qt.Key_Delete], text: "ad" },
            { tag: "inserted from code", value: "ab", select: [1, 1], insert: "x\ny", text: "ax\nyb" },
            { tag: "removed from code", value: "abcdef", select: [0, 0], remove: [1, 4], text: "aef" },
            { tag: "undone", value: "ab", select: [2, 2], keys: [Qt.Key_C, Qt.Key_D], undo: true, text: "ab" },
            { tag: "no-break space", value: "a\u00a0b", select: [3, 3], keys: [Qt.Key_X], text: "a bx" },
        ]
    }

    function test_editsFollowed(data) {
        const area = create({ value: data.value })
        const editor = editorOf(area)
        area.setFocus()
        editor.select(data.select[0], data.select[1])
        for (const key of data.keys || [])
            keyClick(key)
        if (data.insert !== undefined)
            editor.insert(editor.cursorPosition, data.insert)
        if (data.remove !== undefined)
            editor.remove(data.remove[0], data.remove[1])
        if (data.undo)
            editor.undo()
        compare(area.value, data.text)
        compare(area.value, editor.text)
        compare(area.length, data.text.length)
    }

    // Typing makes a word past the limit, and breaks it again, as a value would.
    function test_typedLongWord() {
        const area = create({ value: "a".repeat(995) + " b" })
        const editor = editorOf(area)
        area.setFocus()
        editor.cursorPosition = 995
        compare(editor.wrapMode, TextEdit.Wrap)
        for (let i = 0; i < 10; ++i)
            keyClick(Qt.Key_A)
        compare(editor.wrapMode, TextEdit.WrapAnywhere, "a word of 1,005 characters")
        editor.cursorPosition = 500
        keyClick(Qt.Key_Space)
        compare(editor.wrapMode, TextEdit.Wrap, "split in two")
        keyClick(Qt.Key_Backspace)
        compare(editor.wrapMode, TextEdit.WrapAnywhere, "joined again")
        keyClick(Qt.Key_A)
        compare(editor.wrapMode, TextEdit.WrapAnywhere)
        compare(area.value, "a".repeat(1006) + " b")
    }

    function test_returnInsertsLineBreak() {
        const form = createTemporaryObject(formComponent, testCase)
        submittedSpy.target = form
        form.area.setFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_B)
        compare(form.area.value, "a\nb")
        compare(submittedSpy.count, 0, "the text area never submits")
    }

    // The paste keeps the text around it and cuts only what it brings.
    function test_paste_data() {
        return [
            { tag: "fits", value: "abc", start: 3, end: 3, clip: "de", max: 10, text: "abcde", changes: 1 },
            { tag: "overflow at the end", value: "1234567", start: 7, end: 7, clip: "abcdefghij", max: 10, text: "1234567abc", changes: 1 },
            { tag: "overflow in the middle", value: "1234567", start: 2, end: 2, clip: "abcdefghij", max: 10, text: "12abc34567", changes: 1 },
            { tag: "at the start", value: "1234567", start: 0, end: 0, clip: "abcdefghij", max: 8, text: "a1234567", changes: 1 },
            { tag: "over a selection", value: "1234567", start: 1, end: 4, clip: "abcdefghij", max: 9, text: "1abcde567", changes: 1 },
            { tag: "already full", value: "12345", start: 2, end: 2, clip: "abc", max: 5, text: "12345", changes: 0 },
            { tag: "surrogate pair kept whole", value: "123", start: 3, end: 3, clip: "a\ud83d\ude00b", max: 5, text: "123a", changes: 1 },
            { tag: "no limit", value: "12", start: 2, end: 2, clip: "abcdef", max: 0, text: "12abcdef", changes: 1 },
        ]
    }

    function test_paste(data) {
        putOnClipboard(data.clip)
        const area = create({ max: data.max, value: data.value })
        const editor = editorOf(area)
        area.setFocus()
        editor.select(data.start, data.end)
        changedSpy.clear()
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(area.value, data.text)
        compare(editor.text, data.text)
        compare(changedSpy.count, data.changes)
        compare(area.clampNext, false)
    }

    function test_fitPaste_data() {
        return [
            { tag: "end", before: "1234567", start: 7, end: 7, after: "1234567abcdefghij", max: 10, text: "1234567abc", cursor: 10 },
            { tag: "middle", before: "1234567", start: 2, end: 2, after: "12abcdefghij34567", max: 10, text: "12abc34567", cursor: 5 },
            { tag: "selection", before: "abcdef", start: 1, end: 5, after: "a0123456789f", max: 4, text: "a01f", cursor: 3 },
            { tag: "text already too long", before: "123456", start: 0, end: 0, after: "xx123456", max: 4, text: "123456", cursor: 0 },
            { tag: "half a pair dropped", before: "", start: 0, end: 0, after: "\ud83d\ude00\ud83d\ude00", max: 3, text: "\ud83d\ude00", cursor: 2 },
        ]
    }

    function test_fitPaste(data) {
        const fitted = FieldRules.fitPaste(data.before, data.start, data.end, data.after, data.max)
        compare(fitted.text, data.text)
        compare(fitted.cursor, data.cursor)
    }

    function test_insertsText_data() {
        return [
            { tag: "letter", key: Qt.Key_A, text: "a", modifiers: Qt.NoModifier, inserts: true },
            { tag: "shifted", key: Qt.Key_A, text: "A", modifiers: Qt.ShiftModifier, inserts: true },
            { tag: "return", key: Qt.Key_Return, text: "\r", modifiers: Qt.NoModifier, inserts: true },
            { tag: "enter", key: Qt.Key_Enter, text: "\r", modifiers: Qt.KeypadModifier, inserts: true },
            { tag: "backspace", key: Qt.Key_Backspace, text: "\b", modifiers: Qt.NoModifier, inserts: false },
            { tag: "delete", key: Qt.Key_Delete, text: "\u007f", modifiers: Qt.NoModifier, inserts: false },
            { tag: "arrow", key: Qt.Key_Left, text: "", modifiers: Qt.NoModifier, inserts: false },
            { tag: "select all", key: Qt.Key_A, text: "\u0001", modifiers: Qt.ControlModifier, inserts: false },
            { tag: "control letter", key: Qt.Key_B, text: "b", modifiers: Qt.ControlModifier, inserts: false },
            { tag: "alt gr", key: Qt.Key_E, text: "€", modifiers: Qt.ControlModifier | Qt.AltModifier, inserts: true },
        ]
    }

    function test_insertsText(data) {
        compare(FieldRules.insertsText(data.key, data.text, data.modifiers), data.inserts)
    }

    function test_tabMovesFocus() {
        const area = create()
        const editor = editorOf(area)
        area.setFocus()
        keyClick(Qt.Key_Tab)
        verify(!area.hasFocus)
        compare(area.value, "", "no tab character")
        area.setFocus()
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(after.activeFocus || before.activeFocus, "Shift+Tab goes back")
        verify(!area.hasFocus)
        area.setFocus()
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(!area.hasFocus)
        compare(area.touched, true)
    }

    function test_tabOrder() {
        const area = create()
        area.setFocus()
        const expectedNext = editorOf(area).nextItemInFocusChain(true)
        const expectedPrevious = editorOf(area).nextItemInFocusChain(false)
        keyClick(Qt.Key_Tab)
        verify(expectedNext.activeFocus)
        area.setFocus()
        keyClick(Qt.Key_Backtab)
        verify(expectedPrevious.activeFocus)
    }

    // A value of a mebi-character word is laid out in linear time (wrapped
    // anywhere while such a word is there, at word boundaries again after) and
    // reads back as given.
    function test_longWords() {
        LongWords.check(testCase, text => create({ value: text }), area => area.value, area => editorOf(area))
        const area = create({ value: LongWords.word })
        compare(editorOf(area).wrapMode, TextEdit.WrapAnywhere)
        // Back to words: the word is never laid out at word boundaries on the way,
        // so it leaves as fast as a text of words as long does.
        const baseline = create({ value: LongWords.wordsOfWordLength })
        compare(editorOf(baseline).wrapMode, TextEdit.Wrap)
        Pace.within(testCase, "leaving the word", () => area.value = LongWords.words,
                    () => baseline.value = LongWords.words, LongWords.ratio, LongWords.floor)
        compare(editorOf(area).wrapMode, TextEdit.Wrap)
        compare(editorOf(area).text, LongWords.words)
    }

    // The public Tab walk takes whatever reason a host hands it: one that is
    // no number still moves the focus, and nothing is thrown or turned into text.
    function test_focusTraversalReasons_data() {
        const sparse = []
        sparse[0] = 5
        sparse.length = 1e9
        return Hostile.rows([{ tag: "sparse list", value: sparse }, { tag: "reason", value: Qt.TabFocusReason }])
    }

    function test_focusTraversalReasons(data) {
        const area = create()
        area.setFocus()
        const expectedNext = editorOf(area).nextItemInFocusChain(true)
        FocusTraversal.move(editorOf(area), true, data.value)
        verify(expectedNext.activeFocus)
    }

    function test_tabHook_data() {
        return [
            { tag: "hook handles", handled: true, stays: true },
            { tag: "hook declines", handled: false, stays: false },
        ]
    }

    function test_tabHook(data) {
        const host = createTemporaryObject(hookComponent, testCase, { handled: data.handled })
        host.area.setFocus()
        keyClick(Qt.Key_Backtab)
        compare(host.calls, 1)
        compare(host.lastForward, false)
        compare(host.area.hasFocus, data.stays)
    }

    function test_tabInsideLayer() {
        const layer = createTemporaryObject(layerComponent, testCase)
        layer.open = true
        tryVerify(function() { return layer.sheet.visible })
        layer.area.setFocus()
        verify(layer.area.hasFocus)
        keyClick(Qt.Key_Tab)
        verify(layer.first.activeFocus, "Tab wraps around inside the layer")
        verify(!before.activeFocus && !after.activeFocus)
        layer.open = false
    }

    function test_tabAlone() {
        const area = create()
        area.setFocus()
        before.activeFocusOnTab = false
        after.activeFocusOnTab = false
        keyClick(Qt.Key_Tab)
        verify(area.hasFocus, "no other stop: the focus stays")
        compare(area.value, "", "and the key is consumed")
        before.activeFocusOnTab = true
        after.activeFocusOnTab = true
    }

    function test_visualState_data() {
        return [
            { tag: "enabled", props: {}, setup: "", state: "enabled", family: "textarea", token: "formFieldBorderEnabled" },
            { tag: "hover", props: {}, setup: "hover", state: "hover", family: "textarea", token: "formFieldBorderHover" },
            { tag: "focus", props: {}, setup: "focus", state: "focus", family: "textarea", token: "formFieldBorderFocused" },
            { tag: "warning", props: { status: "warning" }, setup: "focus", state: "warning", family: "input", token: "formFieldBorderWarning" },
            { tag: "error", props: { status: "error" }, setup: "", state: "error", family: "input", token: "formFieldBorderError" },
            { tag: "success", props: { status: "success" }, setup: "", state: "success", family: "input", token: "formFieldBorderSuccess" },
            { tag: "invalid", props: { status: "warning", required: true, submitted: true }, setup: "", state: "invalid", family: "textarea", token: "formFieldBorderInvaild" },
            { tag: "readonly", props: { readonly: true }, setup: "focus", state: "readonly", family: "textarea", token: "formFieldBorderReadonly" },
            { tag: "disabled", props: { disabled: true, status: "error" }, setup: "hover", state: "disabled", family: "textarea", token: "formFieldBorderDisabled" },
            { tag: "unlisted", props: { status: "info" }, setup: "focus", state: "info", family: "textarea", token: "formFieldBorderEnabled" },
        ]
    }

    function test_visualState(data) {
        const area = create(data.props)
        if (data.setup === "focus")
            area.setFocus()
        if (data.setup === "hover")
            mouseMove(boxOf(area), 30, 30)
        compare(area.visualState, data.state)
        const family = Theme[data.family]
        compare(area.borderColor, family[data.token])
        compare(area.backgroundColor, family[data.token.replace("Border", "Background")])
        compare(area.textColor, family[data.token.replace("Border", "Text")])
        mouseMove(testCase, 690, 490)
    }

    function test_focusRingAndBorder() {
        const area = create({ borderless: true })
        const box = boxOf(area)
        compare(area.showBorder, false)
        compare(box.strokeColor, Qt.rgba(0, 0, 0, 0))
        compare(box.ringShown, false)
        area.setFocus()
        compare(box.ringShown, true)
        compare(box.ringColor, Theme.textarea.formFieldFocusoutline)
        compare(area.showBorder, true)
        compare(box.strokeColor, area.borderColor)
        area.readonly = true
        compare(box.ringShown, false)
    }

    function test_focusEvents() {
        const area = create({ value: "abc" })
        record(area)
        area.setFocus()
        area.setBlur()
        compare(log, ["focused", "blured:true"])
        area.setBlur()
        compare(log.length, 2)
    }

    function test_autofocus() {
        const area = createTemporaryObject(areaComponent, testCase, { autofocus: true })
        verify(area.hasFocus)
    }

    function test_clearIcon() {
        const area = create({ clearable: true, value: "abc" })
        const icon = clearIconOf(area)
        compare(shown(icon), true, "no focus needed")
        record(area)
        area.setFocus()
        log = []
        mouseClick(icon)
        compare(log, ["blured:true", "changed::0", "clear", "focused"])
        compare(icon.visible, false)
        verify(area.hasFocus)
    }

    function test_clearIconKeyboard() {
        const area = create({ clearable: true, value: "abc" })
        const icon = clearIconOf(area)
        icon.forceActiveFocus()
        area.setBlur()
        verify(icon.activeFocus, "setBlur leaves the icon's focus alone")
        keyClick(Qt.Key_Space)
        compare(area.value, "")
        compare(clearSpy.count, 1)
        verify(area.hasFocus)
    }

    function test_clearIconHidden_data() {
        return [
            { tag: "readonly", props: { readonly: true } },
            { tag: "disabled", props: { disabled: true } },
            { tag: "not clearable", props: { clearable: false } },
        ]
    }

    function test_clearIconHidden(data) {
        const area = create(Object.assign({ clearable: true, value: "abc" }, data.props))
        compare(area.showClear, false)
        compare(shown(clearIconOf(area)), false)
    }

    function test_grip_data() {
        return [
            { tag: "none", resize: "none", visible: false, dw: 0, dh: 0 },
            { tag: "horizontal", resize: "horizontal", visible: true, dw: 40, dh: 0 },
            { tag: "vertical", resize: "vertical", visible: true, dw: 0, dh: 30 },
            { tag: "both", resize: "both", visible: true, dw: 40, dh: 30 },
            { tag: "unlisted", resize: "diagonal", visible: true, dw: 0, dh: 0 },
        ]
    }

    function test_grip(data) {
        const area = create({ resize: data.resize })
        const grip = Find.childNamed(area, "resizeGrip")
        compare(shown(grip), data.visible)
        if (!data.visible)
            return
        compare(grip.width, 12)
        compare(grip.height, 12)
        const box = boxOf(area)
        const corner = grip.mapToItem(box, grip.width, grip.height)
        compare(corner.x, box.width - 2)
        compare(corner.y, box.height - 2)
        const width = area.width
        const height = area.boxHeight
        const at = grip.mapToItem(testCase, 6, 6)
        mousePress(testCase, at.x, at.y)
        mouseMove(testCase, at.x + 20, at.y + 15)
        mouseMove(testCase, at.x + 40, at.y + 30)
        mouseRelease(testCase, at.x + 40, at.y + 30)
        compare(area.width, width + data.dw)
        compare(area.boxHeight, height + data.dh)
    }

    function test_gripLimits() {
        const area = create({ resize: "both", readonly: true })
        const grip = Find.childNamed(area, "resizeGrip")
        verify(grip.visible, "read-only fields keep the grip")
        const at = grip.mapToItem(testCase, 6, 6)
        mousePress(testCase, at.x, at.y)
        mouseMove(testCase, at.x - 300, at.y - 300)
        mouseRelease(testCase, at.x - 300, at.y - 300)
        compare(area.width, 80)
        compare(area.boxHeight, 32)
        area.rows = 8
        compare(area.boxHeight, 32, "a dragged height stays")
        area.reset()
        compare(area.width, 80, "reset leaves the size alone")
    }

    function test_gripHiddenWhileDisabled() {
        const area = create({ resize: "both", disabled: true })
        compare(shown(Find.childNamed(area, "resizeGrip")), false)
        area.setFocus()
        compare(area.hasFocus, false)
        mouseMove(boxOf(area), 20, 20)
        compare(area.hovered, false)
        mouseMove(testCase, 690, 490)
    }

    function test_gripRepaintsOnScheme() {
        const area = create({ resize: "both" })
        const grip = Find.childNamed(area, "resizeGrip")
        tryVerify(function() { return grip.available })
        const paintSpy = createTemporaryObject(spyComponent, testCase, { target: grip, signalName: "paint" })
        Theme.scheme = "dark"
        tryVerify(function() { return paintSpy.count > 0 })
    }

    Component { id: spyComponent; SignalSpy {} }

    // The scroll bar is made the first time the text overflows, then shows
    // only while it does, and dragging it moves the view.
    function test_scrollBarOnOverflow() {
        const area = create({ rows: 2, value: "one" })
        compare(Find.childNamed(area, "scrollBar"), null, "not made for text that fits")
        area.value = "1\n2\n3\n4\n5\n6\n7\n8"
        const bar = Find.childNamed(area, "scrollBar")
        verify(bar !== null)
        tryCompare(bar, "visible", true)
        verify(bar.size > 0 && bar.size < 1)
        const viewport = editorOf(area).parent.parent
        const x = bar.width / 2
        mousePress(bar, x, 2)
        mouseMove(bar, x, bar.height - 2)
        mouseRelease(bar, x, bar.height - 2)
        verify(viewport.contentY > 0, "the drag scrolled the view")
        area.value = "one"
        tryCompare(bar, "visible", false)
    }

    // The view is made while the user types past the last row: the editor
    // keeps the focus through it, with no focus event.
    // A start value that overflows has its view and bar from the start, at the top.
    function test_overflowingStartValue() {
        const area = create({ rows: 2, value: "1\n2\n3\n4\n5\n6" })
        const bar = Find.childNamed(area, "scrollBar")
        verify(bar !== null)
        tryCompare(bar, "visible", true)
        const viewport = editorOf(area).parent.parent
        compare(viewport.contentY, 0)
        compare(viewport.interactive, true)
        compare(editorOf(area).text, "1\n2\n3\n4\n5\n6")
    }

    function test_viewportFollowsCursor() {
        const area = create({ rows: 2 })
        const editor = editorOf(area)
        record(area)
        area.setFocus()
        for (let i = 0; i < 8; ++i) {
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
        }
        verify(area.hasFocus)
        compare(log.filter(function(entry) { return !entry.startsWith("changed") }), ["focused"])
        const viewport = editor.parent.parent
        verify(viewport.contentY > 0, "scrolled down with the cursor")
        const r = editor.cursorRectangle
        verify(r.y + r.height <= viewport.contentY + viewport.height + 0.5)
        keyClick(Qt.Key_Home, Qt.ControlModifier)
        compare(viewport.contentY, 0, "and back up")
    }

    // Typing reports each key as a write would, whether or not the value is
    // read in between, from a value declared, written or bound: a binding gives
    // way at the first key.
    function test_typedValue_data() {
        return [
            { tag: "declared", value: "abc" },
            { tag: "written", write: "abc" },
            { tag: "bound", bind: "abc" },
            { tag: "read between keys", value: "abc", readEach: true },
        ]
    }

    function test_typedValue(data) {
        const area = create(data.value !== undefined ? { value: data.value } : {})
        let source = data.bind
        if (data.write !== undefined)
            area.value = data.write
        if (data.bind !== undefined)
            area.value = Qt.binding(function() { return source })
        record(area)
        const editor = editorOf(area)
        area.setFocus()
        editor.cursorPosition = 3
        valueSpy.clear()
        const seen = []
        for (const key of [Qt.Key_D, Qt.Key_E]) {
            keyClick(key)
            if (data.readEach)
                seen.push(area.value)
        }
        if (data.readEach)
            compare(seen, ["abcd", "abcde"])
        compare(valueSpy.count, 2)
        compare(log, ["focused", "changed:abcd:4", "changed:abcde:5"])
        compare(area.text, "abcde")
        compare(area.length, 5)
        compare(area.value, "abcde")
        source = "from the source"
        compare(area.value, "abcde", "no binding is left")
        area.value = "abcde"
        compare(log.length, 3, "the typed text written again is no change")
        compare(editor.text, "abcde")
        compare(area.text, "abcde")
        area.value = "new"
        compare(editor.text, "new")
        editor.cursorPosition = 3
        keyClick(Qt.Key_X)
        compare(area.value, "newx")
        compare(log[log.length - 1], "changed:newx:4")
    }

    // Edits that jump back and forth through the text, and one longer than
    // the room the area keeps for typing, read back as the editor's text.
    function test_editsAnywhere() {
        const area = create({ value: "0123456789".repeat(20) })
        const editor = editorOf(area)
        area.setFocus()
        const steps = [
            { at: 150, insert: "a" }, { at: 10, insert: "bc" }, { at: 199, remove: 3 },
            { at: 0, insert: "d\ne" }, { at: 120, insert: "x".repeat(400) }, { at: 5, remove: 50 },
            { at: 540, insert: "f" }, { at: 300, remove: 1 }, { at: 1, insert: "g" },
        ]
        for (let i = 0; i < steps.length; ++i) {
            const step = steps[i]
            if (step.insert !== undefined)
                editor.insert(step.at, step.insert)
            else
                editor.remove(step.at, step.at + step.remove)
            // Every other step is left unread until the next one.
            if (i % 2 === 0)
                compare(area.value, editor.text, "after step " + i)
        }
        compare(area.value, editor.text)
        compare(area.length, editor.text.length)
    }

    // A key that puts back the character it replaces changes nothing.
    function test_sameCharacterTypedOver() {
        const area = create({ value: "abc" })
        const editor = editorOf(area)
        area.setFocus()
        editor.cursorPosition = 3
        keyClick(Qt.Key_D)
        valueSpy.clear()
        changedSpy.clear()
        editor.select(1, 2)
        keyClick(Qt.Key_B)
        compare(valueSpy.count, 0)
        compare(changedSpy.count, 0)
        compare(area.value, "abcd")
        editor.select(1, 2)
        keyClick(Qt.Key_Q)
        compare(valueSpy.count, 1)
        compare(area.value, "aqcd")
    }

    // A host that removes the area on a typed change ends its row at once.
    function test_removedByTypedChange() {
        const loader = createTemporaryObject(loaderComponent, testCase)
        const area = loader.item
        area.setFocus()
        editorOf(area).cursorPosition = 3
        keyClick(Qt.Key_D)
        compare(area.value, "abcd")
        area.valueChanged.connect(function() { loader.active = false })
        keyClick(Qt.Key_E)
        compare(loader.item, null)
        keyClick(Qt.Key_F)
    }
}
