import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "../../../gallery"

// The layout pages in the gallery's case view: loading in both languages and schemes, code
// texts, the section geometry of each page, and the overview's controls.
Item {
    id: root

    width: 1100
    height: 900

    CoreProduct {
        id: product
    }

    Component {
        id: viewComponent

        CaseView {
            width: 900
            pack: product
        }
    }

    TestCase {
        id: testCase

        name: "PagesLayout"
        when: windowShown

        readonly property var pageIds: [
            "layout/overview", "layout/compositions", "layout/nested"
        ]
        property var savedCatalogs
        property string savedScheme

        function route(id) {
            const found = product.pages.filter(page => page.id === id)
            verify(found.length === 1, "route " + id)
            return found[0]
        }

        function page(id) {
            const found = product.catalogPages.filter(entry => entry.id === id)
            verify(found.length === 1, "page " + id)
            return found[0]
        }

        function open(id, unfocused) {
            const view = createTemporaryObject(viewComponent, root, { entry: unfocused ? page(id) : route(id) })
            verify(view)
            compare(view.loaded, Loader.Ready, id)
            verify(view.story !== null, id)
            waitForRendering(view)
            return view
        }

        function lines(text) {
            return text.split("\n")
        }

        function child(view, name) {
            const found = findChild(view.story, name)
            verify(found, name)
            return found
        }

        function rect(item) {
            return [item.x, item.y, item.width, item.height]
        }

        function initTestCase() {
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
            savedCatalogs = I18n.productCatalogs
            savedScheme = Theme.scheme
            I18n.productCatalogs = product.catalogs
            Theme.reducedMotion = true
        }

        function cleanupTestCase() {
            I18n.productCatalogs = savedCatalogs
            Theme.scheme = savedScheme
            Theme.reducedMotion = false
            I18n.forced = ""
        }

        function init() {
            I18n.forced = "en"
            Theme.scheme = "light"
        }

        function test_loads_data() {
            const rows = []
            for (const id of pageIds) {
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
            verify(view.canvas.visible)
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "no catalog key is missing: " + view.codeText)
            // No state to wait on: a short grace so a warning from deferred work is caught here.
            wait(20)
        }

        function test_defaultCode_data() {
            return [
                { tag: "layout/overview", lines: ["KyLayout {", "    anchors.fill: parent",
                    "    KyLayoutHeader { Text { text: \"Header\" } }",
                    "    KyLayoutSider { size: \"small\"; Text { text: \"Sider\" } }",
                    "    KyLayoutContent { Text { text: \"Content\" } }",
                    "    KyLayoutFooter { size: \"small\"; Text { text: \"Footer\" } }", "}"] },
                { tag: "layout/compositions", lines: [
                    "// header-content", "KyLayout {", "    anchors.fill: parent", "    KyLayoutHeader { … }",
                    "    KyLayoutContent { … }", "}", "",
                    "// sider-content", "KyLayout {", "    anchors.fill: parent", "    KyLayoutSider { … }",
                    "    KyLayoutContent { … }", "}", "",
                    "// header-sider-content-footer", "KyLayout {", "    anchors.fill: parent", "    KyLayoutHeader { … }",
                    "    KyLayoutSider { … }", "    KyLayoutContent { … }", "    KyLayoutFooter { … }", "}", "",
                    "// dual-sider", "KyLayout {", "    anchors.fill: parent", "    KyLayoutHeader { … }",
                    "    KyLayoutSider { … }", "    KyLayoutContent { … }", "    KyLayoutSider { position: \"end\"; … }",
                    "    KyLayoutFooter { … }", "}"] },
                { tag: "layout/nested", lines: ["KyLayout {", "    anchors.fill: parent", "    KyLayoutHeader { … }",
                    "    KyLayoutSider { … }", "    KyLayoutContent {", "        KyLayout {", "            anchors.fill: parent",
                    "            KyLayoutHeader { size: \"small\"; … }", "            KyLayoutContent { … }",
                    "            KyLayoutSider { position: \"end\"; size: \"small\"; … }", "        }", "    }", "}"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(lines(view.codeText), data.lines)
        }

        function test_overview_data() {
            return [
                { tag: "start", args: {}, header: [0, 0, 478, 56], footer: [0, 258, 478, 40], sider: [0, 56, 64, 202],
                  content: [64, 56, 414, 202], siderLine: "    KyLayoutSider { size: \"small\"; Text { text: \"Sider\" } }" },
                { tag: "end", args: { siderPosition: "end" }, header: [0, 0, 478, 56], footer: [0, 258, 478, 40],
                  sider: [414, 56, 64, 202], content: [0, 56, 414, 202],
                  siderLine: "    KyLayoutSider { size: \"small\"; position: \"end\"; Text { text: \"Sider\" } }" },
                { tag: "large sider", args: { siderSize: "large" }, header: [0, 0, 478, 56], footer: [0, 258, 478, 40],
                  sider: [0, 56, 320, 202], content: [320, 56, 158, 202],
                  siderLine: "    KyLayoutSider { size: \"large\"; Text { text: \"Sider\" } }" },
                { tag: "medium everywhere", args: { headerSize: "medium", siderSize: "medium", footerSize: "medium" },
                  header: [0, 0, 478, 56], footer: [0, 250, 478, 48], sider: [0, 56, 240, 194], content: [240, 56, 238, 194],
                  siderLine: "    KyLayoutSider { Text { text: \"Sider\" } }" }
            ]
        }

        function test_overview(data) {
            const view = open("layout/overview")
            for (const name in data.args)
                view.story.args[name] = data.args[name]
            compare(rect(child(view, "subject")), [1, 1, 478, 298])
            for (const name of ["header", "footer", "sider", "content"])
                compare(rect(child(view, name)), data[name], name)
            compare(lines(view.codeText)[3], data.siderLine)
        }

        function test_compositions_data() {
            return [
                { tag: "header-content", want: { header: [0, 0, 278, 48], content: [0, 48, 278, 130] } },
                { tag: "sider-content", want: { siderStart: [0, 0, 64, 178], content: [64, 0, 214, 178] } },
                { tag: "header-sider-content-footer", want: { header: [0, 0, 278, 48], siderStart: [0, 48, 64, 90],
                  content: [64, 48, 214, 90], footer: [0, 138, 278, 40] } },
                { tag: "dual-sider", want: { header: [0, 0, 278, 48], siderStart: [0, 48, 64, 90], content: [64, 48, 150, 90],
                  siderEnd: [214, 48, 64, 90], footer: [0, 138, 278, 40] } }
            ]
        }

        function test_compositions(data) {
            const view = open("layout/compositions")
            const frame = child(view, "frame-" + data.tag)
            for (const name of ["header", "siderStart", "content", "siderEnd", "footer"]) {
                const section = findChild(frame, name)
                const used = data.want[name] !== undefined
                compare(section.visible, used, name)
                if (used)
                    compare(rect(section), data.want[name], name)
            }
        }

        function test_nested() {
            const view = open("layout/nested")
            compare(rect(child(view, "outerHeader")), [0, 0, 478, 56])
            compare(rect(child(view, "outerSider")), [0, 56, 64, 242])
            compare(rect(child(view, "inner")), [0, 0, 414, 242])
            compare(rect(child(view, "innerHeader")), [0, 0, 414, 48])
            compare(rect(child(view, "innerContent")), [0, 48, 350, 194])
            compare(rect(child(view, "innerSider")), [350, 48, 64, 194])
        }

        // The bands and the overview's text follow the language; the other texts hold no catalog text.
        function test_language() {
            const views = ["layout/overview", "layout/compositions", "layout/nested"].map(id => open(id))
            const before = views.map(view => view.codeText)
            I18n.forced = "ko"
            verify(views[0].codeText !== before[0])
            verify(views[0].codeText.indexOf(JSON.stringify(I18n.t("sample.header"))) > 0)
            compare(views[1].codeText, before[1])
            compare(views[2].codeText, before[2])
            const band = child(views[2], "innerContent").children[0]
            compare(band.label, I18n.t("sample.content"))
        }
    }
}
