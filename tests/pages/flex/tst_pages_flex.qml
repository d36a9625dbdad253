import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The flex pages in the gallery's case view with the real product pack: loading in both
// languages and schemes, the code texts and where the boxes stand for each control value.
Item {
    id: root

    width: 1000
    height: 1400

    FamilySuite {
        id: testCase

        name: "PagesFlex"
        host: root
        waitsForRendering: false

        loadIds: [
            "flex/overview", "flex/justify", "flex/align", "flex/wrap", "flex/direction"
        ]

        function boxes(view, count) {
            const result = []
            for (let i = 1; i <= count; ++i)
                result.push(child(view, "box" + i))
            return result
        }

        // Any QML warning printed while loading fails the run.
        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.story.implicitWidth > 0 && view.story.implicitHeight > 0)
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("FlexBox") < 0, "code texts print plain rectangles")
            verify(view.descriptionText.length > 0 && view.descriptionText.indexOf("case.") !== 0)
        }

        function test_overviewImportsAndDocs() {
            const view = open("flex/overview")
            compare(view.importLines, ["import Kyrane.Core.Flex", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.flex.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
        }

        function test_codeAtStart_data() {
            const square = "    Rectangle { width: 48; height: 48 }"
            const wide = "    Rectangle { width: 72; height: 48 }"
            return [
                { tag: "overview", id: "flex/overview", code: [
                    "KyFlex {", "    width: 480", square, "    Rectangle { width: 48; height: 64 }", wide, square, square, "}"
                ] },
                { tag: "justify", id: "flex/justify", code: [
                    "KyFlex {", "    width: 480", "    justify: \"space-between\"", "    padding: \"small\"",
                    square, square, square, "}"
                ] },
                { tag: "align", id: "flex/align", code: [
                    "KyFlex {", "    width: 480", "    align: \"center\"", "    padding: \"small\"",
                    "    Rectangle { width: 48; height: 32 }", "    Rectangle { width: 48; height: 72 }", square, "}"
                ] },
                { tag: "wrap", id: "flex/wrap", code: [
                    "KyFlex {", "    width: 320", "    wrap: \"wrap\"", "    padding: \"small\"", "    rowGap: \"small\"",
                    "    columnGap: \"small\"", wide, wide, wide, wide, wide, wide, wide, "}"
                ] },
                { tag: "direction", id: "flex/direction", code: [
                    "KyFlex {", "    direction: \"vertical\"", "    padding: \"small\"", "    rowGap: \"small\"",
                    "    columnGap: \"small\"", square, square, square, "}"
                ] }
            ]
        }

        function test_codeAtStart(data) {
            const view = open(data.id)
            compare(view.codeText, data.code.join("\n"))
        }

        function test_overviewPrintsChangedProperties() {
            const view = open("flex/overview")
            view.story.args.justify = "center"
            view.story.args.padding = "none"
            view.story.args.wrap = "nowrap"
            compare(view.codeText.split("\n").slice(0, 4), ["KyFlex {", "    width: 480", "    justify: \"center\"", "    padding: \"none\""])
        }

        function test_overviewPositions_data() {
            return [
                { tag: "defaults", edits: {}, x: [16, 80, 144, 232, 296], y: [16, 16, 16, 16, 16], frame: 96 },
                { tag: "vertical overflows its frame", edits: { direction: "vertical" },
                  x: [16, 16, 16, 16, 16], y: [16, 80, 160, 224, 288], frame: 320 },
                { tag: "vertical wraps the fifth box", edits: { direction: "vertical", wrap: "wrap" },
                  x: [16, 16, 16, 16, 104], y: [16, 80, 160, 224, 16], frame: 320 },
                { tag: "stretch in a row", edits: { align: "stretch" },
                  x: [16, 80, 144, 232, 296], y: [16, 16, 16, 16, 16], frame: 96, heights: [64, 64, 64, 64, 64] },
                { tag: "no padding keeps the frame at a box", edits: { padding: "none" },
                  x: [0, 64, 128, 216, 280], y: [0, 0, 0, 0, 0], frame: 64 }
            ]
        }

        function test_overviewPositions(data) {
            const view = open("flex/overview")
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            const items = boxes(view, 5)
            tryVerify(() => items[4].x === data.x[4] && items[4].y === data.y[4])
            compare(items.map(box => box.x), data.x)
            compare(items.map(box => box.y), data.y)
            compare(child(view, "frame").height, data.frame)
            if (data.heights)
                compare(items.map(box => box.height), data.heights)
        }

        function test_justifyPositions_data() {
            return [
                { tag: "start", justify: "start", x: [12, 76, 140] },
                { tag: "center", justify: "center", x: [152, 216, 280] },
                { tag: "end", justify: "end", x: [292, 356, 420] },
                { tag: "space-between", justify: "space-between", x: [12, 216, 420] },
                { tag: "space-around", justify: "space-around", x: [58.67, 216, 373.33] },
                { tag: "space-evenly", justify: "space-evenly", x: [82, 216, 350] }
            ]
        }

        function test_justifyPositions(data) {
            const view = open("flex/justify")
            view.story.args.justify = data.justify
            const items = boxes(view, 3)
            tryVerify(() => Math.abs(items[0].x - data.x[0]) < 0.01)
            for (let i = 0; i < 3; ++i)
                fuzzyCompare(items[i].x, data.x[i], 0.01)
            compare(child(view, "frame").height, 72)
        }

        function test_alignPositions_data() {
            return [
                { tag: "start", align: "start", y: [12, 12, 12], h: [32, 72, 48] },
                { tag: "end", align: "end", y: [52, 12, 36], h: [32, 72, 48] },
                { tag: "center", align: "center", y: [32, 12, 24], h: [32, 72, 48] },
                { tag: "stretch", align: "stretch", y: [12, 12, 12], h: [72, 72, 72] },
                { tag: "baseline is the bottom edge", align: "baseline", y: [52, 12, 36], h: [32, 72, 48] }
            ]
        }

        function test_alignPositions(data) {
            const view = open("flex/align")
            view.story.args.align = data.align
            const items = boxes(view, 3)
            tryVerify(() => items[0].y === data.y[0] && items[0].height === data.h[0])
            compare(items.map(box => box.y), data.y)
            compare(items.map(box => box.height), data.h)
            compare(child(view, "frame").height, 96)
        }

        function test_stretchIsKept() {
            const view = open("flex/align")
            const items = boxes(view, 3)
            view.story.args.align = "stretch"
            tryCompare(items[0], "height", 72)
            view.story.args.align = "start"
            tryCompare(items[2], "y", 12)
            compare(items.map(box => box.height), [72, 72, 72], "nothing restores the declared heights")
        }

        function test_wrapLines_data() {
            return [
                { tag: "wrap", wrap: "wrap", y: [12, 12, 12, 72, 72, 72, 132], frame: 192 },
                { tag: "wrap-reverse", wrap: "wrap-reverse", y: [132, 132, 132, 72, 72, 72, 12], frame: 192 },
                { tag: "nowrap", wrap: "nowrap", y: [12, 12, 12, 12, 12, 12, 12], frame: 72 }
            ]
        }

        function test_wrapLines(data) {
            const view = open("flex/wrap")
            view.story.args.wrap = data.wrap
            const items = boxes(view, 7)
            tryVerify(() => items[6].y === data.y[6] && items[0].y === data.y[0])
            compare(items.map(box => box.y), data.y)
            compare(items[0].x, 12)
            compare(child(view, "frame").height, data.frame)
            verify(child(view, "frame").clip)
        }

        function test_directionFrames_data() {
            return [
                { tag: "vertical", direction: "vertical", frame: [72, 192], y: [12, 72, 132], x: [12, 12, 12] },
                { tag: "horizontal", direction: "horizontal", frame: [192, 72], y: [12, 12, 12], x: [12, 72, 132] },
                { tag: "horizontal-reverse", direction: "horizontal-reverse", frame: [192, 72], y: [12, 12, 12], x: [132, 72, 12] },
                { tag: "vertical-reverse", direction: "vertical-reverse", frame: [72, 192], y: [132, 72, 12], x: [12, 12, 12] }
            ]
        }

        function test_directionFrames(data) {
            const view = open("flex/direction")
            view.story.args.direction = data.direction
            const frame = child(view, "frame")
            const items = boxes(view, 3)
            tryVerify(() => frame.width === data.frame[0] && items[0].x === data.x[0] && items[0].y === data.y[0])
            compare([frame.width, frame.height], data.frame)
            compare(items.map(box => box.x), data.x)
            compare(items.map(box => box.y), data.y)
            compare(view.codeText.split("\n")[1], "    direction: " + JSON.stringify(data.direction))
        }
    }
}
