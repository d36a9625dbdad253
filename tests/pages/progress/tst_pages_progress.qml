import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The spinner, progress bar and progress ring pages in the gallery's case view: loading in
// both languages and schemes, code texts, the controls, the delayed spinner and the events pages.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesProgress"
        host: root
        viewWidth: 900

        loadIds: [
            "spinner/overview", "spinner/size", "spinner/description", "spinner/inline", "spinner/delay",
            "progress-bar/overview", "progress-bar/status", "progress-bar/value-position", "progress-bar/indeterminate",
            "progress-bar/segment", "progress-bar/events", "progress-bar/methods/getValue",
            "progress-circular/overview", "progress-circular/size", "progress-circular/status",
            "progress-circular/segment", "progress-circular/indeterminate", "progress-circular/events",
            "progress-circular/methods/getValue"
        ]

        function test_defaultCode_data() {
            I18n.forced = "en"
            const paragraph = JSON.stringify(I18n.t("sample.paragraph"))
            return [
                { tag: "spinner/overview", lines: ["KySpinner {}"] },
                { tag: "spinner/size", lines: ["KySpinner { size: \"small\" }", "KySpinner { size: \"medium\" }",
                                               "KySpinner { size: \"large\" }", "KySpinner { size: \"xlarge\" }"] },
                { tag: "spinner/description", lines: ["KySpinner {", "    size: \"large\"", "    description: \"Loading…\"",
                    "    KyButton { text: \"Cancel\"; size: \"small\"; variant: \"borderless\" }", "}"] },
                { tag: "spinner/inline", lines: ["Rectangle {", "    width: 320; height: 120",
                    "    Text { x: 16; y: 16; text: " + paragraph + " }",
                    "    KySpinner { anchors.fill: parent; inline: true; description: \"Loading…\" }", "}"] },
                { tag: "spinner/delay", lines: ["KySpinner { delay: 800; description: \"Loading…\" }"] },
                { tag: "progress-bar/overview", lines: ["KyProgressBar { width: 320; percent: 40 }"] },
                { tag: "progress-bar/status", lines: ["KyProgressBar { width: 320; percent: 60; status: \"default\" }",
                    "KyProgressBar { width: 320; percent: 60; status: \"error\" }",
                    "KyProgressBar { width: 320; percent: 100; status: \"complete\" }"] },
                { tag: "progress-bar/value-position", lines: ["KyProgressBar { width: 320; percent: 55; valuePosition: \"progress-right\" }"] },
                { tag: "progress-bar/indeterminate", lines: ["KyProgressBar { width: 320; indeterminate: true }"] },
                { tag: "progress-bar/segment", lines: ["KyProgressBar {", "    width: 320; percent: 80",
                    "    segment: [{ percent: 30, status: \"error\" }, { percent: 60, status: \"complete\" }]", "}"] },
                { tag: "progress-bar/events", lines: ["KyProgressBar {", "    id: upload", "    width: 320",
                    "    onChanged: (percent) => console.log(\"changed: \" + percent + \"%\")", "}", "",
                    "upload.percent += 25          // moves the fill; changed fires",
                    "upload.getValue()             // the clamped percent"] },
                { tag: "progress-circular/overview", lines: ["KyProgressCircular { percent: 65 }"] },
                { tag: "progress-circular/size", lines: ["KyProgressCircular { percent: 65; size: \"small\" }",
                    "KyProgressCircular { percent: 65; size: \"medium\" }", "KyProgressCircular { percent: 65; size: \"large\" }"] },
                { tag: "progress-circular/status", lines: ["KyProgressCircular { percent: 65; status: \"default\" }",
                    "KyProgressCircular { percent: 65; status: \"error\" }", "KyProgressCircular { percent: 100; status: \"complete\" }"] },
                { tag: "progress-circular/segment", lines: ["KyProgressCircular {", "    percent: 85",
                    "    segment: [{ percent: 30, status: \"error\" }, { percent: 70, status: \"complete\" }, { percent: 85 }]", "}"] },
                { tag: "progress-circular/indeterminate", lines: ["KyProgressCircular { size: \"small\"; indeterminate: true }"] },
                { tag: "progress-circular/events", lines: ["KyProgressCircular {", "    id: upload", "    size: \"small\"",
                    "    onChanged: (percent) => console.log(\"changed: \" + percent + \"%\")", "}", "",
                    "upload.percent += 25          // moves the fill; changed fires",
                    "upload.getValue()             // the clamped percent"] }
            ]
        }

        function test_defaultCode(data) {
            const view = open(data.tag, true)
            compare(codeLines(view), data.lines)
        }

        function test_codeFollowsControls_data() {
            return [
                { tag: "spinner inline goes first and last", id: "spinner/overview", edits: { inline: true },
                  code: "KySpinner { anchors.fill: parent; inline: true }" },
                { tag: "spinner inline with two more takes lines", id: "spinner/overview",
                  edits: { inline: true, size: "large", hidden: true },
                  code: "KySpinner {\n    anchors.fill: parent\n    size: \"large\"\n    hidden: true\n    inline: true\n}" },
                { tag: "spinner description cleared", id: "spinner/description", edits: { description: "" },
                  code: "KySpinner {\n    size: \"large\"\n    description: \"\"\n    KyButton { text: \"Cancel\"; size: \"small\"; variant: \"borderless\" }\n}" },
                { tag: "spinner inline off", id: "spinner/inline", edits: { inline: false }, contains: "inline: false; description" },
                { tag: "spinner delay", id: "spinner/delay", edits: { delay: 0 }, code: "KySpinner { delay: 0; description: \"Loading…\" }" },
                { tag: "bar percent 0 still prints", id: "progress-bar/overview", edits: { percent: 0 },
                  code: "KyProgressBar { width: 320; percent: 0 }" },
                { tag: "bar every control", id: "progress-bar/overview",
                  edits: { percent: 10, status: "error", valuePosition: "left", hidePercent: true, indeterminate: true },
                  code: "KyProgressBar {\n    width: 320\n    percent: 10\n    status: \"error\"\n    valuePosition: \"left\"\n    hidePercent: true\n    indeterminate: true\n}" },
                { tag: "bar indeterminate off", id: "progress-bar/indeterminate", edits: { indeterminate: false },
                  code: "KyProgressBar { width: 320; indeterminate: false }" },
                { tag: "bar segment percent", id: "progress-bar/segment", edits: { percent: 45 }, contains: "    width: 320; percent: 45\n" },
                { tag: "ring every control", id: "progress-circular/overview",
                  edits: { percent: 20, size: "large", status: "complete", hideText: true, indeterminate: true },
                  code: "KyProgressCircular {\n    percent: 20\n    size: \"large\"\n    status: \"complete\"\n    hideText: true\n    indeterminate: true\n}" }
            ]
        }

        function test_codeFollowsControls(data) {
            const view = open(data.id)
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            if (data.code !== undefined)
                compare(view.codeText, data.code)
            else
                verify(view.codeText.indexOf(data.contains) >= 0, view.codeText)
        }

        function test_spinnerOverviewAnchoring() {
            const view = open("spinner/overview")
            const area = findChild(view.story, "area")
            const spinner = findChild(view.story, "subject")
            compare(spinner.width, spinner.implicitWidth)
            fuzzyCompare(spinner.x + spinner.width / 2, area.width / 2, 1)
            view.story.args.inline = true
            compare(spinner.width, area.width)
            compare(spinner.height, area.height)
            view.story.args.hidden = true
            verify(!spinner.shown)
        }

        // The description pages draw "Loading…" (in the language shown) inside the
        // spinner's box: under the arc, and above the button on the description page.
        function test_spinnerDescriptionDrawn_data() {
            const rows = []
            for (const id of ["spinner/description", "spinner/inline"]) {
                rows.push({ tag: id + " en light", id: id, language: "en", scheme: "light" })
                rows.push({ tag: id + " ko dark", id: id, language: "ko", scheme: "dark" })
            }
            return rows
        }

        function test_spinnerDescriptionDrawn(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            const spinner = findChild(view.story, "subject")
            const description = findChild(spinner, "spinner-description")
            verify(description, "no description line")
            verify(description.visible, "the description is hidden")
            compare(description.text, I18n.t("sample.loading"))
            verify(description.width > 0 && description.height > 0)
            const box = description.mapToItem(spinner, 0, 0, description.width, description.height)
            verify(box.x >= 0 && box.y >= 0 && box.x + box.width <= spinner.width && box.y + box.height <= spinner.height,
                   JSON.stringify(box) + " outside " + spinner.width + " x " + spinner.height)
            const arc = findChild(spinner, "spinner-arc")
            verify(box.y >= arc.mapToItem(spinner, 0, arc.height).y)
            const cancel = findChild(view.story, "cancel")
            if (cancel)
                verify(cancel.mapToItem(spinner, 0, 0).y >= box.y + box.height)
        }

        function test_spinnerSizesFitTheirBox() {
            const view = open("spinner/size")
            for (const size of ["small", "medium", "large", "xlarge"]) {
                const spinner = findChild(view.story, "spinner-" + size)
                verify(spinner.width <= 24 && spinner.height <= 24, size)
                compare(findChild(view.story, "caption-" + size).text, size)
            }
        }

        function test_spinnerDelayLoad_data() {
            return [
                { tag: "no delay shows with the click", delay: 0 },
                { tag: "a short delay", delay: 100 }
            ]
        }

        function test_spinnerDelayLoad(data) {
            const view = open("spinner/delay")
            const timer = findChild(view.story, "loadTimer")
            const idle = findChild(view.story, "idle")
            const button = findChild(view.story, "load")
            timer.interval = 600
            view.story.args.delay = data.delay
            verify(idle.visible)
            compare(findChild(view.story, "subject"), null)
            mouseClick(button)
            verify(timer.running)
            verify(!idle.visible)
            verify(button.loading)
            const spinner = findChild(view.story, "subject")
            verify(spinner)
            compare(spinner.delay, data.delay)
            compare(spinner.shown, data.delay === 0)
            tryCompare(spinner, "shown", true)
            tryCompare(timer, "running", false)
            verify(idle.visible)
            tryVerify(() => findChild(view.story, "subject") === null)
        }

        function test_events_data() {
            return [
                { tag: "bar, changed route", id: "progress-bar/events", logs: true },
                { tag: "bar, getValue route", id: "progress-bar/methods/getValue", logs: false },
                { tag: "ring, changed route", id: "progress-circular/events", logs: true },
                { tag: "ring, getValue route", id: "progress-circular/methods/getValue", logs: false }
            ]
        }

        // Four +25 log 25…100, the fifth nothing; = 0 logs once.
        function test_events(data) {
            const view = open(data.id)
            const output = findChild(view.story, "output")
            const readback = findChild(view.story, "readback")
            const getValue = findChild(view.story, "method-getValue")
            compare(readback.text, "upload.getValue() === 0")
            compare(getValue.visible, !data.logs)
            for (let i = 0; i < 5; ++i)
                mouseClick(findChild(view.story, "method-bump"))
            compare(findChild(view.story, "upload").percent, 125)
            compare(readback.text, "upload.getValue() === 100")
            mouseClick(findChild(view.story, "method-reset"))
            mouseClick(findChild(view.story, "method-reset"))
            compare(readback.text, "upload.getValue() === 0")
            const expected = data.logs ? ["changed: 25%", "changed: 50%", "changed: 75%", "changed: 100%", "changed: 0%"] : []
            compare(output.lines, expected)
            const code = codeLines(view)
            compare(code.some(line => line.indexOf("onChanged") >= 0), data.logs)
            verify(code.some(line => line.indexOf("upload.percent += 25") === 0))
            verify(code.some(line => line.indexOf("upload.getValue()") === 0))
            if (!data.logs) {
                mouseClick(findChild(view.story, "method-bump"))
                mouseClick(getValue)
                compare(output.lines, ["getValue() → 25"])
            }
        }
    }
}
