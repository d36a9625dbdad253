import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Nav

// KyNav and its entries: `selected` for the user and the branch methods, never
// from code; disabled rows and nav; the guards of setOpen/setClose/setTrigger;
// the arrows, Space/Enter and Right/Left; row heights and indentation.
TestCase {
    id: testCase
    name: "Nav"
    width: 600
    height: 700
    visible: true
    when: windowShown

    Component {
        id: navComponent
        KyNav {
            id: nav
            property var log: []
            property alias projects: projects
            width: 240
            onSelected: (value) => nav.log.push(value + "=" + nav.activeValue)
            KyNavItem { objectName: "home"; text: "Home"; value: "home" }
            KyNavSub {
                id: projects
                objectName: "projects"
                title: "Projects"
                value: "projects"
                KyNavItem { objectName: "active"; text: "Active"; value: "active" }
                KyNavItem { objectName: "archived"; text: "Archived"; value: "archived"; disabled: true }
                KyNavItem { objectName: "later"; text: "Later"; value: "later" }
            }
            KyNavGroup {
                objectName: "account"
                title: "Account"
                KyNavItem { objectName: "profile"; text: "Profile"; value: "profile" }
                KyNavItem { objectName: "billing"; text: "Billing"; value: "billing"; disabled: true }
                KyNavItem { objectName: "blank"; text: "Blank" }
            }
        }
    }

    // Rows that a Repeater makes, at the top and inside a branch.
    Component {
        id: repeatedComponent
        KyNav {
            property alias rows: rows
            property alias branchRows: branchRows
            property alias branch: branch
            width: 240
            Repeater {
                id: rows
                model: 0
                KyNavItem {
                    required property int index
                    text: "Row " + index
                    value: "row" + index
                }
            }
            KyNavSub {
                id: branch
                title: "More"
                Repeater {
                    id: branchRows
                    model: 0
                    KyNavItem {
                        required property int index
                        text: "Nested " + index
                    }
                }
            }
        }
    }

    // A group inside a branch, and a Repeater's rows in it.
    Component {
        id: groupInBranchComponent
        KyNav {
            property alias groupRows: groupRows
            width: 240
            KyNavSub {
                title: "Branch"
                open: true
                KyNavGroup {
                    title: "Group"
                    KyNavItem { objectName: "declared"; text: "Declared" }
                    Repeater {
                        id: groupRows
                        model: 0
                        KyNavItem {
                            required property int index
                            text: "Made " + index
                        }
                    }
                }
            }
        }
    }

    function init() {
        Theme.reducedMotion = true
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function make() {
        const nav = createTemporaryObject(navComponent, testCase)
        verify(nav)
        return nav
    }

    function row(nav, name) {
        const found = findChild(nav, name)
        verify(found, name)
        return found
    }

    function branchHeader(nav) {
        return findChild(nav.projects, "nav-branch-header")
    }

    function test_reports_data() {
        return [
            { tag: "row click", act: (n, t) => t.mouseClick(t.row(n, "home")), value: "home", open: false, log: ["home=home"] },
            { tag: "click on the active row", start: "home", act: (n, t) => t.mouseClick(t.row(n, "home")),
              value: "home", open: false, log: ["home=home"] },
            { tag: "disabled row", act: (n, t) => t.mouseClick(t.row(n, "billing")), value: "", open: false, log: [] },
            { tag: "branch header click", act: (n, t) => t.mouseClick(t.branchHeader(n)),
              value: "", open: true, log: ["projects="] },
            { tag: "branch open and close", act: (n, t) => { t.mouseClick(t.branchHeader(n)); t.mouseClick(t.branchHeader(n)) },
              value: "", open: false, log: ["projects=", "projects="] },
            { tag: "row in a branch", act: (n, t) => { n.projects.open = true; t.mouseClick(t.row(n, "active")) },
              value: "active", open: true, log: ["active=active"] },
            { tag: "assignment", act: (n) => { n.activeValue = "profile"; n.projects.open = true },
              value: "profile", open: true, log: [] },
            { tag: "setActive", act: (n) => n.setActive("profile"), value: "profile", open: false, log: [] },
            { tag: "setOpen", act: (n) => n.projects.setOpen(), value: "", open: true, log: ["projects="] },
            { tag: "setOpen when open", act: (n) => { n.projects.open = true; n.projects.setOpen() },
              value: "", open: true, log: [] },
            { tag: "setClose when closed", act: (n) => n.projects.setClose(), value: "", open: false, log: [] },
            { tag: "setTrigger twice", act: (n) => { n.projects.setTrigger(); n.projects.setTrigger() },
              value: "", open: false, log: ["projects=", "projects="] },
            { tag: "disabled nav ignores setOpen", act: (n) => { n.disabled = true; n.projects.setOpen(); n.projects.setTrigger() },
              value: "", open: false, log: [] },
            { tag: "disabled nav allows setClose", act: (n) => { n.projects.open = true; n.disabled = true; n.projects.setClose() },
              value: "", open: false, log: ["projects="] },
            { tag: "disabled nav ignores clicks",
              act: (n, t) => { n.disabled = true; t.mouseClick(t.row(n, "home")); t.mouseClick(t.branchHeader(n)) },
              value: "", open: false, log: [] },
            { tag: "row without value", act: (n, t) => t.mouseClick(t.row(n, "blank")), value: "", open: false, log: ["="] }
        ]
    }

    function test_reports(data) {
        const nav = make()
        if (data.start)
            nav.activeValue = data.start
        data.act(nav, testCase)
        compare(nav.activeValue, data.value)
        compare(nav.projects.open, data.open)
        compare(nav.log, data.log)
    }

    // The bar and the ring are made for the rows that need them, and follow them.
    function test_barAndRing() {
        const nav = make()
        const home = row(nav, "home")
        compare(findChild(home, "nav-bar"), null)
        compare(findChild(home, "nav-focus"), null)
        compare(home.color, Theme.nav.parentBackgroundEnabled)
        nav.activeValue = "home"
        const bar = findChild(home, "nav-bar")
        verify(bar.visible)
        compare(bar.height, 40)
        compare(bar.color, Theme.nav.parentBorderActive)
        compare(home.color, Theme.nav.parentBackgroundActive)
        nav.activeValue = "profile"
        verify(!bar.visible)
        home.forceActiveFocus()
        const ring = findChild(home, "nav-focus")
        verify(ring.visible)
        compare(ring.border.color, Theme.nav.focusoutline)
        keyClick(Qt.Key_Down)
        verify(!ring.visible)
        verify(findChild(branchHeader(nav), "nav-focus").visible)
    }

    // The nav follows the pointer for its rows: an enabled row lights, a disabled
    // one does not, and a row in an opened branch is found where it shows.
    function test_pointer() {
        const nav = make()
        const home = row(nav, "home")
        mouseMove(home)
        verify(home.hovered)
        compare(findChild(home, "nav-label").color, Theme.nav.parentTextHover)
        const billing = row(nav, "billing")
        mouseMove(billing)
        verify(!home.hovered)
        verify(!billing.hovered)
        compare(findChild(billing, "nav-label").color, Theme.nav.parentTextDisabled)
        nav.projects.open = true
        const later = row(nav, "later")
        mouseMove(later)
        verify(later.hovered)
        mouseClick(later)
        compare(nav.activeValue, "later")
        mouseMove(testCase, 500, 650)
        verify(!later.hovered)
    }

    // An empty value is never active, even when the nav's is empty too.
    function test_current() {
        const nav = make()
        verify(!row(nav, "blank").current)
        nav.activeValue = "profile"
        verify(row(nav, "profile").current)
        verify(!row(nav, "home").current)
        verify(findChild(row(nav, "profile"), "nav-bar").visible)
        compare(findChild(row(nav, "profile"), "nav-bar").width, 3)
        nav.setActive(undefined)
        compare(nav.activeValue, "")
    }

    // A value with no text changes nothing; one with text becomes the value.
    function test_setActiveHostile_data() {
        return Hostile.rows()
    }

    function test_setActiveHostile(data) {
        const nav = make()
        nav.setActive("profile")
        nav.setActive(data.value)
        compare(nav.activeValue, Hostile.hasNoText(data.tag) ? "profile" : String(data.value))
    }

    // A row or branch header that turns inert while it holds the focus gives it
    // up and leaves the Tab chain (Qt keeps the Tab stop of a focused item, with
    // a warning), and comes back to the chain once it is live again.
    function test_inertEntryGivesFocusUp_data() {
        return [
            { tag: "row disabled", entry: nav => row(nav, "home"), inert: (nav, on) => { row(nav, "home").disabled = on } },
            { tag: "nav disabled, row", entry: nav => row(nav, "home"), inert: (nav, on) => { nav.disabled = on } },
            { tag: "nav disabled, branch header", entry: nav => branchHeader(nav), inert: (nav, on) => { nav.disabled = on } }
        ]
    }

    function test_inertEntryGivesFocusUp(data) {
        failOnWarning(/./)
        const before = createTemporaryQmlObject("import QtQuick; Rectangle { width: 10; height: 10; activeFocusOnTab: true }",
                                                testCase)
        const nav = make()
        nav.y = 20
        const entry = data.entry(nav)
        entry.forceActiveFocus(Qt.TabFocusReason)
        verify(entry.activeFocus)
        data.inert(nav, true)
        verify(!entry.activeFocus, "the focus is given up")
        verify(!entry.activeFocusOnTab, "out of the Tab chain")
        before.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 5; ++i) {
            keyClick(Qt.Key_Tab)
            verify(!entry.activeFocus, "Tab " + (i + 1) + " passes it by")
        }
        data.inert(nav, false)
        verify(entry.activeFocusOnTab, "back in the Tab chain")
        before.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        if (entry !== row(nav, "home"))
            keyClick(Qt.Key_Tab)
        verify(entry.activeFocus, "reached by Tab again")
    }

    function test_keys() {
        const nav = make()
        const home = row(nav, "home")
        home.forceActiveFocus()
        keyClick(Qt.Key_Down)
        verify(branchHeader(nav).activeFocus, "the closed branch's rows are skipped")
        keyClick(Qt.Key_Down)
        verify(row(nav, "profile").activeFocus, "the group title is no stop")
        keyClick(Qt.Key_Down)
        verify(row(nav, "blank").activeFocus, "the disabled row is skipped")
        keyClick(Qt.Key_Down)
        verify(row(nav, "blank").activeFocus, "no wrap at the end")
        keyClick(Qt.Key_Home)
        verify(home.activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Right)
        verify(nav.projects.open)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Down)
        verify(row(nav, "active").activeFocus)
        keyClick(Qt.Key_Down)
        verify(row(nav, "later").activeFocus)
        keyClick(Qt.Key_Space)
        compare(nav.activeValue, "later")
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        verify(branchHeader(nav).activeFocus)
        keyClick(Qt.Key_Left)
        verify(!nav.projects.open)
        keyClick(Qt.Key_Return)
        verify(nav.projects.open)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Enter)
        compare(nav.activeValue, "home")
        // A branch leaves activeValue alone.
        compare(nav.log, ["projects=", "later=later", "projects=later", "projects=later", "home=home"])
    }

    // The rows of a branch are stops from the moment it opens, while it still unfolds.
    function test_keysWhileOpening() {
        Theme.reducedMotion = false
        const nav = make()
        branchHeader(nav).forceActiveFocus()
        keyClick(Qt.Key_Right)
        verify(nav.projects.open)
        keyClick(Qt.Key_Down)
        verify(row(nav, "active").activeFocus, "the opening branch's first row")
        // Closing hides them at once for the keys, though the rows still fold away.
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Down)
        verify(row(nav, "profile").activeFocus, "the closing branch's rows are skipped")
    }

    // Rows a Repeater adds take their nav and depth from their column as they are
    // made, with no walk over the rows.
    function test_repeatedRows() {
        const made = function(nav, count) {
            return Pace.time(function() {
                nav.rows.model = count
                nav.branchRows.model = count
                compare(nav.branchRows.itemAt(count - 1).nav, nav, "known as the row is made")
            })
        }
        // A tenth of the rows takes a tenth of the time, or a hundredth when every
        // added row walked them all again (13 s for 2,000).
        const tenth = made(createTemporaryObject(repeatedComponent, testCase), 100)
        const nav = createTemporaryObject(repeatedComponent, testCase)
        Pace.check(testCase, "2,000 rows", made(nav, 1000), tenth, Pace.tenth, 5000)
        const last = () => nav.branchRows.itemAt(999)
        compare(last().depth, 1)
        compare(last().nested, true)
        compare(nav.rows.itemAt(999).nav, nav)
        compare(nav.rows.itemAt(999).depth, 0)
    }

    // Rows of a group keep the depth and the submenu look of the branch the group stands in.
    function test_groupInBranch() {
        const nav = createTemporaryObject(groupInBranchComponent, testCase)
        nav.groupRows.model = 2
        for (const entry of [row(nav, "declared"), nav.groupRows.itemAt(1)]) {
            compare(entry.nav, nav)
            compare(entry.depth, 1)
            compare(entry.nested, true)
            compare(findChild(entry, "nav-label").x, 40)
            compare(entry.color, Theme.nav.submenuBackgroundEnabled)
        }
    }

    function test_geometry() {
        const nav = make()
        nav.projects.open = true
        const cases = [["home", 0], ["active", 1], ["profile", 0]]
        for (const [name, depth] of cases) {
            const entry = row(nav, name)
            compare(entry.height, 40, name)
            compare(entry.width, 240, name)
            compare(findChild(entry, "nav-label").x, 20 * (depth + 1), name)
        }
        compare(branchHeader(nav).height, 40)
        compare(findChild(branchHeader(nav), "nav-label").x, 20)
        compare(findChild(nav, "nav-group-title").parent.height, 32)
        compare(findChild(nav, "nav-group-title").font.pixelSize, 12)
        // Home, the branch with three rows, the group title and three rows.
        // The column places its entries on the next polish.
        tryCompare(nav, "height", 40 + 40 + 3 * 40 + 32 + 3 * 40)
        nav.projects.open = false
        tryCompare(nav, "height", 40 + 40 + 32 + 3 * 40)
        const free = createTemporaryQmlObject("import Kyrane.Core.Nav; KyNav { KyNavItem { text: \"A\" } }", testCase)
        compare(free.width, 240)
    }

    function test_motion() {
        Theme.reducedMotion = false
        const nav = make()
        const start = nav.height
        nav.projects.open = true
        verify(nav.height < start + 20)
        tryCompare(nav, "height", start + 3 * 40, 2000)
    }

    function test_plainText() {
        const nav = make()
        row(nav, "home").text = "<b>Home</b>"
        compare(findChild(row(nav, "home"), "nav-label").textFormat, Text.PlainText)
        compare(findChild(nav, "nav-group-title").textFormat, Text.PlainText)
        compare(findChild(branchHeader(nav), "nav-label").textFormat, Text.PlainText)
    }

    // A branch closed by code while one of its rows holds the focus hands the focus
    // to its own header, from where the arrows go on.
    function test_closedBranchGivesFocusToItsHeader_data() {
        return [
            { tag: "open written", close: nav => { nav.projects.open = false } },
            { tag: "setClose()", close: nav => nav.projects.setClose() },
            { tag: "setTrigger()", close: nav => nav.projects.setTrigger() },
            { tag: "open written, with motion", motion: true, close: nav => { nav.projects.open = false } },
        ]
    }

    function test_closedBranchGivesFocusToItsHeader(data) {
        Theme.reducedMotion = !data.motion
        const nav = make()
        nav.projects.open = true
        const inner = row(nav, "later")
        inner.forceActiveFocus(Qt.TabFocusReason)
        data.close(nav)
        verify(!nav.projects.open)
        verify(branchHeader(nav).activeFocus, "the branch's header")
        verify(!inner.activeFocus)
        keyClick(Qt.Key_Down)
        verify(row(nav, "profile").activeFocus, "Down goes on after the branch")
    }

    Component {
        id: runTimeRow
        KyNavItem { }
    }

    // Rows made at run time with the nav, a branch or a group as their parent are
    // taken in as declared ones: their nav and depth, their place, the keys.
    function test_madeAtRunTime_data() {
        return [
            { tag: "in the nav", parent: nav => nav, depth: 0, after: "blank" },
            { tag: "in a branch", parent: nav => nav.projects, depth: 1, after: "later" },
            { tag: "in a group", parent: nav => row(nav, "account"), depth: 0, after: "blank" },
        ]
    }

    function test_madeAtRunTime(data) {
        const nav = make()
        nav.projects.open = true
        const made = runTimeRow.createObject(data.parent(nav), { objectName: "made", text: "Made", value: "made" })
        compare(made.nav, nav)
        compare(made.depth, data.depth)
        compare(findChild(made, "nav-label").x, 20 * (data.depth + 1))
        row(nav, data.after).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        verify(made.activeFocus, "the keys reach it after the last row")
        keyClick(Qt.Key_Space)
        compare(nav.activeValue, "made")
        made.destroy()
    }

    // The members the nav writes into its entries take no other value from a host.
    function test_entryNavTakesNoHostValue_data() {
        const sparse = [5]
        sparse.length = 1e9
        const cyclic = ["a"]
        cyclic.push(cyclic)
        let deep = ["x"]
        for (let i = 0; i < 10000; ++i)
            deep = [deep]
        const rows = []
        for (const [word, value] of [["deep", deep], ["sparse", sparse], ["cyclic", cyclic], ["record", { disabled: true }]]) {
            rows.push({ tag: "branch, " + word, value: value, entry: nav => nav.projects })
            rows.push({ tag: "group, " + word, value: value, entry: nav => row(nav, "account") })
        }
        return rows
    }

    function test_entryNavTakesNoHostValue(data) {
        const nav = make()
        const entry = data.entry(nav)
        try {
            entry.nav = data.value
        } catch (error) {
            // A value of another type is refused.
        }
        compare(entry.nav, nav)
        nav.projects.open = true
        row(nav, "profile").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        verify(!row(nav, "billing").activeFocus)
    }

    // What a row hands its nav is text: a host that calls the step itself with
    // anything else changes nothing, reports nothing, and crashes nothing.
    function test_chooseTakesOnlyText_data() {
        return Hostile.rows(Hostile.walkRows().filter((row) => row.tag === "sparse list of 1e9"))
            .filter((row) => typeof row.value !== "string")
    }

    function test_chooseTakesOnlyText(data) {
        const nav = make()
        nav.activeValue = "home"
        Hostile.reach(nav, "__choose", 1, data.value)
        compare(nav.activeValue, "home")
        compare(nav.log, [])
        mouseClick(row(nav, "profile"))
        compare(nav.log, ["profile=profile"])
    }
}
