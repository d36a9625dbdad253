import QtQuick
import QtQuick.Templates as T
import QtTest
import Kyrane.Core.Label

// KyLabel: title geometry, the look of title and marks, the flags it writes into
// its control, and the title tap.
TestCase {
    id: testCase
    name: "Label"
    width: 640
    height: 480
    visible: true
    when: windowShown

    // A control with every part the label knows: both flags and a toggle.
    component FakeControl: T.Control {
        property bool required: false
        property bool disabled: false
        property int toggles: 0
        property bool focusedWhenToggled: false

        function toggle() {
            focusedWhenToggled = activeFocus
            toggles += 1
        }

        implicitWidth: 100
        implicitHeight: 24
        focusPolicy: Qt.StrongFocus
    }

    // Flags but no toggle.
    component FlagsOnly: T.Control {
        property bool required: false
        property bool disabled: false

        implicitWidth: 80
        implicitHeight: 24
    }

    // None of the parts: only focus applies.
    component PlainControl: T.Control {
        implicitWidth: 60
        implicitHeight: 20
    }

    Component {
        id: labelComponent

        KyLabel {
            property alias inside: inside

            value: "Name"

            FakeControl { id: inside }
        }
    }

    Component {
        id: ownDisabledComponent

        KyLabel {
            property alias inside: inside

            value: "Name"

            FakeControl { id: inside; disabled: true; required: true }
        }
    }

    Component {
        id: emptyLabelComponent

        KyLabel { value: "Name" }
    }

    Component {
        id: flagsOnlyLabelComponent

        KyLabel {
            property alias inside: inside

            value: "Name"

            FlagsOnly { id: inside }
        }
    }

    Component {
        id: plainLabelComponent

        KyLabel {
            property alias inside: inside

            value: "Name"

            PlainControl { id: inside }
        }
    }

    Component {
        id: tallLabelComponent

        KyLabel {
            property alias inside: inside

            value: "Name"

            Rectangle { id: inside; width: 150; height: 40 }
        }
    }

    Component {
        id: fakeComponent

        FakeControl {}
    }

    function parts(label) {
        return {
            column: findChild(label, "label-title"),
            row: findChild(label, "label-title-row"),
            title: findChild(label, "label-text"),
            left: findChild(label, "label-mark-left"),
            right: findChild(label, "label-mark-right"),
            slot: findChild(label, "label-slot"),
            cursor: findChild(label, "label-cursor"),
        }
    }

    function makeLabel(component, properties) {
        const label = createTemporaryObject(component, testCase, properties || {})
        verify(label)
        return label
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    // The title column: the title's own width, or labelWidth with the title aligned in it.
    function test_titleColumn_data() {
        return [
            { tag: "own width, left", labelWidth: 0, valuePosition: "left" },
            { tag: "own width, right", labelWidth: 0, valuePosition: "right" },
            { tag: "own width, center", labelWidth: 0, valuePosition: "center" },
            { tag: "negative is own width", labelWidth: -20, valuePosition: "right" },
            { tag: "120, left", labelWidth: 120, valuePosition: "left" },
            { tag: "120, right", labelWidth: 120, valuePosition: "right" },
            { tag: "120, center", labelWidth: 120, valuePosition: "center" },
            { tag: "120, unlisted", labelWidth: 120, valuePosition: "middle" },
        ]
    }

    function test_titleColumn(data) {
        const label = makeLabel(labelComponent, { labelWidth: data.labelWidth, valuePosition: data.valuePosition })
        const p = parts(label)
        const titleWidth = p.row.width
        verify(titleWidth > 0)
        compare(titleWidth, p.title.width, "no marks: the row is the title")
        const columnWidth = data.labelWidth > 0 ? data.labelWidth : titleWidth
        compare(p.column.width, columnWidth)
        compare(p.column.height, p.row.implicitHeight)
        const room = columnWidth - titleWidth
        const expectedX = data.valuePosition === "right" ? room : data.valuePosition === "center" ? room / 2 : 0
        compare(p.row.x, expectedX)
        compare(label.inside.mapToItem(label, 0, 0).x, columnWidth + 4, "the control stands after the column and a 4 px gap")
        compare(label.implicitWidth, columnWidth + 4 + label.inside.width)
        compare(label.inside.width, 100, "the label never resizes its control")
    }

    // A title wider than labelWidth runs out of its column instead of wrapping or eliding.
    function test_longTitleOverflows() {
        const label = makeLabel(labelComponent, { labelWidth: 20, valuePosition: "right", value: "A very long caption indeed" })
        const p = parts(label)
        compare(p.column.width, 20)
        verify(p.title.width > 20)
        compare(p.title.elide, Text.ElideNone)
        compare(p.title.wrapMode, Text.NoWrap)
        compare(p.title.lineCount, 1)
        compare(p.row.x, 20 - p.row.width)
        verify(p.row.x < 0)
    }

    Component {
        id: plainTextComponent
        Text { textFormat: Text.PlainText }
    }

    // The title is a host's text: tags are shown as written, never applied or fetched.
    function test_titleIsPlainText_data() {
        return [
            { tag: "bold tag", value: "<b>Name</b>" },
            { tag: "remote image", value: "<img src=\"http://example.invalid/a.png\">" },
            { tag: "entity", value: "Terms &amp; conditions" },
            { tag: "line break tag", value: "one<br>two" },
        ]
    }

    function test_titleIsPlainText(data) {
        const label = makeLabel(labelComponent, { value: data.value })
        const title = parts(label).title
        const plain = createTemporaryObject(plainTextComponent, testCase, { text: data.value, font: title.font })
        compare(title.text, data.value)
        compare(title.lineCount, 1)
        compare(title.implicitWidth, plain.implicitWidth)
        compare(parts(label).column.width, plain.implicitWidth)
    }

    function test_marks_data() {
        return [
            { tag: "left", required: true, requiredPosition: "left", left: true, right: false },
            { tag: "right", required: true, requiredPosition: "right", left: false, right: true },
            { tag: "default side is right", required: true, requiredPosition: undefined, left: false, right: true },
            { tag: "unlisted side", required: true, requiredPosition: "top", left: false, right: false },
            { tag: "not required", required: false, requiredPosition: "left", left: false, right: false },
        ]
    }

    function test_marks(data) {
        const properties = { required: data.required }
        if (data.requiredPosition !== undefined)
            properties.requiredPosition = data.requiredPosition
        const label = makeLabel(labelComponent, properties)
        const p = parts(label)
        compare(p.left.visible, data.left)
        compare(p.right.visible, data.right)
        compare(p.left.text, "*")
        compare(p.right.text, "*")
        compare(p.row.spacing, 4)
        if (data.left) {
            compare(p.left.x, 0)
            compare(p.title.x, p.left.width + 4)
            compare(p.row.width, p.left.width + 4 + p.title.width)
        } else if (data.right) {
            compare(p.title.x, 0)
            compare(p.right.x, p.title.width + 4)
            compare(p.row.width, p.title.width + 4 + p.right.width)
        } else {
            compare(p.title.x, 0)
            compare(p.row.width, p.title.width, "a hidden mark takes no room and no gap")
        }
        for (const text of [p.left, p.title, p.right])
            compare(text.y + text.height / 2, p.row.height / 2, "each text is centred in the row")
    }

    function test_slotHiddenWithoutItems() {
        const target = createTemporaryObject(fakeComponent, testCase, { y: 300 })
        const label = makeLabel(emptyLabelComponent, { target: target })
        const p = parts(label)
        compare(p.slot.visible, false)
        compare(label.implicitWidth, p.column.width, "no gap without a slot")
        compare(label.implicitHeight, p.column.height)
        verify(label.control === target)
    }

    function test_verticalCentring() {
        const label = makeLabel(tallLabelComponent)
        const p = parts(label)
        compare(label.implicitHeight, 40)
        compare(p.slot.width, 150)
        compare(p.slot.height, 40)
        verify(Math.abs(p.column.y - (40 - p.column.height) / 2) <= 0.5, "centred, on whole pixels")
        compare(p.slot.y, 0)
    }

    function test_look_data() {
        return [
            { tag: "light", scheme: "light", disabled: false },
            { tag: "light disabled", scheme: "light", disabled: true },
            { tag: "dark", scheme: "dark", disabled: false },
            { tag: "dark disabled", scheme: "dark", disabled: true },
        ]
    }

    function test_look(data) {
        Theme.scheme = data.scheme
        const label = makeLabel(labelComponent, { required: true, disabled: data.disabled })
        const p = parts(label)
        compare(p.title.color, data.disabled ? Theme.semantic.textSubtlest : Theme.semantic.textDefault)
        verify(Qt.colorEqual(p.title.color, Theme.semantic.textSubtlest) === data.disabled)
        compare(p.left.color, Theme.semantic.textError)
        compare(p.right.color, Theme.semantic.textError)
        for (const text of [p.left, p.title, p.right]) {
            compare(text.font.family, Theme.fontFamily)
            compare(text.font.pixelSize, 14)
        }
        compare(p.row.spacing, Foundation.spacing3xsmall)
    }

    function test_lookFollowsTheScheme() {
        const label = makeLabel(labelComponent, { required: true })
        const p = parts(label)
        // Strings: a colour read from a property follows the property.
        const lightText = String(p.title.color)
        const lightMark = String(p.right.color)
        Theme.scheme = "dark"
        verify(!Qt.colorEqual(p.title.color, lightText))
        verify(!Qt.colorEqual(p.right.color, lightMark))
        compare(p.title.color, Theme.semantic.textDefault)
    }

    function test_controlProperty() {
        const label = makeLabel(labelComponent)
        verify(label.control === label.inside, "the first item inside")
        const other = createTemporaryObject(fakeComponent, testCase, { y: 300 })
        label.target = other
        verify(label.control === other, "target wins")
        label.target = null
        verify(label.control === label.inside)
        label.inside.destroy()
        tryVerify(function() { return label.control === null })
        compare(parts(label).slot.visible, false)
    }

    // On arrival only the flags that are set go out.
    function test_arrival_data() {
        return [
            { tag: "required only", label: { required: true }, own: { disabled: true }, expected: { required: true, disabled: true } },
            { tag: "disabled only", label: { disabled: true }, own: { required: true }, expected: { required: true, disabled: true } },
            { tag: "neither", label: {}, own: { required: true, disabled: true }, expected: { required: true, disabled: true } },
            { tag: "both", label: { required: true, disabled: true }, own: {}, expected: { required: true, disabled: true } },
            { tag: "none anywhere", label: {}, own: {}, expected: { required: false, disabled: false } },
        ]
    }

    function test_arrival(data) {
        const control = createTemporaryObject(fakeComponent, testCase, Object.assign({ y: 300 }, data.own))
        const label = makeLabel(emptyLabelComponent, Object.assign({ target: control }, data.label))
        compare(control.required, data.expected.required)
        compare(control.disabled, data.expected.disabled)
        verify(label.control === control)
    }

    function test_declaredDisabledSurvives() {
        const label = makeLabel(ownDisabledComponent)
        compare(label.inside.disabled, true, "the control's own disabled stays when it arrives")
        compare(label.inside.required, true)
        label.required = true
        label.required = false
        compare(label.inside.required, false)
        compare(label.inside.disabled, true, "a change of required writes required only")
        label.required = true
        compare(label.inside.required, true)
        compare(label.inside.disabled, true)
    }

    // Each flag change writes that flag alone, as it is.
    function test_flagChanges_data() {
        return [
            { tag: "required on", flag: "required", value: true, other: "disabled" },
            { tag: "disabled on", flag: "disabled", value: true, other: "required" },
        ]
    }

    function test_flagChanges(data) {
        const label = makeLabel(labelComponent)
        const control = label.inside
        control[data.other] = true
        label[data.flag] = data.value
        compare(control[data.flag], data.value)
        compare(control[data.other], true, "the other flag is not written")
        label[data.flag] = !data.value
        compare(control[data.flag], !data.value, "a change back writes false")
        compare(control[data.other], true)
    }

    function test_disablingTheLabel() {
        const label = makeLabel(labelComponent, { required: true })
        const p = parts(label)
        compare(p.cursor.cursorShape, Qt.PointingHandCursor)
        label.disabled = true
        compare(label.inside.disabled, true)
        compare(label.inside.required, true)
        compare(p.title.color, Theme.semantic.textSubtlest)
        compare(p.cursor.cursorShape, Qt.ArrowCursor)
        mouseClick(p.column)
        compare(label.inside.toggles, 0)
        verify(!label.inside.activeFocus)
        label.disabled = false
        compare(label.inside.disabled, false)
        compare(p.cursor.cursorShape, Qt.PointingHandCursor)
    }

    // Writes, not bindings: the control's own later value lasts until the label's next write.
    function test_assignmentNotBinding() {
        const label = makeLabel(labelComponent, { required: true })
        const control = label.inside
        compare(control.required, true)
        control.required = false
        compare(control.required, false)
        label.value = "Other"
        label.labelWidth = 200
        compare(control.required, false)
        label.disabled = true
        compare(control.required, false, "a change of disabled does not write required")
        label.required = false
        label.required = true
        compare(control.required, true)
    }

    function test_apply_data() {
        return [
            { tag: "force", call: function(label) { label.apply(true) }, required: false, disabled: false },
            { tag: "false", call: function(label) { label.apply(false) }, required: true, disabled: true },
            { tag: "no argument", call: function(label) { label.apply() }, required: true, disabled: true },
            { tag: "truthy but not true", call: function(label) { label.apply("yes") }, required: true, disabled: true },
        ]
    }

    function test_apply(data) {
        const control = createTemporaryObject(fakeComponent, testCase, { y: 300 })
        const label = makeLabel(emptyLabelComponent, { target: control })
        control.required = true
        control.disabled = true
        data.call(label)
        compare(control.required, data.required)
        compare(control.disabled, data.disabled)

        label.required = true
        control.required = false
        data.call(label)
        compare(control.required, true, "a flag that is set is always written")
    }

    function test_applyWithoutControl() {
        const label = makeLabel(emptyLabelComponent, { required: true, disabled: true })
        compare(label.control, null)
        label.apply(true)
        label.apply()
        label.required = false
        mouseClick(parts(label).column)
    }

    function test_targetSwitch() {
        const first = createTemporaryObject(fakeComponent, testCase, { y: 300 })
        const second = createTemporaryObject(fakeComponent, testCase, { y: 340 })
        const label = makeLabel(emptyLabelComponent, { required: true, target: first })
        compare(first.required, true)
        label.target = second
        compare(second.required, true, "the new control receives the set flags")
        compare(second.disabled, false)
        label.required = false
        compare(second.required, false)
        compare(first.required, true, "the old one keeps what it received")
    }

    function test_targetElsewhereWithItemInside() {
        const other = createTemporaryObject(fakeComponent, testCase, { y: 300 })
        const label = makeLabel(labelComponent, { target: other, required: true })
        verify(label.control === other)
        compare(other.required, true)
        compare(label.inside.required, false, "only the control is written")
        compare(parts(label).slot.visible, true, "items inside are still drawn")
        mouseClick(parts(label).column)
        compare(other.toggles, 1)
        compare(label.inside.toggles, 0)
    }

    function test_controlArrivesLater_data() {
        return [
            { tag: "content.push", add: function(label) { const c = fakeComponent.createObject(null, { disabled: true }); label.content.push(c); return c } },
            { tag: "created in the label", add: function(label) { return fakeComponent.createObject(label, { disabled: true }) } },
            { tag: "target", add: function(label) { const c = createTemporaryObject(fakeComponent, testCase, { y: 300, disabled: true }); label.target = c; return c } },
        ]
    }

    function test_controlArrivesLater(data) {
        const label = makeLabel(emptyLabelComponent, { required: true })
        const control = data.add(label)
        verify(label.control === control)
        compare(control.required, true)
        compare(control.disabled, true, "only set flags are pushed on arrival")
        if (data.tag !== "target")
            compare(parts(label).slot.visible, true)
    }

    function test_secondItemIsNotAnArrival() {
        const label = makeLabel(labelComponent, { required: true })
        label.inside.required = false
        fakeComponent.createObject(label)
        verify(label.control === label.inside)
        compare(label.inside.required, false, "the control did not change, so nothing was written")
    }

    function test_partialControls_data() {
        return [
            { tag: "plain item", component: plainLabelComponent },
            { tag: "flags, no toggle", component: flagsOnlyLabelComponent },
        ]
    }

    function test_partialControls(data) {
        const label = makeLabel(data.component, { required: true, disabled: true })
        label.apply(true)
        label.disabled = false
        if ("required" in label.inside) {
            compare(label.inside.required, true)
            compare(label.inside.disabled, false)
        }
        mouseClick(parts(label).column)
        verify(label.inside.activeFocus, "a tap focuses the control")
        compare(label.inside.focusReason, Qt.MouseFocusReason)
    }

    function test_tap() {
        const label = makeLabel(labelComponent)
        const p = parts(label)
        mouseClick(p.column)
        verify(label.inside.activeFocus)
        compare(label.inside.focusReason, Qt.MouseFocusReason)
        compare(label.inside.toggles, 1)
        verify(label.inside.focusedWhenToggled, "focus comes before the toggle")
        mouseClick(p.column, p.column.width - 1, p.column.height / 2)
        compare(label.inside.toggles, 2)
        mouseClick(label.inside)
        compare(label.inside.toggles, 2, "only the title column is the click area")
    }

    function test_cursor_data() {
        return [
            { tag: "control", component: labelComponent, properties: {}, shape: Qt.PointingHandCursor },
            { tag: "disabled", component: labelComponent, properties: { disabled: true }, shape: Qt.ArrowCursor },
            { tag: "no control", component: emptyLabelComponent, properties: {}, shape: Qt.ArrowCursor },
        ]
    }

    function test_cursor(data) {
        const label = makeLabel(data.component, data.properties)
        compare(parts(label).cursor.cursorShape, data.shape)
    }

    function test_noAccessibleRoleOfItsOwn() {
        const label = makeLabel(labelComponent)
        compare(label.Accessible.role, Accessible.NoRole)
    }
}
