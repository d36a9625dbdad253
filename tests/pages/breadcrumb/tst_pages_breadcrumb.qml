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

        name: "PagesBreadcrumb"
        host: root
        waitsForRendering: false

        loadIds: ["breadcrumb/overview", "breadcrumb/separator", "breadcrumb/state", "breadcrumb/properties/disabled", "breadcrumb/events"]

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
            compare(codeLines(open(data.id)), data.code)
        }

        function test_overviewImportsAndDocs() {
            const view = open("breadcrumb/overview")
            compare(view.importLines, ["import Kyrane.Core.Breadcrumb", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.breadcrumb.overview"))
        }

        function test_overviewArrow() {
            const view = open("breadcrumb/overview")
            view.story.args.separator = "arrow"
            compare(codeLines(view).slice(0, 3), ["KyBreadcrumb {", "    separator: \"arrow\"",
                                              "    onSelected: (index) => console.log(\"selected: \" + index + \"\")"])
            compare(child(view, "home").finalSeparator, "arrow")
            view.story.args.separator = "slash"
            verify(view.codeText.indexOf("separator") < 0)
        }

        function test_overviewLogsByPointerAndKeys() {
            const view = open("breadcrumb/overview")
            const output = child(view, "output")
            mouseClick(findChild(child(view, "quarter"), "breadcrumb-label"))
            compare(output.lines, [], "the current step is no link")
            mouseClick(findChild(child(view, "home"), "breadcrumb-label"))
            compare(output.lines, ["selected: 0"])
            keyClick(Qt.Key_Tab)
            verify(child(view, "reports").activeFocus)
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
            compare(child(view, "reports").disabled, data.reportsDisabled)
            compare(child(view, "quarter").active, data.quarterActive)
            compare(view.story.visibleControls[0].name, data.control)
        }

        function test_eventsMakeTheClickedStepCurrent() {
            const view = open("breadcrumb/events")
            const output = child(view, "output")
            mouseClick(findChild(child(view, "home"), "breadcrumb-label"))
            compare(output.lines, ["Home clicked", "selected: 0 · Home"])
            verify(child(view, "home").active)
            verify(!child(view, "quarter").active)
            mouseClick(findChild(child(view, "home"), "breadcrumb-label"))
            compare(output.lines.length, 2, "the current step logs nothing")
            mouseClick(findChild(child(view, "quarter"), "breadcrumb-label"))
            compare(output.lines, ["Home clicked", "selected: 0 · Home", "selected: 2 · Q3"])
        }
    }
}
