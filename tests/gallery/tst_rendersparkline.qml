import QtQuick
import QtTest
import Kyrane.Core.SparklineChart
import "../../gallery/private/RenderRun.js" as RenderRun

// The render run's wait on a sparkline: a chart that has just joined the window reads
// as still drawing until its picture is in, and what is captured then shows its marks.
TestCase {
    id: testCase
    name: "RenderRunSparkline"
    width: 640
    height: 240
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        Rectangle {
            readonly property alias chart: chart
            width: 200
            height: 60
            color: "white"
            KySparklineChart {
                id: chart
                x: 20
                y: 10
            }
        }
    }

    function drawing(item) {
        return RenderRun.pendingDrawing(item, Image.Ready, Image.Null)
    }

    // Pixels of the chart's box that are not the page's white.
    function marks(page) {
        const image = grabImage(page)
        const chart = page.chart
        let count = 0
        for (let y = chart.y; y < chart.y + chart.height; ++y) {
            for (let x = chart.x; x < chart.x + chart.width; ++x) {
                if (!Qt.colorEqual(image.pixel(x, y), "white"))
                    ++count
            }
        }
        return count
    }

    function test_waitsForThePaint_data() {
        return [
            { tag: "line", type: "line", values: [12, 18, 9, 22, 15, 27] },
            { tag: "area", type: "area", values: [12, 18, 9, 22, 15, 27] },
            { tag: "column", type: "column", values: [12, 18, 9, 22, 15, 27] },
            { tag: "pie", type: "pie", values: [3, 2, 1] },
            { tag: "stock", type: "stock", values: [[10, 14, 9, 13], [13, 15, 11, 12]] }
        ]
    }

    function test_waitsForThePaint(data) {
        const page = createTemporaryObject(pageComponent, testCase, { "chart.type": data.type, "chart.values": data.values })
        verify(drawing(page), "a chart that has just joined the window is still to paint")
        tryVerify(() => !drawing(page), 3000, "its paint comes in")
        verify(marks(page) > 40, "and the capture shows its marks")

        page.chart.values = [1, 2, 3, 4]
        verify(drawing(page), "new data is a new paint to wait for")
        tryVerify(() => !drawing(page), 3000)
    }

    // Nothing that never paints holds the run up.
    function test_neverHolds_data() {
        return [
            { tag: "no width", props: { "chart.width": 0 } },
            { tag: "no height", props: { "chart.height": 0 } },
            { tag: "hidden", props: { "chart.visible": false } }
        ]
    }

    function test_neverHolds(data) {
        const page = createTemporaryObject(pageComponent, testCase, data.props)
        verify(!drawing(page))
        wait(50)
        verify(!drawing(page))
    }
}
