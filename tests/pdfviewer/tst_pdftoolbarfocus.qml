import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core
import KyraneTest.Common

// A toolbar button that disables itself as it acts (Next at the last page,
// Zoom in at 400 %) hands the focus to its neighbour in the toolbar, with its
// ring; in full screen the keys stay on the frame, and the toolbar's tips show
// above it.
TestCase {
    id: testCase
    name: "PdfToolbarFocus"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Component {
        id: hostWindow

        ApplicationWindow {
            id: host

            property int deletions: 0
            readonly property Item viewer: pdf

            width: 800
            height: 600
            visible: true

            Column {
                KyButton { objectName: "before"; text: "Before" }
                KyPdfViewer {
                    id: pdf

                    width: 700
                    height: 480
                    src: Qt.resolvedUrl("fixtures/three-pages.pdf")
                }
                KyButton { objectName: "deleteAll"; text: "Delete all"; onClicked: host.deletions++ }
            }
        }
    }

    function openViewer() {
        const host = createTemporaryObject(hostWindow, testCase)
        host.requestActivate()
        tryVerify(() => host.active)
        tryCompare(host.viewer, "loadStatus", "ready", 5000)
        return host
    }

    function test_disablesItself_data() {
        const rows = []
        for (const fullscreen of [false, true]) {
            const where = fullscreen ? ", in full screen" : ""
            rows.push({ tag: "Next at the last page" + where, button: "nextButton", page: 2, zoom: 100, fullscreen: fullscreen })
            rows.push({ tag: "Previous at page 1" + where, button: "prevButton", page: 2, zoom: 100, fullscreen: fullscreen })
            rows.push({ tag: "Zoom out at 25 %" + where, button: "zoomOutButton", page: 1, zoom: 35, fullscreen: fullscreen })
            rows.push({ tag: "Zoom in at 400 %" + where, button: "zoomInButton", page: 1, zoom: 390, fullscreen: fullscreen })
        }
        return rows
    }

    function test_disablesItself(data) {
        const host = openViewer()
        const viewer = host.viewer
        viewer.setPage(data.page)
        viewer.setZoom(data.zoom)
        if (data.fullscreen)
            viewer.setFullScreen()
        waitForRendering(host.contentItem)
        const button = Find.childNamed(frameOf(host), data.button)
        verify(button !== null)
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(!button.enabled, "the button disabled itself")
        const now = host.activeFocusItem
        verify(now !== button && now.visible && now.enabled, "the focus went on: " + now)
        let inToolbar = false
        for (let it = now; it; it = it.parent)
            inToolbar = inToolbar || it.objectName === "pdf-toolbar"
        verify(inToolbar, "to its neighbour in the toolbar")
        verify(now.visualFocus, "with its ring")
        if (!data.fullscreen)
            return
        for (let i = 0; i < 12; ++i) {
            keyClick(Qt.Key_Tab)
            let inFrame = false
            for (let it = host.activeFocusItem; it; it = it.parent)
                inFrame = inFrame || it.objectName === "pdf-frame"
            verify(inFrame, "Tab stays on the full-screen frame")
        }
        keyClick(Qt.Key_Space)
        compare(host.deletions, 0, "nothing under the frame was clicked")
    }

    function frameOf(host) {
        return Find.childNamed(host.viewer, "pdf-frame") || Find.childNamed(host.Overlay.overlay, "pdf-frame")
    }

    function test_tipsAboveTheFrame() {
        const host = openViewer()
        host.viewer.setFullScreen()
        waitForRendering(host.contentItem)
        const frame = frameOf(host)
        verify(frame !== null && frame.parent === host.Overlay.overlay && frame.z >= 150)
        const label = host.viewer.__labels.restore
        const restore = Find.childWhere(frame, item => item.tooltip !== undefined && item.tooltip === label)
        verify(restore !== null)
        mouseMove(restore, restore.width / 2, restore.height / 2)
        tryVerify(() => restore.ToolTip.visible, 2000)
        const tip = restore.ToolTip.toolTip
        tryVerify(() => tip.opened, 2000)
        verify(tip.z > frame.z, "the tip stands above the frame: " + tip.z)
    }
}
