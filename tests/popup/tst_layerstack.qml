import QtQuick
import QtTest
import Kyrane.Core.Popup
import KyraneTest.Common

// The stack itself, with plain objects standing in for layers, and the z band
// of open sheets.
TestCase {
    id: testCase
    name: "LayerStack"

    QtObject { id: a; property int stackLevel: 0 }
    QtObject { id: b; property int stackLevel: 0 }
    QtObject { id: c; property int stackLevel: 0 }

    function cleanup() {
        LayerStack.remove(a)
        LayerStack.remove(b)
        LayerStack.remove(c)
    }

    function test_pushMovesToTopAndRaisesSerial() {
        const start = LayerStack.serial
        compare(LayerStack.push(a), start + 1)
        compare(LayerStack.push(b), start + 2)
        verify(LayerStack.top(b))
        verify(!LayerStack.top(a))
        compare(LayerStack.push(a), start + 3, "a push of a listed layer still raises the serial")
        verify(LayerStack.top(a))
        compare(LayerStack.layers.length, 2, "the layer is moved, not listed twice")
        verify(LayerStack.layers[0] === b)
    }

    function test_removeKeepsOrder() {
        LayerStack.push(a)
        LayerStack.push(b)
        LayerStack.push(c)
        LayerStack.remove(b)
        compare(LayerStack.layers.length, 2)
        verify(LayerStack.layers[0] === a && LayerStack.layers[1] === c)
        LayerStack.remove(b)
        compare(LayerStack.layers.length, 2, "removing an absent layer changes nothing")
        verify(LayerStack.latest() === c)
    }

    function test_removeDropsNullEntries() {
        LayerStack.push(a)
        LayerStack.layers = LayerStack.layers.concat([null])
        LayerStack.remove(c)
        compare(LayerStack.layers.length, 1)
        verify(LayerStack.top(a))
    }

    function test_emptyStack() {
        compare(LayerStack.layers.length, 0)
        verify(!LayerStack.top(a))
        verify(!LayerStack.top(null))
        compare(LayerStack.latest(), null)
    }

    function test_sheetLevels_data() {
        return [
            { tag: "none open", levels: [], z: [] },
            { tag: "first opening", levels: [1], z: [101] },
            { tag: "two open", levels: [1, 2], z: [101, 102] },
            { tag: "gaps kept below the ceiling", levels: [3, 17, 40], z: [103, 117, 140] },
            { tag: "last level that fits", levels: [12, 49], z: [112, 149] },
            { tag: "would reach the viewer", levels: [12, 50], z: [101, 102] },
            { tag: "would reach the toasts", levels: [100], z: [101] },
            { tag: "long after", levels: [250, 251, 300], z: [101, 102, 103] },
            { tag: "more open sheets than the band holds",
              levels: Array.from({ length: 52 }, (v, i) => 1000 + i),
              z: Array.from({ length: 52 }, (v, i) => Math.min(149, 101 + i)) },
        ]
    }

    function test_sheetLevels(data) {
        compare(LayerStack.sheetLevels(data.levels), data.z)
    }

    // Levels a host hands over that are no list of numbers: what is no list
    // gives no sheet, an entry that is no number stands as level 0, and
    // nothing ends the process, hangs or throws.
    function test_sheetLevelsOfHostileLists_data() {
        const sparse = Hostile.sparse()
        return Hostile.rows([{ tag: "sparse list of 1e9", value: sparse }, { tag: "null", value: null },
                             { tag: "undefined", value: undefined }, { tag: "mixed", value: [2, "x", null] }])
    }

    function test_sheetLevelsOfHostileLists(data) {
        const z = Pace.within(testCase, "the levels", () => LayerStack.sheetLevels(data.value),
                              () => LayerStack.sheetLevels(Hostile.baselineFor(data.value, [2, 0])))
        const expected = { "cyclic list": [100, 100], "10,000 deep list": [100], "mixed": [102, 100, 100] }
        compare(z, expected[data.tag] || [])
    }
}
