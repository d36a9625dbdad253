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

    // A required box with a short label, in the containers a form puts it in.
    Component {
        id: columnComponent
        Column { property alias box: inColumn; KyCheckbox { id: inColumn; text: "A"; required: true } }
    }
    Component {
        id: rowComponent
        Row {
            property alias box: inRow
            property alias next: besideRow
            spacing: 8
            KyCheckbox { id: inRow; text: "A"; required: true }
            KyCheckbox { id: besideRow; text: "B" }
        }
    }
    Component {
        id: narrowComponent
        Item { property alias box: inNarrow; width: 60; height: 60; KyCheckbox { id: inNarrow; text: "A"; required: true } }
    }

    property bool hostChecked: false
    property bool hostIndeterminate: true
    Component {
        id: boundComponent
        KyCheckbox { checked: testCase.hostChecked; indeterminate: testCase.hostIndeterminate }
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
        return Find.childNamed(box, "row")
    }

    // The colour drawn at (x, y) of a box's indicator, read back from the window.
    function pixelOf(box, x, y) {
        const row = rowOf(box)
        const at = row.mapToItem(testCase, row.indicatorRect.x + x, row.indicatorRect.y + y)
        return grabImage(testCase).pixel(Math.floor(at.x), Math.floor(at.y))
    }

    function near(drawn, wanted) {
        return Math.abs(drawn.r - wanted.r) < 0.04 && Math.abs(drawn.g - wanted.g) < 0.04
                && Math.abs(drawn.b - wanted.b) < 0.04
    }

    // The pixels inside the box, off its border, that are not its fill: the mark.
    function markPixels(box) {
        const row = rowOf(box)
        const image = grabImage(testCase)
        const origin = row.mapToItem(testCase, row.indicatorRect.x, row.indicatorRect.y)
        const fill = image.pixel(origin.x + 3, origin.y + 13)
        let count = 0
        for (let y = 2; y < 14; ++y) {
            for (let x = 2; x < 14; ++x) {
                if (!near(image.pixel(origin.x + x, origin.y + y), fill))
                    ++count
            }
        }
        return count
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
        compare(row.indicatorRect.width, 16, "size plays no part")
        compare(row.indicatorRect.height, 16)
    }

    function test_callerPreferredWidthWins() {
        const box = create({ preferredWidth: 300, text: "Short" })
        compare(box.preferredWidth, 300)
        compare(box.width, 300)
        box.text = "A longer label"
        compare(box.preferredWidth, 300)
    }

    function test_cursor_data() {
        return [
            { tag: "enabled", props: {}, shape: Qt.PointingHandCursor },
            { tag: "readonly", props: { readonly: true }, shape: Qt.ArrowCursor },
        ]
    }

    function test_cursor(data) {
        const box = create(data.props)
        mouseMove(rowOf(box), 8, 12)
        compare(rowOf(box).cursorShape, data.shape)
        box.readonly = !box.readonly
        compare(rowOf(box).cursorShape, data.shape === Qt.ArrowCursor ? Qt.PointingHandCursor : Qt.ArrowCursor,
                "follows read-only")
    }

    function test_slot() {
        const box = createTemporaryObject(slotComponent, testCase)
        const item = Find.childNamed(box, "slotItem")
        const label = Find.childNamed(box, "label")
        verify(item)
        tryVerify(function() { return item.mapToItem(box, 0, 0).x >= label.mapToItem(box, 0, 0).x + label.width + 4 })
        compare(rowOf(box).height, 30, "a taller slot item makes the row taller")
        const wide = rowOf(box).width
        item.destroy()
        tryCompare(rowOf(box), "height", 24, 1000, "a destroyed slot item leaves the row")
        verify(rowOf(box).width < wide)
        compare(box.content.length, 0)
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
        verify(near(pixelOf(box, 8, 8), box.markColor), "the square is drawn")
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
        const marked = markPixels(box)
        // The 8 px square fills 64 pixels; the check's thin stroke fewer.
        if (data.square)
            verify(marked >= 64 && near(pixelOf(box, 8, 8), box.markColor), "square: " + marked)
        else if (data.check)
            verify(marked > 8 && marked < 64 && !near(pixelOf(box, 8, 8), box.markColor), "check: " + marked)
        else
            compare(marked, 0, "no mark")
    }

    // Parts first shown after the box was drawn once land on the box, not at the window's corner.
    function test_marksAfterFirstFrame() {
        const box = create({ readonly: true })
        waitForRendering(box)
        compare(markPixels(box), 0)
        box.checked = true
        box.setFocus()
        waitForRendering(box)
        const marked = markPixels(box)
        verify(marked > 8 && marked < 64, "check: " + marked)
        verify(near(pixelOf(box, -1, 8), Theme.checkbox.checkedFocusoutline), "ring one pixel outside the box")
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

    // The error stays within the checkbox, which widens to hold it as it does
    // its title: it does not wrap under the short label, and a checkbox beside
    // it moves aside instead of lying under it. Once the error goes, the
    // checkbox is as wide as its row again.
    function test_errorLineWidth_data() {
        return [
            { tag: "column", component: columnComponent },
            { tag: "row", component: rowComponent },
            { tag: "narrow container", component: narrowComponent },
        ]
    }

    function test_errorLineWidth(data) {
        const holder = createTemporaryObject(data.component, testCase)
        const box = holder.box
        const rowWidth = box.width
        box.reportValidity()
        const line = Find.childNamed(box, "messageLine")
        verify(line)
        compare(line.text, "This field is required")
        verify(line.implicitWidth > rowWidth, "the label is shorter than the error")
        compare(line.lineCount, 1)
        compare(line.width, line.implicitWidth)
        compare(box.width, line.implicitWidth, "the checkbox holds its line")
        if (holder.next)
            tryVerify(() => holder.next.x >= box.x + box.width, 1000, "the next checkbox stands beside the line")
        box.submitted = false
        verify(!line.visible)
        compare(box.width, rowWidth)
    }

    // A toggle assigns, as a document would: a host's bindings on the two give way.
    function test_toggleReplacesBinding() {
        hostChecked = false
        hostIndeterminate = true
        const box = createTemporaryObject(boundComponent, testCase)
        box.toggle()
        compare(box.checked, true)
        compare(box.indeterminate, false)
        hostChecked = false
        hostIndeterminate = true
        compare(box.checked, true, "no longer bound")
        compare(box.indeterminate, false, "no longer bound")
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
        compare(Find.childNamed(box, "label").color, Theme.checkbox[data.text])
        if (box.boxColor.a === 1)
            verify(near(pixelOf(box, 3, 13), box.boxColor), "the fill is drawn")
        if (box.borderColor.a === 1)
            verify(near(pixelOf(box, 0, 8), box.borderColor), "the border is drawn")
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
        const row = rowOf(box)
        compare(row.ringShown, false)
        box.setFocus()
        compare(row.ringShown, true, "read-only boxes show the ring")
        verify(near(pixelOf(box, -1, 8), Theme.checkbox.checkedFocusoutline), "one pixel outside the box")
        verify(!near(pixelOf(box, -2, 8), Theme.checkbox.checkedFocusoutline), "and no more")
        box.setBlur()
        compare(row.ringShown, false)
        verify(!near(pixelOf(box, -1, 8), Theme.checkbox.checkedFocusoutline), "gone with the focus")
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
        compare(rowOf(box).ringShown, false, "no ring")
        elsewhere.forceActiveFocus()
        compare(box.touched, false)
        compare(bluredSpy.count, 0)
    }

    function test_tapDoesNotFocus() {
        const box = create({ text: "Label", required: true })
        mouseClick(Find.childNamed(box, "label"))
        compare(box.checked, true)
        mouseClick(rowOf(box), 8, 12)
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

    // A title that becomes empty while its bubble shows closes it: there is
    // nothing left to show, and hover no longer would (a title that follows
    // the state: ticking the box under the pointer clears it).
    function test_emptyTitleClosesTheTip_data() {
        return [
            { tag: "written empty", tick: false },
            { tag: "bound to the state, ticked", tick: true },
        ]
    }

    function test_emptyTitleClosesTheTip(data) {
        const box = createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Checkbox; "
                                             + "KyCheckbox { text: 'Label'; title: checked ? '' : 'Tick to agree' }", testCase)
        const tip = tooltipOf(box)
        mouseMove(rowOf(box), 8, 12)
        tryCompare(tip, "isOpen", true)
        if (data.tick)
            mouseClick(rowOf(box), 8, 12)
        else
            box.title = ""
        tryCompare(tip, "isOpen", false)
        verify(!tip.visible)
    }
}
