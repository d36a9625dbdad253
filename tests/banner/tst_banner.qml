import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Banner

TestCase {
    id: testCase
    name: "Banner"
    width: 700
    height: 500
    visible: true
    when: windowShown

    Item {
        id: page

        width: 600
        height: 400
    }

    Component {
        id: bannerComponent

        KyBannerMessage {}
    }

    Component {
        id: boxComponent

        Rectangle {
            width: 60
            height: 20
        }
    }

    SignalSpy {
        id: dismissedSpy
        signalName: "dismissed"
    }

    function banner(props, parentItem) {
        const made = createTemporaryObject(bannerComponent, parentItem === undefined ? page : parentItem, props || {})
        dismissedSpy.clear()
        dismissedSpy.target = made
        return made
    }

    // Positioners lay their items out when the window polishes, before the next frame.
    function settle(item) {
        waitForRendering(item)
    }

    function part(item, name) {
        return Find.childNamed(item, name)
    }

    // A host's word of a mebi-character wraps in linear time, and the text
    // reads back as given.
    function test_longWords_data() {
        return [
            { tag: "header", property: "header", line: "headerText" },
            { tag: "message", property: "message", line: "messageText" }
        ]
    }

    function test_longWords(data) {
        const narrow = createTemporaryQmlObject("import QtQuick; Item { width: 300 }", testCase)
        LongWords.check(testCase, text => banner({ [data.property]: text }, narrow),
                        item => item[data.property], item => part(item, data.line))
    }

    function test_defaults() {
        const b = banner()
        compare(b.width, 600)
        compare(b.height, 100)
        compare(b.variant, "info")
        compare(b.tokenVariant, "informational")
        verify(!part(b, "glyph").visible)
        verify(!part(b, "closeIcon").visible)
        compare(b.color, Theme.banner.informationalBackgroundEnabled)
        compare(part(b, "group").width, 576)
    }

    function test_widthWithoutParent_data() {
        return [
            { tag: "no parent", parentWidth: -1 },
            { tag: "parent 0 wide", parentWidth: 0 }
        ]
    }

    function test_widthWithoutParent(data) {
        let holder = null
        if (data.parentWidth >= 0)
            holder = createTemporaryQmlObject("import QtQuick; Item { width: 0 }", testCase)
        const b = banner({}, holder)
        compare(b.width, 480)
    }

    function test_iconPlacement() {
        const b = banner({ variant: "error", showIcon: true, header: "Failed" })
        settle(b)
        const glyph = part(b, "glyph")
        verify(b.iconShown)
        compare([glyph.width, glyph.height], [30, 30])
        compare(glyph.mapToItem(b, 0, 0), Qt.point(12, 12))
        compare(glyph.color, Theme.banner.errorIconEnabled)
        compare(String(glyph.source), String(Icons.bannerError))
        compare(part(b, "headerText").mapToItem(b, 0, 0).x, 50)
    }

    // A neutral glyph keeps its picture's aspect: a 2:1 picture is 60 px wide.
    function test_neutralIconAspect() {
        const plain = banner({ variant: "neutral", showIcon: true })
        verify(!plain.iconShown, "no neutral glyph: no icon and no room for one")
        const full = part(plain, "group").width
        const b = banner({ variant: "neutral", showIcon: true, neutralIcon: Qt.resolvedUrl("wide.svg") })
        const glyph = part(b, "glyph")
        tryCompare(glyph, "width", 60)
        compare(glyph.height, 30)
        settle(b)
        compare(part(b, "group").width, full - 68)
    }

    function test_closable() {
        const plain = banner()
        const full = part(plain, "group").width
        const b = banner({ closable: true, header: "Dismiss me" })
        settle(b)
        const close = part(b, "closeIcon")
        compare(part(b, "group").width, full - 26)
        compare(close.mapToItem(b, 0, 0), Qt.point(600 - 12 - 18, 12))
        let visibleInHandler = null
        b.dismissed.connect(function() { visibleInHandler = b.visible })
        mouseClick(close, 9, 9)
        compare(dismissedSpy.count, 1)
        verify(visibleInHandler)
        verify(!b.visible)
        b.visible = true
        compare(dismissedSpy.count, 1, "showing again emits nothing")
        mouseClick(close, 9, 9)
        compare(dismissedSpy.count, 2)
        verify(!b.visible)
    }

    function test_removeBannerTwice() {
        const b = banner()
        b.removeBanner()
        b.removeBanner()
        compare(dismissedSpy.count, 2)
        verify(!b.visible)
    }

    function test_variants_data() {
        return [
            { tag: "info", variant: "info", as: "informational" },
            { tag: "unknown", variant: "purple", as: "informational" },
            { tag: "success", variant: "success", as: "success" },
            { tag: "warning", variant: "warning", as: "warning" },
            { tag: "error", variant: "error", as: "error" },
            { tag: "neutral", variant: "neutral", as: "neutral" }
        ]
    }

    function test_variants(data) {
        const b = banner({ variant: data.variant, showIcon: true, header: "H" })
        const t = Theme.banner
        const expected = {
            informational: [t.informationalBackgroundEnabled, t.informationalBorderEnabled, t.informationalTextEnabled, t.informationalIconEnabled, Icons.bannerInfo],
            success: [t.successBackgroundEnabled, t.successBorderEnabled, t.successTextEnabled, t.successIconEnabled, Icons.bannerSuccess],
            warning: [t.warningBackgroundEnabled, t.warningBorderEnabled, t.warningTextEnabled, t.warningIconEnabled, Icons.bannerWarning],
            error: [t.errorBackgroundEnabled, t.errorBorderEnabled, t.errorTextEnabled, t.errorIconEnabled, Icons.bannerError],
            neutral: [t.neutralBackgroundEnabled, t.neutralBorderEnabled, t.neutralTextEnabled, t.neutralIconEnabled, ""]
        }[data.as]
        compare(b.color, expected[0])
        compare(b.border.color, expected[1])
        compare(part(b, "headerText").color, expected[2])
        compare(b.iconColor, expected[3])
        compare(String(b.variantIcon), String(expected[4]))
    }

    function test_heightFollowsContent() {
        const b = banner({ message: "word ".repeat(200) })
        settle(b)
        const text = part(b, "messageText")
        verify(text.height > 76)
        compare(text.width, 576)
        compare(b.height, part(b, "row").height + 24)
    }

    function test_contentAndFooter() {
        const b = banner({ header: "H", message: "M" })
        settle(b)
        const group = part(b, "group")
        const bare = group.height
        verify(!part(b, "footerRow").visible)
        const first = boxComponent.createObject(null)
        const second = boxComponent.createObject(null)
        b.footer = [first, second]
        settle(b)
        const footer = part(b, "footerRow")
        verify(footer.visible)
        compare(second.x - first.x, 64)
        compare(footer.y, bare + 6)
        const inside = createTemporaryQmlObject("import QtQuick; Item { width: 30; height: 10 }", testCase)
        b.content = [inside]
        settle(b)
        compare(inside.width, 30)
        compare(inside.mapToItem(b, 0, 0).y, part(b, "messageText").mapToItem(b, 0, 0).y
                + part(b, "messageText").height + 4)
    }
}
