import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.SparklineChart

// KySparklineChart: reading values, the domain and the geometry record, labels,
// the hit test, keys, focus and tooltip, the data methods and their events, the
// rolling window, and the transitions read at fixed `morph` values.
TestCase {
    id: testCase
    name: "SparklineChart"
    width: 480
    height: 320
    visible: true
    when: windowShown

    readonly property var six: [12, 18, 9, 22, 15, 27]

    Component {
        id: chartComponent
        KySparklineChart { x: 40; y: 60 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Item {
        id: before
        x: 0; y: 0; width: 10; height: 10
        activeFocusOnTab: true
    }

    function make(props) {
        const chart = createTemporaryObject(chartComponent, testCase, props || {})
        verify(chart)
        return chart
    }

    function spy(target, name) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: name })
    }

    // The pointer rests away from every chart, so no test starts hovered.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function cleanup() {
        Theme.reducedMotion = false
        Theme.scheme = "light"
    }

    function test_parseValues_data() {
        return [
            { tag: "comma text", input: "12, 18, 9, 22, 15, 27", out: [12, 18, 9, 22, 15, 27] },
            { tag: "JSON text", input: "[12, 18, 9, 22, 15, 27]", out: [12, 18, 9, 22, 15, 27] },
            { tag: "one number text", input: "5", out: [5] },
            { tag: "empty text", input: "", out: [] },
            { tag: "blank text", input: " ", out: [0] },
            { tag: "bare number", input: 5, out: [] },
            { tag: "null", input: null, out: [] },
            { tag: "plain object", input: { a: 1 }, out: [] },
            { tag: "empty piece", input: "1,,3", out: [1, 0, 3] },
            { tag: "mixed array", input: [1, "2", null, undefined, "x", true], out: [1, 2, 0, 1] },
            { tag: "infinities dropped", input: [1, Infinity, NaN, -Infinity, 2], out: [1, 2] },
            { tag: "code is not run", input: "(function(){ return [1] })()", out: [] },
            { tag: "JSON object", input: "{\"a\": 1}", out: [] }
        ]
    }

    function test_parseValues(data) {
        const chart = make()
        compare(chart.parseValues(data.input), data.out)
    }

    function test_parseCandles_data() {
        return [
            { tag: "three kinds", input: [[10, 14, 9, 13], { o: 13, h: 15, l: 11, c: 12 },
                                          { open: 12, high: 16, low: 12, close: 15 }],
              closes: [13, 12, 15] },
            { tag: "short array and bad order dropped", input: [[10, 14, 9], { open: 9, high: 14, low: 10, close: 12 }],
              closes: [] },
            { tag: "comma text gives none", input: "10, 14, 9, 13", closes: [] },
            { tag: "JSON arrays", input: "[[10, 14, 9, 13], [13, 15, 11, 12, 99]]", closes: [13, 12] },
            { tag: "numbers and null", input: [5, "x", null], closes: [] }
        ]
    }

    function test_parseCandles(data) {
        const chart = make({ type: "stock" })
        const candles = chart.parseValues(data.input)
        compare(candles.map(c => c.close), data.closes)
        if (data.closes.length > 0)
            compare(Object.keys(candles[0]).sort(), ["close", "high", "low", "open"])
    }

    function test_domain_data() {
        return [
            { tag: "empty", props: {}, numbers: [], min: 0, max: 1 },
            { tag: "spread", props: {}, numbers: [10, 20, 15], min: 10, max: 20 },
            { tag: "flat", props: {}, numbers: [5, 5, 5], min: 4, max: 6 },
            { tag: "pinned min", props: { min: 0 }, numbers: [10, 20], min: 0, max: 20 },
            { tag: "pinned max", props: { max: 15 }, numbers: [10, 20], min: 10, max: 15 },
            { tag: "pinned equal", props: { min: 3, max: 3 }, numbers: [10, 20], min: 2, max: 4 }
        ]
    }

    function test_domain(data) {
        const chart = make(data.props)
        const d = chart.domain(data.numbers)
        compare(d.min, data.min)
        compare(d.max, data.max)
    }

    function test_lineGeometry() {
        const chart = make({ values: six })
        const g = chart.geometry
        compare(g.points.length, 6)
        compare(g.points[0].x, 2)
        compare(g.points[0].y, 32)
        compare(g.points[5].x, 158)
        compare(g.points[5].y, 2)
        fuzzyCompare(g.points[1].x - g.points[0].x, 31.2, 1e-9)
        compare(g.rects.length, 0)
        verify(isNaN(g.baselineY))
        // The record is rebuilt as a new object on each change.
        chart.width = 80
        verify(chart.geometry !== g)
        compare(chart.geometry.points[5].x, 78)
    }

    function test_columnGeometry() {
        const chart = make({ values: six, type: "column" })
        const rects = chart.geometry.rects
        compare(rects.length, 6)
        fuzzyCompare(rects[0].width, (156 - 10) / 6, 1e-9)
        compare(rects[5].y, 2)
        compare(rects[5].height, 36)
        compare(rects[2].height, 1)
        fuzzyCompare(rects[1].x, 2 + rects[0].width + 2, 1e-9)
        verify(!rects[5].above && !rects[5].below)
        chart.referenceLine = "15"
        const g = chart.geometry
        // 27 above the reference, 9 below, 15 exactly on it.
        verify(g.rects[5].above)
        verify(g.rects[2].below)
        verify(!g.rects[4].above && !g.rects[4].below)
        compare(g.rects[2].y, g.baselineY)
    }

    function test_pointPlacement_data() {
        return [
            { tag: "flat", props: { values: [5, 5, 5] }, index: 1, x: 80, y: 20 },
            { tag: "one value centred", props: { values: [7] }, index: 0, x: 80, y: 20 },
            { tag: "one streamed value at the left", props: { values: [7], stream: true, streamCap: 10 }, index: 0, x: 2, y: 20 },
            { tag: "above a pinned max", props: { values: [10, 20], max: 15 }, index: 1, x: 158, y: -34 }
        ]
    }

    function test_pointPlacement(data) {
        const chart = make(data.props)
        if (data.props.stream)
            chart.streamCap = data.props.streamCap
        const p = chart.geometry.points[data.index]
        fuzzyCompare(p.x, data.x, 1e-9)
        fuzzyCompare(p.y, data.y, 1e-9)
    }

    function test_streamWindowSpacing() {
        const chart = make({ values: [1, 2, 3], stream: true })
        chart.streamCap = 10
        const xs = chart.geometry.points.map(p => p.x)
        compare(xs.length, 3)
        fuzzyCompare(xs[1], 2 + 156 / 9, 1e-9)
        fuzzyCompare(xs[2], 2 + 2 * 156 / 9, 1e-9)
    }

    function test_reference_data() {
        return [
            { tag: "number", text: "15", value: 15 },
            { tag: "blanks", text: "  15  ", value: 15 },
            { tag: "exponent", text: "1.5e1", value: 15 },
            { tag: "unit", text: "15px", value: NaN },
            { tag: "word", text: "abc", value: NaN },
            { tag: "blank", text: "  ", value: NaN }
        ]
    }

    function test_reference(data) {
        const chart = make({ values: [12, 27], referenceLine: data.text })
        if (isNaN(data.value)) {
            verify(!chart.hasBaseline)
            verify(isNaN(chart.geometry.baselineY))
            return
        }
        compare(chart.baselineValue, data.value)
        fuzzyCompare(chart.geometry.baselineY, 2 + (12 / 15) * 36, 1e-9)
        // The reference never widens the domain.
        compare(chart.geometry.points[1].y, 2)
    }

    function test_pieGeometry() {
        const chart = make({ values: [40, 25, 20, 15], type: "pie", width: 60, height: 60, animated: false })
        const slices = chart.geometry.slices
        compare(slices.length, 4)
        compare(slices[0].r, 28)
        fuzzyCompare(slices[0].start, -Math.PI / 2, 1e-9)
        fuzzyCompare(slices[0].end, 0.3 * Math.PI, 1e-9)
        fuzzyCompare(slices[3].end, 1.5 * Math.PI, 1e-9)
        verify(isNaN(chart.geometry.baselineY))
        chart.values = [0, -1]
        verify(chart.hasData)
        compare(chart.geometry.slices.length, 0)
        chart.values = [40, 0, 25]
        compare(chart.geometry.slices.map(s => s.index), [0, 2])
    }

    function test_emptyRecord() {
        const chart = make({ values: six, width: 0 })
        verify(chart.hasData)
        compare(chart.geometry.points.length, 0)
        const empty = make()
        verify(!empty.hasData)
        verify(findChild(empty, "sparkline-empty").visible)
        compare(findChild(empty, "sparkline-empty").text, "No data")
    }

    // Timing lives in the benchmark; here only that a large series lays out whole.
    function test_geometryForLargeSeries() {
        const chart = make()
        const data = []
        for (let i = 0; i < 10000; ++i)
            data.push(i % 100)
        const g = chart.geometryFor(data, data)
        compare(g.points.length, 10000)
        compare(g.points[9999].x, 158)
        compare(g.points[99].y, 2)
    }

    function test_fontSize_data() {
        return [
            { tag: "empty", text: "", px: 12 },
            { tag: "bare", text: "11", px: 11 },
            { tag: "px", text: "14px", px: 14 },
            { tag: "rem", text: "1.5rem", px: 24 },
            { tag: "em leading dot", text: ".5em", px: 8 },
            { tag: "pt", text: "12pt", px: 16 },
            { tag: "percent", text: "75%", px: 12 },
            { tag: "zero", text: "0", px: 12 },
            { tag: "negative", text: "-3", px: 12 },
            { tag: "word", text: "large", px: 12 }
        ]
    }

    function test_fontSize(data) {
        const chart = make({ fontSize: data.text })
        compare(chart.resolveFontSize(), data.px)
        compare(chart.labelSize, data.px)
    }

    function test_formatValue_data() {
        return [
            { tag: "none", formatter: null, text: "2.5" },
            { tag: "function", formatter: (v, i) => "#" + i + ":" + v, text: "#3:2.5" },
            { tag: "returns a number", formatter: v => v * 2, text: "5" },
            { tag: "throws", formatter: () => { throw new Error("boom") }, text: "2.5" },
            { tag: "not a function", formatter: "x", text: "2.5" }
        ]
    }

    function test_formatValue(data) {
        const chart = make()
        chart.formatter = data.formatter
        compare(chart.formatValue(2.5, 3), data.text)
    }

    function test_valueLabel_data() {
        return [
            { tag: "top goes below at the top edge", values: [1, 2], position: "top", active: -1, anchorY: 2, side: "below", text: "2" },
            { tag: "top stays above", values: [1, 3, 2], position: "top", active: -1, anchorY: 20, side: "above", text: "2" },
            { tag: "bottom goes below when it fits", values: [1, 3, 2], position: "bottom", active: -1, anchorY: 20, side: "below", text: "2" },
            { tag: "bottom at the low edge goes above", values: [2, 1], position: "bottom", active: -1, anchorY: 38, side: "above", text: "1" },
            { tag: "active point", values: [5, 9, 7], position: "top", active: 1, anchorY: 2, side: "below", text: "9" }
        ]
    }

    function test_valueLabel(data) {
        const chart = make({ values: data.values, showValue: true, textPosition: data.position, fontSize: "12" })
        chart.activeIndex = data.active
        const label = findChild(chart, "sparkline-value")
        verify(label.visible)
        compare(label.text, data.text)
        compare(label.textFormat, Text.PlainText)
        // Above: its bottom edge 4 px over the anchor; below: its top 4 px under it.
        compare(label.y, data.side === "above" ? data.anchorY - 4 - label.height : data.anchorY + 4)
        verify(label.x >= 0 && label.x + label.width <= chart.width)
        chart.type = "pie"
        verify(!label.visible)
    }

    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" }
        ]
    }

    function test_colours(data) {
        Theme.scheme = data.scheme
        const chart = make({ values: six })
        compare(chart.seriesColor, Theme.semantic.borderBrandBold)
        compare(String(chart.fillColor), String(Qt.rgba(chart.seriesColor.r, chart.seriesColor.g, chart.seriesColor.b, 0.14)))
        compare(chart.upColor, Theme.semantic.textSuccess)
        chart.setStockColorScheme("kr")
        compare(chart.upColor, Theme.semantic.textError)
        compare(chart.downColor, Theme.semantic.textInformation)
        chart.setStockColorScheme("xx")
        compare(chart.stockColorScheme, "us")
        chart.color = "#2f80ed"
        compare(String(chart.fillColor), String(Qt.rgba(0x2f / 255, 0x80 / 255, 0xed / 255, 0.18)))
        chart.color = "no-such-colour"
        compare(chart.seriesColor, Theme.semantic.borderBrandBold)
        compare(String(chart.fillColor), String(Qt.rgba(chart.seriesColor.r, chart.seriesColor.g, chart.seriesColor.b, 0.14)),
                "a colour that does not read takes the theme's fill")
        compare(chart.pieColors.length, 6)
    }

    function pixelIs(item, x, y, colour) {
        return Qt.colorEqual(grabImage(item).pixel(x, y), colour)
    }

    // A colour that does not read is no host colour: the pie takes the palette.
    function test_unreadableColourPie() {
        const chart = make({ values: [1, 1, 1, 1], type: "pie", width: 60, height: 60, color: "bogus" })
        // The second slice fills the lower right quarter.
        tryVerify(() => pixelIs(chart, 45, 45, Theme.semantic.textSuccess))
        chart.color = "#2f80ed"
        tryVerify(() => pixelIs(chart, 30, 10, "#2f80ed"))
    }

    // A scheme switch repaints every theme colour, also beside a host colour.
    function test_schemeSwitchRepaints_data() {
        return [
            { tag: "column above the reference", props: { type: "column", values: [1, 3], referenceLine: "2" },
              x: 120, y: 10, tone: () => Theme.semantic.textSuccess },
            { tag: "marker inside", props: { values: [1, 3], showPoints: true, thickness: 6 },
              x: 158, y: 2, tone: () => Theme.semantic.backgroundDefault }
        ]
    }

    function test_schemeSwitchRepaints(data) {
        const chart = make(Object.assign({ color: "#2f80ed" }, data.props))
        for (const scheme of ["light", "dark", "light"]) {
            Theme.scheme = scheme
            tryVerify(() => pixelIs(chart, data.x, data.y, data.tone()), 2000, scheme)
        }
    }

    // Every input of the painting asks for a new paint, and the canvas says so
    // until it is in. The active point's mark has a canvas of its own: a hover
    // step repaints it alone, never the whole series.
    function test_inputsAskForAPaint_data() {
        return [
            { tag: "values", change: { values: [3, 1, 2] }, chart: true, mark: true },
            { tag: "size", change: { width: 120 }, chart: true, mark: true },
            { tag: "active point", change: { activeIndex: 2 }, chart: false, mark: true },
            { tag: "points", change: { showPoints: true }, chart: true, mark: false },
            { tag: "thickness", change: { thickness: 5 }, chart: true, mark: true },
            { tag: "stock colours", change: { stockColorScheme: "kr" }, chart: true, mark: false },
            { tag: "smooth", change: { smooth: true }, chart: true, mark: false },
            { tag: "colour", change: { color: "#2f80ed" }, chart: true, mark: true }
        ]
    }

    function test_inputsAskForAPaint(data) {
        const chart = make({ values: testCase.six })
        const canvas = findChild(chart, "sparkline-canvas")
        const mark = findChild(chart, "sparkline-highlight")
        verify(mark)
        tryCompare(canvas, "paintPending", false)
        tryCompare(mark, "paintPending", false)
        for (const name in data.change)
            chart[name] = data.change[name]
        compare(canvas.paintPending, data.chart, "the chart asked")
        compare(mark.paintPending, data.mark, "the mark asked")
        tryCompare(canvas, "paintPending", false)
        tryCompare(mark, "paintPending", false)
    }

    // The pointer moving over a long series with its markers: each step paints
    // the active mark, and the series is not painted again.
    function test_hoverPaintsOnlyTheMark_data() {
        return [
            { tag: "line with points", type: "line", showPoints: true },
            { tag: "area", type: "area", showPoints: false },
            { tag: "column", type: "column", showPoints: false },
            { tag: "stock", type: "stock", showPoints: false }
        ]
    }

    function test_hoverPaintsOnlyTheMark(data) {
        const values = []
        for (let i = 0; i < 2000; ++i)
            values.push(data.type === "stock" ? [10, 12, 9, 11] : Math.sin(i / 30) * 50)
        const chart = make({ values: values, type: data.type, showPoints: data.showPoints, width: 400, height: 60 })
        const canvas = findChild(chart, "sparkline-canvas")
        const mark = findChild(chart, "sparkline-highlight")
        tryCompare(canvas, "paintPending", false)
        tryCompare(mark, "paintPending", false)
        const painted = spy(canvas, "painted")
        const marks = spy(mark, "painted")
        let last = -1
        for (let x = 20; x < 380; x += 60) {
            mouseMove(chart, x, 30)
            tryVerify(() => chart.activeIndex >= 0 && chart.activeIndex !== last)
            last = chart.activeIndex
            tryCompare(mark, "paintPending", false)
        }
        verify(marks.count >= 6, marks.count + " marks painted")
        compare(painted.count, 0)
        // Leaving clears the mark, again without the series.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(chart, "activeIndex", -1)
        tryCompare(mark, "paintPending", false)
        compare(painted.count, 0)
    }

    // A thickness that no stroke can have is bad input: the chart still paints,
    // with nothing thrown or warned, and an oversized one covers the chart.
    function test_badThickness_data() {
        return [
            { tag: "negative", props: { values: six, thickness: -1 } },
            { tag: "negative, one point", props: { values: [5], thickness: -3 } },
            { tag: "negative, points shown", props: { values: six, thickness: -1, showPoints: true } },
            { tag: "NaN", props: { values: six, thickness: NaN, showPoints: true } },
            { tag: "a billion, points shown", props: { values: six, thickness: 1e9, showPoints: true } },
            { tag: "a billion", props: { values: six, thickness: 1e9 }, covers: true },
            { tag: "infinite", props: { values: six, thickness: Infinity }, covers: true },
            { tag: "infinite, one point", props: { values: [5], thickness: Infinity } }
        ]
    }

    function test_badThickness(data) {
        failOnWarning(/./)
        const chart = make(Object.assign({ color: "#2f80ed", activeIndex: 0 }, data.props))
        const canvas = findChild(chart, "sparkline-canvas")
        tryCompare(canvas, "paintPending", false)
        // Painted again with the other inputs: every repaint holds.
        chart.activeIndex = -1
        tryCompare(canvas, "paintPending", false)
        if (data.covers)
            tryVerify(() => pixelIs(chart, 2, chart.height - 2, "#2f80ed"))
    }

    // The window size is fixed as the stream begins, ten with no values, and
    // kept: values written later, one at a time or in one write, fill the
    // first places of the ten and then slide.
    function test_streamWindowFromStart_data() {
        return [
            { tag: "declared, values one at a time", declared: true, oneByOne: true },
            { tag: "turned on later, values one at a time", declared: false, oneByOne: true },
            { tag: "turned on later, values in one write", declared: false, oneByOne: false }
        ]
    }

    function test_streamWindowFromStart(data) {
        const chart = make(data.declared ? { animated: false, stream: true } : { animated: false })
        if (!data.declared)
            chart.stream = true
        compare(chart.streamCap, 10)
        if (data.oneByOne) {
            for (const value of [1, 3, 2])
                chart.values = chart.values.concat([value])
        } else {
            chart.values = [1, 3, 2]
        }
        compare(chart.streamCap, 10)
        compare(chart.series, [1, 3, 2])
        const step = (chart.width - 4) / 9
        const points = chart.geometry.points
        compare(points.length, 3)
        for (let i = 0; i < 3; ++i)
            fuzzyCompare(points[i].x, 2 + i * step, 1e-9)
        chart.values = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]
        compare(chart.series.length, 10)
        compare(chart.series[0], 3)
        chart.addValue(13)
        compare(chart.series.length, 10)
        compare(chart.series[9], 13)
    }

    // An index written before any values waits for them through other writes;
    // one whose value goes is dropped.
    function test_activeIndexBeforeValues() {
        const chart = make({ animated: false, interactive: false })
        chart.activeIndex = 0
        chart.type = "area"
        chart.stream = true
        chart.values = [1, 3, 2, 5, 4]
        compare(chart.activeIndex, 0)
        chart.values = []
        compare(chart.activeIndex, -1)
    }

    // A size no raster image can have paints nothing, without a warning, and
    // a size it can have again paints as before.
    function test_unpaintableSize_data() {
        return [
            { tag: "infinite width", width: Infinity, height: 40 },
            { tag: "billion width", width: 1e9, height: 40 },
            { tag: "infinite height", width: 160, height: Infinity },
            { tag: "billion height", width: 160, height: 1e9 }
        ]
    }

    function test_unpaintableSize(data) {
        failOnWarning(/./)
        const chart = make({ values: six, width: data.width, height: data.height })
        const canvas = findChild(chart, "sparkline-canvas")
        verify(!canvas.visible)
        compare(canvas.paintPending, false)
        wait(50)
        chart.width = 160
        chart.height = 40
        verify(canvas.visible)
        compare(canvas.width, 160)
        tryCompare(canvas, "paintPending", false)
    }

    // A length that no series has is refused at once, not walked.
    function test_hugeLength_data() {
        const sparse = Hostile.sparse()
        return [
            { tag: "array-like", values: { length: 1e9, 0: 5 } },
            { tag: "sparse array", values: sparse },
            { tag: "sparse stream", values: sparse, stream: true }
        ]
    }

    function test_hugeLength(data) {
        const chart = make({ values: [1, 2], stream: data.stream === true })
        const started = Date.now()
        chart.values = data.values
        verify(Date.now() - started < 2000, "took " + (Date.now() - started) + " ms")
        compare(chart.series.length, 0)
        chart.values = [1, 2, 3]
        // A stream keeps the window it started with, two entries here.
        compare(chart.series.length, data.stream === true ? 2 : 3)
    }

    // Hostile entries are no number and no candle, dropped like any other;
    // as the whole of `values` they give an empty series; a formatter's answer
    // with no text labels the plain value. Nothing throws or crashes.
    function test_hostileValues_data() {
        return Hostile.rows([{ tag: "throwing entry" }])
    }

    function test_hostileValues(data) {
        // Made here: the test runner walks the rows of a data table.
        const v = data.tag === "throwing entry" ? Object.defineProperty([1, 2], 1, { get: function() { throw 1 } })
                                                : data.value
        const chart = make({ width: 160, height: 40, showValue: true })
        chart.values = [1, v, 3]
        const kept = typeof v === "number" && isFinite(v) ? [1, v, 3] : [1, 3]
        compare(chart.series, kept)
        chart.type = "stock"
        chart.values = [[10, 14, 9, 13], v, [v, v, v, v], { open: v, high: 14, low: 9, close: 13 }]
        compare(chart.series.length, 1)
        chart.type = "line"
        chart.values = v
        verify(chart.series.length <= 1)
        chart.values = [4, 5]
        chart.formatter = function() { return v }
        const noText = Hostile.hasNoText(data.tag) || data.tag === "throwing entry"
        compare(chart.formatValue(5, 1), noText ? "5" : String(v))
        waitForRendering(chart)
    }

    // The methods a host calls with an index, a position or a list answer a bad
    // one as one outside the series: nothing changes, nothing is sent, nothing
    // throws, and the engine never turns it into a number or a text itself.
    function test_hostileArguments_data() {
        const sparse = Hostile.sparse()
        return Hostile.rows([{ tag: "sparse list of a billion", value: sparse }, { tag: "throwing entry" }])
    }

    function test_hostileArguments(data) {
        // Made here: the test runner walks the rows of a data table.
        const v = data.tag === "throwing entry" ? Object.defineProperty([1, 2], 1, { get: function() { throw 1 } })
                                                : data.value
        const chart = make({ values: [4, 8, 6], activeIndex: 1 })
        const events = []
        for (const name of ["pointFocused", "valueAdded", "valueUpdated", "valueRemoved"])
            chart[name].connect(() => events.push(name))
        const started = Date.now()
        compare(chart.valueAt(v), undefined)
        chart.focusIndex(v)
        chart.setActiveIndex(v)
        chart.updateValue(v, 5)
        chart.removeValue(v)
        compare(chart.nearestIndex(v, v), -1)
        compare(chart.nearestIndex(v, 10), -1)
        compare(chart.domain(v), { min: 0, max: 1 })
        compare(chart.domain([v, 2, v, 7]), { min: 2, max: 7 })
        compare(chart.geometryFor(v, v).points.length, 0)
        compare(chart.geometryFor([1, 3], v).points.length, 2)
        const noText = Hostile.hasNoText(data.tag) || data.tag === "sparse list of a billion" || data.tag === "throwing entry"
        compare(chart.formatValue(v, v), noText ? "" : String(v))
        // The painting's helpers: a colour only from a name, a position only
        // from a number, and no drawing on what is no canvas context.
        if (typeof v !== "string")
            compare(chart.colorOf(v, "fallback"), "fallback")
        compare(typeof chart.labelY(v, v), "number")
        compare(typeof chart.labelY(10, v), "number")
        const drawn = []
        chart.tracePath(v, [{ x: 1, y: 2 }, { x: 3, y: 4 }])
        chart.tracePath(v, v)
        chart.splitAtBaseline(v, 10, function(colour) { drawn.push(colour) })
        chart.splitAtBaseline(v, v, v)
        compare(drawn, [])
        verify(Date.now() - started < 2000, "took " + (Date.now() - started) + " ms")
        compare(chart.series, [4, 8, 6])
        compare(chart.activeIndex, 1)
        compare(events, [])
    }

    // Interaction -------------------------------------------------------------

    function test_hitTest_data() {
        return [
            { tag: "line nearest x", props: { values: six }, x: 100, y: 0, index: 3 },
            { tag: "line equal distance takes the earlier", props: { values: [1, 2, 3], width: 100 }, x: 25, y: 20, index: 0 },
            { tag: "column centre", props: { values: six, type: "column" }, x: 3, y: 0, index: 0 },
            { tag: "pie top", props: { values: [40, 25, 20, 15], type: "pie", width: 60, height: 60 }, x: 30, y: 5, index: 0 },
            { tag: "pie outside", props: { values: [40, 25, 20, 15], type: "pie", width: 60, height: 60 }, x: 1, y: 1, index: -1 },
            { tag: "empty", props: {}, x: 10, y: 10, index: -1 }
        ]
    }

    function test_hitTest(data) {
        const chart = make(data.props)
        compare(chart.nearestIndex(data.x, data.y), data.index)
    }

    function test_hoverAndLeave() {
        const chart = make({ values: six })
        const focused = spy(chart, "pointFocused")
        mouseMove(chart, 100, 20)
        tryCompare(chart, "activeIndex", 3)
        compare(focused.count, 1)
        compare(focused.signalArguments[0][0].value, 22)
        const tip = findChild(chart, "sparkline-tooltip")
        verify(tip.visible)
        compare(findChild(chart, "sparkline-tooltip-text").text, "22")
        compare(tip.y, -tip.height - 4)
        mouseMove(testCase, 5, 300)
        tryCompare(chart, "activeIndex", -1)
        compare(focused.count, 1)
        verify(!tip.visible)
    }

    function test_tap() {
        const chart = make({ values: six })
        const focused = spy(chart, "pointFocused")
        const selected = spy(chart, "pointSelected")
        mouseClick(chart, 64, 20)
        compare(chart.activeIndex, 2)
        verify(chart.activeFocus)
        verify(findChild(chart, "sparkline-focus-ring").visible)
        compare(selected.count, 1)
        compare(selected.signalArguments[0][0], { index: 2, value: 9 })
        compare(focused.count, 1)
    }

    function test_tabFocusAndKeys_data() {
        return [
            { tag: "left", from: 5, key: Qt.Key_Left, to: 4, sent: true },
            { tag: "home", from: 5, key: Qt.Key_Home, to: 0, sent: true },
            { tag: "end", from: 0, key: Qt.Key_End, to: 5, sent: true },
            { tag: "left on first", from: 0, key: Qt.Key_Left, to: 0, sent: false },
            { tag: "right on last", from: 5, key: Qt.Key_Right, to: 5, sent: false },
            { tag: "up", from: 2, key: Qt.Key_Up, to: 3, sent: true },
            { tag: "down", from: 2, key: Qt.Key_Down, to: 1, sent: true },
            { tag: "left with none", from: -1, key: Qt.Key_Left, to: 5, sent: true },
            { tag: "right with none", from: -1, key: Qt.Key_Right, to: 0, sent: true },
            { tag: "down with none", from: -1, key: Qt.Key_Down, to: 0, sent: true }
        ]
    }

    function test_tabFocusAndKeys(data) {
        const chart = make({ values: six })
        const focused = spy(chart, "pointFocused")
        before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(chart.activeFocus)
        compare(chart.activeIndex, 5)
        compare(focused.count, 1)
        compare(focused.signalArguments[0][0], { index: 5, value: 27 })
        chart.activeIndex = data.from
        focused.clear()
        keyClick(data.key)
        compare(chart.activeIndex, data.to)
        compare(focused.count, data.sent ? 1 : 0)
        // Losing the focus clears the point without an event.
        before.forceActiveFocus()
        compare(chart.activeIndex, -1)
        compare(focused.count, data.sent ? 1 : 0)
    }

    function test_selectKeys_data() {
        return [
            { tag: "return", key: Qt.Key_Return, active: 2, sent: 1 },
            { tag: "space", key: Qt.Key_Space, active: 2, sent: 1 },
            { tag: "return without point", key: Qt.Key_Return, active: -1, sent: 0 },
            { tag: "keypad enter", key: Qt.Key_Enter, active: 2, sent: 0 }
        ]
    }

    function test_selectKeys(data) {
        const chart = make({ values: six })
        const selected = spy(chart, "pointSelected")
        chart.forceActiveFocus()
        chart.activeIndex = data.active
        keyClick(data.key)
        compare(selected.count, data.sent)
        if (data.sent)
            compare(selected.signalArguments[0][0], { index: 2, value: 9 })
    }

    function test_notInteractive() {
        const chart = make({ values: six, interactive: false })
        verify(!chart.activeFocusOnTab)
        mouseMove(chart, 100, 20)
        mouseClick(chart, 100, 20)
        compare(chart.activeIndex, -1)
        verify(!chart.activeFocus)
        chart.activeIndex = 2
        verify(!findChild(chart, "sparkline-tooltip").visible)
    }

    function test_setActiveIndex_data() {
        return [
            { tag: "half up", arg: 2.5, to: 3 },
            { tag: "below", arg: -4, to: 0 },
            { tag: "above", arg: 99, to: 5 },
            { tag: "text", arg: "2", to: -1 },
            { tag: "NaN", arg: NaN, to: -1 }
        ]
    }

    function test_setActiveIndex(data) {
        const chart = make({ values: six })
        const focused = spy(chart, "pointFocused")
        chart.setActiveIndex(data.arg)
        compare(chart.activeIndex, data.to)
        compare(focused.count, data.to >= 0 ? 1 : 0)
        chart.setActiveIndex(data.arg)
        compare(focused.count, data.to >= 0 ? 1 : 0)
    }

    // Data methods -------------------------------------------------------------

    function test_addValue_data() {
        return [
            { tag: "number", type: "line", values: [1, 2, 3], add: 5, index: 3, value: 5, after: [1, 2, 3, 5] },
            { tag: "numeric text with comma is one entry", type: "line", values: [1], add: "1,2", index: -1 },
            { tag: "not a number", type: "line", values: [1, 2], add: "x", index: -1 },
            { tag: "candle", type: "stock", values: [[20, 25, 18, 24]], add: { open: 24, high: 30, low: 20, close: 27 },
              index: 1, value: 27, after: [24, 27] }
        ]
    }

    function test_addValue(data) {
        const chart = make({ type: data.type, values: data.values })
        const added = spy(chart, "valueAdded")
        chart.addValue(data.add)
        if (data.index < 0) {
            compare(added.count, 0)
            compare(chart.series.length, data.values.length)
            return
        }
        compare(added.count, 1)
        const detail = added.signalArguments[0][0]
        compare(Object.keys(detail), ["index", "value", "values"])
        compare(detail.index, data.index)
        compare(detail.value, data.value)
        compare(detail.values, data.after)
        compare(chart.eventValues(), data.after)
        verify(!chart.appendPending)
    }

    function test_updateAndRemove() {
        const chart = make({ values: "1, 2, 3" })
        const updated = spy(chart, "valueUpdated")
        const removed = spy(chart, "valueRemoved")
        chart.updateValue(0, 5)
        compare(updated.count, 1)
        compare(updated.signalArguments[0][0], { index: 0, value: 5, oldValue: 1, values: [5, 2, 3] })
        // Values now hold the parsed entries, not the text.
        compare(chart.values, [5, 2, 3])
        chart.updateValue(3, 1)
        chart.updateValue(-1, 1)
        chart.updateValue(0, "x")
        compare(updated.count, 1)
        chart.activeIndex = 2
        chart.removeValue(2)
        compare(chart.activeIndex, -1)
        compare(removed.signalArguments[0][0], { index: 2, value: 3, values: [5, 2] })
        chart.removeValue(7)
        compare(removed.count, 1)
        compare(chart.getValues(), [5, 2])
    }

    function test_streamWindow_data() {
        return [
            { tag: "ten values", values: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], cap: 10 },
            { tag: "empty", values: [], cap: 10 },
            { tag: "four values", values: [1, 2, 3, 4], cap: 4 }
        ]
    }

    function test_streamWindow(data) {
        const chart = make({ values: data.values, stream: true, streamCap: 99 })
        compare(chart.streamCap, data.cap)
        verify(chart.streamCapInitialized)
        const added = spy(chart, "valueAdded")
        for (let i = 0; i < data.cap + 2; ++i)
            chart.addValue(100 + i)
        compare(chart.series.length, data.cap)
        compare(added.signalArguments[added.count - 1][0].index, data.cap - 1)
        compare(chart.series[data.cap - 1], 100 + data.cap + 1)
        // Later data and toggling the stream keep the window size.
        chart.stream = false
        chart.values = [1, 2]
        chart.stream = true
        compare(chart.streamCap, data.cap)
    }

    function test_streamCapFollowsValuesUntilStreamed() {
        const chart = make({ values: [1, 2, 3] })
        compare(chart.streamCap, 3)
        chart.values = [1, 2, 3, 4, 5]
        compare(chart.streamCap, 5)
        chart.stream = true
        verify(chart.streamCapInitialized)
        chart.values = [1]
        compare(chart.streamCap, 5)
    }

    // Transitions ---------------------------------------------------------------

    function test_ordinaryMorph() {
        const chart = make({ values: [10, 20] })
        chart.values = [20, 10, 30]
        compare(chart.transitionDuration, Foundation.transitionXFast)
        verify(chart.morph < 1)
        verify(!chart.streamTransition)
        compare(chart.fromSeries, [10, 20])
        // Read at a fixed point of the morph.
        chart.stopTransition()
        chart.fromSeries = [10, 20]
        chart.morph = 0.5
        compare(chart.drawn, [15, 15, 30])
        chart.morph = 1
        compare(chart.drawn, [20, 10, 30])
    }

    function test_morphRuns() {
        const chart = make({ values: [10, 20] })
        chart.values = [20, 10]
        tryCompare(chart, "morph", 1)
    }

    function test_noMorph_data() {
        return [
            { tag: "reduced motion", setup: chart => { Theme.reducedMotion = true }, next: [3, 4] },
            { tag: "not animated", setup: chart => { chart.animated = false }, next: [3, 4] },
            { tag: "emptied", setup: () => {}, next: [] },
            { tag: "streamed replacement", setup: chart => { chart.stream = true }, next: [3, 4] },
            { tag: "candles to numbers", setup: chart => { chart.type = "stock"; chart.values = [[1, 2, 0, 1], 5] },
              type: "line" }
        ]
    }

    function test_noMorph(data) {
        const chart = make({ values: [1, 2] })
        data.setup(chart)
        if (data.type) {
            chart.type = data.type
            compare(chart.series, [5])
        } else {
            chart.values = data.next
        }
        compare(chart.morph, 1)
    }

    function test_reducedMotionStopsRunning() {
        const chart = make({ values: [1, 2] })
        chart.values = [2, 1]
        verify(chart.morph < 1)
        Theme.reducedMotion = true
        compare(chart.morph, 1)
    }

    function test_streamDurations() {
        const chart = make({ values: [1, 2, 3], stream: true, streamDuration: 1000 })
        chart.addValue(4)
        compare(chart.transitionDuration, 1000)
        verify(chart.streamTransition)
        chart.lastStreamAddTime = Date.now() - 300
        chart.addValue(5)
        verify(chart.transitionDuration >= 300 && chart.transitionDuration < 400, String(chart.transitionDuration))
        chart.streamDuration = -5
        chart.addValue(6)
        compare(chart.transitionDuration, 0)
        compare(chart.morph, 1)
    }

    // A full window of three: the old points slide one step left while the newcomer rises.
    function test_lineSlide() {
        const chart = make({ values: [0, 10, 20], stream: true, animated: false })
        compare(chart.streamCap, 3)
        chart.values = [10, 20, 30]
        chart.fromSeries = [0, 10, 20]
        chart.streamTransition = true
        chart.morph = 0.5
        const points = chart.geometry.points
        compare(points.map(p => p.index), [-1, 0, 1, 2])
        compare(points[0].x, 2 - 78 * 0.5)
        compare(points[3].x, 158)
        // The newcomer's y goes from the old last y (2) to its own (2).
        compare(points[3].y, 2)
        chart.morph = 1
        compare(chart.geometry.points.map(p => p.index), [0, 1, 2])
    }

    function test_lineSlideNotFull() {
        const chart = make({ values: [0, 10], stream: true, animated: false })
        chart.streamCap = 4
        chart.values = [0, 10, 20]
        chart.fromSeries = [0, 10]
        chart.streamTransition = true
        chart.morph = 0.25
        const points = chart.geometry.points
        compare(points.length, 3)
        const step = 156 / 3
        fuzzyCompare(points[2].x, 2 + step + step * 0.25, 1e-9)
    }

    function test_columnSlide_data() {
        return [
            { tag: "push phase", morph: 0.225, shifted: true },
            { tag: "grow phase", morph: 0.45 + 0.55 / 2, shifted: false }
        ]
    }

    function test_columnSlide(data) {
        const chart = make({ values: [10, 20, 30], stream: true, animated: false, type: "column" })
        chart.values = [20, 30, 40]
        chart.fromSeries = [10, 20, 30]
        chart.streamTransition = true
        chart.morph = data.morph
        const rects = chart.geometry.rects
        const slotStep = (156 - 4) / 3 + 2
        if (data.shifted) {
            compare(rects.map(r => r.index), [-1, 0, 1])
            fuzzyCompare(rects[1].x, 2 + slotStep - slotStep * 0.5, 1e-9)
        } else {
            compare(rects.map(r => r.index), [0, 1, 2])
            // Half grown from the floor.
            fuzzyCompare(rects[2].height, 36 * 0.5, 1e-9)
            fuzzyCompare(rects[2].y + rects[2].height, 38, 1e-9)
        }
    }

    function test_stockSlideGrowsFromOpen() {
        const chart = make({ type: "stock", values: [[10, 12, 9, 11]], stream: true, animated: false })
        chart.streamCap = 3
        chart.values = [[10, 12, 9, 11], [11, 14, 10, 13]]
        chart.fromSeries = [[10, 12, 9, 11]].map(c => ({ open: c[0], high: c[1], low: c[2], close: c[3] }))
        chart.streamTransition = true
        chart.morph = 0
        const last = chart.geometry.candles[1]
        compare(last.closeY, last.openY)
        compare(last.highY, last.openY)
        compare(last.bodyHeight, 1)
    }
}
