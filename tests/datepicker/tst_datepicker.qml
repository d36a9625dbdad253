import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Datepicker

// KyDatepicker: start-up from strings, commits of typed text, calendar picks
// per variant, clearing, validity, looks, and focus, taps and keys.
TestCase {
    id: testCase
    name: "Datepicker"
    width: 800
    height: 700
    visible: true
    when: windowShown

    // The host counts the keys that reach it past the field.
    Component {
        id: hostComponent

        Item {
            property alias field: field
            property int escapes: 0

            width: 700
            height: 600
            Keys.onEscapePressed: escapes += 1

            KyDatepicker {
                id: field

                x: 20
                y: 20
            }

            Rectangle {
                objectName: "outside"
                x: 20
                y: 500
                width: 40
                height: 40
            }
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    // A stop of the host before the field and one after it.
    Component {
        id: stopsComponent

        Column {
            property alias before: before
            property alias after: after
            property alias slot: slot

            Rectangle { id: before; width: 10; height: 10; activeFocusOnTab: true }
            Item { id: slot; width: 400; height: 60 }
            Rectangle { id: after; width: 10; height: 10; activeFocusOnTab: true }
        }
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    // A field with a text input after it, in a plain item, a focus scope and a loader.
    Component {
        id: pairComponent

        Item {
            width: 700
            height: 600

            KyDatepicker {
                objectName: "field"
                x: 20
                y: 20
            }
            TextInput {
                objectName: "next"
                x: 20
                y: 500
                width: 100
                height: 20
                activeFocusOnTab: true
            }
        }
    }
    Component { id: scopeComponent; FocusScope { width: 700; height: 600; focus: true } }
    Component { id: loaderComponent; Loader { width: 700; height: 600; focus: true; sourceComponent: pairComponent } }

    function pair(host) {
        if (host === "item")
            return createTemporaryObject(pairComponent, testCase)
        if (host === "focus scope")
            return createTemporaryObject(pairComponent, createTemporaryObject(scopeComponent, testCase))
        const loader = createTemporaryObject(loaderComponent, testCase)
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function make(props) {
        const host = createTemporaryObject(hostComponent, testCase)
        verify(host)
        for (const key in props)
            host.field[key] = props[key]
        return host
    }

    Component { id: fieldComponent; KyDatepicker { x: 20; y: 20 } }

    function create(props) {
        const f = createTemporaryObject(fieldComponent, testCase, props || {})
        verify(f)
        return f
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function calendarOf(f) {
        verify(f.__popup, "popup made")
        return f.__popup.contentItem
    }

    function surfaceOf(f) {
        return calendarOf(f).__surface
    }

    function ymd(d) {
        return d ? [d.year, d.month, d.day] : null
    }

    function test_creation_from_strings_data() {
        return [
            { tag: "date", props: { year: "2026", month: "10", day: "9" }, text: "2026-10-09",
              record: [2026, 10, 9, 0, 0, 0] },
            { tag: "no year", props: { month: "10", day: "9" }, text: "", record: null },
            { tag: "no such day", props: { year: "2026", month: "2", day: "30" }, text: "", record: null },
            { tag: "datetime", props: { variant: "datetime", year: "2026", month: "10", day: "9", hour: "14", minute: "30" },
              text: "2026-10-09 14:30:00", record: [2026, 10, 9, 14, 30, 0] },
            { tag: "month only", props: { year: "2026", format: "yyyy-MM", mode: "month" }, text: "2026-01",
              record: [2026, 1, 1, 0, 0, 0] },
            { tag: "time takes today", props: { variant: "time", format: "hh:mm", hour: "7", minute: "0" }, text: "07:00",
              record: "today 7:0" },
            { tag: "time parts unchecked", props: { variant: "time", hour: "30" }, text: "30:00:00", record: "today 30:0" }
        ]
    }
    function test_creation_from_strings(data) {
        const before = DateUtil.today()
        const f = create(data.props)
        const after = DateUtil.today()
        const changed = spy(f, "changed")
        compare(f.startText, data.text)
        compare(child(f, "startInput").text, data.text)
        compare(f.value, data.text)
        compare(f.initialValue, f.value)
        if (data.record === null) {
            compare(f.datetime, null)
        } else if (typeof data.record === "string") {
            verify(DateUtil.sameDay(f.datetime, before) || DateUtil.sameDay(f.datetime, after))
            compare(f.datetime.hour + ":" + f.datetime.minute, data.record.split(" ")[1])
        } else {
            const d = f.datetime
            compare([d.year, d.month, d.day, d.hour, d.minute, d.second], data.record)
        }
        compare(changed.count, 0)
    }

    // A range takes the strings as its start, so text, start and validity agree.
    function test_range_created_from_strings() {
        const f = create({ variant: "range", year: "2026", month: "10", day: "9", required: true })
        compare(f.value, ["2026-10-09", ""])
        compare(ymd(f.rangestart), [2026, 10, 9])
        compare(f.rangeend, null)
        compare(f.validStatus, "valueMissing")
        compare(f.initialValue, ["2026-10-09", ""])
        const empty = create({ variant: "range" })
        compare(empty.value, ["", ""])
        compare(empty.rangestart, null)
    }

    function test_commit_data() {
        return [
            { tag: "valid text", props: {}, steps: [["start", " 2026/10/9 "]], text: "2026-10-09", events: ["2026-10-09"] },
            { tag: "unchanged valid text again", props: { year: "2026", month: "10", day: "9" },
              steps: [["start", "2026-10-09"]], text: "2026-10-09", events: ["2026-10-09"] },
            { tag: "rejected text is restored silently", props: { year: "2026", month: "10", day: "9" },
              steps: [["start", "2026-02-30"]], text: "2026-10-09", events: [] },
            { tag: "empty every time", props: {}, steps: [["start", ""], ["start", "  "]], text: "", events: ["", ""] },
            { tag: "typed time stays out of a date", props: {}, steps: [["start", "2026-10-09 14:30"]], text: "2026-10-09",
              events: ["2026-10-09"], hour: 14 },
            { tag: "datetime", props: { variant: "datetime", format: "dd/MM/yyyy hh:mm" }, steps: [["start", "09102026"]],
              text: "09/10/2026 00:00", events: ["09/10/2026 00:00"] },
            { tag: "month format rejects its own text", props: { format: "yyyy-MM", mode: "month" },
              steps: [["start", "2026-10"], ["start", "2026-10-09"]], text: "2026-10", events: ["2026-10"] },
            { tag: "time", props: { variant: "time" }, steps: [["start", "9:5"]], text: "09:05:00", events: ["09:05:00"] },
            { tag: "time rejects four digits", props: { variant: "time" }, steps: [["start", "0930"]], text: "", events: [] }
        ]
    }
    function test_commit(data) {
        const f = create(data.props)
        const changed = spy(f, "changed")
        for (const step of data.steps) {
            child(f, "startInput").text = step[1]
            f.commit(step[0], step[1])
        }
        compare(f.startText, data.text)
        compare(child(f, "startInput").text, data.text)
        compare(changed.count, data.events.length)
        for (let i = 0; i < data.events.length; ++i)
            compare(changed.signalArguments[i][0], { value: data.events[i] })
        if (data.hour !== undefined)
            compare(f.datetime.hour, data.hour)
        verify(!f.touched)
    }

    // Leaving an input, or Enter in it, with no key typed commits nothing:
    // the text shown was made from the stored record and need not read back
    // as it (a two-digit year, a time the text leaves out, a format changed
    // since). The record, the texts and the events stay as they were.
    function test_unedited_text_stays_data() {
        const day = { year: "2024", month: "5", day: "17", hour: "14", minute: "30", second: "45" }
        return [
            { tag: "a 1985 day shown dd/MM/yy", props: { format: "dd/MM/yy", year: "1985", month: "10", day: "9" },
              text: "09/10/85" },
            { tag: "a day at 14:30:45", props: day, text: "2024-05-17" },
            { tag: "read-only, a day at 14:30:45", props: Object.assign({ readonly: true }, day), text: "2024-05-17" },
            { tag: "seconds the format leaves out",
              props: Object.assign({ variant: "datetime", format: "yyyy-MM-dd hh:mm" }, day), text: "2024-05-17 14:30" },
            { tag: "a time of day to the minute", props: { variant: "time", format: "hh:mm", hour: "14", minute: "30", second: "45" },
              text: "14:30" },
            { tag: "the order of the format switched since",
              props: { format: "dd-MM-yyyy", year: "2024", month: "2", day: "1" }, later: { format: "MM-dd-yyyy" },
              text: "01-02-2024" },
            { tag: "empty", props: {}, text: "" },
            { tag: "a range", props: { variant: "range" }, range: [[2024, 5, 17], [2024, 6, 3]], text: "2024-05-17" },
        ]
    }

    function test_unedited_text_stays(data) {
        const stops = createTemporaryObject(stopsComponent, testCase)
        const f = createTemporaryObject(fieldComponent, stops.slot, data.props)
        const before = stops.before
        const next = stops.after
        if (data.range) {
            const ends = data.range.map(d => ({ year: d[0], month: d[1], day: d[2] }))
            f.applyRange(ends[0], ends[1])
        }
        for (const key in data.later || {})
            f[key] = data.later[key]
        const kept = JSON.stringify([f.datetime, f.rangestart, f.rangeend, f.startText, f.endText])
        const changed = spy(f, "changed")
        const blured = spy(f, "blured")
        before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(child(f, "startInput").activeFocus)
        keyClick(Qt.Key_Return)
        for (let i = 0; i < 10 && !next.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(next.activeFocus, "Tab leaves the field")
        for (let i = 0; i < 10 && !before.activeFocus; ++i)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(before.activeFocus, "Shift+Tab leaves it too")
        compare(JSON.stringify([f.datetime, f.rangestart, f.rangeend, f.startText, f.endText]), kept)
        compare(f.startText, data.text)
        compare(child(f, "startInput").text, data.text)
        compare(changed.count, 0)
        verify(blured.count >= 2)
        verify(f.touched)
    }

    // Only a range has an end input: a commit to it on any other field changes nothing.
    function test_commit_to_no_end_input_data() {
        return [
            { tag: "a text", text: "x" },
            { tag: "a date", text: "2024-06-03" },
            { tag: "nothing", text: "" },
        ]
    }

    function test_commit_to_no_end_input(data) {
        const f = create({ year: "2024", month: "5", day: "17" })
        const changed = spy(f, "changed")
        f.commit("end", data.text)
        compare(f.startText, "2024-05-17")
        compare(ymd(f.datetime), [2024, 5, 17])
        compare(f.endText, "")
        compare(changed.count, 0)
    }

    function test_range_commit_data() {
        return [
            { tag: "start after the end swaps", start: null, end: "2026-10-09", which: "start", text: "2026-10-20",
              pair: ["2026-10-09", "2026-10-20"], event: { mode: "start", value: "2026-10-09" } },
            { tag: "end before the start swaps", start: "2026-10-09", end: null, which: "end", text: "2026-10-01",
              pair: ["2026-10-01", "2026-10-09"], event: { mode: "end", value: "2026-10-09" } },
            { tag: "same day stays", start: "2026-10-09", end: null, which: "end", text: "2026-10-09",
              pair: ["2026-10-09", "2026-10-09"], event: { mode: "end", value: "2026-10-09" } },
            { tag: "emptied end", start: "2026-10-01", end: "2026-10-09", which: "end", text: "",
              pair: ["2026-10-01", ""], event: { mode: "end", value: "" } }
        ]
    }
    function test_range_commit(data) {
        const f = create({ variant: "range" })
        f.applyRange(DateUtil.parse("yyyy-MM-dd", "date", data.start), DateUtil.parse("yyyy-MM-dd", "date", data.end))
        const changed = spy(f, "changed")
        f.commit(data.which, data.text)
        compare(f.value, data.pair)
        compare(child(f, "startInput").text, data.pair[0])
        compare(child(f, "endInput").text, data.pair[1])
        compare(changed.count, 1)
        compare(changed.signalArguments[0][0], data.event)
    }

    // A record with a field that is no finite number, or a value that is no
    // record, is refused and changes nothing, so the range never shows
    // "NaN/NaN/NaN"; a record without date fields (an empty one) stays a
    // record with no text, as before. Nothing throws or crashes.
    function test_hostileRecords_data() {
        const rows = [
            { tag: "NaN year", record: { year: NaN, month: 10, day: 9 }, refused: true },
            { tag: "only a NaN year", record: { year: NaN }, refused: true },
            { tag: "infinite month", record: { year: 2026, month: Infinity, day: 9 }, refused: true },
            { tag: "empty record", record: {}, refused: false }
        ]
        const fieldless = ["no prototype", "throwing toString", "huge array-like"]
        for (const row of Hostile.rows()) {
            rows.push({ tag: row.tag + " as the record", record: row.value, refused: fieldless.indexOf(row.tag) < 0 })
            rows.push({ tag: row.tag + " as the year", record: { year: row.value, month: 10, day: 9 }, refused: true })
        }
        return rows
    }

    function test_hostileRecords(data) {
        const f = create({ variant: "range", format: "yyyy/MM/dd" })
        f.applyRange({ year: 2026, month: 10, day: 1 }, null)
        f.applyRange(data.record, data.record)
        compare(f.value, data.refused ? ["2026/10/01", ""] : ["", ""])
        compare(f.rangestart !== null && f.rangestart.year === 2026, data.refused)
        compare(f.rangeend === null, data.refused)

        const single = create({ format: "yyyy/MM/dd", year: "2026", month: "10", day: "9" })
        single.applyDate(data.record)
        compare(single.startText, data.refused ? "2026/10/09" : "")
        compare(ymd(single.datetime), data.refused ? [2026, 10, 9] : [undefined, undefined, undefined])
    }

    function test_hostileCommits_data() {
        return Hostile.rows()
    }

    function test_hostileCommits(data) {
        const f = create({ year: "2026", month: "10", day: "9" })
        const changed = spy(f, "changed")
        f.commit("start", data.value)
        compare(f.startText, "2026-10-09")
        compare(child(f, "startInput").text, "2026-10-09")
        compare(changed.count, 0)
        const range = create({ variant: "range" })
        range.applyRange({ year: 2026, month: 10, day: 1 }, { year: 2026, month: 10, day: 9 })
        range.commit("end", data.value)
        range.commit("start", data.value)
        compare(range.value, ["2026-10-01", "2026-10-09"])
    }

    function test_focus_opens_and_leaving_commits() {
        const host = make()
        const f = host.field
        const focused = spy(f, "focused")
        const blured = spy(f, "blured")
        const changed = spy(f, "changed")
        const input = child(f, "startInput")
        mouseClick(input)
        verify(input.activeFocus)
        compare(focused.count, 1)
        tryCompare(f, "open", true)
        verify(f.hasFocus)
        compare(f.visualState, "focus")
        input.text = "2026-02-30"
        // Tab away: the text is restored, touched and blured, the popup stays.
        keyClick(Qt.Key_Tab)
        verify(!input.activeFocus)
        compare(input.text, "")
        verify(f.touched)
        compare(blured.count, 1)
        compare(changed.count, 0)
        verify(f.open)
        verify(f.hasFocus)
        // A press outside both closes it.
        mouseClick(child(host, "outside"))
        tryCompare(f, "open", false)
        verify(!f.hasFocus)
    }

    function test_escape_closes_and_a_tap_reopens() {
        const host = make()
        const f = host.field
        const input = child(f, "startInput")
        mouseClick(input)
        tryCompare(f, "open", true)
        keyClick(Qt.Key_Escape)
        tryCompare(f, "open", false)
        verify(input.activeFocus)
        compare(host.escapes, 0)
        // With nothing to close, Escape goes on to the host.
        keyClick(Qt.Key_Escape)
        compare(host.escapes, 1)
        mouseClick(input)
        tryCompare(f, "open", true)
    }

    // Tab leaves the calendar open; Escape then closes it wherever the focus went.
    function test_escape_after_tab_away_data() {
        const rows = []
        for (const host of ["item", "focus scope", "loader"]) {
            rows.push({ tag: host + ", calendar icon", host: host, stop: "calendarIcon" })
            rows.push({ tag: host + ", next field", host: host, stop: "next" })
        }
        return rows
    }
    function test_escape_after_tab_away(data) {
        const p = pair(data.host)
        const f = child(p, "field")
        const input = child(f, "startInput")
        mouseClick(input)
        verify(input.activeFocus)
        tryCompare(f, "open", true)
        const stop = data.stop === "next" ? child(p, "next") : child(f, "calendarIcon")
        for (let i = 0; i < 4 && !stop.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(stop.activeFocus)
        verify(f.open)
        keyClick(Qt.Key_Escape)
        tryCompare(f, "open", false)
        verify(stop.activeFocus)
        // A tap on the input opens it again.
        mouseClick(input)
        tryCompare(f, "open", true)
    }

    // The calendar opens at the month of the date the field holds when it is made;
    // after that it keeps its own navigation.
    function test_month_on_opening_data() {
        return [{ tag: "initial strings", props: { year: "2024", month: "3", day: "9" }, shown: [2024, 3] },
                { tag: "set from code", date: [2023, 5, 1], shown: [2023, 5] },
                { tag: "typed", typed: "2022-07-04", shown: [2022, 7] },
                { tag: "datetime follows every date", props: { variant: "datetime" }, typed: "2021-08-02 10:00",
                  reopen: "2020-02-03 10:00", shown: [2020, 2] },
                { tag: "range opens at the start", props: { variant: "range" }, typed: "2019-11-05", shown: [2019, 11] }]
    }
    function test_month_on_opening(data) {
        // Initial strings are read when the field is made.
        const f = data.props && data.props.year ? create(data.props) : make(data.props || {}).field
        if (data.date)
            f.applyDate({ year: data.date[0], month: data.date[1], day: data.date[2], hour: 0, minute: 0, second: 0 })
        if (data.typed)
            f.commit("start", data.typed)
        f.openCalendar()
        tryCompare(f, "open", true)
        if (data.reopen) {
            f.closeCalendar()
            tryCompare(f, "open", false)
            f.commit("start", data.reopen)
            f.openCalendar()
            tryCompare(f, "open", true)
        }
        const surface = surfaceOf(f)
        const grid = f.variant === "datetime" ? child(surface, "calendar") : f.variant === "range" ? child(surface, "left") : surface
        compare([grid.currentYear, grid.currentMonth], data.shown)
        // A pick in another month is where the calendar opens next.
        if (f.variant === "date") {
            grid.pickDay({ year: data.shown[0], month: data.shown[1] + 1, day: 2, current: false })
            tryCompare(f, "open", false)
            f.openCalendar()
            tryCompare(f, "open", true)
            compare([grid.currentYear, grid.currentMonth], [data.shown[0], data.shown[1] + 1])
        }
    }

    // A field that turns read-only or disabled while its calendar is open closes it,
    // and a pick that still lands writes nothing.
    function test_locking_an_open_field_data() {
        return [{ tag: "readonly", flag: "readonly", host: "item" }, { tag: "disabled", flag: "disabled", host: "item" },
                { tag: "readonly in a focus scope", flag: "readonly", host: "focus scope" },
                { tag: "disabled in a loader", flag: "disabled", host: "loader" }]
    }
    function test_locking_an_open_field(data) {
        const p = pair(data.host)
        const f = child(p, "field")
        mouseClick(child(f, "startInput"))
        tryCompare(f, "open", true)
        const surface = surfaceOf(f)
        const at = child(surface, "grid").mapToItem(p, 16 + 32 * 3, 32 + 16 + 32 * 2)
        const changed = spy(f, "changed")
        const selected = spy(f, "selected")
        f[data.flag] = true
        tryCompare(f, "open", false)
        mouseClick(p, at.x, at.y)
        surface.pickDay({ year: 2026, month: 10, day: 5, current: true })
        compare(selected.count, 0)
        compare(f.datetime, null)
        compare(f.startText, "")
        // Disabling takes the focus, whose loss commits the empty text as any commit does.
        for (let i = 0; i < changed.count; ++i)
            compare(changed.signalArguments[i][0], { value: "" })
        f.openCalendar()
        verify(!f.open)
    }

    // A time surface made while the popup is closed opens with its values at the top.
    function test_time_columns_after_a_variant_change_while_closed_data() {
        return [{ tag: "time", variant: "time", picker: s => s }, { tag: "datetime", variant: "datetime", picker: s => child(s, "time") }]
    }
    function test_time_columns_after_a_variant_change_while_closed(data) {
        const host = make()
        const f = host.field
        f.openCalendar()
        tryCompare(f, "open", true)
        f.closeCalendar()
        tryCompare(f, "open", false)
        f.applyDate({ year: 2026, month: 10, day: 9, hour: 21, minute: 45, second: 0 })
        f.variant = data.variant
        wait(0)
        f.openCalendar()
        tryCompare(f, "open", true)
        const picker = data.picker(surfaceOf(f))
        tryVerify(() => child(picker, "minuteColumn").contentY === 45 * 28)
        compare(child(picker, "hourColumn").contentY, 21 * 28)
    }

    // The surface's border frames the whole calendar: header and footer lie inside it.
    function test_surface_encloses_the_calendar_data() {
        return [{ tag: "date", variant: "date" }, { tag: "datetime", variant: "datetime" },
                { tag: "range", variant: "range" }, { tag: "time", variant: "time" }]
    }
    function test_surface_encloses_the_calendar(data) {
        const f = make({ variant: data.variant }).field
        f.openCalendar()
        tryCompare(f, "open", true)
        const surface = f.__popup.background
        const calendar = f.__popup.contentItem
        const border = surface.borderWidth
        compare(border, 1)
        const at = calendar.mapToItem(surface, 0, 0)
        compare([at.x, at.y], [border, border])
        compare([surface.width, surface.height], [calendar.implicitWidth + 2 * border, calendar.implicitHeight + 2 * border])
        compare([calendar.width, calendar.height], [calendar.implicitWidth, calendar.implicitHeight])
    }

    // Inputs written after creation reach the box, its inputs and their hints, as no binding carries them.
    function test_box_follows_inputs_after_creation_data() {
        return [{ tag: "single", variant: "date" }, { tag: "range", variant: "range" }]
    }
    function test_box_follows_inputs_after_creation(data) {
        const f = make({ variant: data.variant }).field
        const box = child(f, "box")
        const inputs = data.variant === "range" ? [child(f, "startInput"), child(f, "endInput")] : [child(f, "startInput")]
        f.size = "large"
        compare(box.height, 40)
        for (const input of inputs) {
            compare(input.font.pixelSize, 16)
            compare(child(input, "placeholder").font.pixelSize, 16)
            compare(input.height, 40)
        }
        f.disabled = true
        compare(f.visualState, "disabled")
        compare(f.textColor, Theme.datepicker.dateTimePickerInputFieldTextDisabled4)
        for (const input of inputs) {
            verify(!input.enabled)
            compare(input.color, f.textColor)
        }
        f.disabled = false
        f.required = true
        f.touched = true
        compare(f.visualState, "invalid")
        compare(box.strokeColor, Theme.input.formFieldBorderInvaild)
        Theme.scheme = "dark"
        compare(box.strokeColor, Theme.input.formFieldBorderInvaild)
        for (const input of inputs) {
            compare(input.color, Theme.datepicker.dateTimePickerInputFieldTextEnabled)
            compare(child(input, "placeholder").color, Theme.datepicker.dateTimePickerInputPlaceholderTextEnabled)
        }
        Theme.scheme = "light"
        f.readonly = true
        for (const input of inputs)
            verify(input.readOnly)
        verify(!child(f, "calendarIcon").selectable)
        // The hint follows `format` and `placeholder`; a range's inputs keep theirs.
        f.format = "dd/MM/yyyy hh:mm"
        compare(f.displayPlaceholder, "dd/MM/yyyy")
        f.placeholder = "When?"
        compare(f.displayPlaceholder, "When?")
        compare(child(inputs[0], "placeholder").text, data.variant === "range" ? "Start date" : "When?")
    }

    // Enter commits the text and submits no form the field is in.
    Component {
        id: formComponent

        KyForm {
            property alias field: inner
            width: 400
            height: 100

            KyDatepicker { id: inner; name: "when" }
        }
    }

    function test_enter_submits_no_form() {
        const form = createTemporaryObject(formComponent, testCase)
        const submitted = spy(form, "submitted")
        const invalid = spy(form, "invalid")
        const f = form.field
        mouseClick(child(f, "startInput"))
        for (const ch of "2026-10-09")
            keyClick(ch)
        keyClick(Qt.Key_Return)
        compare(f.startText, "2026-10-09")
        compare(submitted.count + invalid.count, 0)
    }

    function test_enter_commits() {
        const host = make()
        const f = host.field
        const changed = spy(f, "changed")
        mouseClick(child(f, "startInput"))
        for (const ch of "2026/10/09")
            keyClick(ch)
        keyClick(Qt.Key_Return)
        compare(f.startText, "2026-10-09")
        compare(changed.count, 1)
    }

    function test_date_pick_closes() {
        const host = make({ })
        const f = host.field
        const changed = spy(f, "changed")
        const selected = spy(f, "selected")
        f.openCalendar()
        tryCompare(f, "open", true)
        surfaceOf(f).pickDay({ year: 2026, month: 10, day: 5, current: true })
        compare(f.startText, "2026-10-05")
        verify(f.touched)
        compare(changed.signalArguments[0][0], { value: "2026-10-05" })
        compare(selected.signalArguments[0][0].day, 5)
        tryCompare(f, "open", false)
    }

    function test_month_pick_in_month_mode() {
        const host = make({ mode: "month", format: "yyyy-MM" })
        const f = host.field
        f.openCalendar()
        tryCompare(f, "open", true)
        const day = surfaceOf(f)
        compare(day.mode, "month")
        day.pickMonth(10)
        compare(f.startText, ymd(f.datetime)[0] + "-10")
        compare(f.datetime.day, 1)
        tryCompare(f, "open", false)
    }

    function test_datetime_picks_stay_open_until_ok() {
        const host = make({ variant: "datetime" })
        const f = host.field
        const changed = spy(f, "changed")
        const selected = spy(f, "selected")
        f.openCalendar()
        tryCompare(f, "open", true)
        const surface = surfaceOf(f)
        child(surface, "calendar").pickDay({ year: 2026, month: 10, day: 9, current: true })
        child(surface, "time").pick("hour", 14)
        compare(f.startText, "2026-10-09 14:00:00")
        compare(changed.count, 2)
        compare(selected.signalArguments[1][0].closable, false)
        verify(f.open)
        surface.confirm()
        compare(changed.count, 3)
        compare(selected.signalArguments[2][0].closable, true)
        tryCompare(f, "open", false)
    }

    // A time pick fills today's date, so the record is always whole.
    function test_time_pick_fills_today() {
        const host = make({ variant: "time" })
        const f = host.field
        f.openCalendar()
        tryCompare(f, "open", true)
        const before = DateUtil.today()
        surfaceOf(f).pick("minute", 5)
        const after = DateUtil.today()
        compare(f.startText, "00:05:00")
        verify(DateUtil.sameDay(f.datetime, before) || DateUtil.sameDay(f.datetime, after))
        verify(f.open)
        surfaceOf(f).confirm()
        tryCompare(f, "open", false)
    }

    function test_range_picks_data() {
        return [{ tag: "from the start input", active: "start", events: [{ mode: "start", value: "2026-10-05" }, { mode: "start", value: "2026-10-05" }] },
                { tag: "from the end input", active: "end", events: [{ mode: "end", value: "" }, { mode: "end", value: "2026-10-09" }] }]
    }
    function test_range_picks(data) {
        const host = make({ variant: "range", required: true })
        const f = host.field
        const changed = spy(f, "changed")
        f.active = data.active
        f.openCalendar()
        tryCompare(f, "open", true)
        const range = surfaceOf(f)
        range.pick({ year: 2026, month: 10, day: 5 })
        compare(changed.signalArguments[0][0], data.events[0])
        verify(f.open)
        compare(f.validStatus, "valueMissing")
        verify(f.invalid)
        compare(f.visualState, "invalid")
        range.pick({ year: 2026, month: 10, day: 9 })
        compare(changed.signalArguments[1][0], data.events[1])
        compare(f.value, ["2026-10-05", "2026-10-09"])
        compare(f.validStatus, "")
        tryCompare(f, "open", false)
    }

    // A tap on the clear icon takes the focus from the input first: a text the
    // user typed is committed then, one shown as the field wrote it is not.
    function test_clear_icon_order_data() {
        return [
            { tag: "the text as shown", typed: "", order: ["touched", "blured", "changed \"\""] },
            { tag: "a typed text", typed: "2026/10/20",
              order: ["changed \"2026-10-20\"", "touched", "blured", "changed \"\""] },
        ]
    }

    function test_clear_icon_order(data) {
        const host = make({ })
        const f = host.field
        f.applyDate(DateUtil.parse("yyyy-MM-dd", "date", "2026-10-09"))
        const input = child(f, "startInput")
        mouseClick(input)
        tryCompare(f, "open", true)
        if (data.typed !== "") {
            input.selectAll()
            for (const ch of data.typed)
                keyClick(ch)
        }
        const order = []
        f.touchedChanged.connect(() => order.push("touched"))
        f.blured.connect(() => order.push("blured"))
        f.changed.connect(detail => order.push("changed " + JSON.stringify(detail.value)))
        // The trailing row places the clear icon when it next lays out.
        waitForRendering(f)
        mouseClick(child(f, "clearIcon"))
        compare(order, data.order)
        compare(f.value, "")
        compare(f.datetime, null)
    }

    function test_reset_and_clearAll() {
        const f = create({ year: "2026", month: "10", day: "9", required: true })
        const changed = spy(f, "changed")
        f.customError = true
        f.submitted = true
        f.reset()
        compare(changed.signalArguments[0][0], { value: "" })
        compare(f.value, "")
        verify(!f.touched && !f.submitted && !f.customError)
        const r = create({ variant: "range" })
        const rangeChanged = spy(r, "changed")
        r.applyRange({ year: 2026, month: 1, day: 1 }, { year: 2026, month: 1, day: 3 })
        r.active = "end"
        r.clearAll()
        compare(rangeChanged.signalArguments[0][0], { mode: "end", value: "" })
        compare(r.value, ["", ""])
        verify(r.touched)
    }

    // A field's own version of a method replaces the shared one for every
    // caller, the field's other methods included.
    Component {
        id: ownMethods

        KyDatepicker {
            property var calls: []

            function closeCalendar() { calls.push("closeCalendar") }
            function setFocus() { calls.push("setFocus") }
            function clearAll() { calls.push("clearAll") }
            function applyDate(d) { calls.push("applyDate " + [d.year, d.month, d.day].join("-")) }
            function computeStatus() { return required ? "own" : "" }
        }
    }

    function test_own_methods_replace_shared_ones() {
        const f = createTemporaryObject(ownMethods, testCase)
        f.setValidationFocus()
        compare(f.calls, ["setFocus", "closeCalendar"])
        f.calls = []
        f.setBlur()
        compare(f.calls, ["closeCalendar"])
        f.calls = []
        f.reset()
        compare(f.calls, ["clearAll"])
        f.calls = []
        f.commit("start", "2026-10-09")
        compare(f.calls, ["applyDate 2026-10-9"])
        f.required = true
        compare(f.validStatus, "own")
        compare(f.getStatus(), "own")
        const plain = create({})
        const changed = spy(plain, "changed")
        plain.applyDate({ year: 2026, month: 10, day: 9 })
        plain.clearAll()
        compare(plain.value, "")
        compare(changed.count, 1)
    }

    function test_validity_data() {
        return [{ tag: "required and empty", props: { required: true }, status: "valueMissing" },
                { tag: "readonly wins", props: { required: true, readonly: true }, status: "" },
                { tag: "disabled wins", props: { required: true, disabled: true }, status: "" },
                { tag: "custom before missing", props: { required: true, customError: true }, status: "custom" },
                { tag: "required with a date", props: { required: true, year: "2026" }, status: "" }]
    }
    function test_validity(data) {
        const f = create(data.props)
        compare(f.computeStatus(), data.status)
        compare(f.getStatus(), data.status)
        compare(f.detail(), { value: f.value, isValid: data.status === "", status: data.status })
    }

    // No binding carries the status: each input written after creation must still reach it.
    function test_validity_follows_inputs_data() {
        const day = { year: 2026, month: 10, day: 9 }
        return [{ tag: "required", writes: [["required", true]], status: "valueMissing" },
                { tag: "then readonly", writes: [["required", true], ["readonly", true]], status: "" },
                { tag: "then disabled", writes: [["required", true], ["disabled", true]], status: "" },
                { tag: "custom error", writes: [["customError", true]], status: "custom" },
                { tag: "custom error cleared", writes: [["required", true], ["customError", true], ["customError", false]],
                  status: "valueMissing" },
                { tag: "a date", writes: [["required", true], ["datetime", day]], status: "" },
                { tag: "date taken away", writes: [["datetime", day], ["required", true], ["datetime", null]],
                  status: "valueMissing" },
                { tag: "single date, then range", writes: [["required", true], ["datetime", day], ["variant", "range"]],
                  status: "valueMissing" },
                { tag: "range with a start only", writes: [["variant", "range"], ["required", true], ["rangestart", day]],
                  status: "valueMissing" },
                { tag: "range with both ends", writes: [["variant", "range"], ["required", true], ["rangestart", day],
                                                        ["rangeend", day]], status: "" }]
    }
    function test_validity_follows_inputs(data) {
        const f = create({})
        compare(f.validStatus, "")
        for (const [name, value] of data.writes)
            f[name] = value
        compare(f.validStatus, data.status)
        compare(f.computeStatus(), data.status)
        compare(f.valid, data.status === "")
    }

    function test_visual_state_data() {
        return [
            { tag: "enabled", props: {}, state: "enabled", bg: "dateTimePickerInputFieldBackgroundEnabled",
              border: "dateTimePickerInputFieldBorderEnabled", text: "dateTimePickerInputFieldTextEnabled" },
            { tag: "disabled", props: { disabled: true }, state: "disabled", bg: "dateTimePickerInputFieldBackgroundDisabled",
              border: "dateTimePickerInputFieldBorderDisabled", text: "dateTimePickerInputFieldTextDisabled4" },
            { tag: "readonly", props: { readonly: true }, state: "readonly", bg: "dateTimePickerInputFieldBackgroundReadonly",
              border: "dateTimePickerInputFieldBorderReadonly", text: "dateTimePickerInputFieldTextReadonly" },
            { tag: "invalid", props: { required: true, touched: true }, state: "invalid", bg: "dateTimePickerInputFieldBackgroundEnabled",
              border: "invalid", text: "dateTimePickerInputFieldTextEnabled" }
        ]
    }
    function test_visual_state(data) {
        const f = create(data.props)
        compare(f.visualState, data.state)
        compare(f.backgroundColor, Theme.datepicker[data.bg])
        compare(f.borderColor, data.border === "invalid" ? Theme.input.formFieldBorderInvaild : Theme.datepicker[data.border])
        compare(f.textColor, Theme.datepicker[data.text])
        compare(child(f, "box").strokeColor, f.borderColor)
    }

    // Hover, then focus: the ring shows with focus and the tokens follow the state.
    function test_hover_then_focus() {
        const host = make()
        const f = host.field
        const box = child(f, "box")
        mouseMove(box, box.width / 2, box.height / 2)
        tryCompare(f, "hovered", true)
        compare(f.visualState, "hover")
        compare(f.borderColor, Theme.datepicker.dateTimePickerInputFieldBorderHover)
        f.setFocus()
        compare(f.visualState, "focus")
        compare(f.backgroundColor, Theme.datepicker.dateTimePickerInputFieldBackgroundFocus)
        mouseMove(child(host, "outside"))
        tryCompare(f, "hovered", false)
        compare(f.visualState, "focus")
    }

    function test_readonly_and_disabled_open_nothing() {
        const host = make({ readonly: true, year: "" })
        const f = host.field
        f.applyDate(DateUtil.parse("yyyy-MM-dd", "date", "2026-10-09"))
        const changed = spy(f, "changed")
        const input = child(f, "startInput")
        mouseClick(input)
        verify(input.activeFocus)
        f.openCalendar()
        verify(!f.open)
        // Never shown while read-only, so never made either.
        const clear = findChild(f, "clearIcon")
        verify(!clear || !clear.visible)
        verify(!child(f, "calendarIcon").selectable)
        // Leaving commits nothing: the text is as the field wrote it.
        f.setBlur()
        compare(changed.count, 0)
        compare(f.startText, "2026-10-09")
        f.readonly = false
        f.disabled = true
        f.setFocus()
        verify(!input.activeFocus)
        f.openCalendar()
        verify(!f.open)
        mouseMove(child(f, "box"))
        verify(!f.hovered)
    }

    function test_setValidationFocus_and_setBlur() {
        const host = make()
        const f = host.field
        const focused = spy(f, "focused")
        f.setValidationFocus()
        compare(focused.count, 1)
        verify(child(f, "startInput").activeFocus)
        verify(!f.open)
        f.openCalendar()
        tryCompare(f, "open", true)
        f.setBlur()
        verify(!child(f, "startInput").activeFocus)
        tryCompare(f, "open", false)
    }

    function test_placeholders_data() {
        return [{ tag: "date", props: {}, hint: "yyyy-MM-dd" }, { tag: "datetime", props: { variant: "datetime" }, hint: "yyyy-MM-dd hh:mm:ss" },
                { tag: "time", props: { variant: "time", format: "dd/MM/yyyy hh:mm" }, hint: "hh:mm" },
                { tag: "time without colon", props: { variant: "time", format: "yyyy-MM-dd" }, hint: "hh:mm:ss" },
                { tag: "own", props: { placeholder: "When?" }, hint: "When?" }]
    }
    function test_placeholders(data) {
        const f = create(data.props)
        compare(f.displayPlaceholder, data.hint)
        compare(f.preferredWidth, 200)
    }

    // The end input and the arrow come with the first range and go with it;
    // Tab runs start, end, then the icons, and the hints follow the inputs.
    function test_range_inputs() {
        const host = make()
        const f = host.field
        const start = child(f, "startInput")
        compare(child(start, "placeholder").text, "yyyy-MM-dd")
        verify(child(start, "placeholder").visible)
        verify(!findChild(f, "endInput"))
        f.variant = "range"
        const end = child(f, "endInput")
        compare(child(start, "placeholder").text, "Start date")
        compare(child(end, "placeholder").text, "End date")
        verify(end.x > start.x + start.width)
        verify(end.x + end.width <= child(f, "calendarIcon").mapToItem(child(f, "box"), 0, 0).x)
        mouseClick(start)
        verify(start.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(end.activeFocus)
        compare(f.active, "end")
        keyClick("2")
        verify(!child(end, "placeholder").visible)
        keyClick(Qt.Key_Escape)
        tryCompare(f, "open", false)
        compare(host.escapes, 0)
        f.variant = "date"
        verify(!end.visible)
        compare(child(start, "placeholder").text, "yyyy-MM-dd")
    }

    // The calendar icon follows the theme, the field's size and its rules
    // after creation, and a tap on it opens and closes the calendar.
    function test_calendarIcon_follows_data() {
        return [{ tag: "enabled", writes: [], selectable: true, tone: "enabled" },
                { tag: "disabled", writes: [["disabled", true]], selectable: false, tone: "disabled" },
                { tag: "disabled, then enabled", writes: [["disabled", true], ["disabled", false]], selectable: true,
                  tone: "enabled" },
                { tag: "readonly", writes: [["readonly", true]], selectable: false, tone: "enabled" },
                { tag: "small", writes: [["size", "small"]], selectable: true, tone: "enabled" },
                { tag: "large", writes: [["size", "large"]], selectable: true, tone: "enabled" },
                { tag: "dark", writes: [["scheme", "dark"]], selectable: true, tone: "enabled" },
                { tag: "dark and disabled", writes: [["scheme", "dark"], ["disabled", true]], selectable: false,
                  tone: "disabled" }]
    }
    function test_calendarIcon_follows(data) {
        const f = create({})
        const icon = child(f, "calendarIcon")
        for (const write of data.writes) {
            if (write[0] === "scheme")
                Theme.scheme = write[1]
            else
                f[write[0]] = write[1]
        }
        compare(icon.selectable, data.selectable)
        compare(icon.size, f.iconSize)
        compare(icon.source, Icons.datepickerCalendar)
        const tone = data.tone === "disabled" ? Theme.datepicker.dateTimePickerInputFieldTextDisabled4
                                               : Theme.semantic.iconDefault
        verify(Qt.colorEqual(icon.color, tone), String(icon.color) + " vs " + tone)
    }

    function test_calendarIcon_toggles() {
        const host = make()
        const f = host.field
        const icon = child(f, "calendarIcon")
        mouseClick(icon)
        tryCompare(f, "open", true)
        mouseClick(icon)
        tryCompare(f, "open", false)
        f.readonly = true
        mouseClick(icon)
        verify(!f.open)
    }
}
