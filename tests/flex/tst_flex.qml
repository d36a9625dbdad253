import QtQuick
import QtTest
import Kyrane.Core.Flex

// KyFlex: placement by justify, direction, wrap and align, the natural size it reports,
// the spacing names, and when it lays out (at once on completion, then once per turn).
TestCase {
    id: testCase
    name: "Flex"
    width: 800
    height: 600
    visible: true
    when: windowShown

    // Boxes of the given [width, height] pairs, declared through a Repeater as a page would.
    Component {
        id: boxesComponent
        KyFlex {
            id: flex
            property var sizes: []
            Repeater {
                model: flex.sizes
                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "box" + (index + 1)
                    width: modelData[0]
                    height: modelData[1]
                }
            }
        }
    }

    Component {
        id: declaredComponent
        KyFlex {
            width: 480
            padding: "small"
            property alias first: first
            property alias second: second
            property alias third: third
            Rectangle { id: first; width: 48; height: 48 }
            Rectangle { id: second; width: 48; height: 48 }
            Rectangle { id: third; width: 48; height: 48 }
        }
    }

    // A host that binds a child's x and y, as a page might from some offset.
    Component {
        id: boundComponent
        KyFlex {
            width: 480
            padding: "small"
            property real offset: 300
            property alias first: first
            property alias second: second
            Rectangle { id: first; width: 48; height: 48; x: parent.width - 10; y: 40 }
            Rectangle { id: second; width: 48; height: 48; x: offset; y: offset }
        }
    }

    Component {
        id: baselineComponent
        KyFlex {
            width: 480
            padding: "none"
            align: "baseline"
            property alias small: small
            property alias large: large
            property alias plain: plain
            Text { id: small; text: "Ag"; font.pixelSize: 12 }
            Text { id: large; text: "Ag"; font.pixelSize: 30 }
            Rectangle { id: plain; width: 20; height: 10 }
        }
    }

    Component {
        id: emptyComponent
        KyFlex {}
    }

    function boxes(props, lines) {
        const flex = createTemporaryObject(boxesComponent, testCase, props)
        verify(flex)
        tryCompare(flex, "lineCount", lines === undefined ? 1 : lines)
        tryVerify(() => flex.children_.length === props.sizes.length)
        return flex
    }

    function box(flex, n) {
        return findChild(flex, "box" + n)
    }

    function xs(flex, count) {
        const result = []
        for (let i = 1; i <= count; ++i)
            result.push(box(flex, i).x)
        return result
    }

    function ys(flex, count) {
        const result = []
        for (let i = 1; i <= count; ++i)
            result.push(box(flex, i).y)
        return result
    }

    function settle(flex) {
        const before = flex.__layouts
        // One turn for the deferred layout, one more to show nothing else follows.
        wait(0)
        wait(0)
        return flex.__layouts - before
    }

    function test_justify_data() {
        return [
            { tag: "start", justify: "start", x: [12, 76, 140] },
            { tag: "end", justify: "end", x: [292, 356, 420] },
            { tag: "center", justify: "center", x: [152, 216, 280] },
            { tag: "space-between", justify: "space-between", x: [12, 216, 420] },
            { tag: "space-around", justify: "space-around", x: [12 + 140 / 3, 216, 420 - 140 / 3] },
            { tag: "space-evenly", justify: "space-evenly", x: [82, 216, 350] },
            { tag: "unknown acts as start", justify: "stretch", x: [12, 76, 140] },
            { tag: "reversed row packs from the left", justify: "start", direction: "horizontal-reverse", x: [140, 76, 12] },
            { tag: "reversed row, end", justify: "end", direction: "horizontal-reverse", x: [420, 356, 292] }
        ]
    }

    function test_justify(data) {
        const flex = boxes({ width: 480, padding: "small", justify: data.justify,
                             direction: data.direction || "horizontal",
                             sizes: [[48, 48], [48, 48], [48, 48]] })
        const actual = xs(flex, 3)
        for (let i = 0; i < 3; ++i)
            fuzzyCompare(actual[i], data.x[i], 1e-9, data.tag + " box " + (i + 1))
        compare(ys(flex, 3), [12, 12, 12])
        compare([flex.implicitWidth, flex.implicitHeight], [200, 72])
        compare([flex.naturalWidth, flex.naturalHeight], [200, 72])
    }

    function test_wrap_data() {
        const five = [[100, 30], [100, 30], [100, 30], [100, 30], [100, 30]]
        return [
            { tag: "wrap", wrap: "wrap", lines: 3, y: [12, 12, 54, 54, 96], x: [12, 124, 12, 124, 12], natural: [572, 138] },
            { tag: "wrap-reverse", wrap: "wrap-reverse", lines: 3, y: [96, 96, 54, 54, 12], x: [12, 124, 12, 124, 12], natural: [572, 138] },
            { tag: "unknown wraps", wrap: "yes", lines: 3, y: [12, 12, 54, 54, 96], x: [12, 124, 12, 124, 12], natural: [572, 138] },
            { tag: "nowrap overflows", wrap: "nowrap", lines: 1, y: [12, 12, 12, 12, 12], x: [12, 124, 236, 348, 460], natural: [572, 54] }
        ].map(row => Object.assign(row, { sizes: five }))
    }

    function test_wrap(data) {
        const flex = boxes({ width: 320, padding: "small", rowGap: "small", columnGap: "small",
                             wrap: data.wrap, sizes: data.sizes }, data.lines)
        compare(xs(flex, 5), data.x)
        compare(ys(flex, 5), data.y)
        compare([flex.implicitWidth, flex.implicitHeight], data.natural)
    }

    // 296 px available: two 142 px children and a 12 px gap fit exactly, a third pixel does not.
    function test_exact_fit_stays_on_its_line_data() {
        return [
            { tag: "fits exactly", sizes: [[142, 20], [142, 20]], lines: 1 },
            { tag: "one pixel over", sizes: [[142, 20], [143, 20]], lines: 2 },
            { tag: "a wide child still opens its line", sizes: [[400, 20], [10, 20]], lines: 2 }
        ]
    }

    function test_exact_fit_stays_on_its_line(data) {
        const flex = boxes({ width: 320, padding: "small", columnGap: "small", wrap: "wrap",
                             sizes: data.sizes }, data.lines)
        compare(flex.lineCount, data.lines)
        compare(box(flex, 1).x, 12)
    }

    function test_columns_data() {
        return [
            { tag: "vertical", direction: "vertical", y: [16, 80, 144], x: [16, 16, 16] },
            { tag: "row is a column", direction: "row", y: [16, 80, 144], x: [16, 16, 16] },
            { tag: "vertical-reverse", direction: "vertical-reverse", y: [144, 80, 16], x: [16, 16, 16] },
            { tag: "reverse needs a prefix", direction: "-reverse", y: [16, 80, 144], x: [16, 16, 16] }
        ]
    }

    function test_columns(data) {
        const flex = boxes({ direction: data.direction, sizes: [[48, 48], [48, 48], [48, 48]] })
        verify(!flex.horizontal)
        compare(ys(flex, 3), data.y)
        compare(xs(flex, 3), data.x)
        compare([flex.implicitWidth, flex.implicitHeight], [80, 208])
    }

    function test_align_data() {
        return [
            { tag: "start", align: "start", y: [12, 12, 12], h: [32, 72, 48] },
            { tag: "end", align: "end", y: [52, 12, 36], h: [32, 72, 48] },
            { tag: "center", align: "center", y: [32, 12, 24], h: [32, 72, 48] },
            { tag: "stretch", align: "stretch", y: [12, 12, 12], h: [72, 72, 72] },
            { tag: "baseline without text is end", align: "baseline", y: [52, 12, 36], h: [32, 72, 48] }
        ]
    }

    function test_align(data) {
        const flex = boxes({ width: 480, padding: "small", align: data.align,
                             sizes: [[48, 32], [48, 72], [48, 48]] })
        tryCompare(box(flex, 1), "height", data.h[0])
        compare([box(flex, 1).height, box(flex, 2).height, box(flex, 3).height], data.h)
        compare(ys(flex, 3), data.y)
        compare(flex.implicitHeight, 96)
        settle(flex)
        compare(settle(flex), 0, "a stretch settles after one more layout")
    }

    function test_stretch_is_kept_and_widens_columns() {
        const flex = boxes({ direction: "vertical", align: "stretch", padding: "none",
                             sizes: [[20, 10], [60, 10]] })
        tryCompare(box(flex, 1), "width", 60)
        flex.align = "start"
        compare(settle(flex), 1)
        compare(box(flex, 1).width, 60, "nothing restores a stretched size")
    }

    function test_baseline_lines_up_text() {
        const flex = createTemporaryObject(baselineComponent, testCase)
        verify(flex)
        const line = Math.max(flex.small.baselineOffset, flex.large.baselineOffset, flex.plain.height)
        compare(flex.small.y + flex.small.baselineOffset, line)
        compare(flex.large.y + flex.large.baselineOffset, line)
        compare(flex.plain.y + flex.plain.height, line, "a child without a baseline sits on it with its bottom")
    }

    function test_hidden_child_takes_no_room() {
        const flex = createTemporaryObject(declaredComponent, testCase)
        verify(flex)
        compare(flex.third.x, 140)
        flex.second.visible = false
        compare(flex.third.x, 140, "the layout waits for the next turn")
        tryCompare(flex.third, "x", 76)
        compare(flex.children_.length, 2)
        compare(flex.implicitWidth, 48 * 2 + 16 + 24)
        flex.second.visible = true
        tryCompare(flex.third, "x", 140)
        verify(flex.children_[0] === flex.first && flex.children_[1] === flex.second && flex.children_[2] === flex.third)
    }

    // Every kind of child change lays the flex out again in the next turn.
    function test_child_changes_relayout_data() {
        return [
            { tag: "resized", change: flex => { flex.first.width = 60 }, thirdX: 152, count: 3 },
            { tag: "hidden", change: flex => { flex.second.visible = false }, thirdX: 76, count: 2 },
            { tag: "taken out", change: flex => { flex.second.parent = testCase }, thirdX: 76, count: 2 },
            { tag: "added", change: flex => {
                const added = Qt.createQmlObject("import QtQuick; Rectangle { width: 10; height: 10 }", flex.first.parent)
                added.parent = flex.first.parent
            }, thirdX: 140, count: 4 },
        ]
    }

    function test_child_changes_relayout(data) {
        const flex = createTemporaryObject(declaredComponent, testCase)
        verify(flex)
        data.change(flex)
        tryCompare(flex.third, "x", data.thirdX)
        tryVerify(() => flex.children_.length === data.count)
        compare(settle(flex), 0, "one layout for the change")
    }

    function test_child_taken_out_is_no_longer_watched() {
        const flex = createTemporaryObject(declaredComponent, testCase)
        verify(flex)
        flex.second.parent = testCase
        tryCompare(flex.third, "x", 76)
        flex.second.width = 100
        flex.second.visible = false
        compare(settle(flex), 0)
        flex.second.destroy()
    }

    function test_baseline_change_relayouts() {
        const flex = createTemporaryObject(baselineComponent, testCase)
        verify(flex)
        flex.small.font.pixelSize = 48
        const line = () => Math.max(flex.small.baselineOffset, flex.large.baselineOffset, flex.plain.height)
        tryVerify(() => flex.large.y + flex.large.baselineOffset === line())
        compare(flex.small.y + flex.small.baselineOffset, line())
        compare(flex.plain.y + flex.plain.height, line())
    }

    // The flex owns its children's positions: a host binding gives way and does not move them again.
    function test_bound_position_is_replaced() {
        const flex = createTemporaryObject(boundComponent, testCase)
        compare([flex.first.x, flex.first.y, flex.second.x, flex.second.y], [12, 12, 76, 12])
        // Checked before the next turn's layout could put them back.
        flex.offset = 120
        compare([flex.second.x, flex.second.y], [76, 12])
        flex.width = 400
        compare(flex.first.x, 12)
        flex.justify = "end"
        tryCompare(flex.second, "x", 400 - 12 - 48)
        compare(flex.second.y, 12)
    }

    function test_empty() {
        const flex = createTemporaryObject(emptyComponent, testCase)
        verify(flex)
        compare(flex.lineCount, 0)
        compare([flex.implicitWidth, flex.implicitHeight], [32, 32])
        compare(flex.children_.length, 0)
        flex.padding = "none"
        tryCompare(flex, "implicitWidth", 0)
    }

    function test_spacing_names_data() {
        return [
            { tag: "none", name: "none", px: 0 },
            { tag: "xsmall", name: "xsmall", px: 8 },
            { tag: "small", name: "small", px: 12 },
            { tag: "medium", name: "medium", px: 16 },
            { tag: "large", name: "large", px: 20 },
            { tag: "xlarge", name: "xlarge", px: 28 },
            { tag: "unknown", name: "huge", px: 16 },
            { tag: "empty", name: "", px: 16 }
        ]
    }

    function test_spacing_names(data) {
        const flex = boxes({ width: 400, padding: data.name, columnGap: data.name, sizes: [[10, 10], [10, 10]] })
        compare(flex.gapPx(data.name), data.px)
        compare(flex.paddingPx, data.px)
        compare(flex.columnGapPx, data.px)
        compare(box(flex, 2).x, data.px + 10 + data.px)
    }

    function test_first_layout_at_completion_then_one_per_turn() {
        const flex = createTemporaryObject(declaredComponent, testCase)
        verify(flex)
        compare(flex.__layouts, 1, "laid out when construction completed")
        compare(flex.third.x, 140)
        const before = flex.__layouts
        flex.justify = "end"
        flex.align = "center"
        flex.width = 500
        flex.columnGap = "small"
        flex.first.width = 60
        flex.second.height = 20
        compare(flex.__layouts, before, "nothing laid out within the turn")
        tryCompare(flex, "__layouts", before + 1)
        compare(settle(flex), 0, "one layout for the whole turn")
        compare(flex.third.x, 500 - 12 - 48)
        compare(flex.second.y, 12 + (48 - 20) / 2)
    }

    // Children report their teardown after the flex has gone: nothing may run or warn then.
    function test_destroyed_with_a_layout_waiting() {
        const flex = createTemporaryObject(declaredComponent, testCase)
        verify(flex)
        flex.width = 300
        flex.first.width = 10
        flex.destroy()
        wait(0)
        wait(0)
    }

    function test_no_layout_after_destruction_begins() {
        const flex = createTemporaryObject(declaredComponent, testCase)
        verify(flex)
        flex.alive = false
        const before = flex.__layouts
        flex.width = 300
        flex.first.width = 10
        compare(settle(flex), 0)
        compare(flex.__layouts, before)
    }
}
