import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Collapse
import KyraneTest.Common

// KyCollapse and KyCollapsePanel: which changes report and which stay silent,
// the accordion rule, the guards of the methods, keys, sizes and plain titles.
TestCase {
    id: testCase
    name: "Collapse"
    width: 600
    height: 600
    visible: true
    when: windowShown

    // Three sections; their flags come from the stack's lists so a table can set them.
    Component {
        id: stackComponent
        KyCollapse {
            id: stack
            property var off: []
            property var log: []
            width: 420
            KyCollapsePanel {
                title: "Shipping"
                disabled: stack.off.indexOf(0) >= 0
                onChanged: (detail) => stack.log.push("0:" + detail.active + ":" + active)
                Text { objectName: "shipping-text"; width: parent.width; wrapMode: Text.Wrap; text: "Orders ship within two business days." }
            }
            KyCollapsePanel {
                title: "Returns"
                disabled: stack.off.indexOf(1) >= 0
                onChanged: (detail) => stack.log.push("1:" + detail.active + ":" + active)
                Text { text: "Returns are accepted within 30 days." }
            }
            KyCollapsePanel {
                title: "Payment"
                disabled: stack.off.indexOf(2) >= 0
                onChanged: (detail) => stack.log.push("2:" + detail.active + ":" + active)
                Text { text: "Cards and bank transfer." }
            }
        }
    }

    // A section whose `active` follows a binding.
    Component {
        id: boundComponent
        KyCollapse {
            id: stack
            property bool want: false
            property int reports: 0
            KyCollapsePanel {
                title: "Bound"
                active: stack.want
                onChanged: stack.reports++
            }
        }
    }

    // An accordion declared with two open sections; a Repeater adds more.
    Component {
        id: accordionComponent
        KyCollapse {
            id: stack
            property var log: []
            property alias rows: rows
            accordion: true
            KyCollapsePanel { title: "A"; active: true; onChanged: (detail) => stack.log.push("A:" + detail.active) }
            KyCollapsePanel { title: "B"; onChanged: (detail) => stack.log.push("B:" + detail.active) }
            KyCollapsePanel { title: "C"; active: true; onChanged: (detail) => stack.log.push("C:" + detail.active) }
            Repeater {
                id: rows
                model: 0
                KyCollapsePanel {
                    required property int index
                    title: "Row " + index
                    active: index === 1
                    onChanged: (detail) => stack.log.push("R" + index + ":" + detail.active)
                }
            }
        }
    }

    // One section declared open, one closed, with motion allowed.
    Component {
        id: openComponent
        KyCollapse {
            width: 420
            KyCollapsePanel {
                title: "Open"
                active: true
                Text { objectName: "open-text"; width: parent.width; wrapMode: Text.Wrap; text: "Declared open." }
            }
            KyCollapsePanel {
                title: "Closed"
                Text { objectName: "closed-text"; width: parent.width; wrapMode: Text.Wrap; text: "Declared closed." }
            }
        }
    }

    // Sections that a Repeater makes, many in one turn.
    Component {
        id: repeatedComponent
        KyCollapse {
            property alias rows: rows
            width: 320
            Repeater {
                id: rows
                model: 0
                KyCollapsePanel {
                    required property int index
                    title: "Section " + index
                }
            }
        }
    }

    // Sections a Repeater makes between two declared ones, from a list model.
    Component {
        id: mixedComponent
        KyCollapse {
            property alias rows: rowModel
            width: 320
            KyCollapsePanel { title: "First" }
            Repeater {
                model: ListModel { id: rowModel }
                KyCollapsePanel {
                    required property string name
                    title: name
                }
            }
            KyCollapsePanel { title: "Last" }
        }
    }

    function init() {
        Theme.reducedMotion = true
    }

    function cleanup() {
        Theme.reducedMotion = false
        Theme.scheme = "light"
    }

    function make(props) {
        const stack = createTemporaryObject(stackComponent, testCase, props || {})
        verify(stack)
        return stack
    }

    function states(stack) {
        return stack.panels.map(panel => panel.active)
    }

    function header(panel) {
        return findChild(panel, "collapse-header")
    }

    // Each row: what to do, the starting flags, and the expected states and log.
    function test_reports_data() {
        return [
            { tag: "click opens", off: [], accordion: false, start: [], act: (s, t) => t.mouseClick(t.header(s.panels[1])),
              states: [false, true, false], log: ["1:true:true"] },
            { tag: "click closes", off: [], accordion: false, start: [1],
              act: (s, t) => t.mouseClick(t.header(s.panels[1])), states: [false, false, false], log: ["1:false:false"] },
            { tag: "toggle", off: [], accordion: false, start: [], act: (s) => s.panels[2].toggle(),
              states: [false, false, true], log: ["2:true:true"] },
            { tag: "openPanel", off: [], accordion: false, start: [], act: (s) => s.openPanel(0),
              states: [true, false, false], log: ["0:true:true"] },
            { tag: "openPanel on an open section", off: [], accordion: false, start: [0], act: (s) => s.openPanel(0),
              states: [true, false, false], log: [] },
            { tag: "closePanel on a closed section", off: [], accordion: false, start: [], act: (s) => s.closePanel(1),
              states: [false, false, false], log: [] },
            { tag: "out of range", off: [], accordion: false, start: [0],
              act: (s) => { s.openPanel(3); s.openPanel(-1); s.closePanel(5); s.openPanel(0.5); s.closePanel("0") },
              states: [true, false, false], log: [] },
            { tag: "openAll skips disabled", off: [1], accordion: false, start: [], act: (s) => s.openAll(),
              states: [true, false, true], log: ["0:true:true", "2:true:true"] },
            { tag: "openAll in accordion", off: [], accordion: true, start: [], act: (s) => s.openAll(),
              states: [false, false, false], log: [] },
            { tag: "closeAll", off: [1], accordion: false, start: [0, 1], act: (s) => s.closeAll(),
              states: [false, false, false], log: ["0:false:false", "1:false:false"] },
            { tag: "accordion closes the others", off: [], accordion: true, start: [0],
              act: (s, t) => t.mouseClick(t.header(s.panels[2])), states: [false, false, true],
              log: ["0:false:false", "2:true:true"] },
            { tag: "accordion on openPanel", off: [], accordion: true, start: [1], act: (s) => s.openPanel(0),
              states: [true, false, false], log: ["1:false:false", "0:true:true"] },
            { tag: "disabled never opens", off: [0], accordion: false, start: [],
              act: (s, t) => { t.mouseClick(t.header(s.panels[0])); s.panels[0].toggle(); s.openPanel(0) },
              states: [false, false, false], log: [] },
            { tag: "disabled ignores toggle while open", off: [0], accordion: false, start: [0],
              act: (s) => s.panels[0].toggle(), states: [true, false, false], log: [] },
            { tag: "disabled closes by closePanel", off: [0], accordion: false, start: [0],
              act: (s) => s.closePanel(0), states: [false, false, false], log: ["0:false:false"] },
            { tag: "disabled stack ignores toggle while open", off: [], accordion: false, start: [1], stackOff: true,
              act: (s) => s.panels[1].toggle(), states: [false, true, false], log: [] },
            { tag: "disabled stack closes by closeAll", off: [], accordion: false, start: [1], stackOff: true,
              act: (s) => s.closeAll(), states: [false, false, false], log: ["1:false:false"] },
            { tag: "disabled header ignores clicks", off: [0], accordion: false, start: [0],
              act: (s, t) => t.mouseClick(t.header(s.panels[0])), states: [true, false, false], log: [] },
            { tag: "disabled stack", off: [], accordion: false, start: [], stackOff: true,
              act: (s, t) => { t.mouseClick(t.header(s.panels[1])); s.openPanel(2); s.openAll() },
              states: [false, false, false], log: [] }
        ]
    }

    function test_reports(data) {
        const stack = make({ off: data.off, accordion: data.accordion })
        for (const index of data.start)
            stack.panels[index].active = true
        stack.disabled = data.stackOff === true
        stack.log = []
        data.act(stack, testCase)
        compare(states(stack), data.states)
        compare(stack.log, data.log)
    }

    // The first open section wins at completion, silently; a later opening still closes the rest.
    function test_accordionAtCompletion() {
        const stack = createTemporaryObject(accordionComponent, testCase)
        compare(states(stack), [true, false, false])
        compare(stack.log, [])
        // Sections made open later close while another one is open.
        stack.rows.model = 3
        tryVerify(() => stack.panels.length === 6)
        compare(states(stack), [true, false, false, false, false, false])
        stack.openPanel(2)
        compare(states(stack), [false, false, true, false, false, false])
        compare(stack.log, ["A:false", "C:true"])
    }

    // Rows a Repeater adds are collected once per turn, not once per row.
    function test_repeatedSections() {
        const collected = function(stack, count) {
            return Pace.time(function() {
                stack.rows.model = count
                compare(stack.panels.length, 0, "nothing collected while the rows are made")
                tryVerify(() => stack.panels.length === count)
            })
        }
        // A tenth of the rows takes a tenth of the time, or a hundredth when every
        // added section walked them all again (20 s for 2,000).
        const tenth = collected(createTemporaryObject(repeatedComponent, testCase), 200)
        const stack = createTemporaryObject(repeatedComponent, testCase)
        Pace.check(testCase, "2,000 sections", collected(stack, 2000), tenth, Pace.tenth, 5000)
        compare(stack.panels[1999].index, 1999)
        compare(stack.panels[1999].owner, stack)
        stack.rows.model = 1
        tryVerify(() => stack.panels.length === 1)
    }

    // Sections added, inserted and removed keep the stack in their order, each
    // numbered by its place; one added after the others is numbered alone.
    function test_numbering() {
        const stack = createTemporaryObject(mixedComponent, testCase)
        const titles = () => stack.panels.map((panel) => panel.title).join(" ")
        const numbered = () => stack.panels.every((panel, i) => panel.index === i)
        compare(titles(), "First Last")
        stack.rows.append([{ name: "a" }, { name: "b" }])
        tryVerify(() => stack.panels.length === 4)
        compare(titles(), "First a b Last")
        verify(numbered())
        stack.rows.insert(0, { name: "z" })
        tryVerify(() => stack.panels.length === 5)
        compare(titles(), "First z a b Last")
        verify(numbered())
        stack.rows.remove(1)
        tryVerify(() => stack.panels.length === 4)
        compare(titles(), "First z b Last")
        verify(numbered())
        stack.openPanel(2)
        compare(stack.panels[2].active, true)
        compare(stack.panels[2].title, "b")
    }

    function test_assignmentIsSilent() {
        const stack = createTemporaryObject(boundComponent, testCase)
        const panel = stack.panels[0]
        stack.want = true
        verify(panel.active)
        stack.want = false
        verify(!panel.active)
        panel.active = true
        compare(stack.reports, 0)
        // A method breaks the binding and reports.
        panel.toggle()
        verify(!panel.active)
        compare(stack.reports, 1)
    }

    function test_keys_data() {
        return [
            { tag: "space", key: Qt.Key_Space },
            { tag: "return", key: Qt.Key_Return },
            { tag: "enter", key: Qt.Key_Enter }
        ]
    }

    function test_keys(data) {
        const stack = make()
        const first = header(stack.panels[0])
        first.forceActiveFocus()
        keyClick(data.key)
        verify(stack.panels[0].active)
        compare(stack.log, ["0:true:true"])
        keyClick(data.key)
        verify(!stack.panels[0].active)
        // Headers are Tab stops in order; a disabled one is skipped.
        stack.off = [1]
        keyClick(Qt.Key_Tab)
        verify(header(stack.panels[2]).activeFocus)
    }

    function test_geometry() {
        const stack = make()
        const panel = stack.panels[0]
        compare(panel.width, 420)
        compare(header(panel).height, 40)
        compare(panel.height, 40)
        compare(stack.height, 120)
        panel.active = true
        const body = findChild(panel, "collapse-body")
        // 12 px around the body.
        tryVerify(() => body.height > 24)
        const text = body.children[1].children[0]
        compare(text.mapToItem(panel, 0, 0).x, 12)
        compare(text.mapToItem(panel, 0, 0).y, 40 + 12)
        compare(text.width, 420 - 24)
        compare(body.height, text.height + 24)
        tryCompare(stack, "height", 120 + body.height)
        // Natural width at least 320.
        const free = createTemporaryQmlObject("import Kyrane.Core.Collapse; KyCollapse { KyCollapsePanel { title: \"A\" } }", testCase)
        compare(free.width, 320)
        compare(free.panels[0].width, 320)
    }

    function test_chevronSide() {
        const stack = make()
        const panel = stack.panels[0]
        const chevron = findChild(panel, "collapse-chevron")
        const title = findChild(panel, "collapse-title")
        verify(chevron.x > title.x)
        panel.arrow = true
        verify(chevron.x < title.x)
        compare(chevron.rotation, -90)
        panel.active = true
        compare(chevron.rotation, 0)
    }

    // Motion runs unless reduced: the body is not open at once, then opens.
    function test_motion() {
        Theme.reducedMotion = false
        const stack = make()
        stack.panels[0].active = true
        const body = findChild(stack.panels[0], "collapse-body")
        verify(body.height < 10)
        tryVerify(() => body.height > 24, 2000)
        const chevron = findChild(stack.panels[0], "collapse-chevron")
        tryCompare(chevron, "rotation", 0)
        // Closing mid-way turns back from where the body stands.
        stack.panels[0].active = false
        verify(body.height > 24, "no jump to closed")
        stack.panels[0].active = true
        verify(body.height > 24, "no jump back to closed either")
        tryCompare(body, "height", 24 + findChild(body, "shipping-text").height)
    }

    // A section declared open shows open at once, with motion or without; a closed
    // one makes no body until it first opens, and keeps what is declared in it.
    function test_bodyOnFirstOpening_data() {
        return [
            { tag: "motion", reduced: false },
            { tag: "reduced motion", reduced: true }
        ]
    }

    function test_bodyOnFirstOpening(data) {
        Theme.reducedMotion = data.reduced
        const stack = createTemporaryObject(openComponent, testCase)
        const open = stack.panels[0]
        const closed = stack.panels[1]
        const openBody = findChild(open, "collapse-body")
        verify(openBody)
        compare(openBody.height, 24 + findChild(open, "open-text").height)
        compare(findChild(open, "collapse-chevron").rotation, 0)
        compare(findChild(closed, "collapse-body"), null)
        const text = findChild(closed, "closed-text")
        verify(!text.visible)
        compare(stack.height, 80 + openBody.height)
        closed.toggle()
        const body = findChild(closed, "collapse-body")
        verify(body)
        tryCompare(body, "height", 24 + text.height)
        verify(text.visible)
        compare(text.width, 420 - 24)
        compare(text.mapToItem(closed, 0, 0).y, 40 + 12)
        tryCompare(stack, "height", 80 + openBody.height + body.height)
    }

    // The focus ring is made on the first focus and follows it.
    function test_focusRing() {
        const stack = make()
        const first = header(stack.panels[0])
        compare(findChild(first, "collapse-focus"), null)
        first.forceActiveFocus()
        const ring = findChild(first, "collapse-focus")
        verify(ring.visible)
        compare(ring.border.color, Theme.collapse.defaultHeaderBorderFocus)
        keyClick(Qt.Key_Tab)
        verify(!ring.visible)
        stack.ghost = true
        compare(ring.border.color, Theme.collapse.ghostHeaderBorderFocus)
    }

    // A section declared open, as a literal or a binding, in an ApplicationWindow,
    // draws what the same values set later draw: the body made at completion is
    // the body made on the first opening, its text drawn once.
    function test_declaredOpenDrawsAsSetLater_data() {
        return [
            { tag: "open", members: { active: true } },
            { tag: "open, arrow", members: { active: true, arrow: true } },
            { tag: "open, ghost", members: { active: true, ghost: true } },
            { tag: "open, disabled", members: { active: true, disabled: true } }
        ]
    }

    function test_declaredOpenDrawsAsSetLater(data) {
        const windows = {}
        for (const way of Declare.ways) {
            let members = ""
            if (way !== "later") {
                for (const name in data.members)
                    members += name + ": " + (way === "bound" ? "[" + data.members[name] + "][0]" : data.members[name]) + "; "
            }
            windows[way] = createTemporaryQmlObject(
                        "import QtQuick; import QtQuick.Controls; import Kyrane.Core.Collapse\n"
                        + "ApplicationWindow { visible: true; width: 440; height: 300\n"
                        + "KyCollapse { width: 420\n"
                        + "KyCollapsePanel { title: 'Shipping'; Text { text: 'Ships in two days.' } }\n"
                        + "KyCollapsePanel { objectName: 'subject'; title: 'Returns'; " + members
                        + "Text { text: 'Returns within 30 days.' } } } }", testCase)
        }
        const later = findChild(windows.later.contentItem, "subject")
        for (const name in data.members)
            later[name] = data.members[name]
        // The stack lays its sections out again at its next polish.
        tryVerify(() => Drawn.difference(windows.literal.contentItem, windows.later.contentItem) === "")
        const drawn = Drawn.lines(windows.later.contentItem)
        compare(drawn.filter((line) => line.indexOf("text=Returns within 30 days.") >= 0).length, 1, "the body text, once")
        compare(drawn.filter((line) => line.indexOf("text=Ships in two days.") >= 0).length, 0, "a closed body draws nothing")
        compare(Drawn.difference(windows.literal.contentItem, windows.later.contentItem), "", "literal")
        compare(Drawn.difference(windows.bound.contentItem, windows.later.contentItem), "", "bound")
    }

    // A header that turns inert while it holds the focus gives it up and leaves
    // the Tab chain (Qt keeps the Tab stop of a focused item, with a warning),
    // and comes back to the chain once the section is live again.
    function test_inertHeaderGivesFocusUp_data() {
        return [
            { tag: "section disabled", inert: (stack, on) => { stack.off = on ? [1] : [] } },
            { tag: "stack disabled", inert: (stack, on) => { stack.disabled = on } }
        ]
    }

    function test_inertHeaderGivesFocusUp(data) {
        failOnWarning(/./)
        const before = createTemporaryQmlObject("import QtQuick; Rectangle { width: 10; height: 10; activeFocusOnTab: true }",
                                                testCase)
        const stack = make()
        stack.y = 20
        const head = header(stack.panels[1])
        head.forceActiveFocus(Qt.TabFocusReason)
        verify(head.activeFocus)
        data.inert(stack, true)
        verify(!head.activeFocus, "the focus is given up")
        verify(!head.activeFocusOnTab, "out of the Tab chain")
        before.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Tab)
            verify(!head.activeFocus, "Tab " + (i + 1) + " passes it by")
        }
        data.inert(stack, false)
        verify(head.activeFocusOnTab, "back in the Tab chain")
        before.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(head.activeFocus, "reached by Tab again")
        keyClick(Qt.Key_Space)
        compare(stack.log, ["1:true:true"])
    }

    // Header, title and chevron take the tokens of the look and state, in both schemes,
    // and follow a change of either while shown.
    function test_headerColours_data() {
        const rows = []
        for (const look of ["default", "borderless", "ghost"]) {
            for (const state of ["Enabled", "Focus", "Disabled"])
                rows.push({ tag: look + " " + state, look: look, state: state })
        }
        return rows
    }

    function test_headerColours(data) {
        const stack = make()
        const panel = stack.panels[1]
        const head = header(panel)
        if (data.look === "borderless")
            stack.borderless = true
        if (data.look === "ghost")
            panel.ghost = true
        if (data.state === "Focus")
            head.forceActiveFocus()
        if (data.state === "Disabled")
            stack.off = [1]
        compare(panel.look, data.look)
        for (const scheme of ["dark", "light"]) {
            Theme.scheme = scheme
            const tokens = Theme.collapse
            compare(head.color, data.look === "ghost" ? Qt.rgba(0, 0, 0, 0)
                                : tokens[data.look + "HeaderBackground" + data.state], scheme)
            compare(findChild(panel, "collapse-title").color, tokens[data.look + "HeaderText" + data.state], scheme)
            compare(findChild(panel, "collapse-chevron").color, tokens[data.look + "HeaderIcon" + data.state], scheme)
        }
        // The header is a button for assistive tools, named by the title, checked while open.
        compare(head.Accessible.role, Accessible.Button)
        panel.title = "Renamed"
        compare(head.Accessible.name, "Renamed")
        compare(head.Accessible.checkable, true)
        compare(head.Accessible.checked, false)
        head.Accessible.pressAction()
        compare(panel.active, data.state !== "Disabled")
        compare(head.Accessible.checked, panel.active)
    }

    function test_plainTitle() {
        const stack = make()
        stack.panels[0].title = "<b>bold</b>"
        const title = findChild(stack.panels[0], "collapse-title")
        compare(title.textFormat, Text.PlainText)
    }
}
