import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Form
import Kyrane.Core.Templates
import Kyrane.Core.Switch

// KySwitch: track sizes, flips and the bare-bool events, what blocks a flip,
// the pointer on the track only, keys and Tab stops, validity, the form value
// and the handle's slide.
TestCase {
    id: testCase
    name: "Switch"
    width: 600
    height: 400
    visible: true
    when: windowShown

    property var log: []

    Component {
        id: switchComponent
        KySwitch {
            x: 20
            y: 20
            onChanged: function(checked) { testCase.log.push(["changed", checked]) }
            onFocused: function(checked) { testCase.log.push(["focused", checked]) }
            onBlured: function(checked) { testCase.log.push(["blured", checked]) }
        }
    }

    Component {
        id: declaredComponent
        KySwitch { checked: true; onChanged: function(checked) { testCase.log.push(["changed", checked]) } }
    }

    Component {
        id: pairComponent
        Column {
            property alias first: first
            property alias second: second
            KySwitch { id: first; label: "First" }
            KySwitch { id: second; label: "Second" }
        }
    }

    Component {
        id: formComponent
        KyForm {
            readonly property Item wifi: wifiSwitch
            Column {
                KySwitch { id: wifiSwitch; name: "wifi"; label: "Wi-Fi" }
                KySwitch { name: "sync"; value: "yes"; checked: true }
            }
        }
    }

    function init() {
        log = []
        Theme.reducedMotion = true
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function create(props) {
        const control = createTemporaryObject(switchComponent, testCase, props || {})
        verify(control)
        return control
    }

    function rowOf(control) {
        return findChild(control, "row")
    }

    function labelOf(control) {
        return findChild(rowOf(control), "label")
    }

    function test_sizes_data() {
        return [
            { tag: "medium", size: "medium", track: [44, 22], handle: 18 },
            { tag: "small", size: "small", track: [28, 16], handle: 12 },
            { tag: "other sizes draw medium", size: "large", track: [44, 22], handle: 18 },
        ]
    }

    function test_sizes(data) {
        const control = create({ size: data.size, label: "Wi-Fi" })
        const row = rowOf(control)
        compare(row.indicatorRect.width, data.track[0])
        compare(row.indicatorRect.height, data.track[1])
        compare(row.handleRect().height, data.handle)
        verify(row.height >= 24)
        compare(labelOf(control).font.pixelSize, 14)
        // The row is the track, a 6 px gap and the label.
        compare(labelOf(control).x, data.track[0] + 6)
        compare(control.preferredWidth, data.track[0] + 6 + labelOf(control).width)
    }

    // How the switch is flipped, and whether `changed` brings the bare new state.
    function test_flip_data() {
        return [
            { tag: "track click", how: "click" },
            { tag: "Space", how: Qt.Key_Space },
            { tag: "Return", how: Qt.Key_Return },
            { tag: "Enter", how: Qt.Key_Enter },
            { tag: "toggle()", how: "toggle" },
            { tag: "assignment", how: "assign" },
        ]
    }

    function flip(control, how) {
        if (how === "click") {
            mouseClick(rowOf(control), 10, rowOf(control).height / 2)
        } else if (how === "toggle") {
            control.toggle()
        } else if (how === "assign") {
            control.checked = !control.checked
        } else {
            control.setFocus()
            keyClick(how)
        }
    }

    function test_flip(data) {
        const control = create()
        flip(control, data.how)
        compare(control.checked, true)
        flip(control, data.how)
        compare(control.checked, false)
        const changes = log.filter(entry => entry[0] === "changed")
        compare(JSON.stringify(changes), '[["changed",true],["changed",false]]')
    }

    // Nothing flips a loading, read-only or disabled switch; `checked` stays.
    function test_blocked_data() {
        const rows = []
        for (const blocker of ["loading", "readonly", "disabled"]) {
            for (const how of ["click", Qt.Key_Space, "toggle"])
                rows.push({ tag: blocker + " " + how, blocker: blocker, how: how })
        }
        return rows
    }

    function test_blocked(data) {
        const props = { checked: true }
        props[data.blocker] = true
        const control = create(props)
        flip(control, data.how)
        compare(control.checked, true)
        compare(log.filter(entry => entry[0] === "changed").length, 0)
        compare(control.visualState, data.blocker)
    }

    // Switched off after it was drawn on, the track shows no trace of the "|" mark:
    // every pixel beside the handle is the track's own colour.
    function test_noMarkLeftWhenOff() {
        const control = create({ checked: true, label: "Wi-Fi" })
        const row = rowOf(control)
        waitForRendering(control)
        control.toggle()
        verify(!control.checked)
        waitForRendering(control)
        const image = grabImage(testCase)
        const origin = row.mapToItem(testCase, 0, 0)
        const track = control.trackColor
        // The track starts at the row's left; the handle sits 2 px in.
        const middle = Math.round(origin.y + row.height / 2)
        for (let x = 0; x <= 1; ++x) {
            const pixel = image.pixel(Math.round(origin.x) + x, middle)
            verify(Math.abs(pixel.r - track.r) < 0.2 && Math.abs(pixel.g - track.g) < 0.2 && Math.abs(pixel.b - track.b) < 0.2,
                   "x " + x + ": " + pixel + " on a " + track + " track")
        }
    }

    function test_initialValueIsSilent() {
        const control = createTemporaryObject(declaredComponent, testCase)
        compare(control.checked, true)
        compare(log.length, 0)
    }

    function test_labelIsNotInteractive() {
        const control = create({ label: "Wi-Fi" })
        const label = labelOf(control)
        mouseClick(label, label.width / 2, label.height / 2)
        compare(control.checked, false)
        verify(!rowOf(control).contains(Qt.point(label.x + 2, label.y + 2)))
    }

    function test_pressedStretchesHandle_data() {
        return [
            { tag: "medium", size: "medium", stretch: 6 },
            { tag: "small", size: "small", stretch: 4 },
        ]
    }

    function test_pressedStretchesHandle(data) {
        const control = create({ size: data.size })
        const row = rowOf(control)
        const width = row.handleRect().width
        mousePress(row, 5, row.height / 2)
        compare(control.visualState, "pressed")
        compare(row.handleRect().width, width + data.stretch)
        mouseRelease(row, 5, row.height / 2)
        compare(row.handleRect().width, width)
        compare(control.checked, true)
    }

    // A press the switch would refuse once it is read-only, busy or disabled
    // ends there: the handle shrinks back, the release flips nothing, and the
    // switch made usable again is not still pressed.
    function test_pressEndsWhenRefused_data() {
        return [
            { tag: "read-only", blocker: "readonly" },
            { tag: "loading", blocker: "loading" },
            { tag: "disabled", blocker: "disabled" },
        ]
    }

    function test_pressEndsWhenRefused(data) {
        const control = create()
        const row = rowOf(control)
        const width = row.handleRect().width
        mousePress(row, 5, row.height / 2)
        compare(control.pressed, true)
        control[data.blocker] = true
        compare(control.pressed, false)
        compare(control.visualState, data.blocker)
        compare(row.handleRect().width, width)
        mouseRelease(row, 5, row.height / 2)
        control[data.blocker] = false
        compare(control.checked, false)
        compare(control.pressed, false)
        compare(control.visualState, "enabled")
        compare(row.handleRect().width, width)
        compare(log.length, 0)
    }

    function test_tabStops() {
        const pair = createTemporaryObject(pairComponent, testCase)
        pair.first.setFocus()
        tryVerify(() => pair.first.hasFocus)
        keyClick(Qt.Key_Tab)
        tryVerify(() => pair.second.hasFocus)
        pair.second.disabled = true
        verify(!pair.second.hasFocus)
        pair.first.setFocus()
        keyClick(Qt.Key_Tab)
        verify(!pair.second.hasFocus, "a disabled switch is no Tab stop")
        pair.second.disabled = false
        pair.second.readonly = true
        pair.first.setFocus()
        keyClick(Qt.Key_Tab)
        tryVerify(() => pair.second.hasFocus, 1000, "a read-only switch is still a stop")
    }

    function test_focusEventsCarryChecked() {
        const control = create({ checked: true })
        control.setFocus()
        control.setBlur()
        compare(JSON.stringify(log), '[["focused",true],["blured",true]]')
        verify(control.touched)
    }

    // Props, then the status off and on.
    function test_validity_data() {
        return [
            { tag: "plain", props: {}, off: "", on: "" },
            { tag: "required", props: { required: true }, off: "valueMissing", on: "" },
            { tag: "required disabled", props: { required: true, disabled: true }, off: "", on: "" },
            { tag: "required readonly", props: { required: true, readonly: true }, off: "", on: "" },
        ]
    }

    function test_validity(data) {
        const control = create(data.props)
        compare(control.getValidStatus(), data.off)
        compare(control.checkValidity(), data.off === "")
        control.checked = true
        compare(control.getValidStatus(), data.on)
        compare(control.getStatus(), data.on)
    }

    function test_customError() {
        const control = create({ checked: true })
        control.setCustomError()
        compare(control.getValidStatus(), "custom")
    }

    function test_requiredMarkAndErrorLine() {
        const control = create({ label: "Terms", required: true })
        compare(labelOf(control).text, "Terms *")
        compare(labelOf(control).textFormat, Text.PlainText)
        verify(!control.showsError)
        verify(!control.reportValidity())
        verify(control.showsError)
        compare(control.errorText, "This field is required")
        control.label = ""
        verify(!labelOf(control).visible)
    }

    function test_accessible() {
        const control = create({ label: "Wi-Fi", required: true })
        const row = rowOf(control)
        compare(row.Accessible.role, Accessible.CheckBox)
        compare(row.Accessible.name, "Wi-Fi")
        verify(row.Accessible.checkable)
        verify(!row.Accessible.checked)
        control.toggle()
        verify(row.Accessible.checked)
    }

    function test_formValue() {
        const form = createTemporaryObject(formComponent, testCase)
        compare(JSON.stringify(form.values()), '{"wifi":null,"sync":"yes"}')
        form.wifi.toggle()
        compare(JSON.stringify(form.values()), '{"wifi":"on","sync":"yes"}')
        form.reset()
        compare(form.wifi.checked, false)
    }

    function test_tones() {
        const control = create()
        // A colour read from a property is a live reference: keep its text.
        const off = String(control.trackColor)
        verify(Qt.colorEqual(off, Theme.switchFamily.uncheckedBackgroundEnabled))
        control.checked = true
        verify(Qt.colorEqual(control.trackColor, Theme.switchFamily.checkedBackgroundEnabled))
        verify(Qt.colorEqual(control.handleColor, Theme.semantic.backgroundDefault))
        control.disabled = true
        compare(control.visualState, "disabled")
        verify(Qt.colorEqual(control.trackColor, Theme.switchFamily.checkedBackgroundDisabled))
    }

    // The handle slides over 200 ms; under reduced motion it jumps.
    function test_slide_data() {
        return [
            { tag: "motion", reduced: false },
            { tag: "reduced motion", reduced: true },
        ]
    }

    function test_slide(data) {
        Theme.reducedMotion = data.reduced
        const control = create()
        const row = rowOf(control)
        control.checked = true
        if (data.reduced) {
            compare(row.position, 1)
        } else {
            verify(row.position < 1)
            tryCompare(row, "position", 1)
        }
    }

    // The press stretch eases in and out; the loading arc turns while shown. Under reduced
    // motion the stretch jumps and the arc stands still.
    function test_motion_data() {
        return [
            { tag: "motion", reduced: false },
            { tag: "reduced motion", reduced: true },
        ]
    }

    function test_motion(data) {
        Theme.reducedMotion = data.reduced
        const control = create()
        const row = rowOf(control)
        const width = row.handleRect().width
        mousePress(row, 5, row.height / 2)
        if (data.reduced) {
            compare(row.handleRect().width, width + 6)
        } else {
            compare(row.handleRect().width, width, "the stretch starts from the rest width")
            tryVerify(() => row.handleRect().width === width + 6)
        }
        mouseRelease(row, 5, row.height / 2)
        tryVerify(() => row.handleRect().width === width)

        control.loading = true
        compare(row.turning, !data.reduced)
        control.visible = false
        verify(!row.turning, "a hidden arc does not turn")
        control.visible = true
        compare(row.turning, !data.reduced)
        control.loading = false
        verify(!row.turning)
    }
}
