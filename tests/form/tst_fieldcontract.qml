import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Form
import Kyrane.Core.Templates
import Kyrane.Core.Checkbox
import Kyrane.Core.Input
import Kyrane.Core.Textarea
import Kyrane.Core.InputNumber
import Kyrane.Core.Select
import Kyrane.Core.Datepicker
import Kyrane.Core.FileUpload
import Kyrane.Core.Radio
import Kyrane.Core.Switch
import Kyrane.Core.Autocomplete
import Kyrane.Core.TreeSelect

// The contract every field keeps with the frame and the form, run over each
// field type: one row per type, so a field that breaks it shows by name.
TestCase {
    id: testCase
    name: "FieldContract"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: checkbox; KyCheckbox { text: "Accept" } }
    Component { id: input; KyInput {} }
    Component { id: textarea; KyTextarea {} }
    Component { id: inputNumber; KyInputNumber {} }
    Component { id: select; KySelect { KyOption { value: "apple" } } }
    Component { id: form; KyForm {} }
    Component { id: datepicker; KyDatepicker {} }
    Component { id: upload; KyFileUpload {} }
    Component { id: radioGroup; KyRadioGroup { KyRadio { value: "a"; text: "A" } } }
    Component { id: switchField; KySwitch { label: "Wi-Fi" } }
    Component { id: autocomplete; KyAutocomplete {} }
    Component { id: treeSelect; KyTreeSelect {} }
    Component {
        id: checkboxColumn
        Column { property alias field: titledBox; KyCheckbox { id: titledBox; label: "Notifications"; text: "On"; required: true } }
    }
    Component {
        id: radioColumn
        Column {
            property alias field: titledGroup
            KyRadioGroup { id: titledGroup; label: "Notifications"; required: true; KyRadio { value: "on"; text: "On" } }
        }
    }
    Component {
        id: checkboxRow
        Row {
            property alias field: rowBox
            property alias next: nextBox
            spacing: 8
            KyCheckbox { id: rowBox; label: "Notifications"; text: "On"; required: true }
            KyCheckbox { id: nextBox; label: "Sound"; text: "On" }
        }
    }
    Component {
        id: narrowCheckbox
        Column { property alias field: narrowBox; KyCheckbox { id: narrowBox; width: 60; label: "Notifications"; text: "On" } }
    }
    Component { id: holder; QtObject { property KyFieldFrame field } }

    Component {
        id: declaredHost

        Item {
            property KyFieldFrame date: picker
            property KyFieldFrame text: entry
            property KyFieldFrame files: drop

            KyDatepicker { id: picker }
            KyInput { id: entry }
            KyFileUpload { id: drop }
        }
    }

    SignalSpy { id: changedSpy; signalName: "changed" }

    // fill: makes the field valid for `required`; empty: its value when left alone.
    function fields() {
        return [
            { tag: "checkbox", component: checkbox, fill: function(f) { f.checked = true }, empty: "on" },
            { tag: "input", component: input, fill: function(f) { f.value = "x" }, empty: "" },
            { tag: "textarea", component: textarea, fill: function(f) { f.value = "x" }, empty: "" },
            { tag: "inputNumber", component: inputNumber, fill: function(f) { f.value = 4 }, empty: "" },
            // setValue is silent: a select reports user picks through `selected`, not `changed`.
            { tag: "select", component: select, fill: function(f) { f.setValue("apple") }, empty: "", reports: 0 },
        ]
    }

    function create(data, props) {
        const field = createTemporaryObject(data.component, testCase, props || {})
        verify(field)
        changedSpy.target = field
        changedSpy.clear()
        return field
    }

    // Whatever a field's root is made of, a host holds it as a KyFieldFrame.
    function test_rootIsFieldFrame_data() {
        return fields().concat([{ tag: "datepicker", component: datepicker }, { tag: "upload", component: upload }])
    }

    function test_rootIsFieldFrame(data) {
        const field = create(data)
        verify(field instanceof KyFieldFrame)
        const member = createTemporaryObject(holder, testCase, { field: field })
        verify(member.field === field)
        member.field = null
        member.field = field
        verify(member.field === field)
        compare(member.field.formField, true)
    }

    function test_declaredFieldMembers() {
        const host = createTemporaryObject(declaredHost, testCase)
        for (const [name, index] of [["date", 0], ["text", 1], ["files", 2]]) {
            verify(host[name] === host.children[index], name)
            verify(host[name] instanceof KyFieldFrame, name)
            compare(host[name].validStatus, "", name)
        }
    }

    function test_required_data() { return fields() }

    function test_required(data) {
        const field = create(data, { required: true })
        compare(field.formField, true)
        compare(field.ready, true)
        compare(changedSpy.count, 0, "nothing reported at creation")
        compare(field.getStatus(), "valueMissing")
        compare(field.checkValidity(), false)
        compare(field.invalid, false, "not yet touched or submitted")
        compare(field.reportValidity(), false)
        compare(field.submitted, true)
        compare(field.invalid, true)
        compare(field.errorText, "This field is required")
        data.fill(field)
        compare(field.getStatus(), "")
        compare(field.invalid, false)
        compare(changedSpy.count, data.reports === undefined ? 1 : data.reports)
    }

    function test_customError_data() { return fields() }

    function test_customError(data) {
        const field = create(data)
        field.setCustomError()
        compare(field.getStatus(), "custom")
        compare(field.touched, true)
        compare(field.invalid, true)
        field.clearCustomError()
        compare(field.getStatus(), "")
        compare(field.touched, true, "clearing keeps touched")
        field.disabled = true
        field.setCustomError()
        compare(field.getStatus(), "", "a disabled field is never invalid")
    }

    function test_reset_data() { return fields() }

    function test_reset(data) {
        const field = create(data, { required: true })
        compare(field.initialValue, data.empty)
        data.fill(field)
        field.setCustomError()
        field.reportValidity()
        field.reset()
        compare(field.value, data.empty)
        compare(field.touched, false)
        compare(field.submitted, false)
        compare(field.customError, false)
    }

    function test_ownerForm_data() { return fields() }

    function test_ownerForm(data) {
        const loose = create(data)
        compare(loose.ownerForm(), null)
        const owner = createTemporaryObject(form, testCase)
        // Into the form's body, where declared fields land.
        const field = data.component.createObject(owner.children[0], { name: "f", required: true })
        compare(field.ownerForm(), owner)
        compare(owner.fields().length, 1)
        compare(owner.checkValidity(), false)
        data.fill(field)
        compare(owner.checkValidity(), true)
        verify("f" in owner.values())
    }

    // Focus gained and lost through the field's own setFocus/setBlur marks it touched.
    function test_touchedOnBlur_data() { return fields() }

    function test_touchedOnBlur(data) {
        const field = create(data)
        field.setFocus()
        verify(field.activeFocus)
        compare(field.touched, false)
        field.setBlur()
        compare(field.touched, true)
    }

    // What the host's translator answers, by the language it is told.
    property string language: "en"
    readonly property var answers: ({
        en: { "validation.custom": "Invalid value" },
        ko: { "validation.custom": "올바르지 않은 값입니다" }
    })

    function cleanup() {
        Theme.messageProvider = null
        testCase.language = "en"
    }

    // The text boxes and the select also name the error to assistive tools.
    function shownFields() {
        const described = ["input", "textarea", "inputNumber", "select"]
        return fields().map(row => Object.assign({ described: described.indexOf(row.tag) >= 0 }, row)).concat([
            { tag: "datepicker", component: datepicker },
            { tag: "upload", component: upload },
            { tag: "radioGroup", component: radioGroup },
            { tag: "switch", component: switchField },
            { tag: "autocomplete", component: autocomplete },
            { tag: "treeSelect", component: treeSelect },
        ])
    }

    // A shown error asks the translator again when the host says its answers
    // moved, as a language switch does; reporting again changes nothing.
    function test_shownMessageFollowsTheTranslator_data() { return shownFields() }

    function test_shownMessageFollowsTheTranslator(data) {
        Theme.messageProvider = function(key, context, fallback) {
            return testCase.answers[testCase.language][key]
        }
        const field = create(data, { label: "Field" })
        field.setCustomError()
        const line = Find.childNamed(field, "messageLine")
        verify(line && line.visible, "the error shows")
        compare(line.text, "Invalid value")
        const editor = data.described ? field.__editor : null
        if (editor)
            compare(editor.Accessible.description, "Invalid value")

        testCase.language = "ko"
        Theme.messagesChanged()
        compare(field.errorText, "올바르지 않은 값입니다")
        compare(line.text, "올바르지 않은 값입니다")
        if (editor)
            compare(editor.Accessible.description, "올바르지 않은 값입니다")
        field.reportValidity()
        compare(line.text, "올바르지 않은 값입니다")

        testCase.language = "en"
        Theme.messagesChanged()
        compare(line.text, "Invalid value")
        Theme.messageProvider = null
        compare(line.text, "Invalid by custom", "no translator: the English copy")
    }

    // The line under a field wraps a host's word of a mebi-character in linear
    // time, message and error alike, and both read back as given.
    function test_longWordsUnderTheField_data() {
        const rows = []
        for (const field of fields().filter(row => row.tag === "input" || row.tag === "checkbox")) {
            rows.push(Object.assign({}, field, { tag: field.tag + " message", property: "message" }))
            rows.push(Object.assign({}, field, { tag: field.tag + " error", property: "error",
                                                 props: { customError: true, submitted: true } }))
        }
        return rows
    }

    function test_longWordsUnderTheField(data) {
        LongWords.check(testCase, text => create(data, Object.assign({ [data.property]: text }, data.props)),
                        field => field[data.property], field => Find.childNamed(field, "messageLine"))
    }

    function titleOf(field) {
        for (let i = 0; i < field.children.length; ++i) {
            if (field.children[i].text === field.label)
                return field.children[i]
        }
        return null
    }

    // A field as wide as its choices widens to hold a longer title, which is
    // then never cut; a row of them gives each its title's room. A width the
    // host sets still wins.
    function test_titleFitsTheField_data() {
        return [
            { tag: "checkbox in a column", component: checkboxColumn },
            { tag: "radio group in a column", component: radioColumn },
            { tag: "checkbox in a row", component: checkboxRow },
        ]
    }

    function test_titleCutAtTheHostsWidth() {
        const host = createTemporaryObject(narrowCheckbox, testCase)
        const title = titleOf(host.field)
        compare(host.field.width, 60)
        compare(title.width, 60)
        verify(title.truncated)
    }

    function test_titleFitsTheField(data) {
        const host = createTemporaryObject(data.component, testCase)
        const field = host.field
        const title = titleOf(field)
        verify(title && title.visible)
        const choices = field.preferredWidth
        verify(title.implicitWidth > choices, "the label is wider than the choices")
        compare(title.truncated, false)
        compare(field.width, title.implicitWidth)
        compare(title.width, field.width)
        if (host.next)
            verify(host.next.x >= field.x + title.implicitWidth + host.spacing, "the next field starts after the title")
        field.reportValidity()
        const line = Find.childNamed(field, "messageLine")
        verify(line.visible, "the error line shows under it")
        compare(field.width, Math.max(title.implicitWidth, line.implicitWidth), "the field holds its line too")
        field.submitted = false
        verify(!line.visible)

        field.label = "On"
        compare(field.width, choices, "a short label leaves the field to its choices")
        field.label = "Notifications"
        compare(field.width, title.implicitWidth)
        field.showTitle = false
        compare(field.width, choices, "a hidden title takes no width")
        field.showTitle = true
        field.width = 30
        verify(title.truncated, "a width the host sets still cuts it")
    }
}
