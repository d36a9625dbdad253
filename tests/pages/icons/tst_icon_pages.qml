import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The overview, size and events pages of the icon, and every page of the folder loading cleanly.
Item {
    id: root

    width: 1000
    height: 1400

    PageSuite {
        name: "IconPages"
        host: root
        iconDiscovery: false
        harnessPerTest: true


        function subject(story) {
            return findChild(story, "subject")
        }

        function test_loads_data() {
            const rows = []
            for (const id of ["icon/overview", "icon/all", "icon/ribbon", "icon/packs", "icon/size", "icon/selectable"]) {
                for (const scheme of ["light", "dark"]) {
                    for (const language of ["en", "ko"])
                        rows.push({ tag: id + " " + scheme + " " + language, id: id, scheme: scheme, language: language })
                }
            }
            return rows
        }

        function test_loads(data) {
            Theme.scheme = data.scheme
            I18n.forced = data.language
            const story = openStory(data.id)
            compare(harness.view.loaded, Loader.Ready)
            verify(story.hasCanvas)
            verify(harness.view.canvas.visible)
            verify(story.implicitHeight > 0)
            verify(harness.view.codeText.length > 0, "the page has a code text")
            const entry = harness.entryOf(data.id)
            verify(entry && !entry.feature && entry.golden === undefined, "one unfocused golden route")
            // Every catalog text the page shows exists in this language.
            verify(harness.view.codeText.indexOf("case.icon.") < 0)
            verify(harness.view.codeText.indexOf("sample.") < 0)
        }

        function test_overviewCode_data() {
            return [
                { tag: "defaults", args: {}, code: "KyIcon { source: Icons.navAngleDown }" },
                { tag: "medium and default print nothing", args: { size: "medium", color: "default" },
                  code: "KyIcon { source: Icons.navAngleDown }" },
                { tag: "size and literal colour", args: { size: "large", color: "#e23b31" },
                  code: "KyIcon { source: Icons.navAngleDown; size: \"large\"; color: \"#e23b31\" }" },
                { tag: "subtle token", args: { color: "subtle" },
                  code: "KyIcon { source: Icons.navAngleDown; color: Theme.semantic.iconSubtle }" },
                { tag: "selectable", args: { selectable: true },
                  code: "KyIcon { source: Icons.navAngleDown; selectable: true; onSelected: (value) => console.log(\"selected: \" + value) }" },
                { tag: "four properties make a block",
                  args: { glyph: "inputSearch", size: "xlarge", color: "brand", selectable: true },
                  code: ["KyIcon {",
                         "    source: Icons.inputSearch",
                         "    size: \"xlarge\"",
                         "    color: Theme.semantic.iconBrandDefault",
                         "    selectable: true",
                         "    onSelected: (value) => console.log(\"selected: \" + value)",
                         "}"].join("\n") },
                { tag: "korean log text", language: "ko", args: { selectable: true },
                  code: "KyIcon { source: Icons.navAngleDown; selectable: true; onSelected: (value) => console.log(\"선택됨: \" + value) }" }
            ]
        }

        function test_overviewCode(data) {
            if (data.language)
                I18n.forced = data.language
            const story = openStory("icon/overview")
            for (const name in data.args) {
                const row = story.visibleControls.find(r => r.name === name)
                verify(row, "a control row for " + name)
                story.setControlValue(row, data.args[name])
            }
            compare(harness.view.codeText, data.code)
        }

        function test_overviewControls() {
            const story = openStory("icon/overview")
            compare(story.controls.map(r => r.name), ["glyph", "size", "color", "selectable"])
            compare(story.controls[0].label, "source")
            compare(story.controls[0].options,
                    ["navAngleDown", "inputSearch", "modalClose", "bannerInfo", "toastSuccess", "fileUploadUpload"])
            compare(story.controls[2].options, ["default", "subtle", "brand", "#e23b31"])
            compare(story.imports, [I18n.t("imports.icon.only"), I18n.t("imports.icon.all")])
            compare(harness.view.importLines, ["import Kyrane.Core.Icon", "import Kyrane.Core"])
            verify(story.docs.indexOf("## Definition") === 0)
        }

        function test_overviewPreviewFollowsArgs_data() {
            return [
                { tag: "glyph", name: "glyph", value: "modalClose", check: icon => compare(icon.source, Icons.modalClose) },
                { tag: "size", name: "size", value: "xxxxlarge", check: icon => compare(icon.pixelSize, 40) },
                { tag: "brand", name: "color", value: "brand", check: icon => compare(icon.color, Theme.semantic.iconBrandDefault) },
                { tag: "subtle", name: "color", value: "subtle", check: icon => compare(icon.color, Theme.semantic.iconSubtle) },
                { tag: "literal", name: "color", value: "#e23b31", check: icon => compare(String(icon.color), "#e23b31") }
            ]
        }

        function test_overviewPreviewFollowsArgs(data) {
            const story = openStory("icon/overview")
            const icon = subject(story)
            compare(icon.source, Icons.navAngleDown)
            compare(icon.color, Theme.semantic.iconDefault)
            story.args[data.name] = data.value
            data.check(icon)
        }

        function test_overviewSelection() {
            const story = openStory("icon/overview")
            const icon = subject(story)
            const output = findChild(story, "output")
            mouseClick(icon)
            compare(output.lines.length, 0, "not selectable: a click logs nothing")

            story.args.selectable = true
            mouseClick(icon)
            compare(output.lines, ["selected: " + String(Icons.navAngleDown)])
            verify(icon.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(output.lines.length, 3, "keyboard activation logs too")

            I18n.forced = "ko"
            keyClick(Qt.Key_Enter)
            compare(output.lines[3], "선택됨: " + String(Icons.navAngleDown))
            compare(output.lines[0], "selected: " + String(Icons.navAngleDown), "old lines keep their language")

            story.args.selectable = false
            compare(harness.view.codeText, "KyIcon { source: Icons.navAngleDown }")
            mouseClick(icon)
            compare(output.lines.length, 4)
        }

        function test_sizePage() {
            const story = openStory("icon/size")
            const sizes = ["xxsmall", "xsmall", "small", "medium", "large", "xlarge", "xxlarge", "xxxlarge", "xxxxlarge"]
            const pixels = [10, 12, 14, 16, 18, 20, 24, 30, 40]
            for (let i = 0; i < sizes.length; ++i) {
                const caption = findChild(story, "caption-" + sizes[i])
                compare(caption.text, sizes[i] + "\n" + pixels[i] + "px")
                compare(findChild(story, "icon-" + sizes[i]).width, pixels[i])
            }
            const lines = harness.view.codeText.split("\n")
            compare(lines.length, 9)
            compare(lines[0], "KyIcon { source: Icons.navAngleDown; size: \"xxsmall\" }")
            compare(lines[3], "KyIcon { source: Icons.navAngleDown; size: \"medium\" }")
            compare(lines[8], "KyIcon { source: Icons.navAngleDown; size: \"xxxxlarge\" }")

            story.setControlValue(story.visibleControls[0], "toastSuccess")
            compare(findChild(story, "icon-small").source, Icons.toastSuccess)
            const changed = harness.view.codeText.split("\n")
            compare(changed.length, 9)
            compare(changed[8], "KyIcon { source: Icons.toastSuccess; size: \"xxxxlarge\" }")
        }

        function test_selectablePage() {
            const story = openStory("icon/selectable")
            compare(story.controls.length, 0)
            compare(story.args, null)
            const block = glyph => ["KyIcon {",
                                    "    source: Icons." + glyph,
                                    "    size: \"xxlarge\"",
                                    "    selectable: true",
                                    "    onSelected: (value) => console.log(\"selected: \" + value)",
                                    "}"].join("\n")
            compare(harness.view.codeText, [block("bannerInfo"), block("toastSuccess"), block("toastError")].join("\n"))

            const output = findChild(story, "output")
            const glyphs = ["bannerInfo", "toastSuccess", "toastError"]
            for (const glyph of glyphs) {
                const icon = findChild(story, "icon-" + glyph)
                compare(icon.pixelSize, 24)
                mouseClick(icon)
            }
            compare(output.lines, glyphs.map(glyph => "selected: " + String(Icons[glyph])))

            I18n.forced = "ko"
            verify(harness.view.codeText.indexOf("console.log(\"선택됨: \" + value)") > 0)
            findChild(story, "icon-toastError").forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(output.lines[3], "선택됨: " + String(Icons.toastError))
        }
    }
}
