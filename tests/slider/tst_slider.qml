import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Slider

// KySlider: keys, snapping of user moves (not of code), clamped events and
// getValue(), range mode with thumbs that never cross, marks, geometry, bad
// input and the validity that always holds.
TestCase {
    id: testCase
    name: "Slider"
    width: 600
    height: 400
    visible: true
    when: windowShown

    property var log: []

    Component {
        id: sliderComponent
        KySlider {
            x: 20
            y: 40
            width: 320
            onChanged: function(detail) { testCase.log.push(JSON.stringify(detail)) }
            onFocused: testCase.log.push("focused")
            onBlured: testCase.log.push("blured")
        }
    }

    function init() {
        log = []
        // No slider made next starts under a pointer a test left over its rail.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function create(props) {
        const control = createTemporaryObject(sliderComponent, testCase, props || {})
        verify(control)
        return control
    }

    function railOf(control) {
        return findChild(control, "rail")
    }

    // Start value 30, step 5, then the key and the value it leaves.
    function test_keys_data() {
        return [
            { tag: "Right", key: Qt.Key_Right, after: 35 },
            { tag: "Up", key: Qt.Key_Up, after: 35 },
            { tag: "Left", key: Qt.Key_Left, after: 25 },
            { tag: "Down", key: Qt.Key_Down, after: 25 },
            { tag: "PageUp", key: Qt.Key_PageUp, after: 80 },
            { tag: "PageDown", key: Qt.Key_PageDown, after: 0 },
            { tag: "Home", key: Qt.Key_Home, after: 0 },
            { tag: "End", key: Qt.Key_End, after: 100 },
        ]
    }

    // Home and End reach the bounds exactly, on the grid or not; a move that
    // would pass a bound stops on it.
    function test_keysToBounds_data() {
        return [
            { tag: "End off the grid", props: { max: 10, step: 3, value: 4 }, key: Qt.Key_End, after: 10 },
            { tag: "End off a fine grid", props: { max: 1, step: 0.3, value: 0.3 }, key: Qt.Key_End, after: 1 },
            { tag: "Home off the grid", props: { min: 1, max: 10, step: 4, value: 5 }, key: Qt.Key_Home, after: 1 },
            { tag: "End with marks", props: { max: 10, step: 3, value: 3, snapToMarks: true, marks: { "3": "a", "6": "b" } },
              key: Qt.Key_End, after: 10 },
            { tag: "PageUp past max", props: { step: 7, value: 95 }, key: Qt.Key_PageUp, after: 100 },
            { tag: "PageDown past min", props: { min: 2, step: 7, value: 9 }, key: Qt.Key_PageDown, after: 2 },
            { tag: "Right past max", props: { step: 7, value: 98 }, key: Qt.Key_Right, after: 100 },
            { tag: "PageUp inside keeps the grid", props: { step: 7, value: 14 }, key: Qt.Key_PageUp, after: 84 },
        ]
    }

    function test_keysToBounds(data) {
        const control = create(data.props)
        control.setFocus()
        keyClick(data.key)
        compare(control.value, data.after)
        compare(control.getValue(), data.after)
    }

    // A bound that is no finite number is ignored; the last good one stays, and
    // equal writes stay silent.
    function test_nonFiniteBounds_data() {
        return [
            { tag: "min NaN", bound: "min", bad: NaN, kept: 10 },
            { tag: "max NaN", bound: "max", bad: NaN, kept: 90 },
            { tag: "min -Infinity", bound: "min", bad: -Infinity, kept: 10 },
            { tag: "max Infinity", bound: "max", bad: Infinity, kept: 90 },
        ]
    }

    function test_nonFiniteBounds(data) {
        const control = create({ min: 10, max: 90, value: 30 })
        control[data.bound] = data.bad
        compare(control[data.bound], data.kept)
        compare(control.getValue(), 30)
        control.value = 40
        control.value = 40
        control.value = 40
        compare(JSON.stringify(log), JSON.stringify([JSON.stringify({ value: 40 })]))

        const declared = create({ [data.bound]: data.bad, value: 50 })
        compare(declared.getValue(), 50)
        verify(isFinite(railOf(declared).firstThumb.x))
    }

    function test_keys(data) {
        const control = create({ value: 30, step: 5 })
        control.setFocus()
        keyClick(data.key)
        compare(control.value, data.after)
        compare(JSON.stringify(log), JSON.stringify([JSON.stringify({ value: data.after })]))
    }

    function test_keysIgnoredWhenReadonlyOrDisabled_data() {
        return [{ tag: "readonly", props: { readonly: true } }, { tag: "disabled", props: { disabled: true } }]
    }

    function test_keysIgnoredWhenReadonlyOrDisabled(data) {
        const control = create(Object.assign({ value: 30 }, data.props))
        control.setFocus()
        keyClick(Qt.Key_Right)
        mouseClick(railOf(control), 300, 7)
        compare(control.value, 30)
        compare(log.length, 0)
    }

    // Disabling a focused slider hands the focus to the field, as a disabled
    // editor does, and enabling it gives the rail the focus back.
    function test_disablingFocused() {
        const control = create({ value: 30 })
        const rail = railOf(control)
        control.setFocus()
        verify(rail.activeFocus)
        for (let round = 0; round < 2; ++round) {
            control.disabled = true
            compare(rail.activeFocus, false, "disabled, round " + round)
            keyClick(Qt.Key_Right)
            compare(control.value, 30 + round)
            control.disabled = false
            compare(rail.activeFocus, true, "enabled, round " + round)
            keyClick(Qt.Key_Right)
            compare(control.value, 31 + round)
        }
    }

    // A drag ends when the slider turns read-only or disabled under it: the
    // rest of the move changes nothing, and no drag is left for later.
    function test_dragEndsWhenRefused_data() {
        return [{ tag: "read-only", blocker: "readonly" }, { tag: "disabled", blocker: "disabled" }]
    }

    function test_dragEndsWhenRefused(data) {
        const control = create()
        const rail = railOf(control)
        mousePress(rail, 100, 7)
        mouseMove(rail, 120, 7)
        compare(control.dragging, true)
        const value = control.value
        log = []
        control[data.blocker] = true
        compare(control.dragging, false)
        mouseMove(rail, 250, 7)
        mouseRelease(rail, 250, 7)
        control[data.blocker] = false
        compare(control.dragging, false)
        mouseMove(rail, 280, 7)
        compare(control.value, value)
        compare(log.length, 0)
    }

    // A slider moved after its first frame draws what one declared where it
    // ended draws: the fill keeps its round ends however short it started.
    function test_movedDrawsAsDeclared_data() {
        return [
            { tag: "from the minimum", start: {}, steps: [{ value: 40 }] },
            { tag: "from a hair above it", start: { value: 0.5 }, steps: [{ value: 40 }] },
            { tag: "there and back", start: { value: 40 }, steps: [{ value: 0 }, { value: 40 }, { value: 0 }, { value: 60 }] },
            { tag: "vertical", start: { vertical: true }, steps: [{ value: 40 }] },
            { tag: "reversed", start: { reverse: true }, steps: [{ value: 40 }] },
            { tag: "range opened", start: { range: true, rangeValue: [30, 30] }, steps: [{ rangeValue: [20, 70] }] },
            { tag: "fill shown again", start: { value: 40, hideTrackFill: true }, steps: [{ hideTrackFill: false }] },
        ]
    }

    function test_movedDrawsAsDeclared(data) {
        const ended = Object.assign({}, data.start)
        data.steps.forEach(step => Object.assign(ended, step))
        const moved = Declare.make(testCase, "import Kyrane.Core.Slider", "KySlider", "width: 320", data.start, "literal")
        const declared = Declare.make(testCase, "import Kyrane.Core.Slider", "KySlider", "y: 200; width: 320", ended, "literal")
        for (const step of data.steps) {
            waitForRendering(moved)
            for (const name in step)
                moved[name] = step[name]
        }
        waitForRendering(moved)
        compare(Declare.look(moved, ["lo", "hi", "current"]), Declare.look(declared, ["lo", "hi", "current"]))
        verify(grabImage(moved).equals(grabImage(declared)), "the same pixels")
    }

    // A press lands on the grid; code keeps what it wrote, drawn and reported clamped.
    function test_userMovesSnapCodeDoesNot() {
        const control = create({ step: 10 })
        const rail = railOf(control)
        // 7 px inset, 306 px of rail: 37 % of the way.
        mouseClick(rail, 7 + 306 * 0.37, 7)
        compare(control.value, 40)
        control.value = 33.3
        compare(control.value, 33.3)
        compare(control.getValue(), 33.3)
        control.value = 150
        compare(control.getValue(), 100)
        compare(JSON.stringify(log), '["{\\"value\\":40}","{\\"value\\":33.3}","{\\"value\\":100}"]')
        control.value = 120
        compare(log.length, 3, "a write that clamps to the same value reports nothing")
    }

    // A press moves the thumb there and a drag carries it, along the rail's own direction.
    function test_drag_data() {
        return [
            { tag: "horizontal", props: {}, at: f => Qt.point(7 + 306 * f, 7), values: [20, 60] },
            { tag: "reverse", props: { reverse: true }, at: f => Qt.point(7 + 306 * f, 7), values: [80, 40] },
            { tag: "vertical", props: { vertical: true }, at: f => Qt.point(7, 167 - 160 * f), values: [20, 60] },
            { tag: "vertical reverse", props: { vertical: true, reverse: true },
              at: f => Qt.point(7, 167 - 160 * f), values: [80, 40] },
        ]
    }

    function test_drag(data) {
        const control = create(data.props)
        const rail = railOf(control)
        const start = data.at(0.2)
        const end = data.at(0.6)
        mousePress(rail, start.x, start.y)
        verify(control.dragging)
        compare(control.value, data.values[0])
        mouseMove(rail, end.x, end.y)
        compare(control.value, data.values[1])
        mouseRelease(rail, end.x, end.y)
        verify(!control.dragging)
        verify(rail.activeFocus, "a press focuses the rail")
        compare(JSON.stringify(log), JSON.stringify([{ value: data.values[0] }, { value: data.values[1] }].map(d => JSON.stringify(d))))
    }

    function test_snapToMarks() {
        const control = create({ marks: { 0: "0%", 25: "25%", 50: "50%", 75: "75%", 100: "100%" }, snapToMarks: true })
        mouseClick(railOf(control), 7 + 306 * 0.6, 7)
        compare(control.value, 50)
        control.setFocus()
        keyClick(Qt.Key_Right)
        compare(control.value, 75)
        control.hideMarks = true
        keyClick(Qt.Key_Left)
        compare(control.value, 50, "hidden marks still snap")
    }

    function test_range_data() {
        return [
            { tag: "empty list is the whole scale", list: [], lo: 0, hi: 100 },
            { tag: "given", list: [20, 80], lo: 20, hi: 80 },
            { tag: "reversed ends", list: [80, 20], lo: 20, hi: 80 },
            { tag: "clamped", list: [-10, 300], lo: 0, hi: 100 },
        ]
    }

    function test_range(data) {
        const control = create({ range: true, rangeValue: data.list, value: 55 })
        compare(control.lo, data.lo)
        compare(control.hi, data.hi)
        compare(JSON.stringify(control.getValue()), JSON.stringify({ min: data.lo, max: data.hi }))
    }

    function test_rangeThumbsNeverCross() {
        const control = create({ range: true, rangeValue: [50, 60] })
        control.setFocus()
        compare(control.activeThumb, "single")
        keyClick(Qt.Key_End)
        compare(control.activeThumb, "min")
        compare(control.lo, 60, "the low thumb stops at the high one")
        keyClick(Qt.Key_Tab)
        compare(control.activeThumb, "max")
        keyClick(Qt.Key_Home)
        compare(control.hi, 60, "the high thumb stops at the low one")
        keyClick(Qt.Key_End)
        compare(JSON.stringify(control.getValue()), '{"min":60,"max":100}')
        compare(log[log.length - 1], '{"min":60,"max":100}')
    }

    Component {
        id: tabHost
        Item {
            property alias before: before
            property alias slider: slider
            property alias after: after
            width: 400
            height: 200
            Rectangle { id: before; width: 10; height: 10; activeFocusOnTab: true; focus: true }
            KySlider { id: slider; y: 40; width: 320; range: true; rangeValue: [20, 80] }
            Rectangle { id: after; y: 120; width: 10; height: 10; activeFocusOnTab: true }
        }
    }

    Component {
        id: scopeHost
        FocusScope {
            width: 400
            height: 200
            focus: true
            Loader { id: loader; focus: true; sourceComponent: tabHost }
            readonly property Item inner: loader.item
        }
    }

    // Both thumbs are Tab stops on every visit, in both directions.
    function test_rangeTabStops_data() {
        return [{ tag: "item", scoped: false }, { tag: "focus scope and loader", scoped: true }]
    }

    function test_rangeTabStops(data) {
        const outer = createTemporaryObject(data.scoped ? scopeHost : tabHost, testCase)
        const host = data.scoped ? outer.inner : outer
        const rail = railOf(host.slider)
        host.before.forceActiveFocus()
        for (let round = 0; round < 2; ++round) {
            keyClick(Qt.Key_Tab)
            verify(rail.activeFocus, "round " + round)
            compare(host.slider.activeThumb, "min")
            keyClick(Qt.Key_Tab)
            verify(rail.activeFocus)
            compare(host.slider.activeThumb, "max")
            keyClick(Qt.Key_Tab)
            verify(host.after.activeFocus)

            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(rail.activeFocus)
            compare(host.slider.activeThumb, "max")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(rail.activeFocus)
            compare(host.slider.activeThumb, "min")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(host.before.activeFocus)
        }
        // The keys move the thumb that Tab reached.
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Left)
        compare(JSON.stringify(host.slider.getValue()), '{"min":20,"max":79}')
    }

    function test_rangePressMovesNearestThumb() {
        const control = create({ range: true, rangeValue: [20, 80] })
        mouseClick(railOf(control), 7 + 306 * 0.7, 7)
        compare(JSON.stringify(control.getValue()), '{"min":20,"max":70}')
        mouseClick(railOf(control), 7 + 306 * 0.3, 7)
        compare(JSON.stringify(control.getValue()), '{"min":30,"max":70}')
    }

    // Marks outside the scale or not numbers are dropped.
    function test_marks() {
        const control = create({ marks: { "-5": "x", 0: "0", 50: "half", 120: "y", "abc": "z" } })
        compare(JSON.stringify(control.__markValues), "[0,50]")
    }

    // min and max are labelled whatever the marks say; labels are plain text.
    function test_markLabels() {
        const control = create({ marks: { 50: "<b>half</b>" } })
        const texts = []
        for (const v of [0, 50, 100]) {
            const label = findChild(control, "markLabel-" + v)
            verify(label, "label of " + v)
            compare(label.textFormat, Text.PlainText)
            texts.push(label.text)
        }
        compare(JSON.stringify(texts), '["0","<b>half</b>","100"]')
        // Each label is centred under its dot.
        const half = findChild(control, "markLabel-50")
        compare(half.x + half.width / 2, 160)
    }

    function test_geometry_data() {
        return [
            { tag: "plain", props: {}, width: 320, height: 14 },
            { tag: "marks", props: { marks: { 50: "half" } }, width: 320, height: 38 },
            { tag: "hidden marks", props: { marks: { 50: "half" }, hideMarks: true }, width: 320, height: 14 },
            { tag: "bubble always on top", props: { showTooltip: "always" }, width: 320, height: 44 },
            { tag: "vertical", props: { vertical: true }, width: 14, height: 174 },
            { tag: "vertical marks", props: { vertical: true, marks: { 50: "half" } }, width: 62, height: 174 },
        ]
    }

    function test_geometry(data) {
        const control = create(data.props)
        compare(railOf(control).width, data.width)
        compare(railOf(control).height, data.height)
    }

    function test_preferredWidth() {
        const control = createTemporaryObject(Qt.createComponent("data/Bare.qml"), testCase)
        compare(control.preferredWidth, 240)
        compare(control.width, 240)
    }

    // Nothing throws and nothing becomes NaN on a broken scale.
    function test_badInput_data() {
        return [
            { tag: "min equals max", props: { min: 10, max: 10, value: 50 }, value: 10 },
            { tag: "min above max", props: { min: 50, max: 10, value: 30 }, value: 50 },
            { tag: "negative step", props: { step: -5, value: 33 }, value: 33 },
            { tag: "text value", props: { value: "abc" }, value: 0 },
        ]
    }

    function test_badInput(data) {
        const control = create(data.props)
        compare(control.getValue(), data.value)
        const thumb = railOf(control).firstThumb
        verify(isFinite(thumb.x) && thumb.x >= 0)
        control.setFocus()
        keyClick(Qt.Key_Right)
        verify(isFinite(control.value))
    }

    // Outside values that are no number, no list of two and no table of marks
    // are bad input, read without converting them whole: nothing crashes,
    // hangs or fills the memory, and a good value afterwards is taken as ever.
    function test_hostileValues_data() {
        let deep = {}
        for (let i = 0; i < 10000; ++i)
            deep = { a: deep }
        const sparse = [5]
        sparse.length = 1e9
        return Hostile.rows([{ tag: "10,000 deep record", value: deep }, { tag: "sparse list of a billion", value: sparse },
                             { tag: "deep record as a label", value: { 50: deep }, marks: [50] }])
    }

    function test_hostileValues(data) {
        failOnWarning(/./)
        // Timed beside the same steps with a plain number on a slider of its own.
        const use = function(control, value) {
            const seen = {}
            control.value = value
            seen.single = control.getValue()
            control.range = true
            control.rangeValue = value
            seen.range = JSON.stringify(control.getValue())
            control.marks = value
            seen.marks = JSON.stringify(control.__markValues)
            waitForRendering(control)
            return seen
        }
        const control = create({ marks: { 25: "quarter" } })
        const plain = create({ marks: { 25: "quarter" } })
        const seen = Pace.within(testCase, "the value", () => use(control, data.value), () => use(plain, Hostile.baselineFor(data.value, 30)))
        compare(seen.single, 0)
        // A list of two holds two ends, each at min where it is no number.
        compare(seen.range, data.tag === "cyclic list" ? '{"min":0,"max":0}' : '{"min":0,"max":100}')
        compare(seen.marks, JSON.stringify(data.marks || (data.tag === "huge array-like" ? [0] : [])))
        control.rangeValue = [20, 60]
        control.marks = { 40: "forty" }
        compare(JSON.stringify(control.getValue()), '{"min":20,"max":60}')
        compare(JSON.stringify(control.__markValues), "[40]")
        control.range = false
        control.value = 30
        compare(control.getValue(), 30)
    }

    // The bubble is made the first time it shows, and shows the value.
    function test_bubble_data() {
        return [
            { tag: "always", mode: "always", atStart: true, hovered: true },
            { tag: "default", mode: "default", atStart: false, hovered: true },
            { tag: "never", mode: "never", atStart: false, hovered: false },
        ]
    }

    function test_bubble(data) {
        const control = create({ value: 40, showTooltip: data.mode })
        const rail = railOf(control)
        compare(findChild(control, "bubble-first") !== null, data.atStart)
        mouseMove(rail, 100, 7)
        tryCompare(rail, "firstBubble", data.hovered)
        const bubble = findChild(control, "bubble-first")
        compare(bubble !== null && bubble.visible, data.hovered)
        if (data.hovered)
            compare(findChild(bubble, "bubbleText").text, "40")
    }

    function test_validityAndNoFocusEvents() {
        const control = create({ required: true })
        verify(control.checkValidity())
        verify(control.reportValidity())
        compare(control.getStatus(), "")
        control.setFocus()
        verify(railOf(control).activeFocus)
        control.setBlur()
        compare(log.length, 0)
    }

    // The rail draws from the engine's token table: a scheme switch repaints every slider.
    function test_schemeSwitchRepaints() {
        const scheme = Theme.scheme
        Theme.scheme = "light"
        const control = create({ value: 50 })
        const rail = railOf(control)
        // Inside the fill, away from its rounded ends; grabImage crops by the item's own x and y.
        const at = rail.mapToItem(testCase, 60, 7)
        const fill = () => String(grabImage(testCase).pixel(at.x, at.y))
        waitForRendering(rail)
        const light = String(Theme.slider.trackBackgroundEnabled)
        verify(Qt.colorEqual(fill(), light), fill() + " " + light)
        Theme.scheme = "dark"
        const dark = String(Theme.slider.trackBackgroundEnabled)
        waitForRendering(rail)
        const drawn = fill()
        Theme.scheme = scheme
        verify(!Qt.colorEqual(light, dark), "the schemes differ in this token")
        verify(Qt.colorEqual(drawn, dark), drawn + " " + dark)
    }
}
