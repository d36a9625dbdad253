import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Form
import Kyrane.Core.Radio

// KyRadioGroup, KyRadio and KyRadioButton: what reports `changed` and
// `selected`, keys, validity, the value no choice holds, the layout of circles
// and segments, choices found late, hidden or wrapped, and the tones.
TestCase {
    id: testCase
    name: "Radio"
    width: 640
    height: 480
    visible: true
    when: windowShown

    property var log: []

    Component {
        id: planComponent
        KyRadioGroup {
            id: plan
            x: 20
            y: 20
            onChanged: function(detail) { testCase.log.push(["changed", detail.value, detail.status]) }
            KyRadio { value: "basic"; text: "Basic"; onSelected: function(value) { testCase.log.push(["selected", value, plan.value]) } }
            KyRadio { value: "pro"; text: "Pro"; onSelected: function(value) { testCase.log.push(["selected", value]) } }
            KyRadio { value: "team"; text: "Team"; onSelected: function(value) { testCase.log.push(["selected", value]) } }
        }
    }

    Component {
        id: segmentComponent
        KyRadioGroup {
            x: 20
            y: 20
            defaultValue: "week"
            onChanged: function(detail) { testCase.log.push(["changed", detail.value]) }
            KyRadioButton { value: "day"; text: "Day" }
            KyRadioButton { value: "week"; text: "Week" }
            KyRadioButton { value: "month"; text: "Month" }
        }
    }

    Component {
        id: lateComponent
        KyRadioGroup {
            property alias model: repeater.model
            defaultValue: "b"
            onChanged: function(detail) { testCase.log.push(["changed", detail.value]) }
            KyRadio { value: "a"; text: "A" }
            Repeater {
                id: repeater
                model: []
                KyRadio { required property string modelData; value: modelData; text: modelData }
            }
            Row { KyRadio { value: "wrapped"; text: "Wrapped" } }
        }
    }

    Component {
        id: choiceComponent
        KyRadio { value: "late"; text: "Late" }
    }

    // A lone choice inside another field: the field must not hear about it.
    Component {
        id: enclosedComponent
        KyFieldFrame {
            onChanged: function(detail) { testCase.log.push(["outer changed", detail]) }
            KyRadio { objectName: "lone"; value: "only"; text: "Only" }
        }
    }

    function init() {
        log = []
    }

    function create(props, component) {
        const control = createTemporaryObject(component || planComponent, testCase, props || {})
        verify(control)
        return control
    }

    function choicesOf(control) {
        return findChild(control, "choices").choices
    }

    function choice(control, value) {
        return choicesOf(control).find(item => item.value === value)
    }

    function clickOn(item) {
        mouseClick(item, 6, item.height / 2)
    }

    function changes() {
        return JSON.stringify(log.filter(entry => entry[0] === "changed").map(entry => entry[1]))
    }

    // Every way the value moves after load reports once, with the new value in place.
    function test_changed_data() {
        return [
            { tag: "click", act: (c) => clickOn(choice(c, "team")), value: "team" },
            { tag: "click on the text", act: (c) => { const label = findChild(choice(c, "team"), "label"); mouseClick(label, label.width / 2, label.height / 2) }, value: "team" },
            { tag: "Space", act: (c) => { choice(c, "team").forceActiveFocus(); keyClick(Qt.Key_Space) }, value: "team" },
            { tag: "Right arrow", act: (c) => { choice(c, "pro").forceActiveFocus(); keyClick(Qt.Key_Right) }, value: "team" },
            { tag: "Left arrow", act: (c) => { choice(c, "pro").forceActiveFocus(); keyClick(Qt.Key_Left) }, value: "basic" },
            { tag: "select()", act: (c) => c.select("team"), value: "team" },
            { tag: "assignment", act: (c) => { c.value = "team" }, value: "team" },
            { tag: "defaultValue binding", act: (c) => { c.defaultValue = "team" }, value: "team" },
            { tag: "reset()", act: (c) => { c.select("team"); log = []; c.reset() }, value: "pro" },
        ]
    }

    function test_changed(data) {
        const control = create({ defaultValue: "pro" })
        compare(log.length, 0, "the initial value is no change")
        data.act(control)
        compare(control.value, data.value)
        compare(changes(), JSON.stringify([data.value]))
        for (const item of choicesOf(control))
            compare(item.checked, item.value === data.value, item.value)
    }

    function test_noChange_data() {
        return [
            { tag: "click on the checked choice", act: (c) => clickOn(choice(c, "pro")) },
            { tag: "Space on the checked choice", act: (c) => { choice(c, "pro").forceActiveFocus(); keyClick(Qt.Key_Space) } },
            { tag: "select() of the value", act: (c) => c.select("pro") },
            { tag: "Enter", act: (c) => { choice(c, "basic").forceActiveFocus(); keyClick(Qt.Key_Return); keyClick(Qt.Key_Enter) } },
        ]
    }

    function test_noChange(data) {
        const control = create({ defaultValue: "pro" })
        data.act(control)
        compare(control.value, "pro")
        compare(changes(), "[]")
    }

    // `selected` comes before the group moves, also for the checked choice.
    function test_selectedBeforeGroup() {
        const control = create({ defaultValue: "pro" })
        clickOn(choice(control, "basic"))
        compare(JSON.stringify(log), JSON.stringify([["selected", "basic", "pro"], ["changed", "basic", ""]]))
        log = []
        clickOn(choice(control, "basic"))
        compare(JSON.stringify(log), JSON.stringify([["selected", "basic", "basic"]]))
    }

    // Nothing moves or reports while the choice or the group is inert.
    function test_inert_data() {
        const rows = []
        for (const blocker of ["group disabled", "group readonly", "choice disabled"]) {
            for (const how of ["click", "Space", "arrow", "select"])
                rows.push({ tag: blocker + " " + how, blocker: blocker, how: how })
        }
        return rows
    }

    function test_inert(data) {
        const control = create({ defaultValue: "pro", disabled: data.blocker === "group disabled",
                                 readonly: data.blocker === "group readonly" })
        const team = choice(control, "team")
        if (data.blocker === "choice disabled")
            team.disabled = true
        if (data.how === "click") {
            clickOn(team)
        } else if (data.how === "Space") {
            team.forceActiveFocus()
            keyClick(Qt.Key_Space)
        } else if (data.how === "arrow") {
            choice(control, "pro").forceActiveFocus()
            keyClick(Qt.Key_Right)
        } else {
            control.select("team")
        }
        if (data.blocker === "choice disabled" && data.how === "arrow") {
            // The arrow skips the disabled choice and wraps to the first.
            compare(control.value, "basic")
            return
        }
        if (data.blocker === "choice disabled" && data.how === "select")
            return
        compare(control.value, "pro")
        compare(log.length, 0)
    }

    function test_groupStatesReachChoices() {
        const control = create({ disabled: true, readonly: true, size: "large" })
        for (const item of choicesOf(control)) {
            verify(item.groupDisabled)
            verify(item.groupReadonly)
            compare(item.size, "large")
            verify(!item.enabled, "a disabled group's choices are no Tab stops")
        }
        compare(choicesOf(control)[0].visualState, "disabled")
        control.disabled = false
        compare(choicesOf(control)[0].visualState, "readonly")
        verify(choicesOf(control)[0].enabled, "read-only choices keep the focus")
    }

    function test_arrows_data() {
        return [
            { tag: "right wraps to the first", from: "team", key: Qt.Key_Right, to: "basic" },
            { tag: "down", from: "basic", key: Qt.Key_Down, to: "pro" },
            { tag: "left wraps to the last", from: "basic", key: Qt.Key_Left, to: "team" },
            { tag: "up", from: "team", key: Qt.Key_Up, to: "pro" },
            { tag: "skips a disabled choice", from: "basic", key: Qt.Key_Right, to: "team", disable: "pro" },
            { tag: "skips a hidden choice", from: "team", key: Qt.Key_Left, to: "basic", hide: "pro" },
        ]
    }

    function test_arrows(data) {
        const control = create({ defaultValue: data.from })
        if (data.disable)
            choice(control, data.disable).disabled = true
        if (data.hide)
            choice(control, data.hide).visible = false
        choice(control, data.from).forceActiveFocus()
        keyClick(data.key)
        compare(control.value, data.to)
        verify(choice(control, data.to).activeFocus, "the focus moves with the selection")
        verify(control.touched)
    }

    function test_tabStopsOnEveryEnabledChoice() {
        const control = create({ defaultValue: "pro" })
        choice(control, "team").disabled = true
        choice(control, "basic").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(choice(control, "pro").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(!choice(control, "team").activeFocus)
    }

    // A value that no choice holds leaves "" (so a required group is missing a value).
    function test_unmatchedValue_data() {
        return [
            { tag: "select()", act: (c) => c.select("gold"), reports: true },
            { tag: "assignment", act: (c) => { c.value = "gold" }, reports: true },
            { tag: "a number", act: (c) => { c.value = 42 }, reports: true },
            { tag: "undefined", act: (c) => c.select(undefined), reports: true },
            { tag: "defaultValue", props: { defaultValue: "gold" }, reports: false },
        ]
    }

    function test_unmatchedValue(data) {
        const props = data.props || { defaultValue: "pro" }
        props.required = true
        const control = create(props)
        if (data.act)
            data.act(control)
        compare(control.value, "")
        compare(typeof control.value, "string")
        compare(changes(), data.reports ? '[""]' : "[]")
        verify(choicesOf(control).every(item => !item.checked))
        compare(control.getStatus(), "valueMissing")
        verify(!control.checkValidity())
    }

    function test_validity_data() {
        return [
            { tag: "required, none", props: { required: true }, status: "valueMissing" },
            { tag: "required, chosen", props: { required: true, defaultValue: "pro" }, status: "" },
            { tag: "required but disabled", props: { required: true, disabled: true }, status: "" },
            { tag: "required but readonly", props: { required: true, readonly: true }, status: "" },
            { tag: "custom", props: { defaultValue: "pro" }, custom: true, status: "custom" },
        ]
    }

    function test_validity(data) {
        const control = create(data.props)
        if (data.custom)
            control.setCustomError()
        compare(control.getStatus(), data.status)
        compare(control.checkValidity(), data.status === "")
        compare(control.reportValidity(), data.status === "")
        compare(control.invalid, data.status !== "")
    }

    // The error line waits for the first click or a report, and reset() hides it again.
    function test_errorLine() {
        const control = create({ required: true, message: "Pick a plan" })
        verify(!control.showsError)
        verify(control.showsMessage)
        control.reportValidity()
        verify(control.showsError)
        compare(control.errorText, "This field is required")
        control.reset()
        verify(!control.showsError)
        clickOn(choice(control, "pro"))
        verify(control.touched)
        verify(!control.invalid)
        control.reset()
        compare(control.value, "")
        verify(!control.touched)
        verify(!control.submitted)
        compare(control.getStatus(), "valueMissing")
    }

    // Circles and text by size; a row of circles 8 px apart, a column 4 px apart.
    function test_circleLayout_data() {
        return [
            { tag: "small", size: "small", circle: 14, text: 12 },
            { tag: "medium", size: "medium", circle: 16, text: 14 },
            { tag: "large", size: "large", circle: 18, text: 16 },
        ]
    }

    function test_circleLayout(data) {
        const control = create({ size: data.size, defaultValue: "pro" })
        const items = choicesOf(control)
        for (const item of items) {
            compare(item.indicatorRect.width, data.circle)
            compare(findChild(item, "label").font.pixelSize, data.text)
            verify(item.height >= 24)
        }
        compare(items[1].x, items[0].x + items[0].width + 8)
        compare(items[1].y, items[0].y)
        compare(control.implicitWidth, items[2].x + items[2].width)
        control.position = "vertical"
        compare(items[1].x, 0)
        compare(items[1].y, items[0].y + items[0].height + 4)
        compare(items[2].y, items[1].y + items[1].height + 4)
        compare(control.implicitWidth, Math.max(items[0].width, items[1].width, items[2].width))
    }

    // Segments: heights by size, the variant by appearance, joined with one pixel of overlap.
    function test_segments_data() {
        return [
            { tag: "small outlined", size: "small", variant: "outlined", height: 24, checkedVariant: "secondary" },
            { tag: "medium solid", size: "medium", variant: "solid", height: 32, checkedVariant: "primary" },
            { tag: "large outlined", size: "large", variant: "outlined", height: 40, checkedVariant: "secondary" },
        ]
    }

    function test_segments(data) {
        const control = create({ size: data.size, variant: data.variant }, segmentComponent)
        const items = choicesOf(control)
        verify(findChild(control, "choices").segmented)
        for (const item of items) {
            compare(item.height, data.height)
            compare(item.appearance, data.variant)
            compare(item.variant, item.value === "week" ? data.checkedVariant : "default")
        }
        compare(items.map(item => item.groupPosition).join(" "), "first middle last")
        compare(items[1].Accessible.role, Accessible.RadioButton)
        verify(items[1].Accessible.checked)
        compare(items[1].x, items[0].x + items[0].width - 1)
        compare(items[2].x, items[1].x + items[1].width - 1)
        control.position = "vertical"
        compare(items[1].y, items[0].y + items[0].height - 1)
        compare(items[0].width, items[2].width)
        verify(items[1].groupVertical)
        clickOn(items[2])
        compare(control.value, "month")
        compare(items[2].variant, data.checkedVariant)
        compare(items[1].variant, "default")
        compare(changes(), '["month"]')
    }

    function test_segmentKeys() {
        const control = create({}, segmentComponent)
        const items = choicesOf(control)
        items[1].forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(control.value, "month")
        verify(items[2].activeFocus)
        keyClick(Qt.Key_Right)
        compare(control.value, "day")
        control.readonly = true
        clickOn(items[1])
        keyClick(Qt.Key_Right)
        compare(control.value, "day")
        compare(changes(), '["month","day"]')
    }

    // Choices from a Repeater or made later with the group as parent join in order;
    // a choice wrapped in a Row is not the group's; hidden ones take no room.
    function test_lateAndWrappedChoices() {
        const control = create({}, lateComponent)
        compare(choicesOf(control).map(item => item.value).join(" "), "a")
        compare(control.value, "", "no choice held the default value")
        control.model = ["b", "c"]
        tryVerify(() => choicesOf(control).length === 3)
        control.select("c")
        compare(control.value, "c")
        const late = choiceComponent.createObject(control)
        tryVerify(() => choicesOf(control).length === 4)
        compare(choicesOf(control)[3], late)
        clickOn(late)
        compare(control.value, "late")
        control.select("wrapped")
        compare(control.value, "")
        const width = control.implicitWidth
        late.visible = false
        verify(control.implicitWidth < width)
        compare(changes(), '["c","late",""]')
    }

    function test_loneChoice() {
        const outer = createTemporaryObject(enclosedComponent, testCase)
        const lone = findChild(outer, "lone")
        clickOn(lone)
        verify(lone.checked)
        clickOn(lone)
        verify(lone.checked, "a click never unchecks a radio")
        lone.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(lone.checked)
        lone.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(log.length, 0, "the enclosing field does not report the choice")
    }

    function test_groupReportsOnce() {
        const control = create({ defaultValue: "basic" })
        const team = choice(control, "team")
        team.forceActiveFocus()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Tab)
        compare(changes(), '["team"]')
    }

    // Tones from Theme.radio: the brand border and dot while checked, the ring token while focused.
    function test_tones() {
        const control = create({ defaultValue: "pro" })
        const pro = choice(control, "pro")
        const basic = choice(control, "basic")
        compare(pro.mode, "solid")
        compare(pro.borderColor, Theme.radio.solidBorderEnabled)
        compare(pro.markColor, Theme.radio.solidIcon)
        compare(pro.boxColor, Theme.radio.solidBackground)
        compare(basic.mode, "default")
        compare(basic.borderColor, Theme.radio.defaultBorderEnabled)
        compare(basic.textColor, Theme.radio.defaultTextEnabled)
        basic.forceActiveFocus()
        compare(basic.visualState, "focus")
        compare(basic.borderColor, Theme.radio.defaultBorderFocus)
        compare(basic.outlineColor, Theme.radio.focusoutline)
        control.disabled = true
        compare(pro.markColor, Theme.radio.solidIconDisabled)
        compare(basic.borderColor, Theme.radio.defaultBorderDisabled)
        compare(basic.textColor, Theme.radio.defaultTextDisabled)
    }

    function test_accessible() {
        const control = create({ defaultValue: "pro" })
        const pro = choice(control, "pro")
        compare(pro.Accessible.role, Accessible.RadioButton)
        compare(pro.Accessible.name, "Pro")
        verify(pro.Accessible.checked)
        control.select("basic")
        verify(!pro.Accessible.checked)
    }

    // Host text stays plain.
    function test_plainText() {
        const control = create({ defaultValue: "pro" })
        const pro = choice(control, "pro")
        pro.text = "<b>Bold</b>"
        compare(findChild(pro, "label").textFormat, Text.PlainText)
    }

    // A choice picked with the pointer takes the focus, with no ring, so the arrows
    // go on from it; a choice the arrows reach shows the ring.
    function test_pointerPickTakesFocus_data() {
        return [
            { tag: "circle", component: planComponent, pick: "pro", next: "team", ring: true },
            { tag: "circle's text", component: planComponent, pick: "pro", next: "team", ring: true, onText: true },
            { tag: "segment", component: segmentComponent, pick: "day", next: "week", ring: false },
        ]
    }

    function test_pointerPickTakesFocus(data) {
        const control = create({ defaultValue: "" }, data.component)
        const picked = choice(control, data.pick)
        if (data.onText) {
            const label = findChild(picked, "label")
            mouseClick(label, label.width / 2, label.height / 2)
        } else {
            clickOn(picked)
        }
        compare(control.value, data.pick)
        verify(picked.activeFocus, "the picked choice takes the focus")
        if (data.ring)
            verify(!picked.ringShown, "no ring after a pointer")
        keyClick(Qt.Key_Right)
        compare(control.value, data.next)
        verify(choice(control, data.next).activeFocus)
        if (data.ring)
            verify(choice(control, data.next).ringShown, "the keys show the ring")
    }

    Component {
        id: planForm
        KyForm {
            property alias plan: plan
            KyRadioGroup {
                id: plan
                name: "plan"
                required: true
                defaultValue: "pro"
                onChanged: function(detail) { testCase.log.push(["changed", detail.value, detail.status]) }
                KyRadio { value: "basic"; text: "Basic" }
                KyRadio { value: "pro"; text: "Pro" }
                KyRadio { value: "team"; text: "Team" }
            }
        }
    }

    Component {
        id: planSegmentsForm
        KyForm {
            property alias plan: plan
            KyRadioGroup {
                id: plan
                name: "plan"
                required: true
                defaultValue: "pro"
                onChanged: function(detail) { testCase.log.push(["changed", detail.value, detail.status]) }
                KyRadioButton { value: "basic"; text: "Basic" }
                KyRadioButton { value: "pro"; text: "Pro" }
                KyRadioButton { value: "team"; text: "Team" }
            }
        }
    }

    // The group never reports, checks or submits a value it does not show: a
    // hidden checked choice leaves it without one, a renamed one gives its new value.
    function test_valueShownOnly_data() {
        return [
            { tag: "checked choice hidden", act: c => { choice(c, "pro").visible = false }, value: "", status: "valueMissing",
              checked: [] },
            { tag: "checked choice renamed", act: c => { choice(c, "pro").value = "pro2" }, value: "pro2", status: "",
              checked: ["pro2"] },
            { tag: "checked choice hidden and shown again", act: c => { choice(c, "pro").visible = false; choice(c, "pro").visible = true },
              value: "", status: "valueMissing", checked: [] },
            { tag: "another choice hidden", act: c => { choice(c, "team").visible = false }, value: "pro", status: "",
              checked: ["pro"], silent: true },
            { tag: "another choice renamed", act: c => { choice(c, "team").value = "team2" }, value: "pro", status: "",
              checked: ["pro"], silent: true },
            { tag: "checked segment hidden", segments: true, act: c => { choice(c, "pro").visible = false }, value: "",
              status: "valueMissing", checked: [] },
            { tag: "checked segment renamed", segments: true, act: c => { choice(c, "pro").value = "pro2" }, value: "pro2",
              status: "", checked: ["pro2"] },
            { tag: "a choice renamed to the value", act: c => { choice(c, "pro").value = "old"; c.value = "pro"; choice(c, "team").value = "pro" },
              value: "", status: "valueMissing", checked: [], changes: ["old", ""] },
        ]
    }

    function test_valueShownOnly(data) {
        const form = createTemporaryObject(data.segments ? planSegmentsForm : planForm, testCase)
        const control = form.plan
        compare(control.value, "pro")
        data.act(control)
        if (data.changes) {
            compare(changes(), JSON.stringify(data.changes))
            return
        }
        compare(control.value, data.value)
        compare(control.getStatus(), data.status)
        compare(control.checkValidity(), data.status === "")
        compare(form.values(), { plan: data.value })
        compare(choicesOf(control).filter(item => item.checked).map(item => item.value), data.checked)
        compare(changes(), data.silent ? "[]" : JSON.stringify([data.value]))
    }

    // A choice hidden while it holds the focus hands it to the nearest shown choice.
    function test_hiddenChoiceHandsFocusOn_data() {
        return [
            { tag: "middle", hide: "pro", next: "team" },
            { tag: "last", hide: "team", next: "pro" },
            { tag: "next one disabled", hide: "basic", disable: "pro", next: "team" },
        ]
    }

    function test_hiddenChoiceHandsFocusOn(data) {
        const control = create({ defaultValue: "basic" })
        if (data.disable)
            choice(control, data.disable).disabled = true
        const hidden = choice(control, data.hide)
        hidden.forceActiveFocus(Qt.TabFocusReason)
        hidden.visible = false
        verify(!hidden.activeFocus)
        verify(choice(control, data.next).activeFocus)
    }
}
