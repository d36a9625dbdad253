import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The panel pages in the gallery's case view: loading in both languages and schemes, the code
// texts, the console lines of the events routes, the method buttons and their read-back.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesPanel"
        host: root
        viewWidth: 900

        readonly property var documents: ["panel/overview", "panel/pin", "panel/nested", "panel/layout", "panel/events", "panel/methods"]

        function bodyLine() {
            return "Text { x: 12; y: 12; text: \"Panel content\" }"
        }

        function test_loads_data() {
            const rows = []
            for (const id of documents) {
                for (const language of ["en", "ko"]) {
                    for (const scheme of ["light", "dark"])
                        rows.push({ tag: id + " " + language + " " + scheme, id: id, language: language, scheme: scheme, unfocused: true })
                }
            }
            for (const entry of product.pages.filter(p => p.id.indexOf("panel/") === 0))
                rows.push({ tag: "route " + entry.id, id: entry.id, language: "en", scheme: "light", unfocused: false })
            return rows
        }

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id, data.unfocused)
            verify(view.story.hasCanvas)
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "no catalog key is missing: " + view.codeText)
            // No state to wait on: a short grace so a warning from deferred work is caught here.
            wait(20)
        }

        function test_defaultCode_data() {
            const p = (title, extra) => "KyPanel { title: \"" + title + "\"" + (extra ? "; " + extra : "") + "; " + bodyLine() + " }"
            return [
                { tag: "panel/overview", lines: ["KyPanelGroup {", "    width: 560", "    height: 240",
                    "    resizeHandleVisible: true", "    " + p("Explorer", "preferredSize: 160"), "    " + p("Editor"),
                    "    " + p("Properties", "preferredSize: 160"), "}"] },
                { tag: "panel/pin", lines: ["KyPanelGroup {", "    width: 560; height: 240", "    orientation: \"horizontal\"",
                    "    KyPanel {", "        title: \"Explorer\"", "        preferredSize: 180", "        panelId: \"explorer\"",
                    "        collapseDirection: \"left\"", "        headerVisible: true", "        pinVisible: true",
                    "        collapseVisible: true", "        closeVisible: true", "        resizeHandleVisible: true",
                    "        " + bodyLine(), "    }", "    KyPanel { title: \"Editor\"; " + bodyLine() + " }", "}"] },
                { tag: "panel/nested", lines: ["KyPanelGroup {", "    width: 560; height: 260",
                    "    " + p("Explorer", "preferredSize: 160"), "    KyPanelGroup {", "        orientation: \"vertical\"",
                    "        " + p("Editor"), "        " + p("Output", "preferredSize: 90"), "    }", "}"] },
                { tag: "panel/layout", lines: ["KyLayout {", "    width: 560; height: 300",
                    "    KyLayoutHeader { size: \"small\"; Text { anchors.centerIn: parent; text: \"Header\" } }",
                    "    KyLayoutSider {", "        size: 200", "        KyPanelGroup {", "            anchors.fill: parent",
                    "            orientation: \"vertical\"", "            " + p("Explorer"),
                    "            " + p("Search", "preferredSize: 100"), "        }", "    }", "    KyLayoutContent {",
                    "        KyPanelGroup {", "            anchors.fill: parent", "            " + p("Editor"),
                    "            " + p("Properties", "preferredSize: 140"), "        }", "    }", "}"] },
                { tag: "panel/events", lines: ["KyPanelGroup {", "    width: 560; height: 220",
                    "    onResizeStarted: (detail) => console.log(JSON.stringify(detail))",
                    "    onResizing: (detail) => console.log(JSON.stringify(detail))",
                    "    onResizeFinished: (detail) => console.log(JSON.stringify(detail))",
                    "    onResized: (sizes) => console.log(\"group resized: \" + sizes.map(Math.round).join(\" / \"))",
                    "    KyPanel {", "        panelId: \"explorer\"",
                    "        onPinToggled: (detail) => console.log(JSON.stringify(detail))",
                    "        onCollapseToggled: (detail) => console.log(JSON.stringify(detail))",
                    "        title: \"Explorer\"; preferredSize: 180; closable: true",
                    "        onResized: (size) => console.log(\"resized: \" + Math.round(size) + \" px\")",
                    "        onPinnedChanged: console.log(\"pinned: \" + pinned)",
                    "        onCollapsedChanged: console.log(\"collapsed: \" + collapsed)",
                    "        onShown: console.log(\"flyout shown\")", "        onHidden: console.log(\"flyout hidden\")",
                    "        onClosed: console.log(\"closed\")", "    }",
                    "    KyPanel { panelId: \"editor\"; title: \"Editor\" }", "}"] },
                { tag: "panel/methods", lines: ["Column {", "    property var savedLayout: []", "    spacing: 12",
                    "    KyPanelGroup {", "        id: group; width: 560; height: 200",
                    "        KyPanel { id: explorer; panelId: \"explorer\"; title: \"Explorer\"; preferredSize: 180; closable: true }",
                    "        KyPanel { panelId: \"editor\"; title: \"Editor\" }", "    }", "    Flow {",
                    "        width: 560; spacing: 8",
                    "        KyButton { text: \"Unpin\"; onClicked: explorer.setPin(false) }",
                    "        KyButton { text: \"Flyout\"; onClicked: explorer.show() }",
                    "        KyButton { text: \"Pin\"; onClicked: explorer.setPin(true) }",
                    "        KyButton { text: \"Toggle collapse\"; onClicked: explorer.toggle() }",
                    "        KyButton { text: \"Set sizes\"; onClicked: group.setSizes([120, 432]) }",
                    "        KyButton { text: \"Save\"; onClicked: savedLayout = group.snapshot() }",
                    "        KyButton { text: \"Restore\"; enabled: savedLayout.length > 0; onClicked: group.restore(savedLayout) }",
                    "    }", "}"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        // The layout gives each group a sized parent: the sider 200 px wide, the content the rest,
        // both under the header; the panels with a preferred size keep it.
        function test_layoutRegions() {
            const view = open("panel/layout", true)
            const layout = findChild(view.story, "subject")
            const sider = findChild(view.story, "siderGroup")
            const content = findChild(view.story, "contentGroup")
            const header = findChild(view.story, "headerText")
            tryCompare(sider, "width", 200)
            tryCompare(content, "width", 360)
            verify(layout.headerHeight > 0)
            compare(sider.height, 300 - layout.headerHeight)
            compare(content.height, sider.height)
            compare(sider.mapToItem(layout, 0, 0), Qt.point(0, layout.headerHeight))
            compare(content.mapToItem(layout, 0, 0), Qt.point(200, layout.headerHeight))
            const centre = header.mapToItem(layout, header.width / 2, header.height / 2)
            fuzzyCompare(centre.x, 280, 1)
            fuzzyCompare(centre.y, layout.headerHeight / 2, 1)
            tryVerify(() => sider.sizes.length === 2 && Math.round(sider.sizes[1]) === 100, 2000, "Search keeps 100 px")
            tryVerify(() => content.sizes.length === 2 && Math.round(content.sizes[1]) === 140, 2000, "Properties keeps 140 px")
        }

        function test_layoutCodeFollowsLanguage() {
            I18n.forced = "ko"
            const view = open("panel/layout", true)
            const text = view.codeText
            for (const key of ["sample.header", "sample.panel.explorer", "sample.panel.search", "sample.panel.editor",
                               "sample.panel.properties", "sample.panel.body"])
                verify(text.indexOf(JSON.stringify(I18n.t(key))) > 0, key)
            compare(text.split("\n").length, 20)
        }

        function test_overviewCodeFollowsControls() {
            const view = open("panel/overview")
            const group = findChild(view.story, "subject")
            view.story.args.orientation = "vertical"
            view.story.args.gripSize = 6
            view.story.args.resizable = false
            view.story.args.resizeHandleVisible = false
            compare(group.orientation, "vertical")
            compare(group.panels.map(m => m.y), [0, 80, 160], "stacked at their minima, no gaps")
            compare(codeLines(view).slice(0, 7), ["KyPanelGroup {", "    width: 560", "    height: 240",
                "    orientation: \"vertical\"", "    gripSize: 6", "    resizable: false", "    resizeHandleVisible: false"])
            view.story.args.resizeHandleVisible = true
            compare(group.panels[1].y, 86, "the 6 px grip gap")
        }

        function test_pinRoutes_data() {
            return [
                { tag: "panel/properties/unpinnedIcon", pinned: false, collapsed: false, line: "        pinned: false" },
                { tag: "panel/properties/expandIcon", pinned: true, collapsed: true, line: "        collapsed: true" }
            ]
        }

        function test_pinRoutes(data) {
            const view = open(data.tag)
            const explorer = findChild(view.story, "explorer")
            compare(explorer.pinned, data.pinned)
            compare(explorer.collapsed, data.collapsed)
            verify(codeLines(view).indexOf(data.line) > 0, view.codeText)
        }

        // The header icon unpins; switching the control off and on docks the panel again.
        function test_pinControlAfterHeaderIcon() {
            const view = open("panel/pin", true)
            const explorer = findChild(view.story, "explorer")
            mouseClick(findChild(explorer, "panel-pin"))
            verify(!explorer.pinned)
            view.story.args.pinned = false
            view.story.args.pinned = true
            verify(explorer.pinned)
            verify(explorer.docked)
        }

        function readback(view) {
            return findChild(view.story, "readback").text
        }

        function test_methodsReadBack_data() {
            return [
                { tag: "setSizes", button: "method-setSizes",
                  text: "explorer: pinned true · collapsed false · docked true · size 121 · flyoutOpen false" },
                { tag: "step", button: "method-step",
                  text: "explorer: pinned true · collapsed false · docked true · size 220 · flyoutOpen false" },
                { tag: "setPin(false)", button: "method-setPin-false",
                  text: "explorer: pinned false · collapsed false · docked false · size 180 · flyoutOpen false" },
                { tag: "setCollapse(true)", button: "method-setCollapse",
                  text: "explorer: pinned true · collapsed true · docked false · size 180 · flyoutOpen false" }
            ]
        }

        function test_methodsReadBack(data) {
            const view = open("panel/methods", true)
            compare(readback(view), "explorer: pinned true · collapsed false · docked true · size 180 · flyoutOpen false")
            mouseClick(findChild(view.story, data.button))
            compare(readback(view), data.text)
        }

        function test_methodsFlyout() {
            const view = open("panel/methods", true)
            mouseClick(findChild(view.story, "method-setPin-false"))
            mouseClick(findChild(view.story, "method-show"))
            verify(readback(view).indexOf("flyoutOpen true") > 0)
            mouseClick(findChild(view.story, "method-setPin-true"))
            verify(readback(view).indexOf("pinned true") > 0 && readback(view).indexOf("flyoutOpen false") > 0)
        }

        function test_methodsSnapshotRoute() {
            const view = open("panel/methods/snapshot")
            for (const name of ["method-snapshot", "method-restore", "method-setSizes"])
                verify(findChild(view.story, name).visible, name)
            for (const name of ["method-setPin-false", "method-show", "method-step", "method-setClose"])
                verify(!findChild(view.story, name).visible, name)
            const restore = findChild(view.story, "method-restore")
            verify(restore.disabled)
            mouseClick(findChild(view.story, "method-snapshot"))
            verify(!restore.disabled)
            mouseClick(findChild(view.story, "method-setSizes"))
            verify(readback(view).indexOf("size 121") > 0)
            mouseClick(restore)
            verify(readback(view).indexOf("size 180") > 0)
        }

        function test_closeAndBringBack_data() {
            return [
                { tag: "events page", id: "panel/events" },
                { tag: "methods page", id: "panel/methods" }
            ]
        }

        function test_closeAndBringBack(data) {
            const view = open(data.id, true)
            const explorer = findChild(view.story, "explorer")
            const back = findChild(view.story, "restore")
            verify(!back.visible)
            if (data.id === "panel/methods")
                mouseClick(findChild(view.story, "method-setClose"))
            else
                mouseClick(findChild(explorer, "panel-close"))
            verify(!explorer.visible)
            verify(back.visible)
            const output = findChild(view.story, "output")
            const logged = output ? output.lines.length : 0
            mouseClick(back)
            verify(explorer.visible)
            verify(!back.visible)
            if (output)
                compare(output.lines.length, logged, "bringing it back logs nothing")
        }

        function test_eventsResized_data() {
            return [
                { tag: "dragged 40 px", distance: 40, log: ["resized: 220 px", "group resized: 220 / 336"] },
                { tag: "released where it started", distance: 0, log: [] }
            ]
        }

        function test_eventsResized(data) {
            const view = open("panel/events/resized")
            const group = findChild(view.story, "subject")
            const grip = group.gripAt(0)
            const at = grip.mapToItem(root, grip.width / 2, grip.height / 2)
            mousePress(root, at.x, at.y)
            for (let dx = 10; dx <= 60; dx += 10)
                mouseMove(root, at.x + dx, at.y)
            mouseMove(root, at.x + data.distance, at.y)
            mouseRelease(root, at.x + data.distance, at.y)
            compare(findChild(view.story, "output").lines, data.log)
        }

        function test_eventsRoutes_data() {
            return [
                { tag: "panel/events", first: "resizeStarted {\"beforeId\":\"explorer\"" },
                { tag: "panel/events/resizing", first: "resizing {\"beforeId\":\"explorer\"" },
                { tag: "panel/events/resizeFinished", first: "resizeFinished {\"beforeId\":\"explorer\"" },
                { tag: "panel/events/pinToggled", pin: true, first: "pinToggled {\"panelId\":\"explorer\",\"pinned\":false" },
                { tag: "panel/events/pinnedChanged", pin: true, first: "pinned: false" }
            ]
        }

        function test_eventsRoutes(data) {
            const view = open(data.tag)
            const group = findChild(view.story, "subject")
            if (data.pin)
                mouseClick(findChild(findChild(view.story, "explorer"), "panel-pin"))
            else
                group.step(0, 40)
            const output = findChild(view.story, "output").lines
            compare(output.length, 1, JSON.stringify(output))
            compare(output[0].indexOf(data.first), 0, output[0])
        }

        function test_defaultsGuideSample() {
            const view = open("guide/defaults", true)
            view.story.args.component = "Panel"
            verify(view.story.liveSample !== null, view.story.sampleError)
        }
    }
}
