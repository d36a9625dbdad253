import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The autocomplete pages: routes, code texts, the overview's rows, focused
// routes, the lists the samples offer, the console and the method buttons.
Item {
    id: root

    width: 1000
    height: 900

    FamilySuite {
        id: suite

        name: "AutocompletePages"
        component: "Autocomplete"
        host: root
        reducedMotion: true
        catalogMessages: true

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_routeList() {
            compare(routeIds().length, 18, "6 pages become 18 routes")
            for (const id of ["autocomplete/overview", "autocomplete/properties/min", "autocomplete/properties/caseSensitive",
                              "autocomplete/properties/loading", "autocomplete/events/selected", "autocomplete/methods/setBlur",
                              "autocomplete/methods/clearCustomError"])
                verify(routeIds().indexOf(id) >= 0, id)
        }

        function test_defaultsSample() {
            const sample = defaultsSample("Autocomplete")
            compare(sample.label, "City")
            compare(sample.filter("s"), ["Seoul", "Busan"])
        }

        function test_overviewImportsAndDocs() {
            const view = open("autocomplete/overview")
            compare(view.importLines, ["import Kyrane.Core.Autocomplete", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.autocomplete.overview"))
            compare(view.story.controls.find(r => r.name === "status").options, ["default", "warning", "error", "success"])
        }

        function test_code_data() {
            const nine = '["Seoul","Busan","Incheon","Daegu","Daejeon","Gwangju","Suwon","Ulsan","Sejong"]'
            const six = '["Seoul","Busan","Incheon","Daegu","Daejeon","Gwangju"]'
            const two = '["Seoul","Busan"]'
            return [
                { tag: "autocomplete/overview", whole: false, code: [
                    "KyAutocomplete { source: " + nine + '; placeholder: "City"; highlightMatches: true }'] },
                { tag: "autocomplete/trigger", whole: true, code: [
                    "KyAutocomplete { source: " + six + '; placeholder: "trigger: focus" }',
                    "KyAutocomplete {", "    source: " + six, '    trigger: "input"', "    min: 2",
                    '    placeholder: "trigger: input · min 2"', "}"] },
                { tag: "autocomplete/highlight", whole: false, code: [
                    'KyAutocomplete { source: ["Seoul","Busan","Incheon","Daegu","Daejeon","Sejong"]; value: "Se"; highlightMatches: true }'] },
                { tag: "autocomplete/state", whole: true, code: [
                    "KyAutocomplete { source: " + two + '; value: "Seoul"; disabled: true }',
                    "KyAutocomplete { source: " + two + '; value: "Seoul"; readonly: true }',
                    "KyAutocomplete { source: " + two + '; value: "Seoul"; status: "error" }',
                    "KyAutocomplete { source: " + two + '; loading: true; placeholder: "Loading options…" }'] },
                { tag: "autocomplete/events", whole: true, code: [
                    "KyAutocomplete {", '    source: ["Seoul","Busan","Incheon","Daegu","Daejeon"]',
                    '    onChanged: (detail) => console.log("changed: " + detail.value + " (valid: " + detail.isValid + ")")',
                    '    onSelected: (detail) => console.log("selected: " + detail.value)', "}"] },
                { tag: "autocomplete/methods", whole: true, code: [
                    'KyAutocomplete { id: city; source: ["Seoul","Busan","Incheon"]; required: true }', "",
                    "city.setFocus()              // move focus",
                    "city.setBlur()               // clear focus",
                    "city.checkValidity()         // valid? (silent)",
                    "city.reportValidity()        // valid? and reveal the error",
                    'city.getValidStatus()        // the status, or ""',
                    "city.setCustomError()        // force the custom status",
                    "city.clearCustomError()      // lift it"] },
            ]
        }

        function test_code(data) {
            compare(open(data.tag, data.whole).codeText.split("\n"), data.code)
        }

        function test_overviewRows_data() {
            return [
                { tag: "input", row: "trigger", value: "input", text: 'trigger: "input"' },
                { tag: "min", row: "min", value: 2, text: "min: 2" },
                { tag: "debounce", row: "debounceTime", value: 300, text: "debounceTime: 300" },
                { tag: "warning", row: "status", value: "warning", text: 'status: "warning"' },
                { tag: "large", row: "size", value: "large", text: 'size: "large"' },
                { tag: "loading", row: "loading", value: true, text: "loading: true" },
            ]
        }

        function test_overviewRows(data) {
            const view = open("autocomplete/overview")
            setRow(view, data.row, data.value)
            verify(view.codeText.indexOf(data.text) >= 0, view.codeText)
            compare(child(view, "subject")[data.row], data.value)
        }

        // Neither the field's text nor a pick writes back into the rows.
        function test_overviewKeepsRows() {
            const view = open("autocomplete/overview")
            const field = child(view, "subject")
            field.setFocus()
            verify(field.open)
            compare(field.filteredList.length, 9)
            typeText("da")
            compare(field.filteredList, ["Daegu", "Daejeon"])
            keyClick(Qt.Key_Return)
            compare(field.value, "Daegu")
            compare(view.codeText, "KyAutocomplete { source: " + JSON.stringify(view.story.cities)
                    + '; placeholder: "City"; highlightMatches: true }')
        }

        function test_triggerFields() {
            const view = open("autocomplete/trigger", true)
            const onFocus = child(view, "sample-focus")
            onFocus.setFocus()
            compare(onFocus.filteredList.length, 6)
            verify(onFocus.open)
            const onInput = child(view, "sample-input")
            onInput.setFocus()
            verify(!onInput.open)
            typeText("D")
            verify(!onInput.open)
            typeText("a")
            verify(onInput.open)
            compare(onInput.filteredList, ["Daegu", "Daejeon"])
            keyClick(Qt.Key_Escape)
        }

        function test_highlight_data() {
            return [
                { tag: "folded case", route: "autocomplete/highlight", cs: false, typed: "", list: ["Seoul", "Sejong"], bold: "<b>Se</b>oul" },
                // The caseSensitive route puts highlightMatches back to its default, off.
                { tag: "exact case keeps the preset", route: "autocomplete/properties/caseSensitive", cs: true, typed: "", list: ["Seoul", "Sejong"], bold: "Seoul" },
                { tag: "exact case, typed lower", route: "autocomplete/properties/caseSensitive", cs: true, typed: "se", list: [], bold: "Seoul" },
            ]
        }

        function test_highlight(data) {
            const view = open(data.route)
            const field = child(view, "subject")
            if (data.cs)
                setRow(view, "caseSensitive", true)
            field.setFocus()
            if (data.typed !== "") {
                field.__editor.selectAll()
                typeText(data.typed)
            }
            compare(field.filteredList, data.list)
            compare(field.markup("Seoul"), data.bold)
            keyClick(Qt.Key_Escape)
        }

        function test_stateRoutes_data() {
            const all = ["sample-disabled", "sample-readonly", "sample-status", "sample-loading"]
            return [
                { tag: "autocomplete/state", shown: "sample-disabled", all: all },
                { tag: "autocomplete/properties/readonly", shown: "sample-readonly", all: all },
                { tag: "autocomplete/properties/status", shown: "sample-status", all: all },
                { tag: "autocomplete/properties/loading", shown: "sample-loading", all: all },
            ]
        }

        function test_stateRoutes(data) {
            const view = open(data.tag)
            for (const name of data.all)
                compare(child(view, name).visible, name === data.shown, name)
            const lines = view.codeText.split("\n")
            compare(lines.length, 1, view.codeText)
        }

        function test_stateLooks() {
            const view = open("autocomplete/state", true)
            compare(child(view, "sample-disabled").visualState, "disabled")
            compare(child(view, "sample-status").visualState, "error")
            verify(child(view, "sample-status").checkValidity())
            const loading = child(view, "sample-loading")
            loading.setFocus()
            verify(loading.open)
            tryCompare(loading.__list.popup, "height", 40)
            loading.setBlur()
        }

        function test_eventsLog_data() {
            return [
                { tag: "whole page", id: "autocomplete/events", whole: true,
                  log: ["changed: B (valid: true)", "changed: Bu (valid: true)", "changed: Busan (valid: true)", "selected: Busan"] },
                { tag: "changed route", id: "autocomplete/events", whole: false,
                  log: ["changed: B (valid: true)", "changed: Bu (valid: true)", "changed: Busan (valid: true)"] },
                { tag: "selected route", id: "autocomplete/events/selected", whole: false, log: ["selected: Busan"] },
            ]
        }

        function test_eventsLog(data) {
            const view = open(data.id, data.whole)
            const field = child(view, "subject")
            field.setFocus()
            typeText("Bu")
            keyClick(Qt.Key_Return)
            compare(consoleLines(view), data.log)
        }

        function test_methods() {
            const view = open("autocomplete/methods", true)
            const city = child(view, "city")
            mouseClick(child(view, "method-checkValidity"))
            mouseClick(child(view, "method-getValidStatus"))
            compare(consoleLines(view), ["checkValidity() → false", 'getValidStatus() → "valueMissing"'])
            compare(city.invalid, false)
            mouseClick(child(view, "method-reportValidity"))
            compare(city.invalid, true)
            compare(city.errorText, "This field is required")
            mouseClick(child(view, "method-setCustomError"))
            mouseClick(child(view, "method-getValidStatus"))
            mouseClick(child(view, "method-clearCustomError"))
            mouseClick(child(view, "method-getValidStatus"))
            compare(consoleLines(view).slice(-2), ['getValidStatus() → "custom"', 'getValidStatus() → "valueMissing"'])
            mouseClick(child(view, "method-setFocus"))
            verify(city.hasFocus)
            tryVerify(() => city.open)
            // The open list lies over the buttons: the call is made as the button makes it.
            child(view, "method-setBlur").clicked()
            verify(!city.hasFocus)
            verify(!city.open)
        }

        function test_methodRoutes_data() {
            return [
                { tag: "autocomplete/methods/setBlur", shown: ["method-setFocus", "method-setBlur"] },
                { tag: "autocomplete/methods/clearCustomError", shown: ["method-setCustomError", "method-clearCustomError"] },
                { tag: "autocomplete/methods/getValidStatus", shown: ["method-getValidStatus"] },
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.tag)
            for (const name of ["method-setFocus", "method-setBlur", "method-checkValidity", "method-reportValidity",
                                "method-getValidStatus", "method-setCustomError", "method-clearCustomError"])
                compare(child(view, name).visible, data.shown.indexOf(name) >= 0, name)
        }
    }
}
