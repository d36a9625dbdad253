import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Colorpicker

// KyColorpickerContent: silent loads, the emitting setters and their guards,
// the value fields (hex entry, number entry, steps without focus), the
// pointer on the area and the bars, and the size of the stack.
TestCase {
    id: testCase
    name: "ColorPanel"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Component {
        id: panelComponent

        KyColorpickerContent {}
    }

    // Something to take the focus away from a field.
    TextInput {
        id: elsewhere

        y: 460
        width: 100
        height: 20
    }

    SignalSpy {
        id: spy

        signalName: "colorChange"
    }

    // The panel's setters fed hostile values: a component with no finite number,
    // an opacity with none or a format with no text change nothing.
    function test_hostileSetters_data() {
        return Hostile.rows()
    }

    function test_hostileSetters(data) {
        const panel = make({ value: "#1e90ff" })
        const before = [panel.hue, panel.saturation, panel.brightness, panel.colorOpacity]
        panel.setHsb(data.value, data.value, data.value)
        panel.setRgb(data.value, data.value, data.value)
        panel.setOpacity(data.value)
        compare([panel.hue, panel.saturation, panel.brightness, panel.colorOpacity], before)
        compare(spy.count, 0)
        panel.setFormat(data.value)
        compare(panel.format, Hostile.hasNoText(data.tag) ? "hex" : String(data.value))
    }

    function make(properties) {
        const panel = createTemporaryObject(panelComponent, testCase, properties || {})
        verify(panel !== null)
        spy.clear()
        spy.target = panel
        return panel
    }

    function lastDetail() {
        return spy.signalArguments[spy.count - 1][0]
    }

    function test_loadKeepsHueOfGreys_data() {
        return [
            { tag: "mid grey", grey: "#808080", brightness: 50.196 },
            { tag: "black", grey: "#000000", brightness: 0 },
            { tag: "white", grey: "#ffffff", brightness: 100 }
        ]
    }

    function test_loadKeepsHueOfGreys(data) {
        const panel = make({ value: "#1e90ff" })
        fuzzyCompare(panel.hue, 209.6, 0.01)
        panel.value = data.grey
        fuzzyCompare(panel.hue, 209.6, 0.01)
        compare(panel.saturation, 0)
        fuzzyCompare(panel.brightness, data.brightness, 0.001)
        compare(spy.count, 0, "a load never reports")
        // An unparsable value leaves the colour alone.
        panel.value = "not a colour"
        fuzzyCompare(panel.brightness, data.brightness, 0.001)
        compare(spy.count, 0)
    }

    function test_settersEmitWithoutChange_data() {
        return [
            { tag: "setHsb", call: p => p.setHsb(0, 100, 100), value: "#ff0000", opacity: 1 },
            { tag: "setHsb clamps", call: p => p.setHsb(400, 100, 120), value: "#ff0004", opacity: 1 },
            { tag: "setHsb keeps null parts", call: p => p.setHsb(null, 50, null), value: "#ff8080", opacity: 1 },
            { tag: "setRgb", call: p => p.setRgb(255, 0, 0), value: "#ff0000", opacity: 1 },
            { tag: "setOpacity", call: p => p.setOpacity(1), value: "#ff0000", opacity: 1 },
            { tag: "setOpacity clamps", call: p => p.setOpacity(-1), value: "#ff0000", opacity: 0 }
        ]
    }

    function test_settersEmitWithoutChange(data) {
        const panel = make()
        data.call(panel)
        compare(spy.count, 1)
        compare(lastDetail(), { value: data.value, opacity: data.opacity, format: "hex" })
        data.call(panel)
        compare(spy.count, 2, "the same call again still reports")
    }

    // Input that reads as no finite number changes nothing and sends nothing.
    function test_nonFiniteInput_data() {
        return [
            { tag: "setHsb NaN hue", call: p => p.setHsb(NaN, 50, 50) },
            { tag: "setHsb infinite saturation", call: p => p.setHsb(50, Infinity, 50) },
            { tag: "setHsb NaN beside nulls", call: p => p.setHsb(null, NaN, null) },
            { tag: "setHsb text", call: p => p.setHsb("abc", 50, 50) },
            { tag: "setRgb NaN", call: p => p.setRgb(NaN, 0, 0) },
            { tag: "setOpacity NaN", call: p => p.setOpacity(NaN) },
            { tag: "setOpacity -Infinity", call: p => p.setOpacity(-Infinity) },
            { tag: "setOpacity undefined", call: p => p.setOpacity(undefined) }
        ]
    }

    function test_nonFiniteInput(data) {
        const panel = make({ value: "#1e90ff", colorOpacity: 0.5 })
        const before = [panel.hue, panel.saturation, panel.brightness, panel.colorOpacity, panel.hex]
        data.call(panel)
        compare(spy.count, 0)
        compare([panel.hue, panel.saturation, panel.brightness, panel.colorOpacity, panel.hex], before)
        // Finite input still goes through.
        panel.setHsb(null, 50, null)
        compare(spy.count, 1)
    }

    function test_inertPanel_data() {
        return [
            { tag: "disabled", properties: { disabled: true } },
            { tag: "readonly", properties: { readonly: true } }
        ]
    }

    function test_inertPanel(data) {
        const panel = make(data.properties)
        panel.setHsb(120, 50, 50)
        panel.setRgb(0, 0, 255)
        panel.setOpacity(0.2)
        compare(spy.count, 0)
        compare(panel.hex, "#ff0000")
        compare(panel.colorOpacity, 1)
        mousePress(panel.__area, 10, 10)
        mouseRelease(panel.__area, 10, 10)
        compare(spy.count, 0, "presses do nothing")
        // The notation still switches, and reports.
        panel.setFormat("rgb")
        compare(spy.count, 1)
        compare(lastDetail(), { value: "rgb(255, 0, 0)", opacity: 1, format: "rgb" })
    }

    function test_setFormatOnlyOnChange() {
        const panel = make({ value: "#1e90ff" })
        panel.setFormat("hex")
        compare(spy.count, 0)
        panel.setFormat("hsb")
        compare(spy.count, 1)
        compare(lastDetail().value, "hsb(210, 88%, 100%)")
    }

    function test_greyByRgbKeepsHue() {
        const panel = make({ value: "#1e90ff" })
        panel.setRgb(128, 128, 128)
        fuzzyCompare(panel.hue, 209.6, 0.01)
        compare(panel.hex, "#808080")
    }

    function test_unknownFormat() {
        const panel = make({ format: "HEX" })
        verify(!panel.__hexField.visible)
        verify(panel.__numbersPart.item === null)
        panel.setHsb(120, 100, 100)
        compare(lastDetail().value, "#00ff00")
    }

    function test_sizes() {
        const panel = make()
        compare(panel.implicitWidth, 314)
        // 152 + 8 + 36 + 8 + the small fields' 24.
        compare(panel.implicitHeight, 228)
        panel.hideOpacity = true
        tryCompare(panel, "implicitHeight", 220)
        verify(!panel.__opacitySlider.visible)
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c === "#" ? Qt.Key_NumberSign : c)
    }

    function leaveField(field) {
        elsewhere.forceActiveFocus()
        tryVerify(() => !field.hasFocus)
    }

    function test_hexEntry_data() {
        return [
            { tag: "short form applies", typed: "abc", hex: "#aabbcc", reports: 1 },
            { tag: "capitals with hash", typed: "#1E90FF", hex: "#1e90ff", reports: 1 },
            { tag: "no colour restores", typed: "zz", hex: "#ff0000", reports: 0 }
        ]
    }

    function test_hexEntry(data) {
        const panel = make()
        const field = panel.__hexField
        field.setFocus()
        field.value = ""
        typeText(data.typed)
        compare(spy.count, 0, "typing alone applies nothing")
        leaveField(field)
        compare(spy.count, data.reports)
        compare(panel.hex, data.hex)
        compare(field.value, data.hex)
    }

    function test_numberEntry_data() {
        return [
            { tag: "red clamped", format: "rgb", channel: 0, typed: "300", hex: "#ff0000", shown: 255, value: "rgb(255, 0, 0)" },
            { tag: "green", format: "rgb", channel: 1, typed: "128", hex: "#ff8000", shown: 128, value: "rgb(255, 128, 0)" },
            { tag: "hue clamped to 359", format: "hsb", channel: 0, typed: "400", hex: "#ff0004", shown: 359, value: "hsb(359, 100%, 100%)" },
            { tag: "brightness", format: "hsb", channel: 2, typed: "50", hex: "#800000", shown: 50, value: "hsb(0, 100%, 50%)" }
        ]
    }

    function test_numberEntry(data) {
        const panel = make({ format: data.format })
        const field = findChild(panel, "field" + data.channel)
        verify(field !== null)
        field.setFocus()
        field.value = ""
        spy.clear()
        typeText(data.typed)
        compare(panel.hex, data.hex)
        compare(field.value, data.shown)
        compare(lastDetail().value, data.value)
    }

    // Steps change a field without focus; they are the user's, so they apply,
    // while the panel's own writes into the fields never report.
    function test_stepsWithoutFocus() {
        const panel = make({ format: "rgb", value: "#102030" })
        const green = findChild(panel, "field1")
        compare(green.value, 32)
        panel.value = "#405060"
        compare(green.value, 80)
        compare(spy.count, 0, "a load rewrites the fields silently")
        green.stepUp()
        compare(spy.count, 1)
        compare(panel.rgb, [64, 81, 96])
        compare(lastDetail().value, "rgb(64, 81, 96)")
        panel.setFormat("hsb")
        compare(findChild(panel, "field0").max, 359)
        compare(findChild(panel, "field0").value, Math.round(panel.hue))
    }

    // A loaded hue may round to 360, above the hue field's maximum: shown, not reported.
    function test_hueAboveRange() {
        const panel = make({ format: "hsb" })
        panel.value = "#ff0001"
        compare(findChild(panel, "field0").value, 360)
        compare(spy.count, 0)
    }

    function test_areaPointer() {
        const panel = make({ value: "#1e90ff" })
        const area = panel.__area
        mousePress(area, 0, area.height / 2)
        compare(spy.count, 1)
        compare(panel.saturation, 0)
        fuzzyCompare(panel.hue, 209.6, 0.01, "the area never moves the hue")
        mouseMove(area, -40, -40)
        mouseMove(area, area.width + 40, area.height + 40)
        compare(spy.count, 3, "one report per move, also past the edges")
        compare(panel.saturation, 100)
        compare(panel.brightness, 0)
        mouseRelease(area, area.width + 40, area.height + 40)
    }

    function test_bars() {
        const panel = make()
        const hueBar = panel.__hueSlider
        mousePress(hueBar, hueBar.width - 1, 7)
        compare(panel.hue, 359, "the right end is 359")
        mouseMove(hueBar, hueBar.width + 30, 7)
        compare(panel.hue, 359)
        mouseRelease(hueBar, hueBar.width + 30, 7)
        const bar = panel.__opacitySlider
        mouseClick(bar, bar.width / 2, 7)
        compare(panel.colorOpacity, 0.5)
        mouseClick(bar, 7 + (bar.width - 14) * 0.333, 7)
        compare(panel.colorOpacity, 0.33, "steps of 0.01")
        compare(lastDetail().opacity, 0.33)
    }
}
