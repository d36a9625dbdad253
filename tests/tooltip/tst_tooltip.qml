import QtQuick
import QtQuick.Controls.Basic as Basic
import QtTest
import KyraneTest.Common
import Kyrane.Core.Tooltip

// KyTooltip as the checkbox, the sidebar and the tooltip pages use it.
TestCase {
    id: testCase
    name: "Tooltip"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Basic.Button {
        id: saveButton
        x: 340
        y: 280
        width: 120
        height: 32
        text: "Save"
    }

    Rectangle {
        id: elsewhere
        x: 700
        y: 520
        width: 40
        height: 40
        activeFocusOnTab: true
    }

    // Shaped like a field: the focus lands in the editor inside the anchor.
    FocusScope {
        id: field

        property bool hovered: false

        x: 100
        y: 100
        width: 140
        height: 32

        TextInput {
            id: editor
            anchors.fill: parent
            activeFocusOnTab: true
        }
    }

    Component {
        id: tooltipComponent
        KyTooltip { }
    }

    // The position page: twelve tooltips opened from code right after completion.
    Component {
        id: positionPage

        Grid {
            readonly property var positions: ["topLeft", "top", "topRight", "leftTop", "rightTop", "left",
                                              "right", "leftBottom", "rightBottom", "bottomLeft", "bottom", "bottomRight"]
            readonly property alias buttons: repeater

            x: 130
            y: 140
            columns: 3
            columnSpacing: 110
            rowSpacing: 60

            Repeater {
                id: repeater

                model: parent.positions

                Basic.Button {
                    required property string modelData
                    readonly property KyTooltip tip: tooltip

                    width: 120
                    text: modelData

                    KyTooltip {
                        id: tooltip
                        content: modelData
                        position: modelData
                        trigger: "none"
                        Component.onCompleted: Qt.callLater(setOpen)
                    }
                }
            }
        }
    }

    SignalSpy { id: isOpenSpy; signalName: "isOpenChanged" }

    function makeTooltip(properties, anchor) {
        const tip = createTemporaryObject(tooltipComponent, anchor || saveButton, properties || {})
        verify(tip)
        isOpenSpy.target = tip
        isOpenSpy.clear()
        return tip
    }

    function label(tip) {
        return tip.contentItem
    }

    function init() {
        elsewhere.forceActiveFocus()
    }

    function cleanup() {
        mouseMove(testCase, 790, 10)
        Theme.reducedMotion = false
        Theme.scheme = "light"
        saveButton.enabled = true
    }

    function test_defaults() {
        const tip = makeTooltip()
        const expected = {
            content: "", trigger: "hover", position: "top", opendelay: 0, closedelay: 0, hideArrow: false,
            maxWidth: 320, animation: "none", animationSpeed: "fast", isOpen: false, arrow: true, gap: 10
        }
        for (const key in expected)
            compare(tip[key], expected[key], key)
        verify(tip.anchor === saveButton, "the declaring control is the anchor")
    }

    function test_membersAreWritableByName_data() {
        return [
            { tag: "content", key: "content", value: "Saves the form" },
            { tag: "position", key: "position", value: "bottomRight" },
            { tag: "trigger", key: "trigger", value: "click" },
            { tag: "opendelay", key: "opendelay", value: 500 },
            { tag: "closedelay", key: "closedelay", value: 300 },
            { tag: "hideArrow", key: "hideArrow", value: true },
            { tag: "maxWidth", key: "maxWidth", value: 220 },
            { tag: "animation", key: "animation", value: "fade" },
            { tag: "animationSpeed", key: "animationSpeed", value: "slow" },
        ]
    }

    function test_membersAreWritableByName(data) {
        const tip = makeTooltip()
        tip[data.key] = data.value
        compare(tip[data.key], data.value)
    }

    function test_look_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_look(data) {
        Theme.scheme = data.scheme
        const tip = makeTooltip({ content: "Saves the form" })
        compare(tip.surfaceColor, Theme.tooltip.backgroundEnabled)
        compare(label(tip).color, Theme.tooltip.textEnabled)
        compare(tip.background.color, Theme.tooltip.backgroundEnabled, "the surface and its arrow")
        compare(label(tip).font.family, Theme.fontFamily)
        Theme.scheme = data.scheme === "dark" ? "light" : "dark"
        compare(tip.surfaceColor, Theme.tooltip.backgroundEnabled, "follows a scheme switch")
        compare(label(tip).color, Theme.tooltip.textEnabled)
    }

    function test_hideArrow() {
        const tip = makeTooltip({ content: "Plain", hideArrow: true })
        compare(tip.arrow, false)
        compare(tip.gap, 4)
        compare(tip.background.arrowRect, Qt.rect(0, 0, 0, 0), "no arrow drawn")
    }

    function test_sizeAndWrapping_data() {
        return [
            { tag: "short text keeps its width", content: "Save", maxWidth: 320, lines: 1 },
            { tag: "long text wraps at maxWidth",
              content: "This tooltip automatically wraps a long explanation so that it stays readable "
                       + "without setting a width for every instance in the application.",
              maxWidth: 320, lines: 3 },
            { tag: "narrower maxWidth",
              content: "The content of this area is being fetched. It stays readable until the spinner masks it.",
              maxWidth: 220, lines: 3 },
            { tag: "a line feed breaks the line", content: "First line\nSecond", maxWidth: 320, lines: 2 },
            { tag: "markup is shown as text", content: "<b>bold</b>", maxWidth: 320, lines: 1 },
        ]
    }

    function test_sizeAndWrapping(data) {
        const tip = makeTooltip({ content: data.content, maxWidth: data.maxWidth, trigger: "none" })
        tip.setOpen()
        verify(tip.width <= data.maxWidth, "width " + tip.width)
        compare(label(tip).lineCount, data.lines)
        compare(tip.height, label(tip).implicitHeight + 8)
        if (data.lines === 1)
            compare(tip.width, label(tip).implicitWidth + 16)
        compare(label(tip).text, data.content)
        verify(label(tip).contentWidth <= tip.width - 16 + 0.5)
    }

    // A host's word of a mebi-character wraps at maxWidth in linear time, and
    // `content` reads back as given.
    function test_longWords() {
        LongWords.check(testCase, text => {
            const tip = makeTooltip({ content: text, trigger: "none" })
            tip.setOpen()
            return tip
        }, tip => tip.content, label)
    }

    // The position page opens twelve tooltips with Qt.callLater(setOpen).
    function test_manyOpenedFromCallLater() {
        const page = createTemporaryObject(positionPage, testCase)
        const buttons = page.buttons
        compare(buttons.count, 12)
        tryVerify(function() {
            for (let i = 0; i < buttons.count; ++i) {
                if (!buttons.itemAt(i).tip.isOpen)
                    return false
            }
            return true
        }, 1000, "all twelve are open at once")
        for (let i = 0; i < buttons.count; ++i) {
            const tip = buttons.itemAt(i).tip
            compare(tip.actualPlacement, tip.toPlacement(page.positions[i]), page.positions[i])
            verify(tip.anchor === buttons.itemAt(i))
        }
        for (let i = 0; i < buttons.count; ++i)
            mouseMove(buttons.itemAt(i), 10, 10)
        mouseMove(testCase, 790, 590)
        for (let i = 0; i < buttons.count; ++i)
            verify(buttons.itemAt(i).tip.isOpen, "hovering other buttons closes none")
        buttons.itemAt(4).tip.setClose()
        compare(buttons.itemAt(4).tip.isOpen, false)
        compare(buttons.itemAt(5).tip.isOpen, true, "the others are not affected")
    }

    function test_triggers_data() {
        return [
            { tag: "hover", trigger: "hover", open: function(tip) { mouseMove(saveButton, 20, 10) },
              close: function(tip) { mouseMove(testCase, 790, 10) } },
            { tag: "click", trigger: "click", open: function(tip) { mouseClick(saveButton, 20, 10) },
              close: function(tip) { mouseClick(saveButton, 20, 10) } },
            { tag: "none", trigger: "none", open: function(tip) { tip.setOpen() }, close: function(tip) { tip.setClose() } },
        ]
    }

    function test_triggers(data) {
        const tip = makeTooltip({ content: "Shown", trigger: data.trigger })
        data.open(tip)
        compare(tip.isOpen, true)
        compare(isOpenSpy.count, 1, "isOpen notifies")
        data.close(tip)
        compare(tip.isOpen, false)
        compare(isOpenSpy.count, 2)
    }

    function test_focusInsideTheAnchor() {
        const tip = makeTooltip({ content: "Shown while focused", trigger: "focus", position: "bottom" }, field)
        verify(tip.anchor === field)
        editor.forceActiveFocus()
        compare(tip.isOpen, true, "focus in the inner editor counts")
        compare(tip.actualPlacement, "bottom")
        elsewhere.forceActiveFocus()
        compare(tip.isOpen, false)
    }

    function test_noneIgnoresThePointer() {
        const tip = makeTooltip({ content: "Opened from code", trigger: "none" })
        mouseMove(saveButton, 20, 10)
        mouseClick(saveButton, 20, 10)
        compare(tip.isOpen, false)
        tip.setOpen()
        mouseMove(testCase, 790, 10)
        compare(tip.isOpen, true)
    }

    function test_closeHidesAtOnce() {
        const tip = makeTooltip({ content: "Saves the form", trigger: "none", closedelay: 300 })
        tip.setOpen()
        tip.close()
        compare(tip.isOpen, false, "close() skips the close delay")
    }

    function test_delays_data() {
        return [
            { tag: "open delay", opendelay: 120, closedelay: 0 },
            { tag: "close delay", opendelay: 0, closedelay: 120 },
            { tag: "both", opendelay: 80, closedelay: 80 },
        ]
    }

    function test_delays(data) {
        const tip = makeTooltip({ content: "Half a second to open", opendelay: data.opendelay, closedelay: data.closedelay })
        mouseMove(saveButton, 20, 10)
        compare(tip.isOpen, data.opendelay === 0)
        tryCompare(tip, "isOpen", true, 1000)
        mouseMove(testCase, 790, 10)
        compare(tip.isOpen, data.closedelay > 0)
        tryCompare(tip, "isOpen", false, 1000)
    }

    function test_opensOnlyOnAnInteractiveAnchor_data() {
        return [
            { tag: "enabled false", flag: "enabled", value: false },
            { tag: "disabled", flag: "disabled", value: true },
            { tag: "readonly", flag: "readonly", value: true },
        ]
    }

    function test_opensOnlyOnAnInteractiveAnchor(data) {
        const anchor = Qt.createQmlObject('import QtQuick; Rectangle { width: 80; height: 20; property bool hovered: false;'
                                          + ' property bool disabled: false; property bool readonly: false }', testCase)
        const tip = makeTooltip({ content: "Title" }, anchor)
        anchor[data.flag] = data.value
        tip.setOpen()
        compare(tip.isOpen, false)
        mouseMove(anchor, 10, 10)
        compare(tip.isOpen, false)
        anchor[data.flag] = !data.value
        mouseMove(testCase, 790, 10)
        mouseMove(anchor, 10, 10)
        compare(tip.isOpen, true, "and opens again once interactive")
        anchor.destroy()
    }

    function test_fadeSlow() {
        const tip = makeTooltip({ content: "No arrow, fades in", hideArrow: true, animation: "fade",
                                  animationSpeed: "slow", trigger: "none" })
        compare(tip.animationMs, 350)
        tip.setOpen()
        compare(tip.isOpen, true)
        tryVerify(function() { return tip.opacity > 0.05 && tip.opacity < 0.95 }, 1000, "fades in")
        tryCompare(tip, "opacity", 1, 1000)
        tip.setClose()
        compare(tip.isOpen, true, "stays open while it fades out")
        tryCompare(tip, "isOpen", false, 1000)
        tip.setOpen()
        compare(tip.opacity, 0, "a new opening starts from the closed pose")
    }

    function test_reducedMotion() {
        Theme.reducedMotion = true
        const tip = makeTooltip({ content: "Quick", animation: "fade", animationSpeed: "slow", trigger: "none" })
        tip.setOpen()
        compare(tip.opacity, 1)
        tip.setClose()
        compare(tip.isOpen, false)
    }

    function test_flipsWhenNoRoom() {
        const anchor = Qt.createQmlObject('import QtQuick; Rectangle { x: 300; y: 2; width: 80; height: 20;'
                                          + ' property bool hovered: false }', testCase)
        const tip = makeTooltip({ content: "Below instead", trigger: "none" }, anchor)
        tip.setOpen()
        compare(tip.actualPlacement, "bottom")
        compare(tip.side, "bottom")
        anchor.destroy()
    }
}
