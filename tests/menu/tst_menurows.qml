import QtQuick
import QtTest
import Kyrane.Core.Menu

// Many rows made by a Repeater: each reaches the menu at once, and the walk over
// every row runs once per turn, not once per row.
TestCase {
    id: testCase
    name: "MenuRows"
    width: 640
    height: 480
    visible: true
    when: windowShown

    Component {
        id: repeatedFixture

        KyMenu {
            property alias repeater: rows

            Repeater {
                id: rows

                model: 0
                KyMenuItem {
                    required property int index

                    text: "Row " + index
                    value: "row" + index
                }
            }
            KyMenuGroup {
                title: "Group"
                Repeater {
                    model: rows.count > 0 ? 2 : 0
                    KyMenuItem {
                        required property int index

                        text: "Group row " + index
                        value: "group" + index
                    }
                }
            }
        }
    }

    function test_manyRepeatedRows() {
        const menu = createTemporaryObject(repeatedFixture, testCase)
        const list = menu.__list
        const started = Date.now()
        menu.repeater.model = 2000
        const last = menu.repeater.itemAt(1999)
        compare(last.menu, menu)
        tryVerify(() => list.allRows().length === 2002 && list.rowWidth > 0)
        const spent = Date.now() - started
        // 49 s when every added row walked them all again.
        verify(spent < 15000, spent + " ms")
        const rows = list.allRows()
        compare(rows[2001].menu, menu)
        compare(rows[2001].list, list)
        tryVerify(() => last.width === list.rowWidth)
        menu.repeater.model = 0
        tryVerify(() => list.allRows().length === 0)
    }
}
