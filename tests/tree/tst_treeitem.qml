import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Tree
import KyraneTest.Common

// KyTreeItem: the label markup, guide lines, renaming and adding in place,
// the order of row and tree signals, and the gates of a disabled row.
TestCase {
    id: testCase
    name: "TreeItem"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: treeComponent
        KyTree {
            property var log: []
            expandable: true
            onItemEdited: (detail) => log.push("tree edited " + detail.label)
            onItemAdded: (detail) => log.push("tree added " + detail.childValue)
            onExpandChanged: (detail) => log.push("tree expand " + detail.expanded)
            onItemChecked: (detail) => log.push("tree checked " + detail.checked)
            onItemSelected: (detail) => log.push("tree selected " + detail.value)
            nodes: [
                { value: "docs", label: "Documents", expanded: true, appendable: true, children: [
                    { value: "plan", label: "Plan", editable: true },
                    { value: "spec", label: "Spec", children: [{ value: "draft", label: "Draft" }] }] },
                { value: "off", label: "Archive", disabled: true, editable: true, removable: true }
            ]
        }
    }

    Component {
        id: loneRow
        KyTreeItem {}
    }

    Component {
        id: otherFocus
        TextInput { text: "elsewhere" }
    }

    function make(props) {
        const tree = createTemporaryObject(treeComponent, testCase, props || {})
        verify(tree)
        return tree
    }

    function connectRow(row, log) {
        row.itemEdited.connect((detail) => log.push("row edited " + detail.label))
        row.itemAdded.connect((detail) => log.push("row added " + detail.childValue + " " + detail.childLevel))
        row.expandChanged.connect((detail) => log.push("row expand " + detail.expanded))
        row.checkChanged.connect((detail) => log.push("row checked " + detail.checked))
    }

    function init() {
        Theme.reducedMotion = true
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    // A lone row given an owner or node it cannot use acts as one with none, with no warning.
    function test_unusableOwnerOrNode_data() {
        return [
            { tag: "undefined owner", owner: undefined, node: {} },
            { tag: "throwing node", owner: null, node: { get value() { throw new Error("no value") } } }
        ]
    }

    function test_unusableOwnerOrNode(data) {
        failOnWarning(/./)
        const row = createTemporaryObject(loneRow, testCase, { value: "a", label: "A" })
        verify(row)
        row.owner = data.owner
        row.node = data.node
        compare(row.__key, "a")
        row.select()
        wait(0)
    }

    function test_markup_data() {
        return [
            { tag: "escaped, bold", text: "a<b&c", term: "b", result: "a&lt;<b>b</b>&amp;c" },
            { tag: "no term", text: "a>b", term: "", result: "a&gt;b" },
            { tag: "first match only, own case", text: "Apple apple", term: " APP ", result: "<b>App</b>le apple" },
            { tag: "term with markup characters", text: "x<y", term: "<", result: "x<b>&lt;</b>y" },
            { tag: "no match", text: "Pear", term: "kiwi", result: "Pear" }
        ]
    }

    function test_markup(data) {
        const row = createTemporaryObject(loneRow, testCase, { searchTerm: data.term })
        compare(row.markup(data.text), data.result)
    }

    function test_guideLines() {
        const row = createTemporaryObject(loneRow, testCase, { level: 2, last: true, line: true, label: "Leaf" })
        const rect = (name) => {
            const item = Find.childNamed(row, name)
            return [item.x, item.y, item.width, item.height]
        }
        compare(rect("guide0"), [11, 0, 1, 26])
        compare(rect("guide1"), [35, 0, 1, 13])
        compare(rect("stroke"), [35, 12, 11, 1])
        row.line = false
        verify(!Find.childNamed(row, "guides").visible)
    }

    // The check box's field row is taller than its box: each part is centred on the row
    // on its own, or the box sits low against the caret and the label.
    function test_partsCentred_data() {
        return ["caretSlot", "checkSlot", "label", "tag"].map((name) => ({ tag: name, name: name }))
    }

    function test_partsCentred(data) {
        const tree = make({ checkable: true, nodes: [{ value: "a", label: "Apple", tagMessage: "new",
                                                       children: [{ value: "b", label: "Bean" }] }] })
        const row = tree.item("a")
        const part = findChild(row, data.name)
        verify(part && part.visible)
        fuzzyCompare(part.mapToItem(row, 0, part.height / 2).y, row.height / 2, 0.5)
    }

    function test_leafKeepsCaretSlot() {
        const tree = make()
        const plan = tree.item("plan")
        const spec = tree.item("spec")
        compare(Find.childNamed(plan, "label").x, Find.childNamed(spec, "label").x)
    }

    function test_nodeWidth() {
        const tree = make({ nodeWidth: 300 })
        const box = tree.item("plan").box
        compare(box.x, 24)
        compare(box.x + box.width, 300)
        compare(tree.implicitWidth, 300)
    }

    // A row given a fixed width just after its text changed (its label not laid out
    // yet) lays the label out as a row declared so, with no binding loop on its width.
    function test_fixedWidthAfterText_data() {
        return [
            { tag: "label", props: { label: "A long label for a narrow row" } },
            { tag: "label and search term", props: { label: "A long label for a narrow row", searchTerm: "narrow" } },
            { tag: "no room left", props: { label: "Conformance", level: 1 }, nodeWidth: 1.5 }
        ]
    }

    function test_fixedWidthAfterText(data) {
        failOnWarning(/./)
        const nodeWidth = data.nodeWidth || 90
        const declared = createTemporaryObject(loneRow, testCase, Object.assign({ nodeWidth: nodeWidth }, data.props))
        const later = createTemporaryObject(loneRow, testCase)
        wait(0)
        for (const name in data.props)
            later[name] = data.props[name]
        later.nodeWidth = nodeWidth
        const label = Find.childNamed(later, "label")
        const declaredLabel = Find.childNamed(declared, "label")
        verify(label.width < label.implicitWidth)
        compare(label.width, declaredLabel.width)
        compare(label.elide, Text.ElideRight)
        compare(later.box.width, declared.box.width)
    }

    function test_rename_data() {
        return [
            { tag: "trimmed", text: "  Roadmap  ", key: Qt.Key_Return, log: ["row edited Roadmap", "tree edited Roadmap"] },
            { tag: "unchanged after trim", text: " Plan ", key: Qt.Key_Return, log: [] },
            { tag: "empty", text: "   ", key: Qt.Key_Return, log: [] },
            { tag: "escape", text: "Roadmap", key: Qt.Key_Escape, log: [] },
            { tag: "focus loss commits", text: "Roadmap", key: 0, log: ["row edited Roadmap", "tree edited Roadmap"] }
        ]
    }

    function test_rename(data) {
        const tree = make()
        const row = tree.item("plan")
        connectRow(row, tree.log)
        row.startEditing()
        verify(row.editing)
        verify(row.editField.activeFocus)
        compare(row.editField.selectedText, "Plan")
        row.editField.text = data.text
        if (data.key)
            keyClick(data.key)
        else
            createTemporaryObject(otherFocus, testCase).forceActiveFocus()
        verify(!row.editing)
        compare(tree.log, data.log)
    }

    function test_add_data() {
        return [
            { tag: "return", text: " Notes ", key: Qt.Key_Return, log: ["row added  1", "tree added docs-1"] },
            { tag: "blank", text: "  ", key: Qt.Key_Return, log: [] },
            { tag: "escape", text: "Notes", key: Qt.Key_Escape, log: [] },
            { tag: "focus loss", text: "Notes", key: 0, log: ["row added  1", "tree added docs-1"] }
        ]
    }

    function test_add(data) {
        const tree = make()
        const row = tree.item("docs")
        connectRow(row, tree.log)
        row.startAdding()
        verify(row.adding)
        compare(row.height, 52)
        verify(row.addField.activeFocus)
        row.addField.text = data.text
        if (data.key)
            keyClick(data.key)
        else
            createTemporaryObject(otherFocus, testCase).forceActiveFocus()
        verify(!row.adding)
        compare(tree.log, data.log)
        if (data.log.length)
            compare(tree.findNode("docs-1").label, "Notes")
    }

    function test_caretUnderSearch() {
        const tree = make({ searchTerm: "dra" })
        const row = tree.item("spec")
        verify(row.expanded)
        connectRow(row, tree.log)
        mouseClick(Find.childNamed(row, "caret"))
        compare(tree.log, ["row expand false", "tree expand true"])
    }

    function test_checkOrder() {
        const tree = make({ checkable: true })
        tree.setChecked("draft", true)
        const row = tree.item("docs")
        verify(row.indeterminate)
        tree.log = []
        connectRow(row, tree.log)
        mouseClick(Find.childNamed(row, "checkSlot"))
        compare(tree.log, ["row checked true", "tree checked true"])
    }

    function test_keys() {
        const tree = make({ checkable: true, clickable: true })
        const row = tree.item("plan")
        row.focusRow()
        keyClick(Qt.Key_Space)
        compare(tree.findNode("plan").checked, true)
        compare(tree.selectedValue, "")
        keyClick(Qt.Key_Return)
        compare(tree.selectedValue, "plan")
        keyClick(Qt.Key_Down)
        tryVerify(() => tree.item("spec").box.activeFocus)
        keyClick(Qt.Key_Right)
        compare(tree.findNode("spec").expanded, true)
        keyClick(Qt.Key_Left)
        compare(tree.findNode("spec").expanded, false)
    }

    function test_tapFocusesWithoutClickable() {
        const tree = make()
        const row = tree.item("plan")
        mouseClick(row.box)
        verify(row.box.activeFocus)
        keyClick(Qt.Key_Return)
        compare(tree.log, [])
    }

    function test_disabledRow() {
        const tree = make({ clickable: true, checkable: true })
        const row = tree.item("off")
        mouseMove(row.box)
        verify(!row.hovered)
        verify(!row.showActions)
        mouseClick(row.box)
        verify(!row.box.activeFocus)
        row.startEditing()
        row.remove()
        row.select()
        row.setChecked(true)
        compare(tree.log, [])
        compare(row.textColor, Theme.tree.itemTextDisabled)
    }

    function test_dragStartsOnlyOnEnabledRows_data() {
        return [
            { tag: "disabled row", from: "off", moves: [] },
            { tag: "enabled row", from: "spec", moves: ["spec"] }
        ]
    }

    // A press on a disabled row and a drag across enabled rows moves nothing.
    function test_dragStartsOnlyOnEnabledRows(data) {
        const tree = make({ draggable: true })
        const moves = []
        tree.nodeMoved.connect((detail) => moves.push(detail.value))
        const from = tree.item(data.from).box
        const to = tree.item("plan").box
        const x = 40
        const start = from.mapToItem(tree, x, from.height / 2).y
        const end = to.mapToItem(tree, x, 4).y
        mousePress(tree, x, start)
        for (let y = start; y >= end; y -= 3)
            mouseMove(tree, x, y)
        mouseRelease(tree, x, end)
        compare(moves, data.moves)
        compare(tree.dragState, null)
    }

    // A drag whose row may no longer drag its node is refused: the tree stopped
    // being draggable, the node turned disabled, or the model changed under the
    // drag so that the node lost its row or the row shows another node (which the
    // release moved). The hover it published goes, at once or at the next move,
    // and the release moves nothing.
    function test_dragRefusedMidway_data() {
        return [
            { tag: "tree no longer draggable", refuse: (tree) => { tree.draggable = false } },
            { tag: "node disabled", refuse: (tree) => { tree.nodes = withFlag(tree.nodes, "spec", "disabled") } },
            { tag: "its branch collapsed", refuse: (tree) => { tree.nodes = withFlag(tree.nodes, "docs", "expanded", false) } },
            { tag: "node removed", refuse: (tree) => { tree.removeNode("spec") } },
            { tag: "a node above it removed", refuse: (tree) => { tree.removeNode("plan") }, atMove: true },
            { tag: "still allowed", refuse: () => {}, moves: ["spec"] }
        ]
    }

    function test_dragRefusedMidway(data) {
        const tree = make({ draggable: true })
        const moves = []
        tree.nodeMoved.connect((detail) => moves.push(detail.value))
        const from = tree.item("spec").box
        const to = tree.item("plan").box
        const x = 40
        const start = from.mapToItem(tree, x, from.height / 2).y
        const end = to.mapToItem(tree, x, 4).y
        mousePress(tree, x, start)
        for (let y = start; y >= end + 6; y -= 3)
            mouseMove(tree, x, y)
        verify(tree.dragState !== null, "a target is lit")
        data.refuse(tree)
        if (!data.atMove)
            compare(tree.dragState === null, !data.moves, "the hover goes")
        mouseMove(tree, x, end)
        compare(tree.dragState === null, !data.moves, "the hover is gone")
        mouseRelease(tree, x, end)
        compare(moves, data.moves || [])
        compare(tree.dragState, null)
    }

    // The model with `flag` set on the node of `value` (a top-level node or a child of docs).
    function withFlag(nodes, value, flag, setting) {
        const copy = JSON.parse(JSON.stringify(nodes))
        const set = (list) => list.forEach((node) => {
            if (node.value === value)
                node[flag] = setting === undefined ? true : setting
            if (node.children)
                set(node.children)
        })
        set(copy)
        return copy
    }

    // A rename or a new child that the row stops offering while its field is open
    // closes the field with no commit, also on a Return typed next; the focus goes
    // back to the row, or away from a row that turned disabled.
    function test_entryRefusedWhileOpen_data() {
        return [
            { tag: "rename, node disabled", edit: true, refuse: (tree) => { tree.nodes = withFlag(tree.nodes, "plan", "disabled") } },
            { tag: "rename, node fixed", edit: true, refuse: (tree) => { tree.nodes = withFlag(tree.nodes, "plan", "fixed") } },
            { tag: "rename, no longer editable", edit: true, refuse: (tree) => { tree.nodes = withFlag(tree.nodes, "plan", "editable", false) } },
            { tag: "child, node disabled", refuse: (tree) => { tree.nodes = withFlag(tree.nodes, "docs", "disabled") } },
            { tag: "child, no longer appendable", refuse: (tree) => { tree.nodes = withFlag(tree.nodes, "docs", "appendable", false) }, live: true }
        ]
    }

    function test_entryRefusedWhileOpen(data) {
        failOnWarning(/./)
        const tree = make()
        const row = tree.item(data.edit ? "plan" : "docs")
        connectRow(row, tree.log)
        if (data.edit)
            row.startEditing()
        else
            row.startAdding()
        const field = data.edit ? row.editField : row.addField
        field.text = "Renamed"
        data.refuse(tree)
        verify(!row.editing && !row.adding, "the field closed")
        verify(!field.activeFocus, "and gave its focus up")
        compare(row.box.activeFocus, data.live === true || (data.edit === true && !row.disabled))
        keyClick(Qt.Key_Return)
        compare(tree.log, [])
        compare(tree.findNode("docs").children.length, 2)
        compare(tree.findNode("plan").label, "Plan")
    }

    // A field that closes while it holds the focus hands it back to its row: hidden,
    // it kept the keys, took what was typed and stopped the arrows.
    function test_closedFieldHandsFocusBack_data() {
        return [
            { tag: "rename, return", edit: true, key: Qt.Key_Return, log: ["row edited Roadmap", "tree edited Roadmap"] },
            { tag: "rename, escape", edit: true, key: Qt.Key_Escape, log: [] },
            { tag: "child, return", key: Qt.Key_Return, log: ["row added  1", "tree added docs-1"] },
            { tag: "child, escape", key: Qt.Key_Escape, log: [] }
        ]
    }

    function test_closedFieldHandsFocusBack(data) {
        const tree = make()
        const row = tree.item(data.edit ? "plan" : "docs")
        connectRow(row, tree.log)
        if (data.edit)
            row.startEditing()
        else
            row.startAdding()
        const field = data.edit ? row.editField : row.addField
        field.text = "Roadmap"
        keyClick(data.key)
        verify(row.box.activeFocus, "the row has the focus")
        compare(tree.log, data.log)
        keyClick(Qt.Key_X)
        compare(field.text, "Roadmap", "the hidden field takes no keys")
        keyClick(Qt.Key_Down)
        tryVerify(() => tree.item(data.edit ? "spec" : "plan").box.activeFocus, 1000, "the arrows move on")
    }

    // A row that turns disabled while it holds the focus gives it up and leaves the
    // Tab chain (Qt keeps the Tab stop of a focused item, with a warning).
    function test_inertRowGivesFocusUp() {
        failOnWarning(/./)
        const tree = make()
        tree.item("plan").focusRow()
        tree.nodes = withFlag(tree.nodes, "plan", "disabled")
        const row = tree.item("plan")
        verify(row.disabled)
        verify(!row.box.activeFocus, "the focus is given up")
        verify(!row.box.activeFocusOnTab, "out of the Tab chain")
        tree.item("docs").focusRow()
        keyClick(Qt.Key_Tab)
        verify(!row.box.activeFocus, "Tab passes it by")
        tree.nodes = withFlag(tree.nodes, "plan", "disabled", false)
        verify(row.box.activeFocusOnTab, "back in the Tab chain")
    }

    function test_actionsShowOnHover() {
        const tree = make()
        const row = tree.item("plan")
        mouseMove(row.box)
        tryVerify(() => row.showActions)
        const edit = Find.childNamed(row, "editButton")
        verify(edit.visible)
        verify(!Find.childNamed(row, "removeButton").visible)
    }

    // A part that hides while it holds the focus hands it to its row (a hidden item
    // keeps the focus and takes the keys), or gives it up on a row that turned disabled.
    function test_hiddenPartHandsFocusBack_data() {
        return [
            { tag: "caret, tree no longer expandable", value: "spec", part: "caret",
              hide: (tree) => { tree.expandable = false } },
            { tag: "caret, node without children", value: "spec", part: "caret",
              hide: (tree) => { tree.nodes = withFlag(tree.nodes, "spec", "children", []) } },
            { tag: "button, pointer gone", value: "plan", part: "editButton",
              hide: (tree) => { mouseMove(testCase, testCase.width - 5, testCase.height - 5) } },
            { tag: "button, node disabled", value: "plan", part: "editButton", givenUp: true,
              hide: (tree) => { tree.nodes = withFlag(tree.nodes, "plan", "disabled") } }
        ]
    }

    function test_hiddenPartHandsFocusBack(data) {
        failOnWarning(/./)
        const tree = make()
        tree.log = []
        const row = tree.item(data.value)
        if (data.part === "editButton") {
            mouseMove(row.box, 5, 5)
            tryVerify(() => row.showActions)
        }
        const part = Find.childNamed(row, data.part)
        part.forceActiveFocus()
        verify(part.activeFocus)
        data.hide(tree)
        tryVerify(() => !part.visible)
        verify(!part.activeFocus, "the hidden part gave its focus up")
        compare(row.box.activeFocus, data.givenUp !== true)
        keyClick(Qt.Key_Space)
        verify(!row.editing, "no key reaches the hidden part")
        compare(tree.log.filter((line) => line.indexOf("expand") >= 0), [])
    }
}
