import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The dropdown pages: routes, code texts, the overview's rows, focused routes,
// picks in the console and the method buttons.
Item {
    id: root

    width: 1000
    height: 900

    FamilySuite {
        id: suite

        name: "DropdownPages"
        component: "Dropdown"
        host: root
        reducedMotion: true
        catalogMessages: true

        function test_routeList() {
            compare(routeIds(), ["dropdown/overview", "dropdown/size", "dropdown/properties/borderless", "dropdown/position",
                                 "dropdown/properties/trigger", "dropdown/events", "dropdown/methods",
                                 "dropdown/methods/close", "dropdown/methods/select"])
        }

        function test_defaultsSample() {
            const sample = defaultsSample("Dropdown")
            compare(sample.title, "Actions")
            sample.open()
            tryCompare(sample, "isOpen", true)
            sample.close()
        }

        function test_overviewImportsAndDocs() {
            const view = open("dropdown/overview")
            compare(view.importLines, ["import Kyrane.Core.Dropdown", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.dropdown.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
        }

        function test_code_data() {
            const item = (text, value) => '        KyButton { text: "' + text + '"; variant: "borderless"; fullWidth: true; onClicked: actions.select("' + value + '") }'
            return [
                { tag: "dropdown/overview", whole: false, code: [
                    "KyDropdown {", "    id: actions", '    title: "Action"', "    onSelected: (detail) => console.log(detail)",
                    "    Column {", item("Edit", "edit"), item("Duplicate", "duplicate"), item("Remove", "remove"), "    }", "}"] },
                { tag: "dropdown/position", whole: false, code: [
                    "KyDropdown {", '    title: "Action"', '    position: "bottomLeft"', "    Column {",
                    '        KyButton { text: "Edit"; variant: "borderless" }', '        KyButton { text: "Remove"; variant: "borderless" }',
                    "    }", "}"] },
                { tag: "dropdown/events", whole: true, code: [
                    "KyDropdown {", "    id: sort", '    title: "Sort by"', '    onSelected: (detail) => console.log("selected: " + detail)',
                    "    Column {",
                    '        KyButton { text: "Name"; variant: "borderless"; onClicked: sort.select("name") }',
                    '        KyButton { text: "Date"; variant: "borderless"; onClicked: sort.select("date") }',
                    "    }", "}"] },
                { tag: "dropdown/methods", whole: true, code: [
                    'KyDropdown { id: actions; title: "Action"; onSelected: (detail) => console.log(detail); KyButton { text: "Edit"; variant: "borderless"; onClicked: actions.select("edit") } }',
                    "",
                    "actions.open()            // open the surface",
                    "actions.close()           // close it",
                    'actions.select("edit")    // report and close'] },
                { tag: "open route keeps its own line", id: "dropdown/methods", whole: false, code: ["actions.open()            // open the surface"] },
                { tag: "close route keeps open and close", id: "dropdown/methods/close", whole: false, code: [
                    "actions.open()            // open the surface", "actions.close()           // close it"] },
            ]
        }

        function test_code(data) {
            compare(open(data.id || data.tag, data.whole).codeText.split("\n"), data.code)
        }

        function test_overviewRows_data() {
            return [
                { tag: "small", row: "size", value: "small", text: '    size: "small"' },
                { tag: "borderless", row: "borderless", value: true, text: "    borderless: true" },
                { tag: "disabled", row: "disabled", value: true, text: "    disabled: true" },
                { tag: "topRight", row: "position", value: "topRight", text: '    position: "topRight"' },
                { tag: "hover", row: "trigger", value: "hover", text: '    trigger: "hover"' },
                { tag: "tooltip", row: "tooltip", value: "More", text: '    tooltip: "More"' },
            ]
        }

        function test_overviewRows(data) {
            const view = open("dropdown/overview")
            const start = view.codeText
            setRow(view, data.row, data.value)
            compare(view.codeText.split("\n")[3], data.text)
            compare(child(view, "subject")[data.row], data.value)
            setRow(view, data.row, typeof data.value === "boolean" ? false : data.row === "tooltip" ? "" : view.story.controls
                   .find(r => r.name === data.row).options[data.row === "size" ? 1 : 0])
            compare(view.codeText, start)
        }

        function test_overviewPicks() {
            const view = open("dropdown/overview")
            const dropdown = child(view, "subject")
            mouseClick(dropdown)
            tryCompare(dropdown, "isOpen", true)
            const duplicate = findChild(dropdown.__content, "item-duplicate")
            waitForRendering(duplicate)
            mouseClick(duplicate)
            compare(consoleLines(view), ["duplicate"])
            compare(dropdown.isOpen, false)
        }

        function test_overviewDisabled() {
            const view = open("dropdown/overview")
            setRow(view, "disabled", true)
            const dropdown = child(view, "subject")
            mouseClick(dropdown)
            compare(dropdown.isOpen, false)
            verify(view.codeText.indexOf("disabled: true") >= 0)
        }

        // Each route drives its own member; the other stays at its default.
        function test_positionRoutes() {
            const view = open("dropdown/properties/trigger")
            setRow(view, "trigger", "hover")
            compare(view.codeText.split("\n").slice(1, 4), ['    title: "Action"', '    position: "bottomLeft"', '    trigger: "hover"'])
            compare(child(view, "subject").trigger, "hover")
            const routed = open("dropdown/position")
            setRow(routed, "position", "topRight")
            compare(child(routed, "subject").position, "topRight")
            compare(child(routed, "subject").trigger, "click")
            verify(routed.codeText.indexOf("trigger") < 0, routed.codeText)
        }

        function test_sizeRoutes_data() {
            return [
                { tag: "dropdown/size", shown: ["sample-small", "sample-medium", "sample-large"], hidden: ["sample-borderless"],
                  blocks: 3 },
                { tag: "dropdown/properties/borderless", shown: ["sample-medium", "sample-borderless"],
                  hidden: ["sample-small", "sample-large"], blocks: 2 },
            ]
        }

        function test_sizeRoutes(data) {
            const view = open(data.tag)
            for (const name of data.shown)
                verify(child(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!child(view, name).visible, name + " hidden")
            compare(view.codeText.split("\n").filter(l => l === "KyDropdown {").length, data.blocks, view.codeText)
        }

        function test_sizeBoxes() {
            const view = open("dropdown/size")
            compare(child(view, "sample-small").height, 24)
            compare(child(view, "sample-medium").height, 32)
            compare(child(view, "sample-large").height, 40)
        }

        function test_eventsLog() {
            const view = open("dropdown/events", true)
            const dropdown = child(view, "subject")
            mouseClick(dropdown)
            tryCompare(dropdown, "isOpen", true)
            const byName = findChild(dropdown.__content, "item-name")
            waitForRendering(byName)
            mouseClick(byName)
            compare(consoleLines(view), ["selected: name"])
            compare(dropdown.isOpen, false)
        }

        function test_methods() {
            const view = open("dropdown/methods", true)
            const readback = child(view, "readback")
            compare(readback.text, "actions.isOpen === false")
            mouseClick(child(view, "method-open"))
            tryCompare(readback, "text", "actions.isOpen === true")
            // The open surface lies over the button row: the call is made as the button makes it.
            child(view, "method-close").clicked()
            tryCompare(readback, "text", "actions.isOpen === false")
            mouseClick(child(view, "method-select"))
            compare(consoleLines(view), ["edit"])
            compare(readback.text, "actions.isOpen === false")
        }

        function test_methodRoutesHideTheItem() {
            const view = open("dropdown/methods/close")
            verify(child(view, "method-open").visible)
            verify(child(view, "method-close").visible)
            verify(!child(view, "method-select").visible)
            const dropdown = child(view, "subject")
            verify(!findChild(dropdown.__content, "item-edit").visible)
            mouseClick(child(view, "method-open"))
            tryCompare(dropdown, "isOpen", true)
            dropdown.close()
        }
    }
}
