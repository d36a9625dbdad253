import QtQuick
import QtTest
import Kyrane.Core.Empty

// KyEmpty: default glyph and text, its implicit size, the content slot and
// where the parts stand.
TestCase {
    id: testCase
    name: "Empty"
    width: 480
    height: 320
    visible: true
    when: windowShown

    Component {
        id: emptyComponent
        KyEmpty {}
    }

    Component {
        id: withButton
        KyEmpty {
            Rectangle { objectName: "action"; width: 80; height: 24 }
        }
    }

    Component {
        id: withTimerOnly
        KyEmpty {
            Timer { interval: 10 }
        }
    }

    function make(component, props) {
        const item = createTemporaryObject(component, testCase, props || {})
        verify(item)
        return item
    }

    function part(item, name) {
        return findChild(item, name)
    }

    function test_defaults() {
        const empty = make(emptyComponent)
        compare(empty.text, "No Data")
        compare(empty.icon, Icons.emptyInbox)
        compare(part(empty, "empty-glyph").source, Icons.emptyInbox)
        compare(part(empty, "empty-glyph").pixelSize, 30)
        compare(part(empty, "empty-glyph").color, Theme.empty.defaultIconEnabled)
        const text = part(empty, "empty-text")
        verify(text.visible)
        compare(text.text, "No Data")
        compare(text.textFormat, Text.PlainText)
        compare(text.color, Theme.empty.defaultTextEnabled)
        compare(empty.implicitWidth, Math.max(120, text.implicitWidth))
        compare(empty.implicitHeight, 4 + 40 + 4 + text.implicitHeight + 4)
        compare(empty.Accessible.role, Accessible.StaticText)
        compare(empty.Accessible.name, "No Data")
    }

    function test_textHidden_data() {
        return [
            { tag: "showText false", props: { showText: false } },
            { tag: "empty text", props: { text: "" } }
        ]
    }

    function test_textHidden(data) {
        const empty = make(emptyComponent, data.props)
        verify(!part(empty, "empty-text").visible)
        compare(empty.implicitHeight, 48)
        compare(empty.implicitWidth, 120)
        verify(part(empty, "empty-glyph").visible)
    }

    function test_wideText() {
        const empty = make(emptyComponent, { text: "Nothing matches the filters you chose here" })
        const text = part(empty, "empty-text")
        verify(text.implicitWidth > 120)
        compare(empty.implicitWidth, text.implicitWidth)
    }

    function test_contentSlot_data() {
        return [
            { tag: "nothing", component: emptyComponent, shown: false },
            { tag: "timer only", component: withTimerOnly, shown: false },
            { tag: "visual child", component: withButton, shown: true }
        ]
    }

    function test_contentSlot(data) {
        const empty = make(data.component)
        const slot = part(empty, "empty-content")
        compare(slot.visible, data.shown)
        if (data.shown) {
            compare(slot.width, 80)
            compare(slot.height, 24)
            const text = part(empty, "empty-text")
            compare(empty.implicitHeight, 4 + 40 + 4 + text.implicitHeight + 4 + 24 + 4)
        }
    }

    function test_contentUnderGlyphWhenTextHidden() {
        const empty = make(withButton, { showText: false })
        const slot = part(empty, "empty-content")
        const box = part(empty, "empty-glyph-box")
        compare(slot.mapToItem(empty, 0, 0).y, box.mapToItem(empty, 0, 0).y + 40 + 4)
    }

    // Wider and taller than needed: centred across, kept at the top.
    function test_placement_data() {
        return [
            { tag: "wide and tall", width: 400, height: 300 },
            { tag: "narrow", width: 50, height: 100 }
        ]
    }

    function test_placement(data) {
        const empty = make(emptyComponent, { width: data.width, height: data.height })
        const box = part(empty, "empty-glyph-box")
        const pos = box.mapToItem(empty, 0, 0)
        compare(pos.x + 20, data.width / 2)
        compare(pos.y, 4)
    }

    function test_iconSwap() {
        const empty = make(emptyComponent, { icon: Icons.tagClose })
        const glyph = part(empty, "empty-glyph")
        compare(glyph.source, Icons.tagClose)
        compare(glyph.width, 30)
        compare(glyph.height, 30)
    }
}
