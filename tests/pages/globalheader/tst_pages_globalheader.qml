import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase

        name: "PagesGlobalHeader"
        host: root
        waitsForRendering: false

        loadIds: ["global-header/overview", "global-header/slots", "global-header/properties/tabs", "global-header/properties/actions", "global-header/events", "global-header/events/actionClick", "global-header/events/changed", "global-header/methods", "global-header/methods/updateOverflowTabs"]

        readonly property string methodsLine: "KyGlobalHeader { id: bar; width: 760; title: \"Console\"; tabs: [ "
            + "KyTab { tabkey: \"home\"; text: \"Home\" }, KyTab { tabkey: \"data\"; text: \"Data\" }, "
            + "KyTab { tabkey: \"reports\"; text: \"Reports\" } ] }"

        function test_codeAtStart_data() {
            return [
                { tag: "overview", id: "global-header/overview", code: [
                    "KyGlobalHeader {",
                    "    width: 760",
                    "    title: \"Console\"",
                    "    search: true",
                    "    information: true",
                    "    notification: true",
                    "    onSelected: (detail) => console.log(detail.tabkey)",
                    "    tabs: [",
                    "        KyTab { tabkey: \"home\"; text: \"Home\" },",
                    "        KyTab { tabkey: \"data\"; text: \"Data\" },",
                    "        KyTab { tabkey: \"reports\"; text: \"Reports\" }",
                    "    ]",
                    "}"
                ] },
                { tag: "events", id: "global-header/events", code: [
                    "KyGlobalHeader {",
                    "    width: 760",
                    "    title: \"Console\"",
                    "    search: true; information: true; notification: true",
                    "    onSelected: (detail) => console.log(\"selected: \" + detail.tabkey)",
                    "    onActionClick: (detail) => console.log(\"actionClick: \" + detail.type)",
                    "    onChanged: (detail) => console.log(\"changed: \" + detail.value)",
                    "    tabs: [",
                    "        KyTab { tabkey: \"home\"; text: \"Home\" },",
                    "        KyTab { tabkey: \"data\"; text: \"Data\" }",
                    "    ]",
                    "}"
                ] },
                { tag: "methods", id: "global-header/methods", code: [
                    methodsLine, "", "bar.setActiveTab(1)        // activate the second tab"
                ] },
                { tag: "methods, updateOverflowTabs", id: "global-header/methods/updateOverflowTabs", code: [
                    methodsLine, "", "bar.updateOverflowTabs()   // lay the tabs out again"
                ] }
            ]
        }

        // The events page's own text; its first route already narrows it to `selected`.
        function test_codeAtStart(data) {
            const view = open(data.id)
            compare(data.id === "global-header/events" ? view.story.code().split("\n") : codeLines(view), data.code)
        }

        function test_eventsRouteDropsOtherHandlers() {
            const code = open("global-header/events/actionClick").codeText
            verify(code.indexOf("onActionClick") >= 0)
            verify(code.indexOf("onSelected") < 0 && code.indexOf("onChanged") < 0)
        }

        function test_slotsCode() {
            const view = open("global-header/slots")
            compare(view.story.code().split("\n"), [
                "KyGlobalHeader {",
                "    width: 560",
                "    title: \"Console\"",
                "    logo: Rectangle { width: 28; height: 28; radius: 6; color: Theme.semantic.backgroundBrandBold; "
                    + "Text { anchors.centerIn: parent; text: \"KY\"; color: \"white\" } }",
                "    tabs: [",
                "        KyTab { tabkey: \"home\"; text: \"Home\" },",
                "        KyTab { tabkey: \"data\"; text: \"Data\" },",
                "        KyTab { tabkey: \"reports\"; text: \"Reports\" },",
                "        KyTab { tabkey: \"settings\"; text: \"Settings\" },",
                "        KyTab { tabkey: \"admin\"; text: \"Admin\" }",
                "    ]",
                "    actions: KyButton { text: \"Sign in\"; size: \"small\" }",
                "}"
            ])
        }

        function test_overviewFlagsAndLog() {
            const view = open("global-header/overview")
            const bar = child(view, "subject")
            view.story.args.title = ""
            view.story.args.search = false
            const code = view.codeText
            verify(code.indexOf("title:") < 0 && code.indexOf("search:") < 0)
            verify(code.indexOf("information: true") >= 0)
            verify(!findChild(bar, "title").visible)
            verify(!findChild(bar, "searchField").visible)
            mouseClick(child(view, "tab-data"))
            compare(child(view, "output").lines, ["data"])
        }

        function test_overviewImportsAndDocs() {
            const view = open("global-header/overview")
            compare(view.importLines, ["import Kyrane.Core.GlobalHeader", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.globalHeader.overview"))
        }

        function test_methodsReadBack() {
            const view = open("global-header/methods")
            const readback = child(view, "readback")
            compare(readback.text, "bar.active === 0   bar.overflowTabs.length === 0")
            child(view, "method-setActiveTab").clicked()
            compare(readback.text, "bar.active === 1   bar.overflowTabs.length === 0")
            verify(child(view, "tab-data").active)
            verify(!child(view, "method-updateOverflowTabs").visible)
        }

        function test_changedRouteLogsEditsOnly() {
            const view = open("global-header/events/changed")
            const bar = child(view, "subject")
            const output = child(view, "output")
            mouseClick(child(view, "tab-data"))
            mouseClick(findChild(bar, "informationButton"))
            compare(output.lines, [])
            mouseClick(findChild(bar, "searchField"))
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(output.lines, ["changed: a", "changed: ab"])
        }

        function test_eventRoutesLogTheirSignal_data() {
            return [
                { tag: "selected", id: "global-header/events", lines: ["selected: data"] },
                { tag: "actionClick", id: "global-header/events/actionClick", lines: ["actionClick: information", "actionClick: notification"] }
            ]
        }

        function test_eventRoutesLogTheirSignal(data) {
            const view = open(data.id)
            const bar = child(view, "subject")
            mouseClick(child(view, "tab-data"))
            mouseClick(findChild(bar, "informationButton"))
            mouseClick(findChild(bar, "notificationButton"))
            compare(child(view, "output").lines, data.lines)
        }

        function test_tabsRouteFoldsIntoTheMenu() {
            const view = open("global-header/properties/tabs")
            const bar = child(view, "subject")
            compare(view.story.visibleControls.map(row => row.name).indexOf("width") >= 0, true)
            compare(bar.logo.length, 0, "the logo is emptied on this route")
            compare(bar.tabList.length, 5)
            compare(bar.overflowTabs.length, 0)
            view.story.args.width = 300
            verify(bar.overflowTabs.length > 0)
            for (const tab of bar.overflowTabs)
                verify(!tab.visible)
            verify(findChild(bar, "overflowButton").visible)
            view.story.args.width = 760
            compare(bar.overflowTabs.length, 0)
        }

        // On the tabs route the sample switch, the bar and the code agree: on at load with the
        // five tabs; off takes them out of the bar and prints `tabs: []`; on brings them back.
        function test_tabsSwitchDrivesTheBar() {
            const view = open("global-header/properties/tabs")
            const bar = child(view, "subject")
            const row = view.story.visibleControls.find(r => r.name === "tabs")
            verify(row && row.slot, "the sample switch of the tabs")
            const shown = () => bar.tabList.filter(tab => tab.parent !== null && tab.visible).map(tab => tab.tabkey)
            const all = ["home", "data", "reports", "settings", "admin"]
            compare(view.story.controlValue(row), true)
            compare(shown(), all)
            verify(view.codeText.indexOf("KyTab { tabkey: \"admin\"") >= 0)
            view.story.setControlValue(row, false)
            compare(view.story.controlValue(row), false)
            compare(shown(), [])
            verify(view.codeText.indexOf("    tabs: []") >= 0, view.codeText)
            view.story.setControlValue(row, true)
            compare(view.story.controlValue(row), true)
            tryVerify(() => bar.tabList.length === 5, 1000, "the tabs are the bar's again")
            compare(shown(), all)
            verify(view.codeText.indexOf("KyTab { tabkey: \"admin\"") >= 0)
            mouseClick(child(view, "tab-data"))
            compare(bar.active, 1, "the tabs brought back work")
        }

        function test_logoRouteEmptiesTheTabs() {
            const view = open("global-header/slots")
            const bar = child(view, "subject")
            compare(bar.tabList.length, 0)
            verify(view.codeText.indexOf("    tabs: []") >= 0)
            verify(view.codeText.indexOf("    actions: []") >= 0)
            verify(view.story.visibleControls.map(row => row.name).indexOf("width") < 0)
            const row = view.story.visibleControls[0]
            compare(row.name, "logo")
        }

        function test_defaultsSamplesBuild_data() {
            return [
                { tag: "Global Header", name: "Global Header", type: "title", value: "Workspace" },
                { tag: "Breadcrumb", name: "Breadcrumb", type: "items", value: 2 },
                { tag: "Steps", name: "Steps", type: "items", value: 2 }
            ]
        }

        // The defaults guide builds the three samples live.
        function test_defaultsSamplesBuild(data) {
            const entry = product.catalogPages.find(page => page.id === "guide/defaults")
            const component = Qt.createComponent(product.base + entry.source)
            compare(component.status, Component.Ready, component.errorString())
            const story = createTemporaryObject(component, root, { feature: {}, apiReference: {}, width: 760 })
            story.args.component = data.name
            verify(story.liveSample !== null, story.sampleError)
            compare(story.sampleError, "")
            const value = story.liveSample[data.type]
            compare(data.type === "items" ? value.length : value, data.value)
        }
    }
}
