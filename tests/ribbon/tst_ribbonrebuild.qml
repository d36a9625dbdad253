import QtQuick
import QtTest
import Kyrane.Core
import KyraneTest.Common

// Tabs a host makes from a plain array: reassigning it makes every tab anew,
// and the focus on a header follows its tab by tabId to the new header, where
// the arrows go on.
TestCase {
    id: testCase
    name: "RibbonRebuild"
    width: 640
    height: 240
    visible: true
    when: windowShown

    Component {
        id: arrayTabs

        KyRibbon {
            id: ribbon

            property var names: ["home", "insert", "view"]

            width: 600
            animationDuration: 0

            Repeater {
                model: ribbon.names

                KyRibbonTab {
                    required property string modelData

                    tabId: modelData
                    title: modelData
                }
            }
        }
    }

    function header(ribbon, id) {
        return Find.childNamed(ribbon, "ribbon-tab-" + id)
    }

    function test_focusFollowsTabId_data() {
        return [
            { tag: "a tab added at the end", names: ["home", "insert", "view", "review"], right: "view" },
            { tag: "a tab added before it", names: ["file", "home", "insert", "view"], right: "view" },
            { tag: "its neighbour removed", names: ["home", "insert"], right: "home" }
        ]
    }

    function test_focusFollowsTabId(data) {
        const ribbon = createTemporaryObject(arrayTabs, testCase, { currentTab: "insert" })
        waitForRendering(ribbon)
        header(ribbon, "insert").forceActiveFocus(Qt.TabFocusReason)
        ribbon.names = data.names
        waitForRendering(ribbon)
        const moved = header(ribbon, "insert")
        tryVerify(() => moved && moved.activeFocus, 1000, "the new header of the same tab holds the focus")
        verify(moved.visualFocus, "with its ring")
        keyClick(Qt.Key_Right)
        verify(header(ribbon, data.right).activeFocus, "Right goes on to the next header")
    }
}
