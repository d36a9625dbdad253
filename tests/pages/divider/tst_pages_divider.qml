import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The divider pages in the gallery's case view with the real product pack: loading in both
// languages and schemes, the code texts, the arrangements and the two focused routes.
Item {
    id: root

    width: 1000
    height: 1400

    FamilySuite {
        id: testCase

        name: "PagesDivider"
        host: root
        waitsForRendering: false

        loadIds: [
            "divider/overview", "divider/type", "divider/inset", "divider/thickness", "divider/properties/color"
        ]

        function line(divider) {
            return findChild(divider, "divider-line")
        }

        function test_overviewImportsAndDocs() {
            const view = open("divider/overview")
            compare(view.importLines, ["import Kyrane.Core.Divider", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.divider.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
        }

        function test_codeAtStart_data() {
            return [
                { tag: "overview", id: "divider/overview", code: ["KyDivider {}"] },
                { tag: "type", id: "divider/type", code: [
                    "Column {",
                    "    width: 320",
                    "    Text { text: \"Above the rule\" }",
                    "    KyDivider { width: parent.width }",
                    "    Text { text: \"Below the rule\" }",
                    "}",
                    "Row {",
                    "    height: 48",
                    "    Text { text: \"Left\" }",
                    "    KyDivider { type: \"vertical\"; height: parent.height }",
                    "    Text { text: \"Right\" }",
                    "}"
                ] },
                { tag: "inset", id: "divider/inset", code: ["KyDivider { width: parent.width; inset: true }"] },
                { tag: "thickness", id: "divider/thickness",
                  code: ["KyDivider { width: parent.width; thickness: 3; color: \"#5a2a82\" }"] },
                { tag: "color route resets the thickness", id: "divider/properties/color",
                  code: ["KyDivider { width: parent.width; thickness: 1; color: \"#5a2a82\" }"] }
            ]
        }

        function test_codeAtStart(data) {
            const view = open(data.id)
            compare(view.codeText, data.code.join("\n"))
        }

        function test_koreanSamples() {
            I18n.forced = "ko"
            const view = open("divider/type")
            verify(view.codeText.indexOf(JSON.stringify(I18n.t("sample.above"))) >= 0)
            verify(I18n.t("sample.above") !== "Above the rule")
        }

        function test_overviewControls_data() {
            return [
                { tag: "vertical", edits: { type: "vertical" }, code: ["KyDivider { type: \"vertical\" }"] },
                { tag: "thickness 0 is printed", edits: { thickness: 0 }, code: ["KyDivider { thickness: 0 }"] },
                { tag: "a fraction is printed", edits: { thickness: 1.5 }, code: ["KyDivider { thickness: 1.5 }"] },
                { tag: "three stay on one line", edits: { type: "vertical", inset: true, thickness: 2 },
                  code: ["KyDivider { type: \"vertical\"; inset: true; thickness: 2 }"] },
                { tag: "four take several lines", edits: { type: "vertical", inset: true, thickness: 2, color: "#ff0000" },
                  code: ["KyDivider {", "    type: \"vertical\"", "    inset: true", "    thickness: 2", "    color: \"#ff0000\"", "}"] }
            ]
        }

        function test_overviewControls(data) {
            const view = open("divider/overview")
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            compare(view.codeText, data.code.join("\n"))
        }

        function test_overviewArrangements() {
            const view = open("divider/overview")
            const stacked = child(view, "stacked")
            const side = child(view, "sideBySide")
            verify(stacked.visible && !side.visible)
            compare(child(view, "subject").width, 320)
            view.story.args.type = "vertical"
            verify(!stacked.visible && side.visible)
            compare(side.height, 80)
            const upright = child(view, "verticalSubject")
            compare(upright.height, 80)
            compare([line(upright).width, line(upright).height], [1, 80])
        }

        function test_emptyColourFollowsTheScheme() {
            const view = open("divider/overview")
            const subject = child(view, "subject")
            compare(line(subject).color, Theme.divider.horizontalBorderEnabled)
            const light = String(line(subject).color)
            Theme.scheme = "dark"
            compare(line(subject).color, Theme.divider.horizontalBorderEnabled)
            verify(String(line(subject).color) !== light)
            view.story.args.color = "#5a2a82"
            compare(String(line(subject).color), "#5a2a82")
        }

        function test_insetSwitch() {
            const view = open("divider/inset")
            const subject = child(view, "subject")
            compare([line(subject).x, line(subject).width], [16, 288])
            compare(child(view, "frame").height, subject.parent.implicitHeight)
            view.story.args.inset = false
            compare(view.codeText, "KyDivider { width: parent.width; inset: false }")
            compare([line(subject).x, line(subject).width], [0, 320])
        }

        function test_thicknessPage() {
            const view = open("divider/thickness")
            const subject = child(view, "subject")
            compare(line(subject).height, 3)
            compare(String(line(subject).color), "#5a2a82")
            view.story.args.color = ""
            compare(view.codeText, "KyDivider { width: parent.width; thickness: 3 }")
            compare(line(subject).color, Theme.divider.horizontalBorderEnabled)
        }

        function test_focusedRoutes_data() {
            return [
                { tag: "thickness", id: "divider/thickness", rows: ["thickness"], thickness: 3 },
                { tag: "color", id: "divider/properties/color", rows: ["color"], thickness: 1 }
            ]
        }

        function test_focusedRoutes(data) {
            const view = open(data.id)
            compare(view.story.visibleControls.map(row => row.name), data.rows)
            const subject = child(view, "subject")
            compare(subject.thickness, data.thickness)
            compare(String(subject.color), "#5a2a82", "the colour has no plain documented default to reset to")
        }
    }
}
