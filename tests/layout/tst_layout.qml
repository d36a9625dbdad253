import QtQuick
import QtTest
import Kyrane.Core.Layout
import "../../qml/Kyrane/Core/Layout/private/LayoutRules.js" as Rules

// KyLayout and its sections: the extents of every size form, the placing of
// each slot in the usual compositions and nested, hidden sections and kind "",
// re-placing on resize and extent change, and children that fill a section.
TestCase {
    id: testCase
    name: "Layout"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    // A 1 px frame with the layout inside it, as the gallery shows it.
    Component {
        id: frameComponent
        Rectangle {
            id: frame
            property alias layout: layout
            property var headerSize: "medium"
            property var siderSize: "small"
            property string siderPosition: "start"
            property var footerSize: "small"
            width: 480
            height: 300
            color: "transparent"
            border.width: 1
            KyLayout {
                id: layout
                anchors.fill: parent
                anchors.margins: 1
                KyLayoutHeader { objectName: "header"; size: frame.headerSize; Rectangle { anchors.fill: parent } }
                KyLayoutSider { objectName: "sider"; size: frame.siderSize; position: frame.siderPosition; Rectangle { anchors.fill: parent } }
                KyLayoutContent { objectName: "content"; Rectangle { anchors.fill: parent } }
                KyLayoutFooter { objectName: "footer"; size: frame.footerSize; Rectangle { anchors.fill: parent } }
            }
        }
    }

    // The composition page's frame: five sections, each shown with its kind or hidden without.
    Component {
        id: compositionComponent
        Rectangle {
            id: frame
            property alias layout: layout
            property bool header: false
            property bool siderStart: false
            property bool siderEnd: false
            property bool footer: false
            width: 280
            height: 180
            KyLayout {
                id: layout
                anchors.fill: parent
                anchors.margins: 1
                KyLayoutHeader { objectName: "header"; visible: frame.header; size: "small"; kind: frame.header ? "header" : "" }
                KyLayoutSider { objectName: "siderStart"; visible: frame.siderStart; size: "small"; kind: frame.siderStart ? "sider" : "" }
                KyLayoutContent { objectName: "content" }
                KyLayoutSider { objectName: "siderEnd"; visible: frame.siderEnd; position: "end"; size: "small"; kind: frame.siderEnd ? "sider" : "" }
                KyLayoutFooter { objectName: "footer"; visible: frame.footer; size: "small"; kind: frame.footer ? "footer" : "" }
            }
        }
    }

    Component {
        id: nestedComponent
        Rectangle {
            property alias outer: outer
            property alias inner: inner
            width: 480
            height: 300
            KyLayout {
                id: outer
                anchors.fill: parent
                anchors.margins: 1
                KyLayoutHeader { objectName: "outerHeader" }
                KyLayoutSider { objectName: "outerSider"; size: "small" }
                KyLayoutContent {
                    objectName: "outerContent"
                    KyLayout {
                        id: inner
                        anchors.fill: parent
                        KyLayoutHeader { objectName: "innerHeader"; size: "small" }
                        KyLayoutContent { objectName: "innerContent" }
                        KyLayoutSider { objectName: "innerSider"; position: "end"; size: "small" }
                    }
                }
            }
        }
    }

    Loader {
        id: loader
        active: false
        sourceComponent: frameComponent
    }

    // A Loader drops the layout's context before it deletes the items, whose
    // sections then report their visibility once more: nothing may reach the layout.
    function test_teardown() {
        for (let i = 0; i < 3; ++i) {
            loader.active = true
            verify(loader.item.layout.body !== null)
            loader.active = false
            wait(0)
        }
        verify(loader.item === null)
    }

    function rect(item) {
        return [item.x, item.y, item.width, item.height]
    }

    function section(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function test_extent_data() {
        return [
            { tag: "header presets", kind: "header", sizes: ["small", "medium", "large"], want: [48, 56, 64] },
            { tag: "sider presets", kind: "sider", sizes: ["small", "medium", "large"], want: [64, 240, 320] },
            { tag: "footer presets", kind: "footer", sizes: ["small", "medium", "large"], want: [40, 48, 64] },
            { tag: "pixels", kind: "sider", sizes: [200, 1, 12.5], want: [200, 1, 12.5] },
            { tag: "numeric strings", kind: "header", sizes: ["72", " 30 ", "12.5", "+8"], want: [72, 30, 12.5, 8] },
            { tag: "zero or less is medium", kind: "footer", sizes: [0, -5, "0", "-20"], want: [48, 48, 48, 48] },
            { tag: "anything else is medium", kind: "sider",
              sizes: ["huge", "", "12px", "Small", null, undefined, NaN, Infinity, true, {}, [], "constructor", "1e400"],
              want: [240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240] },
            { tag: "content has no extent", kind: "content", sizes: ["large", 100], want: [0, 0] }
        ]
    }

    function test_extent(data) {
        compare(data.sizes.map(size => Rules.extent(data.kind, size)), data.want)
    }

    function test_preset() {
        const frame = createTemporaryObject(frameComponent, testCase)
        const header = section(frame, "header")
        verify(header.preset)
        compare(header.extent, 56)
        frame.headerSize = "90"
        verify(!header.preset)
        compare(header.extent, 90)
    }

    function test_overview_data() {
        return [
            { tag: "start", props: {}, header: [0, 0, 478, 56], footer: [0, 258, 478, 40],
              sider: [0, 56, 64, 202], content: [64, 56, 414, 202] },
            { tag: "end", props: { siderPosition: "end" }, header: [0, 0, 478, 56], footer: [0, 258, 478, 40],
              sider: [414, 56, 64, 202], content: [0, 56, 414, 202] },
            { tag: "large sider", props: { siderSize: "large" }, header: [0, 0, 478, 56], footer: [0, 258, 478, 40],
              sider: [0, 56, 320, 202], content: [320, 56, 158, 202] },
            { tag: "pixels", props: { headerSize: 30, siderSize: "100", footerSize: "large" },
              header: [0, 0, 478, 30], footer: [0, 234, 478, 64], sider: [0, 30, 100, 204], content: [100, 30, 378, 204] },
            // Nothing negative when the sections outgrow the layout.
            { tag: "too large", props: { headerSize: 200, footerSize: 200, siderSize: 600 },
              header: [0, 0, 478, 200], footer: [0, 200, 478, 98], sider: [0, 200, 478, 0], content: [478, 200, 0, 0] }
        ]
    }

    function test_overview(data) {
        const frame = createTemporaryObject(frameComponent, testCase, data.props)
        compare(rect(frame.layout), [1, 1, 478, 298])
        compare(rect(section(frame, "header")), data.header)
        compare(rect(section(frame, "footer")), data.footer)
        compare(rect(section(frame, "sider")), data.sider)
        compare(rect(section(frame, "content")), data.content)
        // A child anchored to fill its section fills it.
        const band = section(frame, "content").children[0]
        compare([band.width, band.height], [data.content[2], data.content[3]])
    }

    function test_members() {
        const frame = createTemporaryObject(frameComponent, testCase)
        const layout = frame.layout
        compare(layout.header, section(frame, "header"))
        compare(layout.siderStart, section(frame, "sider"))
        compare(layout.siderEnd, null)
        compare(layout.body, section(frame, "content"))
        compare(layout.sections.length, 4)
        compare([layout.headerHeight, layout.footerHeight, layout.siderStartWidth, layout.siderEndWidth,
                 layout.mainHeight, layout.contentWidth], [56, 40, 64, 0, 202, 414])
    }

    function test_compositions_data() {
        return [
            { tag: "header-content", flags: { header: true },
              want: { header: [0, 0, 278, 48], content: [0, 48, 278, 130] } },
            { tag: "sider-content", flags: { siderStart: true },
              want: { siderStart: [0, 0, 64, 178], content: [64, 0, 214, 178] } },
            { tag: "header-sider-content-footer", flags: { header: true, siderStart: true, footer: true },
              want: { header: [0, 0, 278, 48], siderStart: [0, 48, 64, 90], content: [64, 48, 214, 90],
                      footer: [0, 138, 278, 40] } },
            { tag: "dual-sider", flags: { header: true, siderStart: true, siderEnd: true, footer: true },
              want: { header: [0, 0, 278, 48], siderStart: [0, 48, 64, 90], content: [64, 48, 150, 90],
                      siderEnd: [214, 48, 64, 90], footer: [0, 138, 278, 40] } }
        ]
    }

    function test_compositions(data) {
        const frame = createTemporaryObject(compositionComponent, testCase, data.flags)
        for (const name in data.want)
            compare(rect(section(frame, name)), data.want[name], name)
        // A hidden section of kind "" is not among the sections.
        compare(frame.layout.sections.length, Object.keys(data.want).length)
    }

    // Showing and hiding, kind changes and resizes re-place at once.
    function test_replace() {
        const frame = createTemporaryObject(compositionComponent, testCase, { header: true })
        const content = section(frame, "content")
        compare(rect(content), [0, 48, 278, 130])
        frame.footer = true
        compare(rect(content), [0, 48, 278, 90])
        section(frame, "footer").visible = false
        compare(rect(content), [0, 48, 278, 130])
        section(frame, "footer").visible = true
        compare(rect(content), [0, 48, 278, 90])
        section(frame, "header").kind = ""
        compare(rect(content), [0, 0, 278, 138])
        // A section that no longer counts gives its area back rather than covering the content.
        compare(rect(section(frame, "header")), [0, 0, 0, 0])
        section(frame, "header").kind = "banner"
        compare(rect(section(frame, "header")), [0, 0, 0, 0])
        compare(rect(content), [0, 0, 278, 138])
        section(frame, "header").kind = "header"
        compare(rect(section(frame, "header")), [0, 0, 278, 48])
        section(frame, "header").size = "large"
        compare(rect(content), [0, 64, 278, 74])
        frame.width = 402
        frame.height = 302
        compare(rect(content), [0, 64, 400, 196])
        compare(rect(section(frame, "footer")), [0, 260, 400, 40])
    }

    function test_nested() {
        const frame = createTemporaryObject(nestedComponent, testCase)
        compare(rect(section(frame, "outerHeader")), [0, 0, 478, 56])
        compare(rect(section(frame, "outerSider")), [0, 56, 64, 242])
        compare(rect(section(frame, "outerContent")), [64, 56, 414, 242])
        compare(rect(frame.inner), [0, 0, 414, 242])
        compare(rect(section(frame, "innerHeader")), [0, 0, 414, 48])
        compare(rect(section(frame, "innerContent")), [0, 48, 350, 194])
        compare(rect(section(frame, "innerSider")), [350, 48, 64, 194])
        // The inner header does not span the outer sider.
        compare(section(frame, "innerHeader").mapToItem(frame.outer, 0, 0).x, 64)
    }

    // Only the first section of a slot counts, in declaration order.
    function test_firstOfSlot() {
        const layout = createTemporaryQmlObject(
            "import QtQuick; import Kyrane.Core.Layout\n"
            + "KyLayout { width: 300; height: 200\n"
            + "  KyLayoutContent { objectName: 'c1' }\n"
            + "  KyLayoutHeader { objectName: 'h1'; size: 'small' }\n"
            + "  KyLayoutHeader { objectName: 'h2'; size: 'large'; x: 7; y: 9; width: 5; height: 5 }\n"
            + "  KyLayoutContent { objectName: 'c2'; width: 3; height: 3 }\n"
            + "  KyLayoutSider { objectName: 's1'; size: 10; position: 'end' }\n"
            + "  KyLayoutSider { objectName: 's2'; size: 20 }\n"
            + "}", testCase)
        compare(layout.header, section(layout, "h1"))
        compare(layout.body, section(layout, "c1"))
        compare(rect(section(layout, "h1")), [0, 0, 300, 48])
        compare(rect(section(layout, "c1")), [20, 48, 270, 152])
        compare(rect(section(layout, "s1")), [290, 48, 10, 152])
        compare(rect(section(layout, "s2")), [0, 48, 20, 152])
        // The later header and content are left alone.
        compare(rect(section(layout, "h2")), [7, 9, 5, 5])
        compare(rect(section(layout, "c2")), [0, 0, 3, 3])
    }

    // A section the layout does not count takes no space and draws nothing: its
    // content stays out of sight instead of covering the frame from the top left.
    function test_uncountedSectionDrawsNothing_data() {
        return [
            { tag: "a second header", section: "KyLayoutHeader { objectName: 'odd'; size: 'small'; BOX }" },
            { tag: "kind \"\"", section: "KyLayoutSider { objectName: 'odd'; kind: ''; BOX }", recount: true },
            { tag: "a kind no slot takes", section: "KyLayoutFooter { objectName: 'odd'; kind: 'banner'; BOX }",
              recount: true },
            { tag: "counted first, then kind \"\"", section: "KyLayoutSider { objectName: 'odd'; BOX }", unkind: true,
              recount: true }
        ]
    }

    function test_uncountedSectionDrawsNothing(data) {
        const box = "Rectangle { objectName: 'box'; width: 60; height: 60; color: '#0000ff' }"
        const layout = createTemporaryQmlObject(
            "import QtQuick; import Kyrane.Core.Layout\n"
            + "KyLayout { width: 300; height: 200\n"
            + "  KyLayoutHeader { size: 'small'; Rectangle { anchors.fill: parent; color: '#ff0000' } }\n"
            + "  KyLayoutContent { Rectangle { anchors.fill: parent; color: '#00ff00' } }\n"
            + "  " + data.section.replace("BOX", box) + "\n"
            + "}", testCase)
        const odd = section(layout, "odd")
        if (data.unkind) {
            compare(layout.siderStart, odd)
            odd.kind = ""
        }
        compare(rect(odd), [0, 0, 0, 0])
        compare(rect(layout.body), [0, 48, 300, 152])
        waitForRendering(layout)
        const image = grabImage(layout)
        compare(String(image.pixel(10, 10)), "#ff0000", "the header shows where the box would lie")
        compare(String(image.pixel(10, 55)), "#00ff00", "so does the content")
        if (!data.recount)
            return
        // Counted again, as the start sider, it shows what it holds.
        odd.kind = "sider"
        compare(layout.siderStart, odd)
        waitForRendering(layout)
        compare(String(grabImage(layout).pixel(10, 55)), "#0000ff")
    }

    // Implicit sizes: 480 wide; header + content + footer high; a section is as big as its children.
    function test_implicitSize() {
        const layout = createTemporaryQmlObject(
            "import QtQuick; import Kyrane.Core.Layout\n"
            + "KyLayout {\n"
            + "  KyLayoutHeader { size: 'small' }\n"
            + "  KyLayoutContent { objectName: 'c'; Rectangle { width: 120; height: 90 } }\n"
            + "  KyLayoutFooter { }\n"
            + "}", testCase)
        const content = section(layout, "c")
        compare([content.implicitWidth, content.implicitHeight], [120, 90])
        compare(layout.width, 480)
        compare(layout.height, 48 + 90 + 48)
        compare(rect(content), [0, 48, 480, 90])
    }

    function test_centredChild() {
        const layout = createTemporaryQmlObject(
            "import QtQuick; import Kyrane.Core.Layout\n"
            + "KyLayout { width: 560; height: 300\n"
            + "  KyLayoutHeader { size: 'small'; Text { objectName: 't'; anchors.centerIn: parent; text: 'Title' } }\n"
            + "  KyLayoutSider { size: 200; Item { objectName: 'fill'; anchors.fill: parent } }\n"
            + "  KyLayoutContent { }\n"
            + "}", testCase)
        const title = section(layout, "t")
        // Centring snaps to whole pixels.
        verify(Math.abs(title.x + title.width / 2 - 280) <= 0.5)
        verify(Math.abs(title.y + title.height / 2 - 24) <= 0.5)
        compare([section(layout, "fill").width, section(layout, "fill").height], [200, 252])
    }

    // Plain items a Repeater makes beside the sections: each one the Repeater stacks
    // before itself as it adds it.
    Component {
        id: plainChildrenComponent
        KyLayout {
            id: plainLayout
            property var names: []
            property int placings: 0
            width: 400
            height: 300
            onSectionsChanged: ++plainLayout.placings
            KyLayoutHeader { size: "small" }
            KyLayoutContent {}
            Repeater {
                model: plainLayout.names
                Rectangle { required property string modelData; width: 10; height: 10 }
            }
        }
    }

    // A rebuilt list of plain items moves no section: the layout places nothing for
    // them, however many there are.
    function test_plainChildrenPlaceNothing() {
        const layout = createTemporaryObject(plainChildrenComponent, testCase,
                                             { names: Array.from({ length: 40 }, (_, i) => "a" + i) })
        compare(layout.sections.length, 2)
        layout.placings = 0
        layout.names = Array.from({ length: 40 }, (_, i) => "b" + i)
        compare(layout.children.length, 43)
        verify(layout.placings <= 1, "placed " + layout.placings + " times")
        compare(layout.sections.length, 2)
        compare(layout.headerHeight, 48)
    }

    // Sections from a Repeater whose model shrinks and one the host declares
    // and puts into the layout, then the layout goes (its Loader unloaded, or
    // the layout destroyed): the host's section outlives it and keeps working.
    Component {
        id: shrinkingComponent
        Item {
            id: shrinkingHost
            property alias loader: loader
            property alias guest: guest
            property int siders: 3
            readonly property Item layout: loader.item ? loader.item.layout : null
            width: 480
            height: 300
            Loader {
                id: loader
                anchors.fill: parent
                sourceComponent: Item {
                    property alias layout: layout
                    KyLayout {
                        id: layout
                        anchors.fill: parent
                        Repeater {
                            model: shrinkingHost.siders
                            KyLayoutSider { size: 100 }
                        }
                        KyLayoutContent { objectName: "content" }
                    }
                }
            }
            KyLayoutHeader { id: guest; size: "small"; parent: shrinkingHost.layout }
        }
    }

    function test_sectionsLeaveAndLayoutGoes_data() {
        return [
            { tag: "Loader unloaded", unload: true },
            { tag: "layout destroyed", unload: false }
        ]
    }

    function test_sectionsLeaveAndLayoutGoes(data) {
        const host = createTemporaryObject(shrinkingComponent, testCase)
        const layout = host.layout
        compare(layout.siderStartWidth, 100)
        compare(layout.headerHeight, 48)
        host.siders = 1
        wait(0)
        compare(layout.siderStartWidth, 100, "the sider left counts")
        host.siders = 2
        compare(layout.sections.length, 4)
        if (data.unload)
            host.loader.active = false
        else
            layout.destroy()
        wait(0)
        compare(host.layout, null)
        // The host's section outlives the layout and still reports its changes.
        host.guest.size = "large"
        host.guest.visible = false
        compare(host.guest.extent, 64)
    }
}
