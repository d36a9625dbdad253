import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The nav pages in the gallery's case view: loading in both languages and schemes, code texts,
// console lines, the overview's Binding, the branch page's Binding, and the methods' read-back.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesNav"
        host: root
        viewWidth: 900
        reducedMotion: true

        loadIds: [
            "nav/overview", "nav/sub", "nav/group", "nav/events", "nav/methods",
            "nav/methods/setOpen", "nav/methods/setClose", "nav/methods/setTrigger"
        ]

        function branchHeader(view, name) {
            return findChild(child(view, name), "nav-branch-header")
        }

        function test_defaultCode_data() {
            return [
                { tag: "nav/overview", lines: ["KyNav {", "    activeValue: \"home\"",
                    "    onSelected: (value) => console.log(value)",
                    "    KyNavItem { text: \"Home\"; value: \"home\" }",
                    "    KyNavSub {",
                    "        title: \"Projects\"; value: \"projects\"; open: true",
                    "        KyNavItem { text: \"Active\"; value: \"active\" }",
                    "        KyNavItem { text: \"Archived\"; value: \"archived\" }",
                    "    }",
                    "    KyNavGroup {",
                    "        title: \"Account\"",
                    "        KyNavItem { text: \"Profile\"; value: \"profile\" }",
                    "        KyNavItem { text: \"Billing\"; value: \"billing\"; disabled: true }",
                    "    }", "}"] },
                { tag: "nav/sub", lines: ["KyNav {", "    width: 240", "    KyNavSub {", "        title: \"Projects\"",
                    "        open: true", "        KyNavItem { text: \"Active\"; value: \"active\" }",
                    "        KyNavItem { text: \"Archived\"; value: \"archived\" }", "    }", "}"] },
                { tag: "nav/group", lines: ["KyNav {", "    width: 240", "    KyNavGroup {", "        title: \"Account\"",
                    "        KyNavItem { text: \"Profile\"; value: \"profile\" }",
                    "        KyNavItem { text: \"Settings\"; value: \"settings\" }", "    }", "}"] },
                { tag: "nav/events", lines: ["KyNav {", "    width: 240",
                    "    onSelected: (value) => console.log(\"selected: \" + value)",
                    "    KyNavItem { text: \"Home\"; value: \"home\" }", "    KyNavSub {",
                    "        title: \"Projects\"; value: \"projects\"",
                    "        KyNavItem { text: \"Active\"; value: \"active\" }", "    }", "}"] },
                { tag: "nav/methods", lines: ["KyNav {", "    id: nav", "    width: 240",
                    "    KyNavItem { text: \"Home\"; value: \"home\" }",
                    "    KyNavSub { id: projects; title: \"Projects\"; value: \"projects\"; KyNavItem { text: \"Active\"; value: \"active\" } }",
                    "    KyNavItem { text: \"Profile\"; value: \"profile\" }", "}", "",
                    "nav.setActive(\"profile\")   // make Profile the active row",
                    "projects.setOpen()         // open Projects",
                    "projects.setClose()        // close it",
                    "projects.setTrigger()      // toggle it"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        // Each methods route keeps the call lines of its member and its dependencies.
        function test_methodRoutes_data() {
            return [
                { tag: "nav/methods", calls: ["nav.setActive"], shown: ["method-setActive"] },
                { tag: "nav/methods/setOpen", calls: ["projects.setOpen"], shown: ["method-setOpen"] },
                { tag: "nav/methods/setClose", calls: ["projects.setOpen", "projects.setClose"],
                  shown: ["method-setOpen", "method-setClose"] },
                { tag: "nav/methods/setTrigger", calls: ["projects.setTrigger"], shown: ["method-setTrigger"] }
            ]
        }

        function test_methodRoutes(data) {
            const view = open(data.tag)
            const calls = codeLines(view).filter(line => /^(nav|projects)\./.test(line)).map(line => line.split("(")[0])
            compare(calls, data.calls)
            for (const name of ["method-setActive", "method-setOpen", "method-setClose", "method-setTrigger"])
                compare(child(view, name).visible, data.shown.indexOf(name) >= 0, name)
        }

        function test_methods() {
            const view = open("nav/methods", true)
            const readback = child(view, "readback")
            compare(readback.text, "nav.activeValue === \"\"   projects.open === false")
            mouseClick(child(view, "method-setActive"))
            compare(readback.text, "nav.activeValue === \"profile\"   projects.open === false")
            verify(child(view, "profile").current)
            mouseClick(child(view, "method-setOpen"))
            mouseClick(child(view, "method-setOpen"))
            compare(readback.text, "nav.activeValue === \"profile\"   projects.open === true")
            mouseClick(child(view, "method-setClose"))
            mouseClick(child(view, "method-setClose"))
            compare(readback.text, "nav.activeValue === \"profile\"   projects.open === false")
            mouseClick(child(view, "method-setTrigger"))
            compare(readback.text, "nav.activeValue === \"profile\"   projects.open === true")
        }

        // A click moves the mark without cutting the Binding: the next edit applies again.
        function test_overviewBinding() {
            const view = open("nav/overview")
            const nav = child(view, "subject")
            const output = child(view, "output")
            compare(nav.activeValue, "home")
            mouseClick(child(view, "profile"))
            compare(nav.activeValue, "profile")
            compare(view.story.args.activeValue, "home")
            mouseClick(child(view, "billing"))
            mouseClick(branchHeader(view, "projects"))
            mouseClick(branchHeader(view, "projects"))
            compare(output.lines, ["profile", "projects", "projects"])
            view.story.args.activeValue = "archived"
            compare(nav.activeValue, "archived")
            verify(child(view, "archived").current)
            view.story.args.activeValue = ""
            verify(!child(view, "home").current)
            verify(codeLines(view)[1].indexOf("activeValue") < 0)
            view.story.args.disabled = true
            compare(codeLines(view)[1], "    disabled: true")
            mouseClick(child(view, "home"))
            compare(output.lines.length, 3)
        }

        function test_subBinding() {
            const view = open("nav/sub")
            const branch = child(view, "branch")
            verify(branch.open)
            mouseClick(findChild(branch, "nav-branch-header"))
            verify(!branch.open)
            compare(view.story.args.open, true)
            view.story.args.open = false
            verify(codeLines(view).indexOf("        open: false") > 0)
            view.story.args.open = true
            verify(branch.open)
            view.story.args.title = ""
            compare(codeLines(view)[3], "        title: \"\"")
        }

        function test_eventsLog() {
            const view = open("nav/events")
            mouseClick(branchHeader(view, "projects"))
            mouseClick(child(view, "active"))
            mouseClick(branchHeader(view, "projects"))
            mouseClick(child(view, "home"))
            compare(child(view, "output").lines,
                    ["selected: projects", "selected: active", "selected: projects", "selected: home"])
        }

        function test_koreanTexts() {
            I18n.forced = "ko"
            const view = open("nav/methods", true)
            const text = codeLines(view)
            compare(text[8], PageFamily.callLine("nav.setActive(\"profile\")", 27, I18n.t("sample.nav.setActive")))
            compare(text[8].indexOf("// "), 27)
            verify(text[3].indexOf(JSON.stringify(I18n.t("sample.nav.home"))) > 0)
        }
    }
}
