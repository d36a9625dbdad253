import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Select
// The select's private rules, reached the way its own documents reach them.
import "qrc:/qt/qml/Kyrane/Core/Select/private"

// KySelect: value shapes per mode, silent writes, picks by pointer and keys,
// tags, removal and clearing, guards, validity, the start-up rule and looks.
TestCase {
    id: testCase
    name: "Select"
    width: 600
    height: 600
    visible: true
    when: windowShown

    Component {
        id: fruitComponent

        KySelect {
            KyOption { value: "apple"; label: "Apple" }
            KyOption { value: "banana"; label: "Banana" }
            KyOption { value: "cherry"; label: "Cherry" }
            KyOption { value: "durian"; label: "Durian"; disabled: true }
        }
    }

    Component { id: optionComponent; KyOption {} }

    // A host that fills the rows and the selection from its own completion
    // handler, as a page-size select is filled; one row is also declared.
    Component {
        id: hostComponent

        Item {
            readonly property KySelect select: sizeSelect

            width: 200
            height: 40

            KySelect {
                id: sizeSelect

                width: 98
                size: "small"
                defaultValue: "5"

                KyOption { value: "5"; label: "5 / page" }

                Component.onCompleted: {
                    const made = [10, 20, 50].map(function(n) {
                        return optionComponent.createObject(sizeSelect, { value: String(n), label: n + " / page" })
                    })
                    sizeSelect.options = made
                    sizeSelect.setValue("20")
                }
            }
        }
    }

    Rectangle { id: elsewhere; x: 400; y: 560; width: 40; height: 20; activeFocusOnTab: true }

    SignalSpy { id: selectedSpy; signalName: "selected" }
    SignalSpy { id: removedSpy; signalName: "removed" }
    SignalSpy { id: clearedSpy; signalName: "cleared" }
    SignalSpy { id: openedSpy; signalName: "opened" }
    SignalSpy { id: inputSpy; signalName: "inputChanged" }

    function init() {
        Theme.reducedMotion = true
        elsewhere.forceActiveFocus()
    }

    function cleanup() {
        Theme.reducedMotion = false
        if (Icons.packs.some(function(pack) { return pack.id === "test.chevron" }))
            Icons.unloadPack("test.chevron")
        for (const spy of [selectedSpy, removedSpy, clearedSpy, openedSpy, inputSpy]) {
            spy.clear()
            spy.target = null
        }
    }

    function make(props) {
        const select = createTemporaryObject(fruitComponent, testCase, Object.assign({ x: 20, y: 20 }, props || {}))
        verify(select)
        for (const spy of [selectedSpy, removedSpy, clearedSpy, openedSpy, inputSpy])
            spy.target = select
        return select
    }

    function list(select) {
        return select.__listPart.item
    }

    function labels(detail) {
        return detail.selectedOptions.map(function(o) { return o.label })
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function rowCenter(select, index) {
        const view = list(select).view
        return { item: view, x: view.width / 2, y: (index + 0.5) * select.controlHeight - view.contentY }
    }

    function clickRow(select, index) {
        const at = rowCenter(select, index)
        mouseClick(at.item, at.x, at.y)
    }

    // --- value shapes and silent writes ---

    function test_valueShapes_data() {
        return [
            { tag: "default, nothing", mode: "default", start: "", value: "" },
            { tag: "default, known", mode: "default", start: "banana", value: "banana" },
            { tag: "default, unknown dropped", mode: "default", start: "kiwi", value: "" },
            { tag: "default, list takes the first known", mode: "default", start: ["kiwi", "cherry", "apple"], value: "cherry" },
            { tag: "searchable, known", mode: "searchable", start: "apple", value: "apple" },
            { tag: "multiple, nothing", mode: "multiple", start: "", value: [] },
            { tag: "multiple, one text", mode: "multiple", start: "apple", value: ["apple"] },
            { tag: "multiple, unknown and repeats dropped", mode: "multiple", start: ["cherry", "kiwi", "apple", "cherry"], value: ["cherry", "apple"] },
            { tag: "tag, unknown become custom tags", mode: "tag", start: ["apple", "kiwi"], value: ["apple", "kiwi"], custom: [false, true] },
            { tag: "tag, blank dropped", mode: "tag", start: ["  ", "banana"], value: ["banana"], custom: [false] },
            { tag: "disabled row by code", mode: "default", start: "durian", value: "durian" },
        ]
    }

    function test_valueShapes(data) {
        const select = make({ mode: data.mode, defaultValue: data.start })
        compare(select.value, data.value)
        compare(select.initialValue, data.value, "initialValue sees the start-up selection")
        if (data.custom)
            compare(select.detail().selectedOptions.map(function(o) { return o.isCustomTag }), data.custom)
        // The same through setValue on a fresh select, and back through reset().
        const other = make({ mode: data.mode })
        other.setValue(data.start)
        compare(other.value, data.value)
        other.setValue([])
        compare(other.value, SelectSupport.isMulti(data.mode) ? [] : "")
        other.defaultValue = data.start
        compare(other.value, data.value, "a changed defaultValue applies")
        other.setValue("apple")
        other.reset()
        compare(other.value, data.value, "reset() returns to defaultValue")
        compare(selectedSpy.count, 0, "writes by code are silent")
    }

    // With twenty rows the picks are made natively; they must be what the
    // script's rules make of the same values.
    function test_indexedPicks_data() {
        const apple = { toString: function() { return "apple" } }
        return [
            { tag: "multiple, repeats, holes and unknowns", mode: "multiple",
              values: ["cherry", "kiwi", "apple", "cherry", null, undefined, "v3"],
              picks: [["cherry", "Cherry", false], ["apple", "Apple", false], ["v3", "Row 3", false]] },
            { tag: "multiple, one text", mode: "multiple", values: "v0", picks: [["v0", "v0", false]] },
            { tag: "multiple, empty text", mode: "multiple", values: "", picks: [] },
            { tag: "multiple, null", mode: "multiple", values: null, picks: [] },
            { tag: "multiple, an object as its text", mode: "multiple", values: [apple], picks: [["apple", "Apple", false]] },
            { tag: "tag, blanks dropped, spaces kept", mode: "tag",
              values: ["\u00a0", "\ufeff ", "\u2003\n", "banana", " kiwi ", 42],
              picks: [["banana", "Banana", false], [" kiwi ", " kiwi ", true], ["42", "42", true]] },
            { tag: "default, first known of a list", mode: "default", values: ["kiwi", "v0", "apple"], picks: [["v0", "v0", false]] },
            { tag: "searchable, a number", mode: "searchable", values: 7, picks: [] },
            { tag: "searchable, first of two", mode: "searchable", values: ["v2", "v1"], picks: [["v2", "Row 2", false]] },
        ]
    }

    function test_indexedPicks(data) {
        const select = make({ mode: data.mode })
        const rows = select.options.slice()
        for (let i = 0; i < 16; ++i)
            rows.push(optionComponent.createObject(select, { value: "v" + i, label: i === 0 ? "" : "Row " + i }))
        select.options = rows
        verify(select.__optionIndex !== null)
        const walked = SelectSupport.resolve(select, data.values, data.mode)
        select.setValue(data.values)
        const shape = function(o) { return [o.value, o.label, o.isCustomTag] }
        compare(select.__selection.map(shape), data.picks)
        compare(walked.map(shape), data.picks, "as the script's rules")
        compare(select.detail().selectedOptions.map(shape), data.picks)
        const values = data.picks.map(function(p) { return p[0] })
        compare(select.value, SelectSupport.isMulti(data.mode) ? values : values.length > 0 ? values[0] : "")
        compare(selectedSpy.count, 0)
    }

    function test_setValueWhileLocked_data() {
        return [{ tag: "disabled", disabled: true }, { tag: "readonly", readonly: true }]
    }

    function test_setValueWhileLocked(data) {
        const select = make({ disabled: !!data.disabled, readonly: !!data.readonly })
        select.setValue("cherry")
        compare(select.value, "cherry")
        compare(selectedSpy.count, 0)
    }

    // Rows written into `options` and a setValue from the instance's own
    // completion handler survive the select's start-up.
    function test_startupRule() {
        const host = createTemporaryObject(hostComponent, testCase)
        verify(host)
        const select = host.select
        compare(select.ready, true)
        compare(select.options.length, 3)
        compare(select.value, "20")
        compare(select.detail().selectedOptions[0].label, "20 / page")
        compare(select.height, 24)
        // A later rebuild replaces the rows; a pick of a row that left is dropped.
        select.options = [optionComponent.createObject(select, { value: "10", label: "10 / page" })]
        compare(select.value, "")
        select.setValue("10")
        compare(select.value, "10")
    }

    function test_optionsWrittenLater() {
        const select = make({ mode: "multiple", defaultValue: ["apple", "cherry"] })
        const rows = [optionComponent.createObject(select, { value: "cherry", label: "Red cherry" }),
                      optionComponent.createObject(select, { value: "plum" })]
        select.options = rows
        compare(select.value, ["cherry"])
        compare(select.detail().selectedOptions[0].label, "Red cherry", "labels follow the new rows")
        select.openDropdown()
        compare(list(select).rows.length, 2)
        compare(SelectSupport.labelOf(rows[1]), "plum", "an empty label shows the value")
        compare(selectedSpy.count, 0)
    }

    // Options that are no list of a sane length (a sparse list of a billion
    // with one row, a deep list) hold no row, read without walking them: nothing
    // crashes, hangs or fills the memory, and rows written afterwards count.
    function test_hostileOptions_data() {
        const sparse = []
        sparse.length = 1e9
        return Hostile.rows([{ tag: "sparse list of a billion with one row", value: sparse, oneRow: true }])
    }

    function test_hostileOptions(data) {
        failOnWarning(/./)
        const select = make({ mode: "multiple" })
        const option = optionComponent.createObject(select, { value: "cherry" })
        const value = data.value
        if (data.oneRow)
            value[0] = option
        // Timed beside the same steps over a list of one row, on a select of its own.
        const use = function(select, options) {
            select.options = options
            select.setValue(["cherry"])
            const picked = select.value
            select.openDropdown()
            const rows = list(select).rows.length
            select.closeDropdown()
            return { picked: picked, rows: rows }
        }
        const plain = make({ mode: "multiple" })
        const plainOptions = [optionComponent.createObject(plain, { value: "cherry" })]
        const seen = Pace.within(testCase, "the options", () => use(select, value),
                                 () => use(plain, Hostile.baselineFor(value, plainOptions)))
        compare(seen.picked, [])
        compare(seen.rows, 0)
        select.options = [option]
        select.setValue(["cherry"])
        compare(select.value, ["cherry"])
    }

    // A row's value or label changed after start-up is what later picks and tags
    // see, with rows walked and with rows indexed.
    function test_rowsChangedInPlace_data() {
        return [{ tag: "four rows", extra: 0 }, { tag: "twenty rows", extra: 16 }]
    }

    function test_rowsChangedInPlace(data) {
        const select = make({ mode: "multiple", defaultValue: ["apple"] })
        const more = []
        for (let i = 0; i < data.extra; ++i)
            more.push(optionComponent.createObject(select, { value: "x" + i, label: "Extra " + i }))
        if (more.length > 0)
            select.options = select.options.concat(more)
        const cherry = select.options[2]
        cherry.value = "morello"
        select.setValue(["morello", "cherry", "apple"])
        compare(select.value, ["morello", "apple"])
        select.options[0].label = "Green apple"
        const flow = Find.childNamed(select, "tags")
        const shown = []
        for (let i = 0; i < flow.children.length; ++i) {
            const child = flow.children[i]
            if (child.hasOwnProperty("removable") && child.objectName !== "foldTag" && child.visible)
                shown.push(child.text)
        }
        compare(shown, ["Cherry", "Green apple"])
        compare(select.detail().selectedOptions.map(function(o) { return o.label }), ["Cherry", "Green apple"])
        compare(select.__editor.Accessible.description, "Cherry, Green apple")
    }

    // Thousands of picks: a Backspace drops one tag and keeps the others; the
    // whole round stays far below the seconds that a walk per pick took.
    // `count` rows all picked, twice over, and a Backspace; the round's ms in `took`.
    function pickRound(count) {
        const select = createTemporaryObject(fruitComponent, testCase, { x: 20, y: 20, width: 300, mode: "multiple" })
        const rows = []
        const values = []
        for (let i = 0; i < count; ++i) {
            rows.push(optionComponent.createObject(select, { value: "v" + i, label: "Row " + i }))
            values.push("v" + i)
        }
        select.options = rows
        removedSpy.target = select
        removedSpy.clear()
        const round = { select: select }
        round.took = Pace.time(function() {
            select.setValue(values.concat(values))
            round.picked = select.value.length
            round.firstTag = Find.childNamed(select, "tags").children[0]
            select.setFocus()
            keyClick(Qt.Key_Backspace)
        })
        return round
    }

    function test_manyPicks() {
        // A tenth of the picks takes a tenth of the time, or a hundredth with a walk per pick.
        const tenth = pickRound(100)
        const round = pickRound(1000)
        Pace.check(testCase, "1,000 picks", round.took, tenth.took, Pace.tenth)
        const select = round.select
        const flow = Find.childNamed(select, "tags")
        const firstTag = round.firstTag
        compare(round.picked, 1000, "repeats are one pick")
        compare(firstTag.text, "Row 0")
        compare(select.value.length, 999)
        compare(select.value[998], "v998")
        compare(removedSpy.count, 1)
        compare(removedSpy.signalArguments[0][0].item.value, "v999")
        compare(flow.children[0], firstTag, "the other tags stay as they were")
        select.setValue(["v5", "v1"])
        compare(select.value, ["v5", "v1"])
        compare(flow.children[0].text, "Row 5")
    }

    // A value, a default or an entry of a list with no text (a list that holds
    // itself, a throwing toString) picks nothing, and so does a list too long to
    // be one; nothing throws or crashes. Short rows are walked in script, twenty
    // go through the native index: both ways are fed.
    function test_hostileValues_data() {
        const rows = []
        for (const row of Hostile.rows([{ tag: "sparse list of a billion", value: Object.defineProperty([], "length", { value: 1e9 }) }])) {
            for (const many of [false, true]) {
                for (const mode of ["default", "multiple", "tag"])
                    rows.push({ tag: row.tag + ", " + mode + (many ? ", indexed" : ""), value: row.value, mode: mode, many: many,
                                bad: Hostile.hasNoText(row.tag) })
            }
        }
        return rows
    }

    function test_hostileValues(data) {
        const select = make({ mode: data.mode })
        if (data.many) {
            const rows = []
            for (let i = 0; i < 20; ++i)
                rows.push(optionComponent.createObject(select, { value: i < 3 ? ["apple", "banana", "cherry"][i] : "v" + i }))
            select.options = rows
        }
        const multi = data.mode !== "default"
        // Only "tag" keeps unknown values, as custom tags: the text of a value
        // that has one, the entries with text of a list.
        const tags = data.mode !== "tag" ? [] : data.tag.indexOf("cyclic list") === 0 ? ["a"]
                   : Array.isArray(data.value) || data.bad ? [] : [String(data.value)]
        const expected = multi ? tags : ""

        select.setValue("apple")
        select.setValue(data.value)
        compare(select.value, expected)
        select.setValue(multi ? ["apple", data.value, "banana"] : data.value)
        if (multi)
            compare(select.value.filter((v) => v === "apple" || v === "banana"), ["apple", "banana"])
        select.value = data.value
        compare(select.value, expected)
        select.defaultValue = data.value
        select.setValue(multi ? ["cherry"] : "cherry")
        select.reset()
        compare(select.value, expected)
    }

    // The picks are the select's own: a host that writes them with a list that
    // holds itself, one 10,000 deep or a sparse one of a billion is refused, and
    // the select shows and reports its picks as before.
    function test_picksNotWritten_data() {
        const rows = []
        for (const row of Hostile.walkRows()) {
            for (const mode of ["default", "multiple"])
                rows.push({ tag: row.tag + ", " + mode, value: row.value, mode: mode })
        }
        return rows
    }

    function test_picksNotWritten(data) {
        const select = make({ mode: data.mode })
        select.setValue(data.mode === "default" ? "banana" : ["banana"])
        try {
            select.__selection = data.value
        } catch (error) {
            // A member a host cannot write refuses it.
        }
        compare(labels(select.detail()), ["Banana"])
        select.setValue(data.mode === "default" ? "cherry" : ["apple", "cherry"])
        compare(labels(select.detail()), data.mode === "default" ? ["Cherry"] : ["Apple", "Cherry"])
    }

    // The flow places tags where a Flow of KyTag items would, from measured texts.
    Component {
        id: referenceFlow

        Flow {
            id: reference

            property var texts: []
            property string tagSize: "medium"
            property bool removable: true

            spacing: Foundation.spacing3xsmall

            Repeater {
                model: reference.texts

                KyTag {
                    required property string modelData

                    text: modelData
                    size: reference.tagSize
                    removable: reference.removable
                    manualClose: true
                }
            }
        }
    }

    function test_tagsPlacedAsFlow_data() {
        const texts = ["Apple", "AVAWAY To", "사과 바나나", "Wi-Fi ffi", "x", "émoji 😀 ok", "two\nlines",
                       "A label wider than the whole field, so it takes a line of its own and more", "fl", "7"]
        return [
            { tag: "medium", texts: texts, width: 300, props: {} },
            { tag: "small, narrow", texts: texts, width: 140, props: { size: "small" } },
            { tag: "large", texts: texts, width: 420, props: { size: "large" } },
            { tag: "readonly, no remove marks", texts: texts, width: 300, props: { readonly: true } },
        ]
    }

    function test_tagsPlacedAsFlow(data) {
        // Below the window at first, so the places come from measured texts alone.
        const select = make(Object.assign({ mode: "multiple", width: data.width, y: testCase.height + 200 }, data.props))
        const rows = data.texts.map(function(text, i) {
            return optionComponent.createObject(select, { value: "t" + i, label: text })
        })
        select.options = rows
        const flow = Find.childNamed(select, "tags")
        flow.windowFrom = 0
        select.setValue(rows.map(function(row) { return row.value }))
        compare(flow.madeCount, 0, "no tag made out of sight")
        const reference = createTemporaryObject(referenceFlow, testCase, {
            width: flow.width, texts: data.texts, tagSize: select.iconSize, removable: !select.readonly })
        reference.forceLayout()
        const predicted = []
        for (let i = 0; i < data.texts.length; ++i) {
            const expected = reference.children[i]
            const rect = flow.tagRect(i)
            predicted.push(rect)
            // A tag wider than the line keeps the line to itself, cut to its width.
            const cut = expected.width > flow.width
            compare(Qt.rect(rect.x, rect.y, cut ? 0 : rect.width, rect.height),
                    Qt.rect(expected.x, expected.y, cut ? 0 : expected.width, expected.height), data.texts[i])
            verify(rect.width <= flow.width, "inside the line: " + data.texts[i])
        }
        select.y = 20
        tryCompare(flow, "madeCount", data.texts.length)
        for (let i = 0; i < data.texts.length; ++i) {
            const rect = flow.tagRect(i)
            compare(rect, predicted[i], "the items confirm the measured places")
            const item = flow.itemAt(i)
            compare(Qt.rect(item.x, item.y, item.width, item.height), Qt.rect(rect.x, rect.y, rect.width, rect.height))
            if (reference.children[i].width > flow.width)
                verify(item.text.endsWith("\u2026") && data.texts[i].startsWith(item.text.slice(0, -1)), item.text)
            else
                compare(item.text, data.texts[i])
            compare(flow.children[i], item, "children in the order of the tags")
        }
        const editor = select.__editor
        const last = flow.tagRect(data.texts.length - 1)
        const fits = last.x + last.width + flow.spacing + editor.width <= flow.width
        compare(editor.y, fits ? last.y : last.y + last.height + flow.spacing, "the editor follows the tags")
        compare(flow.height, editor.y + editor.height)
        compare(select.__box.height, flow.height + 2 * select.__tagPad, "the box grows with the lines")
    }

    // The text of a tag wider than its line is cut to the line as the field narrows,
    // and shown whole again as it widens: the tag never runs under the clear mark
    // or out of the box.
    function test_tagCutToTheLine_data() {
        return [
            { tag: "multiple", mode: "multiple" },
            { tag: "tag, read-only", mode: "tag", readonly: true }
        ]
    }

    function test_tagCutToTheLine(data) {
        const select = make({ mode: data.mode, clearable: true, readonly: !!data.readonly })
        const wide = optionComponent.createObject(select, { value: "long", label: "Blueberry cheesecake with cream" })
        select.options = [wide]
        select.setValue(["long"])
        const flow = Find.childNamed(select, "tags")
        for (const width of [120, 400, 150, 400]) {
            select.width = width
            waitForItemPolished(flow)
            const item = flow.itemAt(0)
            verify(item.x + item.width <= flow.width, "inside the line at " + width)
            compare(item.text === wide.label, width === 400, "whole text at " + width)
        }
    }

    // Thousands of picks: tags are made only for the lines the window and the
    // clipping items around the select show, and follow a scroll.
    Component {
        id: scrollerComponent

        Flickable {
            readonly property KySelect select: inner

            width: 360
            height: 300
            clip: true
            contentHeight: inner.height + 40

            KySelect {
                id: inner

                y: 20
                width: 340
                mode: "multiple"
            }
        }
    }

    function madeTags(flow) {
        const made = []
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].hasOwnProperty("removable") && flow.children[i].objectName !== "foldTag")
                made.push(flow.children[i])
        }
        return made
    }

    function test_tagsOnlyForShownLines() {
        const scroller = createTemporaryObject(scrollerComponent, testCase, { x: 10, y: 10 })
        const select = scroller.select
        const rows = []
        const values = []
        for (let i = 0; i < 3000; ++i) {
            rows.push(optionComponent.createObject(select, { value: "v" + i, label: "Option " + i }))
            values.push("v" + i)
        }
        select.options = rows
        select.setValue(values)
        const flow = Find.childNamed(select, "tags")
        const lastRect = flow.tagRect(2999)
        verify(lastRect.y > 10000, "every line counts in the field's height")
        verify(select.__box.height > lastRect.y + lastRect.height)
        verify(flow.madeCount > 0 && flow.madeCount < 150, flow.madeCount + " tags made")
        compare(madeTags(flow).length, flow.madeCount)
        compare(flow.itemAt(0).text, "Option 0")
        // Everything the scroller shows has its tag.
        for (let i = 0; flow.tagRect(i).y < 300; ++i)
            verify(flow.itemAt(i) !== null, "tag " + i)
        scroller.contentY = 6000
        tryVerify(function() { return flow.itemAt(0) === null }, 5000, "the first line left")
        let shownFrom = -1
        for (let i = 0; i < 3000; ++i) {
            const rect = flow.tagRect(i)
            const top = rect.y + flow.y + select.y - scroller.contentY
            if (top + rect.height > 0 && top < scroller.height) {
                verify(flow.itemAt(i) !== null, "tag " + i + " shows after the scroll")
                if (shownFrom < 0 && top >= 0)
                    shownFrom = i
            }
        }
        verify(shownFrom > 0)
        compare(flow.itemAt(shownFrom).text, "Option " + shownFrom)
        verify(flow.madeCount < 150)
        const made = madeTags(flow)
        for (let i = 1; i < made.length; ++i)
            verify(made[i - 1].y < made[i].y || made[i - 1].x < made[i].x, "children keep the tags' order")
        // A remove mark on a made tag removes its pick.
        const glyph = Find.childWhere(flow.itemAt(shownFrom), function(item) { return item.objectName === "tag-remove" })
        removedSpy.target = select
        mouseClick(glyph)
        compare(removedSpy.count, 1)
        compare(removedSpy.signalArguments[0][0].item.value, "v" + shownFrom)
        compare(select.value.length, 2999)
        compare(flow.itemAt(shownFrom).text, "Option " + (shownFrom + 1), "the next pick takes its place")
    }

    // A new list of picks takes the items of the tags that left; a kept item
    // shows its new pick, removes it, and is out of the object tree while unused.
    function test_tagItemsReused() {
        const scroller = createTemporaryObject(scrollerComponent, testCase, { x: 10, y: 10 })
        const select = scroller.select
        const rows = []
        const values = []
        for (let i = 0; i < 300; ++i) {
            rows.push(optionComponent.createObject(select, { value: "v" + i, label: "Option " + i }))
            values.push("v" + i)
        }
        select.options = rows
        select.setValue(values)
        const flow = Find.childNamed(select, "tags")
        const made = madeTags(flow)
        const first = flow.itemAt(0)
        select.setValue([])
        compare(flow.madeCount, 0)
        compare(madeTags(flow).length, 0)
        compare(first.parent, null, "an unused item is out of the scene")
        compare(findChild(flow, "tag-remove"), null, "and out of the object tree")
        select.setValue(values.slice().reverse())
        const again = madeTags(flow)
        verify(again.length > 0)
        for (let i = 0; i < again.length; ++i)
            verify(made.indexOf(again[i]) >= 0, "tag " + i + " takes an item of a tag that left")
        compare(flow.itemAt(0).text, "Option 299")
        compare(flow.itemAt(0).visible, true)
        const glyph = Find.childWhere(flow.itemAt(1), function(item) { return item.objectName === "tag-remove" })
        removedSpy.target = select
        mouseClick(glyph)
        compare(removedSpy.signalArguments[0][0].item.value, "v298")
        compare(select.value.length, 299)
        compare(flow.itemAt(1).text, "Option 297")
    }

    function test_modeSwitchKeepsFirst() {
        const select = make({ mode: "multiple", defaultValue: ["cherry", "apple"] })
        select.mode = "default"
        compare(select.value, "cherry")
        select.mode = "multiple"
        compare(select.value, ["cherry"])
    }

    // --- picks by pointer and keys ---

    function test_pointerPicks_data() {
        return [
            { tag: "default", mode: "default", rows: [1], value: "banana", closes: true, picks: [["Banana"]] },
            { tag: "default, second pick replaces", mode: "default", rows: [1, 2], value: "cherry", closes: true, picks: [["Banana"], ["Cherry"]] },
            { tag: "multiple", mode: "multiple", rows: [0, 2], value: ["apple", "cherry"], closes: false, picks: [["Apple"], ["Apple", "Cherry"]] },
            { tag: "disabled row ignored", mode: "default", rows: [3], value: "", closes: false, picks: [] },
        ]
    }

    function test_pointerPicks(data) {
        const select = make({ mode: data.mode })
        for (let i = 0; i < data.rows.length; ++i) {
            if (!select.__open)
                mouseClick(select.__box)
            verify(select.__open)
            verify(select.hasFocus)
            clickRow(select, data.rows[i])
        }
        compare(select.value, data.value)
        compare(select.__open, !data.closes)
        compare(selectedSpy.count, data.picks.length)
        for (let i = 0; i < data.picks.length; ++i) {
            const detail = selectedSpy.signalArguments[i][0]
            compare(labels(detail), data.picks[i])
            compare(detail.isValid, true)
            compare(detail.status, "")
            compare(typeof detail.selectedOptions[0].value, "string")
            compare(detail.selectedOptions[0].isCustomTag, false)
        }
        if (data.picks.length > 0)
            compare(select.touched, true, "a pick touches the field")
    }

    function test_pickAgainRemovesInMultiModes() {
        const select = make({ mode: "multiple", defaultValue: ["apple", "banana"] })
        mouseClick(select.__box)
        clickRow(select, 0)
        compare(select.value, ["banana"])
        compare(removedSpy.count, 1)
        const detail = removedSpy.signalArguments[0][0]
        compare(detail.item.label, "Apple")
        compare(detail.item.value, "apple")
        compare(labels(detail), ["Banana"])
        compare(selectedSpy.count, 0)
    }

    function test_clickTogglesInDefaultMode() {
        const select = make()
        mouseClick(select.__box)
        verify(select.__open)
        compare(openedSpy.count, 1)
        mouseClick(select.__box)
        verify(!select.__open)
        mouseClick(select.__box)
        compare(openedSpy.count, 2)
    }

    function test_keys_data() {
        return [
            { tag: "Down opens, Enter picks the first", mode: "default", keys: [Qt.Key_Down, Qt.Key_Return], value: "apple", picks: 1 },
            { tag: "Down moves", mode: "default", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Enter], value: "banana", picks: 1 },
            { tag: "Down wraps over the disabled row", mode: "default", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], value: "apple", picks: 1 },
            { tag: "Up wraps to the last enabled row", mode: "default", keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Return], value: "cherry", picks: 1 },
            { tag: "End", mode: "default", keys: [Qt.Key_Space, Qt.Key_End, Qt.Key_Return], value: "cherry", picks: 1 },
            { tag: "Home", mode: "default", keys: [Qt.Key_Return, Qt.Key_Down, Qt.Key_Down, Qt.Key_Home, Qt.Key_Return], value: "apple", picks: 1 },
            { tag: "Space opens and picks", mode: "default", keys: [Qt.Key_Space, Qt.Key_Down, Qt.Key_Space], value: "banana", picks: 1 },
            { tag: "Escape drops nothing", mode: "default", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Escape], value: "", open: false, picks: 0 },
            { tag: "multiple stays open", mode: "multiple", keys: [Qt.Key_Down, Qt.Key_Return, Qt.Key_Down, Qt.Key_Return], value: ["apple", "banana"], open: true, picks: 2 },
            { tag: "multiple Enter again removes", mode: "multiple", keys: [Qt.Key_Down, Qt.Key_Return, Qt.Key_Return], value: [], open: true, picks: 1 },
        ]
    }

    function test_keys(data) {
        const select = make({ mode: data.mode })
        select.setFocus()
        for (const key of data.keys)
            keyClick(key)
        compare(select.value, data.value)
        if (data.open !== undefined)
            compare(select.__open, data.open)
        compare(openedSpy.count, 1)
        compare(selectedSpy.count, data.picks)
    }

    function test_typingFilters_data() {
        return [
            { tag: "searchable", mode: "searchable", text: "ERR", rows: ["Cherry"], value: "cherry" },
            { tag: "multiple", mode: "multiple", text: "an", rows: ["Banana", "Durian"], value: ["banana"] },
            { tag: "no match shows the empty state", mode: "searchable", text: "zz", rows: [], value: "" },
        ]
    }

    function test_typingFilters(data) {
        const select = make({ mode: data.mode })
        select.setFocus()
        typeText(data.text)
        verify(select.__open, "typing opens the list")
        compare(openedSpy.count, 1)
        compare(inputSpy.count, data.text.length)
        compare(inputSpy.signalArguments[data.text.length - 1][0], data.text, "the bare text")
        compare(list(select).rows.map(function(o) { return SelectSupport.labelOf(o) }), data.rows)
        compare(list(select).showEmpty, data.rows.length === 0)
        keyClick(Qt.Key_Return)
        compare(select.value, data.value)
    }

    function test_searchableDropsTypedTextOnClose() {
        const select = make({ mode: "searchable", defaultValue: "apple" })
        select.setFocus()
        typeText("ch")
        compare(select.__typed, "ch")
        keyClick(Qt.Key_Escape)
        verify(!select.__open)
        compare(select.__typed, "")
        compare(select.__editor.text, "")
        compare(select.value, "apple")
    }

    function test_closesOnFocusLossAndPressOutside() {
        const select = make()
        select.setFocus()
        select.openDropdown()
        verify(select.__open)
        elsewhere.forceActiveFocus()
        verify(!select.__open)
        compare(select.touched, true, "a blur touches the field")
        mouseClick(select.__box)
        verify(select.__open)
        mouseClick(testCase, 500, 300)
        tryCompare(select, "__open", false)
        compare(select.hasFocus, select.__editor.activeFocus)
    }

    // --- tag mode ---

    function test_tagMode_data() {
        return [
            { tag: "custom tag", text: "kiwi", value: ["kiwi"], custom: true, label: "kiwi" },
            { tag: "trimmed", text: "  kiwi ", value: ["kiwi"], custom: true, label: "kiwi" },
            { tag: "label of the highlighted row picks it", text: "Cherry", value: ["cherry"], custom: false, label: "Cherry" },
            { tag: "a row's value is that row", text: "banana", value: ["banana"], custom: false, label: "Banana" },
            { tag: "markup stays text", text: "<b>x</b><img src=q>", value: ["<b>x</b><img src=q>"], custom: true, label: "<b>x</b><img src=q>" },
        ]
    }

    function test_tagMode(data) {
        const select = make({ mode: "tag" })
        select.setFocus()
        typeText(data.text)
        keyClick(Qt.Key_Return)
        compare(select.value, data.value)
        compare(selectedSpy.count, 1)
        const entry = selectedSpy.signalArguments[0][0].selectedOptions[0]
        compare(entry.isCustomTag, data.custom)
        compare(entry.label, data.label)
        compare(select.__typed, "", "the typed text goes into the tag")
        const tag = Find.childWhere(select, function(item) { return item.objectName === "tag-label" && item.visible })
        verify(tag)
        compare(tag.text, data.label)
        compare(tag.textFormat, Text.PlainText)
        // The same text again is a duplicate.
        typeText(data.text)
        keyClick(Qt.Key_Return)
        compare(select.value, data.value)
        compare(selectedSpy.count, 1)
    }

    // --- removal, clearing and the fold ---

    function test_removal_data() {
        return [
            { tag: "remove mark", how: "mark" },
            { tag: "Backspace in the empty box", how: "backspace" },
        ]
    }

    function test_removal(data) {
        const select = make({ mode: "multiple", defaultValue: ["apple", "cherry"] })
        if (data.how === "mark") {
            const glyph = Find.childWhere(select, function(item) {
                return item.objectName === "tag-remove" && item.tag.text === "Cherry"
            })
            verify(glyph, "the remove mark of the Cherry tag")
            mouseClick(glyph)
        } else {
            select.setFocus()
            keyClick(Qt.Key_Backspace)
        }
        compare(select.value, ["apple"])
        compare(removedSpy.count, 1)
        const detail = removedSpy.signalArguments[0][0]
        compare(detail.item, { value: "cherry", label: "Cherry", isCustomTag: false })
        compare(labels(detail), ["Apple"])
        compare(detail.isValid, true)
    }

    function test_clear_data() {
        return [
            { tag: "mark, single", mode: "default", start: "banana", how: "mark", empty: "" },
            { tag: "mark, multiple", mode: "multiple", start: ["apple", "banana"], how: "mark", empty: [] },
            { tag: "clearValue", mode: "tag", start: ["kiwi"], how: "method", empty: [] },
        ]
    }

    function test_clear(data) {
        const select = make({ mode: data.mode, defaultValue: data.start, clearable: true })
        if (data.how === "mark") {
            const mark = Find.childNamed(select, "clearMark")
            verify(mark && mark.visible)
            mouseClick(mark)
        } else {
            select.clearValue()
        }
        compare(select.value, data.empty)
        compare(clearedSpy.count, 1)
        compare(removedSpy.count, 0, "clearing is no removal")
        const mark = Find.childNamed(select, "clearMark")
        verify(!mark || !mark.visible, "nothing left to clear")
    }

    function test_tagFold_data() {
        return [
            { tag: "all shown", max: 0, tags: ["Apple", "Banana", "Cherry"], fold: "" },
            { tag: "two and +1", max: 2, tags: ["Apple", "Banana"], fold: "+1" },
            { tag: "one and +2", max: 1, tags: ["Apple"], fold: "+2" },
            { tag: "limit above the count", max: 5, tags: ["Apple", "Banana", "Cherry"], fold: "" },
        ]
    }

    function test_tagFold(data) {
        const select = make({ mode: "multiple", maxTagCount: data.max, defaultValue: ["apple", "banana", "cherry"] })
        const flow = Find.childNamed(select, "tags")
        verify(flow)
        const shown = []
        let fold = null
        for (let i = 0; i < flow.children.length; ++i) {
            const child = flow.children[i]
            if (child.objectName === "foldTag")
                fold = child
            else if (child.hasOwnProperty("removable") && child.visible)
                shown.push(child.text)
        }
        compare(shown, data.tags)
        compare(fold.visible, data.fold !== "")
        if (data.fold !== "") {
            compare(fold.text, data.fold)
            compare(fold.removable, false, "the fold cannot be removed")
        }
    }

    function test_listStates_data() {
        return [
            { tag: "loading", props: { loading: true }, spinner: true, empty: false, rows: false },
            { tag: "empty", props: { empty: true }, spinner: false, empty: true, rows: false },
            { tag: "loading wins over empty", props: { loading: true, empty: true }, spinner: true, empty: false, rows: false },
            { tag: "rows", props: {}, spinner: false, empty: false, rows: true },
        ]
    }

    function test_listStates(data) {
        const select = make(data.props)
        select.openDropdown()
        const body = list(select).view.parent
        const spinner = Find.childWhere(body, function(item) { return item.hasOwnProperty("spinnerSize") })
        const empty = Find.childWhere(body, function(item) { return item.objectName === "empty-text" })
        compare(spinner !== null && spinner.visible, data.spinner)
        compare(empty !== null && empty.visible, data.empty)
        compare(list(select).view.visible, data.rows)
        verify(list(select).popup.height > 0)
        verify(list(select).popup.height <= 300)
    }

    function test_longListScrolls() {
        const select = make()
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push(optionComponent.createObject(select, { value: "v" + i }))
        select.options = rows
        select.setFocus()
        keyClick(Qt.Key_Down)
        compare(list(select).popup.height, 300, "at most 300 px, scrolling beyond")
        keyClick(Qt.Key_End)
        compare(select.__highlight, 39)
        const view = list(select).view
        verify(view.contentY > 0, "the highlighted row is scrolled into view")
        keyClick(Qt.Key_Return)
        compare(select.value, "v39")
    }

    // Rows are made only for the rows in view, and placed and filled for their index after a scroll.
    function test_rowsOnlyInView() {
        const select = make()
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push(optionComponent.createObject(select, { value: "v" + i, label: "Row " + i }))
        select.options = rows
        select.setFocus()
        keyClick(Qt.Key_Down)
        const view = list(select).view
        const inView = Math.ceil(view.height / select.controlHeight)
        const made = () => {
            let shown = 0
            for (let i = 0; i < view.contentItem.children.length; ++i)
                shown += view.contentItem.children[i].visible ? 1 : 0
            return shown
        }
        verify(made() <= inView + 1, "rows made: " + made() + ", in view: " + inView)
        compare(view.itemAtIndex(39), null)
        keyClick(Qt.Key_End)
        verify(made() <= inView + 1, "rows made after a scroll: " + made())
        compare(view.itemAtIndex(0), null)
        const last = view.itemAtIndex(39)
        verify(last)
        compare(last.y, 39 * select.controlHeight)
        compare(last.Accessible.name, "Row 39")
        compare(last.color, Theme.semantic.backgroundBold)
        keyClick(Qt.Key_Home)
        compare(view.itemAtIndex(0).Accessible.name, "Row 0")
        compare(view.contentY, 0)
    }

    // A shown row follows its option, the highlight, the picks and the scheme without reopening.
    function test_rowsFollowChanges_data() {
        return [
            { tag: "relabel", change: (select, rows) => { rows[1].label = "Plantain" }, row: 1,
              name: "Plantain", selectable: true, selected: false, text: "textDefault", fill: "transparent" },
            { tag: "label emptied shows the value", change: (select, rows) => { rows[1].label = "" }, row: 1,
              name: "banana", selectable: true, selected: false, text: "textDefault", fill: "transparent" },
            { tag: "disabled", change: (select, rows) => { rows[2].disabled = true }, row: 2,
              name: "Cherry", selectable: false, selected: false, text: "textSubtlest", fill: "transparent" },
            { tag: "picked", change: (select, rows) => { select.setValue("cherry") }, row: 2,
              name: "Cherry", selectable: true, selected: true, text: "textDefault", fill: "backgroundBrandDefault" },
            { tag: "highlight moves", change: (select, rows) => { keyClick(Qt.Key_Down) }, row: 1,
              name: "Banana", selectable: true, selected: false, text: "textDefault", fill: "backgroundBold" },
            { tag: "highlight leaves", change: (select, rows) => { keyClick(Qt.Key_Down) }, row: 0,
              name: "Apple", selectable: true, selected: false, text: "textDefault", fill: "transparent" },
            { tag: "dark scheme", change: (select, rows) => { Theme.scheme = "dark" }, row: 0,
              name: "Apple", selectable: true, selected: false, text: "textDefault", fill: "backgroundBold" },
        ]
    }

    function test_rowsFollowChanges(data) {
        const select = make()
        select.setFocus()
        keyClick(Qt.Key_Down)
        compare(select.__highlight, 0)
        const view = list(select).view
        verify(view.itemAtIndex(data.row))
        data.change(select, select.options)
        const row = view.itemAtIndex(data.row)
        const text = Find.childWhere(row, item => item.hasOwnProperty("textFormat"))
        compare(text.text, data.name)
        compare(row.Accessible.name, data.name)
        compare(row.Accessible.selectable, data.selectable)
        compare(row.Accessible.selected, data.selected)
        compare(text.color, Theme.semantic[data.text])
        compare(row.color, data.fill === "transparent" ? Qt.rgba(0, 0, 0, 0) : Theme.semantic[data.fill])
        Theme.scheme = "light"
    }

    function test_flipsAboveWithoutRoomBelow() {
        const select = make({ y: testCase.height - 40 })
        select.openDropdown()
        const popup = list(select).popup
        compare(popup.actualPlacement.indexOf("top"), 0)
        verify(popup.y < 0, "drawn above the box")
        compare(list(select).growScale.origin.y, popup.height, "grows from the edge that meets the box")
        popup.contentItem.implicitHeight += 10
        compare(list(select).growScale.origin.y, popup.height, "and follows the list's height")
    }

    function test_hideLeavesPicksOut() {
        const select = make({ mode: "multiple", hide: true, defaultValue: ["banana"] })
        select.openDropdown()
        compare(list(select).rows.map(function(o) { return o.value }), ["apple", "cherry", "durian"])
    }

    // An open list follows what decides its rows and its state, with no reopening.
    function test_openListFollows_data() {
        return [
            { tag: "a pick leaves a hiding list", props: { mode: "multiple", hide: true },
              change: (select) => { select.setValue(["cherry"]) }, rows: ["apple", "banana", "durian"] },
            { tag: "an unpick comes back", props: { mode: "multiple", hide: true, defaultValue: ["apple"] },
              change: (select) => { select.clearValue() }, rows: ["apple", "banana", "cherry", "durian"] },
            { tag: "hide switched on", props: { mode: "multiple", defaultValue: ["apple"] },
              change: (select) => { select.hide = true }, rows: ["banana", "cherry", "durian"] },
            { tag: "a relabel joins the filter", props: { mode: "searchable" }, typed: "pl",
              change: (select) => { select.options[1].label = "Plantain" }, rows: ["apple", "banana"] },
            { tag: "a revalued row leaves the filter", props: { mode: "searchable" }, typed: "che",
              change: (select) => { select.options[2].label = ""; select.options[2].value = "kiwi" }, rows: [],
              empty: true },
            { tag: "rows written", props: {},
              change: (select) => { select.options = [select.options[3], select.options[0]] }, rows: ["durian", "apple"] },
            { tag: "no row leaves the view for the empty state", props: {},
              change: (select) => { select.options = [] }, rows: [], empty: true },
            { tag: "told empty", props: {}, change: (select) => { select.empty = true },
              rows: ["apple", "banana", "cherry", "durian"], empty: true },
            { tag: "loading", props: {}, change: (select) => { select.loading = true },
              rows: ["apple", "banana", "cherry", "durian"], spinner: true },
        ]
    }

    function test_openListFollows(data) {
        const select = make(data.props)
        select.setFocus()
        if (data.typed)
            typeText(data.typed)
        else
            select.openDropdown()
        verify(select.__open)
        const body = list(select).view.parent
        data.change(select)
        compare(list(select).rows.map(o => o.value), data.rows)
        compare(list(select).showEmpty, !!data.empty)
        compare(list(select).view.visible, !data.empty && !data.spinner)
        const spinner = Find.childWhere(body, item => item.hasOwnProperty("spinnerSize"))
        compare(spinner !== null && spinner.visible, !!data.spinner)
        const empty = Find.childWhere(body, item => item.objectName === "empty-text")
        compare(empty !== null && empty.visible, !!data.empty)
        let shown = null
        for (let i = 0; i < body.children.length; ++i)
            shown = body.children[i].visible ? body.children[i] : shown
        const height = data.spinner ? select.controlHeight : data.empty ? shown.implicitHeight
                                                                      : data.rows.length * select.controlHeight
        tryCompare(body, "implicitHeight", height)
        verify(select.__open, "still open")
    }

    // --- guards, validity, opening ---

    function test_guards_data() {
        return [
            { tag: "disabled", disabled: true },
            { tag: "readonly", readonly: true },
        ]
    }

    function test_guards(data) {
        const select = make({ mode: "multiple", clearable: true, defaultValue: ["apple"],
                              disabled: !!data.disabled, readonly: !!data.readonly })
        select.openDropdown()
        mouseClick(select.__box)
        select.setFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Backspace)
        typeText("b")
        compare(select.__open, false)
        compare(openedSpy.count, 0)
        select.clearValue()
        compare(clearedSpy.count, 0)
        compare(select.value, ["apple"])
        compare(removedSpy.count + selectedSpy.count + inputSpy.count, 0)
        const mark = Find.childNamed(select, "clearMark")
        verify(!mark || !mark.visible, "no clear mark")
        const tag = Find.childWhere(select, function(item) { return item.hasOwnProperty("removable") && item.text === "Apple" })
        compare(tag.removable, !data.readonly, "tags lose their remove mark while readonly")
        compare(select.__editor.activeFocus, !data.disabled, "a disabled select takes no focus")
    }

    // A select that turns disabled or read-only while its list is open closes the
    // list: its rows would offer picks that are no longer taken.
    function test_lockedWhileOpen_data() {
        return [
            { tag: "disabled", flag: "disabled" },
            { tag: "readonly", flag: "readonly" },
            { tag: "multiple, disabled", flag: "disabled", mode: "multiple" },
            { tag: "multiple, readonly", flag: "readonly", mode: "multiple" }
        ]
    }

    function test_lockedWhileOpen(data) {
        const select = make({ mode: data.mode || "default" })
        mouseClick(select.__box)
        verify(select.__open)
        select[data.flag] = true
        tryVerify(function() { return !select.__open }, 1000, "the list closed")
        verify(!list(select).popup.visible)
        compare(select.__editor.activeFocus, data.flag === "readonly", "only a read-only select keeps the focus")
        select[data.flag] = false
        select.openDropdown()
        verify(select.__open, "and opens again")
    }

    function test_openedOnce_data() {
        return [
            { tag: "openDropdown", how: "method" },
            { tag: "click", how: "click" },
            { tag: "ArrowDown", how: "key" },
        ]
    }

    function test_openedOnce(data) {
        const select = make()
        if (data.how === "method")
            select.openDropdown()
        else if (data.how === "click")
            mouseClick(select.__box)
        else {
            select.setFocus()
            keyClick(Qt.Key_Down)
        }
        verify(select.__open)
        compare(list(select).popup.width, select.width, "as wide as the box")
        compare(select.__highlight, 0, "the first row is highlighted")
        select.openDropdown()
        compare(openedSpy.count, 1, "already open: ignored")
        select.closeDropdown()
        verify(!select.__open)
        compare(select.value, "")
    }

    function test_validity_data() {
        return [
            { tag: "optional empty", props: {}, status: "" },
            { tag: "required empty", props: { required: true }, status: "valueMissing" },
            { tag: "required empty list", props: { required: true, mode: "multiple" }, status: "valueMissing" },
            { tag: "required filled list", props: { required: true, mode: "multiple", defaultValue: ["apple"] }, status: "" },
            { tag: "status error stays valid", props: { status: "error" }, status: "" },
            { tag: "required disabled", props: { required: true, disabled: true }, status: "" },
            { tag: "required readonly", props: { required: true, readonly: true }, status: "" },
        ]
    }

    function test_validity(data) {
        const select = make(data.props)
        compare(select.getStatus(), data.status)
        compare(select.checkValidity(), data.status === "")
        compare(select.invalid, false, "nothing shows before a touch")
        compare(select.reportValidity(), data.status === "")
        compare(select.invalid, data.status !== "")
        select.setCustomError()
        compare(select.getStatus(), data.props.disabled || data.props.readonly ? "" : "custom")
        select.clearCustomError()
        compare(select.getStatus(), data.status)
    }

    // --- looks and accessibility ---

    function test_sizes_data() {
        return [
            { tag: "small", size: "small", height: 24 },
            { tag: "medium", size: "medium", height: 32 },
            { tag: "large", size: "large", height: 40 },
            { tag: "unknown", size: "huge", height: 32 },
        ]
    }

    function test_sizes(data) {
        const select = make({ size: data.size })
        compare(select.__box.height, data.height)
        const multi = make({ size: data.size, mode: "multiple", defaultValue: ["apple"] })
        compare(multi.__box.height, data.height, "one line of tags fits the box")
        const tag = Find.childWhere(multi, function(item) { return item.hasOwnProperty("removable") && item.text === "Apple" })
        compare(tag.size, multi.iconSize, "tags follow the size")
    }

    function test_tones_data() {
        return [
            { tag: "enabled", props: {}, steps: [], border: "formBorderEnabled", icon: "formIconEnabled" },
            { tag: "open", props: {}, steps: ["open"], border: "formBorderActive", icon: "formIconActive" },
            { tag: "focused", props: {}, steps: ["focus"], border: "formBorderFocus", icon: "formIconFocus" },
            { tag: "focused, opened", props: {}, steps: ["focus", "open"], border: "formBorderActive", icon: "formIconActive" },
            { tag: "focused, opened, closed", props: {}, steps: ["focus", "open", "close"], border: "formBorderFocus",
              icon: "formIconFocus" },
            { tag: "opened, closed", props: {}, steps: ["open", "close"], border: "formBorderEnabled", icon: "formIconEnabled" },
            { tag: "error before open", props: { status: "error" }, steps: ["open"], border: "formBorderError" },
            { tag: "readonly before error", props: { status: "error", readonly: true }, steps: [], border: "formBorderReadonly" },
            { tag: "disabled first", props: { status: "error", readonly: true, disabled: true }, steps: [], border: "formBorderDisabled" },
        ]
    }

    function test_tones(data) {
        Theme.scheme = "dark"
        const select = make(data.props)
        for (const step of data.steps) {
            if (step === "focus")
                select.setFocus()
            else if (step === "open")
                select.openDropdown()
            else
                select.closeDropdown()
        }
        if (data.steps.indexOf("close") >= 0)
            tryCompare(list(select).popup, "visible", false)
        compare(select.__box.border.color, Theme.select[data.border])
        if (data.icon)
            compare(select.__arrow.color, Theme.select[data.icon])
        Theme.scheme = "light"
        compare(select.__box.border.color, Theme.select[data.border], "follows the scheme")
        if (data.icon)
            compare(select.__arrow.color, Theme.select[data.icon], "follows the scheme")
    }

    readonly property string squareGlyph: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M0 0h24v24H0z"/></svg>'

    function useSquareChevron() {
        verify(Icons.registerPack(JSON.stringify({
            format: "kyrane.icon-pack", schema: 1, id: "test.chevron", version: "1.0.0", title: "Test chevron",
            publisher: "Tests", license: "CC0",
            icons: [{ key: "select/angle-down", mode: "monochrome", svg: testCase.squareGlyph }]
        })).ok)
        verify(Icons.usePack("test.chevron").ok)
    }

    // The chevron is the registry's glyph at the field's icon size, tinted with the
    // field's icon tone: made with a pack active, a pack used or dropped while it shows.
    function test_chevron_data() {
        return [
            { tag: "small", size: "small", pixels: 14, pack: "" },
            { tag: "medium", size: "medium", pixels: 16, pack: "" },
            { tag: "large", size: "large", pixels: 18, pack: "" },
            { tag: "pack active when made", size: "small", pixels: 14, pack: "before" },
            { tag: "pack used while shown", size: "large", pixels: 18, pack: "after" },
        ]
    }

    function test_chevron(data) {
        if (data.pack === "before")
            useSquareChevron()
        const select = make({ size: data.size })
        if (data.pack === "after")
            useSquareChevron()
        const picture = findChild(select.__arrow, "chevron-image")
        compare(picture.source, Icons.selectAngleDown)
        compare(picture.sourceSize, Qt.size(data.pixels, data.pixels))
        tryCompare(picture, "status", Image.Ready)
        compare(picture.color, Theme.select.formIconEnabled)
        compare(Qt.size(select.__arrow.width, select.__arrow.height), Qt.size(data.pixels, data.pixels))
        if (data.pack !== "") {
            const centre = select.__arrow.mapToItem(select, data.pixels / 2, data.pixels / 2)
            tryVerify(() => !Qt.colorEqual(grabImage(select).pixel(centre.x, centre.y), select.__box.color), 2000,
                      "the pack's square glyph is drawn")
            Icons.unloadPack("test.chevron")
            compare(picture.source, Icons.selectAngleDown, "back to the built-in glyph")
        }
        select.openDropdown()
        compare(select.__arrow.rotation, 180)
    }

    function test_focusRing_data() {
        return [
            { tag: "focused", props: {}, open: false, ring: true },
            { tag: "open without focus", props: {}, open: true, ring: true },
            { tag: "readonly", props: { readonly: true }, open: false, ring: false },
        ]
    }

    function test_focusRing(data) {
        const select = make(data.props)
        if (data.open)
            select.openDropdown()
        else
            select.setFocus()
        compare(select.hasFocus, true)
        const ring = Find.childNamed(select.__box, "focusRing")
        compare(ring !== null && ring.visible, data.ring)
        if (data.ring)
            compare(ring.border.color, Theme.select.formFocusoutline)
        elsewhere.forceActiveFocus()
        select.closeDropdown()
        compare(select.hasFocus, false)
        verify(!ring || !ring.visible)
    }

    // `value` is derived; a host that writes it anyway gets what setValue would give.
    function test_hostValueWrite() {
        const select = make({ mode: "multiple" })
        select.value = ["cherry", "kiwi"]
        compare(select.value, ["cherry"])
        compare(selectedSpy.count, 0)
    }

    function test_motion() {
        const select = make()
        select.openDropdown()
        compare(list(select).popup.enter, null, "no transition under reduced motion")
        compare(list(select).grow, 1)
        const surface = list(select).popup.contentItem.parent
        compare(surface.transform.length, 1, "the surface and its content grow as one")
        verify(surface.transform[0] === list(select).growScale)
        compare(list(select).growScale.origin.y, 0, "a list below the box grows from its top")
        select.closeDropdown()
        Theme.reducedMotion = false
        select.openDropdown()
        verify(list(select).popup.enter !== null)
        tryCompare(list(select), "grow", 1)
        tryCompare(list(select).popup, "opened", true)
    }

    function test_accessibility() {
        const select = make({ label: "Fruit", defaultValue: "banana" })
        compare(select.__editor.Accessible.role, Accessible.ComboBox)
        compare(select.__editor.Accessible.name, "Fruit")
        compare(select.__editor.Accessible.description, "Banana")
        select.openDropdown()
        const view = list(select).view
        compare(view.Accessible.role, Accessible.List)
        const row = view.itemAtIndex(1)
        compare(row.Accessible.role, Accessible.ListItem)
        compare(row.Accessible.name, "Banana")
        compare(row.Accessible.selected, true)
        compare(view.itemAtIndex(3).Accessible.selectable, false)
    }

    // The box's text is made only once there is a placeholder or a pick to show,
    // and from then on shows the pick's label, or the placeholder while nothing is picked.
    function test_boxTextMadeWhenNeeded_data() {
        return [
            { tag: "single pick", props: {}, pick: "banana", shows: "Banana", afterClear: "" },
            { tag: "placeholder first", props: { placeholder: "Pick a fruit" }, before: "Pick a fruit",
              pick: "cherry", shows: "Cherry", afterClear: "Pick a fruit" },
            { tag: "multiple placeholder", props: { mode: "multiple", placeholder: "Pick fruits" }, before: "Pick fruits",
              pick: ["apple"], shows: "", afterClear: "Pick fruits" }
        ]
    }

    function test_boxTextMadeWhenNeeded(data) {
        const select = make(data.props)
        const texts = () => {
            const found = []
            for (let i = 0; i < select.__box.children.length; ++i) {
                const item = select.__box.children[i]
                if (item instanceof Text)
                    found.push(item)
            }
            return found
        }
        const shown = () => texts().filter(item => item.visible).map(item => item.text)
        if (data.before === undefined)
            compare(texts().length, 0, "no text while there is nothing to show")
        else
            compare(shown(), [data.before])
        select.setValue(data.pick)
        compare(shown(), data.shows === "" ? [] : [data.shows])
        select.clearValue()
        compare(shown(), data.afterClear === "" ? [] : [data.afterClear])
    }

    // Labels are plain text in the box and in the list.
    function test_plainLabels() {
        const select = make()
        const option = optionComponent.createObject(select, { value: "x", label: "<i>odd</i>" })
        select.options = [option]
        select.setValue("x")
        const shown = Find.childWhere(select.__box, function(item) { return item.text === "<i>odd</i>" && item.visible })
        verify(shown)
        compare(shown.textFormat, Text.PlainText)
        select.openDropdown()
        const rowText = Find.childWhere(list(select).view.itemAtIndex(0), function(item) { return item.text === "<i>odd</i>" })
        compare(rowText.textFormat, Text.PlainText)
    }
}
