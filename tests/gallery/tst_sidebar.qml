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
            // No pointer left resting over the list by an earlier case.
            mouseMove(root, root.width - 2, root.height - 2)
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

        // Row items live only where the list shows them: walk them by position.
        function shownRows() {
            const shown = []
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].box !== undefined && children[i].visible)
                    shown.push(children[i])
            }
            return shown
        }

        function focusedPosition() {
            const focused = shownRows().filter(function(item) { return item.box.activeFocus })
            return focused.length === 1 ? focused[0].index : -1
        }

        function inView(item) {
            return item.y >= list.contentY - 0.5 && item.y + item.height <= list.contentY + list.height + 0.5
        }

        function selectablePositions() {
            const positions = []
            sidebar.rows.forEach(function(row, i) {
                if (sidebar.isSelectable(row))
                    positions.push(i)
            })
            return positions
        }

        function test_keyboardWalk_data() {
            return [
                { tag: "closed tree", open: [], forward: Qt.Key_Tab, backward: Qt.Key_Backtab },
                { tag: "open nodes", open: ["Button", "Input"], forward: Qt.Key_Tab, backward: Qt.Key_Backtab },
                { tag: "arrows", open: ["Checkbox"], forward: Qt.Key_Down, backward: Qt.Key_Up },
            ]
        }

        // Every selectable row is reached in order, shown whole and ringed when focused,
        // far below the rows the list has made.
        function test_keyboardWalk(data) {
            data.open.forEach(function(component) { sidebar.expand(component) })
            // Tab enters the list at the current page's row: make that the first row.
            sidebar.currentIndex = sidebar.rows[1].index
            const expected = selectablePositions()
            verify(expected.length > 40, "more rows than one screen holds")
            findChild(sidebar, "gallery-search").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const seen = []
            for (let n = 0; n < expected.length; ++n) {
                const at = focusedPosition()
                verify(at >= 0, "a row has focus after " + n + " steps")
                const item = list.itemAtIndex(at)
                verify(inView(item), "row " + at + " is shown whole")
                compare(item.box.border.width, 1, "row " + at + " shows the ring")
                seen.push(at)
                if (n + 1 < expected.length)
                    keyClick(data.forward)
            }
            compare(seen, expected)
            const back = seen.slice(-3).reverse()
            for (let k = 1; k < back.length; ++k) {
                keyClick(data.backward)
                compare(focusedPosition(), back[k])
            }
            for (let k = 1; k < back.length; ++k)
                keyClick(data.forward)
            compare(focusedPosition(), expected[expected.length - 1])
            keyClick(data.forward)
            if (data.forward === Qt.Key_Tab)
                compare(focusedPosition(), -1, "Tab past the last row leaves the list")
            else
                compare(focusedPosition(), expected[expected.length - 1], "Down stops at the last row")
        }

        // Arrows keep the ring on the row they reach, and Return opens that row.
        function test_arrowsThenReturn() {
            sidebar.currentIndex = sidebar.rows[1].index
            findChild(sidebar, "gallery-search").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const first = focusedPosition()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Up)
            const at = focusedPosition()
            compare(at, selectablePositions()[1])
            verify(at !== first)
            keyClick(Qt.Key_Return)
            compare(pickedSpy.count, 1)
            compare(pickedSpy.signalArguments[0][0], sidebar.rows[at].index)
            keyClick(Qt.Key_Up)
            compare(focusedPosition(), first)
            keyClick(Qt.Key_Up)
            compare(focusedPosition(), first, "Up stays on the first row")
            keyClick(Qt.Key_Backtab)
            verify(findChild(sidebar, "gallery-search").activeFocus, "Shift+Tab goes back to the search field")
        }

        function test_tabFromTheSearch_data() {
            return [
                { tag: "no search: the current page", typed: "", entry: "current" },
                { tag: "blanks only: the current page", typed: "  ", entry: "current" },
                { tag: "a search: its first result", typed: "s", entry: "first" },
                { tag: "the current page's title: its component first", typed: "SETREMOVE", entry: "first" }
            ]
        }

        // Tab from the search field enters the list at the current page's row, but with
        // a search typed at the first result, which the list shows from the top.
        function test_tabFromTheSearch(data) {
            const last = core.pages.length - 1
            sidebar.expand(core.pages[last].component)
            sidebar.currentIndex = last
            tryVerify(function() { return list.contentY - list.originY > 100 }, 1000, "the current page is far down")
            const search = findChild(sidebar, "gallery-search")
            search.forceActiveFocus()
            for (const c of data.typed)
                keyClick(c)
            compare(sidebar.query, data.typed)
            wait(0)
            keyClick(Qt.Key_Tab)
            const at = focusedPosition()
            const expected = data.entry === "current" ? sidebar.selectedRow() : selectablePositions()[0]
            verify(expected >= 0)
            compare(at, expected)
            verify(inView(list.itemAtIndex(at)), "the row is in view")
            compare(list.itemAtIndex(at).box.border.width, 1, "and shows the ring")
            if (data.entry === "first" && sidebar.selectedRow() >= 0 && sidebar.selectedRow() !== at)
                verify(sidebar.selectedRow() > at, "the current page comes later in the results")
            compare(sidebar.query, data.typed, "the search stays")
            if (data.entry === "first") {
                keyClick(Qt.Key_Backtab)
                verify(search.activeFocus, "Shift+Tab goes back to the search field")
            }
        }

        function litRows() {
            return shownRows().filter(function(item) { return item.box.hovered })
        }

        // The lit row is the one under the pointer and no other, also when the rows move under
        // a resting pointer, when the list makes them anew, and once the pointer has left.
        function test_hoverFollowsThePointer() {
            const a = rowItem(1)
            mouseMove(a.box, 30, 10)
            tryVerify(function() { return a.box.hovered })
            compare(a.box.color, Theme.semantic.backgroundBolder)
            compare(litRows().length, 1)

            const b = rowItem(2)
            mouseMove(b.box, 30, 10)
            tryVerify(function() { return b.box.hovered && !a.box.hovered })
            compare(litRows().length, 1)

            // The rows scroll under the resting pointer.
            const pointerY = b.mapToItem(list, 0, 10).y
            list.contentY += 120
            tryVerify(function() {
                const lit = litRows()
                return lit.length === 1 && lit[0] !== b && Math.abs(lit[0].mapToItem(list, 0, 10).y - pointerY) < 30
            }, 2000, "the row now under the pointer is lit")
            list.contentY = 0

            // A click rebuilds every row; the row made under the pointer is lit, then the pointer leaves.
            const position = rowIndex("component", "Button")
            const button = rowItem(position)
            mouseMove(button.box, 40, 10)
            mouseClick(button.box, 40, 10)
            tryVerify(function() {
                const lit = litRows()
                return lit.length === 1 && lit[0].modelData.component === "Button"
            }, 2000)
            mouseMove(root, 390, 690)
            tryVerify(function() { return litRows().length === 0 }, 2000, "nothing stays lit once the pointer has left")
            shownRows().forEach(function(item) {
                verify(item.box.color !== Theme.semantic.backgroundBolder, "row " + item.index)
            })
        }

        // Every row, a heading too, shows its label in a tooltip while hovered; the tooltip
        // is made on the row's first hover.
        function test_rowTooltip_data() {
            return [
                { tag: "guide", kind: "guide" },
                { tag: "heading", kind: "section" },
                { tag: "component", kind: "component" }
            ]
        }

        function test_rowTooltip(data) {
            const position = sidebar.rows.findIndex(function(row) { return row.kind === data.kind })
            const item = rowItem(position)
            const tip = findChild(item, "gallery-row-tip")
            verify(tip)
            compare(tip.item, null, "no tooltip before a hover")
            mouseMove(item, 60, 10)
            tryVerify(function() { return tip.item !== null && tip.item.isOpen }, 3000, "the tooltip opens")
            compare(tip.item.content, item.modelData.label)
            compare(tip.item.anchor, item)
            mouseMove(root, 390, 690)
            tryVerify(function() { return !tip.item.isOpen }, 3000, "the tooltip closes")
            mouseMove(item, 60, 10)
            tryVerify(function() { return tip.item.isOpen }, 3000, "and opens again")
            mouseMove(root, 390, 690)
        }

        // Opening a node keeps its row, and everything above it, where it was on screen.
        function test_openingKeepsThePlace_data() {
            return [
                { tag: "near the top", component: "Button", scroll: 0 },
                { tag: "scrolled", component: "Input", scroll: 200 },
            ]
        }

        function test_openingKeepsThePlace(data) {
            list.contentY = data.scroll
            const position = rowIndex("component", data.component)
            verify(position >= 0)
            const item = rowItem(position)
            const before = item.mapToItem(sidebar, 0, 0).y
            const contentBefore = list.contentY - list.originY
            const topRow = list.indexAt(0, list.contentY + 1)
            const topBefore = list.itemAtIndex(topRow).mapToItem(sidebar, 0, 0).y
            mouseClick(item.box)
            verify(sidebar.rows[position].open)
            // Let the reveal and the list's own layout run, then compare.
            tryVerify(function() {
                const again = list.itemAtIndex(position)
                return again && again.box.activeFocus
            }, 2000)
            waitForRendering(list)
            const after = list.itemAtIndex(position)
            compare(after.mapToItem(sidebar, 0, 0).y, before, "the opened row stays put")
            const top = list.itemAtIndex(topRow)
            verify(top, "the top row is still shown")
            compare(top.mapToItem(sidebar, 0, 0).y, topBefore, "the rows above stay put")
            compare(list.contentY - list.originY, contentBefore)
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

        // Another language relabels the rows in place: the rows on show are the same items,
        // the list stays where it was, and a focused row keeps the focus.
        function test_languageRelabelsInPlace() {
            list.contentY = 200
            const position = list.indexAt(0, list.contentY + 40)
            const item = rowItem(position)
            item.box.forceActiveFocus(Qt.TabFocusReason)
            const y = list.contentY
            I18n.forced = "ko"
            list.forceLayout()
            verify(list.itemAtIndex(position) === item, "the same row item")
            compare(item.modelData.label, sidebar.rows[position].label)
            compare(list.contentY, y)
            verify(item.box.activeFocus)
            compare(rowItem(0).modelData.label, "가이드")
        }

        function test_collapseAll() {
            sidebar.expand("Button")
            sidebar.expand("Input")
            sidebar.collapseAll()
            verify(sidebar.rows.every(function(row) { return row.kind !== "case" }))
        }

        // Entries, titles and component names from a host: a value with no text
        // form titles nothing and opens nothing; none throws or ends the process.
        function test_outsideValues_data() {
            const selfHolding = ["Button"]
            selfHolding.push(selfHolding)
            const throwing = { toString() { throw new Error("no text") } }
            return [
                { tag: "null", value: null, title: "null", opens: 0 },
                { tag: "undefined", value: undefined, title: "", opens: 0 },
                { tag: "throwing toString", value: throwing, title: "", opens: 0 },
                { tag: "no prototype", value: Object.create(null), title: "", opens: 0 },
                { tag: "list holding itself", value: selfHolding, title: "", opens: 0 },
                { tag: "record of length 1e9", value: { length: 1e9 }, title: "[object Object]", keyed: "[object Object]",
                  opens: 0 },
                { tag: "a name", value: "Button", title: "Button", keyed: "Button", opens: 1 },
            ]
        }

        function test_outsideValues(data) {
            compare(sidebar.titleOf(data.value), "")
            compare(sidebar.titleOf({ title: data.value }), data.title)
            compare(sidebar.titleOf({ titleKey: data.value }), data.keyed || "")
            const before = sidebar.rows.length
            sidebar.expand(data.value)
            const opened = sidebar.rows.length
            verify(data.opens ? opened > before : opened === before, before + " → " + opened)
            sidebar.toggle(data.value)
            compare(sidebar.rows.length, before)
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

        // A search typed while a page far down is current lists its results from the first one.
        function test_searchShowsResultsFromTheTop() {
            const last = core.pages.length - 1
            sidebar.expand(core.pages[last].component)
            sidebar.currentIndex = last
            tryVerify(function() { return list.contentY - list.originY > 100 }, 1000, "the current page is far down")
            findChild(sidebar, "gallery-search").forceActiveFocus()
            keyClick("s")
            verify(sidebar.selectedRow() > 40, "the current page is among the results, far down")
            wait(0)
            waitForRendering(list)
            compare(list.contentY, list.originY, "the first results are on show")
            verify(inView(rowItem(0)))
            // The tree comes back around the current page once the search is cleared.
            keyClick(Qt.Key_Backspace)
            tryVerify(function() {
                const item = list.itemAtIndex(sidebar.selectedRow())
                return item && inView(item)
            }, 1000)
        }

        function test_rowKeepsItsHeading_data() {
            return [
                { tag: "first guide under Guides", open: "", row: function() { return 1 } },
                { tag: "first property under Properties", open: "Button",
                  row: function() { return rowIndex("group", "Properties") + 1 } },
            ]
        }

        // Arrowing up onto a group's first row brings the group's heading into view with it.
        function test_rowKeepsItsHeading(data) {
            if (data.open !== "")
                sidebar.expand(data.open)
            wait(0)
            const target = data.row()
            verify(!sidebar.isSelectable(sidebar.rows[target - 1]), "a heading above the row")
            verify(sidebar.isSelectable(sidebar.rows[target + 1]))
            // The row below at the very top, so the row and its heading are out of view.
            list.positionViewAtIndex(target + 1, ListView.Beginning)
            rowItem(target + 1).box.forceActiveFocus(Qt.TabFocusReason)
            verify(list.contentY > list.originY)
            keyClick(Qt.Key_Up)
            compare(focusedPosition(), target)
            waitForRendering(list)
            const heading = list.itemAtIndex(target - 1)
            verify(heading && inView(heading), "the heading is in view")
            verify(inView(list.itemAtIndex(target)), "and the row")
        }

        function test_noPack() {
            sidebar.pack = null
            compare(sidebar.rows.length, 1)
            compare(sidebar.rows[0].label, "Components")
        }

        // The folding arrows of a one-colour pack take the subtle icon tint with
        // its alpha, in both schemes, as a KyIcon draws the glyph.
        function test_packArrowsKeepTheTint_data() {
            return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
        }

        function test_packArrowsKeepTheTint(data) {
            const square = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"M0 0h24v24H0z\"/></svg>"
            const pack = JSON.stringify({
                format: "kyrane.icon-pack", schema: 1, id: "test.arrows", version: "1.0.0",
                title: "Test Arrows", publisher: "Kyrane tests", license: "CC0-1.0",
                icons: [{ key: "nav/angle-right", mode: "monochrome", svg: square },
                        { key: "nav/angle-down", mode: "monochrome", svg: square }]
            })
            verify(Icons.registerPack(pack).ok)
            verify(Icons.usePack("test.arrows").ok)
            Theme.scheme = data.scheme
            try {
                let row = null
                tryVerify(function() {
                    const rows = list.contentItem.children
                    for (let i = 0; i < rows.length; ++i) {
                        if (rows[i].kind === "component" && !rows[i].selected && rows[i].visible && rows[i].y > list.contentY
                                && rows[i].y + rows[i].height < list.contentY + list.height) {
                            row = rows[i]
                            return true
                        }
                    }
                    return false
                })
                // The arrow's middle: 10 px into the row's box, which stands 8 px in.
                const point = row.mapToItem(sidebar, 8 + 10 + 6, row.height / 2)
                const tint = Theme.semantic.iconSubtle
                const near = function(a, b) { return Math.abs(a - b) < 0.04 }
                let drawn = null
                let expected = null
                let right = false
                for (let tries = 0; tries < 30 && !right; ++tries) {
                    if (tries > 0)
                        wait(100)
                    const image = grabImage(sidebar)
                    drawn = image.pixel(Math.round(point.x), Math.round(point.y))
                    // The tint over the row's own ground, left of the arrow.
                    const ground = image.pixel(Math.round(point.x) - 12, Math.round(point.y))
                    expected = Qt.rgba(tint.r * tint.a + ground.r * (1 - tint.a), tint.g * tint.a + ground.g * (1 - tint.a),
                                       tint.b * tint.a + ground.b * (1 - tint.a), 1)
                    right = near(drawn.r, expected.r) && near(drawn.g, expected.g) && near(drawn.b, expected.b)
                }
                verify(right, "arrow drawn " + drawn + ", expected " + expected)
            } finally {
                Theme.scheme = "light"
                Icons.unloadPack("test.arrows")
            }
        }
    }
}
