import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Tabs
import "../../qml/Kyrane/Core/Tabs/private/TabFold.js" as Fold

// KyTabGroup, KyTab and KyTabContent: events and their order, the guards of
// setActiveTab/closeTab, the default active header, folding, keys, the tab's
// owner contract against a fake owner, sizes and plain texts.
TestCase {
    id: testCase
    name: "Tabs"
    width: 800
    height: 400
    visible: true
    when: windowShown

    Component {
        id: threeTabs
        KyTabGroup {
            width: 480
            height: 180
            KyTab { tabkey: "overview"; text: "Overview" }
            KyTab { tabkey: "activity"; text: "Activity"; closable: true }
            KyTab { tabkey: "settings"; text: "Settings" }
            KyTabContent { name: "overview"; Text { text: "The overview panel." } }
            KyTabContent { name: "activity"; Text { text: "The activity panel." } }
            KyTabContent { name: "settings"; Text { text: "The settings panel." } }
        }
    }

    // Flags per header come from the table's `disabled` list.
    Component {
        id: fourTabs
        KyTabGroup {
            id: group
            property var off: []
            property var manual: []
            width: 480
            height: 160
            KyTab { tabkey: "a"; text: "Alpha"; closable: true; disabled: group.off.indexOf(0) >= 0; manualClose: group.manual.indexOf(0) >= 0 }
            KyTab { tabkey: "b"; text: "Beta"; closable: true; disabled: group.off.indexOf(1) >= 0; manualClose: group.manual.indexOf(1) >= 0 }
            KyTab { tabkey: "c"; text: "Gamma"; closable: true; disabled: group.off.indexOf(2) >= 0; manualClose: group.manual.indexOf(2) >= 0 }
            KyTab { tabkey: "d"; text: "Delta"; closable: true; disabled: group.off.indexOf(3) >= 0; manualClose: group.manual.indexOf(3) >= 0 }
            KyTabContent { name: "a" }
            KyTabContent { name: "b" }
            KyTabContent { name: "c" }
            KyTabContent { name: "d" }
        }
    }

    Component {
        id: sixTabs
        KyTabGroup {
            width: 320
            height: 140
            KyTab { tabkey: "overview"; text: "Overview" }
            KyTab { tabkey: "activity"; text: "Activity" }
            KyTab { tabkey: "settings"; text: "Settings" }
            KyTab { tabkey: "members"; text: "Members" }
            KyTab { tabkey: "billing"; text: "Billing" }
            KyTab { tabkey: "history"; text: "History" }
            KyTabContent { name: "overview" }
        }
    }

    // Records every call a tab makes on its owner, in order.
    Component {
        id: fakeOwner
        QtObject {
            property bool disabled: false
            property var calls: []
            function setActiveTab(index) { calls.push("setActiveTab " + index) }
            function step(direction) { calls.push("step " + direction) }
            function stepToEdge(direction) { calls.push("edge " + direction) }
            function reportClose(detail) { calls.push("reportClose " + detail.tabkey + " " + detail.index) }
            function remove(tab) { calls.push("remove " + tab.tabkey) }
        }
    }

    Component {
        id: activateOnlyOwner
        QtObject {
            property bool disabled: false
            property var calls: []
            function activate(tab) { calls.push("activate " + tab.tabkey) }
        }
    }

    // The hosts a page gives a group: a plain item, a focus scope and a loader.
    Component {
        id: itemHost
        Item {
            property Component subject
            property Item item: null
            width: 800
            height: 400
            Component.onCompleted: item = subject.createObject(this)
        }
    }

    Component {
        id: scopeHost
        FocusScope {
            property Component subject
            property Item item: null
            width: 800
            height: 400
            Component.onCompleted: item = subject.createObject(this)
        }
    }

    Component {
        id: loaderHost
        Loader {
            property Component subject

            // Sized by its item: a sized loader would resize it.
            sourceComponent: subject
        }
    }

    Component {
        id: loneTab
        KyTab { tabkey: "solo"; text: "Solo"; index: 3 }
    }

    function init() {
        Theme.reducedMotion = false
    }

    // Every group event as one line, in the order emitted.
    function record(group) {
        const log = []
        group.selected.connect((d) => log.push("selected " + d.tabkey + " " + d.index + " active=" + group.active))
        group.tabSelected.connect((d) => log.push("tabSelected " + d.index + " " + d.value))
        group.closed.connect((d) => log.push("closed " + d.tabkey + " " + d.index))
        group.tabClosed.connect((d) => log.push("tabClosed " + d.index + " " + d.value))
        group.tabAdded.connect(() => log.push("tabAdded"))
        return log
    }

    function keys(group) {
        return group.tabList.map((t) => t.tabkey)
    }

    function shownPanel(group) {
        return group.panelList.filter((p) => p.visible).map((p) => p.name).join(",")
    }

    function test_activation_data() {
        return [
            { tag: "pointer on a header", act: (g) => mouseClick(g.tabList[1]),
              log: ["selected activity 1 active=1", "tabSelected 1 activity"], active: 1 },
            { tag: "setActiveTab", act: (g) => g.setActiveTab(2),
              log: ["selected settings 2 active=2", "tabSelected 2 settings"], active: 2 },
            { tag: "the header's click()", act: (g) => g.tabList[2].click(),
              log: ["selected settings 2 active=2", "tabSelected 2 settings"], active: 2 },
            { tag: "Space on a focused header", act: (g) => { g.tabList[1].forceActiveFocus(); keyClick(Qt.Key_Space) },
              log: ["selected activity 1 active=1", "tabSelected 1 activity"], active: 1 },
            { tag: "Right steps to the next", act: (g) => { g.tabList[0].forceActiveFocus(); keyClick(Qt.Key_Right) },
              log: ["selected activity 1 active=1", "tabSelected 1 activity"], active: 1 },
            { tag: "Left wraps to the last", act: (g) => { g.tabList[0].forceActiveFocus(); keyClick(Qt.Key_Left) },
              log: ["selected settings 2 active=2", "tabSelected 2 settings"], active: 2 },
            { tag: "End", act: (g) => { g.tabList[0].forceActiveFocus(); keyClick(Qt.Key_End) },
              log: ["selected settings 2 active=2", "tabSelected 2 settings"], active: 2 },
            { tag: "writing active is silent", act: (g) => { g.active = 2 }, log: [], active: 2 }
        ]
    }

    function test_activation(data) {
        const group = createTemporaryObject(threeTabs, testCase)
        const log = record(group)
        data.act(group)
        compare(log, data.log)
        compare(group.active, data.active)
        compare(group.getActiveTab(), data.active)
        compare(shownPanel(group), group.tabList[data.active].tabkey)
        for (let i = 0; i < 3; ++i)
            compare(group.tabList[i].active, i === data.active)
    }

    function test_tab_signal_comes_first() {
        const group = createTemporaryObject(threeTabs, testCase)
        const order = []
        group.tabList[1].selected.connect((d) => order.push("tab " + d.tabkey + " " + d.index + " active=" + group.active))
        group.selected.connect(() => order.push("group"))
        group.tabSelected.connect(() => order.push("tabSelected"))
        mouseClick(group.tabList[1])
        compare(order, ["tab activity 1 active=0", "group", "tabSelected"])
    }

    function test_setActiveTab_guards_data() {
        return [
            { tag: "index past the end", index: 4, off: [], groupDisabled: false },
            { tag: "negative index", index: -1, off: [], groupDisabled: false },
            { tag: "not an index", index: "b", off: [], groupDisabled: false },
            { tag: "a fraction", index: 1.5, off: [], groupDisabled: false },
            { tag: "NaN", index: NaN, off: [], groupDisabled: false },
            { tag: "an array that holds itself", index: cyclic(), off: [], groupDisabled: false },
            { tag: "a throwing toString", index: { toString() { throw new Error("no text") } }, off: [], groupDisabled: false },
            { tag: "an object without a prototype", index: Object.create(null), off: [], groupDisabled: false },
            { tag: "disabled header", index: 2, off: [2], groupDisabled: false, click: true },
            { tag: "disabled group", index: 2, off: [], groupDisabled: true, click: true }
        ]
    }

    function cyclic() {
        const array = [1]
        array.push(array)
        return array
    }

    function test_setActiveTab_guards(data) {
        const group = createTemporaryObject(fourTabs, testCase, { off: data.off, disabled: data.groupDisabled })
        const log = record(group)
        group.setActiveTab(data.index)
        // The pointer does not reach an inert header either.
        if (data.click)
            mouseClick(group.tabList[2])
        compare(log, [])
        compare(group.active, 0)
    }

    function test_default_active_data() {
        return [
            { tag: "none disabled", off: [], active: 0, expected: 0 },
            { tag: "first disabled", off: [0], active: 0, expected: 1 },
            { tag: "first two disabled", off: [0, 1], active: 0, expected: 2 },
            { tag: "declared active disabled", off: [2], active: 2, expected: 3 },
            { tag: "declared active disabled at the end", off: [3], active: 3, expected: 2 },
            { tag: "declared past the end", off: [], active: 9, expected: 3 },
            { tag: "every header disabled", off: [0, 1, 2, 3], active: 0, expected: 0 },
            { tag: "every header disabled, the second declared", off: [0, 1, 2, 3], active: 1, expected: 1 },
            { tag: "disabled group, the second declared", off: [], disabled: true, active: 1, expected: 1 },
            { tag: "disabled group, declared past the end", off: [], disabled: true, active: 9, expected: 0 }
        ]
    }

    function test_default_active(data) {
        const group = createTemporaryObject(fourTabs, testCase,
                                            { off: data.off, active: data.active, disabled: data.disabled === true })
        compare(group.active, data.expected)
        compare(group.tabList[data.expected].active, true)
    }

    function test_no_events_during_construction() {
        const spy = createTemporaryObject(spyComponent, testCase)
        const group = fourTabs.createObject(null, { off: [0], active: 0 })
        spy.target = group
        spy.signalName = "selected"
        compare(group.active, 1)
        compare(spy.count, 0)
        group.destroy()
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_close_data() {
        return [
            { tag: "closeTab by key", off: [], manual: [], act: (g) => g.closeTab("b"),
              log: ["closed b 1", "tabClosed 1 b"], keys: ["a", "c", "d"], active: 0 },
            { tag: "closeTab by index", off: [], manual: [], act: (g) => g.closeTab(2),
              log: ["closed c 2", "tabClosed 2 c"], keys: ["a", "b", "d"], active: 0 },
            { tag: "closeTab on a manual-close header still removes", off: [], manual: [1], act: (g) => g.closeTab("b"),
              log: ["closed b 1", "tabClosed 1 b"], keys: ["a", "c", "d"], active: 0 },
            { tag: "closeTab on a disabled header still removes", off: [1], manual: [], act: (g) => g.closeTab(1),
              log: ["closed b 1", "tabClosed 1 b"], keys: ["a", "c", "d"], active: 0 },
            { tag: "closeTab of an unknown key", off: [], manual: [], act: (g) => g.closeTab("zz"),
              log: [], keys: ["a", "b", "c", "d"], active: 0 },
            { tag: "closeTab of a missing index", off: [], manual: [], act: (g) => g.closeTab(7),
              log: [], keys: ["a", "b", "c", "d"], active: 0 },
            { tag: "closing the active header hands over to the next enabled", off: [1], manual: [], act: (g) => g.closeTab("a"),
              log: ["closed a 0", "tabClosed 0 a"], keys: ["b", "c", "d"], active: 1 },
            { tag: "closing a header before the active keeps the same header active", off: [], manual: [],
              act: (g) => { g.active = 2; g.closeTab("a") },
              log: ["closed a 0", "tabClosed 0 a"], keys: ["b", "c", "d"], active: 1 },
            { tag: "closing the last active header falls back", off: [], manual: [],
              act: (g) => { g.active = 3; g.closeTab("d") },
              log: ["closed d 3", "tabClosed 3 d"], keys: ["a", "b", "c"], active: 2 },
            { tag: "the × removes", off: [], manual: [], act: (g) => mouseClick(findChild(g.tabList[1], "tab-close")),
              log: ["closed b 1", "tabClosed 1 b"], keys: ["a", "c", "d"], active: 0 },
            { tag: "the × under manualClose only reports", off: [], manual: [1], act: (g) => mouseClick(findChild(g.tabList[1], "tab-close")),
              log: ["closed b 1", "tabClosed 1 b"], keys: ["a", "b", "c", "d"], active: 0 },
            { tag: "the × of a disabled header does nothing", off: [1], manual: [], act: (g) => mouseClick(findChild(g.tabList[1], "tab-close")),
              log: [], keys: ["a", "b", "c", "d"], active: 0 },
            { tag: "Delete on a focused closable header", off: [], manual: [], act: (g) => { g.tabList[3].forceActiveFocus(); keyClick(Qt.Key_Delete) },
              log: ["closed d 3", "tabClosed 3 d"], keys: ["a", "b", "c"], active: 0 }
        ]
    }

    function test_close(data) {
        const group = createTemporaryObject(fourTabs, testCase, { off: data.off, manual: data.manual })
        const log = record(group)
        const before = group.tabList.slice()
        data.act(group)
        compare(log, data.log)
        compare(keys(group), data.keys)
        compare(group.active, data.active)
        // Indices follow the remaining order, and a removed header leaves the strip.
        for (let i = 0; i < group.tabList.length; ++i)
            compare(group.tabList[i].index, i)
        for (let i = 0; i < before.length; ++i) {
            if (data.keys.indexOf(before[i].tabkey) < 0) {
                compare(before[i].visible, false)
                compare(before[i].parent, null)
            }
        }
        compare(shownPanel(group), group.tabList[group.active].tabkey)
    }

    // A key with no text (a list that holds itself, a throwing toString) names
    // no header: nothing closes, nothing throws or crashes.
    function test_closeHostileKey_data() {
        return Hostile.rows()
    }

    function test_closeHostileKey(data) {
        const group = createTemporaryObject(fourTabs, testCase, { off: [], manual: [] })
        const log = record(group)
        group.closeTab(data.value)
        compare(log, [])
        compare(keys(group), ["a", "b", "c", "d"])
    }

    // Values that name no header or hold no record, given to the calls a header
    // makes on its group: nothing is activated, focused or reported, and nothing
    // throws, hangs or crashes.
    function test_contractHostileArguments_data() {
        const sparse = Hostile.sparse()
        return Hostile.rows([{ tag: "null", value: null }, { tag: "undefined", value: undefined },
                             { tag: "sparse list of 1e9", value: sparse }, { tag: "past the end", value: 4 },
                             { tag: "fraction", value: 1.5 }])
    }

    function test_contractHostileArguments(data) {
        const group = createTemporaryObject(fourTabs, testCase, { off: [], manual: [] })
        const log = record(group)
        group.activateAndFocus(data.value)
        compare(group.active, 0)
        if (data.value === null || typeof data.value !== "object")
            group.reportClose(data.value)
        compare(log, [])
        compare(keys(group), ["a", "b", "c", "d"])
    }

    function test_closing_never_activates_a_disabled_header_data() {
        return [
            { tag: "the enabled headers before a disabled one", off: [3], close: ["a", "b", "c"], keys: ["d"] },
            { tag: "the enabled headers after a disabled one", off: [0], close: ["b", "c", "d"], keys: ["a"] },
            { tag: "the active header last", off: [1], close: ["c", "d", "a"], keys: ["b"] },
            { tag: "every header", off: [], close: ["a", "b", "c", "d"], keys: [] }
        ]
    }

    // With no enabled header left, no header is active and no panel shows.
    function test_closing_never_activates_a_disabled_header(data) {
        const group = createTemporaryObject(fourTabs, testCase, { off: data.off })
        for (const key of data.close)
            group.closeTab(key)
        compare(keys(group), data.keys)
        compare(group.active, -1)
        compare(group.getActiveTab(), -1)
        compare(shownPanel(group), "")
        for (const tab of group.tabList)
            compare(tab.active, false)
    }

    function test_active_write_refused_data() {
        return [
            { tag: "past the end", value: 9 },
            { tag: "negative", value: -1 },
            { tag: "a disabled header", value: 2 }
        ]
    }

    // A write naming no header, or a disabled one, is refused as setActiveTab refuses it.
    function test_active_write_refused(data) {
        const group = createTemporaryObject(fourTabs, testCase, { off: [2] })
        group.setActiveTab(1)
        const log = record(group)
        group.active = data.value
        compare(group.active, 1)
        compare(group.getActiveTab(), 1)
        compare(shownPanel(group), "b")
        verify(group.tabList[1].active)
        compare(log, [])
        // A write that names an enabled header still goes through, silently.
        group.active = 3
        compare(group.getActiveTab(), 3)
        compare(shownPanel(group), "d")
        compare(log, [])
    }

    function test_focus_after_a_keyboard_close_data() {
        const rows = [
            { tag: "Delete on the active header", focus: 1, active: 1, key: Qt.Key_Delete, keys: ["a", "c", "d"], next: "c" },
            { tag: "Delete on another header", focus: 2, active: 1, key: Qt.Key_Delete, keys: ["a", "b", "d"], next: "b" },
            { tag: "Delete on the last header", focus: 3, active: 3, key: Qt.Key_Delete, keys: ["a", "b", "c"], next: "c" },
            { tag: "Return on the ×", focus: 1, close: true, active: 1, key: Qt.Key_Return, keys: ["a", "c", "d"], next: "c" }
        ]
        const out = []
        for (const host of [["item", itemHost], ["focus scope", scopeHost], ["loader", loaderHost]]) {
            for (const row of rows)
                out.push(Object.assign({}, row, { tag: row.tag + " in a " + host[0], host: host[1] }))
        }
        return out
    }

    // A header closed by the keys leaves the focus on the header now active.
    function test_focus_after_a_keyboard_close(data) {
        const host = createTemporaryObject(data.host, testCase, { subject: fourTabs })
        tryVerify(() => host.item !== null)
        const group = host.item
        group.setActiveTab(data.active)
        const tab = group.tabList[data.focus]
        if (data.close)
            tab.closeButton.forceActiveFocus(Qt.TabFocusReason)
        else
            tab.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        compare(keys(group), data.keys)
        const next = group.tabList[group.active]
        compare(next.tabkey, data.next)
        verify(next.activeFocus, "focus on the active header")
    }

    function test_close_button_reachable_by_tab() {
        const group = createTemporaryObject(threeTabs, testCase)
        const log = record(group)
        group.tabList[1].forceActiveFocus()
        keyClick(Qt.Key_Tab)
        const close = group.tabList[1].closeButton
        verify(close.activeFocus)
        keyClick(Qt.Key_Return)
        compare(log, ["closed activity 1", "tabClosed 1 activity"])
        compare(keys(group), ["overview", "settings"])
    }

    function test_add_button_data() {
        return [
            { tag: "enabled", disabled: false, log: ["tabAdded"] },
            { tag: "disabled group", disabled: true, log: [] }
        ]
    }

    function test_add_button(data) {
        const group = createTemporaryObject(threeTabs, testCase, { addNewTab: true, disabled: data.disabled })
        const log = record(group)
        const add = findChild(group, "tabs-add")
        verify(add.parent.visible)
        compare(add.parent.width, 28)
        mouseClick(add)
        compare(log, data.log)
        compare(group.tabList.length, 3)
    }

    function test_fold_data() {
        return [
            { tag: "everything fits", widths: [100, 100, 100], room: 300, active: 0, folded: [false, false, false] },
            { tag: "the tail folds", widths: [100, 100, 100], room: 200, active: 0, folded: [false, true, true] },
            { tag: "the active header never folds", widths: [100, 100, 100], room: 250, active: 2, folded: [false, true, false] },
            { tag: "a narrower later header still fits", widths: [80, 120, 40], room: 200, active: 0, folded: [false, true, false] },
            { tag: "only the active header when nothing else fits", widths: [100, 100, 100], room: 120, active: 1, folded: [true, false, true] },
            { tag: "no headers", widths: [], room: 100, active: 0, folded: [] }
        ]
    }

    function test_fold(data) {
        compare(Fold.fold(data.widths, data.room, data.active, 36), data.folded)
    }

    function test_step_data() {
        return [
            { tag: "next", disabled: [false, false, false], from: 0, direction: 1, next: 1 },
            { tag: "skips a disabled header", disabled: [false, true, false], from: 0, direction: 1, next: 2 },
            { tag: "wraps forward", disabled: [false, false, false], from: 2, direction: 1, next: 0 },
            { tag: "wraps backward over disabled", disabled: [false, false, true], from: 0, direction: -1, next: 1 },
            { tag: "alone", disabled: [true, false, true], from: 1, direction: 1, next: 1 },
            { tag: "all disabled", disabled: [true, true], from: 0, direction: 1, next: -1 }
        ]
    }

    function test_step(data) {
        compare(Fold.step(data.disabled, data.from, data.direction), data.next)
    }

    function test_folding_in_a_narrow_group() {
        const group = createTemporaryObject(sixTabs, testCase)
        const shown = () => group.tabList.filter((t) => t.visible).map((t) => t.tabkey)
        verify(group.overflowTabs.length > 0)
        compare(shown().length + group.overflowTabs.length, 6)
        const overflow = findChild(group, "tabs-overflow")
        verify(overflow.visible)
        verify(findChild(overflow, "icon-image").scale > 0, "the ⋯ glyph is drawn")
        // Shown headers sit in order, left of the ⋯ button.
        let right = 0
        for (const tab of group.tabList.filter((t) => t.visible)) {
            verify(tab.x >= right)
            right = tab.x + tab.width
        }
        verify(right <= overflow.x)

        // Activating a folded header brings it back; it never folds while active.
        const last = group.tabList[5]
        verify(!last.visible)
        group.setActiveTab(5)
        verify(last.visible)
        verify(last.x + last.width <= overflow.x)
        compare(group.overflowTabs.indexOf(last), -1)

        group.width = 900
        compare(group.overflowTabs.length, 0)
        compare(shown().length, 6)
        verify(!overflow.visible)
    }

    function test_overflow_list_activates() {
        const group = createTemporaryObject(sixTabs, testCase)
        const log = record(group)
        const folded = group.overflowTabs[group.overflowTabs.length - 1]
        mouseClick(findChild(group, "tabs-overflow"))
        const popup = findChild(group, "tabs-overflow").list
        tryCompare(popup, "visible", true)
        const rows = []
        const collectRows = (item) => {
            if (item.objectName === "tabs-overflow-row")
                rows.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collectRows(item.children[i])
        }
        collectRows(popup.contentItem)
        compare(rows.length, group.overflowTabs.length)
        mouseClick(rows[rows.length - 1])
        compare(log, ["selected " + folded.tabkey + " " + folded.index + " active=" + folded.index,
                      "tabSelected " + folded.index + " " + folded.tabkey])
        verify(folded.visible)
        tryCompare(popup, "visible", false)
    }

    function test_overflow_list_keys_data() {
        const rows = [
            { tag: "Escape", pick: false },
            { tag: "a pick", pick: true }
        ]
        const out = []
        for (const host of [["item", itemHost], ["focus scope", scopeHost], ["loader", loaderHost]]) {
            for (const row of rows)
                out.push(Object.assign({}, row, { tag: row.tag + " in a " + host[0], host: host[1] }))
        }
        return out
    }

    // The ⋯ list by keys: it opens on its first row, and closing it by Escape
    // or by a pick leaves the focus on the active header.
    function test_overflow_list_keys(data) {
        const host = createTemporaryObject(data.host, testCase, { subject: sixTabs })
        tryVerify(() => host.item !== null)
        const group = host.item
        const button = findChild(group, "tabs-overflow")
        const folded = group.overflowTabs[1]
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        const popup = button.list
        tryCompare(popup, "visible", true)
        tryVerify(() => popup.activeFocus)
        if (data.pick) {
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(group.tabList[group.active], folded)
        } else {
            keyClick(Qt.Key_Escape)
            compare(group.active, 0)
        }
        tryCompare(popup, "visible", false)
        tryVerify(() => group.tabList[group.active].activeFocus, 1000, "focus on the active header")
    }

    function test_geometry_data() {
        return [
            { tag: "small", size: "small", position: "top", padding: "none", height: 36, text: 12, lead: 0 },
            { tag: "medium", size: "medium", position: "top", padding: "small", height: 44, text: 14, lead: 8 },
            { tag: "large", size: "large", position: "bottom", padding: "medium", height: 52, text: 16, lead: 12 },
            { tag: "unknown size draws medium", size: "huge", position: "top", padding: "large", height: 44, text: 14, lead: 16 },
            { tag: "left rail", size: "medium", position: "left", padding: "none", height: 44, text: 14, lead: 0 },
            { tag: "right rail", size: "small", position: "right", padding: "small", height: 36, text: 12, lead: 8 }
        ]
    }

    function test_geometry(data) {
        const group = createTemporaryObject(threeTabs, testCase, { size: data.size, position: data.position, padding: data.padding })
        const first = group.tabList[0]
        const strip = findChild(group, "tabs-strip")
        const panels = findChild(group, "tabs-panels")
        compare(first.height, data.height)
        compare(findChild(first, "tab-label").font.pixelSize, data.text)
        // Strip and panels share the group: the strip on its side, the panels in the rest.
        const extent = { top: [0, 0, group.width, data.height], bottom: [0, group.height - data.height, group.width, data.height],
                         left: [0, 0, 160, group.height], right: [group.width - 160, 0, 160, group.height] }[data.position]
        const rest = { top: [0, data.height, group.width, group.height - data.height], bottom: [0, 0, group.width, group.height - data.height],
                       left: [160, 0, group.width - 160, group.height], right: [0, 0, group.width - 160, group.height] }[data.position]
        compare([strip.x, strip.y, strip.width, strip.height], extent)
        compare([panels.x, panels.y, panels.width, panels.height], rest)
        const vertical = data.position === "left" || data.position === "right"
        compare(vertical ? first.y : first.x, data.lead)
        if (vertical)
            compare(first.width, 160)
        // The 2 px marker sits on the side facing the panels.
        const marker = findChild(first, "tab-marker")
        verify(marker.visible)
        compare(marker.color, Theme.tabs.lineListBorderSelected)
        const expected = { top: [0, first.height - 2, first.width, 2], bottom: [0, 0, first.width, 2],
                           left: [first.width - 2, 0, 2, first.height], right: [0, 0, 2, first.height] }[data.position]
        compare([marker.x, marker.y, marker.width, marker.height], expected)
    }

    function test_center_align() {
        const group = createTemporaryObject(threeTabs, testCase, { align: "center" })
        const first = group.tabList[0]
        const last = group.tabList[2]
        fuzzyCompare(first.x, group.width - (last.x + last.width), 1)
    }

    function test_card_type_follows_tokens() {
        const group = createTemporaryObject(threeTabs, testCase, { type: "card" })
        const active = group.tabList[0]
        const other = group.tabList[2]
        verify(active.cardFace && active.cardFace.visible)
        verify(!findChild(active, "tab-marker").visible)
        compare(findChild(active, "tab-label").color, Theme.tabs.cardListTextSelected)
        compare(findChild(other, "tab-label").color, Theme.tabs.cardListTextEnabled)
        group.type = "line"
        verify(!active.cardFace.visible)
        compare(findChild(other, "tab-label").color, Theme.tabs.lineListTextEnabled)
    }

    function test_texts_are_plain() {
        const group = createTemporaryObject(threeTabs, testCase)
        group.tabList[0].text = "<b>bold</b><img src=\"x.png\">"
        const label = findChild(group.tabList[0], "tab-label")
        compare(label.textFormat, Text.PlainText)
        compare(label.text, "<b>bold</b><img src=\"x.png\">")
    }

    function test_accessibility() {
        const group = createTemporaryObject(threeTabs, testCase)
        const tab = group.tabList[1]
        compare(tab.Accessible.role, Accessible.PageTab)
        compare(tab.Accessible.name, "Activity")
        compare(findChild(group, "tabs-strip").Accessible.role, Accessible.PageTabList)
        compare(tab.Accessible.selected, false)
        group.setActiveTab(1)
        compare(tab.Accessible.selected, true)
    }

    // The owner side of a lone tab: how it calls whatever owns it.
    function test_tab_owner_contract_data() {
        return [
            { tag: "click activates through setActiveTab", owner: fakeOwner, act: (t) => t.click(),
              selected: 1, calls: ["setActiveTab 3"] },
            { tag: "click falls back to activate(tab)", owner: activateOnlyOwner, act: (t) => t.click(),
              selected: 1, calls: ["activate solo"] },
            { tag: "own disabled blocks click", owner: fakeOwner, set: { disabled: true }, act: (t) => t.click(),
              selected: 0, calls: [] },
            { tag: "owner disabled blocks click", owner: fakeOwner, ownerDisabled: true, act: (t) => t.click(),
              selected: 0, calls: [] },
            { tag: "Left", owner: fakeOwner, key: Qt.Key_Left, selected: 0, calls: ["step -1"] },
            { tag: "Up", owner: fakeOwner, key: Qt.Key_Up, selected: 0, calls: ["step -1"] },
            { tag: "Right", owner: fakeOwner, key: Qt.Key_Right, selected: 0, calls: ["step 1"] },
            { tag: "Down", owner: fakeOwner, key: Qt.Key_Down, selected: 0, calls: ["step 1"] },
            { tag: "Home", owner: fakeOwner, key: Qt.Key_Home, selected: 0, calls: ["edge -1"] },
            { tag: "Enter", owner: fakeOwner, key: Qt.Key_Enter, selected: 1, calls: ["setActiveTab 3"] },
            { tag: "Space", owner: fakeOwner, key: Qt.Key_Space, selected: 1, calls: ["setActiveTab 3"] },
            { tag: "× reports then removes", owner: fakeOwner, set: { closable: true }, act: (t) => mouseClick(findChild(t, "tab-close")),
              selected: 0, calls: ["reportClose solo 3", "remove solo"] },
            { tag: "× under manualClose only reports", owner: fakeOwner, set: { closable: true, manualClose: true },
              act: (t) => mouseClick(findChild(t, "tab-close")), selected: 0, calls: ["reportClose solo 3"] }
        ]
    }

    function test_tab_owner_contract(data) {
        const owner = createTemporaryObject(data.owner, testCase, { disabled: !!data.ownerDisabled })
        const tab = createTemporaryObject(loneTab, testCase, { owner: owner })
        for (const name in data.set || {})
            tab[name] = data.set[name]
        compare(tab.tabItem, true)
        compare(tab.effectiveDisabled, !!data.ownerDisabled || !!(data.set && data.set.disabled))
        let selected = 0
        tab.selected.connect((d) => {
            compare(d.tabkey, "solo")
            compare(d.index, 3)
            compare(owner.calls.length, 0)
            ++selected
        })
        if (data.key !== undefined) {
            tab.forceActiveFocus(Qt.OtherFocusReason)
            verify(tab.activeFocus)
            keyClick(data.key)
        } else {
            data.act(tab)
        }
        compare(selected, data.selected)
        compare(owner.calls, data.calls)
    }

    function test_effective_disabled_follows_owner() {
        const owner = createTemporaryObject(fakeOwner, testCase)
        const tab = createTemporaryObject(loneTab, testCase, { owner: owner })
        compare(tab.effectiveDisabled, false)
        owner.disabled = true
        compare(tab.effectiveDisabled, true)
        owner.disabled = false
        tab.disabled = true
        compare(tab.effectiveDisabled, true)
        tab.owner = null
        tab.disabled = false
        compare(tab.effectiveDisabled, false)
    }

    function test_implicit_width_grows_with_text_and_close() {
        const tab = createTemporaryObject(loneTab, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: tab, signalName: "implicitWidthChanged" })
        const base = tab.implicitWidth
        verify(base > findChild(tab, "tab-label").implicitWidth)
        tab.text = "A much longer header text"
        verify(tab.implicitWidth > base)
        const withText = tab.implicitWidth
        tab.closable = true
        verify(tab.implicitWidth > withText)
        verify(spy.count >= 2)
    }

    // The × and the card face, written as an application writes them: each made once,
    // with no warning, however `closable` and `type` are given.
    function test_parts_made_once_data() {
        const rows = [
            { tag: "literals", declaration: "closable: true; type: \"card\"" },
            { tag: "closable literal, type bound", declaration: "closable: true; type: host.look" },
            { tag: "closable bound, type literal", declaration: "closable: host.yes; type: \"card\"" },
            { tag: "set later", declaration: "", later: true }
        ]
        const table = []
        for (const row of rows) {
            table.push(Object.assign({}, row, { tag: row.tag + ", alone", inGroup: false }))
            table.push(Object.assign({}, row, { tag: row.tag + ", in a group", inGroup: true }))
        }
        return table
    }

    function test_parts_made_once(data) {
        failOnWarning(/./)
        const tab = "KyTab { id: target; tabkey: \"a\"; text: \"Alpha\"; " + data.declaration + " }"
        const text = "import QtQuick; import Kyrane.Core.Tabs; Item { id: host; width: 480; height: 180; "
                + "property bool yes: true; property string look: \"card\"; readonly property Item tab: target; "
                + (data.inGroup ? "KyTabGroup { width: 480; height: 180; type: host.look; " + tab + " KyTabContent { name: \"a\" } }" : tab)
                + " }"
        const host = Qt.createQmlObject(text, testCase)
        const target = host.tab
        if (data.later) {
            target.closable = true
            target.type = "card"
        }
        wait(0)
        const ofType = type => Find.childrenWhere(target, item => String(item).indexOf(type + "_QMLTYPE") === 0).length
        compare(ofType("TabClose"), 1, "one ×")
        compare(ofType("TabCard"), 1, "one card face")
        host.destroy()
    }

    // A group as an application declares it in a window, `decl` among its values;
    // `host` holds what a binding reads.
    function declaredGroup(decl, word) {
        const text = "import QtQuick; import QtQuick.Controls; import Kyrane.Core.Tabs; "
                + "ApplicationWindow { id: host; width: 640; height: 300; "
                + "property string word: \"" + (word || "") + "\"; readonly property Item group: target; "
                + "KyTabGroup { id: target; width: 600; height: 200; " + (decl ? decl + "; " : "")
                + "KyTab { tabkey: \"a\"; text: \"Alpha\" } KyTab { tabkey: \"b\"; text: \"Beta\" } "
                + "KyTab { tabkey: \"c\"; text: \"Gamma\" } KyTabContent { name: \"a\" } } }"
        const host = Qt.createQmlObject(text, testCase)
        verify(host !== null)
        return host
    }

    // Where the headers and the + button stand: what the strip draws.
    function placed(group) {
        const places = group.tabList.map(t => [t.visible, t.x, t.y, t.width, t.height].join(" "))
        const add = findChild(group, "tabs-add")
        if (add && add.visible) {
            const at = add.mapToItem(group, 0, 0)
            places.push("+ " + Math.round(at.x) + " " + Math.round(at.y))
        }
        return places.join(" | ")
    }

    // Every word that moves the headers, declared as a literal, declared as a binding
    // and set after creation, lays the strip out the same; reset and given again, it
    // lays it out as a group that never had it and as the first time.
    function test_layout_words_declared_or_later_data() {
        return [
            { tag: "padding", name: "padding", value: "large", reset: "none" },
            { tag: "padding with the +", name: "padding", value: "medium", reset: "none", extra: "addNewTab: true" },
            { tag: "size with the +", name: "size", value: "large", reset: "medium", extra: "addNewTab: true" },
            { tag: "position", name: "position", value: "left", reset: "top", extra: "addNewTab: true" },
            { tag: "align", name: "align", value: "center", reset: "left" },
            { tag: "type", name: "type", value: "card", reset: "line", extra: "addNewTab: true" }
        ]
    }

    function test_layout_words_declared_or_later(data) {
        const extra = data.extra ? data.extra + "; " : ""
        const literal = declaredGroup(extra + data.name + ": \"" + data.value + "\"")
        const bound = declaredGroup(extra + data.name + ": host.word", data.value)
        const later = declaredGroup(data.extra || "")
        const bare = declaredGroup(data.extra || "")
        later.group[data.name] = data.value
        wait(0)
        const expected = placed(literal.group)
        compare(placed(bound.group), expected, "bound")
        compare(placed(later.group), expected, "set later")
        later.group[data.name] = data.reset
        wait(0)
        compare(placed(later.group), placed(bare.group), "reset")
        later.group[data.name] = data.value
        wait(0)
        compare(placed(later.group), expected, "given again")
        for (const host of [literal, bound, later, bare])
            host.destroy()
    }

    // The × comes and goes with `closable`, and with it the room it takes and its Tab stop.
    function test_close_button_back_and_forth_data() {
        return [
            { tag: "declared", declaration: "closable: true" },
            { tag: "bound", declaration: "closable: host.flag", bound: true },
            { tag: "set later", declaration: "" }
        ]
    }

    function test_close_button_back_and_forth(data) {
        const host = Qt.createQmlObject("import QtQuick; import Kyrane.Core.Tabs; Item { id: host; "
                + "property bool flag: true; readonly property Item tab: target; "
                + "KyTab { id: target; text: \"Alpha\"; " + data.declaration + " } }", testCase)
        const tab = host.tab
        const bare = createTemporaryObject(loneTab, testCase)
        bare.text = "Alpha"
        const set = (on) => { if (data.bound) host.flag = on; else tab.closable = on }
        set(true)
        for (const on of [true, false, true, false]) {
            set(on)
            wait(0)
            const close = findChild(tab, "tab-close")
            verify(close !== null)
            compare(close.parent.visible, on, "× drawn: " + on)
            compare(close.parent.activeFocusOnTab && close.parent.visible, on, "× a Tab stop: " + on)
            if (on)
                verify(tab.implicitWidth > bare.implicitWidth)
            else
                compare(tab.implicitWidth, bare.implicitWidth)
        }
        host.destroy()
    }

    // A host's step word that is no number moves nothing and throws nothing; a number
    // still steps.
    function test_steps_take_numbers_only_data() {
        return [
            { tag: "an array that holds itself", direction: cyclic() },
            { tag: "a throwing valueOf", direction: { valueOf() { throw new Error("no number") } } },
            { tag: "an object without a prototype", direction: Object.create(null) },
            { tag: "NaN", direction: NaN },
            { tag: "a word", direction: "-1" },
            { tag: "forward", direction: 1, step: 1, edge: 3 },
            { tag: "back, wrapping", direction: -1, step: 3, edge: 0 }
        ]
    }

    function test_steps_take_numbers_only(data) {
        const group = createTemporaryObject(fourTabs, testCase)
        const log = record(group)
        group.step(data.direction)
        const stepped = group.active
        group.stepToEdge(data.direction)
        if (data.step === undefined) {
            compare(log, [])
            compare(group.active, 0)
        } else {
            compare(stepped, data.step)
            compare(group.active, data.edge)
        }
    }

    Component {
        id: runTimeTab
        KyTab { }
    }

    Component {
        id: runTimePanel
        KyTabContent { }
    }

    // A part that turns inert while it holds the focus gives the focus up and
    // leaves the Tab chain, with no warning.
    function test_inert_part_gives_its_focus_up_data() {
        return [
            { tag: "header disabled", part: g => g.tabList[1], inert: g => { g.tabList[1].disabled = true } },
            { tag: "group disabled", part: g => g.tabList[1], inert: g => { g.disabled = true } },
            { tag: "× of a header disabled", part: g => g.tabList[1].closeButton, inert: g => { g.tabList[1].disabled = true } },
            { tag: "× of a group disabled", part: g => g.tabList[1].closeButton, inert: g => { g.disabled = true } },
            { tag: "+ of a group disabled", part: g => findChild(g, "tabs-add").parent, inert: g => { g.disabled = true } },
        ]
    }

    function test_inert_part_gives_its_focus_up(data) {
        const group = createTemporaryObject(threeTabs, testCase, { addNewTab: true })
        const part = data.part(group)
        part.forceActiveFocus(Qt.TabFocusReason)
        verify(part.activeFocus)
        data.inert(group)
        verify(!part.activeFocus, "the focus is given up")
        verify(!part.activeFocusOnTab, "no Tab stop")
        // Walking the chain from the first header never lands on the inert part.
        group.tabList[0].forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 6; ++i) {
            keyClick(Qt.Key_Tab)
            verify(!part.activeFocus)
        }
    }

    // A header and its panel made at run time with the group as their parent are
    // taken in as a Repeater's are: numbered after the others, placed after them
    // and reachable by setActiveTab.
    function test_made_at_run_time() {
        const group = createTemporaryObject(threeTabs, testCase)
        const tab = runTimeTab.createObject(group, { tabkey: "members", text: "Members" })
        runTimePanel.createObject(group, { name: "members" })
        tryVerify(() => group.tabList.length === 4)
        compare(group.panelList.length, 4)
        compare(tab.index, 3)
        compare(tab.owner, group)
        const before = group.tabList[2]
        verify(tab.x >= before.x + before.width, "placed after the last header")
        group.setActiveTab(3)
        compare(group.active, 3)
        verify(tab.active)
        compare(shownPanel(group), "members")
        tab.destroy()
        tryVerify(() => group.tabList.length === 3)
    }

    Component {
        id: modelTabs
        KyTabGroup {
            property alias model: entries
            width: 480
            height: 180
            ListModel {
                id: entries
                ListElement { key: "a" }
                ListElement { key: "b" }
                ListElement { key: "c" }
            }
            Repeater {
                model: entries
                KyTab { required property string key; tabkey: key; text: key.toUpperCase() }
            }
        }
    }

    // A header its model drops leaves the group: the keys step over the others,
    // and the focus it held goes to the nearest header.
    function test_header_dropped_by_its_model() {
        const group = createTemporaryObject(modelTabs, testCase)
        tryVerify(() => group.tabList.length === 3)
        group.tabList[2].forceActiveFocus(Qt.TabFocusReason)
        group.model.remove(2)
        tryVerify(() => group.tabList.length === 2)
        compare(keys(group), ["a", "b"])
        tryVerify(() => group.tabList[1].activeFocus, 1000, "the nearest header takes the focus")
        keyClick(Qt.Key_Left)
        compare(group.active, 0)
        verify(group.tabList[0].activeFocus)
    }

    // A header that folds while it holds the focus hands it to the ⋯ it went into;
    // the ⋯ that hides with the focus hands it to the active header.
    function test_focus_follows_folding() {
        const group = createTemporaryObject(sixTabs, testCase, { width: 900 })
        compare(group.overflowTabs.length, 0)
        const last = group.tabList[5]
        last.forceActiveFocus(Qt.TabFocusReason)
        group.width = 320
        verify(!last.visible)
        const overflow = findChild(group, "tabs-overflow")
        verify(overflow.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(!last.activeFocus, "the hidden header is no Tab stop")
        overflow.forceActiveFocus(Qt.TabFocusReason)
        group.width = 900
        verify(!overflow.visible)
        verify(group.tabList[group.active].activeFocus)
    }

    // The ⋯ list's rows are made again only when the folded headers change, and the
    // row of the focused header keeps the focus when they do.
    function test_overflow_list_keeps_its_focus() {
        const group = createTemporaryObject(sixTabs, testCase)
        const button = findChild(group, "tabs-overflow")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        const popup = button.list
        tryCompare(popup, "visible", true)
        const focusedRow = () => Find.childWhere(popup.contentItem, item => item.objectName === "tabs-overflow-row" && item.activeFocus)
        tryVerify(() => focusedRow() !== null)
        keyClick(Qt.Key_Down)
        const row = focusedRow()
        const tab = row.modelData
        group.tabList[0].text = "Overview!"
        compare(focusedRow(), row, "a layout that folds the same headers keeps the rows")
        const before = group.overflowTabs.length
        group.width = 260
        verify(group.overflowTabs.length > before)
        tryVerify(() => focusedRow() !== null && focusedRow().modelData === tab, 1000, "the same header's row")
        verify(popup.visible)
    }
}
