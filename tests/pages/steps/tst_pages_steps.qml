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

        name: "PagesSteps"
        when: windowShown

        readonly property var routes: ["steps/overview", "steps/status", "steps/properties/loading", "steps/properties/disabled", "steps/type", "steps/properties/size", "steps/events"]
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

        readonly property var memberLines: [
            "    KyStep { title: \"Cart\"; description: \"3 items\" }",
            "    KyStep { title: \"Address\" }",
            "    KyStep { title: \"Payment\" }",
            "    KyStep { title: \"Done\" }"
        ]

        function test_overviewCode_data() {
            const log = "    onSelected: (index) => console.log(\"selected: step \" + index + \"\")"
            return [
                { tag: "defaults", edits: {}, head: ["    width: 560", "    current: 1"] },
                { tag: "current 0 still printed", edits: { current: 0 }, head: ["    width: 560", "    current: 0"] },
                { tag: "clickable adds the handler", edits: { clickable: true }, head: ["    width: 560", "    current: 1", "    clickable: true", log] },
                { tag: "vertical drops the width", edits: { type: "vertical" }, head: ["    current: 1", "    type: \"vertical\""] },
                { tag: "every setting", edits: { clickable: true, complete: true, size: "small", startIndex: 1 },
                  head: ["    width: 560", "    current: 1", "    clickable: true", "    complete: true", "    size: \"small\"", "    startIndex: 1", log] }
            ]
        }

        function test_overviewCode(data) {
            const view = open("steps/overview")
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            compare(lines(view), ["KySteps {"].concat(data.head).concat(memberLines).concat(["}"]))
        }

        function test_overviewImportsAndDocs() {
            const view = open("steps/overview")
            compare(view.importLines, ["import Kyrane.Core.Steps", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.steps.overview"))
        }

        function test_overviewClicksCountFromStartIndex() {
            const view = open("steps/overview")
            const output = part(view, "output")
            const cart = part(view, "cart")
            mouseClick(cart, cart.width / 2, cart.height / 2)
            compare(output.lines, [], "not clickable by default")
            view.story.args.clickable = true
            view.story.args.startIndex = 1
            tryCompare(cart, "clickable", true)
            mouseClick(cart, cart.width / 2, cart.height / 2)
            compare(output.lines, ["selected: step 1"])
            compare(part(view, "subject").current, 1, "the page does not move current")
        }

        function test_overviewClamps() {
            const view = open("steps/overview")
            view.story.args.current = 9
            tryCompare(part(view, "done"), "currentStatus", "finish")
            view.story.args.current = 1
            view.story.args.complete = true
            tryCompare(part(view, "payment"), "currentStatus", "finish")
        }

        function test_statusRoutes_data() {
            return [
                { tag: "status", id: "steps/status", control: "status", values: ["error", false, false],
                  code: ["; status: \"error\" }", "; loading: false }", "; disabled: false }"] },
                { tag: "loading", id: "steps/properties/loading", control: "loading", values: ["none", true, false],
                  code: ["; status: \"none\" }", "; loading: true }", "; disabled: false }"] },
                { tag: "disabled", id: "steps/properties/disabled", control: "disabled", values: ["none", false, true],
                  code: ["; status: \"none\" }", "; loading: false }", "; disabled: true }"] }
            ]
        }

        function test_statusRoutes(data) {
            const view = open(data.id)
            compare([part(view, "address").status, part(view, "payment").loading, part(view, "done").disabled], data.values)
            const code = lines(view)
            compare(code.slice(0, 3), ["KySteps {", "    width: 560", "    current: 2"])
            for (let i = 0; i < 3; ++i)
                verify(code[4 + i].endsWith(data.code[i]), code[4 + i])
            const row = view.story.visibleControls[0]
            compare(row.name, data.control)
            if (data.control === "status")
                compare(row.options, ["none", "finish", "current", "wait", "error"])
        }

        function test_typeRoutes_data() {
            return [
                { tag: "type", id: "steps/type", type: "vertical", size: "medium", control: "type", second: "    type: \"vertical\"" },
                { tag: "size", id: "steps/properties/size", type: "horizontal", size: "medium", control: "size", second: "    type: \"horizontal\"" }
            ]
        }

        function test_typeRoutes(data) {
            const view = open(data.id)
            const steps = part(view, "subject")
            compare(steps.type, data.type)
            compare(steps.size, data.size)
            compare(lines(view)[1], data.second)
            compare(view.story.visibleControls[0].name, data.control)
        }

        function test_eventsMoveCurrent() {
            const view = open("steps/events")
            const output = part(view, "output")
            const payment = part(view, "payment")
            mouseClick(payment, payment.width / 2, payment.height / 2)
            compare(output.lines, ["selected: step 2"])
            compare(part(view, "subject").current, 2)
            tryCompare(payment, "currentStatus", "current")
            compare(part(view, "address").currentStatus, "finish")
            mouseClick(payment, payment.width / 2, payment.height / 2)
            compare(output.lines, ["selected: step 2", "selected: step 2"])
        }

        function test_eventsCode() {
            compare(lines(open("steps/events")), [
                "KySteps {",
                "    id: checkout",
                "    width: 560; current: 0; clickable: true",
                "    onSelected: (index) => { current = index; console.log(\"selected: step \" + index + \"\") }",
                "    KyStep { title: \"Cart\" }",
                "    KyStep { title: \"Address\" }",
                "    KyStep { title: \"Payment\" }",
                "}"
            ])
        }
    }
}
