import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Drawer
import KyraneTest.Common
import "../../qml/Kyrane/Core/Drawer/private/DrawerRules.js" as Rules

// Depth, docking, closing requests and the refusal pulse of the drawer.
TestCase {
    id: testCase
    name: "Drawer"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Component {
        id: drawerComponent
        KyDrawer { }
    }

    Component {
        id: slottedDrawer
        KyDrawer {
            header: Item { visible: false }
            footer: Item { visible: false; width: 10; height: 10 }
        }
    }

    SignalSpy { id: openedSpy; signalName: "opened" }
    SignalSpy { id: closedSpy; signalName: "closed" }

    function makeDrawer(props, component) {
        const drawer = createTemporaryObject(component || drawerComponent, testCase, props || {})
        verify(drawer)
        openedSpy.clear()
        closedSpy.clear()
        openedSpy.target = drawer
        closedSpy.target = drawer
        return drawer
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function test_extent_data() {
        return [
            { tag: "small", size: "small", custom: 100, extent: 150 },
            { tag: "medium", size: "medium", custom: 100, extent: 300 },
            { tag: "large", size: "large", custom: 100, extent: 500 },
            { tag: "custom", size: "custom", custom: 120, extent: 120 },
            { tag: "custom zero", size: "custom", custom: 0, extent: 0 },
            { tag: "unknown", size: "huge", custom: 100, extent: 300 },
            { tag: "case matters", size: "Large", custom: 100, extent: 300 },
        ]
    }

    function test_extent(data) {
        compare(Rules.extent(data.size, data.custom), data.extent)
    }

    function test_frameAndShadow_data() {
        return [
            { tag: "right", position: "right", frame: Qt.rect(700, 0, 300, 700), shadow: Qt.rect(-3, 0, 303, 700), d: 1, horizontal: true },
            { tag: "left", position: "left", frame: Qt.rect(0, 0, 300, 700), shadow: Qt.rect(0, 0, 303, 700), d: -1, horizontal: true },
            { tag: "top", position: "top", frame: Qt.rect(0, 0, 1000, 300), shadow: Qt.rect(0, 0, 1000, 303), d: -1, horizontal: false },
            { tag: "bottom", position: "bottom", frame: Qt.rect(0, 400, 1000, 300), shadow: Qt.rect(0, -3, 1000, 303), d: 1, horizontal: false },
            { tag: "misspelt", position: "rigth", frame: Qt.rect(0, 0, 1000, 300), shadow: Qt.rect(0, 0, 1000, 300), d: -1, horizontal: false },
        ]
    }

    // Checked on a live drawer: the frame is where the sheet shows it.
    function test_frameAndShadow(data) {
        const drawer = makeDrawer({ position: data.position })
        drawer.setOpen()
        const frame = drawer.panel
        compare(Qt.rect(frame.x, frame.y, frame.width, frame.height), data.frame)
        const shadow = Find.childNamed(frame, "drawerShadow")
        compare(Qt.rect(shadow.x, shadow.y, shadow.width, shadow.height), data.shadow)
        compare(drawer.pulseDirection, data.d)
        compare(drawer.horizontal, data.horizontal)
        compare(drawer.slideSide, data.position)
    }

    function test_extentLargerThanWindowNotClamped() {
        const drawer = makeDrawer({ size: "custom", customSize: 1200 })
        drawer.setOpen()
        compare(drawer.panel.x, -200)
    }

    // Every route that asks the drawer to close, with and without refusal.
    function test_closeRequests_data() {
        return [
            { tag: "escape closes without closable", prevent: false, maskClosable: true, route: "escape", closes: true, pulses: false },
            { tag: "escape refused", prevent: true, maskClosable: true, route: "escape", closes: false, pulses: true },
            { tag: "mask closes", prevent: false, maskClosable: true, route: "mask", closes: true, pulses: false },
            { tag: "mask not closable", prevent: false, maskClosable: false, route: "mask", closes: false, pulses: false },
            { tag: "mask refused", prevent: true, maskClosable: true, route: "mask", closes: false, pulses: true },
            { tag: "mask refused though not closable", prevent: true, maskClosable: false, route: "mask", closes: false, pulses: true },
            { tag: "shadow strip is mask", prevent: false, maskClosable: true, route: "strip", closes: true, pulses: false },
            { tag: "icon closes despite refusal", prevent: true, maskClosable: true, route: "icon", closes: true, pulses: false },
            { tag: "setClose despite refusal", prevent: true, maskClosable: true, route: "method", closes: true, pulses: false },
            { tag: "open false despite refusal", prevent: true, maskClosable: true, route: "write", closes: true, pulses: false },
        ]
    }

    function test_closeRequests(data) {
        const drawer = makeDrawer({ preventClose: data.prevent, maskClosable: data.maskClosable, closable: true })
        drawer.setOpen()
        compare(openedSpy.count, 1)
        if (data.route === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.route === "mask")
            mouseClick(drawer.sheet, 100, 100)
        else if (data.route === "strip")
            mouseClick(drawer.sheet, 698, 300)
        else if (data.route === "icon")
            mouseClick(Find.childNamed(drawer.panel, "closeIcon"))
        else if (data.route === "method")
            drawer.setClose()
        else
            drawer.open = false
        compare(closedSpy.count, data.closes ? 1 : 0)
        compare(drawer.open, !data.closes)
        if (data.pulses)
            tryVerify(() => drawer.panel.nudge !== 0, 1000)
        else
            compare(drawer.panel.nudge, 0)
    }

    function test_masklessGetsNoMaskClick() {
        const drawer = makeDrawer({ maskless: true })
        const maskSpy = createTemporaryObject(spyComponent, testCase, { target: drawer, signalName: "maskClicked" })
        drawer.setOpen()
        mouseClick(drawer.sheet, 100, 100)
        compare(maskSpy.count, 0)
        verify(drawer.open)
        keyClick(Qt.Key_Escape)
        verify(!drawer.open, "Escape still closes")
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    function test_pulse_data() {
        return [
            { tag: "right moves left first", position: "right", sign: -1 },
            { tag: "left moves right first", position: "left", sign: 1 },
            { tag: "bottom moves up first", position: "bottom", sign: -1 },
            { tag: "top moves down first", position: "top", sign: 1 },
        ]
    }

    function test_pulse(data) {
        const drawer = makeDrawer({ position: data.position })
        drawer.setOpen()
        const frame = drawer.panel
        let first = 0
        const record = function() {
            if (first === 0)
                first = frame.nudge
        }
        frame.nudgeChanged.connect(record)
        drawer.pulse()
        tryVerify(() => first !== 0)
        compare(Math.sign(first), data.sign)
        tryCompare(frame, "nudge", 0, 1000, "the pulse comes back to rest")
        frame.nudgeChanged.disconnect(record)
    }

    function test_pulseTakesAQuarterSecond() {
        const drawer = makeDrawer()
        drawer.setOpen()
        const frame = drawer.panel
        let peak = 0
        let last = 0
        const record = function() {
            peak = Math.max(peak, Math.abs(frame.nudge))
            last = frame.nudge
        }
        frame.nudgeChanged.connect(record)
        const started = Date.now()
        drawer.pulse()
        tryVerify(() => peak > 0)
        tryVerify(() => last === 0 && peak > 0)
        const elapsed = Date.now() - started
        verify(elapsed >= 240, "took " + elapsed + " ms")
        verify(peak <= 4.0001)
        frame.nudgeChanged.disconnect(record)
    }

    function test_reducedMotionStopsPulse() {
        const drawer = makeDrawer()
        drawer.setOpen()
        drawer.pulse()
        tryVerify(() => drawer.panel.nudge !== 0)
        Theme.reducedMotion = true
        compare(drawer.panel.nudge, 0, "back in place at once")
        drawer.pulse()
        compare(drawer.panel.nudge, 0, "no pulse under reduced motion")
    }

    function test_openedAndClosedSignals() {
        const drawer = makeDrawer()
        drawer.setOpen()
        drawer.setOpen()
        compare(openedSpy.count, 1, "opening an open drawer emits nothing")
        drawer.setClose()
        drawer.setClose()
        compare(closedSpy.count, 1, "closing a closed drawer emits nothing")
    }

    function test_closeDuringEntrance() {
        const drawer = makeDrawer({ animation: "slide", animationSpeed: "x-slow" })
        drawer.setOpen()
        compare(drawer.phase, "opening")
        drawer.setClose()
        tryCompare(closedSpy, "count", 1)
        compare(openedSpy.count, 0, "no opened for a cut-short entrance")
    }

    function test_closeIconNamed() {
        const drawer = makeDrawer({ closable: true, title: "" })
        const icon = Find.childNamed(drawer.panel, "closeIcon")
        compare(icon.accessibleName, "Close drawer")
        verify(drawer.hasHeader, "the icon alone makes the header")
    }

    function test_headerAndFooter_data() {
        return [
            { tag: "nothing", props: {}, slotted: false, header: false, footer: false, bodyY: 0, bodyH: 700 },
            { tag: "title", props: { title: "T" }, slotted: false, header: true, footer: false, bodyY: 44, bodyH: 656 },
            { tag: "hidden slot items count", props: {}, slotted: true, header: true, footer: true, bodyY: 44, bodyH: 612 },
        ]
    }

    function test_headerAndFooter(data) {
        const drawer = makeDrawer(data.props, data.slotted ? slottedDrawer : drawerComponent)
        drawer.setOpen()
        compare(drawer.hasHeader, data.header)
        compare(drawer.hasFooter, data.footer)
        const body = Find.childNamed(drawer.panel, "bodyBox")
        compare(body.y, data.bodyY)
        compare(body.height, data.bodyH)
    }
}
