import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Form
import Kyrane.Core.Templates
import Kyrane.Core.Autocomplete

// KyAutocomplete: matching and row text, the value step, refilters and the
// highlight, keys and pointer, triggers, debounce, the list's height,
// validity and the visual state.
TestCase {
    id: testCase
    name: "Autocomplete"
    width: 640
    height: 640
    visible: true
    when: windowShown

    readonly property var cities: ["Seoul", "Busan", "Incheon", "Daegu", "Daejeon", "Gwangju", "Suwon", "Ulsan", "Sejong"]

    Component {
        id: fieldComponent

        KyAutocomplete {
            width: 240
        }
    }

    Component {
        id: formComponent

        KyForm {
            readonly property KyAutocomplete field: formField

            Column {
                KyAutocomplete { id: formField; name: "city"; width: 240 }
            }
        }
    }

    Rectangle { id: elsewhere; x: 560; y: 600; width: 40; height: 20; activeFocusOnTab: true }

    SignalSpy { id: changedSpy; signalName: "changed" }
    SignalSpy { id: selectedSpy; signalName: "selected" }
    SignalSpy { id: submittedSpy; signalName: "submitted" }
    SignalSpy { id: invalidSpy; signalName: "invalid" }

    function init() {
        Theme.reducedMotion = true
        elsewhere.forceActiveFocus()
        // Away from the lists: a row that opens under the pointer takes the highlight.
        mouseMove(elsewhere, 1, 1)
    }

    function cleanup() {
        Theme.reducedMotion = false
        for (const spy of [changedSpy, selectedSpy, submittedSpy, invalidSpy]) {
            spy.clear()
            spy.target = null
        }
    }

    function make(props) {
        const field = createTemporaryObject(fieldComponent, testCase,
                                            Object.assign({ x: 20, y: 20, source: testCase.cities }, props || {}))
        verify(field)
        changedSpy.target = field
        selectedSpy.target = field
        return field
    }

    function makeInForm(props) {
        const form = createTemporaryObject(formComponent, testCase, { x: 20, y: 20 })
        verify(form)
        const field = form.field
        field.source = testCase.cities
        for (const key in props || {})
            field[key] = props[key]
        changedSpy.target = field
        selectedSpy.target = field
        submittedSpy.target = form
        invalidSpy.target = form
        return field
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function popupOf(field) {
        return field.__list.popup
    }

    function values(spy) {
        return spy.signalArguments.map(function(args) { return args[0].value })
    }

    // --- matching and row text ---

    function test_filter_data() {
        return [
            { tag: "empty query keeps all in order", text: "", cs: false, source: ["b", "a", "b"], result: ["b", "a", "b"] },
            { tag: "any position, source order", text: "e", cs: false, source: ["Seoul", "Busan", "Daejeon", "Incheon"], result: ["Seoul", "Daejeon", "Incheon"] },
            { tag: "case folded", text: "se", cs: false, source: ["Seoul", "Busan", "Sejong"], result: ["Seoul", "Sejong"] },
            { tag: "case sensitive", text: "se", cs: true, source: ["Seoul", "Busan", "Sejong"], result: [] },
            { tag: "duplicates kept", text: "a", cs: false, source: ["Ana", "Ana"], result: ["Ana", "Ana"] },
            { tag: "non-strings as text", text: "1", cs: false, source: [1, 21, 3, null], result: ["1", "21"] },
        ]
    }

    function test_filter(data) {
        const field = make({ caseSensitive: data.cs, source: data.source })
        compare(field.filter(data.text), data.result)
    }

    // A source that is no list, or claims more entries than any list has, is
    // an empty list: focusing lists nothing, no row reads "undefined", no key
    // warns, and a billion-long array-like is refused at once.
    function test_sourceThatIsNoList_data() {
        return [
            { tag: "number", source: 42 },
            { tag: "record", source: {} },
            { tag: "date", source: new Date(2024, 0, 2) },
            { tag: "text", source: "Seoul" },
            { tag: "null", source: null },
            { tag: "function", source: function(a) { return a } },
            { tag: "no prototype", source: Object.create(null) },
            { tag: "huge array-like", source: { length: 1e9, 0: "x" } },
            { tag: "sparse list of a billion", source: Object.defineProperty([], "length", { value: 1e9 }) },
            { tag: "throwing length", source: Object.defineProperty({}, "length", { get: function() { throw 1 } }) }
        ]
    }

    function test_sourceThatIsNoList(data) {
        const begun = Date.now()
        const field = make()
        field.source = data.source
        field.setFocus()
        tryVerify(function() { return field.open })
        compare(field.filteredList, [])
        compare(field.filter(""), [])
        compare(field.filter("a"), [])
        keyClick(Qt.Key_Down)
        keyClick("a")
        keyClick(Qt.Key_Return)
        compare(field.filteredList, [])
        compare(field.value, "a")
        verify(Date.now() - begun < 3000, "took " + (Date.now() - begun) + " ms")
    }

    // An array-like of a sane length is a list.
    function test_arrayLikeSource() {
        const field = make({ source: { length: 2, 0: "Seoul", 1: "Busan" } })
        compare(field.filter("s"), ["Seoul", "Busan"])
    }

    // Entries, queries and picks with no text (a list that holds itself, a
    // throwing toString, a record with no prototype) are bad input: an entry
    // is left out, a query matches nothing, a pick leaves the field empty.
    function test_hostileEntries_data() {
        return Hostile.rows()
    }

    function test_hostileEntries(data) {
        const bad = Hostile.hasNoText(data.tag)
        // Written after creation: createObject copies its initial values through variants.
        const field = make({ highlightMatches: true })
        field.source = ["Seoul", data.value, "Busan"]
        field.setFocus()
        tryVerify(function() { return field.open })
        compare(field.filteredList.length, bad ? 2 : 3)
        compare(field.filter("bus"), ["Busan"])
        compare(field.filter(data.value), bad ? [] : field.filter(String(data.value)))
        compare(field.markup(data.value), bad ? "" : field.escapeMarkup(String(data.value)))
        field.value = data.value
        compare(field.value, bad ? "" : String(data.value))
        compare(field.text, field.value)
        compare(field.markup("Seoul"), "Seoul")
        field.pick(data.value)
        compare(field.value, bad ? "" : String(data.value))
        compare(selectedSpy.count, 1)
        field.source = data.value
        compare(field.filter(""), data.tag === "cyclic list" ? ["a"] : [])
        // A step, and a suggestion list the host writes, of that value: the highlight
        // stays, and the open list lays out its rows without a throw or a crash.
        field.source = ["Seoul", "Busan"]
        field.value = ""
        field.refilter()
        verify(field.open)
        compare(field.activeIndex, 0)
        field.moveActive(data.value)
        compare(field.activeIndex, 0)
        field.filteredList = data.value
        wait(0)
        field.moveActive(1)
        field.acceptKey()
        compare(field.text, field.value)
    }

    function test_markup_data() {
        return [
            { tag: "prefix in bold", text: "se", item: "Seoul", highlight: true, cs: false, result: "<b>Se</b>oul" },
            { tag: "first occurrence only", text: "e", item: "Daejeon", highlight: true, cs: false, result: "Da<b>e</b>jeon" },
            { tag: "ampersand escaped first", text: "&", item: "R&D", highlight: true, cs: false, result: "R<b>&amp;</b>D" },
            { tag: "angle brackets shown as written", text: "b", item: "<b>x</b>", highlight: true, cs: false, result: "&lt;<b>b</b>&gt;x&lt;/b&gt;" },
            { tag: "no match", text: "zz", item: "A<B", highlight: true, cs: false, result: "A&lt;B" },
            { tag: "highlight off", text: "se", item: "Seoul & co", highlight: false, cs: false, result: "Seoul &amp; co" },
            { tag: "case sensitive miss", text: "se", item: "Seoul", highlight: true, cs: true, result: "Seoul" },
        ]
    }

    function test_markup(data) {
        const field = make({ highlightMatches: data.highlight, caseSensitive: data.cs, value: data.text })
        compare(field.markup(data.item), data.result)
        compare(field.escapeMarkup("a&b<c>"), "a&amp;b&lt;c&gt;")
    }

    // --- value step ---

    function test_value_data() {
        return [
            { tag: "number", value: 5, text: "5", changes: ["5"] },
            { tag: "null reads as empty", value: null, text: "", changes: [""] },
            { tag: "undefined reads as empty", value: undefined, text: "", changes: [""] },
            { tag: "string", value: "Seoul", text: "Seoul", changes: ["Seoul"] },
        ]
    }

    function test_value(data) {
        const field = make({ value: "x" })
        compare(changedSpy.count, 0)
        field.value = data.value
        compare(field.value, data.text)
        compare(field.text, data.text)
        compare(field.__editor.text, data.text)
        compare(values(changedSpy), data.changes)
    }

    function test_creationIsSilent() {
        const field = make({ value: "Busan" })
        compare(field.__editor.text, "Busan")
        compare(changedSpy.count, 0)
        compare(field.activeIndex, -1)
        compare(field.filteredList, [])
        compare(field.open, false)
    }

    // A highlight declared with the field ends as when the same members are written
    // once it is made, where assigning the source refilters while the text is still
    // empty and clamps it: creation makes no suggestions, so one past their end is
    // none. A highlight within suggestions the host gives is kept. Focus then
    // refilters as always.
    function test_declaredHighlight_data() {
        const forms = [
            { tag: "source and text", members: { activeIndex: 0, min: 1, source: ["Seoul", "Busan", "Daegu"], value: "Bu" },
              index: -1, list: [], focused: [0, ["Busan"]] },
            { tag: "within the suggestions given", members: { filteredList: ["Seoul", "Busan"], activeIndex: 1 },
              index: 1, list: ["Seoul", "Busan"], focused: [-1, []] }
        ]
        const rows = []
        for (const way of Declare.ways) {
            for (const form of forms)
                rows.push(Object.assign({}, form, { tag: way + ", " + form.tag, way: way }))
        }
        return rows
    }

    function test_declaredHighlight(data) {
        const field = Declare.make(testCase, "import Kyrane.Core.Autocomplete", "KyAutocomplete", "width: 240",
                                   data.members, data.way)
        verify(field)
        compare(field.activeIndex, data.index)
        compare(field.filteredList, data.list)
        field.setFocus()
        compare([field.activeIndex, field.filteredList], data.focused)
    }

    function test_typingEmitsEveryText() {
        const field = make()
        field.setFocus()
        typeText("Bu")
        compare(values(changedSpy), ["B", "Bu"])
        compare(field.typed, true)
        compare(field.filteredList, ["Busan"])
        verify(field.open)
    }

    // --- refilters and the highlight ---

    function test_focusTriggerListsAll() {
        const field = make()
        field.setFocus()
        verify(field.open)
        compare(field.filteredList, testCase.cities)
        compare(field.activeIndex, 0)
        keyClick(Qt.Key_Return)
        compare(field.value, "Seoul")
        compare(selectedSpy.count, 1)
        verify(!field.open)
    }

    function test_refilterClamps_data() {
        return [
            { tag: "kept while the list is long enough", start: 2, typed: "e", index: 2 },
            { tag: "clamped to the last row", start: 2, typed: "se", index: 1 },
            { tag: "none left", start: 2, typed: "zz", index: -1 },
        ]
    }

    function test_refilterClamps(data) {
        const field = make()
        field.setFocus()
        field.activeIndex = data.start
        typeText(data.typed)
        compare(field.activeIndex, data.index)
    }

    function test_wrappingKeys() {
        const field = make({ source: ["Seoul", "Busan", "Incheon"] })
        field.setFocus()
        compare(field.activeIndex, 0)
        keyClick(Qt.Key_Up)
        compare(field.activeIndex, 2)
        keyClick(Qt.Key_Down)
        compare(field.activeIndex, 0)
        keyClick(Qt.Key_Down)
        compare(field.activeIndex, 1)
        keyClick(Qt.Key_Escape)
        verify(!field.open)
        keyClick(Qt.Key_Down)
        verify(field.open)
        compare(field.activeIndex, 1)
    }

    function test_enterPicks() {
        const field = make()
        field.setFocus()
        typeText("bu")
        changedSpy.clear()
        let order = []
        field.changed.connect(function() { order.push("changed") })
        field.selected.connect(function() { order.push("selected") })
        keyClick(Qt.Key_Return)
        compare(order, ["changed", "selected"])
        compare(field.value, "Busan")
        compare(selectedSpy.signalArguments[0][0].value, "Busan")
        verify(!field.open)
        // The same text again: selected without changed.
        field.pick("Busan")
        compare(order, ["changed", "selected", "selected"])
    }

    function test_enterSubmits_data() {
        return [
            { tag: "no match", props: {}, typed: "zz" },
            { tag: "read-only", props: { readonly: true, value: "Seoul" }, typed: "" },
        ]
    }

    function test_enterSubmits(data) {
        const field = makeInForm(data.props)
        field.setFocus()
        typeText(data.typed)
        if (data.typed !== "") {
            verify(field.open)
            compare(field.filteredList, [])
            verify(Find.childNamed(popupOf(field).contentItem, "emptyRow").visible)
        } else {
            verify(!field.open)
        }
        keyClick(Qt.Key_Return)
        compare(submittedSpy.count, 1)
        compare(selectedSpy.count, 0)
    }

    function test_enterOutsideFormDoesNothing() {
        const field = make()
        field.setFocus()
        typeText("zz")
        keyClick(Qt.Key_Return)
        compare(field.value, "zz")
        compare(selectedSpy.count, 0)
    }

    // The field takes these keys even when they change nothing, but Escape
    // with no list to close goes on to the item (or layer) around it.
    function test_keysConsumed_data() {
        return [
            { tag: "Escape with the list closed", key: Qt.Key_Escape, open: false, seen: 1 },
            { tag: "Escape with the list open", key: Qt.Key_Escape, open: true, seen: 0 },
            { tag: "Down with nothing to show", key: Qt.Key_Down, open: false, seen: 0 },
            { tag: "Return outside a form", key: Qt.Key_Return, open: false, seen: 0 },
        ]
    }

    function test_keysConsumed(data) {
        const host = createTemporaryQmlObject("import QtQuick; Item { property int seen: 0; Keys.onPressed: seen++ }", testCase)
        const field = createTemporaryObject(fieldComponent, host, { source: data.open ? ["Seoul"] : [],
                                                                     trigger: data.open ? "focus" : "input" })
        field.setFocus()
        compare(field.open, data.open)
        keyClick(data.key)
        compare(host.seen, data.seen)
        verify(!field.open)
    }

    // The list closes as the field turns read-only or disabled, and no row is
    // picked then, by Enter or a tap: the user may not change the value.
    function test_noPickWhenLocked_data() {
        return [
            { tag: "read-only, Enter", flag: "readonly", way: "enter" },
            { tag: "read-only, a tap on a row", flag: "readonly", way: "tap" },
            { tag: "disabled, Enter", flag: "disabled", way: "enter" },
            { tag: "disabled, a tap on a row", flag: "disabled", way: "tap" },
        ]
    }

    function test_noPickWhenLocked(data) {
        const field = make({ source: ["Seoul", "Busan", "Incheon"] })
        field.setFocus()
        verify(field.open)
        const view = field.__list.view
        waitForRendering(view)
        keyClick(Qt.Key_Down)
        compare(field.activeIndex, 1)
        const row = view.mapToItem(testCase, 20, 32 + 16)
        field[data.flag] = true
        tryCompare(field, "open", false)
        if (data.way === "enter")
            keyClick(Qt.Key_Return)
        else
            mouseClick(testCase, row.x, row.y)
        // A pick from code is the host's own.
        field.acceptKey()
        compare(field.value, "")
        compare(changedSpy.count, 0)
        compare(selectedSpy.count, 0)
    }

    // While the spinner row shows, the rows behind it are neither walked nor picked.
    function test_noPickWhileLoading() {
        const field = make({ source: ["Seoul", "Busan", "Incheon"] })
        field.setFocus()
        verify(field.open)
        compare(field.activeIndex, 0)
        field.loading = true
        keyClick(Qt.Key_Down)
        compare(field.activeIndex, 0)
        keyClick(Qt.Key_Return)
        compare(field.value, "")
        compare(selectedSpy.count, 0)
        verify(field.open)
        field.loading = false
        keyClick(Qt.Key_Return)
        compare(field.value, "Seoul")
    }

    // A pick or Escape ends a refilter still waiting: the list stays closed.
    function test_pendingRefilterEnds_data() {
        return [
            { tag: "Enter", key: Qt.Key_Return, value: "Busan" },
            { tag: "Escape", key: Qt.Key_Escape, value: "bu" },
        ]
    }

    function test_pendingRefilterEnds(data) {
        const field = make({ debounceTime: 40 })
        field.setFocus()
        typeText("b")
        tryCompare(field, "filteredList", ["Busan"])
        typeText("u")
        keyClick(data.key)
        verify(!field.open)
        compare(field.value, data.value)
        // Longer than the wait: nothing reopens the list.
        const waited = createTemporaryQmlObject("import QtQuick; Timer { interval: 120; running: true }", testCase)
        tryVerify(() => !waited.running)
        verify(!field.open)
    }

    function test_inputTrigger() {
        const field = make({ trigger: "input", min: 2 })
        field.setFocus()
        verify(!field.open)
        typeText("S")
        verify(!field.open)
        typeText("e")
        verify(field.open)
        compare(field.filteredList, ["Seoul", "Sejong"])
        keyClick(Qt.Key_Backspace)
        verify(!field.open)
        typeText("e")
        elsewhere.forceActiveFocus()
        verify(!field.open)
        // Once typed, focusing again opens at once.
        field.setFocus()
        verify(field.open)
    }

    function test_debounce() {
        const field = make({ debounceTime: 30 })
        field.setFocus()
        compare(field.filteredList.length, 9)
        typeText("bu")
        // The bold follows the text at once; the rows wait.
        compare(field.filteredList.length, 9)
        compare(field.markup("Busan"), "Busan")
        field.highlightMatches = true
        compare(field.markup("Busan"), "<b>Bu</b>san")
        tryCompare(field, "filteredList", ["Busan"])
    }

    function test_popupHeight_data() {
        return [
            { tag: "three rows", source: ["a", "b", "c"], loading: false, height: 104 },
            { tag: "twelve rows scroll", source: ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"], loading: false, height: 300 },
            { tag: "loading", source: ["a", "b", "c"], loading: true, height: 40 },
        ]
    }

    function test_popupHeight(data) {
        const field = make({ source: data.source, loading: data.loading })
        field.setFocus()
        verify(field.open)
        const popup = popupOf(field)
        tryCompare(popup, "height", data.height)
        compare(popup.width, field.__box.width)
        compare(field.__list.view.width, field.__box.width - 8)
        compare(field.__list.view.visible, !data.loading)
        if (data.loading) {
            compare(field.activeIndex, 0)
            field.loading = false
            tryCompare(popup, "height", 104)
        }
    }

    function test_pointer() {
        const field = make({ source: ["Seoul", "Busan", "Incheon"] })
        field.setFocus()
        const view = field.__list.view
        waitForRendering(view)
        mouseMove(view, 20, 16)
        mouseMove(view, 20, 32 + 16)
        tryCompare(field, "activeIndex", 1)
        mouseClick(view, 20, 2 * 32 + 16)
        compare(field.value, "Incheon")
        compare(selectedSpy.count, 1)
        verify(!field.open)
        verify(field.hasFocus)
    }

    function test_assignWhileOpenKeepsRows() {
        const field = make()
        field.setFocus()
        field.value = "Busan"
        compare(changedSpy.count, 1)
        compare(field.filteredList.length, 9)
        verify(field.open)
    }

    // The candidates' texts are worked out once per list: a new list, also one of
    // the same length, is searched afresh.
    function test_sourceAssignmentRefilters() {
        const field = make()
        field.setFocus()
        field.source = ["Seoul"]
        compare(field.filteredList, ["Seoul"])
        field.source = ["Busan"]
        compare(field.filteredList, ["Busan"])
        compare(field.filter("bu"), ["Busan"])
        field.caseSensitive = true
        compare(field.filter("bu"), [])
    }

    // A source the host changes in place is read as it is now, by a keystroke
    // and by filter(): no texts kept from before the change are served.
    function test_sourceChangedInPlace_data() {
        const city = { name: "Seoul", toString: function() { return this.name } }
        return [
            { tag: "entry written", source: ["Seoul", "Busan", "Incheon"], change: list => { list[1] = "Daegu" },
              typed: "d", result: ["Daegu"] },
            { tag: "sorted", source: ["Seoul", "Busan", "Incheon"], change: list => list.sort(),
              typed: "", result: ["Busan", "Incheon", "Seoul"] },
            { tag: "one out, one in", source: ["Seoul", "Busan", "Incheon"],
              change: list => { list.splice(0, 1); list.push("Daejeon") }, typed: "d", result: ["Daejeon"] },
            { tag: "a record's text", source: [city, "Busan"], change: list => { list[0].name = "Daegu" },
              typed: "d", result: ["Daegu"] },
            { tag: "a record's place taken by a text", source: [city, "Busan"], change: list => { list[0] = "Daegu" },
              typed: "d", result: ["Daegu"] },
            { tag: "a number written", source: ["Seoul", "Busan"], change: list => { list[1] = 42 },
              typed: "4", result: ["42"] },
            { tag: "reversed", source: ["Seoul", "Busan", "Incheon"], change: list => list.reverse(),
              typed: "", result: ["Incheon", "Busan", "Seoul"] },
            { tag: "an entry made a getter", source: ["Seoul", "Busan"],
              change: list => Object.defineProperty(list, 1, { get: () => "Daegu", enumerable: true }),
              typed: "d", result: ["Daegu"] }
        ]
    }

    function test_sourceChangedInPlace(data) {
        const field = make({ source: data.source.slice() })
        field.setFocus()
        compare(field.filteredList.length, data.source.length)
        data.change(field.source)
        compare(field.filter(data.typed), data.result)
        typeText(data.typed)
        if (data.typed === "")
            field.refilter()
        compare(field.filteredList, data.result)
        // Once read again, a later write is seen as well.
        field.source[0] = "Gimhae"
        compare(field.filter("gim"), ["Gimhae"])
    }

    // A long list makes rows only for what shows.
    function test_longListMakesFewRows() {
        const many = []
        for (let i = 0; i < 2000; ++i)
            many.push("row " + i)
        const field = make({ source: many })
        field.setFocus()
        const view = field.__list.view
        tryCompare(popupOf(field), "height", 300)
        compare(view.count, 2000)
        verify(view.contentItem.children.length < 30, String(view.contentItem.children.length))
    }

    function test_blurAndValidationFocus() {
        const field = make({ required: true })
        const focusedSpy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"focused\" }", testCase)
        const bluredSpy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"blured\" }", testCase)
        focusedSpy.target = field
        bluredSpy.target = field
        field.setFocus()
        verify(field.open)
        compare(focusedSpy.count, 1)
        field.setBlur()
        verify(!field.hasFocus)
        verify(!field.open)
        compare(bluredSpy.count, 1)
        verify(field.touched)
        field.setValidationFocus()
        verify(field.hasFocus)
        verify(!field.open)
    }

    // --- validity and looks ---

    function test_status_data() {
        return [
            { tag: "valid", props: {}, status: "" },
            { tag: "required empty", props: { required: true }, status: "valueMissing" },
            { tag: "required filled", props: { required: true, value: "x" }, status: "" },
            { tag: "custom", props: { customError: true, value: "x" }, status: "custom" },
            { tag: "read-only is never invalid", props: { required: true, readonly: true, customError: true }, status: "" },
            { tag: "disabled is never invalid", props: { required: true, disabled: true }, status: "" },
        ]
    }

    function test_status(data) {
        const field = make(data.props)
        compare(field.computeStatus(), data.status)
        compare(field.getValidStatus(), data.status)
        compare(field.checkValidity(), data.status === "")
        compare(field.validationContext.min, 0)
        compare(field.validationContext.max, -1)
        compare(field.validationContext.type, "text")
    }

    function test_visualState_data() {
        return [
            { tag: "enabled", props: {}, focus: false, state: "enabled", border: "inputBorderEnabled" },
            { tag: "focus", props: {}, focus: true, state: "focus", border: "inputBorderFocus" },
            { tag: "read-only focus keeps the focus tones", props: { readonly: true }, focus: true, state: "focus", border: "inputBorderFocus" },
            { tag: "status beats focus", props: { status: "warning" }, focus: true, state: "warning", border: "inputBorderWarning" },
            { tag: "success", props: { status: "success" }, focus: false, state: "success", border: "inputBorderSuccess" },
            { tag: "unknown status shows enabled tones", props: { status: "odd" }, focus: true, state: "odd", border: "inputBorderEnabled" },
            { tag: "invalid beats status", props: { required: true, touched: true, status: "success" }, focus: false, state: "invalid", border: "inputBorderError" },
            { tag: "error status keeps validity", props: { status: "error", value: "x" }, focus: false, state: "error", border: "inputBorderError" },
            { tag: "disabled first", props: { disabled: true, required: true, touched: true }, focus: false, state: "disabled", border: "inputBorderDisabled" },
        ]
    }

    function test_visualState(data) {
        const field = make(data.props)
        if (data.focus)
            field.setFocus()
        compare(field.visualState, data.state)
        verify(Qt.colorEqual(field.borderColor, Theme.autocomplete[data.border]), String(field.borderColor))
        verify(Qt.colorEqual(field.__box.border.color, Theme.autocomplete[data.border]))
        const ring = Find.childNamed(field.__box, "focusRing")
        compare(ring !== null && ring.visible, data.focus && !field.readonly && !field.disabled)
        if (data.props.status === "error")
            verify(field.checkValidity())
    }

    function test_readonly() {
        const field = make({ readonly: true, value: "Seoul" })
        field.setFocus()
        verify(field.hasFocus)
        verify(!field.open)
        typeText("x")
        compare(field.value, "Seoul")
        keyClick(Qt.Key_Down)
        verify(!field.open)
    }

    function test_disabled() {
        const field = make({ disabled: true })
        field.setFocus()
        verify(!field.hasFocus)
        mouseMove(field.__box, 10, 10)
        compare(field.hovered, false)
        mouseClick(field.__box, 10, 10)
        verify(!field.hasFocus)
        verify(!field.open)
    }

    function test_placeholder() {
        const field = make({ placeholder: "City" })
        const placeholder = field.__placeholder
        verify(placeholder)
        verify(placeholder.visible)
        compare(placeholder.text, "City")
        field.value = "S"
        verify(!placeholder.visible)
    }
}
