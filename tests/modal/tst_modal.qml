import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Modal
import KyraneTest.Common
import "../../qml/Kyrane/Core/Modal/private/ModalGeometry.js" as Geometry

// Size, place, drag and grips of the modal window; how it closes and reports.
TestCase {
    id: testCase
    name: "Modal"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Component {
        id: modalComponent
        KyModal { }
    }

    Component {
        id: sizedModal
        KyModal { Rectangle { objectName: "child"; width: 300.4; height: 20 } }
    }

    Component {
        id: hiddenFooterModal
        KyModal { footer: Item { visible: false } }
    }

    Component {
        id: timerFooterModal
        KyModal { footer: Timer { } }
    }

    SignalSpy { id: closedSpy; signalName: "closed" }

    function makeModal(props, component) {
        const modal = createTemporaryObject(component || modalComponent, testCase, props || {})
        verify(modal)
        closedSpy.clear()
        closedSpy.target = modal
        return modal
    }

    function frameOf(modal) {
        return modal.panel
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    // The arithmetic on its own, with the fractional values a pointer cannot send.

    function test_contentMeasure_data() {
        return [
            { tag: "empty body", right: 0, bottom: 0, hideFooter: false, width: 200, height: 138 },
            { tag: "empty body without footer", right: 0, bottom: 0, hideFooter: true, width: 200, height: 94 },
            { tag: "fraction rounds up", right: 300.4, bottom: 10, hideFooter: false, width: 325, height: 138 },
            { tag: "narrow child keeps the minimum", right: 150, bottom: 26, hideFooter: false, width: 200, height: 138 },
            { tag: "tall child", right: 0, bottom: 100.2, hideFooter: false, width: 200, height: 44 + 125 + 44 },
        ]
    }

    function test_contentMeasure(data) {
        compare(Geometry.contentWidth(data.right), data.width)
        compare(Geometry.contentHeight(data.bottom, data.hideFooter), data.height)
    }

    function test_placement_data() {
        return [
            { tag: "half goes up", given: -1, sheet: 1001, size: 420, expected: 291 },
            { tag: "negative half goes up", given: -1, sheet: 300, size: 419, expected: -59 },
            { tag: "larger than the sheet", given: -1, sheet: 300, size: 420, expected: -60 },
            { tag: "any negative centres", given: -5, sheet: 1000, size: 200, expected: 400 },
            { tag: "zero is an edge", given: 0, sheet: 1000, size: 200, expected: 0 },
            { tag: "given value unrounded", given: 10.5, sheet: 1000, size: 200, expected: 10.5 },
        ]
    }

    function test_placement(data) {
        compare(Geometry.position(data.given, data.sheet, data.size), data.expected)
    }

    function test_headerDragRounds() {
        compare(Geometry.dragTo({ x: 290, y: 180 }, 33.6, -10.2), { x: 324, y: 170 })
    }

    function test_gripArithmetic_data() {
        const start = { x: 290, y: 281, w: 420, h: 138 }
        return [
            { tag: "right grows, writes only the width", dx: 1, dy: 0, tx: 40, ty: 0, out: { w: 460 } },
            { tag: "left keeps the right edge", dx: -1, dy: 0, tx: -40, ty: 0, out: { x: 250, w: 460 } },
            { tag: "left stops at the minimum", dx: -1, dy: 0, tx: 300, ty: 0, out: { x: 510, w: 200 } },
            { tag: "right not rounded", dx: 1, dy: 0, tx: 10.25, ty: 0, out: { w: 430.25 } },
            { tag: "top cannot go below 138", dx: 0, dy: -1, tx: 0, ty: 100, out: { y: 281, h: 138 } },
            { tag: "bottom cannot go below 138", dx: 0, dy: 1, tx: 0, ty: -100, out: { h: 138 } },
            { tag: "corner writes all four", dx: -1, dy: -1, tx: -10, ty: -20, out: { x: 280, w: 430, y: 261, h: 158 } },
            { tag: "small window jumps to the minimum", start: { x: 450, y: 0, w: 100, h: 138 },
              dx: 1, dy: 0, tx: 1, ty: 0, out: { w: 200 } },
            { tag: "small window grows to the left", start: { x: 450, y: 0, w: 100, h: 138 },
              dx: -1, dy: 0, tx: 1, ty: 0, out: { x: 350, w: 200 } },
        ].map(row => Object.assign({ start: start, hideFooter: false }, row))
    }

    function test_gripArithmetic(data) {
        compare(Geometry.resize(data.start, data.dx, data.dy, data.tx, data.ty, data.hideFooter), data.out)
    }

    function test_gripMinimumWithoutFooter() {
        compare(Geometry.resize({ x: 0, y: 0, w: 300, h: 300 }, 0, 1, 0, -500, true), { h: 94 })
    }

    function test_cursorShapes() {
        compare(Geometry.cursorFor(-1, -1), Qt.SizeFDiagCursor)
        compare(Geometry.cursorFor(1, -1), Qt.SizeBDiagCursor)
        compare(Geometry.cursorFor(1, 0), Qt.SizeHorCursor)
        compare(Geometry.cursorFor(0, -1), Qt.SizeVerCursor)
    }

    // A live window on the 1000 x 700 sheet.

    function test_emptyWindow_data() {
        return [
            { tag: "with footer", hideFooter: false, x: 400, y: 281, h: 138 },
            { tag: "without footer", hideFooter: true, x: 400, y: 303, h: 94 },
        ]
    }

    function test_emptyWindow(data) {
        const modal = makeModal({ hideFooter: data.hideFooter })
        modal.setOpen()
        const frame = frameOf(modal)
        compare(Qt.rect(frame.x, frame.y, frame.width, frame.height), Qt.rect(data.x, data.y, 200, data.h))
        compare(Find.childNamed(modal.sheet, "cancelButton").visible && !data.hideFooter, !data.hideFooter)
    }

    function test_contentFollowsChildren() {
        const modal = makeModal({}, sizedModal)
        const child = Find.childNamed(modal.panel, "child")
        compare(modal.contentWidth, 325)
        child.width = 100
        compare(modal.contentWidth, 200)
        compare(modal.panelW, 200, "a ruled width follows the content")
    }

    function test_explicitSizeNotRaised() {
        const modal = makeModal({ windowWidth: 120 })
        modal.setOpen()
        compare(frameOf(modal).width, 120)
        compare(modal.panelX, 440)
    }

    function test_placeRestoresRulesOnEveryOpening() {
        const modal = makeModal({ variant: "modal", windowWidth: 420 })
        modal.setOpen()
        modal.panelX = 12
        modal.panelY = 34
        modal.windowX = 10
        compare(modal.panelX, 12, "a fixed position ignores its input")
        modal.windowWidth = 500
        compare(modal.panelW, 500, "a ruled width still follows")
        modal.open = false
        compare(modal.panelX, 12, "closing changes nothing")
        modal.setOpen()
        compare(modal.panelX, 10)
        compare(modal.panelY, 281)
        modal.windowX = -1
        compare(modal.panelX, 250, "after place() the position follows its rule again")
    }

    function test_reopeningDuringExitPlacesAgain() {
        const modal = makeModal({ variant: "modal", animation: "fade", animationSpeed: "x-slow" })
        modal.setOpen()
        tryCompare(modal, "phase", "open")
        modal.panelX = 50
        modal.panelY = 60
        modal.open = false
        compare(modal.phase, "closing")
        tryVerify(() => modal.motionOpacity < 0.9)
        modal.setOpen()
        compare(modal.phase, "opening")
        compare(Qt.point(modal.panelX, modal.panelY), Qt.point(400, 281), "back at its rule position at once")
        verify(modal.motionOpacity < 1, "the entrance continues from the current pose")
        tryCompare(modal, "phase", "open")
        compare(closedSpy.count, 0)
    }

    function test_centredFollowsSheet() {
        const modal = makeModal()
        modal.setOpen()
        testCase.Window.window.width = 1200
        tryCompare(modal, "panelX", 500)
        testCase.Window.window.width = 1000
        tryCompare(modal, "panelX", 400)
    }

    // One real pointer drag per gesture.

    // Moves in window coordinates: a grip moves with the edge it drags.
    function dragBy(item, x, y, dx, dy) {
        const at = item.mapToItem(null, x, y)
        item = testCase
        x = at.x
        y = at.y
        mousePress(item, x, y)
        const steps = 8
        for (let i = 1; i <= steps; ++i)
            mouseMove(item, x + dx * i / steps, y + dy * i / steps)
        mouseRelease(item, x + dx, y + dy)
    }

    function test_headerDragFixesPosition() {
        const modal = makeModal({ variant: "modal", windowWidth: 420 })
        modal.setOpen()
        compare(modal.panelX, 290)
        dragBy(modal.sheet, 300, 300, 40, -30)
        compare(modal.panelX, 330)
        compare(modal.panelY, 251)
        testCase.Window.window.width = 900
        compare(modal.panelX, 330, "a dragged window stays where it was put")
        testCase.Window.window.width = 1000
    }

    function test_dialogDoesNotMove() {
        const modal = makeModal({ windowWidth: 420 })
        modal.setOpen()
        dragBy(modal.sheet, 300, 300, 40, -30)
        compare(modal.panelX, 290)
        const grip = Find.childNamed(modal.panel, "grip1,0")
        verify(grip === null || !grip.visible, "a dialog shows no grip")
    }

    // The grips are made the first time the "modal" variant shows them: a variant
    // given later still resizes, and a dialog again shows none.
    function test_gripsMadeForTheModalVariant_data() {
        return [
            { tag: "declared modal", given: "modal", later: "", shown: true },
            { tag: "modal given later", given: "dialog", later: "modal", shown: true },
            { tag: "dialog again", given: "modal", later: "dialog", shown: false },
        ]
    }

    function test_gripsMadeForTheModalVariant(data) {
        const modal = makeModal({ variant: data.given, windowWidth: 420 })
        if (data.later !== "")
            modal.variant = data.later
        modal.setOpen()
        const grip = Find.childNamed(modal.panel, "grip1,0")
        compare(grip !== null && grip.visible, data.shown)
        if (!data.shown)
            return
        verify(grip.mapToItem(modal.panel, 0, 0).x > 0 && grip.z >= 0)
        dragBy(grip, 4, 50, 40, 0)
        compare(modal.panelW, 460)
        modal.setClose()
        modal.variant = "dialog"
        modal.setOpen()
        verify(!grip.visible, "hidden for a dialog")
    }

    function test_rightGripOnCentredWindowRecentres() {
        const modal = makeModal({ variant: "modal", windowWidth: 420 })
        modal.setOpen()
        const grip = Find.childNamed(modal.panel, "grip1,0")
        dragBy(grip, 4, 50, 40, 0)
        compare(modal.panelW, 460)
        compare(modal.panelX, 270, "both edges move by half of the drag")
    }

    function test_rightGripAfterHeaderDragKeepsLeftEdge() {
        const modal = makeModal({ variant: "modal", windowWidth: 420 })
        modal.setOpen()
        dragBy(modal.sheet, 300, 300, 40, 0)
        compare(modal.panelX, 330)
        dragBy(Find.childNamed(modal.panel, "grip1,0"), 4, 50, 40, 0)
        compare(modal.panelW, 460)
        compare(modal.panelX, 330)
    }

    function test_leftGripKeepsRightEdge() {
        const modal = makeModal({ variant: "modal", windowWidth: 420 })
        modal.setOpen()
        dragBy(Find.childNamed(modal.panel, "grip-1,0"), 4, 50, -40, 0)
        compare(modal.panelW, 460)
        compare(modal.panelX, 250)
        compare(modal.panelX + modal.panelW, 710)
    }

    function test_cornerGripStopsAtMinimum() {
        const modal = makeModal({ variant: "modal", windowWidth: 420, hideFooter: true })
        modal.setOpen()
        const startY = modal.panelY
        dragBy(Find.childNamed(modal.panel, "grip-1,-1"), 7, 7, 400, 200)
        compare(modal.panelW, 200)
        compare(modal.panelH, 94)
        compare(modal.panelX, 290 + 220)
        compare(modal.panelY, startY + 0, "the window was at its minimum height already")
    }

    function test_maximisedFrameFillsSheet() {
        const modal = makeModal({ variant: "modal", enableModalMaximize: true })
        modal.setOpen()
        modal.panelX = 50
        modal.panelY = 60
        const icon = Find.childNamed(modal.panel, "maximizeIcon")
        verify(icon.visible)
        mouseClick(icon)
        verify(modal.maximized)
        const frame = frameOf(modal)
        compare(Qt.rect(frame.x, frame.y, frame.width, frame.height), Qt.rect(0, 0, 1000, 700))
        verify(!Find.childNamed(modal.panel, "grip1,1").visible)
        modal.setMaximum()
        compare(Qt.point(frame.x, frame.y), Qt.point(50, 60))
        compare(frame.width, 200)

        modal.setMaximum()
        modal.open = false
        compare(closedSpy.count, 1)
        const detail = closedSpy.signalArguments[0][0]
        verify(detail.maximized)
        compare(detail.position, { top: 60, left: 50, width: 200, height: 138 })
        modal.setOpen()
        verify(modal.maximized, "the maximised state survives closing")
        modal.setMaximum()
        compare(Qt.point(frame.x, frame.y), Qt.point(400, 281), "restoring shows the rule geometry")
    }

    function test_setMaximumNeedsModalAndFlag_data() {
        return [
            { tag: "dialog", variant: "dialog", enable: true, maximized: false },
            { tag: "capital M", variant: "Modal", enable: true, maximized: false },
            { tag: "modal without the flag", variant: "modal", enable: false, maximized: false },
            { tag: "modal with the flag", variant: "modal", enable: true, maximized: true },
        ]
    }

    function test_setMaximumNeedsModalAndFlag(data) {
        const modal = makeModal({ variant: data.variant, enableModalMaximize: data.enable })
        modal.setMaximum()
        compare(modal.maximized, data.maximized, "works while closed too")
        compare(modal.isModal, data.variant === "modal")
    }

    // Closing and the report.

    function test_closingMethods_data() {
        return [
            { tag: "ok", call: m => m.setOk("saved"), event: "ok", value: "saved" },
            { tag: "cancel", call: m => m.setCancel(3), event: "cancel", value: 3 },
            { tag: "close", call: m => m.setClose(), event: "close", value: undefined },
            { tag: "plain open false", call: m => { m.open = false }, event: "close", value: undefined },
            { tag: "ok button", call: m => mouseClick(Find.childNamed(m.sheet, "okButton")), event: "ok", value: undefined },
            { tag: "cancel button", call: m => mouseClick(Find.childNamed(m.sheet, "cancelButton")), event: "cancel", value: undefined },
        ]
    }

    function test_closingMethods(data) {
        const modal = makeModal()
        modal.setOpen()
        data.call(modal)
        compare(closedSpy.count, 1, "delivered before the method returns")
        const detail = closedSpy.signalArguments[0][0]
        compare(detail.event, data.event)
        compare(detail.value, data.value)
        compare(detail.maximized, false)
        compare(detail.position, { top: 281, left: 400, width: 200, height: 138 })
        compare(modal.lastEvent, "close", "the stored cause is reset after the report")
        compare(modal.lastValue, undefined)
    }

    function test_closingMethodOnClosedModalStoresNothing() {
        const modal = makeModal()
        modal.setOk(1)
        compare(closedSpy.count, 0)
        compare(modal.lastEvent, "close")
        modal.setOpen()
        modal.open = false
        compare(closedSpy.count, 1)
        compare(closedSpy.signalArguments[0][0].event, "close")
        compare(closedSpy.signalArguments[0][0].value, undefined)
    }

    function test_lastMethodDuringExitWins() {
        const modal = makeModal({ animation: "fade", animationSpeed: "x-slow" })
        modal.setOpen()
        tryCompare(modal, "phase", "open")
        modal.setCancel(1)
        compare(modal.phase, "closing")
        modal.setClose(2)
        tryCompare(closedSpy, "count", 1)
        compare(closedSpy.signalArguments[0][0].event, "close")
        compare(closedSpy.signalArguments[0][0].value, 2)
    }

    function test_reopeningCancelsReportKeepsCause() {
        const modal = makeModal({ animation: "fade", animationSpeed: "x-slow" })
        modal.setOpen()
        tryCompare(modal, "phase", "open")
        modal.setOk(7)
        modal.setOpen()
        compare(modal.phase, "opening")
        tryCompare(modal, "phase", "open")
        compare(closedSpy.count, 0)
        Theme.reducedMotion = true
        modal.open = false
        compare(closedSpy.count, 1)
        compare(closedSpy.signalArguments[0][0].event, "ok")
        compare(closedSpy.signalArguments[0][0].value, 7)
    }

    function test_escapeAndMask_data() {
        return [
            { tag: "defaults keep it open", props: {}, escape: false, mask: false },
            { tag: "closable", props: { closable: true }, escape: true, mask: false },
            { tag: "mask closable", props: { maskClosable: true }, escape: false, mask: true },
            { tag: "maskless never mask-closes", props: { maskClosable: true, maskless: true }, escape: false, mask: false },
        ]
    }

    function test_escapeAndMask(data) {
        const modal = makeModal(data.props)
        modal.setOpen()
        mouseClick(modal.sheet, 20, 20)
        compare(modal.open, !data.mask)
        if (!modal.open) {
            compare(closedSpy.signalArguments[0][0].event, "close")
            return
        }
        mouseClick(modal.sheet, 450, 330)
        verify(modal.open, "a click inside the window is no mask click")
        keyClick(Qt.Key_Escape)
        compare(modal.open, !data.escape)
    }

    function test_closeIcon() {
        const modal = makeModal({ closable: true })
        modal.setOpen()
        const icon = Find.childNamed(modal.panel, "closeIcon")
        verify(icon.visible)
        mouseClick(icon)
        compare(closedSpy.count, 1)
        compare(closedSpy.signalArguments[0][0].event, "close")
    }

    // The header icons are made the first time they show, in any order: they
    // still stand in their order at the row's end and take the focus in it.
    function test_headerIcons_data() {
        return [
            { tag: "declared", given: { variant: "modal", closable: true, enableModalMaximize: true }, later: {},
              maximize: true, close: true },
            { tag: "close given later", given: { variant: "modal", enableModalMaximize: true },
              later: { closable: true }, maximize: true, close: true },
            { tag: "maximise given later", given: { variant: "modal", closable: true },
              later: { enableModalMaximize: true }, maximize: true, close: true },
            { tag: "variant given later", given: { closable: true, enableModalMaximize: true },
              later: { variant: "modal" }, maximize: true, close: true },
            { tag: "dialog shows no maximise", given: { closable: true, enableModalMaximize: true }, later: {},
              maximize: false, close: true },
            { tag: "close taken away", given: { variant: "modal", closable: true, enableModalMaximize: true },
              later: { closable: false }, maximize: true, close: false },
            { tag: "neither", given: {}, later: {}, maximize: false, close: false },
        ]
    }

    function test_headerIcons(data) {
        const modal = makeModal(data.given)
        for (const key in data.later)
            modal[key] = data.later[key]
        modal.setOpen()
        const shown = ["maximizeIcon", "closeIcon"].map(name => Find.childNamed(modal.panel, name))
                                                    .filter(icon => icon !== null && icon.visible)
        compare(shown.map(icon => icon.objectName),
                (data.maximize ? ["maximizeIcon"] : []).concat(data.close ? ["closeIcon"] : []))
        verify((shown.length > 0 ? shown[0] : Find.childNamed(modal.panel, "cancelButton")).activeFocus,
               "the first icon shown, else the cancel button, takes the focus")
        const rightEdges = () => shown.map(icon => icon.mapToItem(modal.panel, icon.width, 0).x)
        const expected = shown.map((icon, i) => modal.panel.width - 12 - (shown.length - 1 - i) * (18 + 8))
        tryVerify(() => String(rightEdges()) === String(expected), 1000,
                  "icons end at " + expected + ", not " + rightEdges())
        if (shown.length === 2) {
            keyClick(Qt.Key_Tab)
            verify(shown[1].activeFocus, "Tab goes on from the maximise icon to the close icon")
        }
    }

    function test_buttonTexts_data() {
        return [
            { tag: "defaults", cancel: "", ok: "", cancelShown: "Cancel", okShown: "Ok" },
            { tag: "a blank stays blank", cancel: " ", ok: "Save", cancelShown: " ", okShown: "Save" },
        ]
    }

    function test_buttonTexts(data) {
        const modal = makeModal({ cancelText: data.cancel, okText: data.ok })
        compare(Find.childNamed(modal.panel, "cancelButton").text, data.cancelShown)
        compare(Find.childNamed(modal.panel, "okButton").text, data.okShown)
    }

    function test_customFooter_data() {
        return [
            { tag: "hidden item counts", component: hiddenFooterModal, custom: true },
            { tag: "timer does not", component: timerFooterModal, custom: false },
        ]
    }

    function test_customFooter(data) {
        const modal = makeModal({}, data.component)
        modal.setOpen()
        compare(modal.customFooter, data.custom)
        compare(Find.childNamed(modal.panel, "okButton").visible, !data.custom)
        modal.hideFooter = true
        verify(!Find.childNamed(modal.panel, "okButton").visible, "hideFooter removes the whole row")
    }

    function test_focusGoesToCancelButton() {
        const modal = makeModal()
        modal.setOpen()
        verify(Find.childNamed(modal.panel, "cancelButton").activeFocus)
    }

    function test_longTitleElidedWithinRow() {
        const modal = makeModal({ title: "A title far too long for the header row of a narrow window",
                                  windowWidth: 260, closable: true })
        modal.setOpen()
        const title = Find.childWhere(modal.panel, i => i.text === modal.title)
        verify(title.truncated)
        const icon = Find.childNamed(modal.panel, "closeIcon")
        const right = title.mapToItem(modal.panel, title.width, 0).x
        verify(right <= icon.mapToItem(modal.panel, 0, 0).x - 8, "the title ends before the icon row")
    }
}
