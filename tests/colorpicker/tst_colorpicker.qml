import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Colorpicker

// KyColorpicker: setColor and its format switch, panel edits, silent host
// writes, the swatch's size and tones, inline use, and opening by click,
// hover and keys.
TestCase {
    id: testCase
    name: "Colorpicker"
    width: 600
    height: 600
    visible: true
    when: windowShown

    Component {
        id: pickerComponent

        KyColorpicker {
            x: 40
            y: 400
        }
    }

    // The events of a picker in the order they came.
    property var events: []

    function make(properties) {
        const picker = createTemporaryObject(pickerComponent, testCase, properties || {})
        verify(picker !== null)
        events = []
        picker.changed.connect(d => events.push(["changed", d]))
        picker.formatChange.connect(d => events.push(["formatChange", d]))
        picker.opened.connect(() => events.push(["opened"]))
        picker.closed.connect(() => events.push(["closed"]))
        return picker
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function names() {
        return events.map(e => e[0])
    }

    function swatch(picker) {
        return picker.__swatch
    }

    // setColor fed hostile colours and formats changes nothing and sends nothing.
    function test_hostileSetColor_data() {
        return Hostile.rows()
    }

    function test_hostileSetColor(data) {
        const picker = make({ value: "#112233", format: "hex" })
        picker.setColor(data.value)
        picker.setColor("#445566", data.value)
        picker.setColor(data.value, data.value)
        compare(picker.value, Hostile.hasNoText(data.tag) ? "#112233" : "#445566")
        compare(picker.format, Hostile.hasNoText(data.tag) ? "hex" : String(data.value).toLowerCase())
        // A panel's report of that value, or with it in a field, changes nothing.
        const state = [picker.value, picker.format, picker.colorOpacity]
        events = []
        for (const detail of [data.value, { value: data.value, opacity: 0.5, format: "rgb" },
                              { value: "#010203", opacity: data.value, format: "rgb" },
                              { value: "#010203", opacity: 0.5, format: data.value }]) {
            if (Hostile.hasNoText(data.tag) || detail === data.value || detail.opacity === data.value)
                picker.fromPanel(detail)
        }
        compare([picker.value, picker.format, picker.colorOpacity], state)
        compare(events, [])
    }

    function test_setColor_data() {
        return [
            { tag: "switches the format", value: "#1e90ff", fmt: "rgb",
              expected: [["formatChange", { format: "rgb", value: "rgb(90, 42, 130)" }],
                         ["changed", { value: "rgb(30, 144, 255)", opacity: 1, format: "rgb" }]],
              format: "rgb", formatted: "rgb(30, 144, 255)" },
            { tag: "colour alone", value: "#1e90ff", fmt: undefined,
              expected: [["changed", { value: "#1e90ff", opacity: 1, format: "hex" }]], format: "hex", formatted: "#1e90ff" },
            { tag: "format in capitals switches", value: "#1e90ff", fmt: "RGB",
              expected: [["formatChange", { format: "rgb", value: "rgb(90, 42, 130)" }],
                         ["changed", { value: "rgb(30, 144, 255)", opacity: 1, format: "rgb" }]],
              format: "rgb", formatted: "rgb(30, 144, 255)" },
            { tag: "current format in capitals is no switch", value: "#1e90ff", fmt: "HEX",
              expected: [["changed", { value: "#1e90ff", opacity: 1, format: "hex" }]], format: "hex", formatted: "#1e90ff" },
            { tag: "unparsable text ignored with its format", value: "zz", fmt: "rgb", expected: [], format: "hex",
              formatted: "#5a2a82" },
            { tag: "object without a prototype", value: Object.create(null), fmt: "rgb", expected: [], format: "hex",
              formatted: "#5a2a82" },
            { tag: "throwing toString", value: { toString() { throw new Error("no text") } }, fmt: undefined,
              expected: [], format: "hex", formatted: "#5a2a82" },
            { tag: "format without a text", value: "#1e90ff", fmt: Object.create(null), expected: [], format: "hex",
              formatted: "#5a2a82" }
        ]
    }

    function test_setColor(data) {
        for (const properties of [{}, { disabled: true }, { readonly: true }, { inline: true }]) {
            const picker = make(properties)
            picker.setColor(data.value, data.fmt)
            compare(events, data.expected, JSON.stringify(properties))
            compare(picker.format, data.format)
            compare(picker.formattedValue, data.formatted)
            if (data.expected.length > 0)
                compare(picker.value, data.value, "stored as passed")
        }
    }

    function test_fromPanel() {
        const picker = make()
        picker.fromPanel({ value: "hsb(210, 88%, 100%)", opacity: 0.4, format: "hsb" })
        compare(events, [["formatChange", { format: "hsb", value: "hsb(210, 88%, 100%)" }],
                         ["changed", { value: "hsb(210, 88%, 100%)", opacity: 0.4, format: "hsb" }]])
        compare(picker.value, "hsb(210, 88%, 100%)")
        compare(picker.colorOpacity, 0.4)
    }

    function test_defaultValue_data() {
        return [
            { tag: "parses", defaultValue: "#ff7a00", value: "#ff7a00" },
            { tag: "does not parse", defaultValue: "nope", value: "#5A2A82" },
            { tag: "empty", defaultValue: "", value: "#5A2A82" }
        ]
    }

    function test_defaultValue(data) {
        const spy = createTemporaryObject(signalSpyComponent, testCase)
        const picker = createTemporaryObject(pickerComponent, testCase, { defaultValue: data.defaultValue })
        compare(picker.value, data.value)
        spy.target = picker
        picker.value = "#000001"
        compare(picker.value, "#000001", "only once")
        compare(spy.count, 0)
    }

    Component {
        id: signalSpyComponent

        SignalSpy { signalName: "changed" }
    }

    function test_unparsableValueIsBlack() {
        const picker = make({ value: "nothing", showText: true })
        compare(picker.rgb, [0, 0, 0])
        compare(picker.formattedValue, "#000000")
        compare(findChild(picker, "swatchText").text, "#000000")
        compare(events, [])
    }

    // The read-only readings follow host writes of value and format, and tell only real changes.
    function test_readingsFollowHost_data() {
        return [
            { tag: "hex to rgb notation", value: "#1E90FF", format: "rgb", rgb: [30, 144, 255], text: "rgb(30, 144, 255)" },
            { tag: "rgba text in hsb", value: "rgba(30, 144, 255, 0.5)", format: "hsb", rgb: [30, 144, 255], text: "hsb(210, 88%, 100%)" },
            { tag: "hsb text in hex", value: "hsb(210, 88, 100)", format: "hex", rgb: [31, 143, 255], text: "#1f8fff" },
            { tag: "unknown notation", value: "#abc", format: "HSB", rgb: [170, 187, 204], text: "#aabbcc" },
            { tag: "no colour", value: "hsl(0, 0%, 0%)", format: "rgb", rgb: [0, 0, 0], text: "rgb(0, 0, 0)" }
        ]
    }

    function test_readingsFollowHost(data) {
        const picker = make({ showText: true })
        const before = picker.rgb
        verify(Array.isArray(before))
        compare(picker.rgb, before, "the same list until the text changes")
        picker.value = data.value
        picker.format = data.format
        verify(Array.isArray(picker.rgb))
        compare(picker.rgb, data.rgb)
        compare(picker.displayColor, Qt.rgba(data.rgb[0] / 255, data.rgb[1] / 255, data.rgb[2] / 255, 1))
        compare(picker.formattedValue, data.text)
        compare(findChild(picker, "swatchText").text, data.text)
        compare(findChild(picker, "colorBlock").children[0].color, picker.displayColor)

        // A new notation rewrites the text only; a new text of the same colour recolours nothing.
        let colours = 0, texts = 0
        const countColour = () => ++colours
        const countText = () => ++texts
        picker.displayColorChanged.connect(countColour)
        picker.formattedValueChanged.connect(countText)
        picker.format = data.format === "rgb" ? "hex" : "rgb"
        compare(colours, 0)
        compare(texts, 1)
        picker.value = " " + data.value + " "
        compare(colours, 0)
        compare(texts, 1)
        compare(events, [])
    }

    function test_swatchSize() {
        const picker = make()
        compare(swatch(picker).width, 32)
        compare(swatch(picker).height, 32)
        compare(picker.implicitWidth, 32)
        picker.showText = true
        picker.format = "hsb"
        const text = findChild(picker, "swatchText")
        compare(text.text, "hsb(273, 68%, 51%)")
        tryCompare(swatch(picker), "width", 12 + 20 + 6 + text.width)
    }

    function test_tones_data() {
        const t = Theme.colorpicker
        return [
            { tag: "enabled", properties: {}, focus: false, hover: false,
              color: t.colorPickerTriggerContainerBackgroundEnabled, border: t.colorPickerTriggerContainerBorderEnabled },
            { tag: "hover", properties: {}, focus: false, hover: true,
              color: t.colorPickerTriggerContainerBackgroundHover, border: t.colorPickerTriggerContainerBorderHover },
            { tag: "focus beats hover", properties: {}, focus: true, hover: true,
              color: t.colorPickerTriggerContainerBackgroundFocus, border: t.colorPickerTriggerContainerBorderFocus },
            { tag: "readonly beats hover", properties: { readonly: true }, focus: false, hover: true,
              color: t.colorPickerTriggerContainerBackgroundReadonly, border: t.colorPickerTriggerContainerBorderReadonly },
            { tag: "disabled beats readonly", properties: { disabled: true, readonly: true }, focus: false, hover: true,
              color: t.colorPickerTriggerContainerBackgroundDisabled, border: t.colorPickerTriggerContainerBorderDisabled }
        ]
    }

    function test_tones(data) {
        const picker = make(data.properties)
        const box = swatch(picker)
        mouseMove(testCase, 5, 5)
        if (data.focus)
            box.forceActiveFocus(Qt.TabFocusReason)
        if (data.hover)
            mouseMove(box, 16, 16)
        tryCompare(box, "color", data.color)
        compare(box.border.color, data.border)
        compare(findChild(picker, "pickerPopup"), null, "hovering a click picker opens nothing")
    }

    function test_tabFocus_data() {
        return [
            { tag: "enabled", properties: {}, focusable: true },
            { tag: "disabled", properties: { disabled: true }, focusable: false },
            { tag: "readonly", properties: { readonly: true }, focusable: false }
        ]
    }

    function test_tabFocus(data) {
        const picker = make(data.properties)
        compare(swatch(picker).activeFocusOnTab, data.focusable)
        mouseClick(swatch(picker))
        verify(!picker.hasFocus, "a click does not focus")
        compare(picker.isOpen, data.focusable)
    }

    // A focused swatch that stops taking the focus gives it up, and takes it again
    // by Tab once the picker is interactive and in place of its panel again.
    function test_focusLeavesALockedSwatch_data() {
        return [
            { tag: "disabled", name: "disabled", value: true },
            { tag: "readonly", name: "readonly", value: true },
            { tag: "inline", name: "inline", value: true }
        ]
    }

    function test_focusLeavesALockedSwatch(data) {
        const picker = make()
        const box = swatch(picker)
        box.forceActiveFocus(Qt.TabFocusReason)
        verify(picker.hasFocus)
        picker[data.name] = data.value
        verify(!picker.hasFocus, "the focus left")
        verify(!box.activeFocusOnTab, "no Tab stop")
        picker[data.name] = !data.value
        verify(box.activeFocusOnTab, "a Tab stop again")
    }

    // The ring is made on the first focus, then follows the focus and the swatch's width.
    function test_focusRing() {
        const picker = make({ showText: true })
        const box = swatch(picker)
        compare(picker.__ring, null)
        box.forceActiveFocus(Qt.TabFocusReason)
        const ring = picker.__ring
        verify(ring !== null)
        verify(ring.visible)
        compare(ring.border.color, Theme.colorpicker.colorPickerFocusoutline)
        compare(Qt.rect(ring.x, ring.y, ring.width, ring.height), Qt.rect(-1, -1, box.width + 2, box.height + 2))
        picker.format = "rgb"
        compare(ring.width, box.width + 2)
        box.focus = false
        verify(!ring.visible)
        box.forceActiveFocus(Qt.TabFocusReason)
        compare(picker.__ring, ring)
        verify(ring.visible)
    }

    function test_clickToggles() {
        const picker = make()
        mouseClick(swatch(picker))
        verify(picker.isOpen)
        const popup = findChild(picker, "pickerPopup")
        compare(popup.width, 330)
        // Above the swatch, left edges aligned, 8 apart.
        const at = popup.contentItem.mapToItem(null, 0, 0)
        const box = swatch(picker).mapToItem(null, 0, 0)
        compare(at.x - 8, box.x)
        compare(at.y - 8 + popup.height, box.y - 8)
        mouseClick(swatch(picker))
        verify(!picker.isOpen)
        compare(names(), ["opened", "closed"])
        picker.open()
        picker.open()
        compare(names(), ["opened", "closed", "opened"], "open while open does nothing")
        picker.close()
        picker.close()
        compare(names(), ["opened", "closed", "opened", "closed"])
    }

    function test_keysAndEscape() {
        const picker = make()
        swatch(picker).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(picker.isOpen)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.isOpen)
        swatch(picker).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        verify(picker.isOpen)
        mouseClick(testCase, 5, 5)
        tryVerify(() => !picker.isOpen, 1000, "a press outside closes")
    }

    function test_hoverTrigger() {
        const picker = make({ trigger: "hover" })
        mouseMove(testCase, 5, 5)
        mouseMove(swatch(picker), 16, 16)
        verify(picker.isOpen)
        mouseMove(swatch(picker), 60, 16)
        verify(picker.isOpen, "leaving keeps it open")
        mouseClick(swatch(picker))
        verify(!picker.isOpen)
    }

    function test_refusedOpening_data() {
        return [
            { tag: "disabled", properties: { disabled: true } },
            { tag: "readonly", properties: { readonly: true } },
            { tag: "inline", properties: { inline: true } }
        ]
    }

    function test_refusedOpening(data) {
        const picker = make(data.properties)
        picker.open()
        if (swatch(picker).visible)
            mouseClick(swatch(picker))
        verify(!picker.isOpen)
        compare(events, [])
    }

    function test_inline() {
        const picker = make({ inline: true, format: "rgb" })
        verify(!swatch(picker).visible)
        compare(picker.implicitWidth, 314)
        const panel = findChild(picker, "inlinePanel")
        compare(picker.implicitHeight, panel.implicitHeight)
        panel.setHsb(null, 100, null)
        compare(names(), ["changed"])
        compare(events[0][1].value, picker.value)
        verify(picker.value.startsWith("rgb("))
        // The panel follows the picker after its own edits.
        panel.setFormat("hsb")
        compare(picker.format, "hsb")
        picker.format = "hex"
        compare(panel.format, "hex")
        panel.setOpacity(0.3)
        picker.colorOpacity = 1
        compare(panel.colorOpacity, 1)
        picker.disabled = true
        verify(!panel.interactive)
        verify(!names().includes("opened"))
        // The picker's height follows the panel's, and the swatch's once back out of place.
        const tall = panel.implicitHeight
        picker.hideOpacity = true
        tryVerify(() => panel.implicitHeight < tall)
        compare(picker.implicitHeight, panel.implicitHeight)
        picker.inline = false
        compare(picker.implicitHeight, Foundation.componentMedium)
    }

    function test_inlineClosesPopup() {
        const picker = make()
        picker.open()
        picker.inline = true
        verify(!picker.isOpen)
        compare(names(), ["opened", "closed"])
        picker.open()
        verify(!picker.isOpen)
    }

    function test_hostWritesReloadPanels() {
        const picker = make({ inline: true })
        const panel = findChild(picker, "inlinePanel")
        picker.value = "#1e90ff"
        compare(panel.hex, "#1e90ff")
        picker.colorOpacity = 0.5
        compare(panel.colorOpacity, 0.5)
        compare(events, [])
    }

    function test_popupEditWritesValue() {
        const picker = make({ value: "#5A2A82" })
        picker.open()
        const panel = findChild(picker, "popupPanel")
        panel.setOpacity(0.25)
        compare(events[1], ["changed", { value: "#5a2a82", opacity: 0.25, format: "hex" }])
        compare(picker.value, "#5a2a82")
        // A near grey reloads from its text: the hue follows the channels.
        panel.setHsb(200, 1, 50)
        compare(picker.value, "#7e7f80")
        fuzzyCompare(panel.hue, 210, 0.01)
    }

    // The format select's list lies partly outside the popup: a pick in it is no press outside.
    function test_formatPickInPopup() {
        Theme.reducedMotion = true
        const picker = make()
        mouseClick(swatch(picker))
        const panel = findChild(picker, "popupPanel")
        const select = panel.__formatSelect
        mouseClick(select)
        tryVerify(() => select.__open)
        waitForRendering(select)
        const view = select.__listPart.item.view
        mouseClick(view, view.width / 2, 1.5 * select.controlHeight)
        compare(names(), ["opened", "formatChange", "changed"])
        compare(picker.format, "rgb")
        verify(picker.isOpen)
        // Escape from a value field closes the popup.
        mouseClick(findChild(panel, "field0"))
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.isOpen)
    }
}
