pragma Singleton
import QtQml

// Bad values a host may hand to any public method or property, as rows of a
// data table. The engine of Qt 6.4 crashes on the first two when it turns them
// into text itself, so a component that does shows as a crashed suite.
QtObject {
    id: hostile

    // A list that holds itself.
    function cyclic() {
        const list = ["a"]
        list[1] = list
        return list
    }

    function nested(depth) {
        let list = ["x"]
        for (let i = 0; i < depth; ++i)
            list = [list]
        return list
    }

    function throwingGetter() {
        const record = {}
        Object.defineProperty(record, "value", { enumerable: true, get: function() { throw new Error("getter") } })
        return record
    }

    function throwingToString() {
        return { toString: function() { throw new Error("toString") }, valueOf: function() { throw new Error("valueOf") } }
    }

    // What a row's steps are timed against (Pace): a text against itself, as
    // it costs by its length and hides no trap; any other value against the
    // caller's `plain` one.
    function baselineFor(value, plain) {
        return typeof value === "string" ? value : plain
    }

    property string __hugeText: ""

    // A mebi-character line, made once.
    function hugeText() {
        if (hostile.__hugeText === "")
            hostile.__hugeText = "x".repeat(1 << 20)
        return hostile.__hugeText
    }

    // `extra` rows follow the common ones.
    function rows(extra) {
        return [
            { tag: "cyclic list", value: cyclic() },
            { tag: "10,000 deep list", value: nested(10000) },
            { tag: "no prototype", value: Object.create(null) },
            { tag: "throwing getter", value: throwingGetter() },
            { tag: "throwing toString", value: throwingToString() },
            { tag: "huge array-like", value: { length: 1e9, 0: "x" } },
            { tag: "NaN", value: NaN },
            { tag: "Infinity", value: Infinity },
            { tag: "huge text", value: hugeText() },
            ...(extra || [])
        ]
    }

    // The rows whose value has no text (String() would throw or crash).
    readonly property var __textless: ["cyclic list", "10,000 deep list", "no prototype", "throwing toString"]

    function hasNoText(tag) {
        return hostile.__textless.indexOf(tag) >= 0
    }

    // A list of a billion with one entry: what walks it entry by entry never ends.
    function sparse() {
        const list = [5]
        list.length = 1e9
        return list
    }

    // The rows that end the process or never end where a value is walked or
    // made text unguarded.
    function walkRows() {
        return [
            { tag: "cyclic list", value: cyclic() },
            { tag: "10,000 deep list", value: nested(10000) },
            { tag: "sparse list of 1e9", value: sparse() }
        ]
    }

    // As a host that reaches a member no document names: `value` goes to each
    // of the first `count` arguments of `object[name]` in turn, the others
    // undefined. A member that is gone or no function is left alone, and what a
    // call throws is its own. Whether there was a function to call.
    function reach(object, name, count, value) {
        const method = object[name]
        if (typeof method !== "function")
            return false
        for (let position = 0; position < count; ++position) {
            const args = []
            for (let i = 0; i < count; ++i)
                args.push(i === position ? value : undefined)
            try {
                method.apply(object, args)
            } catch (error) {
                // Only a crash or a hang is a fault here.
            }
        }
        return true
    }
}
