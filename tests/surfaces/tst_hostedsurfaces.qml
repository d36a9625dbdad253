import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Button
import Kyrane.Core.Popup
import Kyrane.Core.Modal
import Kyrane.Core.Drawer
import Kyrane.Core.Panel
import Kyrane.Core.PdfViewer
import KyraneTest.Common

// Surfaces drawn in the window overlay for an item that stays in its host (a
// panel's flyout, the document viewer's full-screen frame, an anchored popup)
// belong to that host: in each window, layout, layer, page and scrolled view
// they open with the focus, take the pointer and keys, follow their item, end
// when it goes out of sight and come back after.
TestCase {
    id: testCase
    name: "HostedSurfaces"
    width: 200
    height: 100
    visible: true
    when: windowShown

    // Every host is a window of its own with a `slot` for the subject, says
    // how it takes the subject out of sight (`hideSubject`) and back
    // (`reveal`), and counts the clicks of a "Delete all" button it may hold.
    Component {
        id: plainWindow

        Window {
            id: win

            readonly property Item slot: slotItem
            readonly property var layer: null
            readonly property Flickable flick: null
            readonly property bool hiddenAtStart: false
            property int deleted: 0

            function hideSubject() { holder.visible = false }
            function reveal() { holder.visible = true }

            width: 720
            height: 520
            visible: true

            Item {
                id: holder

                anchors.fill: parent

                Item { id: slotItem; x: 40; y: 60; width: 460; height: 320 }
            }
        }
    }

    Component {
        id: layoutWindow

        ApplicationWindow {
            id: win

            readonly property Item slot: slotItem
            readonly property var layer: null
            readonly property Flickable flick: null
            readonly property bool hiddenAtStart: false
            property int deleted: 0

            function hideSubject() { slotItem.visible = false }
            function reveal() { slotItem.visible = true }

            width: 720
            height: 520
            visible: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40

                    KyButton { text: "Delete all"; onClicked: ++win.deleted }
                }
                Item {
                    id: slotItem

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }

    Component {
        id: modalWindow

        ApplicationWindow {
            id: win

            readonly property Item slot: slotItem
            readonly property var layer: dialog
            readonly property Flickable flick: null
            readonly property bool hiddenAtStart: false
            property int deleted: 0

            function hideSubject() { dialog.open = false }
            function reveal() { dialog.open = true }

            width: 720
            height: 560
            visible: true

            KyModal {
                id: dialog

                open: true
                closable: true
                title: "Files"

                Column {
                    spacing: 8

                    KyButton { text: "Delete all"; onClicked: ++win.deleted }
                    Item { id: slotItem; width: 460; height: 320 }
                }
            }
        }
    }

    Component {
        id: drawerWindow

        ApplicationWindow {
            id: win

            readonly property Item slot: slotItem
            readonly property var layer: drawer
            readonly property Flickable flick: null
            readonly property bool hiddenAtStart: false
            property int deleted: 0

            function hideSubject() { drawer.open = false }
            function reveal() { drawer.open = true }

            width: 720
            height: 560
            visible: true

            KyDrawer {
                id: drawer

                open: true
                closable: true
                position: "left"
                size: "large"
                title: "Files"

                Column {
                    spacing: 8

                    KyButton { text: "Delete all"; onClicked: ++win.deleted }
                    Item { id: slotItem; width: 460; height: 320 }
                }
            }
        }
    }

    // The subject sits on the page a StackLayout does not show.
    Component {
        id: pageWindow

        ApplicationWindow {
            id: win

            readonly property Item slot: slotItem
            readonly property var layer: null
            readonly property Flickable flick: null
            readonly property bool hiddenAtStart: true
            property int deleted: 0

            function hideSubject() { pages.currentIndex = 0 }
            function reveal() { pages.currentIndex = 1 }

            width: 720
            height: 520
            visible: true

            StackLayout {
                id: pages

                anchors.fill: parent
                currentIndex: 0

                Item { KyButton { text: "Delete all"; onClicked: ++win.deleted } }
                Item { Item { id: slotItem; x: 40; y: 60; width: 460; height: 320 } }
            }
        }
    }

    Component {
        id: flickWindow

        ApplicationWindow {
            id: win

            readonly property Item slot: slotItem
            readonly property var layer: null
            readonly property Flickable flick: view
            readonly property bool hiddenAtStart: false
            property int deleted: 0

            function hideSubject() { slotItem.visible = false }
            function reveal() { slotItem.visible = true }

            width: 720
            height: 520
            visible: true

            Flickable {
                id: view

                anchors.fill: parent
                contentHeight: 2000

                Item { id: slotItem; x: 40; y: 500; width: 460; height: 320 }
            }
        }
    }

    // An unpinned panel: its strip opens the flyout, which holds a text field.
    Component {
        id: flyoutSubject

        Item {
            id: subject

            readonly property Item panel: panel
            readonly property Item field: field
            property int shownCount: 0
            property int hiddenCount: 0
            property bool shownWithFocus: false

            width: 460
            height: 320

            KyPanel {
                id: panel

                title: "Tools"
                pinned: false
                height: 240
                onShown: {
                    ++subject.shownCount
                    subject.shownWithFocus = panel.flyoutItem.visible && panel.flyoutItem.activeFocus
                }
                onHidden: ++subject.hiddenCount

                TextInput { id: field; width: 200; height: 24; activeFocusOnTab: true }
            }
        }
    }

    Component {
        id: viewerSubject

        KyPdfViewer {
            src: Qt.resolvedUrl("../pdfviewer/fixtures/three-pages.pdf")
            width: 440
            height: 300
        }
    }

    // A popup with a field, opened from a button of the host.
    Component {
        id: popupSubject

        KyButton {
            readonly property QtObject popup: popup
            readonly property Item field: field

            text: "Rename"
            onClicked: popup.open()

            KyAnchoredPopup {
                id: popup

                focus: true
                contentItem: Item {
                    implicitWidth: 160
                    implicitHeight: 24

                    TextInput { id: field; anchors.fill: parent }
                }
            }
        }
    }

    Component {
        id: spyComponent

        SignalSpy { }
    }

    readonly property var hosts: [
        ["window", plainWindow], ["application window with layouts", layoutWindow], ["modal", modalWindow],
        ["drawer", drawerWindow], ["hidden StackLayout page", pageWindow], ["scrolled Flickable", flickWindow]
    ]

    function hostRows() {
        return testCase.hosts.map(host => ({ tag: host[0], host: host[1] }))
    }

    function init() {
        Theme.reducedMotion = true
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function openHost(component) {
        const win = createTemporaryObject(component, testCase)
        verify(win)
        win.requestActivate()
        tryVerify(() => win.active)
        if (win.layer)
            tryVerify(() => win.layer.phase === "open")
        return win
    }

    function within(item, container) {
        for (let it = item; it; it = it.parent) {
            if (it === container)
                return true
        }
        return false
    }

    function near(actual, expected, message) {
        verify(Math.abs(actual - expected) < 1, message + ": " + actual + " vs " + expected)
    }

    // Beside its strip, clamped into the window, as the panel places it.
    function verifyFlyoutPlace(panel, strip, message) {
        const flyout = panel.flyoutItem
        const host = flyout.parent
        const frame = strip.parent
        const corner = frame.mapToItem(host, 0, 0)
        near(flyout.x, Math.max(0, Math.min(host.width - flyout.width, corner.x + frame.width)), message + ", x")
        near(flyout.y, Math.max(0, Math.min(host.height - flyout.height, corner.y)), message + ", y")
    }

    function test_flyout_data() {
        return testCase.hostRows()
    }

    function test_flyout(data) {
        const win = openHost(data.host)
        const subject = flyoutSubject.createObject(win.slot)
        const panel = subject.panel
        const flyout = panel.flyoutItem
        const strip = Find.childNamed(panel, "panel-pin").parent.parent
        if (win.hiddenAtStart) {
            panel.show()
            verify(!panel.flyoutOpen, "no flyout opens from a hidden page")
            compare(subject.shownCount, 0)
            win.reveal()
        }
        if (win.flick)
            win.flick.contentY = 300
        waitForRendering(win.contentItem)

        strip.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => panel.flyoutOpen, 1000, "Return on the strip opens the flyout")
        compare(subject.shownCount, 1)
        verify(subject.shownWithFocus, "shown() comes once the flyout shows and holds the focus")
        verify(within(win.activeFocusItem, flyout), "the flyout keeps the focus, not " + win.activeFocusItem)
        if (win.layer)
            verify(flyout.z > win.layer.sheet.z, "the flyout draws over the sheet it opened from")
        verifyFlyoutPlace(panel, strip, "opened")

        // The pointer reaches its field, and keys reach the field.
        mouseClick(subject.field)
        tryVerify(() => subject.field.activeFocus, 1000, "a click focuses the flyout's field")
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(subject.field.text, "ab")
        if (win.flick) {
            win.flick.contentY += 60
            tryVerify(() => Math.abs(flyout.y - strip.parent.mapToItem(flyout.parent, 0, 0).y) < 1, 1000,
                      "the flyout follows its scrolled strip")
        }

        // Escape closes the flyout alone, and the strip has the focus again.
        keyClick(Qt.Key_Escape)
        tryVerify(() => !panel.flyoutOpen, 1000, "Escape closes the flyout")
        tryVerify(() => strip.activeFocus, 1000, "the strip has the focus back, not " + win.activeFocusItem)
        if (win.layer)
            verify(win.layer.open, "the layer stays open")

        keyClick(Qt.Key_Space)
        tryVerify(() => panel.flyoutOpen, 1000, "Space on the strip opens it again")
        verify(within(win.activeFocusItem, flyout), "the reopened flyout has the focus")

        // The host takes the panel out of sight: the flyout goes with it.
        win.hideSubject()
        tryVerify(() => !panel.flyoutOpen, 1000, "the flyout closes with its host")
        compare(subject.hiddenCount, 2)
        verify(!flyout.visible)
        win.reveal()
        if (win.layer)
            tryVerify(() => win.layer.phase === "open")
        panel.show()
        verify(panel.flyoutOpen, "it opens again once its host shows")
        verify(within(win.activeFocusItem, flyout), "with the focus")
        verifyFlyoutPlace(panel, strip, "reopened")
    }

    function test_fullScreen_data() {
        return testCase.hostRows()
    }

    function test_fullScreen(data) {
        const win = openHost(data.host)
        const viewer = viewerSubject.createObject(win.slot)
        const frame = Find.childNamed(viewer, "pdf-frame")
        const toggle = Find.childWhere(viewer, item => item.iconOnly === true && item.tooltip === "Fullscreen")
        verify(toggle)
        const changes = createTemporaryObject(spyComponent, testCase, { target: viewer, signalName: "fullscreenChanged" })
        if (win.hiddenAtStart) {
            viewer.setFullScreen()
            verify(!viewer.fullscreen, "a viewer out of sight does not go full screen")
            compare(changes.count, 0)
            win.reveal()
        }
        if (win.flick)
            win.flick.contentY = 300
        waitForRendering(win.contentItem)

        toggle.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(viewer.fullscreen)
        wait(0)
        compare(win.activeFocusItem, toggle, "the focus stays on the toolbar button")
        compare(frame.parent, frame.Overlay.overlay)
        compare(Qt.rect(frame.x, frame.y, frame.width, frame.height), Qt.rect(0, 0, win.contentItem.width, win.contentItem.height))
        if (win.layer)
            verify(frame.z > win.layer.sheet.z, "the frame draws over the sheet")

        // Tab and Shift+Tab go round the frame's toolbar, never to what it covers.
        const reached = []
        for (let i = 0; i < 8; ++i) {
            keyClick(Qt.Key_Tab)
            verify(within(win.activeFocusItem, frame), "Tab " + (i + 1) + " stays in the frame, not on " + win.activeFocusItem)
            if (reached.indexOf(win.activeFocusItem) < 0)
                reached.push(win.activeFocusItem)
        }
        verify(reached.length >= 3 && reached.indexOf(toggle) >= 0, "Tab goes round the toolbar: " + reached.length + " stops")
        keyClick(Qt.Key_Backtab)
        verify(within(win.activeFocusItem, frame), "Shift+Tab stays in the frame, not on " + win.activeFocusItem)
        toggle.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(!viewer.fullscreen, "Space on the toolbar button leaves full screen")
        compare(win.deleted, 0)
        keyClick(Qt.Key_Space)
        verify(viewer.fullscreen)
        if (win.flick) {
            win.flick.contentY += 60
            wait(0)
            compare(Qt.point(frame.x, frame.y), Qt.point(0, 0))
        }

        // Escape leaves full screen first, the focus where it was; then the layer.
        keyClick(Qt.Key_Escape)
        verify(!viewer.fullscreen, "Escape leaves full screen")
        compare(changes.count, 4)
        compare(win.activeFocusItem, toggle)
        if (win.layer) {
            verify(win.layer.open, "the first Escape leaves the layer open")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !win.layer.open, 1000, "the second Escape closes the layer")
            win.reveal()
            tryVerify(() => win.layer.phase === "open")
        }

        // Full screen by code, then the host takes the viewer out of sight:
        // full screen ends as when the user leaves it.
        toggle.forceActiveFocus(Qt.TabFocusReason)
        viewer.setFullScreen()
        verify(viewer.fullscreen)
        wait(0)
        compare(win.activeFocusItem, toggle, "setFullScreen() leaves the focus on the toolbar button")
        win.hideSubject()
        tryVerify(() => !viewer.fullscreen, 1000, "full screen ends with the viewer out of sight")
        compare(changes.count, 6)
        compare(frame.parent, viewer)
        win.reveal()
        verify(!viewer.fullscreen)
        compare(frame.parent, viewer)
    }

    function test_popupInLayer_data() {
        return testCase.hostRows().filter(row => row.tag === "modal" || row.tag === "drawer")
    }

    // A popup opened from the sheet keeps the focus it takes and the keys.
    function test_popupInLayer(data) {
        const win = openHost(data.host)
        const subject = popupSubject.createObject(win.slot)
        waitForRendering(win.contentItem)
        subject.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => subject.popup.opened, 1000, "the button opens its popup")
        mouseClick(subject.field)
        tryVerify(() => subject.field.activeFocus, 1000, "a click focuses the popup's field, not " + win.activeFocusItem)
        keyClick(Qt.Key_X)
        compare(subject.field.text, "x")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !subject.popup.visible, 1000, "Escape closes the popup")
        verify(win.layer.open, "and leaves the layer open")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !win.layer.open, 1000, "the next Escape closes the layer")
    }

    // A layer reopened during its exit, the focus still on one of its items:
    // the focus walks on to the next item, as a Tab would.
    Component {
        id: reopenModal

        KyModal {
            readonly property Item second: second
            readonly property Item third: third

            animation: "fade"
            animationSpeed: "x-slow"

            Row {
                KyButton { text: "One" }
                KyButton { id: second; text: "Two" }
                KyButton { id: third; text: "Three" }
            }
        }
    }

    Component {
        id: reopenDrawer

        KyDrawer {
            readonly property Item second: second
            readonly property Item third: third

            animation: "fade"
            animationSpeed: "x-slow"

            Column {
                KyButton { text: "One" }
                KyButton { id: second; text: "Two" }
                KyButton { id: third; text: "Three" }
            }
        }
    }

    function test_reopenDuringExit_data() {
        return [{ tag: "modal", layer: reopenModal }, { tag: "drawer", layer: reopenDrawer }]
    }

    function test_reopenDuringExit(data) {
        Theme.reducedMotion = false
        const layer = createTemporaryObject(data.layer, testCase)
        layer.open = true
        tryVerify(() => layer.phase === "open", 2000)
        layer.second.forceActiveFocus(Qt.TabFocusReason)
        layer.open = false
        compare(layer.phase, "closing")
        verify(layer.second.activeFocus, "the focus stays in the sheet during the exit")
        layer.open = true
        compare(layer.phase, "opening")
        verify(layer.third.activeFocus, "the focus moves to the next item, not to " + testCase.Window.window.activeFocusItem)
        layer.open = false
        tryVerify(() => layer.phase === "closed", 2000)
    }
}
