import QtQuick
import QtTest
import Kyrane.Core.GlobalHeader
import KyraneTest.Common

// KyGlobalHeader against fixed-width tabs that meet the tab contract only:
// fitting and folding, stepping, activation guards, removal and late tabs,
// the overflow pick, the end row, and real KyTab headers for the pointer.
Item {
    id: root

    width: 1000
    height: 300

    // A tab by the contract alone, with a fixed width so no figure depends on fonts.
    component FakeTab: Item {
        id: tab

        readonly property bool tabItem: true
        property string tabkey: ""
        property string text: ""
        property var owner: null
        property int index: -1
        property string type: ""
        property string size: ""
        property string position: ""
        property bool active: false
        property bool disabled: false
        readonly property bool effectiveDisabled: tab.disabled || (tab.owner !== null && tab.owner.disabled === true)
        property real fixedWidth: 100
        property var log: null

        signal selected(var detail)

        implicitWidth: tab.fixedWidth
        implicitHeight: 44
        activeFocusOnTab: true

        function click() {
            if (tab.effectiveDisabled)
                return
            tab.selected({ tabkey: tab.tabkey, index: tab.index })
            if (tab.log)
                tab.log.push("tab " + tab.tabkey)
            tab.owner.setActiveTab(tab.index)
        }
    }

    Component {
        id: headerComponent

        KyGlobalHeader {
            property var log: []

            onSelected: (detail) => log.push("selected " + detail.tabkey + " " + detail.index)
            onActionClick: (detail) => log.push("action " + detail.type)
            onChanged: (detail) => log.push("changed " + detail.value)
        }
    }

    Component {
        id: tabComponent

        FakeTab {}
    }

    Component {
        id: realComponent

        KyGlobalHeader {
            width: 600
            property var log: []

            onSelected: (detail) => log.push("header " + detail.tabkey)
            tabs: [
                KyTab { tabkey: "home"; text: "Home"; onSelected: parent.parent.log.push("tab home") },
                KyTab { tabkey: "data"; text: "Data"; onSelected: (detail) => parent.parent.log.push("tab data") }
            ]
        }
    }

    TestCase {
        name: "GlobalHeader"
        when: windowShown

        // A header whose strip is `strip` px wide (no title, logo or end items:
        // 16 px on the left, 12 + 8 on the right), with tabs of these widths.
        function make(widths, strip, properties) {
            const header = createTemporaryObject(headerComponent, root, properties || {})
            header.width = strip + 36
            const tabs = []
            for (let i = 0; i < widths.length; ++i) {
                tabs.push(tabComponent.createObject(header, {
                    tabkey: "t" + i, text: "Tab " + i, fixedWidth: widths[i], log: header.log
                }))
            }
            header.tabs = tabs
            header.collect()
            if (!properties)
                compare(stripOf(header).width, strip)
            return header
        }

        function stripOf(header) {
            return Find.childNamed(header, "strip")
        }

        function overflowButtonOf(header) {
            return Find.childNamed(header, "overflowButton")
        }

        function test_fitting_data() {
            return [
                { tag: "three of 100 in 299: room 263", widths: [100, 100, 100], strip: 299, xs: [0, 100, -1] },
                { tag: "a narrower tab after a folded one", widths: [120, 200, 60], strip: 300, xs: [0, -1, 120] },
                { tag: "an exact fit folds nothing", widths: [100, 100, 100], strip: 300, xs: [0, 100, 200] },
                { tag: "under 36 px everything folds", widths: [10, 10, 10, 10], strip: 30, xs: [-1, -1, -1, -1] },
                { tag: "no tabs", widths: [], strip: 200, xs: [] }
            ]
        }

        function test_fitting(data) {
            const header = make(data.widths, data.strip)
            const folded = []
            for (let i = 0; i < data.xs.length; ++i) {
                const tab = header.tabList[i]
                compare(tab.parent, stripOf(header))
                compare(tab.visible, data.xs[i] >= 0, "visible " + i)
                if (data.xs[i] >= 0) {
                    compare(tab.x, data.xs[i], "x " + i)
                    compare(tab.y, 0)
                } else {
                    folded.push(tab)
                }
                compare(tab.width, data.widths[i], "the header never sets a width")
            }
            compare(header.overflowTabs, folded)
            const button = overflowButtonOf(header)
            compare(button !== null && button.visible, folded.length > 0, "overflow button")
        }

        function test_widthChangesRefit() {
            const header = make([100, 100, 100], 299)
            compare(header.overflowTabs.length, 1)
            header.width = 500
            compare(header.overflowTabs.length, 0)
            verify(header.tabList[2].visible)
            verify(!overflowButtonOf(header).visible)
            header.tabList[0].fixedWidth = 400
            compare(header.overflowTabs.length, 2, "a watched tab's width refits at once")
            header.title = "A rather long application title"
            tryVerify(() => stripOf(header).width < 464)
        }

        function test_lookWrittenIntoTabs() {
            const header = make([100, 100], 400)
            const tab = header.tabList[1]
            compare(tab.owner, header)
            compare(tab.index, 1)
            compare([tab.type, tab.size, tab.position], ["line", "medium", "top"])
            compare([header.tabList[0].active, tab.active], [true, false])
            compare(header.wired.length, 2)
        }

        function test_step_data() {
            return [
                { tag: "forward", disabled: [], active: 0, direction: 1, expected: 1 },
                { tag: "forward wraps", disabled: [], active: 3, direction: 1, expected: 0 },
                { tag: "back wraps", disabled: [], active: 0, direction: -1, expected: 3 },
                { tag: "skips a disabled tab", disabled: [1], active: 0, direction: 1, expected: 2 },
                { tag: "from a disabled active tab, forward", disabled: [3], active: 3, direction: 1, expected: 0 },
                { tag: "from a disabled active tab, back", disabled: [3], active: 3, direction: -1, expected: 1 },
                { tag: "to a folded tab", disabled: [], active: 2, direction: 1, expected: 3, strip: 250 }
            ]
        }

        function test_step(data) {
            const header = make([100, 100, 100, 100], data.strip || 500)
            for (const at of data.disabled)
                header.tabList[at].disabled = true
            header.active = data.active
            header.log = []
            header.step(data.direction)
            compare(header.active, data.expected)
            compare(header.log, ["selected t" + data.expected + " " + data.expected])
            const tab = header.tabList[data.expected]
            // A folded tab is hidden: it holds the focus without its activity.
            verify(tab.visible ? tab.activeFocus : tab.focus)
            verify(tab.active)
        }

        function test_stepWithNothingEnabled() {
            const header = make([100, 100], 500, { disabled: true })
            header.step(1)
            compare(header.active, 0)
            compare(header.log, [])
        }

        // A direction that is no whole number steps nowhere, and throws nothing.
        function test_stepWithoutADirection_data() {
            return [
                { tag: "NaN", direction: NaN },
                { tag: "undefined", direction: undefined },
                { tag: "a half", direction: 0.5 },
                { tag: "text", direction: "next" },
                { tag: "Infinity", direction: Infinity }
            ]
        }

        function test_stepWithoutADirection(data) {
            const header = make([100, 100, 100], 500)
            header.active = 1
            header.log = []
            header.step(data.direction)
            compare(header.active, 1)
            compare(header.log, [])
        }

        function test_setActiveTab_data() {
            return [
                { tag: "enabled tab", index: 2, active: 2, log: ["selected t2 2"] },
                { tag: "the active tab again", index: 0, active: 0, log: ["selected t0 0"] },
                { tag: "disabled tab", index: 1, active: 0, log: [] },
                { tag: "negative", index: -1, active: 0, log: [] },
                { tag: "too large", index: 3, active: 0, log: [] },
                { tag: "not whole", index: 1.5, active: 0, log: [] },
                { tag: "not a number", index: "2", active: 0, log: [] }
            ]
        }

        function test_setActiveTab(data) {
            const header = make([100, 100, 100], 500)
            header.tabList[1].disabled = true
            header.setActiveTab(data.index)
            compare(header.active, data.active)
            compare(header.log, data.log)
        }

        function test_assigningActiveIsSilent() {
            const header = make([100, 100, 100], 500)
            header.tabList[1].disabled = true
            header.active = 1
            verify(header.tabList[1].active, "a disabled tab may be made active directly")
            header.active = 7
            verify(!header.tabList.some(tab => tab.active), "no tab active out of range")
            header.collect()
            compare(header.active, 0)
            compare(header.log, [])
        }

        function test_remove_data() {
            return [
                { tag: "before the active tab", active: 1, removed: 0, active2: 0, keys: ["t1", "t2"] },
                { tag: "after the active tab", active: 1, removed: 2, active2: 1, keys: ["t0", "t1"] },
                { tag: "the active tab", active: 1, removed: 1, active2: 0, keys: ["t0", "t2"] },
                { tag: "the last, active", active: 2, removed: 2, active2: 0, keys: ["t0", "t1"] }
            ]
        }

        function test_remove(data) {
            const header = make([100, 100, 100], 500)
            const activeTab = header.tabList[data.active]
            header.active = data.active
            header.log = []
            const removed = header.tabList[data.removed]
            header.remove(removed)
            compare(removed.parent, null)
            compare(removed.visible, false)
            compare(header.tabList.map(tab => tab.tabkey), data.keys)
            compare(header.tabList.map(tab => tab.index), [0, 1])
            compare(header.active, data.active2)
            if (removed !== activeTab)
                verify(activeTab.active, "the same tab stays active")
            compare(header.log, [])
            compare(header.wired.length, 3, "a removed tab stays watched")
            removed.destroy()
        }

        // The tab's side of the contract, called with what is no tab: nothing
        // changes and nothing is thrown.
        function test_tabCallsWithNoTab_data() {
            return Hostile.rows([{ tag: "null", value: null }, { tag: "undefined", value: undefined },
                                 { tag: "an item", value: root }])
        }

        function test_tabCallsWithNoTab(data) {
            const header = make([100, 100, 100], 500)
            header.active = 1
            header.log = []
            header.activate(data.value)
            header.remove(data.value)
            compare(header.active, 1)
            compare(header.tabList.length, 3)
            compare(header.log, [])
            verify(root.visible)
        }

        function test_lateTabIsAppended() {
            const header = make([100, 100], 500)
            header.active = 1
            const late = tabComponent.createObject(null, { tabkey: "late", fixedWidth: 50 })
            late.parent = Find.childNamed(header, "tabsSlot")
            tryVerify(() => header.tabList.length === 3)
            compare(header.tabList[2], late)
            compare(header.active, 1)
            verify(header.tabList[1].active)
            compare(late.x, 200)
            header.log = []
            late.destroy()
            tryVerify(() => header.tabList.length === 2)
            header.updateOverflowTabs()
            compare(header.log, [])
        }

        function test_destroyedTabInStripIsDropped() {
            const header = make([100, 100, 100], 500)
            header.tabList[1].destroy()
            tryVerify(() => header.tabList.length === 2)
            header.width = 200
            compare(header.tabList.map(tab => tab.tabkey), ["t0", "t2"])
        }

        function test_overflowPick_data() {
            return [
                { tag: "first tab with the key", value: "dup", log: ["tab dup", "selected dup 1"] },
                { tag: "unknown key", value: "none", log: [] },
                { tag: "inert while disabled", value: "dup", disabled: true, log: [] }
            ]
        }

        function test_overflowPick(data) {
            const header = make([100, 100, 100], 150)
            header.tabList[1].tabkey = "dup"
            header.tabList[2].tabkey = "dup"
            header.disabled = data.disabled === true
            header.log = []
            header.tabList[0].log = header.tabList[1].log = header.tabList[2].log = header.log
            const menu = Find.childNamed(header, "overflowMenu")
            verify(menu !== null)
            menu.itemSelected({ value: data.value, label: "" })
            compare(header.log, data.log)
        }

        function test_overflowMenuRows() {
            const header = make([100, 100, 100], 150)
            const menu = Find.childNamed(header, "overflowMenu")
            compare(menu.__list.allRows().length, 0, "no rows while the menu is closed")
            menu.setOpen()
            tryVerify(() => menu.__list.allRows().length === 2)
            compare(menu.__list.allRows().map(row => row.value), ["t1", "t2"])
            compare(menu.__list.allRows()[0].text, "Tab 1")
            header.width = 600
            tryVerify(() => menu.__list.allRows().length === 0)
            menu.setClose()
        }

        function test_searchEdits() {
            const header = make([], 300, { search: true })
            const field = Find.childNamed(header, "searchField")
            verify(field.visible)
            compare(field.width, 200)
            compare(field.placeholder, "Help Search")
            mouseClick(field)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(header.log, ["changed a", "changed ab"])
        }

        function test_endRowOrderAndOnlyWhatIsShown() {
            const header = make([], 300, { notification: true })
            verify(Find.childNamed(header, "searchField") === null, "made on first need")
            header.search = true
            header.information = true
            const parts = ["searchField", "informationButton", "notificationButton"].map(name => Find.childNamed(header, name))
            const xs = () => parts.map(item => item.mapToItem(header, 0, 0).x)
            tryVerify(() => xs()[0] < xs()[1] && xs()[1] < xs()[2], 5000, String(xs()))
            const strip = stripOf(header).width
            header.search = false
            verify(!Find.childNamed(header, "searchField").visible)
            tryCompare(stripOf(header), "width", strip + 200 + 4)
        }

        function test_actionButtons_data() {
            return [
                { tag: "help", name: "informationButton", disabled: false, log: ["action information"] },
                { tag: "bell", name: "notificationButton", disabled: false, log: ["action notification"] },
                { tag: "help while disabled", name: "informationButton", disabled: true, log: [] }
            ]
        }

        function test_actionButtons(data) {
            const header = make([], 300, { information: true, notification: true, disabled: data.disabled })
            const button = Find.childNamed(header, data.name)
            mouseClick(button)
            compare(header.log, data.log)
            compare(button.Accessible.name, data.name === "informationButton" ? "Help" : "Notifications")
        }

        function test_actionsInertWhileDisabled() {
            const header = make([], 300, { disabled: true })
            const action = Qt.createQmlObject("import QtQuick; Rectangle { width: 20; height: 20 }", header)
            header.actions = [action]
            verify(!action.enabled)
            header.disabled = false
            verify(action.enabled)
        }

        function test_sizeWithoutParent_data() {
            return [
                { tag: "no parent", parentWidth: -1 },
                { tag: "parent 0 px wide", parentWidth: 0 }
            ]
        }

        function test_sizeWithoutParent(data) {
            const holder = data.parentWidth < 0 ? null : createTemporaryQmlObject("import QtQuick; Item { width: 0 }", root)
            const header = createTemporaryObject(headerComponent, holder)
            compare(header.width, 800)
            compare(header.height, 44)
            if (holder) {
                holder.width = 300
                compare(header.width, 300)
            }
        }

        function test_emptyTitleStartsTheStripAt16() {
            const header = make([], 300)
            compare(stripOf(header).x, 16)
        }

        // The pointer path: hover the overflow button, pick the folded tab in its menu.
        function test_pickInTheOverflowMenu() {
            const header = createTemporaryObject(realComponent, root)
            header.width = 120
            tryVerify(() => header.overflowTabs.length > 0)
            const folded = header.overflowTabs[header.overflowTabs.length - 1]
            const button = Find.childNamed(header, "overflowButton")
            verify(button.visible)
            mouseMove(button, button.width / 2, button.height / 2)
            const menu = Find.childNamed(header, "overflowMenu")
            tryVerify(() => menu.open)
            const row = menu.__list.allRows().find(candidate => candidate.value === folded.tabkey)
            verify(row !== undefined)
            // The list is laid out on the frame after it opens.
            tryVerify(() => row.visible && row.y + row.height <= menu.__list.height)
            mouseClick(row)
            compare(header.log, ["tab " + folded.tabkey, "header " + folded.tabkey])
            compare(header.active, folded.index)
            tryVerify(() => !menu.open, 5000, "the pick closes the menu")
            verify(!folded.visible, "a picked tab stays folded until there is room")
        }

        function test_realTabs() {
            const header = createTemporaryObject(realComponent, root)
            const data = header.tabList[1]
            mouseClick(data)
            compare(header.log, ["tab data", "header data"])
            verify(data.active)
            data.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(header.active, 0)
            verify(header.tabList[0].activeFocus, "the step gives the focus")
        }
    }
}
