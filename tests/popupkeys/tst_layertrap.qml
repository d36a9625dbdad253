import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core
import KyraneTest.Common

// The trap of a modal or a drawer decides before the focus moves: no item
// outside the sheet ever holds the focus while the sheet is open, not for a
// moment. Each window keeps its own top layer: its trap holds its own sheet,
// and Escape closes the top layer of the window that has the key.
TestCase {
    id: testCase
    name: "LayerTrap"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Component {
        id: layerWindow

        ApplicationWindow {
            id: host

            property string kind: "modal"
            property string animation: "none"
            // Every item that held the focus while the layer showed.
            property var held: []
            readonly property Item layer: host.kind === "modal" ? modal : drawer
            readonly property Item drawerLayer: drawer
            readonly property bool layerShown: layer.shown

            width: 640
            height: 480
            visible: true

            onActiveFocusItemChanged: {
                if (host.layerShown && host.activeFocusItem)
                    host.held.push(host.activeFocusItem)
            }

            Column {
                KyTabGroup {
                    width: 300

                    KyTab { objectName: "backgroundTab"; tabkey: "one"; text: "One" }
                    KyTab { tabkey: "two"; text: "Two" }
                }
                KyButton { objectName: "backgroundButton"; text: "Behind" }
            }

            KyModal {
                id: modal

                closable: true
                animation: host.animation

                Column {
                    KyInput { objectName: "firstField"; width: 200 }
                    KyInput { objectName: "lastField"; width: 200 }
                }
            }

            KyDrawer {
                id: drawer

                closable: true
                animation: host.animation

                Column {
                    KyInput { objectName: "firstField"; width: 200 }
                    KyInput { objectName: "lastField"; width: 200 }
                }
            }
        }
    }

    function inside(item, sheet) {
        for (let it = item; it; it = it.parent) {
            if (it === sheet)
                return true
        }
        return false
    }

    function firstStop(sheet) {
        return Find.childWhere(sheet, item => item.activeFocusOnTab && item.visible)
    }

    function outsiders(host) {
        return host.held.filter(item => !inside(item, host.layer.sheet))
    }

    function openWindow(kind, animation) {
        // Top-level windows of their own: a window made in the test's own is
        // its transient child, active whenever that one is.
        const host = createTemporaryObject(layerWindow, null, { kind: kind, animation: animation })
        host.requestActivate()
        tryVerify(() => host.active)
        Find.childNamed(host.contentItem, "backgroundButton").forceActiveFocus(Qt.TabFocusReason)
        host.layer.open = true
        tryVerify(() => host.layer.phase === "open")
        return host
    }

    function test_tabStaysInside_data() {
        return [
            { tag: "modal, Tab past the last stop", kind: "modal", key: Qt.Key_Tab },
            { tag: "modal, Shift+Tab past the first stop", kind: "modal", key: Qt.Key_Backtab },
            { tag: "drawer, Tab past the last stop", kind: "drawer", key: Qt.Key_Tab },
            { tag: "drawer, Shift+Tab past the first stop", kind: "drawer", key: Qt.Key_Backtab }
        ]
    }

    function test_tabStaysInside(data) {
        const host = openWindow(data.kind, "none")
        host.held = []
        for (let i = 0; i < 8; ++i)
            keyClick(data.key)
        verify(host.held.length >= 8, "the focus moved on every key")
        compare(outsiders(host), [], "no item outside the sheet held the focus")
        verify(inside(host.activeFocusItem, host.layer.sheet))
    }

    // Two windows of one application, each with a modal: the first window's
    // trap holds while the second's modal is open.
    function test_twoWindows() {
        const first = openWindow("modal", "none")
        const second = openWindow("modal", "none")
        first.requestActivate()
        tryVerify(() => first.active && !second.active)
        firstStop(first.layer.sheet).forceActiveFocus(Qt.TabFocusReason)
        first.held = []
        for (let i = 0; i < 6; ++i)
            keyClick(Qt.Key_Tab)
        verify(first.held.length >= 6, "the focus moved on every key")
        compare(outsiders(first), [], "Tab stays in the first window's modal")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !first.layer.shown, 1000, "Escape closes the first window's modal")
        verify(second.layer.shown, "and leaves the other window's modal open")
    }

    // A window hidden while its modal and drawer are open, after the other
    // window's modal opened: its layers stay as they are, out of the other
    // window's keys, and take Escape again once it shows.
    function test_hiddenWindow_data() {
        return [
            
            { tag: "closed", how: "close" },
            { tag: "made invisible", how: "visible" }
        ]
    }

    function test_hiddenWindow(data) {
        const first = openWindow("modal", "none")
        const second = openWindow("modal", "none")
        second.drawerLayer.open = true
        tryVerify(() => second.drawerLayer.phase === "open")
        if (data.how === "close")
            second.close()
        else
            second.visible = false
        first.requestActivate()
        tryVerify(() => first.active && !second.active)
        firstStop(first.layer.sheet).forceActiveFocus(Qt.TabFocusReason)
        second.held = []
        keyClick(Qt.Key_Escape)
        tryVerify(() => !first.layer.shown, 1000, "Escape closes this window's modal")
        compare(first.activeFocusItem, Find.childNamed(first.contentItem, "backgroundButton"),
                "the focus goes back to where it was before the modal")
        verify(second.layer.shown && second.drawerLayer.shown, "the hidden window's layers stay")
        compare(second.held, [], "no item of the hidden window took the focus")
        keyClick(Qt.Key_Escape)
        verify(second.layer.shown && second.drawerLayer.shown, "nor does a second Escape reach them")

        second.visible = true
        second.requestActivate()
        tryVerify(() => second.active)
        verify(inside(second.activeFocusItem, second.drawerLayer.sheet), "the focus is in the drawer, on top")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !second.drawerLayer.shown, 1000, "Escape closes the drawer")
        verify(second.layer.shown)
        verify(inside(second.activeFocusItem, second.layer.sheet), "the focus goes back into the modal")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !second.layer.shown, 1000, "and Escape closes the modal")
    }
}
