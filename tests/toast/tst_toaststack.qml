import QtQuick
import QtTest
import Kyrane.Core.Toast

// The stack alone, over stand-in cards: offsets per window and corner.
TestCase {
    id: testCase
    name: "ToastStack"

    Component {
        id: fakeCard

        QtObject {
            property string position: "bottomRight"
            property bool latestTop: false
            property real panelHeight: 80
            property real stackOffset: -1
            property var __stackWindow: null
        }
    }

    Component {
        id: fakeWindow

        QtObject {}
    }

    function init() {
        ToastStack.items = []
    }

    function cleanup() {
        ToastStack.items = []
    }

    function card(props) {
        return createTemporaryObject(fakeCard, testCase, props)
    }

    function test_offsets_data() {
        return [
            { tag: "show order", latest: [false, false], offsets: [0, 96] },
            { tag: "latestTop on the first", latest: [true, false], offsets: [116, 0] },
            { tag: "latestTop on the second", latest: [false, true], offsets: [116, 0] }
        ]
    }

    function test_offsets(data) {
        const first = card({ panelHeight: 80, latestTop: data.latest[0] })
        const second = card({ panelHeight: 100, latestTop: data.latest[1] })
        ToastStack.add(first)
        ToastStack.add(second)
        compare([first.stackOffset, second.stackOffset], data.offsets)
    }

    function test_latestTopWaitsForLayout() {
        const first = card({ panelHeight: 80 })
        const second = card({ panelHeight: 100 })
        ToastStack.add(first)
        ToastStack.add(second)
        first.latestTop = true
        compare([first.stackOffset, second.stackOffset], [0, 96])
        ToastStack.layout()
        compare([first.stackOffset, second.stackOffset], [116, 0])
    }

    function test_addTwiceAndRemove() {
        const first = card({ panelHeight: 80 })
        const second = card({ panelHeight: 100 })
        const third = card({ panelHeight: 50 })
        ToastStack.add(first)
        ToastStack.add(second)
        ToastStack.add(third)
        const before = ToastStack.items
        ToastStack.add(first)
        compare(ToastStack.items.length, 3)
        // Removing the nearest card moves the others by its height plus the gap.
        ToastStack.remove(first)
        verify(ToastStack.items !== before)
        compare([second.stackOffset, third.stackOffset], [0, 116])
        ToastStack.remove(first)
        compare(ToastStack.items.length, 2)
    }

    function test_cornersApart_data() {
        return [
            { tag: "other corner", position: "topLeft", written: true },
            { tag: "other word", position: "middle", written: false },
            { tag: "other capitals", position: "bottomright", written: false }
        ]
    }

    function test_cornersApart(data) {
        const corner = card({ panelHeight: 80 })
        const other = card({ panelHeight: 40, position: data.position })
        ToastStack.add(corner)
        ToastStack.add(other)
        const later = card({ panelHeight: 60 })
        ToastStack.add(later)
        compare(later.stackOffset, 96, "only the cards of the same corner count")
        compare(other.stackOffset, data.written ? 0 : -1)
    }

    function test_positionChangeMovesSequence() {
        const a = card({ panelHeight: 80, position: "topLeft" })
        const b = card({ panelHeight: 30, position: "topLeft" })
        const c = card({ panelHeight: 50, position: "bottomLeft" })
        ToastStack.add(a)
        ToastStack.add(b)
        ToastStack.add(c)
        a.position = "bottomLeft"
        ToastStack.layout()
        compare(b.stackOffset, 0)
        compare([a.stackOffset, c.stackOffset], [0, 96], "show order within the new corner")
    }

    // Cards in two windows of one engine never offset each other.
    function test_perWindow() {
        const windowA = createTemporaryObject(fakeWindow, testCase)
        const windowB = createTemporaryObject(fakeWindow, testCase)
        const a1 = card({ panelHeight: 80, __stackWindow: windowA })
        const b1 = card({ panelHeight: 100, __stackWindow: windowB })
        const a2 = card({ panelHeight: 70, __stackWindow: windowA })
        ToastStack.add(a1)
        ToastStack.add(b1)
        ToastStack.add(a2)
        compare([a1.stackOffset, b1.stackOffset, a2.stackOffset], [0, 0, 96])
    }
}
