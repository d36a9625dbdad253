import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The layout pages in the gallery's case view: loading in both languages and schemes, code
// texts, the section geometry of each page, and the overview's controls.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesLayout"
        host: root
        viewWidth: 900
        reducedMotion: true

        loadIds: [
            "layout/overview", "layout/compositions", "layout/nested"
        ]

        function rect(item) {
            return [item.x, item.y, item.width, item.height]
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
            compare(codeLines(view), data.lines)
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
            compare(codeLines(view)[3], data.siderLine)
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
