import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core

// A pagination in a host's narrow container that clips it: its size select
// and Go-to field stay Tab stops (the host's choice), but a key meant for
// one the user cannot see acts on nothing, and Tab moves on from it.
TestCase {
    id: testCase
    name: "PaginationClipped"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Component {
        id: hostWindow

        ApplicationWindow {
            readonly property Item pager: pagination

            width: 800
            height: 600
            visible: true

            Column {
                KyButton { objectName: "before"; text: "Before" }
                Item {
                    width: 220
                    height: 40
                    clip: true

                    KyPagination {
                        id: pagination

                        totalItems: 500
                        pageSizeOptions: "10,20,50"
                        jumper: true
                    }
                }
                KyButton { objectName: "after"; text: "After" }
            }
        }
    }

    function visibleInWindow(item, window) {
        let area = Qt.rect(0, 0, window.width, window.height)
        for (let it = item.parent; it; it = it.parent) {
            if (it.clip) {
                const r = it.mapToItem(null, 0, 0, it.width, it.height)
                const left = Math.max(area.x, r.x), top = Math.max(area.y, r.y)
                const right = Math.min(area.x + area.width, r.x + r.width)
                const bottom = Math.min(area.y + area.height, r.y + r.height)
                area = Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top))
            }
        }
        const r = item.mapToItem(null, 0, 0, item.width, item.height)
        return r.x + r.width > area.x && r.x < area.x + area.width && r.y + r.height > area.y && r.y < area.y + area.height
    }

    function test_clippedStops() {
        const host = createTemporaryObject(hostWindow, testCase)
        host.requestActivate()
        tryVerify(() => host.active)
        waitForRendering(host.contentItem)
        const select = host.pager.sizeSelect
        const field = host.pager.jumperField
        verify(select !== null && field !== null)
        verify(!visibleInWindow(select, host) && !visibleInWindow(field, host), "both lie beyond the clip")
        host.contentItem.children[0].children[0].forceActiveFocus(Qt.TabFocusReason)
        const page = host.pager.activePage
        let reachedSelect = false
        for (let i = 0; i < 30 && !reachedSelect; ++i) {
            keyClick(Qt.Key_Tab)
            reachedSelect = select.hasFocus
        }
        verify(reachedSelect, "the clipped size select is still a Tab stop")
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Down)
        wait(0)
        verify(!select.__open, "no key opened the unseen select's list")
        keyClick(Qt.Key_Tab)
        verify(!select.hasFocus, "Tab moves on from it")
        compare(host.pager.activePage, page)
    }
}
