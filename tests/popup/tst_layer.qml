import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import QtTest
import Kyrane.Core.Popup
import KyraneTest.Common

// Phases, stack levels, focus trap, keys, mask and motion of KyLayer.
TestCase {
    id: testCase
    name: "Layer"
    width: 800
    height: 600
    visible: true
    when: windowShown

    // Focusable items of the window behind the layers.
    Rectangle { id: behindFirst; width: 40; height: 20; activeFocusOnTab: true }
    Rectangle { id: behindLast; x: 60; width: 40; height: 20; activeFocusOnTab: true }

    // Takes presses and the wheel that reach the window behind the sheets.
    MouseArea {
        id: behindArea

        property int presses: 0
        property int wheels: 0

        y: 500
        width: 800
        height: 100
        acceptedButtons: Qt.AllButtons
        onPressed: presses += 1
        onWheel: function(wheel) { wheels += 1 }
    }

    Component {
        id: layerComponent

        // What a subclass does: a panel placed in the sheet, bound to the motion.
        KyLayer {
            id: layer

            readonly property Item box: panelBox
            readonly property Item first: firstField
            readonly property Item second: secondField
            readonly property Item last: lastField

            panel: panelBox

            Rectangle {
                id: panelBox

                x: 200
                y: 150
                width: 400
                height: 300
                color: "white"
                opacity: layer.motionOpacity
                scale: layer.motionScale
                rotation: layer.motionRotation
                transform: Translate { x: layer.motionX; y: layer.motionY }

                Column {
                    x: 20
                    y: 20
                    spacing: 10
                    Rectangle { id: firstField; width: 100; height: 20; activeFocusOnTab: true }
                    Rectangle { id: secondField; width: 100; height: 20; activeFocusOnTab: true }
                    Rectangle { id: lastField; width: 100; height: 20; activeFocusOnTab: true }
                }
            }
        }
    }

    Component {
        id: emptyLayerComponent
        KyLayer { }
    }

    Component {
        id: popupLayerComponent

        KyLayer {
            id: layer

            readonly property Item field: fieldItem
            readonly property KyAnchoredPopup popup: listPopup
            readonly property Item popupField: popupFieldItem

            panel: panelBox

            Rectangle {
                id: panelBox

                x: 100
                y: 100
                width: 300
                height: 200

                Rectangle {
                    id: fieldItem

                    width: 120
                    height: 30
                    activeFocusOnTab: true

                    KyAnchoredPopup {
                        id: listPopup

                        focus: true
                        contentItem: Rectangle {
                            id: popupFieldItem

                            implicitWidth: 120
                            implicitHeight: 80
                            focus: true
                            activeFocusOnTab: true
                        }
                    }
                }
            }
        }
    }

    Component {
        id: windowComponent

        Window {
            readonly property KyLayer layer: innerLayer

            width: 300
            height: 200
            visible: true

            KyLayer {
                id: innerLayer
                Rectangle { width: 50; height: 20; activeFocusOnTab: true }
            }
        }
    }

    SignalSpy { id: enteredSpy; signalName: "entered" }
    SignalSpy { id: exitedSpy; signalName: "exited" }
    SignalSpy { id: maskSpy; signalName: "maskClicked" }
    SignalSpy { id: escapeSpy; signalName: "escapePressed" }

    function makeLayer(properties) {
        const layer = createTemporaryObject(layerComponent, testCase, properties || {})
        verify(layer)
        for (const spy of [enteredSpy, exitedSpy, maskSpy, escapeSpy]) {
            spy.target = layer
            spy.clear()
        }
        return layer
    }

    function focusItem() {
        return testCase.Window.window.activeFocusItem
    }

    function init() {
        behindFirst.forceActiveFocus()
        behindArea.presses = 0
        behindArea.wheels = 0
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function test_defaults() {
        const layer = makeLayer()
        compare(layer.visible, false, "the layer item takes no room")
        compare(layer.open, false)
        compare(layer.mask, true)
        compare(layer.maskColor, Theme.semantic.backdropBackground)
        compare(layer.phase, "closed")
        compare(layer.shown, false)
        compare(layer.trapFocus, true)
        compare(layer.accessibleTitle, "")
        compare(layer.animation, "none")
        compare(layer.animationSpeed, "fast")
        compare(layer.animationMs, 0)
        compare(layer.slideSide, "top")
        compare(layer.slideDistance, 24)
        compare(layer.sheet.visible, false)
        verify(layer.sheet.parent === testCase.T.Overlay.overlay)
        compare(layer.sheet.width, 800)
        compare(layer.sheet.height, 600)
        verify(layer.box.parent === layer.sheet, "declared objects land on the sheet")
    }

    function test_maskColorFollowsScheme() {
        const layer = makeLayer()
        Theme.scheme = "dark"
        compare(String(layer.maskColor), "#8fffffff")
        Theme.scheme = "light"
        compare(String(layer.maskColor), "#94000000")
    }

    function test_openAndCloseWithoutMotion() {
        const layer = makeLayer()
        const level = LayerStack.serial + 1
        layer.open = true
        compare(layer.phase, "open", "a duration of 0 settles within the assignment")
        compare(enteredSpy.count, 1)
        compare(layer.stackLevel, level)
        compare(layer.sheet.z, LayerStack.sheetLevels([level])[0])
        verify(layer.sheet.visible)
        verify(LayerStack.top(layer))
        verify(layer.first.activeFocus, "the focus enters the sheet")
        verify(layer.previousFocus === behindFirst)

        layer.open = false
        compare(layer.phase, "closed")
        compare(exitedSpy.count, 1)
        verify(!layer.sheet.visible)
        verify(!LayerStack.top(layer))
        verify(behindFirst.activeFocus, "the focus goes back")
        compare(layer.previousFocus, null)
        compare(layer.stackLevel, level, "the level is kept after the exit")
    }

    // The item the focus came from may leave the window while the layer is open
    // (a row removed by its own handler): the layer then gives the focus to the
    // window's content, as when there is nothing to give it back to.
    function test_focusOriginLeftTheWindow_data() {
        return [
            { tag: "taken out of the window", gone: (item) => { item.parent = null } },
            { tag: "destroyed", gone: (item) => { item.destroy() } },
        ]
    }

    function test_focusOriginLeftTheWindow(data) {
        const origin = createTemporaryQmlObject("import QtQuick; Item { width: 20; height: 20; activeFocusOnTab: true }",
                                                testCase)
        origin.forceActiveFocus()
        const layer = makeLayer()
        layer.open = true
        verify(layer.previousFocus === origin)
        data.gone(origin)
        wait(0)
        layer.open = false
        compare(layer.phase, "closed")
        const focused = testCase.Window.activeFocusItem
        verify(!focused || focused.Window.window === testCase.Window.window, "the focus stays in the window")
        for (let item = focused; item; item = item.parent)
            verify(item !== layer.sheet, "the focus leaves the sheet")
    }

    function test_signalHandlersMayReopen() {
        const layer = makeLayer()
        let reopened = false
        const again = function() { if (!reopened) { reopened = true; layer.open = true } }
        layer.exited.connect(again)
        layer.open = true
        layer.open = false
        layer.exited.disconnect(again)
        compare(layer.phase, "open", "exited() came after the state had settled")
        compare(exitedSpy.count, 1)
        compare(enteredSpy.count, 2)
        layer.open = false
    }

    function test_openAtConstruction() {
        const level = LayerStack.serial + 1
        const layer = createTemporaryObject(layerComponent, testCase, { open: true })
        compare(layer.phase, "open")
        compare(layer.stackLevel, level)
        verify(layer.first.activeFocus, "the focus enters once the sheet is in the window")
        verify(layer.previousFocus === behindFirst)
        layer.open = false
        verify(behindFirst.activeFocus)
    }

    // A layer opened where it is declared, as a value or a binding, opens as one
    // opened after creation: once, with the motion it was given, telling the
    // host's own handlers, which are not yet connected while it is being made.
    property bool declaredOpen: true
    property string declaredAnimation: "fade"

    function test_declaredOpen_data() {
        return [
            { tag: "value", declaration: "open: true" },
            { tag: "binding", declaration: "open: testCase.declaredOpen" },
            { tag: "set later", declaration: "mask: true", later: true },
            { tag: "value, motion", declaration: "open: true; animation: \"fade\"", moves: true },
            { tag: "value, motion bound", declaration: "animation: testCase.declaredAnimation; open: true", moves: true },
            { tag: "binding, motion bound", declaration: "open: testCase.declaredOpen; animation: testCase.declaredAnimation",
              moves: true },
            { tag: "set later, motion", declaration: "animation: \"fade\"", later: true, moves: true }
        ]
    }

    function test_declaredOpen(data) {
        const host = Qt.createQmlObject("import QtQuick; import Kyrane.Core.Popup; Item {"
                                        + " property alias layerItem: layer; property int enters: 0; property int exits: 0;"
                                        + " KyLayer { id: layer; panel: panelBox; " + data.declaration + ";"
                                        + " onEntered: parent.enters += 1; onExited: parent.exits += 1;"
                                        + " Rectangle { id: panelBox; x: 100; y: 100; width: 200; height: 100;"
                                        + " opacity: layer.motionOpacity;"
                                        + " Rectangle { objectName: \"field\"; width: 50; height: 20; activeFocusOnTab: true } } } }",
                                        testCase, "declaredLayer")
        const layer = host.layerItem
        if (data.later)
            layer.open = true
        compare(layer.phase, data.moves ? "opening" : "open", "the entrance runs with the given motion")
        compare(layer.motionOpacity < 1, data.moves === true, "starting from the closed pose")
        tryCompare(layer, "phase", "open")
        tryCompare(host, "enters", 1)
        compare(layer.motionOpacity, 1)
        tryVerify(() => focusItem() && focusItem().objectName === "field", 1000, "the focus goes into the sheet")
        wait(50)
        compare(host.enters, 1, "one entrance")
        compare(host.exits, 0)
        layer.open = false
        tryCompare(host, "exits", 1)
        host.destroy()
    }

    function test_laterLayerIsAbove() {
        const lower = makeLayer()
        const upper = createTemporaryObject(layerComponent, testCase)
        lower.open = true
        upper.open = true
        verify(upper.stackLevel > lower.stackLevel)
        verify(upper.sheet.z > lower.sheet.z)
        verify(LayerStack.top(upper))
        lower.open = false
        lower.open = true
        verify(lower.sheet.z > upper.sheet.z, "reopening draws above the other layer")
        verify(LayerStack.top(lower))
        lower.open = false
        upper.open = false
    }

    // Levels grow without end; sheets must still stay under the full-screen
    // viewer (150) and the toasts (200), in stack order.
    function test_zBandAfterManyOpenings() {
        const base = makeLayer()
        const other = createTemporaryObject(layerComponent, testCase)
        base.open = true
        let previousLevel = base.stackLevel
        while (LayerStack.serial < 120) {
            other.open = true
            verify(other.stackLevel === previousLevel + 1, "every opening raises the level by one")
            previousLevel = other.stackLevel
            verify(other.sheet.z > base.sheet.z, "level " + other.stackLevel)
            verify(other.sheet.z <= 149 && base.sheet.z >= 101, "level " + other.stackLevel)
            if (other.stackLevel < 50)
                compare(other.sheet.z, 100 + other.stackLevel)
            other.open = false
        }
        verify(other.stackLevel >= 120)
        compare(base.sheet.z, 101, "alone at the bottom of the band")

        const third = createTemporaryObject(layerComponent, testCase)
        other.open = true
        third.open = true
        compare([base.sheet.z, other.sheet.z, third.sheet.z], [101, 102, 103])
        base.open = false
        compare([other.sheet.z, third.sheet.z], [101, 102], "closing renumbers the rest")
        other.open = false
        other.open = true
        compare([third.sheet.z, other.sheet.z], [101, 102], "a reopened layer goes on top")
        other.open = false
        third.open = false
    }

    function test_focusTrap_data() {
        return [
            { tag: "Tab from the last item", start: "last", key: Qt.Key_Tab, modifiers: Qt.NoModifier, end: "first" },
            { tag: "Tab from the middle", start: "second", key: Qt.Key_Tab, modifiers: Qt.NoModifier, end: "last" },
            { tag: "Shift+Tab from the first item", start: "first", key: Qt.Key_Tab, modifiers: Qt.ShiftModifier, end: "last" },
            { tag: "Backtab from the first item", start: "first", key: Qt.Key_Backtab, modifiers: Qt.NoModifier, end: "last" },
            { tag: "Shift+Tab from the middle", start: "second", key: Qt.Key_Tab, modifiers: Qt.ShiftModifier, end: "first" },
            { tag: "Shift+Tab after a wrap", start: "last", key: Qt.Key_Tab, modifiers: Qt.NoModifier,
              then: Qt.ShiftModifier, end: "last" },
            { tag: "Tab after a backward wrap", start: "first", key: Qt.Key_Tab, modifiers: Qt.ShiftModifier,
              then: Qt.NoModifier, end: "first" },
        ]
    }

    function test_focusTrap(data) {
        const layer = makeLayer()
        layer.open = true
        layer[data.start].forceActiveFocus()
        keyClick(data.key, data.modifiers)
        if (data.then !== undefined)
            keyClick(Qt.Key_Tab, data.then)
        verify(layer[data.end].activeFocus, "focus is on " + focusItem())
        layer.open = false
    }

    function test_tabOnTheSheetItself_data() {
        return [
            { tag: "trapping Tab", trap: true, modifiers: Qt.NoModifier, end: "first" },
            { tag: "trapping Shift+Tab", trap: true, modifiers: Qt.ShiftModifier, end: "last" },
            { tag: "not trapping", trap: false, modifiers: Qt.NoModifier, end: "" },
        ]
    }

    function test_tabOnTheSheetItself(data) {
        const layer = makeLayer({ trapFocus: data.trap })
        layer.open = true
        layer.first.focus = false
        verify(focusItem() === layer.sheet, "the sheet itself holds the focus")
        keyClick(Qt.Key_Tab, data.modifiers)
        if (data.end)
            verify(layer[data.end].activeFocus)
        else
            verify(layer.sheet.activeFocus && focusItem() === layer.sheet, "Tab moves nothing")
        layer.open = false
    }

    function test_moveTabFocusEntryPoint() {
        const layer = makeLayer()
        layer.open = true
        layer.last.forceActiveFocus()
        const entry = layer.sheet.__kyraneMoveTabFocus
        compare(typeof entry, "function")
        compare(entry(true), true, "called without a receiver")
        verify(layer.first.activeFocus)
        compare(entry(false), true)
        verify(layer.last.activeFocus)
        layer.trapFocus = false
        compare(entry(true), false)
        verify(layer.last.activeFocus, "nothing moved")
        layer.trapFocus = true
        const upper = createTemporaryObject(layerComponent, testCase)
        upper.open = true
        compare(entry(true), false, "only the top layer answers")
        upper.open = false
        layer.open = false
    }

    function test_noTrap() {
        const layer = makeLayer({ trapFocus: false })
        layer.open = true
        verify(layer.first.activeFocus, "the focus still enters the sheet")
        behindLast.forceActiveFocus()
        verify(behindLast.activeFocus, "the focus may leave")
        layer.open = false
        verify(behindFirst.activeFocus, "and is handed back on closing")
    }

    function test_openingSkipsUnreachableItems_data() {
        return [
            { tag: "hidden", property: "visible" },
            { tag: "disabled", property: "enabled" },
            { tag: "not on Tab", property: "activeFocusOnTab" },
        ]
    }

    // The opening focuses the first item Tab can reach, as the Tab chain orders them.
    function test_openingSkipsUnreachableItems(data) {
        const layer = makeLayer({})
        layer.first[data.property] = false
        layer.open = true
        verify(layer.second.activeFocus)
        layer.open = false
        layer.second.parent.enabled = false
        layer.open = true
        verify(layer.sheet.activeFocus && focusItem() === layer.sheet, "a disabled branch is closed to the walk")
        layer.open = false
    }

    function test_sheetWithoutFocusableItems() {
        const layer = createTemporaryObject(emptyLayerComponent, testCase)
        escapeSpy.target = layer
        escapeSpy.clear()
        layer.open = true
        verify(layer.sheet.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(focusItem() === layer.sheet, "Tab leaves the focus on the sheet")
        keyClick(Qt.Key_Escape)
        compare(escapeSpy.count, 1)
        layer.open = false
    }

    function test_escape() {
        const layer = makeLayer()
        layer.open = true
        keyClick(Qt.Key_Escape)
        compare(escapeSpy.count, 1)
        compare(layer.phase, "open", "the layer only reports Escape")
        keyClick(Qt.Key_A)
        compare(escapeSpy.count, 1)
        layer.open = false
    }

    function test_maskClicks_data() {
        return [
            { tag: "left beside the panel", x: 50, y: 50, button: Qt.LeftButton, panel: true, count: 1 },
            { tag: "right beside the panel", x: 750, y: 300, button: Qt.RightButton, panel: true, count: 1 },
            { tag: "middle beside the panel", x: 400, y: 520, button: Qt.MiddleButton, panel: true, count: 1 },
            { tag: "on the panel", x: 500, y: 400, button: Qt.LeftButton, panel: true, count: 0 },
            { tag: "on the panel's corner", x: 201, y: 151, button: Qt.RightButton, panel: true, count: 0 },
            { tag: "no panel", x: 500, y: 400, button: Qt.LeftButton, panel: false, count: 1 },
        ]
    }

    function test_maskClicks(data) {
        const layer = makeLayer()
        if (!data.panel)
            layer.panel = null
        layer.open = true
        mouseClick(layer.sheet, data.x, data.y, data.button)
        compare(maskSpy.count, data.count)
        compare(behindArea.presses, 0, "nothing behind the mask is pressed")
        layer.open = false
    }

    function test_maskClickFollowsPanelTransform() {
        const layer = makeLayer()
        layer.open = true
        layer.box.scale = 0.5
        mouseClick(layer.sheet, 220, 170)
        compare(maskSpy.count, 1, "the scaled panel no longer covers its old corner")
        mouseClick(layer.sheet, 400, 300)
        compare(maskSpy.count, 1)
        layer.open = false
    }

    function test_wheelAndPressesBehind_data() {
        return [
            { tag: "with mask", mask: true, reach: 0, maskClicks: 1 },
            { tag: "without mask", mask: false, reach: 1, maskClicks: 0 },
        ]
    }

    function test_wheelAndPressesBehind(data) {
        const layer = makeLayer({ mask: data.mask })
        layer.open = true
        mouseWheel(layer.sheet, 400, 550, 0, -120)
        compare(behindArea.wheels, data.reach)
        mouseClick(layer.sheet, 400, 550)
        compare(behindArea.presses, data.reach)
        compare(maskSpy.count, data.maskClicks)
        layer.open = false
    }

    // The move counts as backward when the new focus item comes just before
    // the last one seen inside the sheet, as after Shift+Tab on its first item.
    function test_trapBringsFocusBack_data() {
        return [
            { tag: "far from the sheet", target: "behindFirst", end: "first" },
            { tag: "just before the sheet", target: "behindLast", end: "last" },
        ]
    }

    function test_trapBringsFocusBack(data) {
        const layer = makeLayer({ mask: false })
        layer.open = true
        compare(layer.lastContainedFocus, layer.first)
        const target = data.target === "behindFirst" ? behindFirst : behindLast
        target.forceActiveFocus()
        verify(layer[data.end].activeFocus, "focus is on " + focusItem())
        compare(layer.adjustingFocus, false)
        layer.open = false
    }

    function test_twoLayers() {
        const lower = makeLayer()
        const upper = createTemporaryObject(layerComponent, testCase)
        lower.open = true
        lower.second.forceActiveFocus()
        upper.open = true
        verify(upper.first.activeFocus)
        verify(upper.previousFocus === lower.second)
        upper.last.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(upper.first.activeFocus, "the upper layer traps")
        lower.first.forceActiveFocus()
        verify(upper.first.activeFocus || upper.second.activeFocus, "focus in the lower sheet is sent back up")
        upper.open = false
        verify(lower.second.activeFocus, "closing the upper layer gives the focus back")

        upper.open = true
        const focused = focusItem()
        lower.open = false
        verify(focusItem() === focused, "closing the lower layer changes no focus")
        verify(LayerStack.top(upper))
        upper.open = false
    }

    function test_handBackWhenPreviousFocusIsGone_data() {
        return [
            { tag: "hidden, another layer open", breakIt: "hide", other: true },
            { tag: "disabled, another layer open", breakIt: "disable", other: true },
            { tag: "hidden, no other layer", breakIt: "hide", other: false },
            { tag: "disabled, no other layer", breakIt: "disable", other: false },
            { tag: "destroyed, no other layer", breakIt: "destroy", other: false },
        ]
    }

    function test_handBackWhenPreviousFocusIsGone(data) {
        const lower = makeLayer()
        const upper = createTemporaryObject(layerComponent, testCase)
        if (data.other) {
            lower.open = true
            lower.second.forceActiveFocus()
        } else if (data.breakIt === "destroy") {
            createTemporaryQmlObject('import QtQuick; Item { activeFocusOnTab: true }', testCase).forceActiveFocus()
        } else {
            behindLast.forceActiveFocus()
        }
        upper.open = true
        upper.last.forceActiveFocus()
        const previous = upper.previousFocus
        if (data.breakIt === "hide")
            previous.visible = false
        else if (data.breakIt === "disable")
            previous.enabled = false
        else
            previous.destroy()
        wait(0)
        upper.open = false
        if (data.other) {
            verify(lower.first.activeFocus, "the next layer's first focusable item: " + focusItem())
        } else {
            // Keys must not reach the closed sheet's items any more.
            verify(focusItem() === testCase.Window.window.contentItem, "focus is on " + focusItem())
            verify(!upper.sheet.activeFocus && !upper.last.activeFocus)
        }
        if (previous) {
            previous.visible = true
            previous.enabled = true
        }
        lower.open = false
    }

    function test_popupInsideLayerKeepsFocus() {
        const layer = createTemporaryObject(popupLayerComponent, testCase)
        layer.open = true
        verify(layer.field.activeFocus)
        layer.popup.open()
        layer.popupField.forceActiveFocus()
        verify(layer.popupField.activeFocus, "focus is on " + focusItem())
        verify(layer.popup.z > layer.sheet.z, "drawn above the sheet it was opened from")
        verify(layer.popup.z < layer.sheet.z + 1, "and below the next layer")
        layer.popup.close()
        compare(layer.popup.z, 0)
        layer.open = false
    }

    // Each window keeps its own top layer: one opened in a second window
    // leaves the first window's trap holding its own sheet.
    function test_secondWindow() {
        const lower = makeLayer()
        lower.open = true
        const other = createTemporaryObject(windowComponent, testCase)
        other.layer.open = true
        verify(LayerStack.top(other.layer))
        verify(LayerStack.top(lower), "the first window keeps its top")
        behindLast.forceActiveFocus()
        verify(!behindLast.activeFocus, "the first window's trap holds")
        other.layer.open = false
        verify(LayerStack.top(lower))
        lower.first.forceActiveFocus()
        behindLast.forceActiveFocus()
        verify(!behindLast.activeFocus, "and still does")
        lower.open = false
    }

    function test_outsideAnyWindow() {
        const layer = createTemporaryObject(layerComponent, null)
        enteredSpy.target = layer
        exitedSpy.target = layer
        enteredSpy.clear()
        exitedSpy.clear()
        compare(layer.sheet.parent, null)
        compare(layer.sheet.width, 0)
        compare(layer.sheet.height, 0)
        layer.open = true
        compare(layer.phase, "open")
        compare(layer.previousFocus, null)
        layer.open = false
        compare([enteredSpy.count, exitedSpy.count], [1, 1])
        layer.parent = testCase
        compare(layer.sheet.width, 800, "the sheet follows the item into a window")
    }

    function test_destroyWhileOpen() {
        const layer = layerComponent.createObject(testCase, { animation: "fade" })
        exitedSpy.target = layer
        exitedSpy.clear()
        layer.open = true
        verify(LayerStack.top(layer))
        const sheet = layer.sheet
        layer.destroy()
        tryVerify(function() { return !LayerStack.top(layer) && LayerStack.latest() !== layer })
        for (const item of LayerStack.layers)
            verify(item !== null)
        compare(exitedSpy.count, 0)
    }

    // --- motion ---

    function test_durations_data() {
        return [
            { tag: "none", animation: "none", speed: "slow", ms: 0 },
            { tag: "fade default", animation: "fade", speed: "fast", ms: 150 },
            { tag: "x-fast", animation: "zoom", speed: "x-fast", ms: 100 },
            { tag: "medium", animation: "zoom", speed: "medium", ms: 250 },
            { tag: "slow", animation: "zoom", speed: "slow", ms: 350 },
            { tag: "x-slow", animation: "fade", speed: "x-slow", ms: 500 },
            { tag: "unknown speed", animation: "fade", speed: "glacial", ms: 150 },
            { tag: "reveal", animation: "reveal-left", speed: "medium", ms: 250 },
        ]
    }

    function test_durations(data) {
        const layer = makeLayer({ animation: data.animation, animationSpeed: data.speed })
        compare(layer.animationMs, data.ms)
        Theme.reducedMotion = true
        compare(layer.animationMs, 0)
    }

    function test_closedPoses_data() {
        return [
            { tag: "fade", animation: "fade", side: "top", pose: { opacity: 0 } },
            { tag: "fade-scale", animation: "fade-scale", side: "top", pose: { opacity: 0, scale: 0.95 } },
            { tag: "pop", animation: "pop", side: "top", pose: { opacity: 0, scale: 0.9 } },
            { tag: "flip-y", animation: "flip-y", side: "top", pose: { opacity: 0, ry: -90 } },
            { tag: "spin", animation: "spin", side: "top", pose: { opacity: 0, scale: 0.8, rotation: -180 } },
            { tag: "bounce ignores the side", animation: "bounce", side: "left", pose: { opacity: 0, y: -24 } },
            { tag: "slide from the left", animation: "slide", side: "left", pose: { x: -24 } },
            { tag: "slide, unlisted side", animation: "slide", side: "nowhere", pose: { y: 24 } },
            { tag: "slide-fade-right", animation: "slide-fade-right", side: "top", pose: { opacity: 0, x: 24 } },
            { tag: "reveal", animation: "reveal-bottom", side: "top", pose: { reveal: 0 } },
        ]
    }

    function test_closedPoses(data) {
        const layer = makeLayer({ animation: data.animation, slideSide: data.side, animationSpeed: "x-slow" })
        layer.open = true
        const expected = { opacity: 1, scale: 1, x: 0, y: 0, rx: 0, ry: 0, rotation: 0, reveal: 1 }
        for (const key in data.pose)
            expected[key] = data.pose[key]
        const actual = { opacity: layer.motionOpacity, scale: layer.motionScale, x: layer.motionX,
                         y: layer.motionY, rx: layer.motionRotationX, ry: layer.motionRotationY,
                         rotation: layer.motionRotation, reveal: layer.motionReveal }
        compare(actual, expected, "the entrance starts from the closed pose")
        compare(layer.phase, "opening")
        compare(layer.motionTarget.opacity, 1)
        Theme.reducedMotion = true
    }

    function test_fadeEntranceAndExit() {
        const layer = makeLayer({ animation: "fade", animationSpeed: "slow" })
        layer.open = true
        compare(layer.phase, "opening")
        compare(layer.shown, true)
        compare(layer.motionOpacity, 0)
        tryVerify(function() { return layer.motionOpacity > 0.2 && layer.motionOpacity < 0.9 }, 1000)
        compare(layer.sheet.children[0].opacity, layer.motionOpacity, "the mask fades with the panel")
        tryCompare(layer, "phase", "open", 1000)
        compare(enteredSpy.count, 1)
        layer.open = false
        compare(layer.phase, "closing")
        verify(layer.sheet.visible, "the sheet stays shown during the exit")
        verify(LayerStack.top(layer))
        tryCompare(layer, "phase", "closed", 1000)
        compare(exitedSpy.count, 1)
        compare(layer.motionOpacity, 1, "neutral again after the exit")
    }

    function sampleWhile(layer, property, phase) {
        const values = []
        const record = function() { values.push(layer[property]) }
        layer[property + "Changed"].connect(record)
        tryVerify(function() { return layer.phase !== phase }, 2000)
        layer[property + "Changed"].disconnect(record)
        return values
    }

    function test_popOvershootsOnTheWayInOnly() {
        const layer = makeLayer({ animation: "pop", animationSpeed: "x-slow" })
        layer.open = true
        const entering = sampleWhile(layer, "motionScale", "opening")
        verify(Math.max.apply(null, entering) > 1.001, "the scale overshoots 1")
        layer.open = false
        const leaving = sampleWhile(layer, "motionScale", "closing")
        verify(leaving.length > 2)
        verify(Math.max.apply(null, leaving.slice(0, -1)) <= 1, "no overshoot on the way out")
    }

    function test_bounceFallsWithBounces() {
        const layer = makeLayer({ animation: "bounce", animationSpeed: "x-slow" })
        layer.open = true
        compare(layer.motionY, -24)
        const falling = sampleWhile(layer, "motionY", "opening")
        let turns = 0
        for (let i = 1; i < falling.length; ++i) {
            if (falling[i] < falling[i - 1] - 0.01)
                turns += 1
        }
        verify(turns > 0, "the panel bounces back up on the way in")
        layer.open = false
        const rising = sampleWhile(layer, "motionY", "closing")
        for (let i = 1; i < rising.length - 1; ++i)
            verify(rising[i] <= rising[i - 1] + 0.001, "rises back smoothly")
    }

    function test_slideKeepsMaskAtFullStrength() {
        const layer = makeLayer({ animation: "slide", slideSide: "left", animationSpeed: "medium" })
        layer.open = true
        compare(layer.motionX, -24)
        compare(layer.motionOpacity, 1)
        compare(layer.sheet.children[0].opacity, 1)
        tryCompare(layer, "phase", "open", 1000)
        compare(layer.motionX, 0)
    }

    function test_revealRight() {
        const layer = makeLayer({ animation: "reveal-right", animationSpeed: "slow" })
        const viewport = layer.sheet.children[1]
        verify(layer.box.parent !== layer.sheet && layer.box.parent.parent === viewport,
               "the panel is in the reveal viewport")
        compare(layer.revealSide, "right")
        layer.open = true
        compare(viewport.width, 0)
        const widths = []
        while (layer.phase === "opening") {
            widths.push(viewport.width)
            compare(viewport.x + viewport.width, 600, "grows leftward from the panel's right edge")
            compare(viewport.height, 300)
            compare(layer.box.x, 200)
            const last = viewport.width
            tryVerify(function() { return viewport.width !== last || layer.phase !== "opening" })
        }
        verify(widths.length > 3)
        verify(widths[2] > widths[1] && widths[1] >= widths[0])
        compare(layer.phase, "open")
        compare(viewport.width, 400)
        compare(layer.box.x, 200, "the panel itself never moves")
        compare(layer.box.mapToItem(layer.sheet, 0, 0), Qt.point(200, 150))
        layer.animation = "fade"
        verify(layer.box.parent === layer.sheet, "back on the sheet at once")
    }

    function test_revealViewportGeometry_data() {
        return [
            { tag: "left", animation: "reveal-left", rect: [200, 150, 200, 300] },
            { tag: "right", animation: "reveal-right", rect: [400, 150, 200, 300] },
            { tag: "top", animation: "reveal-top", rect: [200, 150, 400, 150] },
            { tag: "bottom", animation: "reveal-bottom", rect: [200, 300, 400, 150] },
            { tag: "plain reveal from slideSide", animation: "reveal", rect: [200, 150, 400, 150] },
        ]
    }

    function test_revealViewportGeometry(data) {
        const layer = makeLayer({ animation: data.animation })
        const viewport = layer.sheet.children[1]
        layer.motionReveal = 0.5
        compare([viewport.x, viewport.y, viewport.width, viewport.height], data.rect)
    }

    function test_closeDuringEntranceTurnsBack() {
        const layer = makeLayer({ animation: "fade", animationSpeed: "x-slow" })
        layer.open = true
        tryVerify(function() { return layer.motionOpacity > 0.3 }, 1000)
        const closedAt = Date.now()
        layer.open = false
        compare(layer.phase, "closing")
        const reached = layer.motionOpacity
        verify(reached > 0.3 && reached < 1, "turns back from the pose reached")
        tryCompare(layer, "phase", "closed")
        // A lower bound only, so a slow machine cannot fail it.
        verify(Date.now() - closedAt >= layer.animationMs * 0.9, "the exit takes the full duration")
        compare(enteredSpy.count, 0)
        compare(exitedSpy.count, 1)
    }

    function test_reopenDuringExit() {
        const layer = makeLayer({ animation: "fade", animationSpeed: "x-slow" })
        layer.open = true
        layer.second.forceActiveFocus()
        tryCompare(layer, "phase", "open", 1000)
        const firstLevel = layer.stackLevel
        layer.open = false
        tryVerify(function() { return layer.motionOpacity < 0.7 }, 1000)
        const reached = layer.motionOpacity
        layer.open = true
        compare(layer.phase, "opening")
        verify(Math.abs(layer.motionOpacity - reached) < 0.05, "no jump back to the closed pose")
        verify(layer.stackLevel > firstLevel)
        verify(layer.previousFocus === behindFirst, "the first opening's focus is kept")
        verify(layer.last.activeFocus, "the reopening moves the focus from the second item on to the next")
        tryCompare(layer, "phase", "open", 1000)
        compare(exitedSpy.count, 0)
        compare(enteredSpy.count, 2)
        compare(layer.motionOpacity, 1)
        Theme.reducedMotion = true
        layer.open = false
        verify(behindFirst.activeFocus)
    }

    function test_reducedMotionEndsMotion_data() {
        return [
            { tag: "during the entrance", open: true, phase: "open", entered: 1, exited: 0 },
            { tag: "during the exit", open: false, phase: "closed", entered: 1, exited: 1 },
        ]
    }

    function test_reducedMotionEndsMotion(data) {
        const layer = makeLayer({ animation: "zoom", animationSpeed: "x-slow" })
        layer.open = true
        if (!data.open) {
            tryCompare(layer, "phase", "open", 1000)
            layer.open = false
        }
        tryVerify(function() { return layer.motionOpacity > 0 && layer.motionOpacity < 1 })
        compare(layer.phase, data.open ? "opening" : "closing", "caught in motion")
        Theme.reducedMotion = true
        compare(layer.phase, data.phase)
        compare(enteredSpy.count, data.entered)
        compare(exitedSpy.count, data.exited)
        compare([layer.motionOpacity, layer.motionScale], [1, 1])
        Theme.reducedMotion = false
        compare(layer.phase, data.phase, "switching back does nothing")
    }

    // A pose a host hands to applyMotion() is read field by field: one that
    // is no record (nested thousands deep, sparse of a billion, a throwing
    // getter) stands neutral, nothing ends the process or throws; a record's
    // fields place the surface. focusContent() of what is no window does nothing.
    function test_hostilePoses_data() {
        const sparse = Hostile.sparse()
        let deepRecord = { opacity: 0.5 }
        for (let i = 0; i < 10000; ++i)
            deepRecord = { child: deepRecord }
        return Hostile.rows([{ tag: "sparse list of 1e9", value: sparse },
                             { tag: "10,000 deep record", value: deepRecord },
                             { tag: "null", value: null }, { tag: "undefined", value: undefined }])
    }

    function test_hostilePoses(data) {
        const layer = makeLayer()
        layer.applyMotion({ opacity: 0.25, x: 12 })
        compare([layer.motionOpacity, layer.motionX], [0.25, 12])
        Pace.within(testCase, "the pose", () => layer.applyMotion(data.value), () => layer.applyMotion(Hostile.baselineFor(data.value, { opacity: 0.5 })))
        layer.applyMotion(data.value)
        compare([layer.motionOpacity, layer.motionScale, layer.motionX, layer.motionY], [1, 1, 0, 0])
        layer.focusContent(data.value)
    }

    function test_unsupportedAnimation() {
        const layer = makeLayer()
        ignoreWarning("KyLayer: unsupported animation wobble")
        layer.animation = "wobble"
        compare(layer.animationSupported, false)
        compare(layer.animationMs, 150)
        layer.open = true
        compare(layer.phase, "opening")
        compare(layer.motionOpacity, 1, "the panel does not move")
        tryCompare(layer, "phase", "open", 1000)
        compare(enteredSpy.count, 1)
        layer.animation = "fade"
        compare(layer.animationSupported, true)
        Theme.reducedMotion = true
        layer.open = false
    }
}
