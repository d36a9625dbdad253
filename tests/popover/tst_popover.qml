import QtQuick
import QtQuick.Templates as T
import QtTest
import Kyrane.Core.Popover

TestCase {
    id: testCase
    name: "Popover"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: hoverAnchor

        Rectangle {
            property alias popover: popover
            property bool hovered: pointer.hovered

            x: 100
            y: 100
            width: 100
            height: 30
            color: "gray"

            HoverHandler { id: pointer }

            KyPopover {
                id: popover

                Text {
                    objectName: "content"
                    text: "Profile"
                    width: 80
                    height: 20
                }
            }
        }
    }

    Component {
        id: buttonAnchor

        T.Button {
            property alias popover: popover

            x: 100
            y: 100
            implicitWidth: 100
            implicitHeight: 30

            KyPopover {
                id: popover

                trigger: "click"
                Text { text: "Filters" }
            }
        }
    }

    Component {
        id: stickyAnchor

        T.Button {
            property alias popover: popover
            property alias closeButton: closeButton

            x: 100
            y: 100
            implicitWidth: 100
            implicitHeight: 30

            KyPopover {
                id: popover

                trigger: "click"
                sticky: true
                arrow: true

                T.Button {
                    id: closeButton

                    implicitWidth: 60
                    implicitHeight: 24
                    onClicked: popover.setClose()
                }
            }
        }
    }

    Component {
        id: focusAnchor

        Rectangle {
            property alias popover: popover

            x: 100
            y: 100
            width: 100
            height: 30
            activeFocusOnTab: true

            KyPopover {
                id: popover

                trigger: "focus"
                Text { text: "focus" }
            }
        }
    }

    Component {
        id: fourOpen

        Row {
            id: row

            property var popovers: []

            x: 150
            y: 150
            spacing: 40

            Repeater {
                model: ["top", "left", "right", "bottom"]

                Rectangle {
                    required property string modelData
                    property bool hovered: false

                    width: 60
                    height: 30

                    KyPopover {
                        id: side

                        position: parent.modelData
                        arrow: true
                        trigger: "none"
                        Text { text: "x" }
                        Component.onCompleted: {
                            row.popovers = row.popovers.concat([side])
                            Qt.callLater(setOpen)
                        }
                    }
                }
            }
        }
    }

    function test_defaults() {
        const popover = createTemporaryObject(hoverAnchor, testCase).popover
        compare(popover.position, "bottom")
        compare(popover.trigger, "hover")
        compare(popover.arrow, false)
        compare(popover.sticky, false)
        compare(popover.opendelay, 0)
        compare(popover.closedelay, 100)
        compare(popover.animation, "none")
        compare(popover.isOpen, false)
        compare(popover.surfaceColor, Theme.popover.backgroundEnabled)
    }

    // Without an arrow the card still stands out: the theme's box shadow lies
    // under the surface, drawn beyond its edge, and follows `shadow`.
    function test_elevation() {
        const popover = createTemporaryObject(hoverAnchor, testCase).popover
        const layers = popover.background.children
        const elevation = Array.from(layers).pop()
        verify(elevation.parts.valid, Theme.semantic.boxShadow)
        compare(elevation.z, -1)
        popover.setOpen()
        tryCompare(popover, "opened", true)
        const rings = Array.from(elevation.children).filter(item => item.width > 0)
        verify(rings.length > 1)
        verify(rings.some(ring => ring.x + ring.width > popover.width), "reaches past the right edge")
        compare(String(rings[0].color), String(elevation.parts.color))
        popover.shadow = false
        compare(elevation.visible, false)
    }

    function test_writableByName_data() {
        return [
            { tag: "position", name: "position", value: "leftTop" },
            { tag: "arrow", name: "arrow", value: true },
            { tag: "sticky", name: "sticky", value: true },
            { tag: "animation", name: "animation", value: "fade" },
        ]
    }

    function test_writableByName(data) {
        const popover = createTemporaryObject(hoverAnchor, testCase).popover
        popover[data.name] = data.value
        compare(popover[data.name], data.value)
    }

    function test_hoverOpensAndClosesAfterLeavingBoth() {
        const anchor = createTemporaryObject(hoverAnchor, testCase)
        const popover = anchor.popover
        mouseMove(anchor, 50, 15)
        tryCompare(popover, "isOpen", true)
        compare(popover.actualPlacement, "bottom", "below the anchor by default")
        const content = popover.contentItem
        // From the anchor onto the card: the pending close is dropped.
        mouseMove(content, content.width / 2, content.height / 2)
        tryCompare(popover.closeTimer, "running", false)
        compare(popover.isOpen, true)
        mouseMove(testCase, 5, 5)
        compare(popover.isOpen, true, "closes only after closedelay")
        tryCompare(popover, "isOpen", false)
    }

    function test_clickToggles() {
        const anchor = createTemporaryObject(buttonAnchor, testCase)
        mouseClick(anchor)
        tryCompare(anchor.popover, "isOpen", true)
        mouseClick(anchor)
        tryCompare(anchor.popover, "isOpen", false)
    }

    function test_focusTrigger() {
        const anchor = createTemporaryObject(focusAnchor, testCase)
        anchor.forceActiveFocus()
        tryCompare(anchor.popover, "isOpen", true)
        anchor.focus = false
        tryCompare(anchor.popover, "isOpen", false)
    }

    function test_stickyStaysUntilSetClose() {
        const anchor = createTemporaryObject(stickyAnchor, testCase)
        const popover = anchor.popover
        mouseClick(anchor)
        tryCompare(popover, "isOpen", true)
        mouseClick(testCase, 5, 390)
        keyClick(Qt.Key_Escape)
        mouseMove(testCase, 5, 5)
        verify(!popover.closeTimer.running, "no close pending")
        compare(popover.isOpen, true, "outside presses, Escape and leaving do not close it")
        mouseClick(anchor.closeButton)
        tryCompare(popover, "isOpen", false)
    }

    function test_methodsWhateverTheTrigger_data() {
        return [{ tag: "hover", trigger: "hover" }, { tag: "click", trigger: "click" }, { tag: "none", trigger: "none" }]
    }

    function test_methodsWhateverTheTrigger(data) {
        const popover = createTemporaryObject(hoverAnchor, testCase).popover
        const spy = createTemporaryObject(spyComponent, testCase, { target: popover, signalName: "isOpenChanged" })
        popover.trigger = data.trigger
        popover.sticky = true
        popover.setOpen()
        tryCompare(popover, "isOpen", true)
        popover.setClose()
        tryCompare(popover, "isOpen", false)
        compare(spy.count, 2)
    }

    function test_fourOpenAtOnce() {
        const row = createTemporaryObject(fourOpen, testCase)
        compare(row.popovers.length, 4)
        for (const popover of row.popovers)
            tryCompare(popover, "isOpen", true)
        compare(row.popovers.map(p => p.position + ":" + p.actualPlacement.split("-")[0]).sort(),
                ["bottom:bottom", "left:left", "right:right", "top:top"])
    }

    function test_fadeAnimation() {
        const popover = createTemporaryObject(hoverAnchor, testCase).popover
        popover.animation = "fade"
        popover.setOpen()
        tryCompare(popover, "opacity", 1)
        popover.setClose()
        tryCompare(popover, "isOpen", false)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
