import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.TreeSelect
import KyraneTest.Common

// KyTreeSelect: defaults and setValue, model mirroring, `changed` only from
// the user, tags and the count tag, validity, the popup and its height,
// the inline tree and the inert states.
TestCase {
    id: testCase
    name: "TreeSelect"
    width: 600
    height: 700
    visible: true
    when: windowShown

    Component {
        id: fieldComponent
        KyTreeSelect {
            property var log: []
            width: 260
            expandable: true
            onChanged: (detail) => log.push(detail.selectedItem.map((item) => item.label).join(",") + " " + detail.isValid)
        }
    }

    // A field declared with a model that is no array, as a host might bind one.
    Component {
        id: numberModelComponent
        KyTreeSelect {
            width: 260
            nodes: NaN
            defaultValue: NaN
        }
    }

    Rectangle { id: elsewhere; x: 500; y: 660; width: 40; height: 20; activeFocusOnTab: true }

    function model() {
        return [
            { value: "fruit", label: "Fruit", expanded: true, children: [
                { value: "apple", label: "Apple" }, { value: "pear", label: "Pear" }] },
            { value: "veg", label: "Vegetables", children: [
                { value: "kale", label: "Kale" }, { value: "leek", label: "Leek" }] }
        ]
    }

    function make(props) {
        const field = createTemporaryObject(fieldComponent, testCase, Object.assign({ nodes: model() }, props || {}))
        verify(field)
        return field
    }

    function init() {
        Theme.reducedMotion = true
        elsewhere.forceActiveFocus()
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function test_default_data() {
        return [
            { tag: "checkable, model order", checkable: true, value: "kale, apple", picked: ["apple", "kale"] },
            { tag: "parent and child", checkable: true, value: "veg,kale", picked: ["veg"] },
            { tag: "checkable array", checkable: true, value: ["pear"], picked: ["pear"] },
            { tag: "blanks", checkable: true, value: " , ", picked: [] },
            { tag: "single takes the first", checkable: false, value: "apple,kale", picked: ["apple"] },
            { tag: "single unknown", checkable: false, value: "plum", picked: [] }
        ]
    }

    function test_default(data) {
        const field = make({ checkable: data.checkable, defaultValue: data.value })
        compare(field.selectedValues, data.picked)
        compare(field.value, data.checkable ? data.picked : (data.picked[0] || ""))
        compare(field.log, [])
        verify(!field.touched)
    }

    // setValue with values that have no text, lists that hold themselves and
    // array-likes claiming a billion entries: such values pick nothing, the
    // others keep their picks; nothing throws or crashes.
    function test_hostileValues_data() {
        const rows = []
        for (const row of Hostile.rows([{ tag: "sparse list of a billion", value: Object.defineProperty([], "length", { value: 1e9 }) }])) {
            rows.push({ tag: row.tag + ", single", value: row.value, checkable: false })
            rows.push({ tag: row.tag + ", checkable", value: row.value, checkable: true })
        }
        return rows
    }

    function test_hostileValues(data) {
        // Timed beside the same steps with a plain value on a field of its own.
        const use = function(value) {
            const field = make({ checkable: data.checkable })
            const seen = {}
            field.setValue(value)
            seen.set = field.selectedValues
            field.setValue(data.checkable ? ["apple", value, "kale"] : value)
            seen.among = field.selectedValues
            field.defaultValue = value
            field.reset()
            seen.reset = field.selectedValues
            return seen
        }
        const seen = Pace.within(testCase, "the value", () => use(data.value), () => use(Hostile.baselineFor(data.value, "pear")))
        compare(seen.set, [])
        compare(seen.among, data.checkable ? ["apple", "kale"] : [])
        compare(seen.reset, [])
    }

    // A record's label with no text shows as an empty one.
    function test_hostileLabels_data() {
        return Hostile.rows().filter((row) => row.tag !== "huge text")
    }

    function test_hostileLabels(data) {
        const field = make({ checkable: true })
        field.setValue(["apple"])
        field.selectedItem = [{ value: "apple", label: data.value }]
        compare(field.selectedLabel, Hostile.hasNoText(data.tag) ? "" : String(data.value))
        waitForRendering(field)
    }

    function test_checkFlagsClearedAtStart_data() {
        return [
            { tag: "checked", flag: "checked", value: true },
            { tag: "partly checked", flag: "indeterminate", value: true },
            { tag: "checked by a number", flag: "checked", value: 1 }
        ]
    }

    function test_checkFlagsClearedAtStart(data) {
        const nodes = model()
        nodes[0].children[0][data.flag] = data.value
        const field = make({ nodes: nodes, checkable: true })
        compare(field.selectedItem, [])
        compare(field.nodes[0].children[0][data.flag], false)
    }

    // A model with no check to clear and no default to apply is kept as the host
    // gave it: a copy of a large one costs seconds.
    property var sharedModel: null
    Component {
        id: boundModelComponent
        KyTreeSelect {
            width: 260
            checkable: true
            nodes: testCase.sharedModel
        }
    }

    function test_uncheckedModelKeptAtStart() {
        testCase.sharedModel = model()
        const field = createTemporaryObject(boundModelComponent, testCase)
        verify(field)
        verify(field.nodes === testCase.sharedModel)
        compare(field.selectedItem, [])
    }

    function test_setValue_data() {
        return [
            { tag: "single array, first only", checkable: false, values: ["kale", "apple"], picked: ["kale"] },
            { tag: "single commas stay one value", checkable: false, values: "apple,kale", picked: [] },
            { tag: "single unknown", checkable: false, values: "plum", picked: [] },
            { tag: "checkable one value", checkable: true, values: "pear", picked: ["pear"] },
            { tag: "checkable empty", checkable: true, values: "", picked: [] }
        ]
    }

    function test_setValue(data) {
        const field = make({ checkable: data.checkable, defaultValue: "leek" })
        field.setValue(data.values)
        compare(field.selectedValues, data.picked)
        compare(field.log, [])
        verify(!field.touched)
    }

    function test_numericValues() {
        const field = make({ nodes: [{ value: 7, label: "Seven" }] })
        field.setValue(7)
        compare(field.selectedItem, [])
        field.open()
        mouseClick(field.tree.item("7").box)
        compare(field.value, 7)
        compare(field.log, ["Seven true"])
    }

    // Values from outside that fit no member.
    function outsideValues() {
        const throwing = {}
        for (const key of ["length", "value", "label", "0"])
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

    function test_modelNotAnArray_data() {
        return outsideValues()
    }

    // A model that is no array is an empty tree; field and tree stop copying each
    // other at once (NaN, unequal to itself, had them copy it back and forth until
    // the stack broke). Assigned: creation properties pass through a variant map,
    // which reads the whole value first.
    function test_modelNotAnArray(data) {
        const field = make({ checkable: true, defaultValue: "apple" })
        field.nodes = data.value
        compare(field.tree.rows, [])
        verify(field.tree.nodes === field.nodes || (field.nodes !== field.nodes && field.tree.nodes !== field.tree.nodes))
        compare(field.selectedItem, [])
        compare(field.value, [])
        field.nodes = model()
        compare(field.tree.rows.length, 4)
        compare(field.log, [])
    }

    function test_modelDeclaredAsNumber() {
        const field = createTemporaryObject(numberModelComponent, testCase)
        verify(field)
        compare(field.tree.rows, [])
        compare(field.value, "")
        field.nodes = model()
        field.setValue("apple")
        compare(field.selectedLabel, "Apple")
    }

    function test_outsideValues_data() {
        const rows = []
        for (const row of outsideValues()) {
            rows.push(Object.assign({}, row, { tag: row.tag + ", single", checkable: false }))
            rows.push(Object.assign({}, row, { tag: row.tag + ", checkable", checkable: true }))
        }
        return rows
    }

    // As values to pick, as a default, as a pick to remove and as the selection
    // itself: each names no node, so the field picks nothing; nothing throws, prints
    // or runs for ever, and only a single field's removeItem reports, as it always does.
    function test_outsideValues(data) {
        const field = make({ checkable: data.checkable, defaultValue: "apple" })
        const empty = data.checkable ? [] : ""
        field.setValue(data.value)
        compare(field.value, empty)
        field.setValue(["apple", data.value])
        compare(field.selectedValues, ["apple"])
        field.setValue([data.value, "apple"])
        compare(field.selectedValues, data.checkable ? ["apple"] : [])
        field.defaultValue = data.value
        compare(field.value, empty)
        field.reset()
        compare(field.value, empty)
        field.setValue("pear")
        field.removeItem(data.value)
        compare(field.selectedValues, data.checkable ? ["pear"] : [])
        compare(field.log, data.checkable ? [] : [" true"])
        field.selectedItem = data.value
        compare(field.selectedValues, [])
        compare(field.selectedLabel, "")
        compare(field.value, empty)
        compare(field.detail().selectedItem, [])
        field.selectedItem = [null, { value: "kale", label: data.value }]
        compare(field.selectedValues, ["kale"])
        compare(typeof field.selectedLabel, "string")
    }

    // A comb `depth` levels deep: each record holds the next one and a leaf.
    function comb(depth) {
        const top = { value: "d0", label: "Level 0" }
        let at = top
        for (let i = 1; i < depth; ++i) {
            const next = { value: "d" + i, label: "Level " + i }
            at.children = [next, { value: "l" + i, label: "Leaf " + i }]
            at = next
        }
        return [top]
    }

    // A model far deeper than a script may call itself: picks, defaults and resets
    // act on it, and nothing throws or prints.
    function test_deepModel() {
        const field = make({ checkable: true, expandable: false, defaultValue: "d1999" })
        field.nodes = comb(2000)
        compare(field.tree.rows.length, 3999)
        field.reset()
        compare(field.selectedValues, ["d1999"])
        compare(field.tree.findNode("d0").indeterminate, true)
        field.setValue(["d1500", "d1999"])
        compare(field.selectedValues, ["d1500"])
        field.removeItem("d1999")
        compare(field.selectedValues.length, 499)
        compare([field.selectedValues[0], field.selectedValues[498]], ["l1999", "l1501"], "model order: depth first")
        field.defaultValue = "d3"
        compare(field.selectedValues, ["d3"])
        field.clearValue()
        compare(field.selectedValues, [])
        compare(field.log.length, 2)
        const single = make({ nodes: comb(2000) })
        single.setValue("d1999")
        compare(single.selectedLabel, "Level 1999")
    }

    // A model whose children lead back to a record is bad input: the tree shows no
    // rows and a pick that must copy the model is refused, each with one warning;
    // nothing throws or runs for ever.
    function test_loopedModel() {
        const looped = model()
        looped[1].children[0].children = [looped[1]]
        const field = make({ checkable: true, expandable: false })
        ignoreWarning(/KyTree: the model cannot be walked: the children of "veg" lead back to it/)
        field.nodes = looped
        compare(field.tree.rows, [])
        compare(field.selectedItem, [])
        ignoreWarning(/KyTree: the model cannot be copied: the children of "veg" lead back to it/)
        field.setValue("apple")
        compare(field.selectedItem, [])
        field.checkable = false
        field.setValue("leek")
        compare(field.selectedLabel, "Leek")
    }

    function test_mirroring() {
        const field = make({ checkable: true })
        field.tree.expandNode("veg")
        verify(field.nodes === field.tree.nodes)
        compare(field.nodes[1].expanded, true)
        const next = model()
        next[1].children[0].checked = true
        field.nodes = next
        verify(field.tree.nodes === next)
        compare(field.selectedValues, ["kale"])
        compare(field.log, [], "a new model is no user change")
    }

    function test_userCheckAndTagRemoval() {
        const field = make({ checkable: true })
        field.open()
        const row = field.tree.item("apple")
        mouseClick(Find.childNamed(row, "checkSlot"))
        mouseClick(Find.childNamed(field.tree.item("pear"), "checkSlot"))
        compare(field.selectedValues, ["fruit"])
        compare(field.log, ["Apple true", "Fruit true"])
        verify(field.touched)
        field.removeItem("fruit")
        compare(field.selectedValues, [])
        compare(field.log.length, 3)
        field.removeItem("nowhere")
        compare(field.log.length, 3, "an unknown value does nothing")
    }

    function test_countTag() {
        const field = make({ checkable: true, maxTagCount: 2, defaultValue: "apple,pear,kale,leek" })
        compare(field.selectedValues, ["fruit", "veg"])
        field.setValue(["apple", "kale"])
        field.maxTagCount = 1
        const count = Find.childNamed(field, "countTag")
        verify(count.visible)
        compare(count.text, "+1")
        field.maxTagCount = 0
        verify(!count.visible)
    }

    // A tag wider than the row in a narrow field shows its text cut with an
    // ellipsis, inside the box and clear of the clear mark and the chevron, its
    // name whole; the width declared, bound or set later. Widened, the whole
    // text comes back.
    function test_tagsKeepToANarrowField_data() {
        return Declare.ways.map((way) => ({ tag: way, way: way }))
    }

    function test_tagsKeepToANarrowField(data) {
        const longLabel = "A rather long label for one tag"
        const nodes = "nodes: [{ value: 'p', label: 'P', children: [{ value: 'long', label: '" + longLabel
                + "' }, { value: 'c', label: 'C' }, { value: 'd', label: 'D' }] }]"
        const field = Declare.make(testCase, "import Kyrane.Core.TreeSelect", "KyTreeSelect", nodes,
                                   { width: 140, checkable: true, clearable: true, defaultValue: "long,c" }, data.way)
        const row = Find.childNamed(field, "tagRow")
        const tags = Find.childrenWhere(row, (item) => item.modelData !== undefined)
        compare(tags.length, 2)
        const clear = Find.childNamed(field, "clear")
        verify(clear.visible)
        for (const tag of tags) {
            verify(tag.x + tag.width <= row.width, tag.text + " ends inside the row")
            verify(row.mapToItem(field.box, tag.x + tag.width, 0).x <= clear.x, tag.text + " ends before the clear mark")
        }
        verify(tags[0].text.endsWith("\u2026") && longLabel.startsWith(tags[0].text.slice(0, -1)), tags[0].text)
        compare(tags[0].Accessible.name, longLabel)
        compare(tags[1].text, "C")
        field.width = 600
        compare(tags[0].text, longLabel)
        verify(tags[0].x + tags[0].width <= row.width)
    }

    function test_countTagThree() {
        const nodes = ["a", "b", "c", "d", "e"].map((v) => ({ value: v, label: v.toUpperCase() }))
        const field = make({ nodes: nodes, checkable: true, maxTagCount: 2, defaultValue: "a,b,c,d,e" })
        compare(Find.childNamed(field, "countTag").text, "+3")
    }

    function test_validity() {
        const field = make({ required: true })
        compare(field.computeStatus(), "valueMissing")
        verify(!field.invalid)
        field.setFocus()
        verify(field.touched)
        verify(field.invalid, "invalid the moment it is focused")
        compare(field.borderColor, Theme.semantic.borderError)
        field.setValue("apple")
        compare(field.computeStatus(), "")
        field.status = "error"
        verify(field.showsErrorBorder)
        verify(field.valid)
        field.readonly = true
        compare(field.computeStatus(), "")
    }

    function test_clearValue() {
        const field = make({ checkable: true, defaultValue: "apple" })
        field.clearValue()
        compare(field.selectedItem, [])
        compare(field.log, [" true"])
        verify(field.touched)
        field.readonly = true
        field.clearValue()
        compare(field.log.length, 1)
    }

    function test_reset() {
        const field = make({ checkable: true, defaultValue: "apple,kale" })
        field.clearValue()
        field.submitted = true
        field.reset()
        compare(field.selectedValues, ["apple", "kale"])
        verify(!field.touched)
        verify(!field.submitted)
        compare(field.log.length, 1)
    }

    function test_checkableSwitch() {
        const field = make({ defaultValue: "apple" })
        field.checkable = true
        compare(field.selectedItem, [])
        compare(field.log.length, 1)
        const inert = make({ defaultValue: "apple", disabled: true })
        inert.checkable = true
        compare(inert.log, [])
    }

    function test_popupHeight_data() {
        return [
            { tag: "three rows", count: 3, height: 94 },
            { tag: "twenty rows", count: 20, height: 300 }
        ]
    }

    function test_popupHeight(data) {
        const nodes = []
        for (let i = 0; i < data.count; ++i)
            nodes.push({ value: "v" + i, label: "Value " + i })
        const field = make({ nodes: nodes })
        field.open()
        tryVerify(() => field.popup.opened)
        compare(field.popup.height, data.height)
        compare(Find.childNamed(field.popup.contentItem, "treeColumn").x, 0)
        field.close()
        tryVerify(() => !field.popup.visible)
    }

    function test_singlePick() {
        const field = make()
        mouseClick(field.box)
        verify(field.isOpen)
        verify(field.searchField.activeFocus)
        mouseClick(field.tree.item("pear").box)
        compare(field.value, "pear")
        compare(field.log, ["Pear true"])
        tryVerify(() => !field.popup.visible)
        compare(Find.childNamed(field, "placeholder").text, "Pear")
    }

    function test_typingOpensAndFilters() {
        const field = make()
        field.setFocus()
        keyClick(Qt.Key_K)
        verify(field.popup.visible)
        compare(field.searchTerm, "k")
        compare(field.tree.rows.map((entry) => entry.node.value), ["veg", "kale", "leek"])
        keyClick(Qt.Key_Escape)
        verify(!field.popup.visible)
        compare(field.searchTerm, "")
        keyClick(Qt.Key_Escape)
        verify(field.searchField.activeFocus, "consumed while closed")
    }

    // A broad term over a large model shows every node in the list, but rows are made
    // only for what the popup shows; scrolling the list brings the rest.
    function test_largeSearchMakesVisibleRows() {
        const nodes = []
        for (let i = 0; i < 20; ++i) {
            const group = { value: "g" + i, label: "Group " + i, children: [] }
            for (let j = 0; j < 30; ++j)
                group.children.push({ value: group.value + "-" + j, label: "Node " + i + "." + j })
            nodes.push(group)
        }
        const field = make({ nodes: nodes })
        field.setFocus()
        keyClick(Qt.Key_O)
        tryVerify(() => field.popup.opened)
        compare(field.tree.rows.length, 620)
        tryVerify(() => field.tree.renderedRowCount <= Math.ceil(300 / 26) + 5)
        verify(field.tree.item("g0"))
        compare(field.tree.item("g19-29"), null)
        const body = Find.childNamed(field.popup.contentItem, "scrollBody")
        body.contentY = body.contentHeight - body.height
        tryVerify(() => field.tree.item("g19-29") !== null)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !field.popup.visible)
    }

    function test_boxTapToggles() {
        const field = make()
        mouseClick(field.box)
        verify(field.popup.visible)
        mouseClick(field.box)
        tryVerify(() => !field.popup.visible)
        verify(field.searchField.activeFocus)
    }

    function test_appendParent() {
        const field = make({ appendParent: true })
        field.open()
        verify(!field.popup.visible)
        verify(field.isOpen)
        const host = Find.childNamed(field, "treeHost")
        compare(host.y, field.box.height + 4)
        compare(Find.childNamed(field, "treeColumn").x, 8)
        compare(Find.childNamed(field, "chevron").rotation, 180)
        field.setFocus()
        keyClick(Qt.Key_A)
        compare(field.searchTerm, "a")
        elsewhere.forceActiveFocus()
        compare(field.searchTerm, "")
    }

    function test_inertTree_data() {
        return [{ tag: "disabled", flag: "disabled" }, { tag: "readonly", flag: "readonly" }]
    }

    function test_inertTree(data) {
        const props = { appendParent: true, checkable: true }
        props[data.flag] = true
        const field = make(props)
        mouseClick(Find.childNamed(field.tree.item("apple"), "checkSlot"))
        compare(field.selectedItem, [])
        compare(field.log, [])
        field.open()
        verify(!field.searchField.enabled)
        field.setValue("apple")
        compare(field.selectedValues, ["apple"], "code paths stay")
    }

    function test_loadingAndEmpty() {
        const field = make({ appendParent: true, loading: true })
        verify(Find.childNamed(field, "spinner").visible)
        verify(!Find.childNamed(field, "empty").visible)
        verify(!field.tree.visible)
        field.loading = false
        field.searchTerm = "zzz"
        verify(Find.childNamed(field, "empty").visible)
    }

    function test_detailIsACopy() {
        const field = make({ checkable: true, defaultValue: "apple" })
        const detail = field.detail()
        detail.selectedItem.push({ value: "x", label: "X" })
        compare(field.selectedItem.length, 1)
    }

    // The popup follows the tree's motion: a collapse shrinks it once to its new
    // height, with no dip under it and no regrowth.
    function test_popupFollowsCollapse() {
        const field = make({ nodes: model().concat([{ value: "nuts", label: "Nuts" }]) })
        field.open()
        tryVerify(() => field.popup.opened)
        compare(field.popup.height, 5 * 26 + 16)
        Theme.reducedMotion = false
        const tree = field.tree
        tree.toggleExpand("fruit")
        // Sampled while the tree moves (until its timer drops the rows) and ten turns after.
        const heights = []
        for (let rest = 0, turn = 0; rest <= 10 && turn < 1000; ++turn) {
            heights.push(field.popup.height)
            if (!tree.__shrinkMotion.running && !tree.collapseTimer.running)
                ++rest
            wait(15)
        }
        compare(heights[heights.length - 1], 3 * 26 + 16)
        verify(Math.min.apply(null, heights) >= 3 * 26 + 16, "no dip: " + heights)
        for (let i = 1; i < heights.length; ++i)
            verify(heights[i] <= heights[i - 1], "only shrinks: " + heights)
    }

    // A row of the popup's tree keeps the focus as its check goes round the field and
    // back, and when the host then gives the field new records.
    function test_popupRowKeepsFocus() {
        const field = make({ checkable: true })
        field.open()
        tryVerify(() => field.popup.opened)
        const tree = field.tree
        tree.item("pear").focusRow()
        keyClick(Qt.Key_Space)
        compare(field.selectedValues, ["pear"])
        tryVerify(() => tree.item("pear").box.activeFocus)
        const next = model()
        next.unshift({ value: "nuts", label: "Nuts" })
        next[1].children[1].checked = true
        field.nodes = next
        tryVerify(() => tree.item("pear") !== null && tree.item("pear").box.activeFocus)
        keyClick(Qt.Key_Down)
        tryVerify(() => tree.item("veg").box.activeFocus)
    }
}
