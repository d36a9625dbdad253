import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The tabs pages in the gallery's case view: loading in both languages and schemes, code texts,
// console lines on each focused route, the method buttons and their read-back.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesTabs"
        host: root
        viewWidth: 900

        loadIds: [
            "tabs/overview", "tabs/closable", "tabs/properties/manualClose", "tabs/properties/disabled",
            "tabs/overflow", "tabs/events", "tabs/events/tabSelected", "tabs/events/closed", "tabs/events/tabClosed",
            "tabs/events/tabAdded", "tabs/methods", "tabs/methods/getActiveTab", "tabs/methods/closeTab"
        ]

        function test_defaultCode_data() {
            I18n.forced = "en"
            return [
                { tag: "tabs/overview", lines: ["KyTabGroup {", "    width: 480", "    height: 180",
                    "    onSelected: (detail) => console.log(detail.tabkey)",
                    "    KyTab { tabkey: \"overview\"; text: \"Overview\" }",
                    "    KyTab { tabkey: \"activity\"; text: \"Activity\" }",
                    "    KyTab { tabkey: \"settings\"; text: \"Settings\"; disabled: true }",
                    "    KyTabContent { name: \"overview\"; Text { text: \"The overview panel.\" } }",
                    "    KyTabContent { name: \"activity\"; Text { text: \"The activity panel.\" } }",
                    "    KyTabContent { name: \"settings\"; Text { text: \"The settings panel.\" } }", "}"] },
                { tag: "tabs/closable", lines: ["KyTabGroup {", "    width: 480; height: 160",
                    "    onClosed: (detail) => console.log(\"closed: \" + detail.tabkey)",
                    "    KyTab { tabkey: \"overview\"; text: \"Overview\" }",
                    "    KyTab { tabkey: \"closable\"; text: \"Closable\"; closable: true }",
                    "    KyTab { tabkey: \"manual\"; text: \"Reports only\"; closable: true; manualClose: true }",
                    "    KyTab { tabkey: \"off\"; text: \"Disabled\"; disabled: true }",
                    "    KyTabContent { name: \"overview\"; Text { text: \"The overview panel.\" } }",
                    "    KyTabContent { name: \"closable\"; Text { text: \"The × removes this tab.\" } }",
                    "    KyTabContent { name: \"manual\"; Text { text: \"The × only reports; the tab stays.\" } }", "}"] },
                { tag: "tabs/overflow", lines: ["KyTabGroup {", "    width: 320", "    height: 140",
                    "    KyTab { tabkey: \"overview\"; text: \"Overview\" }",
                    "    KyTab { tabkey: \"activity\"; text: \"Activity\" }",
                    "    KyTab { tabkey: \"settings\"; text: \"Settings\" }",
                    "    KyTab { tabkey: \"members\"; text: \"Members\" }",
                    "    KyTab { tabkey: \"billing\"; text: \"Billing\" }",
                    "    KyTab { tabkey: \"history\"; text: \"History\" }",
                    "    KyTabContent { name: \"overview\"; Text { text: \"The overview panel.\" } }", "}"] },
                { tag: "tabs/events", lines: ["KyTabGroup {", "    width: 480; height: 160", "    addNewTab: true",
                    "    onSelected: (detail) => console.log(\"selected: \" + detail.tabkey)",
                    "    onTabSelected: (detail) => console.log(\"tabSelected: \" + detail.index)",
                    "    onClosed: (detail) => console.log(\"closed: \" + detail.tabkey)",
                    "    onTabClosed: (detail) => console.log(\"tabClosed: \" + detail.index)",
                    "    onTabAdded: console.log(\"tabAdded\")",
                    "    KyTab { tabkey: \"overview\"; text: \"Overview\" }",
                    "    KyTab { tabkey: \"activity\"; text: \"Activity\"; closable: true }",
                    "    KyTab { tabkey: \"settings\"; text: \"Settings\" }",
                    "    KyTabContent { name: \"overview\"; Text { text: \"The overview panel.\" } }",
                    "    KyTabContent { name: \"activity\"; Text { text: \"The activity panel.\" } }",
                    "    KyTabContent { name: \"settings\"; Text { text: \"The settings panel.\" } }", "}"] },
                { tag: "tabs/methods", lines: ["KyTabGroup {", "    id: tabset", "    width: 480; height: 140",
                    "    KyTab { tabkey: \"overview\"; text: \"Overview\" }",
                    "    KyTab { tabkey: \"activity\"; text: \"Activity\" }",
                    "    KyTab { tabkey: \"settings\"; text: \"Settings\" }",
                    "    KyTabContent { name: \"overview\"; Text { text: \"The overview panel.\" } }",
                    "    KyTabContent { name: \"activity\"; Text { text: \"The activity panel.\" } }",
                    "    KyTabContent { name: \"settings\"; Text { text: \"The settings panel.\" } }", "}", "",
                    "tabset.setActiveTab(1)              // activate the second tab",
                    "console.log(tabset.getActiveTab())  // log the active index",
                    "tabset.closeTab(\"activity\")          // close the Activity tab"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        // The methods page keeps its comment columns in Korean too.
        function test_methodsColumnsInKorean() {
            const view = open("tabs/methods", true)
            I18n.forced = "ko"
            const text = codeLines(view)
            compare(text[11].indexOf("// "), 36)
            compare(text[12].indexOf("// "), 36)
            compare(text[13].indexOf("// "), 37)
            compare(text[13], "tabset.closeTab(\"activity\")          // " + I18n.t("sample.tabs.closeTab"))
        }

        function test_overviewCodeFollowsControls() {
            const view = open("tabs/overview")
            const group = findChild(view.story, "subject")
            view.story.args.type = "card"
            view.story.args.position = "left"
            view.story.args.addNewTab = true
            compare(group.type, "card")
            compare(group.position, "left")
            const text = codeLines(view)
            compare(text.slice(0, 6), ["KyTabGroup {", "    width: 480", "    height: 180", "    type: \"card\"",
                                       "    position: \"left\"", "    addNewTab: true"])
        }

        function test_overviewLogsTheKey() {
            const view = open("tabs/overview")
            const group = findChild(view.story, "subject")
            mouseClick(group.tabList[1])
            mouseClick(group.tabList[2])
            compare(findChild(view.story, "output").lines, ["activity"])
            compare(group.active, 1)
        }

        function test_closable_data() {
            return [
                { tag: "whole page", id: "tabs/closable", unfocused: true, closable: [false, true, true, false],
                  manual: [false, false, true, false], disabled: [false, false, false, true] },
                { tag: "closable route", id: "tabs/closable", closable: [false, true, true, false],
                  manual: [false, false, false, false], disabled: [false, false, false, false] },
                { tag: "manualClose route", id: "tabs/properties/manualClose", closable: [false, false, false, false],
                  manual: [false, false, true, false], disabled: [false, false, false, false] },
                { tag: "disabled route", id: "tabs/properties/disabled", closable: [false, false, false, false],
                  manual: [false, false, false, false], disabled: [false, false, false, true] }
            ]
        }

        function test_closable(data) {
            const view = open(data.id, data.unfocused)
            const group = findChild(view.story, "subject")
            const tabs = ["overview", "closable", "manual", "off"].map(key => findChild(view.story, "tab-" + key))
            compare(tabs.map(tab => tab.closable), data.closable)
            compare(tabs.map(tab => tab.manualClose), data.manual)
            compare(tabs.map(tab => tab.disabled), data.disabled)
        }

        function test_closableLogs() {
            const view = open("tabs/closable", true)
            const group = findChild(view.story, "subject")
            mouseClick(findChild(findChild(view.story, "tab-manual"), "tab-close"))
            compare(group.tabList.length, 4)
            mouseClick(findChild(findChild(view.story, "tab-closable"), "tab-close"))
            compare(group.tabList.map(tab => tab.tabkey), ["overview", "manual", "off"])
            compare(findChild(view.story, "output").lines, ["closed: manual", "closed: closable"])
        }

        function test_overflowFolds() {
            const view = open("tabs/overflow")
            const group = findChild(view.story, "subject")
            tryCompare(group.tabList, "length", 6)
            verify(group.overflowTabs.length > 0)
            const more = findChild(group, "tabs-overflow")
            verify(more.visible)
            view.story.args.width = 900
            compare(group.overflowTabs.length, 0)
            verify(view.codeText.indexOf("    width: 900\n") > 0)
        }

        function test_events_data() {
            const all = ["selected: activity", "tabSelected: 1", "closed: activity", "tabClosed: 1", "tabAdded"]
            return [
                { tag: "tabs/events", member: "selected", log: ["selected: activity"] },
                { tag: "tabs/events/tabSelected", member: "tabSelected", log: ["tabSelected: 1"] },
                { tag: "tabs/events/closed", member: "closed", log: ["closed: activity"] },
                { tag: "tabs/events/tabClosed", member: "tabClosed", log: ["tabClosed: 1"] },
                { tag: "tabs/events/tabAdded", member: "tabAdded", log: ["tabAdded"] }
            ]
        }

        // Pick the second header, close it, press +: each route logs only its own signal,
        // and its code text keeps only its own handler.
        function test_events(data) {
            const view = open(data.tag)
            const group = findChild(view.story, "subject")
            const activity = findChild(view.story, "tab-activity")
            mouseClick(activity)
            mouseClick(findChild(activity, "tab-close"))
            mouseClick(findChild(group, "tabs-add"))
            compare(findChild(view.story, "output").lines, data.log)
            const handlers = codeLines(view).filter(line => /^    on[A-Z]/.test(line))
            compare(handlers.length, 1, view.codeText)
            verify(handlers[0].indexOf("on" + data.member.charAt(0).toUpperCase() + data.member.slice(1) + ":") === 4)
        }

        function test_methods() {
            const view = open("tabs/methods", true)
            const group = findChild(view.story, "subject")
            const readback = findChild(view.story, "readback")
            const output = findChild(view.story, "output")
            compare(readback.text, "tabset.active === 0")
            mouseClick(findChild(view.story, "method-setActiveTab"))
            compare(readback.text, "tabset.active === 1")
            mouseClick(findChild(view.story, "method-getActiveTab"))
            compare(output.lines, ["1"])
            mouseClick(findChild(view.story, "method-closeTab"))
            compare(group.tabList.map(tab => tab.tabkey), ["overview", "settings"])
            compare(readback.text, "tabset.active === 1")
            mouseClick(findChild(view.story, "method-getActiveTab"))
            compare(output.lines, ["1", "1"])
        }

        function test_methodRoutes_data() {
            return [
                { tag: "tabs/methods", shown: ["method-setActiveTab"], hidden: ["method-getActiveTab", "method-closeTab"],
                  text: "tabset.setActiveTab(1)" },
                { tag: "tabs/methods/getActiveTab", shown: ["method-getActiveTab"], hidden: ["method-setActiveTab", "method-closeTab"],
                  text: "console.log(tabset.getActiveTab())" },
                { tag: "tabs/methods/closeTab", shown: ["method-closeTab"], hidden: ["method-setActiveTab", "method-getActiveTab"],
                  text: "tabset.closeTab(\"activity\")" }
            ]
        }

        // Each route shows one button, labelled with the call it makes.
        function test_methodRoutes(data) {
            const view = open(data.tag)
            for (const name of data.shown) {
                verify(findChild(view.story, name).visible, name)
                compare(findChild(view.story, name).text, data.text)
            }
            for (const name of data.hidden)
                verify(!findChild(view.story, name).visible, name)
        }
    }
}
