import QtQuick
import QtTest
import Kyrane.Core.Badge

// KyBadge: the text it reads, the mark's size and offset, the corner it sits
// on, colours by variant, and the standalone mode following visual children.
TestCase {
    id: testCase
    name: "Badge"
    width: 480
    height: 320
    visible: true
    when: windowShown

    Component {
        id: standaloneComponent
        KyBadge { x: 40; y: 40 }
    }

    Component {
        id: wrappingComponent
        KyBadge {
            x: 40; y: 40
            Rectangle { objectName: "content"; width: 48; height: 48; color: "gray" }
        }
    }

    Component {
        id: timerOnlyComponent
        KyBadge {
            Timer { interval: 10 }
        }
    }

    Component {
        id: childComponent
        Rectangle { width: 30; height: 20 }
    }

    function make(component, props) {
        const badge = createTemporaryObject(component, testCase, props || {})
        verify(badge)
        return badge
    }

    function mark(badge) {
        return findChild(badge, "badge-mark")
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    function test_displayValue_data() {
        return [
            { tag: "zero", props: { value: 0 }, text: "0" },
            { tag: "negative", props: { value: -3 }, text: "-3" },
            { tag: "at cap", props: { value: 99, overflowCount: 99 }, text: "99" },
            { tag: "over cap", props: { value: 100, overflowCount: 99 }, text: "99+" },
            { tag: "well over cap", props: { value: 120, overflowCount: 99 }, text: "99+" },
            { tag: "cap 0", props: { value: 1000, overflowCount: 0 }, text: "1000" },
            { tag: "negative cap", props: { value: 1000, overflowCount: -5 }, text: "1000" },
            { tag: "dot", props: { value: 5, dot: true }, text: "" }
        ]
    }

    function test_displayValue(data) {
        const badge = make(standaloneComponent, data.props)
        compare(badge.displayValue, data.text)
        verify(mark(badge).visible)
        compare(findChild(badge, "badge-count").visible, !data.props.dot)
    }

    // The mark's box, standalone, so it also gives the item's implicit size.
    function test_markSize_data() {
        return [
            { tag: "medium one digit", props: { value: 7 }, size: 20, offset: 10, round: true },
            { tag: "small one digit", props: { value: 7, size: "small" }, size: 16, offset: 8, round: true },
            { tag: "unknown size is medium", props: { value: 7, size: "large" }, size: 20, offset: 10, round: true },
            { tag: "medium dot", props: { dot: true }, size: 8, offset: 4, round: true },
            { tag: "small dot", props: { dot: true, size: "small" }, size: 6, offset: 3, round: true },
            { tag: "two digits pill", props: { value: 10 }, size: 20, offset: 10, round: false },
            { tag: "capped pill", props: { value: 120, overflowCount: 99 }, size: 20, offset: 10, round: false }
        ]
    }

    function test_markSize(data) {
        const badge = make(standaloneComponent, data.props)
        const box = mark(badge)
        compare(badge.badgeSize, data.size)
        compare(badge.offset, data.offset)
        compare(box.height, data.size)
        compare(box.radius, data.size / 2)
        if (data.round) {
            compare(box.width, data.size)
        } else {
            const count = findChild(badge, "badge-count")
            compare(box.width, Math.max(data.size, count.implicitWidth + 12))
            verify(box.width >= count.implicitWidth + 12)
        }
        compare(badge.implicitWidth, box.width)
        compare(badge.implicitHeight, box.height)
        compare(box.x, 0)
        compare(box.y, 0)
        // Hiding the mark keeps the size.
        badge.hidden = true
        verify(!box.visible)
        compare(badge.implicitWidth, box.width)
        compare(badge.implicitHeight, data.size)
    }

    // The corner rule around a 48 px child; an unknown name is bottom-right.
    function test_corner_data() {
        return [
            { tag: "topLeft", position: "topLeft", left: -10, top: -10 },
            { tag: "topRight", position: "topRight", left: 58 - 20, top: -10 },
            { tag: "bottomLeft", position: "bottomLeft", left: -10, top: 58 - 20 },
            { tag: "bottomRight", position: "bottomRight", left: 38, top: 38 },
            { tag: "unknown", position: "middle", left: 38, top: 38 }
        ]
    }

    function test_corner(data) {
        const badge = make(wrappingComponent, { value: 3, position: data.position })
        verify(!badge.standalone)
        const box = mark(badge)
        compare(box.x, data.left)
        compare(box.y, data.top)
        compare(badge.implicitWidth, 48)
        compare(badge.implicitHeight, 48)
        // A wider mark grows from the outer edge towards the content.
        badge.value = 120
        badge.overflowCount = 99
        if (data.position === "topLeft" || data.position === "bottomLeft")
            compare(box.x, -10)
        else
            compare(box.x + box.width, 58)
    }

    // A member changed after creation moves the mark at once (top-right of a 48 px child at first).
    function test_relayout_data() {
        return [
            { tag: "position", change: { position: "bottomLeft" }, box: [-10, 38, 20, 20] },
            { tag: "small", change: { size: "small" }, box: [40, -8, 16, 16] },
            { tag: "dot", change: { dot: true }, box: [44, -4, 8, 8] },
            { tag: "two digits", change: { value: 42 }, right: 58, box: [null, -10, null, 20] },
            { tag: "content grows", content: { width: 60, height: 30 }, box: [50, -10, 20, 20] },
            { tag: "standalone", change: { standalone: true }, box: [0, 0, 20, 20] }
        ]
    }

    function test_relayout(data) {
        const badge = make(wrappingComponent, { value: 3 })
        for (const key in data.change || {})
            badge[key] = data.change[key]
        const content = findChild(badge, "content")
        for (const key in data.content || {})
            content[key] = data.content[key]
        const box = mark(badge)
        const got = [box.x, box.y, box.width, box.height]
        for (let i = 0; i < 4; ++i) {
            if (data.box[i] !== null)
                compare(got[i], data.box[i], "box member " + i)
        }
        if (data.right !== undefined) {
            compare(box.x + box.width, data.right)
            compare(box.width, findChild(badge, "badge-count").implicitWidth + 12)
        }
        // The count stays centred in the mark.
        const count = findChild(badge, "badge-count")
        if (count.visible) {
            fuzzyCompare(count.x + count.width / 2, box.width / 2, 0.01)
            fuzzyCompare(count.y + count.height / 2, box.height / 2, 0.01)
        }
    }

    function test_dotCorner() {
        const badge = make(wrappingComponent, { dot: true, position: "bottomRight" })
        const box = mark(badge)
        compare(box.x + box.width, 52)
        compare(box.y + box.height, 52)
    }

    function test_colours_data() {
        const rows = []
        const table = { yellow: "warning", green: "success", blue: "info", gray: "neutral", red: "error", purple: "error" }
        for (const scheme of ["light", "dark"])
            for (const variant in table)
                rows.push({ tag: scheme + " " + variant, scheme: scheme, variant: variant, family: table[variant] })
        return rows
    }

    function test_colours(data) {
        Theme.scheme = data.scheme
        const badge = make(standaloneComponent, { variant: data.variant, value: 4 })
        compare(badge.backgroundColor, Theme.badge[data.family + "BackgroundEnabled"])
        compare(badge.textColor, Theme.badge[data.family + "TextEnabled"])
        compare(mark(badge).color, badge.backgroundColor)
        compare(findChild(badge, "badge-count").color, badge.textColor)
    }

    function test_standaloneFollowsChildren() {
        const badge = make(standaloneComponent, { value: 2 })
        verify(badge.standalone)
        const child = childComponent.createObject(findChild(badge, "badge-host"))
        verify(!badge.standalone)
        compare(badge.implicitWidth, 30)
        compare(badge.implicitHeight, 20)
        // Several children: the union of their boxes, also when one moves.
        const second = childComponent.createObject(findChild(badge, "badge-host"), { x: 40, y: 10, width: 10, height: 30 })
        compare(badge.implicitWidth, 50)
        compare(badge.implicitHeight, 40)
        second.x = 50
        compare(badge.implicitWidth, 60)
        second.destroy()
        child.destroy()
        tryCompare(badge, "standalone", true)
        compare(badge.implicitWidth, 20)

        const onlyTimer = make(timerOnlyComponent)
        verify(onlyTimer.standalone)
    }

    function test_explicitStandaloneHidesContent() {
        const badge = make(wrappingComponent, { standalone: true, value: 1 })
        const content = findChild(badge, "content")
        verify(content)
        verify(!findChild(badge, "badge-host").visible)
        compare(mark(badge).x, 0)
        compare(mark(badge).y, 0)
        compare(badge.implicitWidth, 20)
    }

    function test_hiddenKeepsContent() {
        const badge = make(wrappingComponent, { hidden: true, value: 1 })
        verify(!mark(badge).visible)
        verify(findChild(badge, "badge-host").visible)
        compare(badge.implicitWidth, 48)
    }

    // A caller's implicit size holds when the mark or the content changes.
    function test_callerImplicitSizeWins() {
        const badge = make(wrappingComponent, { value: 3, implicitWidth: 100 })
        compare(badge.implicitHeight, 48)
        badge.value = 120
        findChild(badge, "content").width = 60
        compare(badge.implicitWidth, 100)
        const alone = make(standaloneComponent, { value: 3, implicitHeight: 30 })
        alone.value = 42
        compare(alone.implicitHeight, 30)
        verify(alone.implicitWidth > 20)
    }

    function test_displayValueNotifies() {
        const badge = make(standaloneComponent, { value: 1 })
        const spy = createTemporaryObject(spyComponent, testCase, { target: badge })
        badge.value = 2
        badge.dot = true
        compare(spy.count, 2)
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "displayValueChanged" }
    }
}
