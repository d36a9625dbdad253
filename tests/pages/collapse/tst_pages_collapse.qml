import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The collapse pages in the gallery's case view: loading in both languages and schemes, code
// texts, the flags on each focused route, console lines and the methods' read-back.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesCollapse"
        host: root
        viewWidth: 900
        reducedMotion: true

        loadIds: [
            "collapse/overview", "collapse/panel", "collapse/properties/arrow", "collapse/properties/disabled",
            "collapse/properties/ghost", "collapse/events", "collapse/methods", "collapse/methods/closeAll",
            "collapse/methods/openPanel", "collapse/methods/closePanel", "collapse/methods/toggle"
        ]

        function header(view, name) {
            return findChild(child(view, name), "collapse-header")
        }

        function test_defaultCode_data() {
            const members = [
                "KyCollapsePanel {", "    title: \"Shipping\"; active: true",
                "    Text { text: \"Orders ship within two business days.\" }", "}",
                "KyCollapsePanel {", "    title: \"Returns\"", "    Text { text: \"Returns are accepted within 30 days.\" }", "}",
                "KyCollapsePanel {", "    title: \"Payment\"", "    Text { text: \"Cards and bank transfer.\" }", "}"
            ].map(line => "    " + line)
            return [
                { tag: "collapse/overview", lines: ["KyCollapse {"].concat(members).concat(["}"]) },
                { tag: "collapse/panel", lines: ["KyCollapse {", "    width: 420",
                    "    KyCollapsePanel { title: \"Open at the start\"; active: true; Text { text: \"Orders ship within two business days.\" } }",
                    "    KyCollapsePanel { title: \"Chevron on the left\"; arrow: true; Text { text: \"Returns are accepted within 30 days.\" } }",
                    "    KyCollapsePanel { title: \"Disabled\"; disabled: true; Text { text: \"Cards and bank transfer.\" } }",
                    "    KyCollapsePanel { title: \"Ghost\"; ghost: true; Text { text: \"Cards and bank transfer.\" } }", "}"] },
                { tag: "collapse/events", lines: ["KyCollapse {", "    width: 420", "    KyCollapsePanel {",
                    "        id: shipping", "        title: \"Shipping\"",
                    "        onChanged: (detail) => console.log(\"\" + shipping.title + \" changed: \" + detail.active)",
                    "        Text { text: \"Orders ship within two business days.\" }", "    }", "    KyCollapsePanel {",
                    "        id: returns", "        title: \"Returns\"",
                    "        onChanged: (detail) => console.log(\"\" + returns.title + \" changed: \" + detail.active)",
                    "        Text { text: \"Returns are accepted within 30 days.\" }", "    }", "}"] },
                { tag: "collapse/methods", lines: [
                    "KyCollapse { id: faq; width: 420; KyCollapsePanel { id: first; title: \"Shipping\"; Text { text: \"Orders ship within two business days.\" } } KyCollapsePanel { id: second; title: \"Returns\"; Text { text: \"Returns are accepted within 30 days.\" } } }",
                    "", "faq.openAll()        // open every panel", "faq.closeAll()       // close them",
                    "faq.openPanel(0)     // open the first", "faq.closePanel(0)    // close it",
                    "second.toggle()      // toggle the second"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        // The stack's flags print in order, only while on; arrow adds to the three title lines only.
        function test_overviewControls() {
            const view = open("collapse/overview")
            const stack = child(view, "subject")
            const before = codeLines(view)
            view.story.args.arrow = true
            const after = codeLines(view)
            const changed = after.map((line, i) => line !== before[i] ? i : -1).filter(i => i >= 0)
            compare(changed, [2, 6, 10])
            compare(after[2], "        title: \"Shipping\"; active: true; arrow: true")
            verify(child(view, "returns").arrow)
            view.story.args.disabled = true
            view.story.args.accordion = true
            compare(codeLines(view).slice(0, 3), ["KyCollapse {", "    accordion: true", "    disabled: true"])
            verify(stack.disabled)
            // No header opens or closes while disabled.
            mouseClick(header(view, "returns"))
            mouseClick(header(view, "shipping"))
            compare(stack.panels.map(panel => panel.active), [true, false, false])
            // The accordion: opening Returns closes Shipping.
            view.story.args.disabled = false
            mouseClick(header(view, "returns"))
            compare(stack.panels.map(panel => panel.active), [false, true, false])
        }

        // Each route's section keeps its flag; the others fall back to false, in the preview and the text.
        function test_panelRoutes_data() {
            return [
                { tag: "collapse/panel", flags: [true, false, false, false], line: 2, text: "active: true" },
                { tag: "collapse/properties/arrow", flags: [false, true, false, false], line: 3, text: "arrow: true" },
                { tag: "collapse/properties/disabled", flags: [false, false, true, false], line: 4, text: "disabled: true" },
                { tag: "collapse/properties/ghost", flags: [false, false, false, true], line: 5, text: "ghost: true" }
            ]
        }

        function test_panelRoutes(data) {
            const view = open(data.tag)
            const panels = ["active", "arrow", "disabled", "ghost"].map(name => child(view, "panel-" + name))
            compare(panels.map((panel, i) => panel[["active", "arrow", "disabled", "ghost"][i]]), data.flags)
            const text = codeLines(view)
            verify(text[data.line].indexOf(data.text) > 0, text[data.line])
            compare(text.filter(line => / (active|arrow|disabled|ghost): true/.test(line)).length, 1, view.codeText)
        }

        function test_eventsLog() {
            const view = open("collapse/events")
            mouseClick(header(view, "shipping"))
            mouseClick(header(view, "shipping"))
            compare(child(view, "output").lines, ["Shipping changed: true", "Shipping changed: false"])
            // New lines follow the language.
            I18n.forced = "ko"
            mouseClick(header(view, "returns"))
            compare(child(view, "output").lines[2], I18n.format("sample.collapse.changedLog", I18n.t("sample.collapse.returns"), true))
        }

        function test_methods() {
            const view = open("collapse/methods", true)
            const readback = child(view, "readback")
            compare(readback.text, "first.active === false   second.active === false")
            mouseClick(child(view, "method-openAll"))
            compare(readback.text, "first.active === true   second.active === true")
            mouseClick(child(view, "method-closeAll"))
            compare(readback.text, "first.active === false   second.active === false")
            mouseClick(child(view, "method-openPanel"))
            mouseClick(child(view, "method-openPanel"))
            compare(readback.text, "first.active === true   second.active === false")
            mouseClick(child(view, "method-closePanel"))
            compare(readback.text, "first.active === false   second.active === false")
            mouseClick(child(view, "method-toggle"))
            compare(readback.text, "first.active === false   second.active === true")
            mouseClick(child(view, "method-toggle"))
            compare(readback.text, "first.active === false   second.active === false")
        }

        function test_methodRoutes_data() {
            return [
                { tag: "collapse/methods", shown: ["method-openAll"], calls: ["faq.openAll"] },
                { tag: "collapse/methods/closeAll", shown: ["method-closeAll"], calls: ["faq.closeAll"] },
                { tag: "collapse/methods/openPanel", shown: ["method-openPanel"], calls: ["faq.openPanel"] },
                { tag: "collapse/methods/closePanel", shown: ["method-openPanel", "method-closePanel"],
                  calls: ["faq.openPanel", "faq.closePanel"] },
                { tag: "collapse/methods/toggle", shown: ["method-toggle"], calls: ["second.toggle"] }
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.tag)
            const calls = codeLines(view).filter(line => /^(faq|second)\./.test(line)).map(line => line.split("(")[0])
            compare(calls, data.calls)
            for (const name of ["method-openAll", "method-closeAll", "method-openPanel", "method-closePanel", "method-toggle"])
                compare(child(view, name).visible, data.shown.indexOf(name) >= 0, name)
        }

        // On the closeAll route the button closes what a header click opened.
        function test_closeAllAfterClick() {
            const view = open("collapse/methods/closeAll")
            mouseClick(header(view, "second"))
            verify(child(view, "second").active)
            mouseClick(child(view, "method-closeAll"))
            verify(!child(view, "second").active)
        }
    }
}
