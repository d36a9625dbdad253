import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The button, form and checkbox pages in the gallery's case view, over the real pack and catalog.
Item {
    id: root

    width: 1000
    height: 1400

    FamilySuite {
        id: testCase

        name: "PagesButtons"
        host: root
        reducedMotion: true
        canvasAtTop: true

        loadIds: product.pages.filter(function(route) {
            return /^(button|form|checkbox)\//.test(route.id)
        }).map(function(route) { return route.id })

        // Near the left edge: a button's centre may hold an item of its own content.
        function click(item) {
            verify(item.visible, item.objectName + " is shown")
            mouseClick(item, 6, item.height / 2)
        }

        // ---- Every route loads, in both languages and schemes ----

        function test_pageList() {
            compare(loadIds.length, 36, loadIds.join(", "))
        }

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.canvas.height > 48, "the canvas shows something")
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "no catalog key is missing: " + view.codeText)
            verify(view.descriptionText !== "" && view.descriptionText.indexOf("case.") !== 0, view.descriptionText)
            if (data.language === "ko")
                verify(/[가-힣]/.test(view.codeText + view.summaryText), "Korean texts")
            wait(0)
        }

        // ---- Code text at the page's initial arguments ----

        function test_initialCode_data() {
            const q = JSON.stringify
            return [
                { tag: "button/overview", id: "button/overview",
                  code: 'KyButton { text: "Save"; variant: "primary" }' },
                { tag: "button/variant", id: "button/variant", code: 'KyButton { text: "Button"; variant: "default" }' },
                { tag: "button/size", id: "button/size", code: 'KyButton { text: "Button"; size: "medium" }' },
                { tag: "button/disabled", id: "button/disabled", code: 'KyButton { text: "Button"; disabled: true }' },
                { tag: "button/loading", id: "button/loading", code: 'KyButton { text: "Saving"; loading: true }' },
                { tag: "button/full-width", id: "button/full-width",
                  code: 'ColumnLayout {\n    width: parent.width\n'
                        + '    KyButton { text: "Continue"; variant: "primary"; fullWidth: true }\n}' },
                { tag: "button/slot", id: "button/slot", code: 'KyButton { text: "Search"; icon.source: Icons.inputSearch }' },
                { tag: "button/icon-only", id: "button/icon-only",
                  code: 'KyButton {\n    text: "Close"\n    iconOnly: true\n    tooltip: "Close"\n    icon.source: Icons.modalClose\n}' },
                { tag: "button/click", id: "button/click",
                  code: 'KyButton { text: "Save"; onClicked: console.log("The save button was clicked.") }' },
                { tag: "button/methods unfocused", id: "button/methods", unfocused: true,
                  code: 'KyButton { id: actionButton; text: "Save"; onClicked: console.log("The save button was clicked.") }\n\n'
                        + 'actionButton.setFocus()   // move focus    → actionButton.activeFocus === true\n'
                        + 'actionButton.setBlur()    // clear focus    → actionButton.activeFocus === false\n'
                        + 'actionButton.setClick()   // click (ignored while disabled · loading)    → onClicked' },
                { tag: "button/methods ko", id: "button/methods", unfocused: true, language: "ko",
                  code: 'KyButton { id: actionButton; text: "저장하기"; onClicked: console.log("저장 버튼을 눌렀습니다.") }\n\n'
                        + 'actionButton.setFocus()   // 포커스 이동    → actionButton.activeFocus === true\n'
                        + 'actionButton.setBlur()    // 포커스 해제    → actionButton.activeFocus === false\n'
                        + 'actionButton.setClick()   // 클릭 실행 (disabled · loading 이면 무시)    → onClicked' },
                { tag: "form/overview", id: "form/overview",
                  code: 'KyForm {\n    id: profile\n'
                        + '    onSubmitted: (values) => console.log("submitted: " + JSON.stringify(values))\n'
                        + '    Column {\n        spacing: 12\n'
                        + '        KyInput { name: "name"; label: "Name"; required: true }\n'
                        + '        KyInput { name: "email"; label: "Email"; type: "email" }\n'
                        + '        KyInputNumber { name: "age"; label: "Age"; min: 0; max: 120 }\n'
                        + '        Row {\n            spacing: 8\n'
                        + '            KyButton { text: "Submit"; variant: "primary"; onClicked: profile.submit() }\n'
                        + '            KyButton { text: "Reset"; onClicked: profile.reset() }\n'
                        + '        }\n    }\n}' },
                { tag: "form/validation", id: "form/validation",
                  code: 'KyForm {\n    id: signUp\n    Column {\n        spacing: 12\n'
                        + '        KyInput { name: "user"; label: "Nickname"; required: true; min: 3 }\n'
                        + '        KyInput { name: "password"; label: "Password"; variant: "password"; required: true; min: 8 }\n'
                        + '        KyTextarea { name: "bio"; label: "Bio"; rows: 2; max: 60; counter: true }\n'
                        + '    }\n}\n\n'
                        + 'signUp.reportValidity()   // reveal every error, focus the first invalid field\n'
                        + 'signUp.checkValidity()    // every field valid? (silent)' },
                { tag: "form/events unfocused", id: "form/events", unfocused: true,
                  code: 'KyForm {\n    id: contact\n'
                        + '    onSubmitted: (values) => console.log("submitted: " + JSON.stringify(values))\n'
                        + '    onInvalid: (fields) => console.log("invalid: " + fields.map((field) => field.name).join(", "))\n'
                        + '    onDidReset: console.log("reset")\n'
                        + '    Column {\n        spacing: 12\n'
                        + '        KyInput { name: "name"; label: "Name"; required: true }\n'
                        + '        KyInput { name: "email"; label: "Email"; type: "email"; required: true }\n'
                        + '        Row {\n            spacing: 8\n'
                        + '            KyButton { text: "Submit"; variant: "primary"; onClicked: contact.submit() }\n'
                        + '            KyButton { text: "Reset"; onClicked: contact.reset() }\n'
                        + '        }\n    }\n}' },
                { tag: "form/methods unfocused", id: "form/methods", unfocused: true,
                  code: 'KyForm {\n    id: order\n    Column {\n        spacing: 12\n'
                        + '        KyInput { name: "item"; label: "Item"; value: "Desk lamp" }\n'
                        + '        KyInputNumber { name: "qty"; label: "Quantity"; value: 2; min: 1 }\n'
                        + '    }\n}\n\n'
                        + 'order.values()                 // { item, qty }\n'
                        + 'order.field("qty").value       // one field by name\n'
                        + 'order.fields().length          // every field in tree order\n'
                        + 'order.reset()                  // back to the initial values' },
                { tag: "checkbox/overview", id: "checkbox/overview", code: 'KyCheckbox { text: "I agree to the terms" }' },
                { tag: "checkbox/overview ko", id: "checkbox/overview", language: "ko",
                  code: 'KyCheckbox { text: "약관에 동의합니다" }' },
                { tag: "checkbox/state unfocused", id: "checkbox/state", unfocused: true,
                  code: 'KyCheckbox { text: "Disabled"; disabled: true }\n'
                        + 'KyCheckbox { text: "Disabled"; disabled: true; checked: true }\n'
                        + 'KyCheckbox { text: "Read only"; readonly: true }\n'
                        + 'KyCheckbox { text: "Read only"; readonly: true; checked: true }' },
                { tag: "checkbox/indeterminate", id: "checkbox/indeterminate",
                  code: 'KyCheckbox {\n    id: all\n    text: "Select all"\n'
                        + '    checked: a.checked && b.checked && c.checked\n'
                        + '    indeterminate: !checked && (a.checked || b.checked || c.checked)\n'
                        + '    onCheckedChanged: { a.checked = checked; b.checked = checked; c.checked = checked }\n}\n'
                        + 'KyCheckbox { id: a; text: "Design"; checked: true }\n'
                        + 'KyCheckbox { id: b; text: "Development" }\n'
                        + 'KyCheckbox { id: c; text: "QA" }' },
                { tag: "checkbox/events unfocused", id: "checkbox/events", unfocused: true,
                  code: 'KyCheckbox {\n    text: "Subscribe to the newsletter"\n'
                        + '    onChanged: (detail) => console.log("changed: checked " + detail.checked + " · indeterminate " + detail.indeterminate)\n'
                        + '    onFocused: console.log("focused")\n'
                        + '    onBlured: console.log("blured")\n}' },
                { tag: "checkbox/methods unfocused", id: "checkbox/methods", unfocused: true,
                  code: 'KyCheckbox { id: terms; text: "I agree to the terms"; required: true }\n\n'
                        + 'terms.toggle()               // flip checked\n'
                        + 'terms.setFocus()             // move focus\n'
                        + 'terms.checkValidity()        // valid? (silent)\n'
                        + 'terms.reportValidity()       // valid? and reveal the error\n'
                        + 'terms.getValidStatus()       // the status, or ""\n'
                        + 'terms.setCustomError()       // force the custom status\n'
                        + 'terms.clearCustomError()     // lift it' }
            ]
        }

        function test_initialCode(data) {
            if (data.language)
                I18n.forced = data.language
            const view = open(data.unfocused ? unfocused(data.id) : data.id)
            compare(view.codeText, data.code)
        }

        function test_languageSwitchRewritesCode() {
            const view = open("button/content")
            verify(view.codeText.indexOf('onClicked: console.log("Add: " + quantity.text + " pcs")') >= 0, view.codeText)
            verify(view.codeText.indexOf('onFinished: console.log("Upload finished")') >= 0)
            verify(view.codeText.indexOf('text: uploading.running ? "Uploading" : "Upload"') >= 0)
            verify(view.codeText.indexOf('console.log("Color: " + swatches[index])') >= 0)
            const page = view.story
            I18n.forced = "ko"
            compare(view.story, page, "the page stays")
            verify(view.codeText.indexOf('onClicked: console.log("담기: " + quantity.text + "개")') >= 0, view.codeText)
            verify(view.codeText.indexOf('text: uploading.running ? "업로드 중" : "업로드"') >= 0)
            compare(child(view, "addButton").text, "담기")
        }

        // ---- The code follows the controls ----

        function test_codeFollowsArgs_data() {
            return [
                { tag: "button overview: every flag", id: "button/overview",
                  args: { variant: "default", size: "large", disabled: true, loading: true, icon: true, iconOnly: true, tooltip: "Tip" },
                  code: 'KyButton {\n    text: "Save"\n    size: "large"\n    disabled: true\n    loading: true\n'
                        + '    icon.source: Icons.inputSearch\n    iconOnly: true\n    tooltip: "Tip"\n}' },
                { tag: "button overview: back to default variant", id: "button/overview", args: { variant: "default" },
                  code: 'KyButton { text: "Save" }' },
                { tag: "variant keeps its default", id: "button/variant", args: { variant: "borderless" },
                  code: 'KyButton { text: "Button"; variant: "borderless" }' },
                { tag: "disabled off prints false", id: "button/disabled", args: { disabled: false },
                  code: 'KyButton { text: "Button"; disabled: false }' },
                { tag: "disabled with a variant", id: "button/disabled", args: { variant: "primary" },
                  code: 'KyButton { text: "Button"; variant: "primary"; disabled: true }' },
                { tag: "loading with a size", id: "button/loading", args: { loading: false, size: "small" },
                  code: 'KyButton { text: "Saving"; loading: false; size: "small" }' },
                { tag: "full width off", id: "button/full-width", args: { fullWidth: false },
                  code: 'ColumnLayout {\n    width: parent.width\n'
                        + '    KyButton { text: "Continue"; variant: "primary"; fullWidth: false }\n}' },
                { tag: "slot without icon", id: "button/slot", args: { icon: false },
                  code: 'KyButton { text: "Search" }' },
                { tag: "slot without icon, with variant", id: "button/slot", args: { icon: false, variant: "primary", text: "Go" },
                  code: 'KyButton { text: "Go"; variant: "primary" }' },
                { tag: "icon-only without tooltip", id: "button/icon-only", args: { tooltip: "", size: "small" },
                  code: 'KyButton {\n    text: "Close"\n    iconOnly: true\n    size: "small"\n    icon.source: Icons.modalClose\n}' },
                { tag: "checkbox overview: every value", id: "checkbox/overview",
                  args: { checked: true, indeterminate: true, disabled: true, readonly: true, required: true, message: "Note" },
                  code: 'KyCheckbox {\n    text: "I agree to the terms"\n    checked: true\n    indeterminate: true\n'
                        + '    disabled: true\n    readonly: true\n    required: true\n    message: "Note"\n}' }
            ]
        }

        function test_codeFollowsArgs(data) {
            const view = open(data.id)
            for (const name in data.args)
                view.story.args[name] = data.args[name]
            compare(view.codeText, data.code)
        }

        function test_overviewSubjectFollowsArgs() {
            const view = open("button/overview")
            const button = child(view, "subject")
            compare(button.variant, "primary")
            compare(String(button.icon.source), "")
            view.story.args.icon = true
            compare(String(button.icon.source), String(Icons.inputSearch))
            view.story.args.size = "large"
            compare(button.height, 40)
            compare(view.story.controls.map(function(row) { return row.name }),
                    ["text", "variant", "size", "disabled", "loading", "icon", "iconOnly", "tooltip"])
            compare(view.story.controls[5].label, "icon.source")
        }

        function test_fullWidthSpansTheFrame() {
            const view = open("button/full-width")
            const button = child(view, "subject")
            const wide = button.width
            verify(wide > view.story.width - 40, "spans the frame: " + wide + " of " + view.story.width)
            view.story.args.fullWidth = false
            tryVerify(function() { return button.width < wide / 2 }, 1000, "natural width")
        }

        // ---- Events and console lines ----

        function test_buttonClickLogs() {
            const view = open("button/click")
            click(child(view, "subject"))
            compare(consoleLines(view), ["The save button was clicked."])
            I18n.forced = "ko"
            click(child(view, "subject"))
            compare(consoleLines(view), ["The save button was clicked.", "저장 버튼을 눌렀습니다."],
                    "a line keeps its language")
        }

        function test_contentButtons() {
            const view = open("button/content")
            click(child(view, "addButton"))
            compare(consoleLines(view), ["Add: 1 pcs"])
            const quantity = child(view, "quantity")
            quantity.text = "7"
            click(child(view, "addButton"))
            compare(consoleLines(view)[1], "Add: 7 pcs")
            verify(quantity.validator.bottom === 1 && quantity.validator.top === 99)

            const color = child(view, "colorButton")
            for (let i = 0; i < 4; ++i)
                click(color)
            compare(consoleLines(view).slice(-4), ["Color: #e23b31", "Color: #1677ff", "Color: #2f9e44", "Color: #5a2a82"])

            const upload = child(view, "uploadButton")
            compare(upload.text, "Upload")
            click(upload)
            compare(upload.text, "Uploading")
            click(upload)
            tryCompare(upload, "text", "Upload", 4000)
            const done = consoleLines(view).filter(function(line) { return line === "Upload finished" })
            compare(done.length, 1, "a restarted run logs once")
            compare(upload.progress, 1)
        }

        function test_buttonMethods() {
            const view = open(unfocused("button/methods"))
            const readBack = child(view, "readback")
            compare(readBack.text, "actionButton.activeFocus === false")
            click(child(view, "method-setFocus"))
            tryCompare(readBack, "text", "actionButton.activeFocus === true")
            click(child(view, "method-setBlur"))
            tryCompare(readBack, "text", "actionButton.activeFocus === false")
            click(child(view, "method-setClick"))
            compare(consoleLines(view), ["The save button was clicked."])
        }

        function test_focusedMethodRoutes_data() {
            return [
                { tag: "button setFocus", id: "button/methods", shown: ["method-setFocus"],
                  hidden: ["method-setBlur", "method-setClick"], lines: ["setFocus()"], gone: ["setBlur()", "setClick()"] },
                { tag: "button setBlur keeps setFocus", id: "button/methods/setBlur", shown: ["method-setFocus", "method-setBlur"],
                  hidden: ["method-setClick"], lines: ["setFocus()", "setBlur()"], gone: ["setClick()"] },
                { tag: "button setClick", id: "button/methods/setClick", shown: ["method-setClick"],
                  hidden: ["method-setFocus", "method-setBlur"], lines: ["setClick()", "id: actionButton"], gone: ["setFocus()"] },
                { tag: "form field", id: "form/methods/field", shown: ["method-field"],
                  hidden: ["method-values", "method-fields", "method-reset"], lines: ['order.field("qty").value', "KyForm {"],
                  gone: ["order.values()", "order.fields()", "order.reset()"] },
                { tag: "form fields", id: "form/methods/fields", shown: ["method-fields"],
                  hidden: ["method-values", "method-field", "method-reset"], lines: ["order.fields().length"],
                  gone: ["order.field(", "order.values()"] },
                { tag: "checkbox clearCustomError keeps setCustomError", id: "checkbox/methods/clearCustomError",
                  shown: ["method-setCustomError", "method-clearCustomError"],
                  hidden: ["method-toggle", "method-setFocus", "method-checkValidity", "method-reportValidity", "method-getValidStatus"],
                  lines: ["terms.setCustomError()", "terms.clearCustomError()", "id: terms"],
                  gone: ["terms.toggle()", "terms.getValidStatus()", "terms.checkValidity()"] },
                { tag: "checkbox getValidStatus", id: "checkbox/methods/getValidStatus", shown: ["method-getValidStatus"],
                  hidden: ["method-toggle", "method-setCustomError"], lines: ["terms.getValidStatus()"],
                  gone: ["terms.toggle()", "terms.reportValidity()"] }
            ]
        }

        function test_focusedMethodRoutes(data) {
            const view = open(data.id)
            for (const name of data.shown)
                verify(child(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!child(view, name).visible, name + " hidden")
            for (const text of data.lines)
                verify(view.codeText.indexOf(text) >= 0, text + " in\n" + view.codeText)
            for (const text of data.gone)
                verify(view.codeText.indexOf(text) < 0, text + " not in\n" + view.codeText)
        }

        function test_formOverviewSubmit() {
            const view = open("form/overview")
            click(child(view, "submitButton"))
            compare(consoleLines(view), [], "an invalid form logs nothing here")
            child(view, "nameField").value = "Kim"
            click(child(view, "submitButton"))
            compare(consoleLines(view).length, 1)
            const line = consoleLines(view)[0]
            verify(line.indexOf("submitted: ") === 0, line)
            const values = JSON.parse(line.slice("submitted: ".length))
            compare(values.name, "Kim")
        }

        function test_formEventsRoutes_data() {
            return [
                { tag: "submitted", id: "form/events", fill: true, action: "submitButton", startsWith: "submitted: " },
                { tag: "submitted route ignores invalid", id: "form/events", fill: false, action: "submitButton", none: true },
                { tag: "invalid", id: "form/events/invalid", fill: false, action: "submitButton", line: "invalid: name, email" },
                { tag: "invalid route ignores reset", id: "form/events/invalid", fill: false, action: "resetButton", none: true },
                { tag: "didReset", id: "form/events/didReset", fill: false, action: "resetButton", line: "reset" }
            ]
        }

        function test_formEventsRoutes(data) {
            const view = open(data.id)
            if (data.fill) {
                child(view, "nameField").value = "Kim"
                child(view, "emailField").value = "kim@example.com"
            }
            click(child(view, data.action))
            const lines = consoleLines(view)
            if (data.none) {
                compare(lines, [])
            } else if (data.line) {
                compare(lines, [data.line])
            } else {
                compare(lines.length, 1)
                verify(lines[0].indexOf(data.startsWith) === 0, lines[0])
            }
        }

        function test_formEventsFocusedCode() {
            const view = open("form/events/invalid")
            verify(view.codeText.indexOf("onInvalid: (fields) => ") >= 0, view.codeText)
            verify(view.codeText.indexOf("onSubmitted") < 0, view.codeText)
            verify(view.codeText.indexOf("onDidReset") < 0, view.codeText)
            verify(view.codeText.indexOf("onClicked: contact.submit()") >= 0)
        }

        function test_formMethodsLog() {
            const view = open(unfocused("form/methods"))
            click(child(view, "method-values"))
            click(child(view, "method-field"))
            click(child(view, "method-fields"))
            compare(consoleLines(view), ['values() → {"item":"Desk lamp","qty":2}', 'field("qty").value → 2',
                                         "fields().length → 2"])
            child(view, "qtyField").value = 5
            click(child(view, "method-reset"))
            compare(child(view, "qtyField").value, 2)
            compare(consoleLines(view).length, 3, "reset logs nothing")
        }

        function test_formValidation() {
            const view = open("form/validation")
            click(child(view, "method-checkValidity"))
            compare(consoleLines(view), ["checkValidity() → false"])
            verify(!child(view, "userField").invalid, "checkValidity shows nothing")
            click(child(view, "method-reportValidity"))
            compare(consoleLines(view)[1], "reportValidity() → false")
            verify(child(view, "userField").invalid)
            verify(child(view, "passwordField").invalid)
            tryVerify(function() { return child(view, "userField").hasFocus || child(view, "userField").activeFocus },
                      1000, "the first invalid field takes the focus")
        }

        function test_checkboxEventsRoutes_data() {
            return [
                { tag: "changed", id: "checkbox/events", lines: ["changed: checked true · indeterminate false"] },
                { tag: "focused", id: "checkbox/events/focused", lines: ["focused"] },
                { tag: "blured", id: "checkbox/events/blured", lines: ["blured"] }
            ]
        }

        function test_checkboxEventsRoutes(data) {
            const view = open(data.id)
            const box = child(view, "subject")
            box.setFocus()
            box.toggle()
            box.setBlur()
            compare(consoleLines(view), data.lines)
            const handlers = (view.codeText.match(/on[A-Z][a-z]+:/g) || [])
            compare(handlers.length, 1, view.codeText)
        }

        function test_checkboxMethods() {
            const view = open(unfocused("checkbox/methods"))
            const terms = child(view, "terms")
            click(child(view, "method-checkValidity"))
            verify(!terms.invalid, "silent")
            click(child(view, "method-reportValidity"))
            verify(terms.invalid, "the error shows")
            click(child(view, "method-getValidStatus"))
            compare(consoleLines(view), ["checkValidity() → false", "reportValidity() → false",
                                         'getValidStatus() → "valueMissing"'])
            click(child(view, "method-toggle"))
            verify(terms.checked)
            click(child(view, "method-checkValidity"))
            click(child(view, "method-reportValidity"))
            click(child(view, "method-getValidStatus"))
            compare(consoleLines(view).slice(-3), ["checkValidity() → true", "reportValidity() → true",
                                                   'getValidStatus() → ""'])
            click(child(view, "method-setCustomError"))
            click(child(view, "method-getValidStatus"))
            compare(consoleLines(view).slice(-1), ['getValidStatus() → "custom"'])
            click(child(view, "method-clearCustomError"))
            click(child(view, "method-getValidStatus"))
            compare(consoleLines(view).slice(-1), ['getValidStatus() → ""'])
            click(child(view, "method-setFocus"))
            tryVerify(function() { return terms.hasFocus })
        }

        // ---- Checkbox property pages ----

        function test_checkboxOverviewFollowsTheUser() {
            const view = open("checkbox/overview")
            const box = child(view, "subject")
            mouseClick(box)
            compare(box.checked, true)
            compare(view.story.args.checked, true)
            compare(view.codeText, 'KyCheckbox { text: "I agree to the terms"; checked: true }')

            // The row drives the box again after the click.
            view.story.args.checked = false
            compare(box.checked, false)
            view.story.args.indeterminate = true
            compare(box.indeterminate, true)
            mouseClick(box)
            compare(box.indeterminate, false)
            compare(box.checked, true)
            compare(view.story.args.indeterminate, false)
            compare(view.story.args.checked, true)
        }

        function test_checkboxStateRoutes_data() {
            return [
                { tag: "disabled", id: "checkbox/state", member: "disabled", shown: ["featureTarget0", "featureTarget1"],
                  hidden: ["featureTarget2", "featureTarget3"],
                  code: 'KyCheckbox { text: "Disabled"; disabled: true }\nKyCheckbox { text: "Disabled"; disabled: true; checked: true }',
                  edited: 'KyCheckbox { text: "Disabled"; disabled: false }\nKyCheckbox { text: "Disabled"; disabled: false; checked: true }' },
                { tag: "readonly", id: "checkbox/properties/readonly", member: "readonly", shown: ["featureTarget2", "featureTarget3"],
                  hidden: ["featureTarget0", "featureTarget1"],
                  code: 'KyCheckbox { text: "Read only"; readonly: true }\nKyCheckbox { text: "Read only"; readonly: true; checked: true }',
                  edited: 'KyCheckbox { text: "Read only"; readonly: false }\nKyCheckbox { text: "Read only"; readonly: false; checked: true }' }
            ]
        }

        function test_checkboxStateRoutes(data) {
            const view = open(data.id)
            for (const name of data.shown)
                verify(child(view, name).visible, name)
            for (const name of data.hidden)
                verify(!child(view, name).visible, name)
            compare(view.codeText, data.code)
            const rows = view.story.visibleControls
            compare(rows.length, 1)
            compare(rows[0].name, data.member)
            compare(rows[0].type, "bool")
            view.story.setControlValue(rows[0], false)
            for (const name of data.shown)
                compare(child(view, name)[data.member], false, "the one row sets both boxes")
            compare(view.codeText, data.edited)
        }

        function test_selectAll() {
            const view = open("checkbox/indeterminate")
            const all = child(view, "all"), a = child(view, "a"), b = child(view, "b"), c = child(view, "c")
            verify(all.indeterminate, "only the first row is checked")
            verify(!all.checked)
            mouseClick(b)
            mouseClick(c)
            verify(all.checked, "every row checked")
            verify(!all.indeterminate)
            // Still bound: unchecking one row unchecks the box, whose handler clears every row.
            mouseClick(b)
            verify(!all.checked)
            tryVerify(function() { return !a.checked && !b.checked && !c.checked }, 1000, "every row cleared")
            verify(!all.checked && !all.indeterminate)
        }

        function test_selectAllAfterAClick() {
            const view = open("checkbox/indeterminate")
            const all = child(view, "all"), a = child(view, "a"), b = child(view, "b"), c = child(view, "c")
            mouseClick(all)
            verify(all.checked && !all.indeterminate)
            tryVerify(function() { return a.checked && b.checked && c.checked }, 1000, "every row checked")
            mouseClick(b)
            verify(!b.checked)
            // The click repaints b: a rendered frame lets any deferred update of "all" run.
            waitForRendering(view)
            verify(all.checked, "the click replaced the binding")
            verify(!b.checked)
        }
    }
}
