import QtQuick
import QtTest
import Kyrane.Core
import KyraneTest.Common

// A header part that stops being offered while it holds the focus (a column
// no longer sorted or filtered) gives the focus to the table and leaves the
// Tab chain, with no warning.
TestCase {
    id: testCase
    name: "TablePartFocus"
    width: 640
    height: 400
    visible: true
    when: windowShown

    Component {
        id: tableComponent

        KyTable {
            width: 600
            height: 300
            rows: [{ name: "Ada", city: "London" }, { name: "Alan", city: "Wilmslow" }]
        }
    }

    function test_partLeaves_data() {
        return [
            { tag: "sorted label, sortable turned off", part: "table-sort-name", from: { sortable: true }, to: { sortable: false } },
            { tag: "filter trigger, filterable turned off", part: "table-filter-name", from: { filterable: true }, to: { filterable: false } }
        ]
    }

    function test_partLeaves(data) {
        const table = createTemporaryObject(tableComponent, testCase, {
            columns: [Object.assign({ key: "name", label: "Name" }, data.from), { key: "city", label: "City" }]
        })
        waitForRendering(table)
        const part = Find.childNamed(table, data.part)
        verify(part !== null)
        part.forceActiveFocus(Qt.TabFocusReason)
        verify(part.activeFocus)
        failOnWarning(/activeFocusOnTab/)
        table.columns = [Object.assign({ key: "name", label: "Name" }, data.to), { key: "city", label: "City" }]
        tryVerify(() => table.activeFocus && !part.activeFocus, 1000, "the table holds the focus")
        const now = Find.childNamed(table, data.part)
        verify(now === null || !now.activeFocusOnTab, "the part left the Tab chain")
    }
}
