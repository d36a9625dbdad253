import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.ProgressBar
import KyraneTest.Common

// KyProgressBar: the clamped value and its `changed` events, getValue() in a
// binding, label positions with the short-fill fallback, status colours,
// segments from lists and JSON text, and the indeterminate runner.
TestCase {
    id: testCase
    name: "ProgressBar"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: plain
        KyProgressBar {}
    }

    // Counts its own events from the first moment, construction included.
    Component {
        id: counting
        KyProgressBar {
            property var log: []
            onChanged: percent => log.push(percent)
        }
    }

    Component {
        id: reader
        Item {
            property alias bar: bar
            readonly property real seen: bar.getValue()
            KyProgressBar { id: bar }
        }
    }

    function parts(bar) {
        const result = []
        const track = findChild(bar, "progress-fill").parent
        for (let i = 0; i < track.children.length; ++i) {
            if (track.children[i].objectName === "progress-part")
                result.push(track.children[i])
        }
        return result.sort((a, b) => a.width - b.width)
    }

    function token(status) {
        return Theme.progress[{ default: "lineInprogressBarBackgroundEnabled",
                                error: "lineErrorBarBackgroundEnabled",
                                complete: "lineCompletedBarBackgroundEnabled" }[status]]
    }

    function test_changedEvents() {
        const bar = createTemporaryObject(counting, testCase, { percent: 40 })
        compare(bar.log, [], "no event during construction")
        bar.percent = 0
        for (let i = 0; i < 5; ++i)
            bar.percent += 25
        compare(bar.log, [0, 25, 50, 75, 100])
        compare(bar.percent, 125)
        compare(bar.value, 100)
        bar.percent = 200
        compare(bar.log.length, 5, "150 to 200 is no change")
        bar.percent = 0
        bar.percent = -10
        compare(bar.log, [0, 25, 50, 75, 100, 0])
    }

    function test_clamp_data() {
        return [
            { tag: "inside", percent: 42.4, value: 42.4, label: "42%" },
            { tag: "rounds up", percent: 66.5, value: 66.5, label: "67%" },
            { tag: "below", percent: -5, value: 0, label: "0%" },
            { tag: "above", percent: 150, value: 100, label: "100%" },
            { tag: "NaN", percent: NaN, value: 0, label: "0%" },
            { tag: "infinity", percent: Infinity, value: 100, label: "100%" }
        ]
    }

    function test_clamp(data) {
        const bar = createTemporaryObject(plain, testCase, { percent: data.percent })
        compare(bar.value, data.value)
        compare(bar.getValue(), data.value)
        compare(findChild(bar, "progress-label").text, data.label)
        compare(bar.Accessible.name, data.label)
    }

    function test_getValueInBinding() {
        const host = createTemporaryObject(reader, testCase)
        compare(host.seen, 0)
        host.bar.percent = 30
        compare(host.seen, 30)
        host.bar.percent = 130
        compare(host.seen, 100)
    }

    function test_labelPosition_data() {
        // Width 240, label padding 8; fill = 2.4 px per percent.
        return [
            { tag: "center", position: "center", percent: 30, x: w => (240 - w) / 2 },
            { tag: "left", position: "left", percent: 30, x: w => 8 },
            { tag: "right", position: "right", percent: 30, x: w => 240 - w - 8 },
            { tag: "progress-left", position: "progress-left", percent: 50, x: w => 8 },
            { tag: "progress-center", position: "progress-center", percent: 50, x: w => (120 - w) / 2 },
            { tag: "progress-right", position: "progress-right", percent: 50, x: w => 120 - w - 8 },
            { tag: "short fill falls back", position: "progress-right", percent: 20, x: w => 8 },
            { tag: "fallback at exactly 50 px", position: "progress-center", percent: 25, width: 200, x: w => 8 },
            { tag: "just past 50 px", position: "progress-right", percent: 21, x: w => 240 * 0.21 - w - 8 },
            { tag: "unknown draws center", position: "middle", percent: 30, x: w => (240 - w) / 2 }
        ]
    }

    function test_labelPosition(data) {
        const bar = createTemporaryObject(plain, testCase, { width: data.width || 240, percent: data.percent,
                                                             valuePosition: data.position })
        const label = findChild(bar, "progress-label")
        fuzzyCompare(label.x, data.x(label.implicitWidth), 0.01)
    }

    function test_label_data() {
        return [
            { tag: "shown", props: {}, visible: true },
            { tag: "hidePercent", props: { hidePercent: true }, visible: false },
            { tag: "indeterminate", props: { indeterminate: true }, visible: false }
        ]
    }

    function test_label(data) {
        const bar = createTemporaryObject(plain, testCase, Object.assign({ percent: 40 }, data.props))
        compare(findChild(bar, "progress-label").visible, data.visible)
    }

    function test_status_data() {
        return [
            { tag: "default", status: "default", palette: "default" },
            { tag: "error", status: "error", palette: "error" },
            { tag: "complete", status: "complete", palette: "complete" },
            { tag: "success shows as complete", status: "success", palette: "complete" },
            { tag: "unknown draws default", status: "warning", palette: "default" }
        ]
    }

    function test_status(data) {
        const bar = createTemporaryObject(plain, testCase, { percent: 60, status: data.status })
        for (const scheme of ["light", "dark"]) {
            Theme.scheme = scheme
            compare(findChild(bar, "progress-fill").color, token(data.palette), scheme)
        }
        Theme.scheme = "light"
        // Reaching 100 switches nothing by itself.
        bar.percent = 100
        compare(findChild(bar, "progress-fill").color, token(data.palette))
    }

    function test_segment_data() {
        const stops = [{ percent: 30, status: "complete" }, { percent: 60, status: "error" }]
        // The page's stops: error to 30, complete to 60.
        const page = [{ percent: 30, status: "error" }, { percent: 60, status: "complete" }]
        return [
            { tag: "list", segment: stops, percent: 100, parts: [[30, "complete"], [60, "error"], [100, "default"]] },
            { tag: "unsorted list", segment: [stops[1], stops[0]], percent: 100,
              parts: [[30, "complete"], [60, "error"], [100, "default"]] },
            { tag: "JSON text", segment: JSON.stringify(stops), percent: 100,
              parts: [[30, "complete"], [60, "error"], [100, "default"]] },
            { tag: "trailing comma", segment: '[{"percent": 40, "status": "error"},]', percent: 100,
              parts: [[40, "error"], [100, "default"]] },
            { tag: "clamped stop", segment: [{ percent: 140, status: "error" }], percent: 100, parts: [[100, "error"]] },
            { tag: "invalid JSON", segment: "[{percent: 40}", percent: 100, parts: [] },
            { tag: "code is not run", segment: "(function() { throw 1 })()", percent: 100, parts: [] },
            { tag: "not a list", segment: '{"percent": 40}', percent: 100, parts: [] },
            { tag: "empty", segment: [], percent: 100, parts: [] },
            // The parts end at the value.
            { tag: "cut at 0", segment: page, percent: 0, parts: [] },
            { tag: "cut at 10", segment: page, percent: 10, parts: [[10, "error"]] },
            { tag: "cut at 45", segment: page, percent: 45, parts: [[30, "error"], [45, "complete"]] },
            { tag: "cut at 80", segment: page, percent: 80, parts: [[30, "error"], [60, "complete"], [80, "default"]] },
            { tag: "cut inside the first stop", segment: stops, percent: 20, parts: [[20, "complete"]] }
        ]
    }

    function test_segment(data) {
        const bar = createTemporaryObject(plain, testCase, { width: 320, percent: data.percent, segment: data.segment })
        const found = parts(bar)
        compare(found.length, data.parts.length)
        for (let i = 0; i < found.length; ++i) {
            fuzzyCompare(found[i].width, data.parts[i][0] * 3.2, 0.01)
            compare(found[i].color, token(data.parts[i][1]))
        }
        compare(findChild(bar, "progress-fill").visible, data.parts.length === 0)
    }

    // A host's list is read without trusting it: a length no list has, a getter
    // or toString that throws, a list that holds itself or entries without a
    // prototype draw what can be read, at once and without a warning. The ring
    // reads its stops through the same rule.
    function test_segmentFromUntrustedLists_data() {
        const cyclic = [{ percent: 40, status: "error" }]
        cyclic.push(cyclic)
        const throwingEntry = [{ percent: 30, status: "error" }, null, { percent: 60, status: "complete" }]
        Object.defineProperty(throwingEntry, 1, { get: function() { throw new Error("entry") } })
        const bare = Object.create(null)
        bare.percent = 40
        bare.status = "error"
        const bareList = Object.create(null)
        bareList.length = 1
        bareList[0] = bare
        return [
            { tag: "a billion entries", segment: { length: 1e9 }, parts: [] },
            { tag: "endless", segment: { length: Infinity }, parts: [] },
            { tag: "length that is no number", segment: { length: NaN, 0: bare }, parts: [] },
            { tag: "length getter throws", segment: { get length() { throw new Error("length") } }, parts: [] },
            { tag: "entry getter throws", segment: throwingEntry,
              parts: [[30, "error"], [60, "complete"], [100, "default"]] },
            { tag: "percent getter throws",
              segment: [{ get percent() { throw new Error("percent") }, status: "error" }, { percent: 50, status: "error" }],
              parts: [[50, "error"], [100, "default"]] },
            { tag: "status whose text throws",
              segment: [{ percent: 40, status: { toString: function() { throw new Error("text") } } }],
              parts: [[40, "default"], [100, "default"]] },
            { tag: "holds itself", segment: cyclic, parts: [[40, "error"], [100, "default"]] },
            { tag: "no prototypes", segment: bareList, parts: [[40, "error"], [100, "default"]] },
            { tag: "NaN and Infinity", segment: [{ percent: NaN }, { percent: Infinity, status: "error" }],
              parts: [[100, "error"]] }
        ]
    }

    function test_segmentFromUntrustedLists(data) {
        const bar = createTemporaryObject(plain, testCase, { width: 320, percent: 100 })
        const sane = createTemporaryObject(plain, testCase, { width: 320, percent: 100 })
        const found = Pace.within(testCase, "the segments", () => { bar.segment = data.segment; return parts(bar) },
                                  () => { sane.segment = [{ percent: 40, status: "error" }]; return parts(sane) })
        compare(found.length, data.parts.length)
        for (let i = 0; i < found.length; ++i) {
            fuzzyCompare(found[i].width, data.parts[i][0] * 3.2, 0.01)
            compare(found[i].color, token(data.parts[i][1]))
        }
        compare(findChild(bar, "progress-fill").visible, data.parts.length === 0)
    }

    // The segment page's bar moved by its control: the parts follow the value,
    // and the label's inverse copy covers only the filled part.
    function test_segmentFollowsValue() {
        const bar = createTemporaryObject(plain, testCase, {
            width: 320, percent: 80, segment: [{ percent: 30, status: "error" }, { percent: 60, status: "complete" }]
        })
        compare(parts(bar).map(p => p.width), [96, 192, 256])
        bar.percent = 45
        compare(parts(bar).map(p => p.width), [96, 144])
        bar.percent = 60
        const label = findChild(bar, "progress-label")
        verify(label.x < 192, "the centred label meets the fill")
        compare(findChild(bar, "progress-inverse").width, 192)
    }

    // Anything that is not a number counts as 0, whether declared or written
    // later, with no warning and no exception.
    function test_percentNotANumber_data() {
        return [
            { tag: "text", percent: "abc" },
            { tag: "numeric text", percent: "50" },
            { tag: "object", percent: ({ value: 50 }) },
            { tag: "list", percent: [50] },
            { tag: "null", percent: null },
            { tag: "undefined", percent: undefined },
            { tag: "boolean", percent: true }
        ]
    }

    function test_percentNotANumber(data) {
        const declared = createTemporaryObject(counting, testCase, { percent: data.percent })
        compare(declared.value, 0)
        compare(declared.getValue(), 0)
        compare(findChild(declared, "progress-label").text, "0%")

        const bar = createTemporaryObject(counting, testCase, { percent: 40 })
        bar.percent = data.percent
        compare(bar.value, 0)
        compare(bar.log, [0])
        bar.percent = 30
        compare(bar.log, [0, 30])
    }

    function test_indeterminate() {
        const bar = createTemporaryObject(plain, testCase, { width: 200, indeterminate: true })
        const runner = findChild(bar, "progress-runner")
        verify(runner)
        compare(runner.width, 100)
        verify(!findChild(bar, "progress-fill").visible)
        compare(bar.Accessible.name, "Loading")
        // It slides from -50 % to +100 %.
        tryVerify(() => runner.x > 0)
        Theme.reducedMotion = true
        tryCompare(runner, "x", 50)
        Theme.reducedMotion = false
        bar.indeterminate = false
        verify(findChild(bar, "progress-fill").visible)
    }
}
