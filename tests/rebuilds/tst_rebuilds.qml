import QtQuick
import QtTest
import Kyrane.Core.Theme

// Containers whose children are made again or taken in at run time: a child
// rebuilt by its Repeater while it holds the focus hands the focus to the child of
// the same key, one dropped to the nearest child; children made with
// `createObject(container)` are taken in as declared ones.
TestCase {
    id: testCase
    name: "Rebuilds"
    width: 800
    height: 600
    visible: true
    when: windowShown

    // Each family as a container over `host.keys`; every entry is named
    // "entry-<key>" and `focusOf` gives the item of an entry that takes the focus.
    readonly property var families: [
        { name: "tabs", module: "Tabs", focusOf: e => e,
          body: 'KyTabGroup { width: 480; height: 180; Repeater { model: host.keys; '
                + 'KyTab { required property string modelData; objectName: "entry-" + modelData; tabkey: modelData; text: modelData } } }' },
        { name: "nav rows", module: "Nav", focusOf: e => e,
          body: 'KyNav { width: 240; Repeater { model: host.keys; '
                + 'KyNavItem { required property string modelData; objectName: "entry-" + modelData; text: modelData; value: modelData } } }' },
        { name: "nav branch rows", module: "Nav", focusOf: e => e,
          body: 'KyNav { width: 240; KyNavSub { title: "Branch"; open: true; Repeater { model: host.keys; '
                + 'KyNavItem { required property string modelData; objectName: "entry-" + modelData; text: modelData; value: modelData } } } }' },
        { name: "nav group rows", module: "Nav", focusOf: e => e,
          body: 'KyNav { width: 240; KyNavGroup { title: "Group"; Repeater { model: host.keys; '
                + 'KyNavItem { required property string modelData; objectName: "entry-" + modelData; text: modelData; value: modelData } } } }' },
        { name: "nav branches", module: "Nav", focusOf: e => e.__header,
          body: 'KyNav { width: 240; Repeater { model: host.keys; '
                + 'KyNavSub { required property string modelData; objectName: "entry-" + modelData; title: modelData; value: modelData } } }' },
        { name: "collapse", module: "Collapse", focusOf: e => e.__header,
          body: 'KyCollapse { width: 320; Repeater { model: host.keys; '
                + 'KyCollapsePanel { required property string modelData; objectName: "entry-" + modelData; title: modelData } } }' },
        { name: "radio", module: "Radio", focusOf: e => e,
          body: 'KyRadioGroup { Repeater { model: host.keys; '
                + 'KyRadio { required property string modelData; objectName: "entry-" + modelData; value: modelData; text: modelData } } }' },
        { name: "radio segments", module: "Radio", focusOf: e => e,
          body: 'KyRadioGroup { Repeater { model: host.keys; '
                + 'KyRadioButton { required property string modelData; objectName: "entry-" + modelData; value: modelData; text: modelData } } }' },
        { name: "button group", module: "ButtonGroup", focusOf: e => e,
          body: 'KyButtonGroup { Repeater { model: host.keys; '
                + 'KyButton { required property string modelData; objectName: "entry-" + modelData; text: modelData } } }' },
        { name: "breadcrumb", module: "Breadcrumb", focusOf: e => e,
          body: 'KyBreadcrumb { Repeater { model: host.keys; '
                + 'KyBreadcrumbItem { required property string modelData; objectName: "entry-" + modelData; text: modelData } } }' },
    ]

    function make(family, keys) {
        const host = Qt.createQmlObject("import QtQuick; import Kyrane.Core." + family.module + "; import Kyrane.Core.Button; "
                                        + "Item { id: host; width: 800; height: 600; property var keys: " + JSON.stringify(keys) + "; "
                                        + "property Item container: container; " + family.body.replace("{", "{ id: container; ") + " }",
                                        testCase)
        verify(host)
        return host
    }

    function entry(host, key) {
        return findChild(host.container, "entry-" + key)
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    // families × the change that rebuilds the entries while "b" holds the focus.
    function test_focusThroughRebuild_data() {
        const changes = [
            { word: "model replaced", keys: ["a", "b", "c", "d", "e"], focus: "b" },
            { word: "model reordered", keys: ["d", "c", "b", "a"], focus: "b" },
            { word: "focused entry dropped", keys: ["a", "c", "d"], focus: "c" },
        ]
        const rows = []
        for (const family of families) {
            for (const change of changes)
                rows.push({ tag: family.name + ", " + change.word, family: family, keys: change.keys, focus: change.focus })
        }
        return rows
    }

    function test_focusThroughRebuild(data) {
        Theme.reducedMotion = true
        const host = make(data.family, ["a", "b", "c", "d"])
        tryVerify(() => entry(host, "d") !== null)
        const focused = data.family.focusOf(entry(host, "b"))
        focused.forceActiveFocus(Qt.TabFocusReason)
        verify(focused.activeFocus)
        host.keys = data.keys
        tryVerify(() => entry(host, data.focus) !== null && data.family.focusOf(entry(host, data.focus)).activeFocus, 2000,
                  "the focus is on " + data.focus)
        host.destroy()
    }

    // Focus held elsewhere stays there: a rebuild never takes it back.
    function test_rebuildLeavesOtherFocus_data() {
        return families.map(family => ({ tag: family.name, family: family }))
    }

    function test_rebuildLeavesOtherFocus(data) {
        const other = Qt.createQmlObject("import QtQuick; TextInput { width: 40; height: 20 }", testCase)
        const host = make(data.family, ["a", "b", "c"])
        tryVerify(() => entry(host, "c") !== null)
        data.family.focusOf(entry(host, "b")).forceActiveFocus(Qt.TabFocusReason)
        other.forceActiveFocus(Qt.TabFocusReason)
        host.keys = ["a", "b", "c", "d"]
        wait(50)
        verify(other.activeFocus)
        host.destroy()
        other.destroy()
    }

    // Each container with two declared entries, what a host makes at run time with
    // `create(parent)`, and how many entries the container counts.
    readonly property var madeFamilies: [
        { name: "tabs", module: "Tabs", parent: c => c,
          body: 'KyTabGroup { width: 480; height: 180; KyTab { tabkey: "a"; text: "A" } KyTab { tabkey: "b"; text: "B" } }',
          made: 'KyTab { tabkey: "z"; text: "Z" }', count: c => c.tabList.length },
        { name: "nav group", module: "Nav", parent: c => findChild(c, "parent"),
          body: 'KyNav { width: 240; KyNavGroup { objectName: "parent"; title: "G"; KyNavItem { text: "A" } KyNavItem { text: "B" } } }',
          made: 'KyNavItem { text: "Z" }', count: c => c.__focusables().length },
        { name: "nav", module: "Nav", parent: c => c,
          body: 'KyNav { width: 240; KyNavItem { text: "A" } KyNavItem { text: "B" } }',
          made: 'KyNavItem { text: "Z" }', count: c => c.__focusables().length },
        { name: "nav branch", module: "Nav", parent: c => findChild(c, "parent"),
          body: 'KyNav { width: 240; KyNavSub { objectName: "parent"; title: "S"; open: true; KyNavItem { text: "A" } } }',
          made: 'KyNavItem { text: "Z" }', count: c => c.__focusables().length },
        { name: "collapse", module: "Collapse", parent: c => c,
          body: 'KyCollapse { width: 320; KyCollapsePanel { title: "A" } KyCollapsePanel { title: "B" } }',
          made: 'KyCollapsePanel { title: "Z" }', count: c => c.panels.length },
        { name: "menu", module: "Menu", parent: c => c,
          body: 'KyMenu { KyMenuItem { text: "A" } KyMenuItem { text: "B" } }',
          made: 'KyMenuItem { text: "Z" }', count: c => c.__list.allRows().length },
        { name: "menu group", module: "Menu", parent: c => findChild(c, "parent"),
          body: 'KyMenu { KyMenuGroup { objectName: "parent"; title: "G"; KyMenuItem { text: "A" } KyMenuItem { text: "B" } } }',
          made: 'KyMenuItem { text: "Z" }', count: c => c.__list.allRows().length },
        { name: "breadcrumb", module: "Breadcrumb", parent: c => c,
          body: 'KyBreadcrumb { KyBreadcrumbItem { text: "A" } KyBreadcrumbItem { text: "B" } }',
          made: 'KyBreadcrumbItem { text: "Z" }', count: c => c.items.length },
        { name: "steps", module: "Steps", parent: c => c,
          body: 'KySteps { width: 400; KyStep { title: "A" } KyStep { title: "B" } }',
          made: 'KyStep { title: "Z" }', count: c => c.items.length },
        { name: "avatar group", module: "Avatar", parent: c => c,
          body: 'KyAvatarGroup { KyAvatar { text: "Ann" } KyAvatar { text: "Bo" } }',
          made: 'KyAvatar { text: "Zed" }', count: c => c.avatars.length },
        { name: "radio", module: "Radio", parent: c => c,
          body: 'KyRadioGroup { KyRadio { value: "a"; text: "A" } KyRadio { value: "b"; text: "B" } }',
          made: 'KyRadio { value: "z"; text: "Z" }', count: c => findChild(c, "choices").choices.length },
        { name: "button group", module: "ButtonGroup", parent: c => c,
          body: 'KyButtonGroup { KyButton { text: "A" } KyButton { text: "B" } }',
          made: 'KyButton { text: "Z" }', count: c => c.buttons.length },
    ]

    function test_madeAtRunTime_data() {
        return madeFamilies.map(family => ({ tag: family.name, family: family }))
    }

    function test_madeAtRunTime(data) {
        const family = data.family
        const imports = "import QtQuick; import Kyrane.Core." + family.module + "; import Kyrane.Core.Button; "
        const container = Qt.createQmlObject(imports + family.body, testCase)
        verify(container)
        compare(family.count(container), 2)
        const component = Qt.createComponent("data:," + encodeURIComponent(imports + family.made))
        compare(component.status, Component.Ready, component.errorString())
        const made = component.createObject(family.parent(container))
        verify(made)
        tryVerify(() => family.count(container) === 3, 1000, "taken in")
        verify(made.visible)
        made.destroy()
        tryVerify(() => family.count(container) === 2, 1000, "let go")
        container.destroy()
    }

    // A menu keeps the focus in its list; the row the keys are on stays the row of
    // the same value when its Repeater makes the rows again.
    function test_menuKeyRowThroughRebuild_data() {
        return [
            { tag: "model replaced", keys: ["a", "b", "c", "d", "e"], row: "b", next: "c" },
            { tag: "model reordered", keys: ["d", "c", "b", "a"], row: "b", next: "a" },
        ]
    }

    function test_menuKeyRowThroughRebuild(data) {
        const host = make({ module: "Menu", body: 'KyMenu { Repeater { model: host.keys; '
                            + 'KyMenuItem { required property string modelData; objectName: "entry-" + modelData; text: modelData; value: modelData } } }' },
                          ["a", "b", "c", "d"])
        const list = host.container.__list
        list.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        compare(list.currentRow.value, data.row)
        host.keys = data.keys
        tryVerify(() => list.currentRow !== null && list.currentRow === entry(host, data.row), 1000)
        verify(list.activeFocus)
        keyClick(Qt.Key_Down)
        compare(list.currentRow.value, data.next)
        host.destroy()
    }
}
