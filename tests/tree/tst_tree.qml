import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Tree
import Kyrane.Core.Tree.impl
import Kyrane.Core.Templates
import KyraneTest.Common

// KyTree's model, rows, moves, virtual window and navigation; KyTreeItem's
// markup, guide lines, rename and add commits and drop zones.
TestCase {
    id: testCase
    name: "Tree"
    width: 600
    height: 600
    visible: true
    when: windowShown

    Component {
        id: treeComponent
        KyTree {
            property var log: []
            property int commits: 0
            onNodesChanged: commits += 1
            onItemChecked: (detail) => log.push("checked " + detail.value + " " + detail.checked)
            onItemSelected: (detail) => log.push("selected " + detail.value)
            onExpandChanged: (detail) => log.push("expand " + detail.value + " " + detail.expanded)
            onItemAdded: (detail) => log.push("added " + detail.childValue + " " + detail.childLevel)
            onItemRemoved: (detail) => log.push("removed " + detail.value)
            onItemEdited: (detail) => log.push("edited " + detail.value + " " + detail.label)
            onNodeMoved: (detail) => log.push("moved " + detail.value + " " + TreeSupport.textOf(detail.position) + " "
                                              + detail.targetValue)
        }
    }

    // A tree at its full height in a clipping, scrolling holder, as in a popup or a page.
    Component {
        id: holderComponent
        Flickable {
            property alias tree: heldTree
            width: 300
            height: 260
            clip: true
            contentHeight: heldTree.implicitHeight
            KyTree { id: heldTree; width: 300 }
        }
    }

    function sample() {
        return [
            { value: "fruit", label: "Fruit", expanded: true, children: [
                { value: "apple", label: "Apple" },
                { value: "pear", label: "Pear" }] },
            { value: "veg", label: "Vegetables", children: [
                { value: "kale", label: "Kale", children: [{ value: "curly", label: "Curly kale" }] },
                { value: "leek", label: "Leek" }] },
            { value: "nuts", label: "Nuts", children: null }
        ]
    }

    function flat(count, extra) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(Object.assign({ value: "n" + i, label: "Node " + i }, extra && extra(i)))
        return list
    }

    function make(props) {
        const tree = createTemporaryObject(treeComponent, testCase, Object.assign({ nodes: sample() }, props || {}))
        verify(tree)
        tree.log = []
        tree.commits = 0
        return tree
    }

    function shown(tree) {
        return tree.rows.map((entry) => entry.node.value).join(" ")
    }

    function init() {
        Theme.reducedMotion = true
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function test_rows() {
        const tree = make({ expandable: true })
        compare(shown(tree), "fruit apple pear veg nuts")
        compare(tree.rows[2].last, true)
        compare(tree.rows[4].last, true)
        compare(tree.rows[1].parentValue, "fruit")
        compare(tree.rows[1].ancestors, ["fruit"])
        compare(tree.renderedRowCount, 5)
        compare(tree.implicitHeight, 5 * 26)
        tree.expandable = false
        compare(shown(tree), "fruit apple pear veg kale curly leek nuts")
        compare(tree.rows[5].level, 2)
        compare(tree.findNode("veg").expanded, undefined, "no flag written")
    }

    function test_badModels_data() {
        return [
            { tag: "not an array", nodes: { value: "a" }, rows: "" },
            { tag: "children not an array", nodes: [{ value: "a", label: "A", children: "x" }], rows: "a" },
            { tag: "null entries", nodes: [null, { value: "b", label: "B" }], rows: "b" }
        ]
    }

    function test_badModels(data) {
        const tree = make({ nodes: data.nodes })
        compare(shown(tree), data.rows)
        compare(tree.hasChildren(tree.findNode("a")), false)
        compare(tree.implicitHeight, data.rows === "" ? 0 : 26)
    }

    function test_cycleRefused() {
        const tree = make()
        const looped = sample()
        looped[0].children[0].children = [looped[0]]
        ignoreWarning(/KyTree: the model cannot be walked/)
        tree.nodes = looped
        compare(tree.rows, [])
        tree.commits = 0
        ignoreWarning(/KyTree: the model cannot be walked/)
        tree.setChecked("apple", true)
        compare(tree.commits, 0)
        compare(tree.log, [])
    }

    // A field that leads back to where it came from cannot be copied: the operation is
    // refused whole. Shared objects without a cycle copy fine and pass.
    function test_fieldCycles_data() {
        const find = (nodes, value) => {
            let found = null
            const visit = (items) => items.forEach((record) => {
                if (record.value === value)
                    found = record
                if (Array.isArray(record.children))
                    visit(record.children)
            })
            visit(nodes)
            return found
        }
        const loop = { name: "loop" }
        loop.inner = { back: loop }
        const shared = { colour: "red" }
        return [
            { tag: "itself, check", refused: true, shape: (n) => { find(n, "apple").self = find(n, "apple") },
              act: (tree) => tree.setChecked("apple", true) },
            { tag: "object back to the record, rename", refused: true,
              shape: (n) => { find(n, "leek").meta = { parent: find(n, "leek") } },
              act: (tree) => tree.editNode("leek", "Leeks") },
            { tag: "array back to the record, move", refused: true, shape: (n) => { find(n, "pear").tags = [find(n, "pear")] },
              act: (tree) => tree.moveNode("pear", "veg", "into") },
            { tag: "field up to the parent, expand", refused: true, shape: (n) => { find(n, "kale").up = find(n, "veg") },
              act: (tree) => tree.toggleExpand("kale") },
            { tag: "loop inside a field, expand all", refused: true, shape: (n) => { find(n, "veg").meta = loop },
              act: (tree) => { tree.expandAll = true } },
            { tag: "ancestor copied on the path, remove", refused: true, shape: (n) => { find(n, "veg").self = find(n, "veg") },
              act: (tree) => tree.removeNode("leek") },
            { tag: "label holding itself, add", refused: true, shape: () => {},
              act: (tree) => tree.addChild("fruit", loop.inner) },
            { tag: "one object in many fields, check", refused: false,
              shape: (n) => { ["fruit", "apple", "pear"].forEach((value) => { find(n, value).meta = shared }); find(n, "fruit").extra = [shared, shared] },
              act: (tree) => tree.setChecked("fruit", true) },
            { tag: "link to a sibling, rename", refused: false, shape: (n) => { find(n, "apple").link = find(n, "pear") },
              act: (tree) => tree.editNode("apple", "Apples") },
            { tag: "link to a descendant, expand", refused: false, shape: (n) => { find(n, "veg").first = find(n, "curly") },
              act: (tree) => tree.toggleExpand("veg") }
        ]
    }

    function test_fieldCycles(data) {
        const nodes = sample()
        data.shape(nodes)
        // Set after creation: creation properties pass through a variant map.
        const tree = make({ expandable: true })
        tree.nodes = nodes
        tree.commits = 0
        const before = tree.nodes
        if (data.refused)
            ignoreWarning(/KyTree: the model cannot be walked: .* leads back to itself/)
        data.act(tree)
        compare(tree.commits, data.refused ? 0 : 1)
        compare(tree.log.length, data.refused ? 0 : 1)
        compare(tree.nodes === before, data.refused)
    }

    function test_check_data() {
        return [
            { tag: "parent checks children", calls: [["fruit", true]],
              expect: { fruit: [true, false], apple: [true, false], pear: [true, false] } },
            { tag: "one child unchecked", calls: [["fruit", true], ["apple", false]],
              expect: { fruit: [false, true], apple: [false, false], pear: [true, false] } },
            { tag: "both unchecked", calls: [["fruit", true], ["apple", false], ["pear", false]],
              expect: { fruit: [false, false] } },
            { tag: "indeterminate child", calls: [["curly", true]],
              expect: { kale: [true, false], veg: [false, true], leek: [false, false] } }
        ]
    }

    function test_check(data) {
        const tree = make({ checkable: true })
        for (const call of data.calls)
            tree.setChecked(call[0], call[1])
        for (const value in data.expect) {
            const record = tree.findNode(value)
            compare([record.checked === true, record.indeterminate === true], data.expect[value], value)
        }
    }

    function test_checkForestWide() {
        const nodes = sample()
        nodes[0].checked = true
        const tree = make({ nodes: nodes })
        tree.setChecked("leek", true)
        compare(tree.findNode("fruit").checked, false, "recomputed from its leaves")
        compare(tree.findNode("veg").indeterminate, true)
    }

    // A model with what the passes must treat alike: labels that are no text or
    // change length when lowered, entries that are no records, repeated values, a
    // record without a value, and fields the tree does not read.
    function varied() {
        return [
            { value: "a", label: "Alpha", expanded: true, extra: "x", count: 3, children: [
                { value: "a1", label: "ÄPFEL", checked: true },
                { value: "a2", label: 42, indeterminate: true, children: [] },
                null,
                { value: "a3", label: "İstanbul", appendable: true, children: [{ value: "a3x", label: "deep e" }] }] },
            7,
            { value: "b", label: null, children: null },
            { value: "c", label: "Çe", expanded: false, checked: true, children: [
                { value: "c1", label: undefined }, { label: "no value", checked: false },
                { value: "a", label: "again a", children: [{ value: "a9", label: "nine" }] }] },
            { value: "d", label: "Delta", fixed: true, tagMessage: "t", expanded: true, children: [
                { value: "d1", label: "Echo", expanded: true, children: [{ value: "d1a", label: "e" }] }] }
        ]
    }

    function test_nativeRows_data() {
        const rows = []
        for (const term of ["", "e", "  E ", "ALPH", "lta", "pf", "i\u0307", "\u00e4", "42", "null", "undefined", "zz"]) {
            for (const expandable of [false, true]) {
                for (const collapsing of ["", "c"])
                    rows.push({ tag: JSON.stringify(term) + (expandable ? " expandable" : "") + (collapsing ? " collapsing" : ""),
                                term: term, expandable: expandable, collapsing: collapsing })
            }
        }
        return rows
    }

    // The native rows are the script's, entry for entry.
    function test_nativeRows(data) {
        const nodes = varied()
        const made = TreeModel.rows(nodes, TreeSupport.termOf(data.term), data.expandable, data.collapsing)
        verify(made !== undefined, "taken natively")
        const script = TreeSupport.buildRows(nodes, data.term, data.expandable, data.collapsing, null)
        compare(made.appendable, script.appendable)
        compare(made.rows.length, script.rows.length)
        for (let i = 0; i < script.rows.length; ++i) {
            const ours = made.rows[i]
            const theirs = script.rows[i]
            verify(ours.node === theirs.node, "the record of entry " + i)
            compare(Object.keys(ours), Object.keys(theirs))
            compare([ours.level, ours.last, ours.parentValue, JSON.stringify(ours.ancestors)],
                    [theirs.level, theirs.last, theirs.parentValue, JSON.stringify(theirs.ancestors)], "entry " + i)
        }
    }

    // Fields read through a getter, as the script reads them.
    function test_nativeRowsReadGetters() {
        const record = { value: "g" }
        Object.defineProperty(record, "label", { get: () => "Got", enumerable: true })
        Object.defineProperty(record, "children", { get: () => [{ value: "g1", label: "Inner got" }], enumerable: true })
        const nodes = [record, { value: "plain", label: "Plain" }]
        const made = TreeModel.rows(nodes, "got", false, "")
        const script = TreeSupport.buildRows(nodes, "got", false, "", null)
        compare(made.rows.map((entry) => entry.node.value), script.rows.map((entry) => entry.node.value))
        compare(made.rows.map((entry) => entry.node.value), ["g", "g1"])
    }

    function test_nativeCheck_data() {
        return [
            { tag: "top level", value: "a", checked: true },
            { tag: "leaf", value: "a1", checked: false },
            { tag: "deep", value: "a3x", checked: true },
            { tag: "repeated value below", value: "a9", checked: true },
            { tag: "no such value", value: "zz", checked: true },
            { tag: "not a record", value: 7, checked: true }
        ]
    }

    // The native check gives the script's model, copies the same records and shares the rest.
    function test_nativeCheck(data) {
        const nodes = varied()
        const before = JSON.stringify(nodes)
        const made = TreeModel.withChecked(nodes, data.value, data.checked)
        verify(made !== undefined, "taken natively")
        const script = TreeSupport.withChecked(nodes, data.value, data.checked)
        compare(JSON.stringify(nodes), before, "the model is left as it was")
        if (script === null) {
            compare(made, null)
            return
        }
        compare(JSON.stringify(made.list), JSON.stringify(script.list))
        compare(JSON.stringify(made.record), JSON.stringify(script.record))
        const sharing = (list, old) => {
            const marks = []
            const visit = (items, olds) => {
                for (let i = 0; i < items.length; ++i) {
                    const record = items[i]
                    const was = Array.isArray(olds) ? olds[i] : undefined
                    marks.push(record === was)
                    if (record === made.record || record === script.record)
                        marks.push("target")
                    if (TreeSupport.isRecord(record) && Array.isArray(record.children))
                        visit(record.children, TreeSupport.isRecord(was) ? was.children : undefined)
                }
            }
            visit(list, old)
            return marks
        }
        compare(sharing(made.list, nodes), sharing(script.list, nodes))
    }

    // What the native passes do not take as it stands is left to the script rules.
    function test_nativeLeavesOddModels_data() {
        const loop = { value: "loop", label: "Loop", children: [] }
        loop.children.push(loop)
        const holes = [{ value: "h", label: "H", children: [] }]
        holes[0].children[2] = { value: "h2", label: "H2" }
        return [
            { tag: "children holding their parent", nodes: [loop], rows: true },
            { tag: "label that is an object", nodes: [{ value: "o", label: { text: "O" } }], term: "o", rows: true },
            { tag: "field holding an object", nodes: [{ value: "m", label: "M", meta: { size: 1 } }], check: "m" },
            { tag: "list with holes", nodes: holes, check: "h" }
        ]
    }

    function test_nativeLeavesOddModels(data) {
        if (data.rows)
            compare(TreeModel.rows(data.nodes, data.term || "", false, ""), undefined)
        if (data.check)
            compare(TreeModel.withChecked(data.nodes, data.check, true), undefined)
    }

    // A chain of records `depth` levels deep, every level open.
    function chain(depth) {
        const top = { value: "d0", label: "Level 0", expanded: true }
        let at = top
        for (let i = 1; i < depth; ++i) {
            const next = { value: "d" + i, label: "Level " + i, expanded: true }
            at.children = [next]
            at = next
        }
        return [top]
    }

    // Counts the records `walk` reaches.
    function reached(tree, list) {
        let count = 0
        tree.walk(list, () => { count += 1; return false }, null)
        return count
    }

    // A model far deeper than the engine lets a script call itself is walked by the
    // native passes and by the script rules they leave a model to (one holding a
    // proxy): every operation acts, nothing throws and nothing is printed.
    function test_deepModel_data() {
        return [
            { tag: "native passes", extra: null, nativeRows: true, nativeCheck: true },
            { tag: "script rules, a proxy", extra: "proxy", nativeRows: false, nativeCheck: false },
            { tag: "script check, a list with a hole", extra: "hole", nativeRows: true, nativeCheck: false }
        ]
    }

    function test_deepModel(data) {
        const nodes = chain(2000)
        if (data.extra === "hole")
            nodes[2] = { value: "after", label: "After a hole" }
        else if (data.extra === "proxy")
            nodes.push(new Proxy({ value: "proxy", label: "Proxy" }, {}))
        const extra = data.extra !== null ? 1 : 0
        compare(TreeModel.rows(nodes, "", true, "") !== undefined, data.nativeRows, "the native rows take it or leave it")
        compare(TreeModel.withChecked(nodes, "d0", true) !== undefined, data.nativeCheck, "so does the native check")
        const tree = make({ expandable: true, checkable: true })
        // Assigned: initial properties pass through a variant map.
        tree.nodes = nodes
        tree.log = []
        compare(tree.rows.length, 2000 + extra)
        compare(tree.rows[1999].level, 1999)
        compare(tree.rows[1999].ancestors.length, 1999)
        compare(tree.rows[1999].parentValue, "d1998")
        verify(tree.virtualRows)
        compare(tree.findNode("d1999").label, "Level 1999")
        compare(tree.levelOf("d1999"), 1999)
        compare(reached(tree, tree.nodes), 2000 + extra)
        compare(reached(tree, tree.clone()), 2000 + extra, "the copy is whole")
        compare(tree.matches(tree.findNode("d0")), true)
        tree.select("d1999")
        tree.setChecked("d0", true)
        compare(tree.findNode("d1999").checked, true)
        tree.setChecked("d1999", false)
        compare(tree.findNode("d0").checked, false)
        compare(tree.addChild("d1999", "Deepest").value, "d1999-1")
        compare(tree.levelOf("d1999-1"), 2000)
        tree.editNode("d1999", "Renamed")
        compare(tree.findNode("d1999").label, "Renamed")
        tree.collapseNode("d5")
        compare(tree.rows.length, 6 + extra)
        verify(tree.moveNode("d1000", "d0", "before"))
        compare(tree.levelOf("d1000"), 0)
        tree.removeNode("d1500")
        compare(tree.findNode("d1501"), null)
        tree.expandAll = true
        compare(tree.rows.length, 1500 + extra)
        compare(tree.log, ["selected d1999", "checked d0 true", "checked d1999 false", "added d1999-1 2000",
                           "edited d1999 Renamed", "expand d5 false", "moved d1000 before d0", "removed d1500"])
    }

    // A model whose children lead back to a record is bad input: rows and changes
    // refuse it with one warning each, lookups pass over the loop; nothing throws
    // and nothing runs for ever.
    function test_loopedModel() {
        const looped = sample()
        const veg = looped[1]
        veg.children[0].children.push(veg)
        const tree = make({ expandable: false })
        ignoreWarning(/KyTree: the model cannot be walked: the children of "veg" lead back to it/)
        tree.nodes = looped
        compare(tree.rows, [])
        compare(tree.findNode("leek").label, "Leek")
        compare(tree.findNode("nowhere"), null)
        compare(tree.levelOf("leek"), 1)
        compare(reached(tree, looped), 9, "veg is reached again, not entered again")
        compare(tree.matches(veg), true)
        // Each new term rows the model again, and is refused again.
        ignoreWarning(/KyTree: the model cannot be walked/)
        tree.searchTerm = "zz"
        compare(tree.matches(veg), false)
        ignoreWarning(/KyTree: the model cannot be walked/)
        tree.searchTerm = ""
        tree.select("leek")
        tree.commits = 0
        ignoreWarning(/KyTree: the model cannot be walked: the children of "veg" lead back to it/)
        tree.removeNode("leek")
        ignoreWarning(/KyTree: the model cannot be copied: the children of "veg" lead back to it/)
        compare(tree.clone(), null)
        compare(tree.commits, 0)
        compare(tree.log, ["selected leek"])
    }

    // Values from outside that fit no member: none throws, prints or runs for ever.
    function outsideValues() {
        const throwing = {}
        for (const key of ["length", "value", "label", "children", "0"])
            Object.defineProperty(throwing, key, { get: () => { throw new Error("read " + key) }, enumerable: true })
        throwing.toString = () => { throw new Error("no text") }
        const sparse = []
        sparse.length = 1e9
        return [
            { tag: "NaN", value: NaN },
            { tag: "Infinity", value: Infinity },
            { tag: "no prototype", value: Object.create(null) },
            { tag: "throwing getters", value: throwing },
            { tag: "huge array-like", value: { length: 1e9 } },
            { tag: "huge sparse array", value: sparse }
        ]
    }

    function test_outsideValues_data() {
        return outsideValues()
    }

    // Each operation takes the value as a node value, a label, a position or a
    // model: it names no node, so nothing changes and nothing is reported; as a
    // model it is an empty tree.
    function test_outsideValues(data) {
        const x = data.value
        const tree = make({ expandable: true, draggable: true })
        const answers = [
            tree.findNode(x), tree.findIn(tree.nodes, x), tree.levelOf(x), tree.item(x), tree.addChild(x, "L"),
            tree.moveNode(x, "veg", "into"), tree.moveNode("pear", x, "into"), tree.scrollTo(x), tree.dropPositionAt(x),
            tree.hasChildren(x), tree.walk(x, () => true, null), tree.walk(tree.nodes, x, null), tree.clone(x)
        ]
        compare(answers, [null, null, -1, null, null, false, false, false, null, false, false, false, []])
        tree.select(x)
        tree.setChecked(x, true)
        tree.toggleExpand(x)
        tree.expandNode(x)
        tree.collapseNode(x)
        tree.removeNode(x)
        tree.editNode(x, "L")
        tree.navigate(x, 1)
        tree.navigate("fruit", x)
        tree.dragOver(x, x)
        tree.dragDrop(x)
        tree.matches(x)
        tree.isOpen(x)
        compare(tree.commits, 0)
        compare(tree.log, [])
        verify(tree.moveNode("pear", "veg", x), "any other position lands after the target")
        compare(tree.findNode("veg").children.length, 2)
        tree.log = []
        tree.nodes = x
        compare(tree.rows, [])
        compare(tree.findNode("fruit"), null)
        compare(tree.clone(), [])
        tree.commit([{ value: "a", label: "A" }])
        compare(shown(tree), "a")
    }

    // Records a row cannot read are passed over by the rows; the other passes read
    // what they need of them as they can, and a change that has to copy one (here
    // the check, which settles every parent) changes nothing. A record without a
    // prototype is a record, a label without text shows empty, and a list given a
    // huge length reads as its entries.
    function test_unreadableRecords() {
        const throwingLabel = { value: "bad", children: [{ value: "under", label: "Under" }] }
        Object.defineProperty(throwingLabel, "label", { get: () => { throw new Error("label") }, enumerable: true })
        const throwingChildren = { value: "bad2", label: "Bad 2" }
        Object.defineProperty(throwingChildren, "children", { get: () => { throw new Error("children") }, enumerable: true })
        const sparse = [{ value: "s1", label: "S1" }]
        sparse.length = 1e9
        const odd = () => [Object.assign(Object.create(null), { value: "bare", label: "Bare" }),
                           { value: "textless", label: Object.create(null) },
                           { value: "far", label: "Far", children: sparse }]
        const nodes = sample().concat([throwingLabel, throwingChildren], odd())
        Object.defineProperty(nodes, 8, { get: () => { throw new Error("entry") }, enumerable: true })
        const tree = make({ expandable: false, checkable: true })
        tree.nodes = nodes
        compare(shown(tree), "fruit apple pear veg kale curly leek nuts bare textless far s1")
        compare(tree.item("textless").label, "")
        compare(tree.item("bare").label, "Bare")
        compare(tree.findNode("under").label, "Under")
        compare(tree.findNode("bare").label, "Bare")
        compare(tree.levelOf("s1"), 1)
        tree.select("bad")
        tree.commits = 0
        tree.setChecked("s1", true)
        compare(tree.commits, 0)
        compare(tree.log, ["selected bad"])
        tree.nodes = sample().concat(odd())
        tree.setChecked("s1", true)
        compare(tree.findNode("far").checked, true)
        tree.searchTerm = "s"
        compare(shown(tree), "veg nuts far s1")
        compare(tree.log, ["selected bad", "checked s1 true"])
    }

    // Changes copy the path to what they change: the old model stays as it was.
    function test_oldModelUntouched() {
        const tree = make({ expandable: true })
        const before = tree.nodes
        const text = JSON.stringify(before)
        tree.setChecked("kale", true)
        tree.toggleExpand("veg")
        tree.addChild("fruit", "Plum")
        tree.editNode("leek", "Leeks")
        tree.moveNode("apple", "nuts", "into")
        tree.removeNode("pear")
        compare(JSON.stringify(before), text)
        verify(tree.nodes !== before)
        compare(tree.findNode("nuts").children[0].value, "apple")
    }

    // A change copies what it changes and shares every list in which nothing changed:
    // a new array per unchanged level made large models slow on a fragmented heap.
    function test_unchangedListsShared_data() {
        return [
            { tag: "expand all", act: (tree) => { tree.expandAll = true }, shared: ["fruit", "kale"], copied: [] },
            { tag: "check elsewhere", act: (tree) => tree.setChecked("curly", true), shared: ["fruit"],
              copied: ["veg", "kale"] },
            { tag: "check a leaf's parent", act: (tree) => tree.setChecked("fruit", true), shared: ["kale"],
              copied: ["fruit"] }
        ]
    }

    function test_unchangedListsShared(data) {
        const tree = make({ expandable: true })
        const before = {}
        for (const value of data.shared.concat(data.copied))
            before[value] = tree.findNode(value).children
        data.act(tree)
        for (const value of data.shared)
            verify(tree.findNode(value).children === before[value], value + " shares its children")
        for (const value of data.copied)
            verify(tree.findNode(value).children !== before[value], value + " has new children")
    }

    function test_eventAfterRebuild() {
        const tree = make({ expandable: true })
        let seen = null
        tree.itemChecked.connect((detail) => {
            seen = { rowChecked: tree.rows[1].node.checked, detail: detail }
        })
        tree.setChecked("fruit", true)
        compare(seen.rowChecked, true)
        compare(seen.detail, { value: "fruit", label: "Fruit", checked: true })
        tree.setChecked("nowhere", true)
        compare(tree.log, ["checked fruit true"])
    }

    function test_addChild() {
        const tree = make({ expandable: true })
        compare(tree.addChild("fruit", "Plum").value, "fruit-1")
        compare(tree.addChild("veg", "Okra").value, "veg-2")
        compare(tree.findNode("veg").expanded, true)
        compare(tree.log, ["added fruit-1 1", "added veg-2 1"])
        compare(tree.addChild("nowhere", "x"), null)
        compare(tree.serial, 2)
        compare(tree.addChild("nuts", "Hazel").value, "nuts-3")
        compare(tree.findNode("nuts").children.length, 1, "a null children list becomes a list")
    }

    function test_addChildSkipsTakenValues() {
        const nodes = sample()
        nodes[0].children.push({ value: "fruit-1", label: "Taken" })
        const tree = make({ nodes: nodes })
        compare(tree.addChild("fruit", "Plum").value, "fruit-2")
    }

    function test_manualAddRemove() {
        const tree = make({ manualAdd: true, manualRemove: true })
        const child = tree.addChild("fruit", "Plum")
        compare(child.value, "fruit-1")
        tree.removeNode("apple")
        compare(tree.commits, 0)
        compare(tree.log, ["added fruit-1 1", "removed apple"])
        verify(tree.findNode("apple"))
        verify(!tree.findNode("fruit-1"))
    }

    function test_removeAndEdit() {
        const tree = make({ selectedValue: "apple" })
        tree.removeNode("apple")
        compare(tree.findNode("apple"), null)
        compare(tree.selectedValue, "apple")
        tree.editNode("pear", "Pear!")
        compare(tree.findNode("pear").label, "Pear!")
        tree.editNode("nowhere", "x")
        compare(tree.log, ["removed apple", "edited pear Pear!"])
    }

    function test_selectAndExpandEvents() {
        const tree = make({ expandable: true })
        tree.select("pear")
        tree.select("pear")
        tree.selectedValue = "apple"
        tree.expandNode("fruit")
        tree.collapseNode("veg")
        tree.toggleExpand("apple")
        compare(tree.log, ["selected pear", "selected pear", "expand apple true"])
    }

    function test_levelOf() {
        const tree = make({ expandable: true })
        compare(tree.levelOf("apple"), 1)
        compare(tree.levelOf("curly"), 2, "inside a collapsed branch")
        compare(tree.levelOf("nowhere"), -1)
    }

    function test_search_data() {
        return [
            { tag: "trimmed, any case", term: " APP ", rows: "fruit apple", lasts: "fruit apple" },
            { tag: "blanks only", term: "   ", rows: "fruit apple pear veg nuts", lasts: "pear nuts" },
            { tag: "deep match opens its branch", term: "curly", rows: "veg kale curly", lasts: "veg kale curly" },
            { tag: "last shown sibling before dropped ones", term: "a", rows: "fruit apple pear veg kale curly",
              lasts: "pear veg kale curly" },
            { tag: "nothing", term: "zzz", rows: "", lasts: "" }
        ]
    }

    function test_search(data) {
        const tree = make({ expandable: true, searchTerm: data.term })
        compare(shown(tree), data.rows)
        const lasts = tree.rows.filter((entry) => entry.last).map((entry) => entry.node.value)
        compare(lasts.sort().join(" "), data.lasts.split(" ").filter((value) => value !== "").sort().join(" "))
    }

    // The script rules search and mark up a record's label or a term with no
    // text (a list that holds itself, a throwing toString) as no text: nothing
    // throws or crashes.
    function test_searchHostile_data() {
        return Hostile.rows()
    }

    function test_searchHostile(data) {
        const noText = Hostile.hasNoText(data.tag)
        const nodes = [{ value: "x", label: data.value }, { value: "y", label: "Apple" }]
        const built = TreeSupport.buildRows(nodes, "app", false, "", null)
        compare(built.rows.map((entry) => entry.node.value), ["y"])
        compare(TreeSupport.termOf(data.value), noText ? "" : String(data.value).trim().toLowerCase())
        compare(TreeSupport.markup(data.value, "a"), noText ? "" : TreeSupport.markup(String(data.value), "a"))
        compare(TreeSupport.markup("Apple", data.value), noText ? "Apple" : TreeSupport.markup("Apple", String(data.value)))
    }

    // Keys of a search reuse what the last key found; a change of the model or of the
    // term must still show the records and entries of now.
    function test_searchKeysAndChanges() {
        const tree = make({ expandable: true })
        const steps = [
            { act: () => { tree.searchTerm = "e" }, rows: "fruit apple pear veg kale curly leek" },
            { act: () => { tree.searchTerm = "ea" }, rows: "fruit pear" },
            { act: () => tree.setChecked("pear", true), rows: "fruit pear", checked: "pear" },
            { act: () => { tree.searchTerm = "e" }, rows: "fruit apple pear veg kale curly leek", checked: "pear" },
            { act: () => tree.editNode("leek", "Onion"), rows: "fruit apple pear veg kale curly" },
            { act: () => { tree.searchTerm = "" }, rows: "fruit apple pear veg nuts" }
        ]
        for (const step of steps) {
            step.act()
            compare(shown(tree), step.rows)
            for (const entry of tree.rows)
                verify(entry.node === tree.findNode(entry.node.value), entry.node.value + " is the current record")
            if (step.checked)
                compare(tree.rows.find((entry) => entry.node.value === step.checked).node.checked, true)
        }
        compare(tree.rows[2].last, true)
    }

    // 20 top-level records of 1,000 leaves each, labelled with `word`.
    function wideModel(word) {
        const list = []
        for (let a = 0; a < 20; ++a) {
            const top = { value: "t" + a, label: "Top " + a, children: [] }
            for (let b = 0; b < 1000; ++b)
                top.children.push({ value: "t" + a + "-" + b, label: word + " " + a + "." + b })
            list.push(top)
        }
        return list
    }

    function test_searchPreparedForTheModelOfNow_data() {
        return [
            { tag: "left alone", change: "", at: "once", found: { old: 20020, fresh: 0 } },
            { tag: "replaced at once", change: "replace", at: "once", found: { old: 0, fresh: 20020 } },
            { tag: "replaced while lowering", change: "replace", at: "begun", found: { old: 0, fresh: 20020 } },
            { tag: "replaced once lowered", change: "replace", at: "done", found: { old: 0, fresh: 20020 } },
            { tag: "edited while lowering", change: "edit", at: "begun", found: { old: 20019, fresh: 2 } }
        ]
    }

    // The labels are lowered over idle turns once the tree shows, for the model the
    // tree holds by then: the first key reads no label, and finds the labels of now.
    function test_searchPreparedForTheModelOfNow(data) {
        const tree = make({ nodes: wideModel("Old") })
        if (data.at === "begun") {
            // A turn at a time, so that the change comes between two of them.
            for (let turn = 0; turn < 5000 && TreeModel.labelsKept(tree.nodes) <= 0; ++turn)
                wait(0)
            verify(TreeModel.labelsKept(tree.nodes) > 0, "lowering has begun")
        } else if (data.at === "done")
            tryVerify(() => TreeModel.labelsKept(tree.nodes) === 20020, 5000, "lowering is done")
        if (data.change === "replace")
            tree.nodes = wideModel("Fresh")
        else if (data.change === "edit")
            tree.editNode("t3-7", "Fresh leaf")
        tryVerify(() => TreeModel.labelsKept(tree.nodes) === 20020, 5000, "the model of now is lowered")
        for (const term of ["fresh", "old"]) {
            tree.searchTerm = term
            compare(TreeModel.labelsRead(), 0, "every label was ready for " + term)
            compare(tree.rows.length, data.found[term], term)
            if (data.change === "edit" && term === "fresh")
                compare(shown(tree), "t3 t3-7")
        }
    }

    function test_searchLastCountsShownSiblings() {
        const tree = make({ searchTerm: "e" })
        // Apple and Pear both match; under Vegetables Kale, Curly kale and Leek do.
        compare(shown(tree), "fruit apple pear veg kale curly leek")
        compare(tree.rows[1].last, false)
        compare(tree.rows[2].last, true)
    }

    function test_revealAndCollapse() {
        Theme.reducedMotion = false
        const tree = make({ expandable: true })
        tree.collapseTimer.interval = 2000
        tree.expandNode("veg")
        compare(tree.revealing, "veg")
        verify(tree.item("kale").hidden)
        tryCompare(tree, "revealing", "")
        verify(!tree.item("kale").hidden)
        tree.collapseNode("fruit")
        compare(shown(tree), "fruit apple pear veg kale leek nuts", "kept while shrinking")
        verify(tree.item("apple").hidden)
        tree.collapseNode("veg")
        compare(shown(tree), "fruit veg kale leek nuts", "the first collapse ends at once")
        tree.collapseTimer.interval = 50
        tree.collapseTimer.restart()
        tryCompare(tree, "collapsing", "")
        compare(shown(tree), "fruit veg nuts")
    }

    function test_reducedMotion() {
        const tree = make({ expandable: true })
        tree.expandNode("veg")
        compare(tree.revealing, "")
        tree.collapseNode("veg")
        compare(tree.collapsing, "")
        compare(shown(tree), "fruit apple pear veg nuts")
    }

    function test_expandAll() {
        const tree = make({ expandable: true })
        tree.expandAll = true
        compare(shown(tree), "fruit apple pear veg kale curly leek nuts")
        tree.expandAll = false
        compare(shown(tree), "fruit veg nuts")
        compare(tree.findNode("apple").expanded, undefined, "leaves keep theirs")
        compare(tree.log, [])
    }

    function test_move_data() {
        return [
            { tag: "into a leaf", args: ["apple", "leek", "into"], ok: true, parentOf: "leek" },
            { tag: "before at top level", args: ["kale", "fruit", "before"], ok: true, top: "kale fruit veg nuts" },
            { tag: "after at top level", args: ["apple", "nuts", "after"], ok: true, top: "fruit veg nuts apple" },
            { tag: "other position", args: ["apple", "fruit", "sideways"], ok: true, top: "fruit apple veg nuts" },
            { tag: "onto itself", args: ["veg", "veg", "into"], ok: false },
            { tag: "into its subtree", args: ["veg", "curly", "into"], ok: false },
            { tag: "unknown node", args: ["nowhere", "veg", "into"], ok: false },
            { tag: "unknown target", args: ["veg", "nowhere", "into"], ok: false }
        ]
    }

    function test_move(data) {
        const tree = make({ expandable: true })
        compare(tree.moveNode(data.args[0], data.args[1], data.args[2]), data.ok)
        if (!data.ok) {
            compare(tree.commits, 0)
            compare(tree.log, [])
            return
        }
        compare(tree.log, ["moved " + data.args[0] + " " + data.args[2] + " " + data.args[1]])
        if (data.top)
            compare(tree.nodes.map((record) => record.value).join(" "), data.top)
        if (data.parentOf) {
            const target = tree.findNode(data.parentOf)
            compare(target.children[0].value, data.args[0])
            compare(target.expanded, true)
        }
    }

    // Values may repeat: the event names the record that was taken, not the
    // first record with its value after the move.
    function test_movedLabelIsTheMovedRecords() {
        const tree = make({ nodes: [
            { value: "x", label: "Moved" },
            { value: "y", label: "Holder", children: [{ value: "x", label: "Other" }] },
            { value: "t", label: "Target" }] })
        const labels = []
        tree.nodeMoved.connect((detail) => labels.push(detail.label))
        verify(tree.moveNode("x", "t", "after"))
        compare(labels, ["Moved"])
        compare(tree.nodes[2].label, "Moved")
    }

    function test_dropPosition_data() {
        return [
            { tag: "6", offset: 6, position: "before" },
            { tag: "6.5", offset: 6.5, position: "into" },
            { tag: "19.5", offset: 19.5, position: "into" },
            { tag: "20", offset: 20, position: "after" }
        ]
    }

    function test_dropPosition(data) {
        const tree = make({ expandable: true })
        compare(tree.dropPositionAt(26 + data.offset), { value: "apple", position: data.position })
        compare(tree.dropPositionAt(5 * 26 + 1), null)
    }

    function test_dragStateAndDrop() {
        const tree = make({ expandable: true, draggable: true })
        tree.dragOver("fruit", 26 + 13)
        compare(tree.dragState, { value: "fruit", target: "apple", position: "into" })
        compare(tree.item("apple").dropHint, "into")
        tree.dragDrop("fruit")
        compare(tree.dragState, null)
        compare(tree.log, [], "a drop into its own subtree is refused")
        tree.dragOver("apple", 26 + 13)
        compare(tree.dragState, null, "over itself")
        tree.dragOver("apple", 3 * 26 + 2)
        tree.dragDrop("apple")
        tree.dragDrop("apple")
        compare(tree.log, ["moved apple before veg"])
    }

    function test_virtualThreshold_data() {
        return [
            { tag: "99 rows", count: 99, virtual: false },
            { tag: "100 rows", count: 100, virtual: true },
            { tag: "100 rows, one appendable", count: 100, appendableAt: 40, virtual: false },
            { tag: "10 rows, forced", count: 10, force: true, virtual: true }
        ]
    }

    function test_virtualThreshold(data) {
        const props = { nodes: flat(data.count, (i) => i === data.appendableAt ? { appendable: true } : {}) }
        if (data.force)
            props.virtualized = true
        const tree = make(props)
        compare(tree.virtualRows, data.virtual)
        compare(tree.implicitHeight, 26 * data.count)
    }

    function test_virtualWindow() {
        const tree = make({ nodes: flat(200), height: 260, width: 300 })
        verify(tree.virtualRows)
        const kept = [tree.rowRepeater.itemAt(0), tree.rowRepeater.itemAt(14)]
        let counts = 0
        tree.renderedRowCountChanged.connect(() => ++counts)
        tree.viewport.contentY = 520
        compare(counts, 0, "the window moves without changing its size")
        verify(tree.rowRepeater.itemAt(0) === kept[0] && tree.rowRepeater.itemAt(14) === kept[1], "rows are kept")
        compare(tree.firstVirtualRow, 18)
        compare(tree.renderedRowCount, 15)
        compare(tree.list.y, 468)
        compare(tree.item("n18").y, 0)
        compare(tree.item("n17"), null)
        tree.viewport.contentY = 0
        verify(tree.scrollTo("n50"))
        compare(tree.viewport.contentY, 1066)
        verify(tree.scrollTo("n10"))
        compare(tree.viewport.contentY, 260)
        verify(!tree.scrollTo("nowhere"))
    }

    // Out of virtual mode the viewport neither clips nor scrolls: a tree of a set height
    // scrolled down or sideways that leaves virtual mode draws its first row at its top,
    // and every row can be reached.
    function test_leavingVirtualModeKeepsNoOffset_data() {
        return [
            { tag: "a search leaves fewer rows", leave: (tree) => { tree.searchTerm = "Node 19" } },
            { tag: "the host turns it off", leave: (tree) => { tree.virtualized = false } }
        ]
    }

    function test_leavingVirtualModeKeepsNoOffset(data) {
        const tree = make({ nodes: flat(200, (i) => ({ label: "Node " + i + " " + "x".repeat(60) })),
                            height: 260, width: 300 })
        verify(tree.virtualRows)
        verify(tree.viewport.contentWidth > tree.width, "a row wider than the tree")
        tree.viewport.contentY = 1040
        tree.viewport.contentX = 40
        data.leave(tree)
        verify(!tree.virtualRows)
        verify(!tree.viewport.clip)
        compare([tree.viewport.contentX, tree.viewport.contentY], [0, 0])
        const first = tree.item(tree.rows[0].node.value)
        verify(first)
        compare(first.mapToItem(tree, 0, 0).y, 0, "the first row at the tree's top")
    }

    function test_windowFromClippingHolder() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const tree = holder.tree
        tree.nodes = flat(1000)
        verify(tree.virtualRows)
        compare(tree.height, 26000, "no height of its own")
        compare(tree.firstVirtualRow, 0)
        compare(tree.renderedRowCount, 15)
        compare(tree.item("n20"), null)
        holder.contentY = 520
        tryCompare(tree, "firstVirtualRow", 18)
        compare(tree.renderedRowCount, 15)
        verify(tree.item("n18"))
        holder.contentY = 0
        tryCompare(tree, "firstVirtualRow", 0)
        verify(tree.scrollTo("n100"))
        compare(holder.contentY, 101 * 26 - 260, "the holder scrolls")
        verify(tree.item("n100"))
    }

    function test_keysScrollTheHolder() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const tree = holder.tree
        tree.nodes = flat(300)
        tree.item("n9").focusRow()
        keyClick(Qt.Key_Down)
        tryVerify(() => tree.item("n10") && tree.item("n10").box.activeFocus)
        compare(holder.contentY, 11 * 26 - 260)
        keyClick(Qt.Key_Up)
        tryVerify(() => tree.item("n9").box.activeFocus)
        compare(holder.contentY, 11 * 26 - 260, "a row in view scrolls nothing")
    }

    function test_navigate_data() {
        return [
            { tag: "down over disabled rows", from: "n1", direction: 1, to: "n4" },
            { tag: "up over disabled rows", from: "n4", direction: -1, to: "n1" },
            { tag: "no wrap at the end", from: "n5", direction: 1, to: "" },
            { tag: "unknown starts at the top", from: "x", direction: 1, to: "n0" }
        ]
    }

    function test_navigate(data) {
        const tree = make({ nodes: flat(6, (i) => ({ disabled: i === 2 || i === 3 })) })
        tree.navigate(data.from, data.direction)
        if (data.to === "") {
            wait(0)
            for (let i = 0; i < tree.rowRepeater.count; ++i)
                verify(!tree.rowRepeater.itemAt(i).box.activeFocus)
            return
        }
        tryVerify(() => tree.item(data.to).box.activeFocus)
    }

    // Sixty top-level rows; n40 holds fifty children (so that opening it crosses
    // 100 shown rows), n41 three, and n45 an appendable one.
    function branchy(openAt40) {
        const list = flat(60)
        list[40].expanded = openAt40 === true
        list[40].children = flat(50).map((record, i) => ({ value: "c" + i, label: "Child " + i }))
        list[41].children = [{ value: "d0", label: "D0" }, { value: "d1", label: "D1" }, { value: "d2", label: "D2" }]
        list[45].children = [{ value: "e0", label: "E0", appendable: true }]
        return list
    }

    // The rows of the tree that hold the active focus, by value.
    function focusedRows(tree) {
        const found = []
        for (let i = 0; i < tree.rowRepeater.count; ++i) {
            const row = tree.rowRepeater.itemAt(i)
            if (row.box.activeFocus)
                found.push(row.value)
        }
        return found
    }

    // A tree at its full height in a scrolling holder, with the row of `value` in view
    // and holding the focus.
    function focusedTree(props, value) {
        const holder = createTemporaryObject(holderComponent, testCase)
        const tree = holder.tree
        for (const key in props)
            tree[key] = props[key]
        tree.expandable = true
        const index = tree.rows.findIndex((entry) => entry.node.value === value)
        holder.contentY = Math.max(0, 26 * index - 100)
        tryVerify(() => tree.item(value) !== null)
        tree.item(value).focusRow()
        verify(tree.item(value).box.activeFocus)
        return holder
    }

    function test_focusThroughRebuilds_data() {
        const rows = [
            { tag: "Right opens across 100", change: "right", from: "n40", to: "n40", virtualAfter: true,
              keepsPlace: true },
            { tag: "Left closes across 100", open: true, change: "left", from: "n40", to: "n40", virtualAfter: false,
              keepsPlace: true },
            { tag: "an appendable node comes into view", open: true, change: "rightAt45", from: "n45", to: "n45",
              virtualAfter: false },
            { tag: "host sets virtualized on", virtualized: false, change: "virtualize", from: "n40", to: "n40",
              virtualAfter: true },
            { tag: "host sets virtualized off", virtualized: true, change: "unvirtualize", from: "n40", to: "n40",
              virtualAfter: false }
        ]
        // Each change that rebuilds, with and without virtual rendering.
        const changes = [
            { name: "nodes replaced by the host", change: "replace", from: "n40", to: "n40" },
            { name: "row renamed", change: "rename", from: "n40", to: "n40" },
            { name: "node added above", change: "addAbove", from: "n40", to: "n40" },
            { name: "node removed above", change: "removeAbove", from: "n40", to: "n40" },
            { name: "search keeps the row", change: "search", from: "n40", to: "n40" },
            { name: "node added above while renaming", change: "addAboveRenaming", from: "n40", to: "n40" },
            { name: "row removed", change: "remove", from: "n40", to: "" },
            { name: "row filtered out", change: "searchOut", from: "n40", to: "" },
            { name: "branch closed by code", open: true, change: "collapse", from: "c5", to: "n40" }
        ]
        for (const virtual of [false, true]) {
            for (const row of changes)
                rows.push(Object.assign({ tag: row.name + (virtual ? ", virtual" : ""), virtualized: virtual }, row))
        }
        return rows
    }

    // The focus stays on the row of the same node through every rebuild, or is given
    // up where the node's row goes, with no warning (any fails the suite).
    function test_focusThroughRebuilds(data) {
        const props = { nodes: branchy(data.open) }
        if (data.virtualized !== undefined)
            props.virtualized = data.virtualized
        const holder = focusedTree(props, data.from)
        const tree = holder.tree
        let edits = 0
        tree.itemEdited.connect(() => ++edits)
        const place = holder.contentY
        switch (data.change) {
        case "right":
            keyClick(Qt.Key_Right)
            break
        case "left":
            keyClick(Qt.Key_Left)
            break
        case "rightAt45":
            keyClick(Qt.Key_Right)
            break
        case "virtualize":
            tree.virtualized = true
            break
        case "unvirtualize":
            tree.virtualized = false
            break
        case "replace":
            tree.nodes = branchy(data.open)
            break
        case "rename":
            tree.editNode("n40", "Renamed")
            break
        case "addAbove":
            tree.nodes = [{ value: "top", label: "Top" }].concat(tree.nodes)
            break
        case "addAboveRenaming":
            tree.item("n40").startEditing()
            keyClick(Qt.Key_X)
            tree.nodes = [{ value: "top", label: "Top" }].concat(tree.nodes)
            break
        case "removeAbove":
            tree.removeNode("n0")
            break
        case "search":
            tree.searchTerm = "node 4"
            break
        case "remove":
            tree.removeNode("n40")
            break
        case "searchOut":
            tree.searchTerm = "node 1"
            break
        case "collapse":
            tree.collapseNode("n40")
            break
        }
        if (data.virtualAfter !== undefined)
            tryCompare(tree, "virtualRows", data.virtualAfter)
        if (data.to === "") {
            wait(0)
            compare(focusedRows(tree), [])
            verify(tree.Window.activeFocusItem !== tree, "the tree holds no focus for a node that went")
            return
        }
        tryVerify(() => tree.item(data.to) !== null && tree.item(data.to).box.activeFocus)
        compare(focusedRows(tree), [data.to])
        compare(tree.item(data.to).box.border.color, Theme.tree.focusoutline)
        // The tree's height never passes through the window's, which would scroll the holder.
        if (data.keepsPlace)
            compare(holder.contentY, place)
        if (data.change === "addAboveRenaming")
            compare(edits, 0, "a rename is never committed to another node")
        // The arrows go on from it.
        keyClick(Qt.Key_Down)
        const next = tree.rows[tree.rows.findIndex((entry) => entry.node.value === data.to) + 1].node.value
        tryVerify(() => tree.item(next) !== null && tree.item(next).box.activeFocus)
    }

    // A scroll takes the focused row out of the window: the tree holds the focus for
    // it, gives it back when the row returns, and a key brings the row back.
    function test_focusThroughWindowScroll() {
        const holder = focusedTree({ nodes: flat(300) }, "n5")
        const tree = holder.tree
        verify(tree.virtualRows)
        holder.contentY = 200 * 26
        tryCompare(tree, "firstVirtualRow", 198)
        compare(focusedRows(tree), [], "no other row takes the focus")
        compare(tree.Window.activeFocusItem, tree)
        holder.contentY = 0
        tryVerify(() => tree.item("n5") !== null && tree.item("n5").box.activeFocus)
        compare(focusedRows(tree), ["n5"])
        holder.contentY = 200 * 26
        tryCompare(tree, "firstVirtualRow", 198)
        keyClick(Qt.Key_Down)
        tryVerify(() => tree.item("n6") !== null && tree.item("n6").box.activeFocus)
        compare(focusedRows(tree), ["n6"])
        // Focus given elsewhere is not taken back.
        tree.item("n6").box.focus = false
        holder.contentY = 200 * 26
        tryCompare(tree, "firstVirtualRow", 198)
        holder.contentY = 0
        tryCompare(tree, "firstVirtualRow", 0)
        compare(focusedRows(tree), [])
    }

    // Tab and Shift+Tab from row to row of a tree of a set height, each one given
    // before the event loop has run (the view has not followed the last row reached,
    // nor the column placed rows it made for it): every step reaches the next row that
    // takes the focus, and the row reached last is then brought into view.
    function test_tabWalkAheadOfTheView_data() {
        const all = flat(13).map((record) => record.value)
        return [
            { tag: "Tab", forward: true, order: all },
            { tag: "Shift+Tab", forward: false, order: all.slice().reverse() },
            { tag: "Tab after the window shrank and grew back", forward: true, order: all, regrown: true },
            { tag: "Tab over disabled rows", forward: true, disabled: [9, 10],
              order: all.filter((value, i) => i !== 9 && i !== 10) },
            { tag: "Shift+Tab over disabled rows", forward: false, disabled: [2, 3],
              order: all.filter((value, i) => i !== 2 && i !== 3).reverse() }
        ]
    }

    function test_tabWalkAheadOfTheView(data) {
        const disabled = data.disabled || []
        const tree = make({ nodes: flat(13, (i) => ({ disabled: disabled.indexOf(i) >= 0 })), virtualized: true,
                            width: 280, height: 130 })
        verify(tree.virtualRows)
        if (data.regrown || !data.forward)
            verify(tree.scrollTo(data.forward ? data.order[data.order.length - 1] : data.order[0]))
        if (data.regrown)
            tree.viewport.contentY = 0
        tree.item(data.order[0]).focusRow()
        const reached = [focusedRows(tree)[0]]
        for (let i = 1; i < data.order.length; ++i) {
            // What Qt does for a Tab the row leaves to it, with no turn of the event
            // loop after it; a row with no enabled row above it in the window takes
            // Shift+Tab itself.
            const item = tree.Window.activeFocusItem
            let above = 0
            while (tree.rowRepeater.itemAt(above).box !== item && tree.rowRepeater.itemAt(above).disabled)
                ++above
            if (!data.forward && tree.rowRepeater.itemAt(above).box === item)
                keyClick(Qt.Key_Backtab)
            else
                item.nextItemInFocusChain(data.forward).forceActiveFocus(Qt.TabFocusReason)
            reached.push(focusedRows(tree).join(" ") || "none")
        }
        compare(reached, data.order)
        // Where the column has placed its rows: a row it has not placed yet reads as
        // lying at the top.
        waitForItemPolished(tree.list)
        tryVerify(() => {
            const last = tree.item(data.order[data.order.length - 1])
            const top = last ? last.mapToItem(tree, 0, 0).y : -1
            return top >= 0 && top + last.height <= tree.height
        }, 5000, "the last row reached shows whole")
        compare(focusedRows(tree), data.order.slice(-1))
    }

    // Whether a branch still opens or closes: a reveal starts its motion a turn
    // later, a collapse drops its rows when its timer ends.
    function moving(tree) {
        return tree.revealing !== "" || tree.__growMotion.running || tree.__shrinkMotion.running
            || tree.collapseTimer.running
    }

    // Heights of the rendered rows by value, sampled while the tree moves and for
    // `after` turns once it has come to rest.
    function sampleHeights(tree, after) {
        const samples = {}
        // A motion that never ends shows as rows that never settle, not as a hang.
        for (let rest = 0, turn = 0; rest <= after && turn < 1000; ++turn) {
            for (let i = 0; i < tree.rowRepeater.count; ++i) {
                const row = tree.rowRepeater.itemAt(i)
                if (row.value === "")
                    continue
                if (!samples[row.value])
                    samples[row.value] = []
                samples[row.value].push(row.height)
            }
            if (!moving(tree))
                ++rest
            wait(15)
        }
        return samples
    }

    function test_rowMotion_data() {
        return [
            { tag: "collapse a branch with rows below", open: ["fruit"], toggle: "fruit", shrinking: ["apple", "pear"],
              steady: ["fruit", "veg", "nuts"] },
            { tag: "expand a branch that is not the last row", toggle: "veg", growing: ["kale", "leek"],
              steady: ["fruit", "apple", "pear", "veg", "nuts"] },
            { tag: "expand the last branch", nodes: "lastBranch", toggle: "veg", growing: ["kale", "leek"],
              steady: ["fruit", "apple", "pear", "veg"] }
        ]
    }

    // Only the rows of the branch that moves change height: revealed rows grow from 0
    // to 26 and collapsing ones shrink, wherever the branch is; every other row keeps
    // 26 px even where its slot showed a moving row before.
    function test_rowMotion(data) {
        Theme.reducedMotion = false
        let nodes = sample()
        if (data.nodes === "lastBranch")
            nodes = nodes.slice(0, 2)
        const tree = make({ nodes: nodes, expandable: true })
        tree.toggleExpand(data.toggle)
        const samples = sampleHeights(tree, 10)
        for (const value of data.steady)
            compare(Math.min.apply(null, samples[value]), 26, value + " keeps its height")
        for (const value of data.growing || []) {
            const heights = samples[value]
            verify(heights[0] < 5, value + " starts hidden: " + heights[0])
            verify(heights.some((h) => h > 5 && h < 21), value + " grows: " + heights)
            compare(heights[heights.length - 1], 26)
            for (let i = 1; i < heights.length; ++i)
                verify(heights[i] >= heights[i - 1], value + " only grows: " + heights)
        }
        for (const value of data.shrinking || []) {
            const heights = samples[value]
            verify(heights.some((h) => h > 5 && h < 21), value + " shrinks: " + heights)
            for (let i = 1; i < heights.length; ++i)
                verify(heights[i] <= heights[i - 1], value + " only shrinks: " + heights)
        }
        compare(tree.implicitHeight, 26 * tree.rows.length)
    }

    // A fixed node width holds the whole row: the label elides and the tag and the
    // buttons stay inside it.
    function test_nodeWidthHoldsTheContent_data() {
        return [
            { tag: "top level", level: 0 },
            { tag: "level 1", level: 1 },
            { tag: "width set after creation", level: 1, late: true }
        ]
    }

    function test_nodeWidthHoldsTheContent(data) {
        const label = "A label far too long to fit in a hundred and sixty pixels"
        const leaf = { value: "long", label: label, tagMessage: "Tag", editable: true, removable: true,
                       appendable: true }
        const nodes = data.level === 0 ? [leaf] : [{ value: "top", label: "Top", expanded: true, children: [leaf] }]
        const tree = make({ nodes: nodes, expandable: true, checkable: true, nodeWidth: data.late ? 0 : 160 })
        const row = tree.item("long")
        tree.nodeWidth = 160
        mouseMove(row.box, 10, 13)
        tryVerify(() => row.showActions && !isPolishScheduled(row.content))
        compare(row.width, 160)
        compare(row.box.width, 160 - 24 * data.level)
        const text = Find.childNamed(row, "label")
        verify(text.truncated, "the label elides")
        const right = row.box.x + row.box.width
        // At level 1 the tag has no room beside the buttons: it yields while they show.
        compare(Find.childNamed(row, "tag").visible, data.level === 0)
        for (const name of ["label", "tag", "editButton", "addButton", "removeButton"]) {
            const part = Find.childNamed(row, name)
            if (name === "tag" && data.level > 0)
                continue
            verify(part && part.visible, name)
            const edge = part.mapToItem(row, part.width, 0).x
            verify(edge <= right + 0.5, name + " ends at " + edge + ", past " + right)
        }
        const hovered = text.width
        mouseMove(testCase, 590, 590)
        tryVerify(() => !row.showActions && !isPolishScheduled(row.content))
        verify(text.width > hovered, "the label takes the room the buttons leave")
        verify(text.truncated)
        const tag = Find.childNamed(row, "tag")
        fuzzyCompare(tag.mapToItem(row, tag.width, 0).x, right - 2, 1, "and the tag ends at the padding")
        tree.nodeWidth = 0
        compare(text.width, text.implicitWidth, "a natural width gives the label its own")
        verify(!text.truncated)
    }

    function test_supportTakesOutsideValues_data() {
        return Hostile.rows()
    }

    // The model rules read a value from outside through the same reader as the tree:
    // none runs for ever, and a value that is no list is an empty one.
    function test_supportTakesOutsideValues(data) {
        const x = data.value
        const answers = []
        const calls = [
            () => TreeSupport.copyDeep(x), () => TreeSupport.copy(x), () => TreeSupport.walk(x, () => false, null),
            () => TreeSupport.findIn(x, "a"), () => TreeSupport.depthOf(x, "a"),
            () => TreeSupport.buildRows(x, "", true, "", null).rows, () => TreeSupport.withExpanded(x, true),
            () => TreeSupport.withChecked(x, "a", true), () => TreeSupport.hasChildren(x)
        ]
        for (const call of calls) {
            try {
                answers.push(call())
            } catch (error) {
                answers.push("refused")
            }
        }
        if (!Array.isArray(x) && typeof x !== "string")
            compare(answers, [[], [], false, null, -1, [], [], null, false])
    }
}
