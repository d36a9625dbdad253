import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The select pages in the gallery's case view: loading in both languages and schemes, code
// texts, focused routes, console lines, read-backs and method calls.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase
        name: "SelectPages"
        host: root
        component: "Select"
        reducedMotion: true
        catalogMessages: true
        koreanCode: true

        readonly property string options3: [
            '    KyOption { value: "apple"; label: "Apple" }',
            '    KyOption { value: "banana"; label: "Banana" }',
            '    KyOption { value: "cherry"; label: "Cherry" }'].join("\n")

        function rowCenter(select, index) {
            const view = select.__listPart.item.view
            return { x: view.width / 2, y: (index + 0.5) * select.controlHeight, view: view }
        }

        function clickRow(select, index) {
            const at = rowCenter(select, index)
            mouseClick(at.view, at.x, at.y)
        }

        function test_routeList() {
            const ids = routeIds()
            compare(ids.length, 22, "9 pages become 22 routes")
            for (const id of ["select/overview", "select/state", "select/properties/required", "select/list-state",
                              "select/properties/empty", "select/tags", "select/properties/hide", "select/events/inputChanged",
                              "select/methods/closeDropdown", "select/methods/getStatus"])
                verify(ids.indexOf(id) >= 0, id)
        }

        function test_overviewImportsAndDocs() {
            const view = open("select/overview")
            compare(view.importLines, ["import Kyrane.Core.Select", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.select.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
            compare(view.story.controls.find(r => r.name === "status").options, ["default", "error"])
        }

        function test_code_data() {
            const fourOptions = options3 + "\n" + '    KyOption { value: "durian"; label: "Durian"; disabled: true }'
            return [
                { tag: "select/overview", code: ["KySelect {", '    placeholder: "Pick a fruit"', fourOptions, "}"].join("\n") },
                { tag: "select/mode", code: [
                    "KySelect {", '    defaultValue: "apple"', options3, "}",
                    "KySelect {", '    mode: "searchable"', '    placeholder: "Type to filter"', options3, "}",
                    "KySelect {", '    mode: "multiple"', '    defaultValue: ["apple", "cherry"]', options3, "}",
                    "KySelect {", '    mode: "tag"', '    placeholder: "Type and press Enter"', options3, "}"].join("\n") },
                { tag: "select/size", code: [
                    "KySelect {", '    size: "medium"', '    defaultValue: "apple"', '    KyOption { value: "apple"; label: "Apple" }', "}",
                    "KySelect {", '    mode: "multiple"', '    size: "medium"', '    defaultValue: ["apple", "banana"]',
                    '    KyOption { value: "apple"; label: "Apple" }', '    KyOption { value: "banana"; label: "Banana" }', "}"].join("\n") },
                { tag: "select/clearable", code: [
                    "KySelect {", "    clearable: true", '    defaultValue: "banana"', '    onCleared: console.log("cleared")',
                    '    KyOption { value: "apple"; label: "Apple" }', '    KyOption { value: "banana"; label: "Banana" }', "}"].join("\n") },
                // The route of maxTagCount puts the other registered member back to its default.
                { tag: "select/tags", code: [
                    "KySelect {", '    mode: "multiple"', '    defaultValue: ["apple", "banana", "cherry"]', "    maxTagCount: 2",
                    "    hide: false", fourOptions.replace("; disabled: true", ""), "}"].join("\n") }
            ]
        }

        function test_code(data) {
            compare(open(data.tag).codeText, data.code)
        }

        function test_wholeCode_data() {
            const apple = '    KyOption { value: "apple"; label: "Apple" }'
            return [
                { tag: "select/state", code: [
                    "KySelect {", '    defaultValue: "apple"', "    disabled: true", apple, "}",
                    "KySelect {", '    defaultValue: "apple"', "    readonly: true", apple, "}",
                    "KySelect {", '    defaultValue: "apple"', '    status: "error"', apple, "}",
                    "KySelect {", "    id: fruit", "    required: true", '    placeholder: "Pick a fruit"', apple, "}",
                    "", "fruit.reportValidity()"].join("\n") },
                { tag: "select/list-state", code: [
                    "KySelect {", "    loading: true", '    placeholder: "Loading options…"', apple, "}",
                    'KySelect { empty: true; placeholder: "No options" }'].join("\n") },
                { tag: "select/events", code: [
                    "KySelect {",
                    '    mode: "multiple"; clearable: true',
                    '    onOpened: console.log("opened")',
                    '    onSelected: (detail) => console.log("selected: " + detail.selectedOptions.map((o) => o.label).join(", "))',
                    '    onRemoved: (detail) => console.log("removed: " + detail.item.label)',
                    '    onCleared: console.log("cleared")',
                    '    onInputChanged: (text) => console.log("input: " + text)',
                    options3,
                    "}"].join("\n") },
                { tag: "select/methods", code: [
                    "KySelect {", "    id: fruit", '    mode: "multiple"', options3, "}", "",
                    'fruit.setValue(["apple", "cherry"])   // select by values',
                    "fruit.clearValue()                    // empty the selection",
                    "fruit.openDropdown()                  // open the list",
                    "fruit.closeDropdown()                 // close it",
                    'fruit.getStatus()                     // the status, or ""'].join("\n") }
            ]
        }

        function test_wholeCode(data) {
            compare(open(data.tag, true).codeText, data.code)
        }

        function test_koreanCode() {
            I18n.forced = "ko"
            compare(open("select/clearable").codeText.split("\n"), [
                "KySelect {", "    clearable: true", '    defaultValue: "banana"', '    onCleared: console.log("cleared")',
                '    KyOption { value: "apple"; label: "사과" }', '    KyOption { value: "banana"; label: "바나나" }', "}"])
        }

        function test_overviewCodeFollowsRows_data() {
            return [
                { tag: "tag mode first", row: "mode", value: "tag", line: 1, text: '    mode: "tag"' },
                { tag: "maxTagCount 1", row: "maxTagCount", value: 1, line: 2, text: "    maxTagCount: 1" },
                { tag: "small", row: "size", value: "small", line: 2, text: '    size: "small"' },
                { tag: "error", row: "status", value: "error", line: 2, text: '    status: "error"' }
            ]
        }

        function test_overviewCodeFollowsRows(data) {
            const view = open("select/overview")
            setRow(view, data.row, data.value)
            compare(view.codeText.split("\n")[data.line], data.text)
            compare(child(view, "subject")[data.row], data.value)
            setRow(view, "maxTagCount", 0)
            verify(view.codeText.indexOf("maxTagCount") < 0, "0 prints nothing")
        }

        function test_focusedRoutes_data() {
            return [
                { tag: "select/state", shown: ["sample-disabled"], hidden: ["sample-readonly", "sample-status", "fruit", "method-reportValidity"] },
                { tag: "select/properties/readonly", shown: ["sample-readonly"], hidden: ["sample-disabled", "sample-status", "fruit"] },
                { tag: "select/properties/required", shown: ["fruit", "method-reportValidity"], hidden: ["sample-disabled", "sample-readonly", "sample-status"] },
                { tag: "select/list-state", shown: ["sample-loading"], hidden: ["sample-empty"] },
                { tag: "select/properties/empty", shown: ["sample-empty"], hidden: ["sample-loading"] },
                { tag: "select/methods/closeDropdown", shown: ["method-openDropdown", "method-closeDropdown"],
                  hidden: ["method-setValue", "method-clearValue", "method-getStatus"] }
            ]
        }

        function test_focusedRoutes(data) {
            const view = open(data.tag)
            verify(view.focused)
            for (const name of data.shown)
                verify(child(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!child(view, name).visible, name + " hidden")
        }

        function test_tagsFold() {
            const select = child(open("select/tags"), "subject")
            compare(select.value, ["apple", "banana", "cherry"])
            const fold = findChild(select, "foldTag")
            verify(fold.visible)
            compare(fold.text, "+1")
            const hiding = child(open("select/properties/hide"), "subject")
            compare(hiding.hide, true)
            verify(!findChild(hiding, "foldTag").visible, "maxTagCount back at 0 shows every tag")
            hiding.openDropdown()
            compare(hiding.__listPart.item.rows.map(o => o.value), ["durian"], "hide takes the picks out")
            hiding.closeDropdown()
        }

        function test_clearableLogsOnce() {
            const view = open("select/clearable")
            const select = child(view, "subject")
            compare(select.value, "banana")
            const mark = findChild(select, "clearMark")
            verify(mark !== null && mark.visible)
            mouseClick(mark)
            compare(select.value, "")
            compare(consoleLines(view), ["cleared"])
            verify(!mark.visible)
        }

        function test_eventsLog_data() {
            return [
                { tag: "whole page", id: "select/events", whole: true,
                  log: ["opened", "selected: Apple", "selected: Apple, Cherry", "removed: Apple", "cleared"] },
                { tag: "selected route", id: "select/events/selected", whole: false,
                  log: ["selected: Apple", "selected: Apple, Cherry"] },
                { tag: "removed route", id: "select/events/removed", whole: false, log: ["removed: Apple"] }
            ]
        }

        function test_eventsLog(data) {
            const view = open(data.id, data.whole)
            const select = child(view, "subject")
            mouseClick(select.__box)
            clickRow(select, 0)
            clickRow(select, 2)
            clickRow(select, 0)
            select.clearValue()
            compare(consoleLines(view), data.log)
        }

        function test_inputChangedLogs() {
            const view = open("select/events/inputChanged")
            const select = child(view, "subject")
            select.setFocus()
            keyClick("c")
            keyClick("h")
            compare(consoleLines(view), ["input: c", "input: ch"])
            keyClick(Qt.Key_Escape)
        }

        function test_methods() {
            const view = open("select/methods", true)
            const readback = child(view, "readback")
            compare(readback.text, "fruit.value === []")
            mouseClick(child(view, "method-setValue"))
            compare(readback.text, 'fruit.value === ["apple","cherry"]')
            mouseClick(child(view, "method-clearValue"))
            compare(readback.text, "fruit.value === []")
            mouseClick(child(view, "method-getStatus"))
            compare(consoleLines(view), ['getStatus() → ""'])
            mouseClick(child(view, "method-openDropdown"))
            verify(child(view, "fruit").__open)
            child(view, "fruit").closeDropdown()
            verify(!child(view, "fruit").__open)
        }

        function test_reportValidityRevealsError() {
            const view = open("select/properties/required")
            const fruit = child(view, "fruit")
            compare(fruit.invalid, false)
            mouseClick(child(view, "method-reportValidity"))
            compare(fruit.invalid, true)
            compare(fruit.showsError, true)
            compare(fruit.errorText, "This field is required")
        }
    }
}
