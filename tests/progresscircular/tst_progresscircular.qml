import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.ProgressCircular

// KyProgressCircular: ring sizes, the middle (number or status glyph), the
// clamped value and its events, segments, the eased fill and the indeterminate arc.
TestCase {
    id: testCase
    name: "ProgressCircular"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: plain
        KyProgressCircular {}
    }

    Component {
        id: counting
        KyProgressCircular {
            property var log: []
            onChanged: percent => log.push(percent)
        }
    }

    function init() {
        Theme.reducedMotion = true
    }

    function cleanup() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
    }

    function parts(ring) {
        const result = []
        const rings = findChild(ring, "progress-fill").parent
        for (let i = 0; i < rings.children.length; ++i) {
            if (rings.children[i].objectName === "progress-part")
                result.push(rings.children[i])
        }
        return result.sort((a, b) => a.from - b.from)
    }

    function arcToken(status) {
        return Theme.progressCircular[{ default: "progressCircluarInprogressBorderEnabled",
                                        error: "progressCircluarErrorBorderEnabled",
                                        complete: "progressCircluarCompleteBorderEnabled" }[status]]
    }

    function test_size_data() {
        return [
            { tag: "small", size: "small", diameter: 56, number: 12 },
            { tag: "medium", size: "medium", diameter: 92, number: 20 },
            { tag: "large", size: "large", diameter: 128, number: 30 },
            { tag: "unknown draws medium", size: "xlarge", diameter: 92, number: 20 }
        ]
    }

    function test_size(data) {
        const ring = createTemporaryObject(plain, testCase, { size: data.size, percent: 25 })
        compare(ring.implicitWidth, data.diameter)
        compare(ring.implicitHeight, data.diameter)
        compare(findChild(ring, "progress-number").font.pixelSize, data.number)
        // The fill's item draws the track too.
        const arc = findChild(ring, "progress-fill")
        compare(arc.stroke, data.diameter * 2 / 40)
        compare(arc.radius, data.diameter * 18 / 40)
        compare(arc.trackColor, Theme.progressCircular.progressCircluarInitialInnerBackgroundEnabled)
    }

    function test_middle_data() {
        return [
            { tag: "default", props: {}, number: true, glyph: "" },
            { tag: "error", props: { status: "error" }, number: false, glyph: "error" },
            { tag: "complete", props: { status: "complete" }, number: false, glyph: "complete" },
            { tag: "unknown draws default", props: { status: "paused" }, number: true, glyph: "" },
            { tag: "hideText", props: { hideText: true }, number: false, glyph: "" },
            { tag: "hideText hides the glyph", props: { hideText: true, status: "error" }, number: false, glyph: "" },
            { tag: "indeterminate", props: { indeterminate: true, status: "complete" }, number: false, glyph: "" }
        ]
    }

    function test_middle(data) {
        const ring = createTemporaryObject(plain, testCase, Object.assign({ percent: 100 }, data.props))
        compare(findChild(ring, "progress-number").visible, data.number)
        const icon = findChild(ring, "progress-glyph")
        compare(icon !== null, data.glyph !== "")
        if (data.glyph === "")
            return
        const name = data.glyph === "error" ? "Error" : "Complete"
        compare(icon.source, Icons["progressCircular" + name])
        compare(icon.color, Theme.progressCircular["progressCircluar" + name + "IconEnabled"])
        compare(icon.status, Image.Ready)
        // Nothing switches at 100 by itself: the fill keeps the status colour.
        compare(findChild(ring, "progress-fill").color, arcToken(data.glyph))
    }

    function test_changedEvents() {
        const ring = createTemporaryObject(counting, testCase, { percent: 40 })
        compare(ring.log, [])
        ring.percent = 0
        for (let i = 0; i < 5; ++i)
            ring.percent += 25
        compare(ring.log, [0, 25, 50, 75, 100])
        ring.percent = NaN
        compare(ring.log, [0, 25, 50, 75, 100, 0])
        compare(ring.getValue(), 0)
        compare(findChild(ring, "progress-number").text, "0%")
    }

    function test_segment_data() {
        const stops = [{ percent: 70 }, { percent: 30, status: "error" }]
        return [
            { tag: "stops define the fill", percent: 0, segment: stops,
              parts: [[0, 30, "error"], [30, 70, "complete"]] },
            { tag: "value cuts the stops", percent: 50, segment: stops,
              parts: [[0, 30, "error"], [30, 50, "complete"]] },
            { tag: "value beyond the stops", percent: 90, segment: stops,
              parts: [[0, 30, "error"], [30, 70, "complete"]] },
            { tag: "JSON text", percent: 0, segment: '[{"percent": 30, "status": "error"}, {"percent": 70},]',
              parts: [[0, 30, "error"], [30, 70, "complete"]] },
            { tag: "clamped", percent: 0, segment: [{ percent: -20, status: "error" }, { percent: 250 }],
              parts: [[0, 100, "complete"]] },
            { tag: "invalid JSON gives a plain fill", percent: 40, segment: "[{", parts: [] }
        ]
    }

    function test_segment(data) {
        const ring = createTemporaryObject(plain, testCase,
                                           { status: "complete", percent: data.percent, segment: data.segment })
        const found = parts(ring)
        compare(found.length, data.parts.length)
        for (let i = 0; i < found.length; ++i) {
            fuzzyCompare(found[i].from, data.parts[i][0] * 3.6, 0.001)
            fuzzyCompare(found[i].sweep, (data.parts[i][1] - data.parts[i][0]) * 3.6, 0.001)
            compare(found[i].color, arcToken(data.parts[i][2]))
        }
        // The segments draw in place of the fill; the track stays.
        compare(findChild(ring, "progress-fill").color.a, data.parts.length === 0 ? 1 : 0)
    }

    function shownParts(ring) {
        return parts(ring).map(p => [p.from / 3.6, (p.from + p.sweep) / 3.6])
                          .filter(p => p[1] - p[0] > 1e-9)
    }

    function sameParts(found, expected) {
        if (found.length !== expected.length)
            return false
        for (let i = 0; i < found.length; ++i) {
            if (Math.abs(found[i][0] - expected[i][0]) > 1e-6 || Math.abs(found[i][1] - expected[i][1]) > 1e-6)
                return false
        }
        return true
    }

    // New stops are reached by easing, never by a jump, and the arcs stay one
    // unbroken run while they move; reduced motion jumps.
    function test_segmentEases_data() {
        const stops = [{ percent: 30, status: "error" }, { percent: 70, status: "complete" }, { percent: 85 }]
        return [
            { tag: "value grows", props: { percent: 40, segment: stops }, change: { percent: 80 },
              before: [[0, 30], [30, 40]], after: [[0, 30], [30, 70], [70, 80]] },
            { tag: "value shrinks", props: { percent: 80, segment: stops }, change: { percent: 20 },
              before: [[0, 30], [30, 70], [70, 80]], after: [[0, 20]] },
            { tag: "stops move", props: { percent: 0, segment: stops },
              change: { segment: [{ percent: 50, status: "error" }, { percent: 60 }] },
              before: [[0, 30], [30, 70], [70, 85]], after: [[0, 50], [50, 60]] }
        ]
    }

    function test_segmentEases(data) {
        Theme.reducedMotion = false
        const ring = createTemporaryObject(plain, testCase, data.props)
        verify(sameParts(shownParts(ring), data.before), JSON.stringify(shownParts(ring)))
        Object.assign(ring, data.change)
        const first = shownParts(ring)
        verify(!sameParts(first, data.after), "eases rather than jumps")
        let moving = false
        tryVerify(() => {
            const now = shownParts(ring)
            for (let i = 1; i < now.length; ++i) {
                if (Math.abs(now[i][0] - now[i - 1][1]) > 1e-6)
                    return false
            }
            if (!sameParts(now, first))
                moving = true
            return sameParts(now, data.after)
        }, 3000, "the arcs arrive without a gap")
        verify(moving)

        Theme.reducedMotion = true
        Object.assign(ring, data.props)
        verify(sameParts(shownParts(ring), data.before), "reduced motion jumps")
    }

    function test_fillEases() {
        Theme.reducedMotion = false
        const ring = createTemporaryObject(plain, testCase, { percent: 10 })
        const fill = findChild(ring, "progress-fill")
        compare(fill.sweep, 36)
        ring.percent = 60
        verify(fill.sweep < 216, "eases rather than jumps")
        tryCompare(fill, "sweep", 216)

        Theme.reducedMotion = true
        ring.percent = 20
        compare(fill.sweep, 72)
    }

    // A scheme switch eases the number to its new colour; reduced motion jumps.
    function test_numberColourEases() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
        const ring = createTemporaryObject(plain, testCase, { percent: 40 })
        const number = findChild(ring, "progress-number")
        const light = Qt.color(Theme.progressCircular.progressCircluarInitialInnerTextEnabled)
        verify(Qt.colorEqual(number.color, light))
        Theme.scheme = "dark"
        const dark = Qt.color(Theme.progressCircular.progressCircluarInitialInnerTextEnabled)
        verify(!Qt.colorEqual(light, dark), "the schemes differ")
        verify(!Qt.colorEqual(number.color, dark), "eases rather than jumps")
        ring.percent = 50
        tryVerify(() => Qt.colorEqual(number.color, dark), 1000)

        Theme.reducedMotion = true
        Theme.scheme = "light"
        verify(Qt.colorEqual(number.color, light), "reduced motion jumps")
    }

    // Anything that is not a number counts as 0, whether declared or written
    // later, with no warning and no exception.
    function test_percentNotANumber_data() {
        return [
            { tag: "text", percent: "abc" },
            { tag: "numeric text", percent: "50" },
            { tag: "object", percent: ({ value: 50 }) },
            { tag: "null", percent: null },
            { tag: "undefined", percent: undefined }
        ]
    }

    function test_percentNotANumber(data) {
        const declared = createTemporaryObject(counting, testCase, { percent: data.percent })
        compare(declared.value, 0)
        compare(findChild(declared, "progress-number").text, "0%")

        const ring = createTemporaryObject(counting, testCase, { percent: 40 })
        ring.percent = data.percent
        compare(ring.getValue(), 0)
        compare(ring.log, [0])
    }

    function test_indeterminate() {
        Theme.reducedMotion = false
        const ring = createTemporaryObject(plain, testCase, { percent: 40, indeterminate: true })
        const runner = findChild(ring, "progress-runner")
        compare(runner.sweep, 144)
        compare(findChild(ring, "progress-fill").color.a, 0)
        tryVerify(() => runner.rotation > 0)
        Theme.reducedMotion = true
        const still = runner.rotation
        // The spin exposes no running flag: give a running one a few frames to move.
        wait(50)
        compare(runner.rotation, still)
    }
}
