import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Checkbox

// KyCheckbox: modes and toggling, validity, tones by mode and state, focus,
// taps and Space, reset, the form value and the hover title.
TestCase {
    id: testCase
    name: "Checkbox"
    width: 600
    height: 400
    visible: true
    when: windowShown

    property var log: []

    Component { id: boxComponent; KyCheckbox { x: 100; y: 100 } }

    Component {
        id: slotComponent

        KyCheckbox {
            text: "Remember"
            Rectangle { objectName: "slotItem"; width: 30; height: 30 }
        }
    }

    Component {
        id: declaredComponent

        KyCheckbox {
            checked: true
            initialChecked: false
            onChanged: function(detail) { testCase.log.push("changed") }
        }
    }

    Component {
        id: formComponent

        KyForm {
            readonly property Item agree: agreeBox
            readonly property Item news: newsBox

            Column {
                KyCheckbox { id: agreeBox; name: "agree"; text: "Agree" }
                KyCheckbox { id: newsBox; name: "news"; value: "yes"; checked: true }
                KyCheckbox { name: "off"; checked: true; disabled: true }
                KyCheckbox { checked: true }
            }
        }
    }

    Rectangle { id: elsewhere; y: 350; width: 40; height: 20; activeFocusOnTab: true }

    SignalSpy { id: changedSpy; signalName: "changed" }
    SignalSpy { id: focusedSpy; signalName: "focused" }
    SignalSpy { id: bluredSpy; signalName: "blured" }

    function init() {
        log = []
        Theme.scheme = "light"
        elsewhere.forceActiveFocus()
        mouseMove(testCase, 590, 390)
    }

    function cleanup() {
        for (const spy of [changedSpy, focusedSpy, bluredSpy]) {
            spy.clear()
            spy.target = null
        }
        mouseMove(testCase, 590, 390)
    }

    function create(props) {
        const box = createTemporaryObject(boxComponent, testCase, props || {})
        verify(box)
        changedSpy.target = box
        focusedSpy.target = box
        bluredSpy.target = box
        return box
    }

    function rowOf(box) {
        return Find.childNamed(box, "box").parent.parent
    }

    // Made with the first non-empty title.
    function tooltipOf(box) {
        return box.__tooltip
    }

    function test_geometry() {
        const box = create()
        const row = rowOf(box)
        compare(row.width, 16)
        compare(row.height, 24)
        compare(box.width, 16, "the field is as wide as its row")
        compare(box.implicitHeight, 24)
        box.text = "A rather long label that neither wraps nor elides"
        tryVerify(function() { return row.width > 200 })
        compare(box.preferredWidth, row.width)
        compare(box.width, row.width)
        const label = Find.childNamed(box, "label")
        compare(label.font.pixelSize, 14)
        compare(label.elide, Text.ElideNone)
        compare(label.wrapMode, Text.NoWrap)
        box.size = "large"
        compare(Find.childNamed(box, "box").width, 16, "size plays no part")
    }

    function test_slot() {
        const box = createTemporaryObject(slotComponent, testCase)
        const item = Find.childNamed(box, "slotItem")
        const label = Find.childNamed(box, "label")
        verify(item)
        tryVerify(function() { return item.mapToItem(box, 0, 0).x >= label.mapToItem(box, 0, 0).x + label.width + 4 })
        compare(rowOf(box).height, 30, "a taller slot item makes the row taller")
    }

    function test_formValue_data() {
        return [
            { tag: "default value", props: {}, checked: "on", unchecked: null },
            { tag: "own value", props: { value: "yes" }, checked: "yes", unchecked: null },
        ]
    }

    function test_formValue(data) {
        const box = create(data.props)
        compare(box.formValue, data.unchecked)
        box.checked = true
        compare(box.formValue, data.checked)
    }

    // Before: indeterminate, checked. After, and whether `changed` comes.
    function test_toggle_data() {
        return [
            { tag: "unchecked", indeterminate: false, checked: false, after: true, emitted: true },
            { tag: "checked", indeterminate: false, checked: true, after: false, emitted: true },
            { tag: "indeterminate unchecked", indeterminate: true, checked: false, after: true, emitted: true },
            { tag: "indeterminate checked", indeterminate: true, checked: true, after: true, emitted: false },
        ]
    }

    function test_toggle(data) {
        const box = create({ indeterminate: data.indeterminate, checked: data.checked })
        box.toggle()
        compare(box.checked, data.after)
        compare(box.indeterminate, false)
        compare(changedSpy.count, data.emitted ? 1 : 0)
        if (data.emitted) {
            const detail = changedSpy.signalArguments[0][0]
            compare(Object.keys(detail), ["value", "isValid", "checked", "indeterminate"])
            compare(detail.value, data.after)
            compare(detail.checked, data.after)
            compare(detail.indeterminate, false, "already cleared in the detail")
            compare(detail.isValid, true)
        }
    }

    function test_inert_data() {
        return [
            { tag: "disabled", props: { disabled: true } },
            { tag: "readonly", props: { readonly: true } },
        ]
    }

    function test_inert(data) {
        const box = create(data.props)
        box.toggle()
        mouseClick(rowOf(box))
        compare(box.checked, false)
        compare(changedSpy.count, 0)
        if (data.tag === "readonly") {
            box.setFocus()
            verify(box.hasFocus, "a read-only box takes the focus")
            keyClick(Qt.Key_Space)
            compare(box.checked, false)
        } else {
            box.setFocus()
            verify(!box.hasFocus, "a disabled box takes none")
        }
        box.checked = true
        compare(changedSpy.count, 1, "code still changes it, with an event")
    }

    function test_declaredValuesAreSilent() {
        const box = createTemporaryObject(declaredComponent, testCase)
        compare(log, [])
        compare(box.initialChecked, true, "overwritten at completion")
        box.initialChecked = false
        box.reset()
        compare(box.checked, false, "an assignment after completion stands")
    }

    function test_indeterminateAlone() {
        const box = create({ required: true })
        const status = box.validStatus
        box.indeterminate = true
        compare(box.mode, "indeterminate")
        compare(Find.childNamed(box, "indeterminateMark").visible, true)
        compare(Find.childNamed(box, "checkMark"), null)
        compare(changedSpy.count, 0)
        compare(box.validStatus, status)
        compare(box.formValue, null)
        compare(box.checked, false)
    }

    function test_mode_data() {
        return [
            { tag: "unchecked", indeterminate: false, checked: false, mode: "unchecked", check: false, square: false },
            { tag: "checked", indeterminate: false, checked: true, mode: "checked", check: true, square: false },
            { tag: "indeterminate", indeterminate: true, checked: false, mode: "indeterminate", check: false, square: true },
            { tag: "indeterminate checked", indeterminate: true, checked: true, mode: "indeterminate", check: false, square: true },
        ]
    }

    function test_mode(data) {
        const box = create({ indeterminate: data.indeterminate, checked: data.checked })
        compare(box.mode, data.mode)
        const mark = Find.childNamed(box, "checkMark")
        compare(mark !== null && mark.visible, data.check)
        compare(Find.childNamed(box, "indeterminateMark").visible, data.square)
        compare(Find.childNamed(box, "indeterminateMark").width, 8)
        if (data.check) {
            compare(String(mark.source), String(Icons.checkboxChecked))
            compare(mark.width, 12, "the icon set's xsmall size")
            compare(mark.height, 12)
            compare(mark.color, box.markColor)
        }
    }

    function test_status_data() {
        return [
            { tag: "plain", props: {}, status: "" },
            { tag: "required unchecked", props: { required: true }, status: "valueMissing" },
            { tag: "required checked", props: { required: true, checked: true }, status: "" },
            { tag: "required indeterminate unchecked", props: { required: true, indeterminate: true }, status: "valueMissing" },
            { tag: "required indeterminate checked", props: { required: true, indeterminate: true, checked: true }, status: "" },
            { tag: "required disabled", props: { required: true, disabled: true }, status: "" },
            { tag: "required readonly", props: { required: true, readonly: true }, status: "" },
            { tag: "custom checked", props: { customError: true, checked: true }, status: "custom" },
            { tag: "custom required unchecked", props: { customError: true, required: true }, status: "custom" },
        ]
    }

    function test_status(data) {
        const box = create(data.props)
        compare(box.getValidStatus(), data.status)
        compare(box.validStatus, data.status)
        compare(box.checkValidity(), data.status === "")
    }

    function test_errorLine() {
        const box = create({ required: true })
        compare(box.showsError, false)
        box.toggle()
        box.toggle()
        compare(box.touched, false, "a tap or toggle does not touch")
        compare(box.reportValidity(), false)
        compare(box.showsError, true)
        compare(box.errorText, "This field is required")
        verify(box.implicitHeight > 24)
        box.setCustomError()
        compare(box.errorText, "Invalid by custom")
    }

    // mode, state -> the token of each colour
    function test_colours_data() {
        return [
            { tag: "unchecked enabled", props: {}, setup: "", box: "uncheckedBackgroundEnabled", border: "uncheckedBorderEnabled", mark: "checkedIconEnabled", text: "uncheckedTextEnabled", ring: "uncheckedFocusoutline" },
            { tag: "unchecked hover", props: {}, setup: "hover", box: "uncheckedBackgroundHover", border: "uncheckedBorderHover", mark: "checkedIconEnabled", text: "uncheckedTextHover", ring: "uncheckedFocusoutline" },
            { tag: "unchecked focus", props: {}, setup: "focus", box: "uncheckedBackgroundFocus", border: "uncheckedBorderFocus", mark: "checkedIconFocus", text: "uncheckedTextFocus", ring: "uncheckedFocusoutline" },
            { tag: "unchecked disabled", props: { disabled: true }, setup: "hover", box: "uncheckedBackgroundDisabled", border: "uncheckedBorderDisabled", mark: "checkedIconDisabled", text: "uncheckedTextDisabled", ring: "uncheckedFocusoutline" },
            { tag: "unchecked readonly", props: { readonly: true }, setup: "focus", box: "uncheckedBackgroundReadonly", border: "uncheckedBorderReadonly", mark: "checkedIconReadonly", text: "uncheckedTextReadonly", ring: "uncheckedFocusoutline" },
            { tag: "checked enabled", props: { checked: true }, setup: "", box: "checkedBackgroundEnabled", border: "checkedBorderEnabled", mark: "checkedIconEnabled", text: "checkedTextEnabled", ring: "checkedFocusoutline" },
            { tag: "checked hover keeps enabled", props: { checked: true }, setup: "hover", box: "checkedBackgroundEnabled", border: "checkedBorderEnabled", mark: "checkedIconEnabled", text: "checkedTextEnabled", ring: "checkedFocusoutline" },
            { tag: "checked focus", props: { checked: true }, setup: "focus", box: "checkedBackgroundFocus", border: "checkedBorderFocus", mark: "checkedIconFocus", text: "checkedTextFocus", ring: "checkedFocusoutline" },
            { tag: "checked disabled", props: { checked: true, disabled: true }, setup: "", box: "checkedBackgroundDisabled", border: "checkedBorderDisabled", mark: "checkedIconDisabled", text: "checkedTextDisabled", ring: "checkedFocusoutline" },
            { tag: "checked readonly", props: { checked: true, readonly: true }, setup: "", box: "checkedBackgroundReadonly", border: "checkedBorderReadonly", mark: "checkedIconReadonly", text: "checkedTextReadonly", ring: "checkedFocusoutline" },
            { tag: "indeterminate enabled", props: { indeterminate: true }, setup: "", box: "indeterminateBackgroundEnabled", border: "indeterminateBorderEnabled", mark: "indeterminateIconEnabled", text: "indeterminateTextEnabled", ring: "indeterminateFocusoutline" },
            { tag: "indeterminate hover", props: { indeterminate: true }, setup: "hover", box: "indeterminateBackgroundHover", border: "indeterminateBorderHover", mark: "indeterminateIconHover", text: "indeterminateTextHover", ring: "indeterminateFocusoutline" },
            { tag: "indeterminate focus", props: { indeterminate: true }, setup: "focus", box: "indeterminateBackgroundFocus", border: "indeterminateBorderFocus", mark: "indeterminateIconFocus", text: "indeterminateTextFocus", ring: "indeterminateFocusoutline" },
            { tag: "indeterminate disabled", props: { indeterminate: true, disabled: true }, setup: "", box: "indeterminateBackgroundDisabled", border: "indeterminateBorderDisabled", mark: "indeterminateIconDisabled", text: "indeterminateTextDisabled", ring: "indeterminateFocusoutline" },
            { tag: "indeterminate readonly", props: { indeterminate: true, readonly: true }, setup: "", box: "indeterminateBackgroundReadonly", border: "indeterminateBorderReadonly", mark: "indeterminateIconReadonly", text: "indeterminateTextReadonly", ring: "indeterminateFocusoutline" },
        ]
    }

    function test_colours(data) {
        const box = create(Object.assign({ text: "Label" }, data.props))
        if (data.setup === "focus")
            box.setFocus()
        if (data.setup === "hover")
            mouseMove(rowOf(box), 8, 12)
        compare(box.boxColor, Theme.checkbox[data.box])
        compare(box.borderColor, Theme.checkbox[data.border])
        compare(box.markColor, Theme.checkbox[data.mark])
        compare(box.textColor, Theme.checkbox[data.text])
        compare(box.outlineColor, Theme.checkbox[data.ring])
        compare(Find.childNamed(box, "box").color, Theme.checkbox[data.box])
        compare(Find.childNamed(box, "label").color, Theme.checkbox[data.text])
        Theme.scheme = "dark"
        compare(box.boxColor, Theme.checkbox[data.box], "follows the scheme")
        Theme.scheme = "light"
    }

    function test_visualState_data() {
        return [
            { tag: "disabled first", props: { disabled: true, readonly: true }, setup: "hover", state: "disabled" },
            { tag: "readonly over focus", props: { readonly: true }, setup: "focus", state: "readonly" },
            { tag: "focus over hover", props: {}, setup: "both", state: "focus" },
            { tag: "hover", props: {}, setup: "hover", state: "hover" },
            { tag: "enabled", props: {}, setup: "", state: "enabled" },
            { tag: "item disabled keeps enabled", props: { enabled: false }, setup: "hover", state: "enabled" },
        ]
    }

    function test_visualState(data) {
        const box = create(data.props)
        if (data.setup === "focus" || data.setup === "both")
            box.setFocus()
        if (data.setup === "hover" || data.setup === "both")
            mouseMove(rowOf(box), 8, 12)
        compare(box.visualState, data.state)
    }

    function test_focusRing() {
        const box = create({ readonly: true, checked: true })
        compare(Find.childNamed(box, "focusRing"), null, "made when first shown")
        box.setFocus()
        const ring = Find.childNamed(box, "focusRing")
        compare(ring.visible, true, "read-only boxes show the ring")
        compare(ring.border.color, Theme.checkbox.checkedFocusoutline)
        compare(ring.width, 18)
        compare(ring.radius, 4)
    }

    function test_focusEvents() {
        const box = create()
        box.setFocus()
        compare(focusedSpy.count, 1)
        compare(focusedSpy.signalArguments[0][0], true)
        box.setBlur()
        compare(box.touched, true)
        compare(bluredSpy.count, 1)
        compare(bluredSpy.signalArguments[0][0], false)
        box.setBlur()
        compare(bluredSpy.count, 1)
    }

    function test_tabStop() {
        const box = create()
        elsewhere.forceActiveFocus()
        let guard = 0
        while (!box.hasFocus && guard++ < 10)
            keyClick(Qt.Key_Tab)
        verify(box.hasFocus, "the box row is a Tab stop")
        box.disabled = true
        verify(!box.hasFocus, "disabling takes the focus")
        compare(box.touched, true)
        compare(bluredSpy.count, 1)
        elsewhere.forceActiveFocus()
        for (let i = 0; i < 10; ++i) {
            keyClick(Qt.Key_Tab)
            verify(!box.hasFocus, "a disabled box is no Tab stop")
        }
    }

    function test_space() {
        const box = create()
        box.setFocus()
        keyClick(Qt.Key_Space)
        compare(box.checked, true)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        compare(box.checked, true, "each press toggles")
        compare(changedSpy.count, 3)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(box.checked, true, "Return and Enter do nothing")
    }

    // Focus given to the checkbox item (as a label's click does) stays on the
    // item, also after the box row has had Tab focus once.
    function test_focusOnItemIsNotTheBox_data() {
        return [
            { tag: "never focused", tabbedBefore: false },
            { tag: "after Tab focus", tabbedBefore: true },
        ]
    }

    function test_focusOnItemIsNotTheBox(data) {
        const box = create()
        if (data.tabbedBefore) {
            elsewhere.forceActiveFocus()
            let guard = 0
            while (!box.hasFocus && guard++ < 10)
                keyClick(Qt.Key_Tab)
            verify(box.hasFocus)
            elsewhere.forceActiveFocus()
            box.touched = false
            focusedSpy.clear()
            bluredSpy.clear()
        }
        box.forceActiveFocus()
        verify(box.activeFocus)
        compare(box.hasFocus, false)
        compare(focusedSpy.count, 0)
        keyClick(Qt.Key_Space)
        compare(box.checked, false)
        const ring = Find.childNamed(box, "focusRing")
        verify(ring === null || !ring.visible, "no ring")
        elsewhere.forceActiveFocus()
        compare(box.touched, false)
        compare(bluredSpy.count, 0)
    }

    function test_tapDoesNotFocus() {
        const box = create({ text: "Label", required: true })
        mouseClick(Find.childNamed(box, "label"))
        compare(box.checked, true)
        mouseClick(Find.childNamed(box, "box"))
        compare(box.checked, false)
        compare(box.hasFocus, false)
        compare(focusedSpy.count, 0)
        compare(box.touched, false)
        compare(box.showsError, false)
    }

    function test_itemDisabled() {
        const box = create({ enabled: false, checked: true })
        mouseClick(rowOf(box))
        compare(box.checked, true, "no tap")
        mouseMove(rowOf(box), 8, 12)
        compare(box.hovered, false)
        box.setFocus()
        compare(box.hasFocus, false)
        compare(box.boxColor, Theme.checkbox.checkedBackgroundEnabled, "keeps the enabled tones")
    }

    function test_reset() {
        const box = create({ indeterminate: true })
        box.toggle()
        compare(box.checked, true)
        box.indeterminate = true
        box.value = "other"
        box.touched = true
        box.submitted = true
        box.customError = true
        changedSpy.clear()
        box.reset()
        compare(box.checked, false)
        compare(changedSpy.count, 1)
        compare(box.value, "on")
        compare(box.touched, false)
        compare(box.submitted, false)
        compare(box.customError, false)
        compare(box.indeterminate, true, "indeterminate is kept")
    }

    function test_form() {
        const form = createTemporaryObject(formComponent, testCase)
        compare(JSON.stringify(form.values()), '{"agree":null,"news":"yes"}')
        form.agree.toggle()
        form.news.toggle()
        compare(JSON.stringify(form.values()), '{"agree":"on","news":null}')
        form.reset()
        compare(form.agree.checked, false)
        compare(form.news.checked, true)
    }

    function test_tooltipTrigger() {
        const box = create()
        compare(tooltipOf(box), null, "no title, no tooltip")
        box.title = "More about this"
        const tip = tooltipOf(box)
        verify(tip)
        compare(tip.trigger, "hover")
        compare(tip.content, "More about this")
        compare(tip.anchor, box, "the checkbox itself is the anchor")
        box.title = ""
        compare(tip.trigger, "none")
    }

    function test_tooltipHover_data() {
        return [
            { tag: "enabled", props: {}, opens: true },
            { tag: "disabled", props: { disabled: true }, opens: false },
            { tag: "readonly", props: { readonly: true }, opens: false },
            { tag: "item disabled", props: { enabled: false }, opens: false },
            { tag: "no title", props: { title: "" }, opens: false },
        ]
    }

    function test_tooltipHover(data) {
        const box = create(Object.assign({ text: "Label", title: "Line one\nLine two" }, data.props))
        const tip = tooltipOf(box)
        mouseMove(rowOf(box), 8, 12)
        if (!tip) {
            compare(data.opens, false)
            return
        }
        if (data.opens) {
            tryCompare(tip, "isOpen", true)
            mouseMove(testCase, 590, 390)
            tryCompare(tip, "isOpen", false)
        } else {
            verify(!tip.openTimer.running, "no opening pending")
            compare(tip.isOpen, false)
        }
    }
}
