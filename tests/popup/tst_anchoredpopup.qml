import QtQuick
import QtQuick.Templates as T
import QtTest
import Kyrane.Core.Popup

// KyAnchoredPopup in a real 800 x 600 window: anchor resolution, placement
// against the overlay, the events that re-place it, and its default look.
TestCase {
    id: testCase
    name: "AnchoredPopup"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Rectangle {
        id: anchorBox
        x: 100
        y: 100
        width: 120
        height: 32
        color: "lightgray"
    }

    Rectangle {
        id: otherBox
        x: 400
        y: 300
        width: 60
        height: 20
    }

    KyLayer {
        id: layer

        Rectangle {
            id: sheetAnchor

            x: 300
            y: 200
            width: 100
            height: 24
        }
    }

    Component {
        id: popupComponent

        KyAnchoredPopup {
            contentItem: Item {
                implicitWidth: 200
                implicitHeight: 150
            }
        }
    }

    // An anchor in a clipping view over most of the window, scrolled so the
    // anchor stands at (150, 300).
    Component {
        id: viewComponent

        Flickable {
            readonly property Item anchorItem: anchorInView
            readonly property KyAnchoredPopup popup: viewPopup

            x: 50
            y: 50
            width: 700
            height: 520
            clip: true
            contentWidth: 1500
            contentHeight: 3000
            contentY: 1150

            Rectangle {
                id: anchorInView

                x: 100
                y: 1400
                width: 120
                height: 32

                KyAnchoredPopup {
                    id: viewPopup

                    contentItem: Item {
                        implicitWidth: 200
                        implicitHeight: 150
                    }
                }
            }
        }
    }

    function makePopup(properties) {
        const popup = createTemporaryObject(popupComponent, anchorBox, properties || {})
        verify(popup)
        return popup
    }

    function placeAnchor(x, y, w, h) {
        anchorBox.x = x
        anchorBox.y = y
        anchorBox.width = w
        anchorBox.height = h
    }

    // The window applies a new size on a later event.
    function resizeWindow(w, h) {
        const window = testCase.Window.window
        const overlay = testCase.T.Overlay.overlay
        window.width = w
        window.height = h
        tryCompare(overlay, "width", w)
        tryCompare(overlay, "height", h)
    }

    function init() {
        placeAnchor(100, 100, 120, 32)
        resizeWindow(800, 600)
    }

    function test_defaults() {
        const popup = makePopup()
        verify(popup.anchor === anchorBox, "the item it is declared in")
        verify(popup.parent === anchorBox)
        compare(popup.placement, "bottom-start")
        compare(popup.gap, 0)
        compare(popup.matchWidth, false)
        compare(popup.flipEnabled, true)
        compare(popup.actualPlacement, "bottom-start")
        compare(popup.anchorRect, Qt.rect(0, 0, 0, 0))
        compare(popup.modal, false)
        compare(popup.dim, false)
        compare(popup.padding, 0)
        compare(popup.focus, false)
        compare(popup.z, 0)
        compare(popup.closePolicy, T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside)
        compare([popup.width, popup.height], [200, 150])
    }

    // The triggered popup's calls are its own: a plain anchored popup offers none.
    function test_triggeredCallsAreNotOffered_data() {
        return ["requestOpen", "requestClose", "setOpen", "setClose", "interactiveItem", "toPlacement",
                "hasClickSignal", "reportsHover"].map(name => ({ tag: name, name: name }))
    }

    function test_triggeredCallsAreNotOffered(data) {
        const popup = makePopup()
        compare(typeof popup[data.name], "undefined")
    }

    function test_defaultLook() {
        const popup = makePopup()
        const surface = popup.background
        compare(surface.children.length, 0, "one item draws shadow and surface")
        compare(surface.shadow, true)
        compare(String(surface.shadowColor), String(Foundation.colorBlackAlpha6))
        compare(surface.radius, 3)
        compare(surface.color, Theme.semantic.backgroundDefault)
        compare(surface.borderColor, Theme.semantic.borderSubtle)
        compare(surface.borderWidth, 1)
        compare(surface.arrowRect, Qt.rect(0, 0, 0, 0))
        Theme.scheme = "dark"
        compare(surface.color, Theme.semantic.backgroundDefault)
        verify(String(surface.color) !== String(Theme.lightTokens.backgroundDefault))
        Theme.scheme = "light"
    }

    function test_placement_data() {
        return [
            { tag: "flip keeps the alignment", anchor: [100, 550, 120, 32], placement: "bottom-start", gap: 4,
              x: 0, y: -154, result: "top-start" },
            { tag: "right-aligned", anchor: [700, 100, 80, 30], placement: "bottom-end", gap: 0,
              x: -120, y: 30, result: "bottom-end" },
            { tag: "clamped at the right edge", anchor: [750, 100, 40, 30], placement: "bottom-start", gap: 0,
              x: -150, y: 30, result: "bottom-start" },
            { tag: "left of the anchor", anchor: [400, 200, 40, 30], placement: "left", gap: 8,
              x: -208, y: -60, result: "left" },
        ]
    }

    function test_placement(data) {
        placeAnchor(data.anchor[0], data.anchor[1], data.anchor[2], data.anchor[3])
        const popup = makePopup({ placement: data.placement, gap: data.gap })
        popup.open()
        compare(popup.visible, true, "open() shows it at once")
        compare([popup.x, popup.y, popup.actualPlacement], [data.x, data.y, data.result])
        compare(popup.anchorRect, Qt.rect(data.anchor[0], data.anchor[1], data.anchor[2], data.anchor[3]))
        const drawn = popup.contentItem.mapToItem(null, 0, 0)
        compare([drawn.x, drawn.y], [data.anchor[0] + data.x, data.anchor[1] + data.y], "drawn where it was placed")
    }

    function test_noRoomOnEitherSide() {
        resizeWindow(800, 300)
        placeAnchor(10, 140, 100, 20)
        const popup = createTemporaryObject(popupComponent, anchorBox, { placement: "bottom" })
        popup.contentItem.implicitWidth = 100
        popup.contentItem.implicitHeight = 200
        popup.open()
        compare([popup.x, popup.y, popup.actualPlacement], [0, -40, "bottom"], "covers the anchor")
    }

    function test_flipDisabled() {
        placeAnchor(100, 550, 120, 32)
        const popup = makePopup({ flipEnabled: false, gap: 4 })
        popup.open()
        compare([popup.y, popup.actualPlacement], [-100, "bottom-start"], "stays below, clamped upwards")
    }

    function test_neverShownReportsDefault() {
        const popup = makePopup({ placement: "right" })
        compare(popup.actualPlacement, "bottom-start")
        popup.reposition()
        compare(popup.actualPlacement, "right", "reposition() may be called at any time")
    }

    function test_placementChangeWhileHidden() {
        placeAnchor(100, 300, 120, 32)
        const popup = makePopup({ placement: "bottom" })
        popup.open()
        const below = popup.y
        popup.close()
        popup.placement = "top"
        compare(popup.y, below, "not re-placed while hidden")
        compare(popup.actualPlacement, "bottom")
        popup.open()
        compare([popup.y, popup.actualPlacement], [-150, "top"])
    }

    function test_repositionTriggersWhileVisible_data() {
        return [
            { tag: "placement", change: function(popup) { popup.placement = "right-start" }, x: 120, y: 0 },
            { tag: "gap", change: function(popup) { popup.gap = 6 }, x: 0, y: 38 },
            { tag: "anchor moves to the right edge", change: function(popup) { anchorBox.x = 700 }, x: -100, y: 32 },
            { tag: "anchor moves near the bottom", change: function(popup) { anchorBox.y = 500 }, x: 0, y: -150 },
            { tag: "anchor grows", change: function(popup) { anchorBox.height = 50 }, x: 0, y: 50 },
            { tag: "popup grows", change: function(popup) { popup.contentItem.implicitHeight = 480 }, x: 0, y: 20 },
            { tag: "window shrinks", change: function(popup) { resizeWindow(250, 600) }, x: -50, y: 32 },
        ]
    }

    function test_repositionTriggersWhileVisible(data) {
        const popup = makePopup()
        popup.open()
        compare([popup.x, popup.y], [0, 32])
        data.change(popup)
        compare([popup.width, popup.height], [200, data.tag === "popup grows" ? 480 : 150], "never squeezed")
        compare([popup.x, popup.y], [data.x, data.y])
    }

    function test_ancestorMoveCarriesThePopup() {
        const popup = makePopup()
        popup.open()
        const before = popup.contentItem.mapToItem(null, 0, 0)
        compare([before.x, before.y], [100, 132])
        otherBox.x = 420
        anchorBox.parent = otherBox
        anchorBox.x = 0
        anchorBox.y = 20
        const after = popup.contentItem.mapToItem(null, 0, 0)
        compare([after.x, after.y], [420, 352], "follows at its last offset")
        otherBox.x = 500
        const moved = popup.contentItem.mapToItem(null, 0, 0)
        compare([moved.x, moved.y], [500, 352], "an ancestor's move carries it along")
        compare([popup.x, popup.y], [0, 32])
        anchorBox.parent = testCase
        otherBox.x = 400
    }

    // As an ancestor scrolls or moves, the popup keeps the offset its opening
    // gave it, wherever that takes it, with its size: no new flip, clamp or cut.
    // reposition() places it again.
    function test_ancestorMoveKeepsTheOffset_data() {
        return [
            { tag: "scrolled towards the bottom edge", placement: "bottom-start",
              move: (view) => { view.contentY -= 220 }, drawn: [150, 552], again: [0, -150] },
            { tag: "scrolled towards the top edge", placement: "top-start",
              move: (view) => { view.contentY += 200 }, drawn: [150, -50], again: [0, 32] },
            { tag: "carried past the right edge by its container", placement: "bottom-start",
              move: (view) => { view.x += 500 }, drawn: [650, 332], again: [-50, 32] },
        ]
    }

    function test_ancestorMoveKeepsTheOffset(data) {
        const view = createTemporaryObject(viewComponent, testCase)
        const popup = view.popup
        popup.placement = data.placement
        popup.open()
        const offset = [popup.x, popup.y]
        data.move(view)
        const drawn = popup.contentItem.mapToItem(null, 0, 0)
        compare([drawn.x, drawn.y], data.drawn, "drawn at its offset from the anchor")
        compare([popup.x, popup.y], offset)
        compare([popup.width, popup.height], [200, 150], "never squeezed")
        compare(popup.actualPlacement, data.placement)
        compare(popup.visible, true)
        popup.reposition()
        compare([popup.x, popup.y], data.again, "placed again by reposition()")
    }

    // Once its anchor is out of view (scrolled out of a clipping view, or carried
    // out of the window), the popup closes, as it does when the anchor is hidden.
    function test_anchorOutOfView_data() {
        return [
            { tag: "scrolled out above the view", clip: true, contentY: 1150 + 250 + 32, closes: true },
            { tag: "scrolled out below the view", clip: true, contentY: 1150 - 270, closes: true },
            { tag: "half out of the view", clip: true, contentY: 1150 + 250 + 16, closes: false },
            { tag: "out of an unclipped view, in the window", clip: false, contentY: 1150 + 250 + 32, closes: false },
            { tag: "carried out of the window", clip: false, contentY: 1150 + 300 + 32, closes: true },
        ]
    }

    function test_anchorOutOfView(data) {
        const view = createTemporaryObject(viewComponent, testCase, { clip: data.clip })
        const popup = view.popup
        popup.open()
        view.contentY = data.contentY
        compare(popup.visible, !data.closes)
        if (!data.closes) {
            const drawn = popup.contentItem.mapToItem(null, 0, 0)
            compare(drawn.y, 300 - (data.contentY - 1150) + 32, "still follows")
        }
    }

    function test_matchWidth() {
        const popup = makePopup({ matchWidth: true, placement: "bottom-end" })
        popup.open()
        compare(popup.width, 120)
        anchorBox.width = 300
        compare(popup.width, 300)
        compare(popup.x, 0)
        popup.matchWidth = false
        compare(popup.width, 200)
        compare(popup.x, 100, "re-placed because the width changed")
    }

    function test_anchorChange() {
        const popup = makePopup()
        popup.open()
        const offset = [popup.x, popup.y]
        popup.anchor = otherBox
        verify(popup.parent === otherBox)
        compare([popup.x, popup.y], offset, "no reposition of its own")
        const drawn = popup.contentItem.mapToItem(null, 0, 0)
        compare([drawn.x, drawn.y], [400 + offset[0], 300 + offset[1]], "offset now measured from the new anchor")
        popup.reposition()
        compare(popup.anchorRect, Qt.rect(400, 300, 60, 20))
        otherBox.width = 80
        compare(popup.anchorRect, Qt.rect(400, 300, 80, 20), "the new anchor's resize places it again")
        anchorBox.width = 90
        compare(popup.anchorRect, Qt.rect(400, 300, 80, 20), "the old anchor is no longer followed")
        anchorBox.width = 120
        otherBox.width = 60
        popup.anchor = null
        verify(popup.parent === otherBox, "a null anchor leaves the parent")
        const x = popup.x
        otherBox.x = 10
        popup.reposition()
        compare(popup.x, x, "no anchor, no placement")
        otherBox.x = 400
    }

    function test_toggle() {
        const popup = makePopup()
        popup.toggle()
        compare(popup.visible, true)
        popup.toggle()
        compare(popup.visible, false)
    }

    function test_closePolicy_data() {
        return [
            // The template reads Escape only while the popup has the focus.
            { tag: "Escape", act: function(popup) { popup.forceActiveFocus(); keyClick(Qt.Key_Escape) } },
            { tag: "press outside", act: function(popup) { mouseClick(testCase, 700, 500) } },
            { tag: "press on the anchor", act: function(popup) { mouseClick(anchorBox, 10, 10) } },
        ]
    }

    function test_closePolicy(data) {
        const popup = makePopup()
        popup.open()
        data.act(popup)
        tryCompare(popup, "visible", false)
    }

    function test_pressInsideKeepsItOpen() {
        const popup = makePopup()
        popup.open()
        mouseClick(popup.contentItem, 10, 10)
        compare(popup.visible, true)
        popup.close()
    }

    // Above the sheet its anchor sits on while it shows; its own z, or its
    // binding, comes back after it closes.
    function test_zAboveHostSheet_data() {
        return [
            { tag: "a value", properties: { z: 3 }, own: 3 },
            { tag: "a binding", properties: { z: Qt.binding(() => sheetAnchor.width / 50) }, own: 2 },
        ]
    }

    function test_zAboveHostSheet(data) {
        layer.open = true
        tryVerify(() => layer.sheet.visible)
        const popup = createTemporaryObject(popupComponent, sheetAnchor, data.properties)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        compare(popup.z, layer.sheet.z + 0.5)
        layer.sheet.z += 10
        compare(popup.z, layer.sheet.z + 0.5, "follows the sheet")
        popup.close()
        tryCompare(popup, "visible", false)
        compare(popup.z, data.own)
        sheetAnchor.width = 200
        compare(popup.z, data.own === 2 ? 4 : 3, "the binding lives again")
        sheetAnchor.width = 100
        layer.sheet.z -= 10
        layer.open = false
        tryVerify(() => !layer.sheet.visible)
    }
}
