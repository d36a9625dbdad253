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

        name: "PagesBreadcrumb"
        when: windowShown

        readonly property var routes: ["breadcrumb/overview", "breadcrumb/separator", "breadcrumb/state", "breadcrumb/properties/disabled", "breadcrumb/events"]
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

        readonly property var itemLines: [
            "KyBreadcrumbItem { text: \"Home\" }",
            "KyBreadcrumbItem { text: \"Reports\" }",
            "KyBreadcrumbItem { text: \"Q3\"; active: true }"
        ]

        function block(head, items) {
            return [head].concat(items.map(line => "    " + line)).concat(["}"])
        }

        function test_codeAtStart_data() {
            const overviewHead = ["KyBreadcrumb {", "    onSelected: (index) => console.log(\"selected: \" + index + \"\")"]
            return [
                { tag: "overview", id: "breadcrumb/overview",
                  code: overviewHead.concat(itemLines.map(line => "    " + line)).concat(["}"]) },
                { tag: "separator", id: "breadcrumb/separator",
                  code: block("KyBreadcrumb {", itemLines).concat(["KyBreadcrumb {", "    separator: \"arrow\""])
                      .concat(itemLines.map(line => "    " + line)).concat(["}"]) },
                { tag: "active route resets disabled", id: "breadcrumb/state",
                  code: block("KyBreadcrumb {", [itemLines[0], "KyBreadcrumbItem { text: \"Reports\"; disabled: false }", itemLines[2]]) },
                { tag: "disabled route resets active", id: "breadcrumb/properties/disabled",
                  code: block("KyBreadcrumb {", [itemLines[0], "KyBreadcrumbItem { text: \"Reports\"; disabled: true }",
                                                 "KyBreadcrumbItem { text: \"Q3\"; active: false }"]) },
                { tag: "events", id: "breadcrumb/events", code: [
                    "KyBreadcrumb {",
                    "    id: path",
                    "    onSelected: (index) => {",
                    "        console.log(\"selected: \" + index + \" · \" + path.items[index].text)",
                    "        for (let i = 0; i < path.items.length; i += 1) path.items[i].active = i === index   // the clicked step becomes the page",
                    "    }",
                    "    KyBreadcrumbItem { text: \"Home\"; onSelected: console.log(\"\" + \"Home\" + \" clicked\") }",
                    "    KyBreadcrumbItem { text: \"Reports\" }",
                    "    KyBreadcrumbItem { text: \"Q3\"; active: true }",
                    "}"
                ] }
            ]
        }

        function test_codeAtStart(data) {
            compare(lines(open(data.id)), data.code)
        }

        function test_overviewImportsAndDocs() {
            const view = open("breadcrumb/overview")
            compare(view.importLines, ["import Kyrane.Core.Breadcrumb", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.breadcrumb.overview"))
        }

        function test_overviewArrow() {
            const view = open("breadcrumb/overview")
            view.story.args.separator = "arrow"
            compare(lines(view).slice(0, 3), ["KyBreadcrumb {", "    separator: \"arrow\"",
                                              "    onSelected: (index) => console.log(\"selected: \" + index + \"\")"])
            compare(part(view, "home").finalSeparator, "arrow")
            view.story.args.separator = "slash"
            verify(view.codeText.indexOf("separator") < 0)
        }

        function test_overviewLogsByPointerAndKeys() {
            const view = open("breadcrumb/overview")
            const output = part(view, "output")
            mouseClick(findChild(part(view, "quarter"), "breadcrumb-label"))
            compare(output.lines, [], "the current step is no link")
            mouseClick(findChild(part(view, "home"), "breadcrumb-label"))
            compare(output.lines, ["selected: 0"])
            keyClick(Qt.Key_Tab)
            verify(part(view, "reports").activeFocus)
            keyClick(Qt.Key_Space)
            compare(output.lines, ["selected: 0", "selected: 1"])
        }

        function test_stateRoutes_data() {
            return [
                { tag: "active", id: "breadcrumb/state", control: "active", reportsDisabled: false, quarterActive: true },
                { tag: "disabled", id: "breadcrumb/properties/disabled", control: "disabled", reportsDisabled: true, quarterActive: false }
            ]
        }

        function test_stateRoutes(data) {
            const view = open(data.id)
            compare(part(view, "reports").disabled, data.reportsDisabled)
            compare(part(view, "quarter").active, data.quarterActive)
            compare(view.story.visibleControls[0].name, data.control)
        }

        function test_eventsMakeTheClickedStepCurrent() {
            const view = open("breadcrumb/events")
            const output = part(view, "output")
            mouseClick(findChild(part(view, "home"), "breadcrumb-label"))
            compare(output.lines, ["Home clicked", "selected: 0 · Home"])
            verify(part(view, "home").active)
            verify(!part(view, "quarter").active)
            mouseClick(findChild(part(view, "home"), "breadcrumb-label"))
            compare(output.lines.length, 2, "the current step logs nothing")
            mouseClick(findChild(part(view, "quarter"), "breadcrumb-label"))
            compare(output.lines, ["Home clicked", "selected: 0 · Home", "selected: 2 · Q3"])
        }
    }
}
