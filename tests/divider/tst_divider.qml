import QtQuick
import QtQuick.Layouts
import QtTest
import Kyrane.Core.Divider

// KyDivider: where its one line lies for each orientation, inset and margin, its implicit
// size, how a layout stretches it, and the colour that follows the scheme.
TestCase {
    id: testCase
    name: "Divider"
    width: 480
    height: 320
    visible: true
    when: windowShown

    Component {
        id: dividerComponent
        KyDivider {}
    }

    Component {
        id: inLayouts
        Item {
            width: 300
            height: 200
            property alias across: across
            property alias upright: upright
            ColumnLayout {
                width: 300
                KyDivider { id: across }
            }
            RowLayout {
                height: 200
                KyDivider { id: upright; type: "vertical" }
            }
        }
    }

    function make(props) {
        const divider = createTemporaryObject(dividerComponent, testCase, props)
        verify(divider)
        return divider
    }

    function line(divider) {
        return findChild(divider, "divider-line")
    }

    function test_geometry_data() {
        return [
            { tag: "horizontal in a 320 column", props: { width: 320 },
              line: [0, 16, 320, 1], implicit: [240, 33] },
            { tag: "horizontal inset", props: { width: 320, inset: true },
              line: [16, 16, 288, 1], implicit: [240, 33] },
            { tag: "vertical 48 high", props: { type: "vertical", height: 48 },
              line: [16, 0, 1, 48], implicit: [33, 32] },
            { tag: "vertical inset", props: { type: "vertical", height: 48, inset: true },
              line: [16, 16, 1, 16], implicit: [33, 32] },
            { tag: "shorter than twice the inset", props: { width: 20, inset: true },
              line: [16, 16, 0, 1], implicit: [240, 33] },
            { tag: "bare 2 px line", props: { width: 100, margin: 0, thickness: 2 },
              line: [0, 0, 100, 2], implicit: [240, 2] },
            { tag: "extra room stays below the line", props: { width: 100, height: 80 },
              line: [0, 16, 100, 1], implicit: [240, 33] },
            { tag: "extra room stays right of the line", props: { type: "vertical", width: 80, height: 40 },
              line: [16, 0, 1, 40], implicit: [33, 32] },
            { tag: "empty type is horizontal", props: { type: "", width: 50 },
              line: [0, 16, 50, 1], implicit: [240, 33] },
            { tag: "unknown type is horizontal", props: { type: "Vertical", width: 50 },
              line: [0, 16, 50, 1], implicit: [240, 33] }
        ]
    }

    function test_geometry(data) {
        const divider = make(data.props)
        const rule = line(divider)
        compare([rule.x, rule.y, rule.width, rule.height], data.line)
        compare([divider.implicitWidth, divider.implicitHeight], data.implicit)
        compare(divider.insetLength, data.props.inset ? 16 : 0)
        compare(divider.horizontal, data.props.type !== "vertical")
    }

    function test_inset_keeps_the_dividers_size() {
        const divider = make({})
        const size = [divider.width, divider.height]
        divider.inset = true
        compare([divider.width, divider.height], size)
        compare(line(divider).width, 240 - 32)
    }

    function test_layout_fills_its_axis() {
        const holder = createTemporaryObject(inLayouts, testCase)
        verify(holder)
        tryCompare(holder.across, "width", 300)
        compare(holder.across.height, 33)
        tryCompare(holder.upright, "height", 200)
        compare(holder.upright.width, 33)
    }

    function test_colour_follows_orientation_and_scheme() {
        const divider = make({ width: 100 })
        const vertical = make({ type: "vertical", height: 40 })
        const dark = Theme.scheme === "dark" ? "light" : "dark"
        const initial = Theme.scheme
        compare(line(divider).color, Theme.divider.horizontalBorderEnabled)
        compare(line(vertical).color, Theme.divider.verticalBorderEnabled)
        const lightColour = String(line(divider).color)
        Theme.scheme = dark
        compare(line(divider).color, Theme.divider.horizontalBorderEnabled)
        verify(String(line(divider).color) !== lightColour, "the scheme recolours the line")
        divider.color = "#5a2a82"
        Theme.scheme = initial
        compare(String(line(divider).color), "#5a2a82")
    }
}
