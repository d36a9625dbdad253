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

        name: "PagesSteps"
        host: root
        waitsForRendering: false

        loadIds: ["steps/overview", "steps/status", "steps/properties/loading", "steps/properties/disabled", "steps/type", "steps/properties/size", "steps/events"]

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
            compare(codeLines(view), ["KySteps {"].concat(data.head).concat(memberLines).concat(["}"]))
        }

        function test_overviewImportsAndDocs() {
            const view = open("steps/overview")
            compare(view.importLines, ["import Kyrane.Core.Steps", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.steps.overview"))
        }

        function test_overviewClicksCountFromStartIndex() {
            const view = open("steps/overview")
            const output = child(view, "output")
            const cart = child(view, "cart")
            mouseClick(cart, cart.width / 2, cart.height / 2)
            compare(output.lines, [], "not clickable by default")
            view.story.args.clickable = true
            view.story.args.startIndex = 1
            tryCompare(cart, "clickable", true)
            mouseClick(cart, cart.width / 2, cart.height / 2)
            compare(output.lines, ["selected: step 1"])
            compare(child(view, "subject").current, 1, "the page does not move current")
        }

        function test_overviewClamps() {
            const view = open("steps/overview")
            view.story.args.current = 9
            tryCompare(child(view, "done"), "currentStatus", "finish")
            view.story.args.current = 1
            view.story.args.complete = true
            tryCompare(child(view, "payment"), "currentStatus", "finish")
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
            compare([child(view, "address").status, child(view, "payment").loading, child(view, "done").disabled], data.values)
            const code = codeLines(view)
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
            const steps = child(view, "subject")
            compare(steps.type, data.type)
            compare(steps.size, data.size)
            compare(codeLines(view)[1], data.second)
            compare(view.story.visibleControls[0].name, data.control)
        }

        function test_eventsMoveCurrent() {
            const view = open("steps/events")
            const output = child(view, "output")
            const payment = child(view, "payment")
            mouseClick(payment, payment.width / 2, payment.height / 2)
            compare(output.lines, ["selected: step 2"])
            compare(child(view, "subject").current, 2)
            tryCompare(payment, "currentStatus", "current")
            compare(child(view, "address").currentStatus, "finish")
            mouseClick(payment, payment.width / 2, payment.height / 2)
            compare(output.lines, ["selected: step 2", "selected: step 2"])
        }

        function test_eventsCode() {
            compare(codeLines(open("steps/events")), [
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
