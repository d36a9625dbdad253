import QtQuick
import QtTest
import Kyrane.Core.Templates
import KyraneTest.Common

// OutsideData: host values turned into text, numbers, lists and plain copies
// without trusting them. A list that holds itself or is nested thousands deep
// ends the process when the engine itself turns it into text, so a fault here
// shows as a crash of the suite.
TestCase {
    id: testCase
    name: "OutsideData"

    function cyclic() {
        const list = ["a"]
        list.push(list)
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
        Object.defineProperty(record, "boom", { enumerable: true, get: function() { throw new Error("getter") } })
        return record
    }

    function throwingToString() {
        return { toString: function() { throw new Error("toString") } }
    }

    function sparseHuge() {
        const list = []
        list.length = 1e9
        return list
    }

    function hugeArrayLike() {
        return { length: 1e9, 0: "x" }
    }

    // Values with no text: each ends as the fallback, never as a throw or a crash.
    function test_badText_data() {
        return [
            { tag: "cyclic list", value: cyclic() },
            { tag: "list holding a cyclic list", value: [1, [2, cyclic()]] },
            { tag: "10,000 deep", value: nested(10000) },
            { tag: "65 deep", value: nested(64) },
            { tag: "no prototype", value: Object.create(null) },
            { tag: "throwing toString", value: throwingToString() },
            { tag: "throwing toString in a list", value: ["a", throwingToString()] },
            { tag: "throwing entry getter", value: Object.defineProperty(["a"], 0, { get: function() { throw 1 } }) },
            { tag: "symbol in a list", value: ["a", Symbol("s")] },
            { tag: "sparse list of a billion", value: sparseHuge() },
            { tag: "proxy of a cyclic list", value: new Proxy(cyclic(), {}) },
            { tag: "throwing proxy", value: new Proxy([], { get: function() { throw new Error("trap") } }) }
        ]
    }

    function test_badText(data) {
        // Timed beside the same reads of a text.
        const read = value => [OutsideData.text(value), OutsideData.text(value, "fallback"), OutsideData.number(value)]
        const seen = Pace.within(testCase, "the reads", () => read(data.value), () => read(Hostile.baselineFor(data.value, "12")))
        compare(seen[0], undefined)
        compare(seen[1], "fallback")
        verify(isNaN(seen[2]))
    }

    // What String() and Number() give for values that have a text.
    function test_goodText_data() {
        const shared = [1, 2]
        const date = new Date(2024, 0, 2)
        return [
            { tag: "text", value: "Seoul", text: "Seoul", number: NaN },
            { tag: "empty text", value: "", text: "", number: 0 },
            { tag: "number", value: 5, text: "5", number: 5 },
            { tag: "fraction", value: 2.5, text: "2.5", number: 2.5 },
            { tag: "NaN", value: NaN, text: "NaN", number: NaN },
            { tag: "Infinity", value: -Infinity, text: "-Infinity", number: -Infinity },
            { tag: "true", value: true, text: "true", number: 1 },
            { tag: "null", value: null, text: "null", number: 0 },
            { tag: "undefined", value: undefined, text: "undefined", number: NaN },
            { tag: "symbol", value: Symbol("s"), text: "Symbol(s)", number: NaN },
            { tag: "list", value: [1, "b", null, undefined, [2, [3]]], text: "1,b,,,2,3", number: NaN },
            { tag: "one-entry list", value: [" 7 "], text: " 7 ", number: 7 },
            { tag: "empty list", value: [], text: "", number: 0 },
            { tag: "shared entries", value: [shared, shared], text: "1,2,1,2", number: NaN },
            { tag: "64 deep", value: nested(62), text: "x", number: NaN },
            { tag: "record", value: { a: 1 }, text: "[object Object]", number: NaN },
            { tag: "own toString", value: { toString: function() { return "mine" } }, text: "mine", number: NaN },
            { tag: "list with own toString", value: Object.defineProperty([1], "toString", { value: function() { return "9" } }),
              text: "9", number: 9 },
            { tag: "date", value: date, text: String(date), number: date.getTime() },
            { tag: "proxy of a list", value: new Proxy([1, 2], {}), text: "1,2", number: NaN },
            { tag: "array-like", value: hugeArrayLike(), text: "[object Object]", number: NaN }
        ]
    }

    function test_goodText(data) {
        compare(OutsideData.text(data.value), data.text)
        const number = OutsideData.number(data.value)
        if (isNaN(data.number))
            verify(isNaN(number), String(number))
        else
            compare(number, data.number)
    }

    function test_hugeText() {
        const huge = "x".repeat(1 << 24)
        compare(OutsideData.text(huge).length, 1 << 24)
        // A list whose text would pass the bound is refused, not made.
        const many = []
        for (let i = 0; i < 8; ++i)
            many.push(huge)
        compare(OutsideData.text(many, "bad"), "bad")
    }

    function test_list_data() {
        const getterAt = Object.defineProperty({ length: 2, 0: "a" }, 1, { get: function() { throw 1 } })
        return [
            { tag: "list", value: ["a", 1], list: ["a", 1] },
            { tag: "array-like", value: { length: 2, 0: "a", 1: "b" }, list: ["a", "b"] },
            { tag: "fractional length", value: { length: 1.5, 0: "a" }, list: ["a"] },
            { tag: "cyclic list stays shallow", value: cyclic(), length: 2 },
            { tag: "huge array-like", value: hugeArrayLike(), list: null },
            { tag: "sparse list of a billion", value: sparseHuge(), list: null },
            { tag: "negative length", value: { length: -1 }, list: null },
            { tag: "length as text", value: { length: "2", 0: "a" }, list: null },
            { tag: "text", value: "abc", list: null },
            { tag: "number", value: 42, list: null },
            { tag: "record", value: {}, list: null },
            { tag: "date", value: new Date(0), list: null },
            { tag: "null", value: null, list: null },
            { tag: "function", value: function(a, b) {}, list: null },
            { tag: "throwing getter", value: getterAt, list: null },
            { tag: "no prototype", value: Object.create(null), list: null }
        ]
    }

    function test_list(data) {
        const made = OutsideData.list(data.value)
        if (data.length !== undefined) {
            compare(made.length, data.length)
            verify(made !== data.value)
        } else {
            compare(made, data.list)
        }
    }

    function test_listBound() {
        compare(OutsideData.list([1, 2, 3], 2), null)
        compare(OutsideData.list([1, 2], 2), [1, 2])
    }

    function test_plain() {
        const source = { name: "a", list: [1, { b: 2 }], when: new Date(0) }
        const copy = OutsideData.plain(source)
        compare(copy, source)
        verify(copy !== source && copy.list !== source.list && copy.list[1] !== source.list[1])
        verify(copy.when === source.when, "a date is kept as it is")

        const bare = Object.create(null)
        bare.__proto__ = "text"
        bare.id = "left"
        const record = OutsideData.plain(bare)
        compare(record.id, "left")
        compare(Object.getOwnPropertyDescriptor(record, "__proto__").value, "text")
        compare(String(record), "[object Object]")

        // Only the asked levels are copied; deeper ones are kept, cycles included.
        const loop = cyclic()
        const shallow = OutsideData.plain({ icons: [{ key: "a", extra: loop }] }, 3)
        verify(shallow.icons[0].extra === loop)
    }

    function test_plainBad_data() {
        return [
            { tag: "cyclic list", value: cyclic() },
            { tag: "cyclic record", value: (function() { const r = {}; r.self = r; return r })() },
            { tag: "10,000 deep", value: nested(10000) },
            { tag: "throwing getter", value: [throwingGetter()] },
            { tag: "sparse list of a billion", value: sparseHuge() },
            { tag: "throwing proxy", value: new Proxy({}, { ownKeys: function() { throw 1 } }) }
        ]
    }

    function test_plainBad(data) {
        compare(OutsideData.plain(data.value), undefined)
    }
}
