import QtQuick
import QtTest
import QtQuick.Templates as T
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Ribbon

// The ribbon root on tabs and groups: adoption, the selection rules and their
// events, the keyboard on the strip, collapse and the shared-action reporter.
// Plain items with the command marker stand in for commands where the root
// only reads the marker.
Item {
    id: root

    width: 900
    height: 400

    Component {
        id: threeTabs

        KyRibbon {
            property var log: []
            property int currentChanges: 0

            width: 600
            animationDuration: 0
            onTabChanged: (detail) => log.push(detail)
            onCollapseToggled: (detail) => log.push(detail)
            onCurrentTabChanged: ++currentChanges

            KyRibbonTab { tabId: "home"; title: "Home" }
            KyRibbonTab { tabId: "insert"; title: "Insert" }
            KyRibbonTab { tabId: "view"; title: "View" }
        }
    }

    Component {
        id: fourTabs

        KyRibbon {
            width: 600
            animationDuration: 0
            currentTab: "b"

            KyRibbonTab { tabId: "a"; title: "A" }
            KyRibbonTab { tabId: "b"; title: "B" }
            KyRibbonTab { tabId: "c"; title: "C" }
            KyRibbonTab { tabId: "d"; title: "D" }
        }
    }

    // Tabs a host makes from its own list.
    Component {
        id: modelTabs

        KyRibbon {
            property alias entries: entries
            width: 600
            animationDuration: 0
            currentTab: "b"

            Repeater {
                model: ListModel {
                    id: entries
                    ListElement { name: "a" }
                    ListElement { name: "b" }
                    ListElement { name: "c" }
                    ListElement { name: "d" }
                }
                KyRibbonTab {
                    required property string name
                    tabId: name
                    title: name.toUpperCase()
                }
            }
        }
    }

    Component {
        id: plainItem
        Item {}
    }

    Component {
        id: emptyRibbon
        KyRibbon {}
    }

    Component {
        id: duplicateTabs

        KyRibbon {
            KyRibbonTab { tabId: "home"; title: "First" }
            KyRibbonTab { tabId: "home"; title: "Second" }
            KyRibbonTab { title: "No id" }
            KyRibbonTab { tabId: "view"; title: "View" }
        }
    }

    Component {
        id: hiddenStart

        KyRibbon {
            property int events: 0
            currentTab: "insert"
            onTabChanged: ++events

            KyRibbonTab { tabId: "home" }
            KyRibbonTab { tabId: "insert"; tabVisible: false }
        }
    }

    Component {
        id: collapsedStart

        KyRibbon {
            collapsed: true
            KyRibbonTab { tabId: "home" }
            KyRibbonTab { tabId: "insert" }
        }
    }

    Component {
        id: plainTab
        KyRibbonTab {}
    }

    Component {
        id: fakeAction
        QtObject {}
    }

    Component {
        id: marker
        Item { readonly property bool ribbonCommand: true; property var action: null }
    }

    TestCase {
        name: "RibbonRoot"
        when: windowShown

        function make(component) {
            const ribbon = createTemporaryObject(component, root)
            verify(ribbon)
            return ribbon
        }

        function tab(ribbon, id) {
            return ribbon.tabs.find(t => t.tabId === id)
        }

        function test_emptyRibbon() {
            const ribbon = make(emptyRibbon)
            compare(ribbon.currentTab, "")
            compare(ribbon.currentIndex, -1)
            compare(ribbon.currentItem, null)
            compare(ribbon.implicitHeight, 35)
            compare(ribbon.implicitWidth, 640)
        }

        function test_adoption() {
            ignoreWarning("KyRibbon: tabs require unique, non-empty tabId values")
            ignoreWarning("KyRibbon: tabs require unique, non-empty tabId values")
            const ribbon = make(duplicateTabs)
            compare(ribbon.tabs.length, 2)
            compare(ribbon.tabs[0].title, "First")
            compare(ribbon.tabs[1].tabId, "view")
            compare(ribbon.tabs[0].owner, ribbon)
            compare(ribbon.currentTab, "home")
            verify(findChild(ribbon, "ribbon-tab-home"))
            verify(findChild(ribbon, "ribbon-tab-view"))
            // Selected page at 108, body frame and bottom line included.
            compare(ribbon.implicitHeight, 34 + 108 + 1)
        }

        // Once made, only the selected page shows and takes input: left-out tabs
        // (repeated or empty ids) and the other pages are hidden and inert, and
        // the body shows only while it has a height.
        function test_pagesSettleAtCompletion_data() {
            return [
                { tag: "three tabs", component: threeTabs, shown: [true, false, false], body: true },
                { tag: "left-out tabs", component: duplicateTabs, warnings: 2, shown: [true, false, false, false], body: true },
                { tag: "hidden declared tab", component: hiddenStart, shown: [true, false], body: true },
                { tag: "collapsed", component: collapsedStart, shown: [false, false], body: false },
            ]
        }

        function test_pagesSettleAtCompletion(data) {
            for (let i = 0; i < (data.warnings || 0); ++i)
                ignoreWarning("KyRibbon: tabs require unique, non-empty tabId values")
            const ribbon = make(data.component)
            const pages = ribbon.tabs[0].parent
            const declared = Array.from(pages.children).filter(child => child.ribbonTab === true)
            compare(declared.map(page => page.visible), data.shown)
            compare(declared.map(page => page.enabled), data.shown)
            compare(pages.parent.visible, data.body)
        }

        function test_hiddenDeclaredTabSettlesSilently() {
            const ribbon = make(hiddenStart)
            compare(ribbon.currentTab, "home")
            compare(ribbon.events, 0)
        }

        // Each row: what to do, then the expected currentTab, the tabChanged
        // records it adds (tabId/previous/index/source) and currentTabChanged count.
        function test_tabChanged_data() {
            return [
                { tag: "selectTab other", act: r => r.selectTab("view"), current: "view",
                  events: [["view", "home", 2, "api"]], changes: 1 },
                { tag: "selectTab with source", act: r => r.selectTab("insert", "menu"), current: "insert",
                  events: [["insert", "home", 1, "menu"]], changes: 1 },
                { tag: "selectTab selected", act: r => r.selectTab("home"), current: "home", events: [], changes: 0 },
                // A cause word with no text is no word: the default one is given.
                { tag: "selectTab with a source that holds itself", act: r => r.selectTab("insert", Hostile.cyclic()),
                  current: "insert", events: [["insert", "home", 1, "api"]], changes: 1 },
                { tag: "selectTab with a source without a prototype", act: r => r.selectTab("insert", Object.create(null)),
                  current: "insert", events: [["insert", "home", 1, "api"]], changes: 1 },
                { tag: "selectTab with a source nested 10,000 deep", act: r => r.selectTab("insert", Hostile.nested(10000)),
                  current: "insert", events: [["insert", "home", 1, "api"]], changes: 1 },
                { tag: "assign available", act: r => { r.currentTab = "view" }, current: "view",
                  events: [["view", "home", 2, "property"]], changes: 1 },
                { tag: "assign unknown from first", act: r => { r.currentTab = "nope" }, current: "home",
                  events: [], changes: 2 },
                { tag: "assign disabled from other",
                  act: r => { r.selectTab("view"); r.tabs[1].disabled = true; r.log = []; r.currentChanges = 0; r.currentTab = "insert" },
                  current: "home", events: [["home", "view", 0, "property"]], changes: 2 },
                { tag: "selected hidden", act: r => { r.selectTab("view"); r.log = []; r.currentChanges = 0; r.tabs[2].tabVisible = false },
                  current: "home", events: [["home", "view", 0, "property"]], changes: 1 },
                { tag: "selected disabled", act: r => { r.tabs[0].disabled = true }, current: "insert",
                  events: [["insert", "home", 1, "property"]], changes: 1 },
                { tag: "none available then one",
                  act: r => { r.tabs[1].tabVisible = false; r.tabs[2].tabVisible = false; r.tabs[0].tabVisible = false; r.tabs[2].tabVisible = true },
                  current: "view", events: [["", "home", -1, "property"], ["view", "", 2, "property"]], changes: 2 },
            ]
        }

        function test_tabChanged(data) {
            const ribbon = make(threeTabs)
            compare(ribbon.currentTab, "home")
            compare(ribbon.log.length, 0)
            ribbon.currentChanges = 0
            data.act(ribbon)
            compare(ribbon.currentTab, data.current)
            compare(ribbon.log.map(d => [d.tabId, d.previousTabId, d.index, d.source]), data.events)
            compare(ribbon.currentChanges, data.changes)
            compare(ribbon.currentItem, tab(ribbon, data.current) || null)
        }

        function test_removedAndRenamedTabsFallBackAfterAdoption() {
            const ribbon = make(threeTabs)
            ribbon.selectTab("view")
            ribbon.log = []
            tab(ribbon, "view").tabId = "other"
            compare(ribbon.currentTab, "view", "the id change re-adopts on the next turn")
            tryCompare(ribbon, "currentTab", "home")
            compare(ribbon.log.map(d => d.source), ["property"])
            ribbon.log = []
            const late = plainTab.createObject(null, { tabId: "late" })
            late.parent = ribbon.tabs[0].parent
            tryVerify(() => ribbon.tabs.length === 4)
            compare(ribbon.tabs[3], late)
            compare(late.owner, ribbon)
            ribbon.selectTab("late")
            late.destroy()
            tryCompare(ribbon, "currentTab", "home")
            compare(ribbon.log.map(d => d.tabId + "/" + d.source), ["late/api", "home/property"])
        }

        function test_selectTab_data() {
            return [
                { tag: "unknown", setup: r => {}, id: "nope", result: false },
                { tag: "hidden", setup: r => { r.tabs[1].tabVisible = false }, id: "insert", result: false },
                { tag: "disabled tab", setup: r => { r.tabs[1].disabled = true }, id: "insert", result: false },
                { tag: "disabled ribbon", setup: r => { r.disabled = true }, id: "insert", result: false },
                { tag: "disabled parent", setup: r => { r.parent.enabled = false }, id: "insert", result: false },
                { tag: "collapsed", setup: r => { r.collapsed = true }, id: "insert", result: true },
            ]
        }

        function test_selectTab(data) {
            const ribbon = make(threeTabs)
            data.setup(ribbon)
            ribbon.log = []
            compare(ribbon.selectTab(data.id), data.result)
            compare(ribbon.currentTab, data.result ? data.id : "home")
            compare(ribbon.log.length, data.result ? 1 : 0)
            root.enabled = true
        }

        function test_keyboard_data() {
            return [
                { tag: "right", from: "home", key: Qt.Key_Right, to: "insert" },
                { tag: "left wraps", from: "home", key: Qt.Key_Left, to: "view" },
                { tag: "right wraps", from: "view", key: Qt.Key_Right, to: "home" },
                { tag: "skips hidden", from: "home", key: Qt.Key_Right, to: "view", hide: "insert" },
                { tag: "skips disabled", from: "view", key: Qt.Key_Left, to: "home", disable: "insert" },
                { tag: "end", from: "home", key: Qt.Key_End, to: "view" },
                { tag: "home", from: "view", key: Qt.Key_Home, to: "home" },
                { tag: "home on first", from: "home", key: Qt.Key_Home, to: "home" },
            ]
        }

        function test_keyboard(data) {
            const ribbon = make(threeTabs)
            if (data.hide)
                tab(ribbon, data.hide).tabVisible = false
            if (data.disable)
                tab(ribbon, data.disable).disabled = true
            ribbon.selectTab(data.from)
            ribbon.log = []
            ribbon.focusTab(ribbon.currentIndex)
            const header = findChild(ribbon, "ribbon-tab-" + data.from)
            verify(header.activeFocus)
            keyClick(data.key)
            compare(ribbon.currentTab, data.to)
            const target = findChild(ribbon, "ribbon-tab-" + data.to)
            verify(target.activeFocus)
            verify(target.visualFocus)
            compare(ribbon.log.map(d => d.source), data.from === data.to ? [] : ["keyboard"])
        }

        // What a host hands the keyboard and focus methods that names no tab or
        // step: a move by no step and a focus on no header do nothing, a move from
        // no tab starts before the first, and nothing throws. A list is never read
        // as a number: the engine's own conversion ends the process on one that
        // holds itself or is nested some thousands deep.
        function test_movesWithoutAStep_data() {
            const cyclic = [1]
            cyclic.push(cyclic)
            let deep = [1]
            for (let i = 0; i < 100000; ++i)
                deep = [deep]
            return [
                { tag: "NaN", value: NaN },
                { tag: "infinity", value: Infinity },
                { tag: "fraction", value: 0.5 },
                { tag: "text", value: "1" },
                { tag: "list that holds itself", value: cyclic },
                { tag: "deeply nested list", value: deep },
                { tag: "record without prototype", value: Object.create(null) },
            ]
        }

        function test_movesWithoutAStep(data) {
            const ribbon = make(threeTabs)
            ribbon.selectTab("insert")
            ribbon.focusTab(1)
            ribbon.log = []
            ribbon.moveTab(0, data.value, "")
            ribbon.focusTab(data.value)
            compare(ribbon.currentTab, "insert")
            verify(findChild(ribbon, "ribbon-tab-insert").activeFocus)
            compare(ribbon.hasFocus(data.value), false)
            compare(ribbon.log, [])
            ribbon.moveTab(data.value, 1, "")
            compare(ribbon.currentTab, "home")
            // An edge moves whatever the step says.
            ribbon.moveTab(data.value, data.value, "last")
            compare(ribbon.currentTab, "view")
            verify(findChild(ribbon, "ribbon-tab-view").activeFocus)
            compare(ribbon.log.map(d => d.source), ["keyboard", "keyboard"])
        }

        // A cause that is no text reads "api", as a missing one does.
        function test_causeThatIsNoText_data() {
            const cyclic = ["menu"]
            cyclic.push(cyclic)
            let deep = ["menu"]
            for (let i = 0; i < 100000; ++i)
                deep = [deep]
            return [
                { tag: "list that holds itself", source: cyclic, cause: "api" },
                { tag: "deeply nested list", source: deep, cause: "api" },
                { tag: "record without prototype", source: Object.create(null), cause: "api" },
                { tag: "number", source: 7, cause: "7" },
            ]
        }

        function test_causeThatIsNoText(data) {
            const ribbon = make(threeTabs)
            ribbon.log = []
            verify(ribbon.selectTab("view", data.source))
            ribbon.setCollapsed(true, data.source)
            compare(ribbon.log.map(d => d.source), [data.cause, data.cause])
        }

        function test_clickAndScrollOnNarrowStrip() {
            const ribbon = make(threeTabs)
            waitForRendering(ribbon)
            mouseClick(findChild(ribbon, "ribbon-tab-insert"))
            compare(ribbon.log.map(d => d.tabId + "/" + d.source), ["insert/interaction"])
            ribbon.width = 120
            waitForRendering(ribbon)
            const view = findChild(ribbon, "ribbon-tab-view")
            ribbon.focusTab(2)
            const strip = view.parent.parent.parent
            // The strip's scroll bar shows once the headers overflow.
            const bar = Array.from(strip.children).find(child => child instanceof T.ScrollBar)
            verify(bar && bar.visible && bar.height === 6)
            verify(strip.contentX > 0)
            compare(strip.contentX, Math.min(view.x, strip.contentWidth - strip.width))
            verify(view.activeFocus)
        }

        // A header's face: the hover fill, the keyboard-focus border and the
        // bar of the selected tab, following the pointer, the focus, the
        // selection and a scheme switch.
        function test_headerFace() {
            const ribbon = make(threeTabs)
            const home = findChild(ribbon, "ribbon-tab-home")
            const insert = findChild(ribbon, "ribbon-tab-insert")
            const bar = (header) => header.background.children[0]
            const faceOf = (header) => [String(header.background.color), header.background.border.width,
                                        bar(header).visible]
            ribbon.selectTab("home")
            waitForRendering(ribbon)
            mouseMove(root, root.width - 1, root.height - 1)
            compare(home.background.radius, 4)
            compare(bar(home).width, home.width - 16)
            compare(bar(home).height, 2)
            compare(bar(home).y, home.height - 2)
            compare(bar(home).x, 8)
            compare(String(bar(home).color), String(Theme.semantic.borderBrandBold))
            compare(faceOf(home), [String(Qt.rgba(0, 0, 0, 0)), 0, true])
            compare(faceOf(insert), [String(Qt.rgba(0, 0, 0, 0)), 0, false])
            mouseMove(insert)
            tryCompare(insert, "hovered", true)
            compare(faceOf(insert), [String(Theme.semantic.backgroundBolder), 0, false])
            ribbon.selectTab("insert")
            compare(faceOf(home)[2], false)
            compare(faceOf(insert)[2], true)
            ribbon.focusTab(1)
            verify(insert.visualFocus)
            compare(insert.background.border.width, 2)
            compare(String(insert.background.border.color), String(Theme.semantic.focusOutline))
            Theme.scheme = "dark"
            compare(String(insert.background.color), String(Theme.semantic.backgroundBolder))
            compare(String(bar(insert).color), String(Theme.semantic.borderBrandBold))
            Theme.scheme = "light"
        }

        // A header's label and focus ring by state, as a borderless button's:
        // the text token of the state, and the ring just outside the face only
        // while the keyboard focus shows.
        function test_headerLabelAndRing_data() {
            return [
                { tag: "at rest", act: (r, h) => {}, text: "borderlessTextEnabled", ring: false },
                { tag: "hovered", act: (r, h) => mouseMove(h), text: "borderlessTextHover", ring: false },
                { tag: "pressed", act: (r, h) => mousePress(h), text: "borderlessTextActive", ring: false },
                { tag: "keyboard focus", act: (r, h) => r.focusTab(1), text: "borderlessTextFocus", ring: true },
                { tag: "disabled", act: (r, h) => { tab(r, "insert").disabled = true }, text: "defaultTextDisabled",
                  ring: false },
            ]
        }

        function test_headerLabelAndRing(data) {
            const ribbon = make(threeTabs)
            const insert = findChild(ribbon, "ribbon-tab-insert")
            const label = Array.from(insert.children).find(child => child instanceof Text && child.text === "Insert")
            verify(label)
            waitForRendering(ribbon)
            mouseMove(root, root.width - 1, root.height - 1)
            data.act(ribbon, insert)
            for (const scheme of ["light", "dark"]) {
                Theme.scheme = scheme
                waitForRendering(ribbon)
                compare(String(label.color), String(Theme.button[data.text]), scheme)
                const strip = grabImage(insert.parent)
                const edge = strip.pixel(insert.x - 1, insert.y + insert.height / 2)
                compare(Qt.colorEqual(edge, Theme.button.borderlessBorderFocus), data.ring, scheme)
            }
            Theme.scheme = "light"
            mouseRelease(insert)
        }

        // A header follows its tab's title (also as its accessible name),
        // visibility and switch.
        function test_headerFollowsTab_data() {
            return [
                { tag: "title", act: t => { t.title = "Add" }, member: "text", value: "Add" },
                { tag: "hidden", act: t => { t.tabVisible = false }, member: "visible", value: false },
                { tag: "disabled", act: t => { t.disabled = true }, member: "enabled", value: false },
            ]
        }

        function test_headerFollowsTab(data) {
            const ribbon = make(threeTabs)
            const header = findChild(ribbon, "ribbon-tab-insert")
            compare([header.text, header.visible, header.enabled], ["Insert", true, true])
            data.act(tab(ribbon, "insert"))
            compare(header[data.member], data.value)
            compare(header.Accessible.name, header.text)
        }

        // The selected header: its weight, the strip's one Tab stop, the
        // page-tab role and the selected state, however the selection moved.
        function test_headerSelection_data() {
            return [
                { tag: "at start", act: r => {}, selected: "home" },
                { tag: "focused, not selected", act: r => r.focusTab(1), selected: "home" },
                { tag: "selectTab", act: r => r.selectTab("view"), selected: "view" },
                { tag: "click", act: r => mouseClick(findChild(r, "ribbon-tab-insert")), selected: "insert" },
                { tag: "space", act: r => { r.focusTab(2); keyClick(Qt.Key_Space) }, selected: "view" },
                { tag: "end key", act: r => { r.focusTab(0); keyClick(Qt.Key_End) }, selected: "view" },
                { tag: "property", act: r => { r.currentTab = "insert" }, selected: "insert" },
            ]
        }

        function test_headerSelection(data) {
            const ribbon = make(threeTabs)
            waitForRendering(ribbon)
            data.act(ribbon)
            compare(ribbon.currentTab, data.selected)
            for (const id of ["home", "insert", "view"]) {
                const header = findChild(ribbon, "ribbon-tab-" + id)
                const selected = id === data.selected
                compare(header.font.weight, selected ? Font.DemiBold : Font.Normal, id)
                compare(header.font.pixelSize, 13, id)
                compare(header.focusPolicy, selected || header.activeFocus ? Qt.StrongFocus : Qt.ClickFocus, id)
                compare(header.Accessible.role, Accessible.PageTab, id)
                compare(header.Accessible.selected, selected, id)
            }
        }

        // Tab into the strip, then a change that makes the ribbon adopt its tabs
        // again or hides the focused header: the focus stays on the same tab's
        // header (the same item, since a pass rebuilds no header it keeps), or
        // goes to the nearest available one when that tab left, with its ring;
        // the arrows go on from there.
        function test_focusThroughAdoption_data() {
            const pages = r => tab(r, "a").parent
            return [
                { tag: "tab added", act: r => plainTab.createObject(pages(r), { tabId: "e" }),
                  focused: "b", right: "c", kept: true },
                { tag: "focused tab renamed", act: r => { tab(r, "b").tabId = "bee" },
                  focused: "bee", right: "c", kept: true },
                { tag: "focused title renamed", act: r => { tab(r, "b").title = "Bee" },
                  focused: "b", right: "c", kept: true },
                { tag: "other tab renamed", act: r => { tab(r, "c").tabId = "sea" },
                  focused: "b", right: "sea", kept: true },
                { tag: "child added to the page area", act: r => plainItem.createObject(pages(r)),
                  focused: "b", right: "c", kept: true },
                { tag: "other tab removed", act: r => tab(r, "c").destroy(),
                  focused: "b", right: "d", kept: true },
                { tag: "focused tab removed", act: r => tab(r, "b").destroy(),
                  focused: "c", right: "d" },
                { tag: "focused tab taken out", act: r => { tab(r, "b").parent = null },
                  focused: "c", right: "d" },
                { tag: "focused last tab removed", from: "d", act: r => tab(r, "d").destroy(),
                  focused: "c", right: "a" },
                { tag: "focused tab and the next removed", act: r => { tab(r, "b").destroy(); tab(r, "c").destroy() },
                  focused: "a", right: "d" },
                { tag: "focused tab and the one before removed", act: r => { tab(r, "a").destroy(); tab(r, "b").destroy() },
                  focused: "c", right: "d" },
                { tag: "tab inserted first", component: modelTabs, act: r => r.entries.insert(0, { name: "e" }),
                  focused: "b", right: "c", kept: true },
                { tag: "tab before it moved to the end", act: r => { const a = tab(r, "a"); const pages = a.parent; a.parent = null; a.parent = pages },
                  focused: "b", right: "c", kept: true },
                { tag: "focused tab taken from the host's list", component: modelTabs, act: r => r.entries.remove(1),
                  focused: "c", right: "d" },
                { tag: "focused tab hidden", act: r => { tab(r, "b").tabVisible = false },
                  focused: "c", right: "d" },
                { tag: "focused tab disabled", act: r => { tab(r, "b").disabled = true },
                  focused: "c", right: "d" },
            ]
        }

        function test_focusThroughAdoption(data) {
            const ribbon = make(data.component || fourTabs)
            const from = data.from || "b"
            ribbon.selectTab(from)
            waitForRendering(ribbon)
            ribbon.focusTab(ribbon.currentIndex)
            const before = findChild(ribbon, "ribbon-tab-" + from)
            verify(before.visualFocus)
            const count = ribbon.tabs.length
            data.act(ribbon)
            // The adoption pass runs on the next turn.
            wait(0)
            tryVerify(() => ribbon.tabs.every(t => t !== null))
            const header = findChild(ribbon, "ribbon-tab-" + data.focused)
            verify(header, data.focused)
            tryVerify(() => header.activeFocus, 1000, "focus on " + data.focused)
            verify(header.visualFocus)
            if (data.kept)
                compare(header, before)
            keyClick(Qt.Key_Right)
            compare(ribbon.currentTab, data.right)
            verify(findChild(ribbon, "ribbon-tab-" + data.right).activeFocus)
        }

        // With no other available tab left, the ribbon holds the focus rather
        // than the window.
        function test_focusWithNoTabLeft_data() {
            return [
                { tag: "removed", act: t => t.destroy() },
                { tag: "hidden", act: t => { t.tabVisible = false } },
                { tag: "disabled", act: t => { t.disabled = true } },
            ]
        }

        function test_focusWithNoTabLeft(data) {
            const ribbon = make(fourTabs)
            for (const id of ["a", "c", "d"])
                tab(ribbon, id).destroy()
            tryVerify(() => ribbon.tabs.length === 1)
            ribbon.focusTab(0)
            verify(findChild(ribbon, "ribbon-tab-b").activeFocus)
            data.act(tab(ribbon, "b"))
            tryVerify(() => ribbon.activeFocus)
            compare(ribbon.currentTab, "")
        }

        // The adopted list is the ribbon's own: a host cannot write it, however
        // deep or long the list it gives.
        function test_tabsAreReadOnly_data() {
            let deep = [1]
            for (let i = 0; i < 100000; ++i)
                deep = [deep]
            const sparse = [5]
            sparse.length = 1e9
            return [
                { tag: "deeply nested list", value: deep },
                { tag: "sparse list", value: sparse },
                { tag: "plain list", value: [] },
            ]
        }

        function test_tabsAreReadOnly(data) {
            const ribbon = make(threeTabs)
            const tabs = ribbon.tabs
            let threw = false
            try {
                ribbon._tabs = data.value
            } catch (e) {
                threw = true
            }
            verify(threw)
            compare(ribbon.tabs, tabs)
            compare(ribbon.tabs.length, 3)
            verify(findChild(ribbon, "ribbon-tab-view"))
        }

        function test_collapse_data() {
            return [
                { tag: "setCollapsed", act: r => { r.setCollapsed(true); r.setCollapsed(true) }, sources: ["api"] },
                { tag: "setCollapsed source", act: r => r.setCollapsed(true, "menu"), sources: ["menu"] },
                { tag: "property", act: r => { r.collapsed = true }, sources: ["property"] },
                { tag: "button", act: r => mouseClick(findChild(r, "ribbon-collapse")), sources: ["interaction"] },
                { tag: "not collapsible", act: r => { r.collapsible = false; r.setCollapsed(true) }, sources: ["api"] },
                { tag: "disabled", act: r => { r.disabled = true; r.setCollapsed(true) }, sources: ["api"] },
            ]
        }

        function test_collapse(data) {
            const ribbon = make(threeTabs)
            data.act(ribbon)
            compare(ribbon.collapsed, true)
            compare(ribbon.log.map(d => d.source), data.sources)
            compare(ribbon.log[0].collapsed, true)
            compare(ribbon.implicitHeight, 35)
        }

        // setCollapsed() reads its flag as a condition: undefined, as no
        // argument, unfolds; nothing is thrown, whatever the source.
        function test_collapseFlagAsCondition_data() {
            return [
                { tag: "undefined", value: undefined, collapsed: false },
                { tag: "null", value: null, collapsed: false },
                { tag: "text", value: "yes", collapsed: true }
            ]
        }

        function test_collapseFlagAsCondition(data) {
            const ribbon = make(threeTabs)
            ribbon.setCollapsed(!data.collapsed)
            ribbon.setCollapsed(data.value, "menu")
            compare(ribbon.collapsed, data.collapsed)
        }

        function test_collapseMovesFocusFirst() {
            const ribbon = make(threeTabs)
            const home = tab(ribbon, "home")
            const inner = marker.createObject(home)
            inner.forceActiveFocus()
            verify(ribbon.hasFocus(home))
            let focusedAtEvent = null
            ribbon.collapseToggled.connect(() => { focusedAtEvent = findChild(ribbon, "ribbon-tab-home").activeFocus })
            ribbon.setCollapsed(true)
            compare(focusedAtEvent, true)
        }

        function test_bodyAnimation_data() {
            return [
                { tag: "animated", duration: 200, reduced: false, instant: false },
                { tag: "reduced motion", duration: 200, reduced: true, instant: true },
                { tag: "zero", duration: 0, reduced: false, instant: true },
                { tag: "negative", duration: -5, reduced: false, instant: true },
            ]
        }

        function test_bodyAnimation(data) {
            const reduced = Theme.reducedMotion
            Theme.reducedMotion = data.reduced
            const ribbon = make(threeTabs)
            ribbon.animationDuration = data.duration
            ribbon.collapsed = true
            if (data.instant)
                compare(ribbon.implicitHeight, 35)
            else
                verify(ribbon.implicitHeight > 35)
            tryCompare(ribbon, "implicitHeight", 35)
            Theme.reducedMotion = reduced
        }

        // The strip's step that moves the focus off a going header takes no
        // host's value: reached by name with a list that holds itself, one
        // 10,000 deep or a sparse one of a billion, nothing crashes or hangs.
        function test_focusStepTakesNoHostValue_data() {
            return Hostile.walkRows()
        }

        function test_focusStepTakesNoHostValue(data) {
            const ribbon = make(threeTabs)
            Hostile.reach(ribbon, "__focusNearest", 3, data.value)
            ribbon.selectTab("view")
            compare(ribbon.currentTab, "view")
        }

        function test_actionReporter() {
            const ribbon = make(threeTabs)
            const shared = fakeAction.createObject(ribbon)
            const a = marker.createObject(tab(ribbon, "view"), { action: shared })
            const b = marker.createObject(tab(ribbon, "home"), { action: shared })
            const other = marker.createObject(tab(ribbon, "home"), { action: fakeAction.createObject(ribbon) })
            const list = []
            ribbon.commandsIn(ribbon.tabs[0].parent, list)
            compare(list, [b, other, a])
            // No source of this ribbon: the first declared presenter reports.
            verify(ribbon.actionReporter(b, null))
            verify(!ribbon.actionReporter(a, null))
            verify(ribbon.actionReporter(other, shared))
        }
    }
}
