import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The radio pages in the gallery's case view: loading in both languages and schemes, code
// texts, focused routes, console lines and the methods' read-back.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase
        name: "RadioPages"
        host: root
        component: "Radio"
        reducedMotion: true
        catalogMessages: true
        koreanCode: true

        readonly property string plans: [
            '    KyRadio { value: "basic"; text: "Basic" }',
            '    KyRadio { value: "pro"; text: "Pro" }',
            '    KyRadio { value: "team"; text: "Team" }'].join("\n")
        readonly property string twoPlans: [
            '    KyRadio { value: "basic"; text: "Basic" }',
            '    KyRadio { value: "pro"; text: "Pro" }'].join("\n")

        function choice(group, value) {
            return findChild(group, "choices").choices.find(c => c.value === value)
        }

        function test_routeList() {
            compare(routeIds(), ["radio/overview", "radio/position", "radio/size", "radio/buttons",
                                 "radio/properties/size", "radio/properties/position", "radio/state",
                                 "radio/properties/readonly", "radio/events", "radio/events/selected",
                                 "radio/methods", "radio/methods/reset", "radio/methods/checkValidity",
                                 "radio/methods/reportValidity", "radio/methods/getStatus"])
        }

        function test_overviewImportsAndDocs() {
            const view = open("radio/overview")
            compare(view.importLines, ["import Kyrane.Core.Radio", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.radio.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
            compare(view.story.controls.find(r => r.name === "defaultValue").options, ["", "basic", "pro", "team"])
        }

        function test_code_data() {
            const days = ['    KyRadioButton { value: "day"; text: "Day" }', '    KyRadioButton { value: "week"; text: "Week" }',
                          '    KyRadioButton { value: "month"; text: "Month" }'].join("\n")
            return [
                { tag: "radio/overview", code: ["KyRadioGroup {", '    defaultValue: "pro"', plans, "}"].join("\n") },
                { tag: "radio/position", code: [
                    "KyRadioGroup {", '    defaultValue: "basic"', twoPlans, "}",
                    "KyRadioGroup {", '    defaultValue: "basic"', '    position: "vertical"', twoPlans, "}"].join("\n") },
                { tag: "radio/size", code: ["KyRadioGroup {", '    defaultValue: "pro"', '    size: "medium"', plans, "}"].join("\n") },
                { tag: "radio/buttons", code: ["KyRadioGroup {", '    defaultValue: "week"', days, "}"].join("\n") },
                { tag: "radio/events", code: [
                    "KyRadioGroup {",
                    '    defaultValue: "pro"',
                    '    onChanged: (detail) => console.log("changed: " + detail.value)',
                    '    KyRadio { value: "basic"; text: "Basic" }',
                    '    KyRadio { value: "pro"; text: "Pro" }',
                    '    KyRadio { value: "team"; text: "Team"; onSelected: (value) => console.log("selected: " + value) }',
                    "}"].join("\n") },
                { tag: "radio/methods", code: [
                    "KyRadioGroup {", "    id: plan", "    required: true", twoPlans, "}", "",
                    'plan.select("pro")          // pick a value from code',
                    "plan.reset()                // back to the initial values",
                    "plan.checkValidity()        // valid? (silent)",
                    "plan.reportValidity()       // valid? and reveal the error",
                    'plan.getStatus()            // the status, or ""'].join("\n") }
            ]
        }

        function test_code(data) {
            compare(open(data.tag, true).codeText, data.code)
        }

        // The disabled "team" choice of the always-shown group is enabled on the readonly route.
        function test_stateRoutes_data() {
            return [
                { tag: "radio/state", shown: ["featureTarget0"], hidden: ["featureTarget1"], teamDisabled: true },
                { tag: "radio/properties/readonly", shown: ["featureTarget1"], hidden: ["featureTarget0"], teamDisabled: false }
            ]
        }

        function test_stateRoutes(data) {
            const view = open(data.tag)
            for (const name of data.shown)
                verify(child(view, name).visible, name + " shown")
            for (const name of data.hidden)
                verify(!child(view, name).visible, name + " hidden")
            const team = child(view, "featureTarget2")
            compare(team.disabled, data.teamDisabled)
            compare(team.enabled, !data.teamDisabled)
            const lastChoice = view.codeText.split("\n").filter(line => line.indexOf('"team"') >= 0).pop()
            compare(lastChoice, '    KyRadio { value: "team"; text: "Team"' + (data.teamDisabled ? "; disabled: true" : "") + " }")
        }

        function test_overviewCodeFollowsRows_data() {
            return [
                { tag: "no default", row: "defaultValue", value: "", code: ["KyRadioGroup {", plans, "}"] },
                { tag: "vertical", row: "position", value: "vertical",
                  code: ["KyRadioGroup {", '    defaultValue: "pro"', '    position: "vertical"', plans, "}"] },
                { tag: "required last", row: "required", value: true,
                  code: ["KyRadioGroup {", '    defaultValue: "pro"', "    required: true", plans, "}"] }
            ]
        }

        function test_overviewCodeFollowsRows(data) {
            const view = open("radio/overview")
            setRow(view, data.row, data.value)
            compare(view.codeText, data.code.join("\n"))
            const group = child(view, "subject")
            compare(group[data.row], data.value)
            if (data.row === "defaultValue")
                verify(findChild(group, "choices").choices.every(c => !c.checked), "no choice checked")
        }

        // A pick on the canvas leaves the defaultValue row alone.
        function test_overviewWritesNothingBack() {
            const view = open("radio/overview")
            const group = child(view, "subject")
            const basic = choice(group, "basic")
            mouseClick(basic, 6, basic.height / 2)
            compare(group.value, "basic")
            compare(view.story.args.defaultValue, "pro")
            verify(view.codeText.indexOf('defaultValue: "pro"') >= 0)
        }

        function test_eventsLog_data() {
            return [
                { tag: "whole page", id: "radio/events", whole: true,
                  log: ["selected: team", "changed: team", "changed: basic", "selected: team", "changed: team"] },
                { tag: "changed route", id: "radio/events", whole: false, log: ["changed: team", "changed: basic", "changed: team"] },
                { tag: "selected route", id: "radio/events/selected", whole: false, log: ["selected: team", "selected: team"] }
            ]
        }

        function test_eventsLog(data) {
            const view = open(data.id, data.whole)
            const group = child(view, "subject")
            const team = child(view, "team")
            mouseClick(team, 6, team.height / 2)
            const basic = choice(group, "basic")
            mouseClick(basic, 6, basic.height / 2)
            group.select("basic")
            mouseClick(basic, 6, basic.height / 2)
            team.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(consoleLines(view), data.log)
        }

        function test_methods() {
            const view = open("radio/methods", true)
            const readBack = child(view, "readBack")
            compare(readBack.text, 'plan.value === ""')
            mouseClick(child(view, "method-checkValidity"))
            mouseClick(child(view, "method-getStatus"))
            compare(consoleLines(view), ["checkValidity() → false", 'getStatus() → "valueMissing"'])
            verify(!child(view, "plan").showsError)
            mouseClick(child(view, "method-select"))
            compare(readBack.text, 'plan.value === "pro"')
            mouseClick(child(view, "method-getStatus"))
            compare(consoleLines(view)[2], 'getStatus() → ""')
            mouseClick(child(view, "method-reset"))
            compare(readBack.text, 'plan.value === ""')
            mouseClick(child(view, "method-reportValidity"))
            compare(consoleLines(view)[3], "reportValidity() → false")
            verify(child(view, "plan").showsError)
            compare(child(view, "plan").errorText, "This field is required")
        }

        function test_methodRoutes() {
            const view = open("radio/methods/reset")
            verify(child(view, "method-reset").visible)
            verify(!child(view, "method-select").visible)
        }

        function test_koreanCode() {
            I18n.forced = "ko"
            compare(open("radio/position").codeText.split("\n").slice(0, 4), [
                "KyRadioGroup {", '    defaultValue: "basic"', '    KyRadio { value: "basic"; text: "베이직" }',
                '    KyRadio { value: "pro"; text: "프로" }'])
        }

        function test_segments() {
            const group = child(open("radio/buttons"), "subject")
            const week = choice(group, "week")
            compare(week.variant, "secondary")
            compare(week.height, 32)
        }
    }
}
