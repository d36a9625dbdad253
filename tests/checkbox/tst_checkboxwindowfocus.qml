import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core

// A checkbox that has the focus when its window is deactivated gets it back,
// with its ring and its Space, when the window is activated again.
TestCase {
    id: testCase
    name: "CheckboxWindowFocus"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Component {
        id: hostWindow

        ApplicationWindow {
            readonly property Item box: checkbox

            width: 320
            height: 200
            visible: true

            Column {
                KyButton { objectName: "before"; text: "Before" }
                KyCheckbox { id: checkbox; text: "Remember me" }
            }
        }
    }

    function test_backAfterAnotherWindow() {
        // Top-level windows of their own: a window made in the test's own is
        // its transient child, active whenever that one is.
        const host = createTemporaryObject(hostWindow, null)
        host.requestActivate()
        tryVerify(() => host.active)
        const before = host.contentItem.children[0].children[0]
        before.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(host, "activeFocusItem", before)
        keyClick(Qt.Key_Tab)
        const row = host.activeFocusItem
        verify(host.box.hasFocus, "Tab gave the checkbox the focus, not " + row)
        const other = createTemporaryObject(hostWindow, null)
        other.requestActivate()
        tryVerify(() => other.active && !host.active)
        host.requestActivate()
        tryVerify(() => host.active)
        compare(host.activeFocusItem, row, "the box row has the focus again")
        verify(host.box.hasFocus, "and says so")
        keyClick(Qt.Key_Space)
        verify(host.box.checked, "Space checks it")
    }
}
