import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The input, text-area and number-input pages in the gallery's case view: loading in both
// languages and schemes, code texts, controls, focused routes, console lines and method calls.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1400

    FamilySuite {
        id: testCase
        name: "TextEntryPages"
        host: root
        reducedMotion: true
        catalogMessages: true

        readonly property var components: ["Input", "Textarea", "Input Number"]

        function routeIds() {
            return product.pages.filter(r => r.kind === "case" && testCase.components.indexOf(r.component) >= 0)
                                .map(r => r.id)
        }

        function row(view, name) {
            return view.story.visibleControls.find(r => r.name === name)
        }

        // Every text a sample shows, walking the canvas.
        function shownTexts(object, into) {
            const names = ["text", "label", "placeholder", "message", "value"]
            for (const name of names) {
                const v = object[name]
                if (typeof v === "string" && v !== "")
                    into.push(v)
            }
            const children = object.children || []
            for (let i = 0; i < children.length; ++i)
                shownTexts(children[i], into)
            return into
        }

        function test_routeList() {
            const ids = routeIds()
            compare(ids.length, 62, "10 + 8 + 6 pages become 62 routes")
            for (const id of ["input/overview", "input/methods/getStatus", "textarea/properties/max",
                              "input-number/properties/rounding", "input-number/methods/setFocus"])
                verify(ids.indexOf(id) >= 0, id)
        }

        function test_loads(data) {
            const view = loadedView(data)
            const code = view.codeText
            verify(view.canvas.visible)
            for (const text of shownTexts(view.story, []))
                verify(!/^(sample|imports|docs)\.[A-Za-z.]+$/.test(text), "a catalog key on the canvas: " + text)
            if (data.language === "ko" && data.id.indexOf("/overview") > 0)
                verify(/[가-힣]/.test(code), "Korean sample texts in the code")
            if (view.story.docs !== "")
                verify(!/^docs\./.test(view.story.docs))
            saveSnapshot(view, data)
        }

        function test_overviewImportsAndDocs_data() {
            return [
                { tag: "input", id: "input/overview", module: "import Kyrane.Core.Input", docs: "docs.input.overview" },
                { tag: "textarea", id: "textarea/overview", module: "import Kyrane.Core.Textarea", docs: "docs.textarea.overview" },
                { tag: "input number", id: "input-number/overview", module: "import Kyrane.Core.InputNumber", docs: "docs.inputNumber.overview" }
            ]
        }

        function test_overviewImportsAndDocs(data) {
            const view = open(data.id)
            compare(view.importLines, [data.module, "import Kyrane.Core"])
            compare(view.story.docs, I18n.t(data.docs))
            verify(view.story.docs.indexOf("## Properties") >= 0)
        }

        function test_defaultCode_data() {
            const paragraph = "The content of this area is being fetched. It stays readable until the spinner masks it."
            return [
                { tag: "input/overview", code: 'KyInput { label: "Name"; placeholder: "Enter your name" }' },
                { tag: "input/variant", code: [
                    'KyInput { placeholder: "Enter your name" }',
                    'KyInput { variant: "password"; value: "bodkin5" }',
                    'KyInput { variant: "search" }'].join("\n") },
                { tag: "input/size", code: 'KyInput { label: "Name"; placeholder: "Enter your name"; size: "medium" }' },
                { tag: "input/status", code: [
                    'KyInput { value: "default" }',
                    'KyInput { value: "warning"; status: "warning" }',
                    'KyInput { value: "error"; status: "error" }',
                    'KyInput { value: "success"; status: "success" }'].join("\n") },
                { tag: "input/clearable", code: 'KyInput { clearable: true; value: "Clear me"; onClear: console.log("clear") }' },
                { tag: "textarea/overview", code: 'KyTextarea { label: "Bio"; placeholder: "Tell us about yourself" }' },
                { tag: "textarea/rows", code: 'KyTextarea { rows: 2; value: "' + paragraph + '" }' },
                { tag: "textarea/size", code: 'KyTextarea { label: "Bio"; placeholder: "Tell us about yourself"; size: "medium" }' },
                { tag: "textarea/resize", code: 'KyTextarea { resize: "both"; rows: 3; placeholder: "Drag the corner" }' },
                { tag: "input-number/overview", code: [
                    "KyInputNumber {",
                    '    label: "Quantity"',
                    "    value: 1",
                    "    min: 0",
                    "    max: 100",
                    "}"].join("\n") }
            ]
        }

        function test_defaultCode(data) {
            compare(open(data.tag).codeText, data.code)
        }

        function test_wholeMethodsCode_data() {
            return [
                { tag: "input/methods", code: [
                    'KyInput { id: nameField; label: "Name"; required: true }',
                    "",
                    "nameField.setFocus()           // move focus",
                    "nameField.setBlur()            // clear focus",
                    "nameField.checkValidity()      // valid? (silent)",
                    "nameField.reportValidity()     // valid? and reveal the error",
                    "nameField.setCustomError()     // force the custom status",
                    "nameField.clearCustomError()   // lift it",
                    'nameField.getStatus()          // the status, or ""'].join("\n") },
                { tag: "textarea/methods", code: [
                    'KyTextarea { id: bioField; label: "Bio"; rows: 2; required: true }',
                    "",
                    "bioField.setFocus()           // move focus",
                    "bioField.setBlur()            // clear focus",
                    "bioField.checkValidity()      // valid? (silent)",
                    "bioField.reportValidity()     // valid? and reveal the error",
                    "bioField.setCustomError()     // force the custom status",
                    "bioField.clearCustomError()   // lift it",
                    'bioField.getStatus()          // the status, or ""'].join("\n") },
                { tag: "input-number/methods", code: [
                    'KyInputNumber { id: qty; label: "Quantity"; value: 1; min: 0; max: 20 }',
                    "",
                    "qty.stepUp()        // + step",
                    "qty.stepUp(5)       // + 5 × step",
                    "qty.stepDown()      // − step",
                    "qty.setClear()      // empty the field",
                    "qty.setFocus()      // move focus"].join("\n") },
                { tag: "input/events", code: [
                    "KyInput {",
                    '    label: "Email"; type: "email"; required: true; clearable: true',
                    '    onChanged: (detail) => console.log("changed: " + detail.value + " (valid: " + detail.isValid + ")")',
                    '    onFocused: (detail) => console.log("focused")',
                    '    onBlured: (detail) => console.log("blured: status " + detail.status)',
                    '    onClear: console.log("clear")',
                    "}"].join("\n") },
                { tag: "input-number/events", code: [
                    "KyInputNumber {",
                    '    label: "Quantity"; value: 1; min: 0; max: 5',
                    '    onChanged: (detail) => console.log("changed: " + detail.value + " (valid: " + detail.isValid + ")")',
                    '    onFocused: (detail) => console.log("focused")',
                    '    onBlured: (detail) => console.log("blured: status " + detail.status)',
                    "}"].join("\n") },
                { tag: "input/validation", code: [
                    'KyInput { label: "Name"; required: true; placeholder: "Enter your name" }',
                    "KyInput {",
                    '    label: "Nickname"',
                    "    min: 3",
                    "    max: 8",
                    '    message: "3 to 8 characters"',
                    "}",
                    'KyInput { label: "Email"; type: "email"; error: "That does not look like an email address" }',
                    "",
                    "// reveals the error without waiting for a blur",
                    "nameField.reportValidity()"].join("\n") },
                { tag: "input-number/state", code: [
                    'KyInputNumber { value: 1; size: "small" }',
                    'KyInputNumber { value: 1; size: "large" }',
                    "KyInputNumber { value: 1; disabled: true }",
                    "KyInputNumber { value: 1; readonly: true }",
                    'KyInputNumber { value: 1; status: "error" }'].join("\n") }
            ]
        }

        // Pages with records, opened whole: every sample, handler and call.
        function test_wholeMethodsCode(data) {
            compare(open(data.tag, true).codeText, data.code)
        }

        function test_koreanCode_data() {
            return [
                { tag: "input/overview", code: 'KyInput { label: "이름"; placeholder: "이름을 입력하세요" }' },
                { tag: "textarea/events", code: [
                    "KyTextarea {",
                    '    label: "소개"; rows: 3; max: 40; counter: true',
                    '    onChanged: (detail) => console.log("changed: " + detail.length + "자 (valid: " + detail.isValid + ")")',
                    "}"].join("\n") },
                { tag: "input-number/methods", code: [
                    'KyInputNumber { id: qty; label: "수량"; value: 1; min: 0; max: 20 }',
                    "",
                    "qty.stepUp()        // + step",
                    "qty.stepUp(5)       // + 5 × step"].join("\n") }
            ]
        }

        function test_koreanCode(data) {
            I18n.forced = "ko"
            compare(open(data.tag).codeText, data.code)
        }

        function test_languageSwitchRewritesCode() {
            const view = open("input/methods", true)
            const page = view.story
            I18n.forced = "ko"
            compare(view.story, page, "the page stays")
            compare(view.codeText.split("\n")[0], 'KyInput { id: nameField; label: "이름"; required: true }')
            compare(child(view, "nameField").label, "이름")
        }

        // The first route of each page with feature records, and the narrower ones worth pinning.
        function test_focusedRoutes_data() {
            const note = ["", "// reveals the error without waiting for a blur", "nameField.reportValidity()"]
            return [
                { tag: "input/state", shown: ["sample-disabled"], hidden: ["sample-readonly", "sample-borderless"],
                  controls: ["disabled"], code: 'KyInput { value: "Disabled"; disabled: true }' },
                { tag: "input/properties/readonly", shown: ["sample-readonly"], hidden: ["sample-disabled", "sample-borderless"],
                  controls: ["readonly"], code: 'KyInput { value: "Read only"; readonly: true }' },
                { tag: "input/properties/borderless", shown: ["sample-borderless"], hidden: ["sample-disabled", "sample-readonly"],
                  controls: ["borderless"], code: 'KyInput { placeholder: "Borderless"; borderless: true }' },
                { tag: "input/affix", shown: ["sample-prefix"], hidden: ["sample-suffix"], controls: ["prefix"],
                  code: ["KyInput {", '    placeholder: "name@example.com"', "    prefix: KyIcon { source: Icons.inputSearch }", "}"].join("\n") },
                { tag: "input/properties/suffix", shown: ["sample-suffix"], hidden: ["sample-prefix"], controls: ["suffix"],
                  code: ["KyInput {", '    value: "42"', '    suffix: Text { text: "USD"; color: Theme.semantic.textSubtle }', "}"].join("\n") },
                { tag: "input/validation", shown: ["nameField", "method-nameField"],
                  hidden: ["nickField", "emailField", "method-nickField", "method-emailField"], controls: ["required"],
                  code: ['KyInput { label: "Name"; required: true; placeholder: "Enter your name" }'].concat(note).join("\n") },
                { tag: "input/properties/max", values: { nickField: { min: -1, max: 8 } }, shown: ["nickField", "method-nickField"],
                  hidden: ["nameField", "emailField", "method-nameField", "method-emailField"], controls: ["max"],
                  code: ["KyInput {", '    label: "Nickname"', "    min: -1", "    max: 8", '    message: "3 to 8 characters"', "}"]
                        .concat(note).join("\n") },
                { tag: "input/properties/error", shown: ["emailField", "method-emailField"],
                  hidden: ["nameField", "nickField", "method-nameField", "method-nickField"], controls: ["error"],
                  code: ['KyInput { label: "Email"; type: "text"; error: "That does not look like an email address" }']
                        .concat(note).join("\n") },
                { tag: "textarea/counter", shown: ["subject"], hidden: [], controls: ["counter"],
                  code: ["KyTextarea {", "    counter: true", "    max: 80", "    rows: 3", '    placeholder: "Tell us about yourself"', "}"].join("\n") },
                { tag: "textarea/properties/max", shown: ["subject"], hidden: [], controls: ["max"], values: { subject: { counter: false, max: 80 } },
                  code: ["KyTextarea {", "    counter: false", "    max: 80", "    rows: 3", '    placeholder: "Tell us about yourself"', "}"].join("\n") },
                { tag: "textarea/properties/status", shown: ["sample-status"], hidden: ["sample-disabled", "sample-readonly"],
                  controls: ["status"], code: 'KyTextarea { rows: 2; value: "error"; status: "error" }' },
                { tag: "input-number/range", shown: ["subject"], hidden: [], controls: ["min"],
                  values: { subject: { min: 0, max: 9007199254740991, step: 1 } },
                  code: ["KyInputNumber {", '    label: "Quantity"', "    value: 4", "    min: 0", "    max: 9007199254740991", "    step: 1", "}"].join("\n") },
                { tag: "input-number/properties/step", shown: ["subject"], hidden: [], controls: ["step"],
                  code: ["KyInputNumber {", '    label: "Quantity"', "    value: 4", "    min: -9007199254740991", "    max: 9007199254740991", "    step: 2", "}"].join("\n") },
                { tag: "input-number/decimal", shown: ["subject"], hidden: [], controls: ["decimalPlaces"],
                  code: ["KyInputNumber {", '    label: "Price"', "    value: 19.999", "    step: 0.05", "    decimalPlaces: 2", '    rounding: ""', "}"].join("\n") },
                { tag: "input-number/properties/rounding", shown: ["subject"], hidden: [], controls: ["rounding", "decimalPlaces"],
                  code: ["KyInputNumber {", '    label: "Price"', "    value: 19.999", "    step: 0.05", "    decimalPlaces: 2", '    rounding: "round"', "}"].join("\n") },
                { tag: "input-number/state", shown: ["sample-small", "sample-large"],
                  hidden: ["sample-disabled", "sample-readonly", "sample-status"], controls: ["size"],
                  code: ['KyInputNumber { value: 1; size: "small" }', 'KyInputNumber { value: 1; size: "large" }'].join("\n") },
                { tag: "input-number/properties/status", shown: ["sample-status"],
                  hidden: ["sample-small", "sample-large", "sample-disabled", "sample-readonly"], controls: ["status"],
                  code: 'KyInputNumber { value: 1; status: "error" }' }
            ]
        }

        function test_focusedRoutes(data) {
            const view = open(data.tag)
            verify(view.focused)
            for (const name of data.shown)
                verify(child(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!child(view, name).visible, name + " hidden")
            compare(view.story.visibleControls.map(r => r.name), data.controls)
            compare(view.codeText, data.code)
            // Members the route does not show fall back to their documented defaults in the preview too.
            const values = data.values || {}
            for (const name in values) {
                for (const member in values[name])
                    compare(child(view, name)[member], values[name][member], name + "." + member)
            }
        }

        function test_variantMasksPassword() {
            const view = open("input/variant")
            const password = child(view, "sample-password")
            compare(password.isPassword, true)
            let editor = null
            for (const child of findChildrenOf(password))
                if (child.echoMode !== undefined && child.hasOwnProperty("maximumLength")) editor = child
            verify(editor !== null)
            compare(editor.echoMode, TextInput.Password)
            compare(editor.text, "bodkin5")
            verify(view.codeText.indexOf('value: "bodkin5"') > 0)
        }

        function findChildrenOf(object) {
            let all = []
            const children = object.children || []
            for (let i = 0; i < children.length; ++i)
                all = all.concat([children[i]], findChildrenOf(children[i]))
            return all
        }

        function test_numberRangeFallsBackOffRoute() {
            const view = open("input-number/range")
            const field = child(view, "subject")
            compare(field.max, 9007199254740991)
            compare(field.step, 1)
            compare(field.min, 0)
            setRow(view, "min", 2)
            compare(field.min, 2)
            verify(view.codeText.indexOf("    min: 2\n") > 0)
        }

        function test_directControls_data() {
            return [
                { tag: "input-number/state", name: "size", type: "select", value: "large",
                  code: ['KyInputNumber { value: 1; size: "large" }', 'KyInputNumber { value: 1; size: "large" }'].join("\n") },
                { tag: "input/affix", name: "prefix", type: "bool", value: false,
                  code: ["KyInput {", '    placeholder: "name@example.com"', "    prefix: []", "}"].join("\n") },
                { tag: "input/state", name: "disabled", type: "bool", value: false,
                  code: 'KyInput { value: "Disabled"; disabled: false }' }
            ]
        }

        function test_directControls(data) {
            const view = open(data.tag)
            const control = row(view, data.name)
            verify(control.direct)
            compare(control.type, data.type)
            view.story.setControlValue(control, data.value)
            compare(view.codeText, data.code)
            if (data.name === "size") {
                compare(child(view, "sample-small").size, "large")
                compare(child(view, "sample-large").size, "large")
            }
            if (data.name === "prefix")
                compare(child(view, "sample-prefix").prefix.length, 0)
        }

        function test_controlEdits_data() {
            return [
                { tag: "input/overview size", id: "input/overview", name: "size", value: "large",
                  code: 'KyInput { label: "Name"; placeholder: "Enter your name"; size: "large" }' },
                { tag: "input/overview label emptied", id: "input/overview", name: "label", value: "",
                  code: 'KyInput { placeholder: "Enter your name" }' },
                { tag: "input/overview bool", id: "input/overview", name: "clearable", value: true,
                  code: 'KyInput { label: "Name"; placeholder: "Enter your name"; clearable: true }' },
                { tag: "input/overview type", id: "input/overview", name: "type", value: "email",
                  code: 'KyInput { label: "Name"; placeholder: "Enter your name"; type: "email" }' },
                { tag: "textarea/overview max", id: "textarea/overview", name: "max", value: 120,
                  code: 'KyTextarea { label: "Bio"; placeholder: "Tell us about yourself"; max: 120 }' },
                { tag: "textarea/overview rows", id: "textarea/overview", name: "rows", value: 6,
                  code: 'KyTextarea { label: "Bio"; placeholder: "Tell us about yourself"; rows: 6 }' },
                { tag: "input-number/overview step", id: "input-number/overview", name: "decimalPlaces", value: 0,
                  code: ["KyInputNumber {", '    label: "Quantity"', "    value: 1", "    min: 0", "    max: 100", "    decimalPlaces: 0", "}"].join("\n") },
                { tag: "input-number/overview rounding", id: "input-number/overview", name: "rounding", value: "floor",
                  code: ["KyInputNumber {", '    label: "Quantity"', "    value: 1", "    min: 0", "    max: 100", '    rounding: "floor"', "}"].join("\n") },
                { tag: "input/size", id: "input/size", name: "size", value: "small",
                  code: 'KyInput { label: "Name"; placeholder: "Enter your name"; size: "small" }' },
                { tag: "textarea/rows", id: "textarea/rows", name: "rows", value: 5, code: null },
                { tag: "textarea/resize", id: "textarea/resize", name: "resize", value: "none",
                  code: 'KyTextarea { resize: "none"; rows: 3; placeholder: "Drag the corner" }' },
                { tag: "input-number/decimal rounding", id: "input-number/decimal", name: "decimalPlaces", value: 1,
                  code: ["KyInputNumber {", '    label: "Price"', "    value: 19.999", "    step: 0.05", "    decimalPlaces: 1", '    rounding: ""', "}"].join("\n") }
            ]
        }

        function test_controlEdits(data) {
            const view = open(data.id)
            setRow(view, data.name, data.value)
            compare(child(view, "subject")[data.name], data.value, "the sample follows the row")
            if (data.code !== null)
                compare(view.codeText, data.code)
            else
                verify(view.codeText.indexOf(data.name + ": " + data.value) > 0)
        }

        function test_overviewDefaultsRestoreCode_data() {
            return [
                { tag: "input", id: "input/overview", name: "required", on: true, off: false },
                { tag: "textarea", id: "textarea/overview", name: "status", on: "warning", off: "default" },
                { tag: "input number", id: "input-number/overview", name: "step", on: 5, off: 1 }
            ]
        }

        function test_overviewDefaultsRestoreCode(data) {
            const view = open(data.id)
            const before = view.codeText
            setRow(view, data.name, data.on)
            verify(view.codeText !== before)
            setRow(view, data.name, data.off)
            compare(view.codeText, before)
        }

        function test_inputOverviewFollowsTyping() {
            const view = open("input/overview")
            const field = child(view, "subject")
            field.setFocus()
            keyClick(Qt.Key_H)
            keyClick(Qt.Key_I)
            compare(field.value, "hi")
            compare(view.story.args.value, "hi")
            compare(view.story.controlValue(row(view, "value")), "hi")
            compare(view.codeText, 'KyInput { label: "Name"; placeholder: "Enter your name"; value: "hi" }')
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(view.story.args.value, "")
            compare(view.codeText, 'KyInput { label: "Name"; placeholder: "Enter your name" }')
            // The row still drives the preview after typing.
            setRow(view, "value", "again")
            compare(field.value, "again")
        }

        function test_textareaOverviewFollowsTyping() {
            const view = open("textarea/overview")
            const field = child(view, "subject")
            field.setFocus()
            keyClick(Qt.Key_A)
            compare(view.story.args.value, "a")
            compare(view.codeText, 'KyTextarea { label: "Bio"; placeholder: "Tell us about yourself"; value: "a" }')
            setRow(view, "value", "row text")
            compare(field.value, "row text")
        }

        function test_numberOverviewKeepsLastNumber() {
            const view = open("input-number/overview")
            const field = child(view, "subject")
            field.stepUp(2)
            compare(field.value, 3)
            compare(view.story.args.value, 3)
            verify(view.codeText.indexOf("    value: 3\n") > 0)
            field.setClear()
            compare(field.value, "")
            compare(view.story.args.value, 3, "an empty field leaves the last number")
            verify(view.codeText.indexOf("    value: 3\n") > 0)
            setRow(view, "value", 7)
            compare(field.value, 7, "the row drives the preview again")
        }

        function test_inputEvents_data() {
            return [
                { tag: "whole page", id: "input/events", whole: true, typed: ["focused", "changed: a (valid: false)", "blured: status typeMismatch"],
                  cleared: ["focused", "blured: status typeMismatch", "changed:  (valid: false)", "clear", "focused"] },
                { tag: "changed", id: "input/events", member: "changed", typed: ["changed: a (valid: false)"], cleared: ["changed:  (valid: false)"] },
                { tag: "focused", id: "input/events/focused", member: "focused", typed: ["focused"], cleared: ["focused", "focused"] },
                { tag: "blured", id: "input/events/blured", member: "blured", typed: ["blured: status typeMismatch"],
                  cleared: ["blured: status typeMismatch"] },
                { tag: "clear", id: "input/events/clear", member: "clear", typed: [], cleared: ["clear"] }
            ]
        }

        // Typing, focusing and leaving the field, then the clear button of the focused field.
        function test_inputEvents(data) {
            const view = open(data.id, data.whole)
            const field = child(view, "subject")
            field.setFocus()
            keyClick(Qt.Key_A)
            field.setBlur()
            compare(consoleLines(view), data.typed)
            field.setFocus()
            const clearButton = findChild(field, "clearButton")
            verify(clearButton.visible)
            mouseClick(clearButton)
            compare(field.value, "")
            // The console keeps the last five lines.
            compare(consoleLines(view), data.typed.concat(data.cleared).slice(-5))
            const handlers = view.codeText.split("\n").filter(l => /^\s+on[A-Z]/.test(l))
            if (data.whole) {
                compare(handlers.length, 4)
                return
            }
            // The code keeps only the focused handler.
            compare(handlers.length, 1)
            verify(handlers[0].indexOf("on" + data.member.charAt(0).toUpperCase() + data.member.slice(1) + ":") > 0, handlers[0])
        }

        function test_textareaAndNumberEvents_data() {
            return [
                { tag: "textarea", id: "textarea/events", whole: true, key: Qt.Key_B,
                  lines: ["focused", "changed: 1 characters (valid: true)", "blured: status "] },
                { tag: "textarea changed", id: "textarea/events", key: Qt.Key_B, lines: ["changed: 1 characters (valid: true)"] },
                { tag: "textarea blured", id: "textarea/events/blured", key: Qt.Key_B, lines: ["blured: status "] },
                { tag: "number", id: "input-number/events", whole: true, key: Qt.Key_9,
                  lines: ["focused", "changed: 19 (valid: false)", "blured: status rangeOverflow"] },
                { tag: "number changed", id: "input-number/events", key: Qt.Key_9, lines: ["changed: 19 (valid: false)"] },
                { tag: "number focused", id: "input-number/events/focused", key: Qt.Key_9, lines: ["focused"] }
            ]
        }

        function test_textareaAndNumberEvents(data) {
            const view = open(data.id, data.whole)
            const field = child(view, "subject")
            field.setFocus()
            keyClick(Qt.Key_End)
            keyClick(data.key)
            field.setBlur()
            compare(consoleLines(view), data.lines)
        }

        function test_consoleKeepsLanguageOfEachLine() {
            const view = open("textarea/events", true)
            const field = child(view, "subject")
            field.setFocus()
            keyClick(Qt.Key_C)
            I18n.forced = "ko"
            keyClick(Qt.Key_D)
            compare(consoleLines(view), ["focused", "changed: 1 characters (valid: true)", "changed: 2자 (valid: true)"])
        }

        function test_clearablePageLogsClear() {
            const view = open("input/clearable")
            const field = child(view, "subject")
            field.setFocus()
            mouseClick(findChild(field, "clearButton"))
            compare(field.value, "")
            compare(consoleLines(view), ["clear"])
        }

        function test_inputMethods() {
            const view = open("input/methods", true)
            const field = child(view, "nameField")
            const readback = child(view, "readback")
            compare(readback.text, "nameField.hasFocus === false   nameField.valid === false")
            verify(!field.showsError, "no error line at load")
            mouseClick(child(view, "method-getStatus"))
            mouseClick(child(view, "method-checkValidity"))
            verify(!field.showsError, "checkValidity stays silent")
            mouseClick(child(view, "method-reportValidity"))
            verify(field.showsError)
            mouseClick(child(view, "method-setCustomError"))
            mouseClick(child(view, "method-getStatus"))
            mouseClick(child(view, "method-clearCustomError"))
            mouseClick(child(view, "method-getStatus"))
            compare(consoleLines(view), ['getStatus() → "valueMissing"', "checkValidity() → false", "reportValidity() → false",
                                  'getStatus() → "custom"', 'getStatus() → "valueMissing"'])
            mouseClick(child(view, "method-setFocus"))
            verify(field.hasFocus)
            compare(readback.text, "nameField.hasFocus === true   nameField.valid === false")
            keyClick(Qt.Key_Z)
            compare(readback.text, "nameField.hasFocus === true   nameField.valid === true")
            mouseClick(child(view, "method-getStatus"))
            compare(consoleLines(view)[4], 'getStatus() → ""')
        }

        function test_textareaMethods() {
            const view = open("textarea/methods", true)
            const field = child(view, "bioField")
            mouseClick(child(view, "method-checkValidity"))
            mouseClick(child(view, "method-reportValidity"))
            verify(field.showsError)
            mouseClick(child(view, "method-setFocus"))
            verify(field.hasFocus)
            keyClick(Qt.Key_Q)
            mouseClick(child(view, "method-getStatus"))
            compare(consoleLines(view), ["checkValidity() → false", "reportValidity() → false", 'getStatus() → ""'])
            compare(view.codeText.split("\n")[0], 'KyTextarea { id: bioField; label: "Bio"; rows: 2; required: true }')
            compare(view.codeText.split("\n")[2], "bioField.setFocus()           // move focus")
        }

        function test_numberMethods() {
            const view = open("input-number/methods", true)
            const readback = child(view, "readback")
            compare(readback.text, "qty.value === 1   qty.number === 1")
            mouseClick(child(view, "method-stepUp5"))
            compare(readback.text, "qty.value === 6   qty.number === 6")
            mouseClick(child(view, "method-setClear"))
            compare(readback.text, 'qty.value === ""   qty.number === null')
            mouseClick(child(view, "method-stepUp"))
            compare(readback.text, "qty.value === 1   qty.number === 1")
            mouseClick(child(view, "method-stepDown"))
            compare(readback.text, "qty.value === 0   qty.number === 0")
            mouseClick(child(view, "method-setFocus"))
            verify(child(view, "qty").hasFocus)
            compare(findChild(view.story, "output"), null, "this page has no console")
        }

        function test_methodRoutes_data() {
            return [
                { tag: "input/methods", shown: ["method-setFocus"], calls: ["nameField.setFocus()"] },
                { tag: "input/methods/setBlur", shown: ["method-setFocus", "method-setBlur"],
                  calls: ["nameField.setFocus()", "nameField.setBlur()"] },
                { tag: "input/methods/clearCustomError", shown: ["method-setCustomError", "method-clearCustomError"],
                  calls: ["nameField.setCustomError()", "nameField.clearCustomError()"] },
                { tag: "textarea/methods/getStatus", shown: ["method-getStatus"], calls: ["bioField.getStatus()"] },
                { tag: "input-number/methods", shown: ["method-stepUp", "method-stepUp5"], calls: ["qty.stepUp()", "qty.stepUp(5)"] },
                { tag: "input-number/methods/setClear", shown: ["method-setClear"], calls: ["qty.setClear()"] },
                { tag: "input/methods whole", id: "input/methods", whole: true,
                  shown: ["method-setFocus", "method-setBlur", "method-checkValidity", "method-reportValidity",
                          "method-setCustomError", "method-clearCustomError", "method-getStatus"],
                  calls: ["nameField.setFocus()", "nameField.setBlur()", "nameField.checkValidity()", "nameField.reportValidity()",
                          "nameField.setCustomError()", "nameField.clearCustomError()", "nameField.getStatus()"] },
                { tag: "input-number/methods whole", id: "input-number/methods", whole: true,
                  shown: ["method-stepUp", "method-stepUp5", "method-stepDown", "method-setClear", "method-setFocus"],
                  calls: ["qty.stepUp()", "qty.stepUp(5)", "qty.stepDown()", "qty.setClear()", "qty.setFocus()"] }
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.id || data.tag, data.whole)
            const all = ["method-setFocus", "method-setBlur", "method-checkValidity", "method-reportValidity",
                         "method-setCustomError", "method-clearCustomError", "method-getStatus",
                         "method-stepUp", "method-stepUp5", "method-stepDown", "method-setClear"]
            for (const name of all) {
                const button = findChild(view.story, name)
                if (button)
                    compare(button.visible, data.shown.indexOf(name) >= 0, name)
            }
            const codeLines = view.codeText.split("\n")
            compare(codeLines[1], "")
            compare(codeLines.slice(2).map(l => l.split("//")[0].trim()), data.calls)
        }
    }
}
