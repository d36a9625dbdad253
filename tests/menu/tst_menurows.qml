import QtQuick
import QtTest
import Kyrane.Core.Menu
import KyraneTest.Common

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
        const listed = function(menu, count) {
            return Pace.time(function() {
                menu.repeater.model = count
                compare(menu.repeater.itemAt(count - 1).menu, menu)
                tryVerify(() => menu.__list.allRows().length === count + 2 && menu.__list.rowWidth > 0)
            })
        }
        // A tenth of the rows takes a tenth of the time, or a hundredth when every
        // added row walked them all again (49 s for 2,000).
        const tenth = listed(createTemporaryObject(repeatedFixture, testCase), 200)
        const menu = createTemporaryObject(repeatedFixture, testCase)
        const list = menu.__list
        Pace.check(testCase, "2,000 rows", listed(menu, 2000), tenth, Pace.tenth, 5000)
        const last = menu.repeater.itemAt(1999)
        const rows = list.allRows()
        compare(rows[2001].menu, menu)
        compare(rows[2001].list, list)
        tryVerify(() => last.width === list.rowWidth)
        menu.repeater.model = 0
        tryVerify(() => list.allRows().length === 0)
    }
}
