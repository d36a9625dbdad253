pragma Singleton
import QtQml

// Time in a test is relative: a step is timed beside a baseline made the same
// way in the same run, so a busy machine slows both alike. A step may take
// `ratio` times its baseline, and always `floor` ms, so that a baseline of a
// few milliseconds cannot make the bound tight. The suites compare the clock
// with an upper bound only through here (tools/check_test_clocks.py).
QtObject {
    id: pace

    readonly property real ratio: 20
    readonly property int floor: 2000
    // The ratio to a baseline of a tenth of the work: linear work takes ten
    // times as long, work that grows with its square a hundred times.
    readonly property real tenth: 40

    // The milliseconds `run()` takes.
    function time(run) {
        const started = Date.now()
        run()
        return Date.now() - started
    }

    // Fails `testCase` unless `took` ms is at most `ratio` times `baseline` ms
    // or at most `floor` ms (the pace's own where they are omitted).
    function check(testCase, what, took, baseline, ratio, floor) {
        const allowed = Math.max(floor === undefined ? pace.floor : floor,
                                 (ratio === undefined ? pace.ratio : ratio) * baseline)
        testCase.verify(took <= allowed, // clock: same-run baseline
                        what + " took " + took + " ms, its baseline " + baseline + " ms")
    }

    // Times `step()` and then `baseline()`, checks them as check() does and
    // returns what `step()` returned.
    function within(testCase, what, step, baseline, ratio, floor) {
        let result
        const took = pace.time(function() { result = step() })
        pace.check(testCase, what, took, pace.time(baseline), ratio, floor)
        return result
    }
}
