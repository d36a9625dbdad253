import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "../../../gallery"

Item {
    id: root

    width: 1000
    height: 1000

    CoreProduct {
        id: product
    }

    Component {
        id: viewComponent

        CaseView {
            width: 887
            pack: product
        }
    }

    TestCase {
        id: testCase

        name: "PagesGlobalHeader"
        when: windowShown

        readonly property var routes: ["global-header/overview", "global-header/slots", "global-header/properties/tabs", "global-header/properties/actions", "global-header/events", "global-header/events/actionClick", "global-header/events/changed", "global-header/methods", "global-header/methods/updateOverflowTabs"]
        property var savedCatalogs

        function initTestCase() {
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
            savedCatalogs = I18n.productCatalogs
            I18n.productCatalogs = product.catalogs
        }

        function cleanupTestCase() {
            I18n.productCatalogs = savedCatalogs
        }

        function init() {
            I18n.forced = "en"
            Theme.scheme = "light"
        }

        function cleanup() {
            I18n.forced = ""
            Theme.scheme = "light"
        }

        function open(id) {
            const found = product.pages.filter(page => page.id === id)
            compare(found.length, 1, "one route " + id)
            const view = createTemporaryObject(viewComponent, root, { entry: found[0] })
            compare(view.loaded, Loader.Ready, id + " " + view.loadError)
            verify(view.story !== null, id)
            return view
        }

        function part(view, name) {
            const item = findChild(view.story, name)
            verify(item !== null, name)
            return item
        }

        function lines(view) {
            return view.codeText.split("\n")
        }

        // Any QML warning printed while loading fails the run.
        function test_loads_data() {
            const rows = []
            for (const id of routes) {
                for (const language of ["en", "ko"]) {
                    for (const scheme of ["light", "dark"])
                        rows.push({ tag: id + " " + language + " " + scheme, id: id, language: language, scheme: scheme })
                }
            }
            return rows
        }

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.story.implicitWidth > 0 && view.story.implicitHeight > 0)
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "every sample text is in the catalog")
            verify(view.descriptionText.length > 0 && view.descriptionText.indexOf("case.") !== 0)
        }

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
            compare(data.id === "global-header/events" ? view.story.code().split("\n") : lines(view), data.code)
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
            const bar = part(view, "subject")
            view.story.args.title = ""
            view.story.args.search = false
            const code = view.codeText
            verify(code.indexOf("title:") < 0 && code.indexOf("search:") < 0)
            verify(code.indexOf("information: true") >= 0)
            verify(!findChild(bar, "title").visible)
            verify(!findChild(bar, "searchField").visible)
            mouseClick(part(view, "tab-data"))
            compare(part(view, "output").lines, ["data"])
        }

        function test_overviewImportsAndDocs() {
            const view = open("global-header/overview")
            compare(view.importLines, ["import Kyrane.Core.GlobalHeader", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.globalHeader.overview"))
        }

        function test_methodsReadBack() {
            const view = open("global-header/methods")
            const readback = part(view, "readback")
            compare(readback.text, "bar.active === 0   bar.overflowTabs.length === 0")
            part(view, "method-setActiveTab").clicked()
            compare(readback.text, "bar.active === 1   bar.overflowTabs.length === 0")
            verify(part(view, "tab-data").active)
            verify(!part(view, "method-updateOverflowTabs").visible)
        }

        function test_changedRouteLogsEditsOnly() {
            const view = open("global-header/events/changed")
            const bar = part(view, "subject")
            const output = part(view, "output")
            mouseClick(part(view, "tab-data"))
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
            const bar = part(view, "subject")
            mouseClick(part(view, "tab-data"))
            mouseClick(findChild(bar, "informationButton"))
            mouseClick(findChild(bar, "notificationButton"))
            compare(part(view, "output").lines, data.lines)
        }

        function test_tabsRouteFoldsIntoTheMenu() {
            const view = open("global-header/properties/tabs")
            const bar = part(view, "subject")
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

        function test_logoRouteEmptiesTheTabs() {
            const view = open("global-header/slots")
            const bar = part(view, "subject")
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
