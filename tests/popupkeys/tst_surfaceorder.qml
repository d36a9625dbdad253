import QtQuick
import QtQuick.Templates as T
import QtTest
import Kyrane.Core
import KyraneTest.Common

// Escape goes to the surface drawn on top first: a popover over the full-screen
// document closes before the document leaves full screen, the full-screen
// document restores before a popover it covers closes, and before the modal
// that holds the viewer closes.
TestCase {
    id: testCase
    name: "SurfaceOrder"
    width: 900
    height: 640
    visible: true
    when: windowShown

    // A viewer beside an outside button, as on an application page; the host's
    // help popover hangs off that button, raised over everything (the
    // full-screen document too) when the host gives it a z.
    Component {
        id: pageScene

        FocusScope {
            id: page

            property real popoverZ: 0
            readonly property Item viewer: viewer
            readonly property Item outside: outside
            readonly property QtObject popover: popover
            readonly property Item holder: null

            width: 900
            height: 640
            focus: true

            KyButton {
                id: outside

                text: "Help"

                KyPopover { id: popover; trigger: "none"; z: page.popoverZ; Text { text: "Keys" } }
            }
            KyPdfViewer { id: viewer; y: 40; width: 480; height: 360 }
        }
    }

    // The viewer inside a modal that Escape closes.
    Component {
        id: modalScene

        Item {
            readonly property Item viewer: viewer
            readonly property Item outside: Find.childNamed(dialog.sheet, "cancelButton")
            readonly property QtObject popover: null
            readonly property Item holder: dialog

            width: 900
            height: 640

            KyModal {
                id: dialog

                open: true
                closable: true

                KyPdfViewer { id: viewer; width: 400; height: 300 }
            }
        }
    }

    function toggleOf(viewer) {
        return Find.childWhere(viewer, item => item.iconOnly === true && item.tooltip === "Fullscreen")
    }

    // `focus`: the full-screen toggle inside the frame, or an item the frame covers.
    // `popover`: opened before full screen (under the frame) or after it.
    // `order`: what each Escape closes, one per press.
    function test_escapeOrder_data() {
        return [
            { tag: "popover over the frame, focus in the frame", scene: pageScene, z: 300, focus: "frame",
              popover: "after", order: ["popover", "fullscreen"] },
            { tag: "popover over the frame, focus covered", scene: pageScene, z: 300, focus: "covered",
              popover: "after", order: ["popover", "fullscreen"] },
            { tag: "popover under the frame, focus in the frame", scene: pageScene, focus: "frame",
              popover: "before", order: ["fullscreen", "popover"] },
            { tag: "popover under the frame, focus covered", scene: pageScene, focus: "covered",
              popover: "before", order: ["fullscreen", "popover"] },
            { tag: "modal under the frame, focus in the frame", scene: modalScene, focus: "frame",
              popover: "none", order: ["fullscreen", "holder"] },
            { tag: "modal under the frame, focus in the modal", scene: modalScene, focus: "covered",
              popover: "none", order: ["fullscreen", "holder"] },
        ]
    }

    function test_escapeOrder(data) {
        const scene = createTemporaryObject(data.scene, testCase, data.z ? { popoverZ: data.z } : {})
        verify(scene)
        const viewer = scene.viewer
        const toggle = toggleOf(viewer)
        verify(toggle)
        tryVerify(() => scene.holder === null || scene.holder.phase === "open")
        if (data.popover === "before") {
            scene.popover.setOpen()
            tryVerify(() => scene.popover.isOpen)
        }
        if (data.focus === "frame") {
            toggle.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
        } else {
            scene.outside.forceActiveFocus(Qt.TabFocusReason)
            viewer.setFullScreen()
        }
        compare(viewer.fullscreen, true)
        if (data.popover === "after") {
            scene.popover.setOpen()
            tryVerify(() => scene.popover.isOpen)
        }
        const shown = {
            popover: () => scene.popover.isOpen,
            fullscreen: () => viewer.fullscreen,
            holder: () => scene.holder.open
        }
        for (let i = 0; i < data.order.length; ++i) {
            keyClick(Qt.Key_Escape)
            const gone = data.order[i]
            tryVerify(() => !shown[gone](), 1000, "Escape " + (i + 1) + " closes the " + gone)
            for (const later of data.order.slice(i + 1))
                verify(shown[later](), "Escape " + (i + 1) + " leaves the " + later)
        }
    }
}
