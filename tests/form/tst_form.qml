import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Form
import Kyrane.Core.Templates
import Kyrane.Core.Card
import Kyrane.Core.Colorpicker
import Kyrane.Core.Checkbox
import Kyrane.Core.Input
import Kyrane.Core.InputNumber
import Kyrane.Core.Radio
import Kyrane.Core.Switch
import Kyrane.Core.Textarea
import Kyrane.Core.Pagination
import Kyrane.Core.Table
import Kyrane.Core.Tree

// The field base and the form: validity flags, hooks, error copy, layout,
// readiness, and how a form collects, submits and resets its fields.
TestCase {
    id: testCase
    name: "Form"
    width: 600
    height: 600
    visible: true
    when: windowShown

    // A field as the library's fields are made: its own status rule, an
    // editor inside the body, and `changed` only once ready.
    component TestField: KyFieldFrame {
        id: field

        property string forced: ""
        property var startValue: undefined
        property int changes: 0
        readonly property Item editor: editorItem

        function computeStatus() {
            if (field.disabled)
                return ""
            if (field.customError)
                return "custom"
            if (field.required && field.value === "")
                return "valueMissing"
            return field.forced
        }

        function currentStatus() {
            return field.computeStatus()
        }

        onValueChanged: {
            if (field.ready)
                field.changed(field.detail())
        }

        Component.onCompleted: {
            if (field.startValue !== undefined)
                field.value = field.startValue
        }

        Rectangle {
            id: editorItem

            width: parent.width
            height: field.controlHeight
            activeFocusOnTab: true
            color: "transparent"
        }
    }

    component ValueField: TestField {
        property var formValue: value === "" ? null : "v:" + value
    }

    Component { id: fieldComponent; TestField {} }
    Component { id: plainFrame; KyFieldFrame {} }

    Component {
        id: formComponent

        KyForm {
            id: form

            readonly property Item first: firstField
            readonly property Item second: secondField
            readonly property Item third: thirdField
            readonly property Item inner: innerField
            readonly property Item nested: nestedForm

            Column {
                spacing: 4

                TestField { id: firstField; name: "first"; value: "a" }
                Row {
                    TestField { id: secondField; name: "second"; value: "b" }
                    TestField { id: disabledField; name: "off"; value: "x"; disabled: true }
                }
                TestField { name: ""; value: "unnamed" }
                TestField {
                    id: thirdField
                    name: "first"
                    value: "later"
                    // A field inside a field belongs to that field, not to the form.
                    TestField { id: innerField; name: "inner"; value: "i" }
                }
                ValueField { name: "flag"; value: "" }
                KyForm {
                    id: nestedForm
                    TestField { name: "nested"; value: "n" }
                }
            }
        }
    }

    // A host's own block of fields, declared in the host's document like the rest.
    component AddressBlock: Column {
        property alias street: streetField

        KyInput { id: streetField; name: "street"; value: "Main" }
    }

    // Components whose working parts are fields: the picker's format and hex
    // fields, the pager's size select and Go-to field, the table's and the
    // tree's check boxes. A host's fields sit among them, in a card and in a
    // block of its own.
    Component {
        id: componentsForm

        KyForm {
            id: form

            readonly property Item title: titleField
            readonly property Item street: address.street
            readonly property Item picker: pickerItem
            readonly property Item pager: pagerItem
            readonly property Item table: tableItem
            readonly property Item tree: treeItem

            Column {
                KyInput { id: titleField; name: "title"; value: "Poster" }
                KyColorpicker { id: pickerItem; inline: true }
                KyPagination { id: pagerItem; totalItems: 200; jumper: true; pageSizeOptions: "10,20" }
                KyTable {
                    id: tableItem
                    width: 300
                    selectionMode: "multiple"
                    selectedKeys: ["1"]
                    columns: [{ key: "name", title: "Name" }]
                    rows: [{ id: 1, name: "One" }, { id: 2, name: "Two" }]
                }
                KyTree {
                    id: treeItem
                    checkable: true
                    nodes: [{ value: "a", label: "A", checked: true }, { value: "b", label: "B" }]
                }
                KyCard { AddressBlock { id: address } }
            }
        }
    }

    SignalSpy { id: changedSpy; signalName: "changed" }
    SignalSpy { id: submittedSpy; signalName: "submitted" }
    SignalSpy { id: invalidSpy; signalName: "invalid" }
    SignalSpy { id: resetSpy; signalName: "didReset" }

    function cleanup() {
        Theme.messageProvider = null
        changedSpy.clear()
        submittedSpy.clear()
        invalidSpy.clear()
        resetSpy.clear()
    }

    function test_defaults() {
        const frame = createTemporaryObject(plainFrame, testCase)
        compare(frame.value, "")
        compare(frame.ready, true)
        compare(frame.initialValue, "")
        compare(frame.validStatus, "")
        compare(frame.valid, true)
        compare(frame.invalid, false)
        compare(frame.formField, true)
        compare(frame.size, "medium")
        compare(frame.showTitle, true)
        compare(frame.lineSpacing, 4)
        compare(frame.preferredWidth, 240)
        compare(frame.width, 240)
        compare(frame.ownerForm(), null)
        frame.required = true
        compare(frame.validStatus, "valueMissing", "the base's own rule knows `required`")
        frame.value = 0
        compare(frame.validStatus, "", "0 is a value")
    }

    function test_metrics_data() {
        return [
            { tag: "small", size: "small", height: 24, font: 12, icon: "small", iconPx: 14 },
            { tag: "medium", size: "medium", height: 32, font: 14, icon: "medium", iconPx: 16 },
            { tag: "large", size: "large", height: 40, font: 16, icon: "large", iconPx: 18 },
            { tag: "unlisted", size: "huge", height: 32, font: 14, icon: "medium", iconPx: 16 },
        ]
    }

    function test_metrics(data) {
        const frame = createTemporaryObject(plainFrame, testCase, { size: data.size })
        compare(frame.controlHeight, data.height)
        compare(frame.fontPixelSize, data.font)
        compare(frame.iconSize, data.icon)
        compare(frame.iconPixelSize, data.iconPx)
        verify(frame.cornerRadius > 0)
        verify(frame.sidePadding > 0)
        verify(frame.contentGap > 0)
    }

    // invalid = (touched || submitted) && !valid
    function test_invalidFlag_data() {
        return [
            { tag: "valid untouched", status: "", touched: false, submitted: false, invalid: false },
            { tag: "valid touched", status: "", touched: true, submitted: false, invalid: false },
            { tag: "failing untouched", status: "tooShort", touched: false, submitted: false, invalid: false },
            { tag: "failing touched", status: "tooShort", touched: true, submitted: false, invalid: true },
            { tag: "failing submitted", status: "tooShort", touched: false, submitted: true, invalid: true },
        ]
    }

    function test_invalidFlag(data) {
        const field = createTemporaryObject(fieldComponent, testCase, { forced: data.status })
        compare(field.invalid, false)
        field.touched = data.touched
        field.submitted = data.submitted
        compare(field.valid, data.status === "")
        compare(field.invalid, data.invalid)
    }

    function test_validityMethods() {
        const field = createTemporaryObject(fieldComponent, testCase, { forced: "tooLong" })
        compare(field.getStatus(), "tooLong", "the field's hook, not the base's")
        compare(field.checkValidity(), false)
        compare(field.submitted, false, "checkValidity changes nothing")
        compare(field.reportValidity(), false)
        compare(field.submitted, true)
        compare(field.invalid, true)
        field.forced = ""
        compare(field.reportValidity(), true)
        field.setCustomError()
        compare(field.customError, true)
        compare(field.touched, true)
        compare(field.getStatus(), "custom")
        field.clearCustomError()
        compare(field.customError, false)
        compare(field.touched, true, "clearing keeps `touched`")
    }

    function test_readyAndInitialValue() {
        const field = createTemporaryObject(fieldComponent, testCase, { value: "declared", startValue: "started" })
        changedSpy.target = field
        compare(field.ready, true)
        compare(changedSpy.count, 0, "the field's start-up write is silent")
        compare(field.initialValue, "started", "taken after the field's own start-up")
        field.value = "typed"
        compare(changedSpy.count, 1)
        compare(changedSpy.signalArguments[0][0].value, "typed")
        field.touched = true
        field.submitted = true
        field.customError = true
        field.reset()
        compare(field.value, "started")
        compare(field.touched, false)
        compare(field.submitted, false)
        compare(field.customError, false)
    }

    function test_baseNeverEmits() {
        const frame = createTemporaryObject(plainFrame, testCase)
        changedSpy.target = frame
        const focusSpy = createTemporaryObject(spyComponent, testCase, { target: frame, signalName: "focused" })
        const blurSpy = createTemporaryObject(spyComponent, testCase, { target: frame, signalName: "blured" })
        frame.value = "x"
        frame.reset()
        frame.setFocus()
        frame.setBlur()
        compare(changedSpy.count, 0)
        compare(focusSpy.count, 0)
        compare(blurSpy.count, 0)
    }

    Component { id: spyComponent; SignalSpy {} }

    Component {
        id: boundFrame

        KyFieldFrame {
            property var source: ["a", "b"]

            value: source
        }
    }

    // The base's hooks hand script values on as they are: the detail holds the
    // value itself, reset() puts back the initial value itself and replaces a
    // binding on `value`, as an assignment does.
    function test_hooksKeepScriptValues() {
        const frame = createTemporaryObject(boundFrame, testCase)
        const initial = frame.value
        verify(frame.initialValue === initial)
        const detail = frame.detail()
        verify(detail.value === initial)
        compare(detail.isValid, true)
        compare(detail.status, "")
        frame.value = ["c"]
        frame.reset()
        verify(frame.value === initial)
        frame.source = ["d"]
        verify(frame.value === initial, "the reset replaced the binding")
        compare(frame.messageFor(""), "")
        compare(frame.messageFor(undefined), "")
        compare(frame.messageFor("valueMissing"), "This field is required")
    }

    // The base's own rule is native: the status binding still follows each
    // input it reads.
    function test_baseStatusFollowsInputs_data() {
        return [
            { tag: "required and empty", writes: [["required", true]], status: "valueMissing" },
            { tag: "then a value", writes: [["required", true], ["value", "x"]], status: "" },
            { tag: "value taken away", writes: [["value", "x"], ["required", true], ["value", ""]], status: "valueMissing" },
            { tag: "custom error", writes: [["customError", true]], status: "custom" },
            { tag: "then disabled", writes: [["customError", true], ["disabled", true]], status: "" },
            { tag: "enabled again", writes: [["required", true], ["disabled", true], ["disabled", false]],
              status: "valueMissing" }
        ]
    }

    function test_baseStatusFollowsInputs(data) {
        const frame = createTemporaryObject(plainFrame, testCase)
        compare(frame.validStatus, "")
        for (const [name, value] of data.writes)
            frame[name] = value
        compare(frame.validStatus, data.status)
        compare(frame.computeStatus(), data.status)
    }

    Component {
        id: hostStartsField

        Item {
            id: host

            property alias field: field
            property int heard: 0

            TestField {
                id: field

                onChanged: host.heard += 1
                Component.onCompleted: field.value = "from the host"
            }
        }
    }

    // A host's start-up handler on the field runs before the field starts:
    // its write is silent and is the initial value.
    function test_hostStartUpIsSilent() {
        const host = createTemporaryObject(hostStartsField, testCase)
        compare(host.field.ready, true)
        compare(host.heard, 0)
        compare(host.field.initialValue, "from the host")
        host.field.value = "typed"
        compare(host.heard, 1)
    }

    // `value` and `initialValue` hold script values as a var member does: an
    // array or a record read back is the one written, and every write notifies.
    function test_valueHoldsScriptValues_data() {
        return [
            { tag: "array", make: () => ["a", "b"] },
            { tag: "record", make: () => ({ start: "a", end: "b" }) },
            { tag: "string", make: () => "text" },
            { tag: "number", make: () => 4.5 },
            { tag: "null", make: () => null },
            { tag: "undefined", make: () => undefined }
        ]
    }

    function test_valueHoldsScriptValues(data) {
        const frame = createTemporaryObject(plainFrame, testCase)
        compare(frame.value, "")
        compare(frame.initialValue, "", "taken from `value` at start-up")
        const valueSpy = createTemporaryObject(spyComponent, testCase, { target: frame, signalName: "valueChanged" })
        const initialSpy = createTemporaryObject(spyComponent, testCase,
                                                 { target: frame, signalName: "initialValueChanged" })
        const written = data.make()
        frame.value = written
        verify(frame.value === written)
        frame.value = written
        compare(valueSpy.count, 2, "an equal write notifies too")
        frame.initialValue = written
        verify(frame.initialValue === written)
        frame.value = "other"
        frame.reset()
        verify(frame.value === written)
        compare(initialSpy.count, 1)
    }

    Component { id: statusFrame; KyFieldFrame { required: true } }
    Component { id: fixedStatusFrame; KyFieldFrame { required: true; validStatus: "fixed" } }

    Component {
        id: boundStatusFrame

        KyFieldFrame {
            property string forced: "bound"

            required: true
            validStatus: forced
        }
    }

    Component {
        id: ownValueFrame

        KyFieldFrame {
            property string value: "declared"
        }
    }

    // The base binds `validStatus` to the field's rule only where neither the
    // field's document nor its host gave it a binding or a value.
    function test_statusGivenElsewhereStays_data() {
        return [
            { tag: "base rule", component: statusFrame, props: {}, status: "valueMissing", after: "" },
            { tag: "document's value", component: fixedStatusFrame, props: {}, status: "fixed", after: "fixed" },
            { tag: "document's binding", component: boundStatusFrame, props: {}, status: "bound", after: "bound" },
            { tag: "host's value", component: statusFrame, props: { validStatus: "host" }, status: "host", after: "host" }
        ]
    }

    function test_statusGivenElsewhereStays(data) {
        const frame = createTemporaryObject(data.component, testCase, data.props)
        compare(frame.validStatus, data.status)
        frame.value = "x"
        compare(frame.validStatus, data.after)
    }

    // A host's `validStatus`, declared or written later, stands over the
    // field's own rule, whether the field binds it or its native box works it
    // out: a host's value replaces a document's binding.
    function test_hostStatusStands_data() {
        const rows = []
        for (const type of ["KyInput", "KyTextarea", "KyInputNumber"]) {
            rows.push({ tag: type + " declared", type: type, declared: true })
            rows.push({ tag: type + " written later", type: type, declared: false })
        }
        return rows
    }

    function test_hostStatusStands(data) {
        const field = createTemporaryQmlObject("import Kyrane.Core.Input; import Kyrane.Core.Textarea; import Kyrane.Core.InputNumber; "
                                               + data.type + " { required: true" + (data.declared ? "; validStatus: 'host'" : "") + " }",
                                               testCase)
        if (!data.declared) {
            compare(field.validStatus, "valueMissing")
            field.validStatus = "host"
        }
        compare(field.validStatus, "host")
        field.value = 7
        field.value = ""
        compare(field.validStatus, "host")
    }

    // A document that declares its own `value` is read by the base's rules.
    function test_redeclaredValue() {
        const frame = createTemporaryObject(ownValueFrame, testCase, { required: true })
        compare(frame.initialValue, "declared")
        compare(frame.validStatus, "")
        frame.value = ""
        compare(frame.validStatus, "valueMissing")
        frame.value = "typed"
        frame.reset()
        compare(frame.value, "declared")
    }

    function titleOf(field) {
        for (let i = 0; i < field.children.length; ++i) {
            if (field.children[i].text === field.label)
                return field.children[i]
        }
        return null
    }

    // The title line follows the field's label, width, state and the theme,
    // whichever order the writes come in.
    function test_titleFollows_data() {
        return [
            { tag: "made with the label", initial: { width: 300, label: "Name" } },
            { tag: "label given later", initial: { width: 300 }, later: { label: "Name" } },
            { tag: "disabled from the start", initial: { width: 300, label: "Name", disabled: true } },
        ]
    }

    function test_titleFollows(data) {
        const field = createTemporaryObject(fieldComponent, testCase, data.initial)
        for (const key in data.later)
            field[key] = data.later[key]
        const title = titleOf(field)
        verify(title)
        const paint = () => field.disabled ? Theme.input.labelTitleDisabled : Theme.input.labelTitleEnabled
        compare(title.visible, true)
        compare(title.width, 300)
        compare(title.textFormat, Text.PlainText)
        compare(title.elide, Text.ElideRight)
        compare(title.font.family, Theme.fontFamily)
        compare(title.font.pixelSize, 14)
        compare(title.color, paint())
        compare(field.children[0].y, title.height + field.lineSpacing, "the body sits under the title")

        field.disabled = !field.disabled
        compare(title.color, paint())
        field.width = 120
        compare(title.width, 120)
        field.label = "A long name that does not fit in the narrow field"
        compare(title.text, field.label)
        verify(title.truncated)

        const scheme = Theme.scheme
        Theme.scheme = scheme === "dark" ? "light" : "dark"
        compare(title.color, paint())
        verify(title.color !== Qt.color("black"))
        Theme.scheme = scheme
        compare(title.color, paint())
        const family = Theme.fontFamily
        Theme.fontFamily = "Roboto Mono"
        compare(title.font.family, "Roboto Mono")
        Theme.fontFamily = family
        compare(title.font.family, family)

        field.showTitle = false
        verify(!title.visible)
        field.showTitle = true
        field.label = ""
        verify(!title.visible)
        compare(field.children[0].y, 0, "no room for a hidden title")
    }

    // The required mark is made the first time it shows, after the title's text.
    function test_requiredMarkMadeOnNeed() {
        const field = createTemporaryObject(fieldComponent, testCase, { width: 300, label: "Name" })
        const title = titleOf(field)
        verify(title)
        compare(title.children.length, 0, "no mark for a field that is not required")
        const height = field.implicitHeight
        field.required = true
        compare(title.children.length, 1)
        const mark = title.children[0]
        compare(mark.text, "*")
        verify(mark.visible)
        compare(mark.x, Math.min(title.implicitWidth, title.width) + 2)
        compare(mark.font.pixelSize, title.font.pixelSize)
        compare(mark.font.family, title.font.family)
        compare(mark.color, Theme.input.labelRequiredEnabled)
        field.disabled = true
        compare(mark.color, Theme.input.labelRequiredDisabled)
        field.label = "A much longer name"
        compare(mark.x, Math.min(title.implicitWidth, title.width) + 2)
        field.required = false
        verify(!mark.visible)
        compare(field.implicitHeight, height, "the mark takes no room")
    }

    // The value step: a write of an equal value is no move, another value is.
    function test_valueStep() {
        const frame = createTemporaryObject(plainFrame, testCase, { value: "a" })
        changedSpy.target = frame
        compare(frame.__takeValue(), true)
        frame.value = "a"
        compare(frame.__takeValue(), false)
        frame.__announce(false)
        compare(changedSpy.count, 0)
        frame.value = ["b"]
        const moved = frame.__takeValue()
        compare(moved, true)
        frame.__announce(moved)
        compare(changedSpy.count, 1)
        verify(changedSpy.signalArguments[0][0].value === frame.value)
        compare(changedSpy.signalArguments[0][0].isValid, true)
    }

    // The error copy goes through Theme.message with the field's limits.
    function test_errorCopy_data() {
        return [
            { tag: "valueMissing", status: "valueMissing", context: {}, text: "This field is required" },
            { tag: "tooShort", status: "tooShort", context: { min: 3 }, text: "Value must be at least 3 characters long" },
            { tag: "tooLong", status: "tooLong", context: { max: 10 }, text: "Value cannot exceed 10 characters" },
            { tag: "email", status: "typeMismatch", context: { type: "email" }, text: "Please enter a valid email address" },
            { tag: "url", status: "typeMismatch", context: { type: "url" }, text: "Please enter a valid URL" },
            { tag: "tel", status: "typeMismatch", context: { type: "tel" }, text: "Please enter a valid phone number" },
            { tag: "number", status: "typeMismatch", context: { type: "number" }, text: "Please enter a valid number" },
            { tag: "other type", status: "typeMismatch", context: { type: "text" }, text: "Please enter a valid value" },
            { tag: "rangeUnderflow", status: "rangeUnderflow", context: { min: 0 }, text: "Value must be at least 0" },
            { tag: "rangeOverflow", status: "rangeOverflow", context: { max: 120 }, text: "Value cannot exceed 120" },
            { tag: "step from min", status: "stepMismatch", context: { min: 1, step: 2 }, text: "Value must be a multiple of 2 starting from 1" },
            { tag: "step without min", status: "stepMismatch", context: { min: -9007199254740991, step: 0.5 }, text: "Value must be a multiple of 0.5 starting from 0" },
            { tag: "custom", status: "custom", context: {}, text: "Invalid by custom" },
        ]
    }

    function test_errorCopy(data) {
        const field = createTemporaryObject(fieldComponent, testCase,
                                            { forced: data.status, validationContext: data.context })
        compare(field.errorText, data.text)
        compare(field.messageFor(data.status), data.text)
        field.error = "Own text"
        compare(field.errorText, "Own text", "`error` replaces the copy")
    }

    function test_messageProvider() {
        let calls = []
        Theme.messageProvider = function(key, context, fallback) {
            calls.push({ key: key, context: context, fallback: fallback })
            return key === "validation.tooShort" ? "at least " + context.min : undefined
        }
        const field = createTemporaryObject(fieldComponent, testCase,
                                            { forced: "tooShort", validationContext: { min: 4, max: 9 } })
        compare(field.errorText, "at least 4")
        verify(calls.length > 0)
        compare(calls[calls.length - 1].key, "validation.tooShort")
        compare(calls[calls.length - 1].fallback, "Value must be at least 4 characters long")
        field.forced = "custom"
        compare(field.errorText, "Invalid by custom", "undefined keeps the fallback")
    }

    // The README's translator sample, run as it is printed: a host writes its
    // provider from it, so the sample must work.
    function readmeSample() {
        const request = new XMLHttpRequest()
        request.open("GET", Qt.resolvedUrl("../../README.md"), false)
        request.send()
        const blocks = request.responseText.split("```qml\n").slice(1).map(block => block.split("```")[0])
        const found = blocks.filter(block => block.indexOf("Theme.messageProvider =") >= 0)
        compare(found.length, 1, "one provider sample")
        return found[0]
    }

    function test_readmeProviderSample() {
        const host = Qt.createQmlObject(readmeSample(), testCase, "README.md")
        verify(host)
        const field = host.children[0]
        compare(field.reportValidity(), false)
        compare(field.errorText, "This field is required")
        host.language = "ko"
        compare(field.errorText, "필수 입력 항목입니다")
        field.value = "123456789012345678901"
        compare(field.errorText, "20자 이하로 입력하세요", "the context fills the text")
        host.language = "en"
        compare(field.errorText, "Value cannot exceed 20 characters")
        host.destroy()
    }

    function test_lines() {
        const field = createTemporaryObject(fieldComponent, testCase, { width: 300, forced: "valueMissing" })
        const editor = field.editor
        const body = editor.parent
        compare(body.width, 300, "the body is as wide as the field")
        compare(body.height, field.controlHeight, "and as tall as its contents")
        const bare = field.implicitHeight
        compare(bare, field.controlHeight, "no title, no message")

        field.label = "Name"
        verify(field.implicitHeight > bare)
        const titled = field.implicitHeight
        compare(editor.mapToItem(field, 0, 0).y > 0, true)
        field.showTitle = false
        compare(field.implicitHeight, bare)
        field.showTitle = true

        field.message = "Help"
        verify(field.implicitHeight > titled)
        compare(field.showsMessage, true)
        compare(field.showsError, false)
        field.touched = true
        compare(field.showsError, true)
        compare(field.showsMessage, false)
        compare(field.errorText, "This field is required")

        editor.height = 100
        compare(body.height, 100, "the body grows with its contents")
    }

    function test_rootReportsEditorFocus() {
        const field = createTemporaryObject(fieldComponent, testCase)
        field.editor.forceActiveFocus()
        verify(field.editor.activeFocus)
        verify(field.activeFocus, "a popup with a focus trigger watches the field itself")
    }

    function test_requiredKeywordParses() {
        const field = createTemporaryObject(fieldComponent, testCase, { required: true })
        compare(field.required, true)
        compare(field.getStatus(), "valueMissing")
    }

    function test_ownerForm() {
        const form = createTemporaryObject(formComponent, testCase)
        compare(form.first.ownerForm(), form)
        compare(form.inner.ownerForm(), form)
        const nestedField = form.nested.fields()[0]
        compare(nestedField.ownerForm(), form.nested, "the nearest form")
        const loose = createTemporaryObject(fieldComponent, testCase)
        verify(loose.ownerForm() === null)
    }

    function test_formFields() {
        const form = createTemporaryObject(formComponent, testCase)
        const names = form.fields().map(function(f) { return f.name })
        compare(names, ["first", "second", "off", "", "first", "flag"])
        compare(form.field("second"), form.second)
        compare(form.field("first"), form.first, "the first of that name")
        compare(form.field("inner"), null)
        compare(form.field("missing"), null)
    }

    function test_formValues() {
        const form = createTemporaryObject(formComponent, testCase)
        const values = form.values()
        compare(JSON.stringify(values), '{"first":"later","second":"b","flag":null}')
        form.third.disabled = true
        compare(form.values().first, "a", "a disabled duplicate is left out")
        const flag = form.fields()[5]
        flag.value = "on"
        compare(form.values().flag, "v:on", "formValue wins over value")
    }

    function test_formSubmit() {
        const form = createTemporaryObject(formComponent, testCase)
        submittedSpy.target = form
        invalidSpy.target = form
        form.submit()
        compare(submittedSpy.count, 1)
        compare(invalidSpy.count, 0)
        compare(JSON.stringify(submittedSpy.signalArguments[0][0]), JSON.stringify(form.values()))

        form.second.forced = "tooShort"
        form.third.required = true
        form.third.value = ""
        form.fields().forEach(function(f) { f.submitted = false })
        compare(form.checkValidity(), false)
        compare(form.second.submitted, false, "checkValidity stays silent")
        form.submit()
        compare(submittedSpy.count, 1)
        compare(invalidSpy.count, 1)
        const failing = invalidSpy.signalArguments[0][0]
        compare(failing.length, 2)
        compare(failing[0], form.second)
        compare(failing[1], form.third)
        compare(form.second.invalid, true)
        verify(form.second.activeFocus, "the first failing field takes the focus")
        compare(form.reportValidity(), false)
    }

    // focusField() focuses one of the form's own fields and answers true; for
    // anything else (a loose field, a nested form's field, bad values) it answers
    // false and moves no focus.
    function test_focusField_data() {
        return Hostile.rows([{ tag: "null", value: null }, { tag: "undefined", value: undefined },
                             { tag: "number", value: 42 }, { tag: "text", value: "nope" },
                             { tag: "record", value: {} }, { tag: "record with setFocus", value: { setFocus: () => {} } },
                             { tag: "loose field", loose: true }, { tag: "nested form's field", nested: true }])
    }
    function test_focusField(data) {
        const form = createTemporaryObject(formComponent, testCase)
        const loose = createTemporaryObject(fieldComponent, testCase)
        const item = data.loose ? loose : data.nested ? form.nested.fields()[0] : data.value
        compare(form.focusField(item), false)
        verify(!loose.activeFocus && !form.second.activeFocus)
        compare(form.focusField(form.second), true)
        verify(form.second.activeFocus)
    }

    // The first failing field is focused for validation: a date picker's
    // calendar or an autocomplete's list stays shut, so the error line that
    // validation reveals under it shows.
    function test_validationFocusKeepsPopupsShut_data() {
        const fields = [
            { tag: "date picker", text: "KyDatepicker { name: 'when' }" },
            { tag: "autocomplete", text: "KyAutocomplete { name: 'city'; source: ['Seoul', 'Busan'] }" },
        ]
        const rows = []
        for (const call of ["submit", "reportValidity"]) {
            for (const field of fields)
                rows.push({ tag: field.tag + ", " + call, text: field.text, call: call })
        }
        return rows
    }

    function test_validationFocusKeepsPopupsShut(data) {
        const form = createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Datepicker; import Kyrane.Core.Autocomplete; "
                                              + "import Kyrane.Core.Input; KyForm { property Item first: inner; Column { "
                                              + data.text.replace("{", "{ id: inner; required: true; ")
                                              + " KyInput { name: 'other'; required: true } } }", testCase)
        form[data.call]()
        const field = form.first
        verify(field.activeFocus, "the first failing field has the focus")
        compare(field.open, false)
        waitForRendering(field)
        compare(field.open, false)
        const line = Find.childNamed(field, "messageLine")
        verify(line && line.visible, "its error line shows")
    }

    // The line under a field wraps within the field's width, so fields side by
    // side keep their lines apart; a checkbox, as wide as its content,
    // widens to hold its line instead.
    function test_linesStayUnderTheirField_data() {
        const wide = "An error line much wider than the field it belongs to, by far"
        const input = "KyInput { id: first; error: '" + wide + "'; required: true; submitted: true }"
        const number = "KyInputNumber { id: first; step: 0.05; value: 0.07; touched: true }"
        const box = "KyCheckbox { id: first; text: 'Agree'; required: true; submitted: true }"
        const next = " KyInput { id: second }"
        return [
            { tag: "inputs in a Row", text: "Row { spacing: 8; " + input + next + " }", wraps: true },
            { tag: "inputs in a RowLayout", text: "RowLayout { anchors.fill: parent; spacing: 8; " + input + next + " }", wraps: true },
            { tag: "number fields in a Row", text: "Row { spacing: 8; " + number + next + " }", wraps: true },
            { tag: "checkboxes in a Row", text: "Row { spacing: 8; " + box + next + " }", wraps: false },
            { tag: "checkboxes in a RowLayout", text: "RowLayout { anchors.fill: parent; spacing: 8; " + box + next + " }", wraps: false },
        ]
    }

    function test_linesStayUnderTheirField(data) {
        const host = createTemporaryQmlObject("import QtQuick; import QtQuick.Layouts; import Kyrane.Core.Checkbox; "
                                              + "import Kyrane.Core.Input; import Kyrane.Core.InputNumber; "
                                              + "Item { width: 600; height: 200; property Item first: first; property Item second: second; "
                                              + data.text + " }", testCase)
        const first = host.first
        const line = Find.childNamed(first, "messageLine")
        verify(line && line.visible, "the line shows")
        tryVerify(() => line.x + line.width <= first.width)
        const end = line.mapToItem(host, line.width, 0).x
        verify(end <= host.second.mapToItem(host, 0, 0).x, "the line ends before the next field begins")
        compare(line.lineCount > 1, data.wraps)
        // A layout gives whole pixels.
        if (!data.wraps)
            verify(Math.abs(first.width - line.implicitWidth) < 1, "the field holds its line")
        compare(first.implicitHeight, line.y + line.height, "the field holds every line")
    }

    // A required field with a title made at no width (in a drawer not open
    // yet) and widened later lays its mark out without a binding loop.
    function test_requiredMarkFromNoWidth_data() {
        return [
            { tag: "input", type: "KyInput" },
            { tag: "text area", type: "KyTextarea" },
            { tag: "number", type: "KyInputNumber" },
            { tag: "checkbox", type: "KyCheckbox" },
            { tag: "select", type: "KySelect" },
            { tag: "autocomplete", type: "KyAutocomplete" },
            { tag: "date picker", type: "KyDatepicker" },
            { tag: "tree select", type: "KyTreeSelect" },
        ]
    }

    function test_requiredMarkFromNoWidth(data) {
        failOnWarning(/Binding loop/)
        failOnWarning(/Cannot create new component instance/)
        const host = createTemporaryQmlObject("import QtQuick; import Kyrane.Core; Item { width: 0; property Item field: inner; "
                                              + data.type + " { id: inner; width: parent.width; label: 'Name'; required: true } }",
                                              testCase)
        waitForRendering(testCase)
        host.width = 300
        waitForRendering(testCase)
        const title = titleOf(host.field)
        const mark = title.children[0]
        compare(mark.text, "*")
        compare(mark.x, Math.min(title.implicitWidth, title.width) + 2)
    }

    function test_formReset() {
        const form = createTemporaryObject(formComponent, testCase)
        resetSpy.target = form
        changedSpy.target = form.first
        form.first.value = "changed"
        form.first.touched = true
        form.second.submitted = true
        form.reset()
        compare(form.first.value, "a")
        compare(form.first.touched, false)
        compare(form.second.submitted, false)
        compare(resetSpy.count, 1)
        compare(changedSpy.count, 2, "reset writes the value like any code")
    }

    // A component's own fields are its working parts, not the form's: the form
    // neither lists, reports, submits nor resets them, and Enter in one submits
    // nothing. A host's fields stay the form's wherever the host declares them.
    function test_componentFieldsStayTheirs() {
        const form = createTemporaryObject(componentsForm, testCase)
        const hex = Find.childNamed(form.picker, "hexField")
        const jumper = form.pager.jumperField
        verify(hex && jumper && form.pager.sizeSelect)
        // What the user picks after the form is made.
        form.picker.setColor("#ff0000")
        form.table.applySelection(["1", "2"])
        form.tree.setChecked("b", true)
        const rowChecks = [0, 1].map(row => Find.childNamed(form.table, "table-row-indicator-" + row))
        const treeChecks = Find.childrenWhere(form.tree, item => item.formField === true)
        compare(rowChecks.map(box => box.checked), [true, true])
        compare(treeChecks.map(box => box.checked), [true, true])
        compare(hex.value, "#ff0000")

        compare(form.fields(), [form.title, form.street])
        compare(JSON.stringify(form.values()), '{"title":"Poster","street":"Main"}')
        compare(form.title.ownerForm(), form)
        compare(form.street.ownerForm(), form)
        for (const part of [hex, jumper, form.pager.sizeSelect, rowChecks[0], treeChecks[0]])
            compare(part.ownerForm(), null, part.objectName)

        submittedSpy.target = form
        jumper.setFocus()
        jumper.value = 3
        keyClick(Qt.Key_Return)
        compare(form.pager.activePage, 3)
        compare(submittedSpy.count, 0, "Enter in the Go-to field submits no form")

        form.title.value = "Changed"
        form.reset()
        compare(form.title.value, "Poster")
        compare(rowChecks.map(box => box.checked), [true, true], "the selected rows stay checked")
        compare(treeChecks.map(box => box.checked), [true, true], "the checked nodes stay checked")
        compare(hex.value, "#ff0000", "the hex field shows the colour")
        compare(form.picker.value, "#ff0000")
        compare(form.pager.activePage, 3)
    }

    // A field the host gives a narrow width, as a literal, a binding or later,
    // keeps its message and error lines to that width: they wrap under it and
    // never run over what stands beside it.
    function test_linesKeepToAGivenWidth_data() {
        const message = { message: "A helpful message that takes some room" }
        const error = { required: true, submitted: true }
        return [
            { tag: "input message", type: "KyInput", members: message },
            { tag: "input error", type: "KyInput", members: error },
            { tag: "text area message", type: "KyTextarea", members: message },
            { tag: "number error", type: "KyInputNumber", members: { value: 20, max: 3, touched: true } },
            { tag: "checkbox error", type: "KyCheckbox", members: Object.assign({ text: "Agree" }, error) },
            { tag: "switch error", type: "KySwitch", members: Object.assign({ label: "Sync" }, error) },
            { tag: "radio group error", type: "KyRadioGroup", members: error,
              fixed: "KyRadio { value: 'a'; text: 'A' }" },
        ]
    }

    function test_linesKeepToAGivenWidth(data) {
        const imports = "import Kyrane.Core.Checkbox; import Kyrane.Core.Input; import Kyrane.Core.InputNumber; "
                + "import Kyrane.Core.Radio; import Kyrane.Core.Switch; import Kyrane.Core.Textarea"
        const members = Object.assign({ width: 90 }, data.members)
        for (const way of Declare.ways) {
            const field = Declare.make(testCase, imports, data.type, data.fixed || "", members, way)
            const line = Find.childNamed(field, "messageLine")
            verify(line && line.visible, way + ": the line shows")
            verify(line.implicitWidth > 90, way + ": the text is wider than the field")
            compare(line.width, 90, way)
            verify(line.lineCount > 1, way + ": it wraps")
            compare(field.implicitHeight, line.y + line.height, way + ": the field holds every line")
        }
    }

    function test_formImplicitSize() {
        const form = createTemporaryObject(formComponent, testCase)
        verify(form.implicitWidth >= 240)
        verify(form.implicitHeight > 5 * 32)
    }

    // The shared rules, called as a table.
    function test_visualState_data() {
        return [
            { tag: "disabled wins", flags: [true, true, true, "error", true, true], state: "disabled" },
            { tag: "readonly", flags: [false, true, true, "error", true, true], state: "readonly" },
            { tag: "invalid over tone", flags: [false, false, true, "warning", true, true], state: "invalid" },
            { tag: "tone over focus", flags: [false, false, false, "success", true, true], state: "success" },
            { tag: "unlisted tone", flags: [false, false, false, "info", true, true], state: "info" },
            { tag: "empty tone", flags: [false, false, false, "", true, true], state: "" },
            { tag: "focus", flags: [false, false, false, "default", true, true], state: "focus" },
            { tag: "hover", flags: [false, false, false, "default", false, true], state: "hover" },
            { tag: "enabled", flags: [false, false, false, "default", false, false], state: "enabled" },
        ]
    }

    function test_visualState(data) {
        const f = data.flags
        compare(FieldRules.visualState(f[0], f[1], f[2], f[3], f[4], f[5]), data.state)
    }

    function test_pick_data() {
        return [
            { tag: "enabled", state: "enabled", index: 0 },
            { tag: "hover", state: "hover", index: 1 },
            { tag: "focus", state: "focus", index: 2 },
            { tag: "disabled", state: "disabled", index: 3 },
            { tag: "readonly", state: "readonly", index: 4 },
            { tag: "invalid", state: "invalid", index: 5 },
            { tag: "warning", state: "warning", index: 6 },
            { tag: "error", state: "error", index: 7 },
            { tag: "success", state: "success", index: 8 },
            { tag: "other", state: "info", index: 0 },
        ]
    }

    function test_pick(data) {
        compare(FieldRules.pick(data.state, [0, 1, 2, 3, 4, 5, 6, 7, 8]), data.index)
    }

    function test_textStatus_data() {
        // disabled, readonly, customError, required, text, minLength, maxLength, typeOk
        return [
            { tag: "disabled", args: [true, false, true, true, "", 3, 5, false], status: "" },
            { tag: "readonly", args: [false, true, true, true, "", 3, 5, false], status: "" },
            { tag: "custom first", args: [false, false, true, true, "", 3, 5, false], status: "custom" },
            { tag: "required empty", args: [false, false, false, true, "", 3, 5, true], status: "valueMissing" },
            { tag: "empty optional", args: [false, false, false, false, "", 3, 5, false], status: "" },
            { tag: "too short", args: [false, false, false, false, "ab", 3, 5, true], status: "tooShort" },
            { tag: "short before long", args: [false, false, false, false, "abcd", 6, 2, true], status: "tooShort" },
            { tag: "too long", args: [false, false, false, false, "abcdef", 3, 5, true], status: "tooLong" },
            { tag: "max zero", args: [false, false, false, false, "a", -1, 0, true], status: "tooLong" },
            { tag: "no limits", args: [false, false, false, false, "abcdef", -1, -1, true], status: "" },
            { tag: "surrogate pair counts two", args: [false, false, false, false, "\ud83d\ude00", 3, -1, true], status: "tooShort" },
            { tag: "type mismatch", args: [false, false, false, false, "abc", 3, 5, false], status: "typeMismatch" },
            { tag: "valid", args: [false, false, false, false, "abc", 3, 5, true], status: "" },
        ]
    }

    function test_textStatus(data) {
        const a = data.args
        compare(FieldRules.textStatus(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]), data.status)
    }

    function test_typeMatches_data() {
        return [
            { tag: "email", type: "email", text: "ana@example.com", ok: true },
            { tag: "email without domain dot", type: "email", text: "ana@localhost", ok: true },
            { tag: "email without at", type: "email", text: "ana.example.com", ok: false },
            { tag: "email with blank", type: "email", text: "ana @example.com", ok: false },
            { tag: "email two ats", type: "email", text: "a@b@c", ok: false },
            { tag: "url", type: "url", text: "https://example.com/a?b", ok: true },
            { tag: "url other scheme", type: "url", text: "mailto:ana@example.com", ok: true },
            { tag: "url without scheme", type: "url", text: "example.com", ok: false },
            { tag: "url with blank", type: "url", text: "http://a b", ok: false },
            { tag: "tel", type: "tel", text: "+82 (10) 1234-5678", ok: true },
            { tag: "tel letters", type: "tel", text: "call me", ok: false },
            { tag: "tel no digit", type: "tel", text: "()-", ok: false },
            { tag: "number", type: "number", text: "-12.5", ok: true },
            { tag: "number exponent", type: "number", text: "1e3", ok: true },
            { tag: "number leading point", type: "number", text: ".5", ok: true },
            { tag: "number comma", type: "number", text: "1,5", ok: false },
            { tag: "number word", type: "number", text: "twelve", ok: false },
            { tag: "text", type: "text", text: "anything", ok: true },
            { tag: "password", type: "password", text: "@@", ok: true },
            { tag: "unknown type", type: "colour", text: "@@", ok: true },
        ]
    }

    function test_typeMatches(data) {
        const frame = createTemporaryObject(plainFrame, testCase)
        compare(frame.typeMatches(data.type, data.text), data.ok)
    }
}
