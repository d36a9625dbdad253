import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "../../gallery"

// The sidebar over the real page table: rows, search, picks, keyboard and the reveal.
Item {
    id: root

    width: 400
    height: 700

    CoreProduct {
        id: core
    }

    Component {
        id: sidebarComponent

        Sidebar {
            width: 272
            height: 700
            pack: core
        }
    }

    SignalSpy {
        id: pickedSpy
        signalName: "picked"
    }

    TestCase {
        name: "Sidebar"
        when: windowShown

        property var sidebar: null
        property var list: null

        function initTestCase() {
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
        }

        function init() {
            I18n.forced = "en"
            I18n.productCatalogs = core.catalogs
            sidebar = createTemporaryObject(sidebarComponent, root)
            list = findChild(sidebar, "gallery-navigation")
            pickedSpy.target = sidebar
            pickedSpy.clear()
            // The window answers a pick by making the page current.
            sidebar.picked.connect(function(index) { sidebar.currentIndex = index })
            // The reveal of the initial page runs on the next event-loop turn.
            wait(0)
        }

        function cleanup() {
            I18n.forced = ""
            I18n.productCatalogs = ({})
        }

        function rowIndex(kind, label) {
            return sidebar.rows.findIndex(function(row) { return row.kind === kind && row.label === label })
        }

        function rowItem(position) {
            list.positionViewAtIndex(position, ListView.Contain)
            list.forceLayout()
            const item = list.itemAtIndex(position)
            verify(item, "row item " + position)
            return item
        }

        function test_closedTree() {
            const rows = sidebar.rows
            compare(rows[0].kind, "section")
            compare(rows[0].label, "Guides")
            const guides = rows.filter(function(row) { return row.kind === "guide" })
            compare(guides.length, core.pages.filter(function(page) { return page.kind === "guide" }).length)
            verify(rows.some(function(row) { return row.kind === "section" && row.label === "Components" }))
            verify(rows.every(function(row) { return row.kind !== "case" && row.kind !== "group" }), "every node closed")
            // Components sorted without regard to case inside each category.
            let previous = null
            rows.forEach(function(row) {
                if (row.kind === "category") previous = null
                if (row.kind !== "component") return
                if (previous !== null)
                    verify(previous.toLowerCase().localeCompare(row.label.toLowerCase()) < 0, previous + " < " + row.label)
                previous = row.label
            })
        }

        function test_rowHeights() {
            const heights = { section: 36, category: 30, group: 24, guide: 30, component: 30, "case": 30 }
            sidebar.expand("Button")
            const kinds = {}
            for (let i = 0; i < sidebar.rows.length && Object.keys(kinds).length < 6; ++i) {
                const kind = sidebar.rows[i].kind
                if (kinds[kind])
                    continue
                kinds[kind] = true
                compare(rowItem(i).height, heights[kind], kind)
            }
        }

        function test_openAndCloseComponent() {
            const position = rowIndex("component", "Button")
            verify(position >= 0)
            const item = rowItem(position)
            const offset = item.y - list.contentY
            mouseClick(item.box)
            compare(pickedSpy.count, 1)
            compare(pickedSpy.signalArguments[0][0], sidebar.firstCaseOf("Button"))
            compare(core.pages[sidebar.firstCaseOf("Button")].id, "button/overview")
            verify(sidebar.expanded["Button"])
            const reopened = rowIndex("component", "Button")
            compare(sidebar.rows[reopened + 1].label, "Overview")
            tryVerify(function() {
                const again = list.itemAtIndex(reopened)
                return again && Math.abs(again.y - list.contentY - offset) < 1 && again.box.activeFocus
            }, 1000, "the row keeps its place on screen and its focus")

            sidebar.currentIndex = pickedSpy.signalArguments[0][0]
            mouseClick(list.itemAtIndex(reopened).box)
            compare(pickedSpy.count, 1, "closing picks nothing")
            verify(!sidebar.expanded["Button"])
            compare(sidebar.selectedRow(), rowIndex("component", "Button"), "a closed node stands for its page")
        }

        function test_selectedRowIsHighlighted() {
            sidebar.currentIndex = sidebar.rows[1].index
            const item = rowItem(1)
            verify(item.selected)
            compare(item.box.color, Theme.semantic.backgroundBrandDefault)
            verify(!rowItem(2).selected)
            compare(rowItem(2).box.color, Qt.rgba(0, 0, 0, 0))
            const component = rowItem(rowIndex("component", "Button"))
            verify(!component.selected, "a component row is never drawn selected")
        }

        function test_guidePick() {
            mouseClick(rowItem(2).box)
            compare(pickedSpy.count, 1)
            compare(pickedSpy.signalArguments[0][0], sidebar.rows[2].index)
            compare(core.pages[sidebar.rows[2].index].kind, "guide")
        }

        function test_keyboard() {
            const first = rowItem(1)
            first.box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(rowItem(2).box.activeFocus, "Tab moves to the next selectable row")
            keyClick(Qt.Key_Return)
            compare(pickedSpy.count, 1)
            compare(pickedSpy.signalArguments[0][0], sidebar.rows[2].index)
            keyClick(Qt.Key_Space)
            compare(pickedSpy.count, 2)

            const position = rowIndex("component", "Button")
            rowItem(position).box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(sidebar.expanded["Button"])
            tryVerify(function() {
                const item = list.itemAtIndex(rowIndex("component", "Button"))
                return item && item.box.activeFocus
            }, 1000, "focus survives the rebuild")
        }

        function test_searchCaseTitle() {
            findChild(sidebar, "gallery-search").forceActiveFocus()
            for (const c of "icon.source")
                keyClick(c)
            compare(sidebar.query, "icon.source")
            const labels = sidebar.rows.map(function(row) { return row.kind + ":" + row.label })
            compare(labels[0], "section:Components", "no guide matches")
            verify(labels.indexOf("component:Button") > 0)
            const at = labels.indexOf("component:Button")
            verify(sidebar.rows[at].open)
            compare(labels[at + 1], "case:Overview")
            verify(labels.indexOf("group:Properties") > at)
            verify(labels.indexOf("case:icon.source") > labels.indexOf("group:Properties"))
        }

        function test_searchIsTrimmedAndCaseless() {
            sidebar.query = "  BUTTON  "
            const buttonCases = core.pages.filter(function(page) {
                return page.kind === "case" && page.component === "Button"
            }).length
            const at = rowIndex("component", "Button")
            verify(at >= 0)
            let shown = 0
            for (let i = at + 1; i < sidebar.rows.length && sidebar.rows[i].kind !== "component"
                 && sidebar.rows[i].kind !== "category"; ++i) {
                if (sidebar.rows[i].kind === "case")
                    ++shown
            }
            compare(shown, buttonCases, "a matching component shows all its cases")
        }

        function test_searchFlipsRememberedState() {
            sidebar.query = "button"
            const item = rowItem(rowIndex("component", "Button"))
            mouseClick(item.box)
            compare(pickedSpy.count, 0, "an open node under search picks nothing")
            verify(sidebar.rows[rowIndex("component", "Button")].open, "and stays open")
            sidebar.query = ""
            verify(sidebar.rows[rowIndex("component", "Button")].open, "the flipped state shows afterwards")
        }

        function test_languageSwitch() {
            sidebar.currentIndex = sidebar.rows[1].index
            const before = sidebar.selectedRow()
            I18n.forced = "ko"
            compare(sidebar.rows[0].label, "가이드")
            compare(sidebar.selectedRow(), before)
            compare(sidebar.rows[sidebar.selectedRow()].index, sidebar.currentIndex)
        }

        function test_collapseAll() {
            sidebar.expand("Button")
            sidebar.expand("Input")
            sidebar.collapseAll()
            verify(sidebar.rows.every(function(row) { return row.kind !== "case" }))
        }

        function test_revealScrollsToCurrentPage() {
            const last = core.pages.length - 1
            sidebar.expand(core.pages[last].component)
            sidebar.currentIndex = last
            tryVerify(function() {
                const position = sidebar.selectedRow()
                const item = list.itemAtIndex(position)
                return item && item.y >= list.contentY && item.y + item.height <= list.contentY + list.height
            }, 1000)
        }

        function test_noPack() {
            sidebar.pack = null
            compare(sidebar.rows.length, 1)
            compare(sidebar.rows[0].label, "Components")
        }
    }
}
