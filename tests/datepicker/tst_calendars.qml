import QtQuick
import QtQuick.Templates as T
import QtTest
import KyraneTest.Common
import Kyrane.Core.Datepicker

// The calendar surfaces: the day grid and its views, the range pair, the
// time columns, the date-time pair and the shell that holds one of them.
TestCase {
    id: testCase
    name: "Calendars"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component { id: dayComponent; KyDateCalendar { currentYear: 2026; currentMonth: 10 } }
    Component { id: rangeComponent; KyRangeCalendar {} }
    Component { id: timeComponent; KyTimepicker {} }
    Component { id: dateTimeComponent; KyDateTimeCalendar {} }
    Component { id: shellComponent; KyCalendar {} }
    Component { id: spyComponent; SignalSpy {} }

    // Pickers made while hidden: in a hidden item and in a closed popup.
    Component {
        id: hiddenComponent

        Item {
            property alias picker: hiddenPicker

            visible: false

            KyTimepicker { id: hiddenPicker; hour: 23; minute: 59 }
        }
    }
    Component {
        id: popupComponent

        Item {
            property alias popup: popup
            property alias picker: popupPicker

            width: 400
            height: 400

            T.Popup {
                id: popup

                KyDateTimeCalendar { id: popupPicker; datetime: ({ year: 2026, month: 10, day: 9, hour: 23, minute: 59 }) }
            }
        }
    }

    function make(component, props) {
        const item = createTemporaryObject(component, testCase, props || {})
        verify(item)
        return item
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function cellText(c) {
        return c.year + "-" + c.month + "-" + c.day
    }

    function rec(y, m, d, h, mi, s) {
        return { year: y, month: m, day: d, hour: h || 0, minute: mi || 0, second: s || 0 }
    }

    // The middle of the day cell of that date in a day calendar's grid.
    function dayPoint(calendar, y, m, d) {
        const index = calendar.dayCells.findIndex(c => c.year === y && c.month === m && c.day === d)
        verify(index >= 0, y + "-" + m + "-" + d)
        return Qt.point((index % calendar.columns) * 32 + 16, 32 + Math.floor(index / calendar.columns) * 32 + 16)
    }

    function unitPoint(index) {
        return Qt.point((index % 3) * 224 / 3 + 30, Math.floor(index / 3) * 40 + 20)
    }

    function clickDay(calendar, y, m, d) {
        const at = dayPoint(calendar, y, m, d)
        mouseClick(child(calendar, "grid"), at.x, at.y)
    }

    function clickUnit(calendar, index) {
        const at = unitPoint(index)
        mouseClick(child(calendar, "grid"), at.x, at.y)
    }

    // Day calendar

    function test_dayCells_data() {
        return [
            { tag: "Oct 2026 Sunday start", y: 2026, m: 10, monday: false, hide: false, count: 42,
              first: "2026-9-27", last: "2026-11-7", where: { index: 4, text: "2026-10-1" } },
            { tag: "Oct 2026 Monday start", y: 2026, m: 10, monday: true, hide: false, count: 42,
              first: "2026-9-28", last: "2026-11-8", where: { index: 3, text: "2026-10-1" } },
            { tag: "Oct 2026 weekend hidden", y: 2026, m: 10, monday: false, hide: true, count: 30,
              first: "2026-9-28", last: "2026-11-6", where: { index: 3, text: "2026-10-1" } },
            { tag: "Feb 2026 Sunday start", y: 2026, m: 2, monday: false, hide: false, count: 42,
              first: "2026-2-1", last: "2026-3-14", where: { index: 6, text: "2026-2-7" } },
            { tag: "Feb 2026 Monday start", y: 2026, m: 2, monday: true, hide: false, count: 42,
              first: "2026-1-26", last: "2026-3-8", where: { index: 6, text: "2026-2-1" } },
            { tag: "Aug 2026 weekend hidden", y: 2026, m: 8, monday: false, hide: true, count: 30,
              first: "2026-7-27", last: "2026-9-4", where: { index: 5, text: "2026-8-3" } }
        ]
    }
    function test_dayCells(data) {
        const c = make(dayComponent, { currentYear: data.y, currentMonth: data.m, mondayStart: data.monday,
                                       hideWeekend: data.hide })
        const cells = c.dayCells
        compare(cells.length, data.count)
        compare(cellText(cells[0]), data.first)
        compare(cellText(cells[cells.length - 1]), data.last)
        compare(cellText(cells[data.where.index]), data.where.text)
        // Days of the neighbouring months are flagged.
        for (const cell of cells)
            compare(cell.current, cell.month === data.m, cellText(cell))
    }

    function test_august_without_weekend_skips_its_first_days() {
        const c = make(dayComponent, { currentYear: 2026, currentMonth: 8, hideWeekend: true })
        compare(c.dayCells.slice(0, 5).map(cellText), ["2026-7-27", "2026-7-28", "2026-7-29", "2026-7-30", "2026-7-31"])
        verify(!c.dayCells.some(cell => cell.month === 8 && cell.day <= 2))
        compare(c.weekdays, [1, 2, 3, 4, 5])
    }

    function test_weekdays_and_names_data() {
        return [{ tag: "Sunday start", monday: false, hide: false, w: [0, 1, 2, 3, 4, 5, 6] },
                { tag: "Monday start", monday: true, hide: false, w: [1, 2, 3, 4, 5, 6, 0] },
                { tag: "Monday start without weekend", monday: true, hide: true, w: [1, 2, 3, 4, 5] }]
    }
    function test_weekdays_and_names(data) {
        const c = make(dayComponent, { mondayStart: data.monday, hideWeekend: data.hide, dateNames: "A, B,,D" })
        compare(c.weekdays, data.w)
        compare(c.names, ["A", " B", "", "D"])
    }

    function test_titles_and_units_data() {
        return [{ tag: "day", mode: "day", title: "October 2026" },
                { tag: "month", mode: "month", title: "2026", first: "Jan", last: "Dec", outside: false },
                { tag: "year", mode: "year", title: "2020 \u2013 2029", first: "2019", last: "2030", outside: true },
                { tag: "decade", mode: "decade", title: "2000 \u2013 2099", first: "1990-1999", last: "2100-2109", outside: true },
                { tag: "unknown view", mode: "week", title: "2000 \u2013 2099" }]
    }
    function test_titles_and_units(data) {
        const c = make(dayComponent, { mode: data.mode })
        compare(c.title, data.title)
        compare(child(c, "title").text, data.title)
        if (data.first === undefined)
            return
        const grid = child(c, "grid")
        const labels = []
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].cell !== undefined)
                labels.push(grid.children[i].cell.label)
        }
        compare(labels.length, 12)
        compare(labels[0], data.first)
        compare(labels[11], data.last)
    }

    function test_sizes_data() {
        return [{ tag: "day with footer", props: {}, w: 240, h: 312 },
                { tag: "day without footer", props: { showFooter: false }, w: 240, h: 276 },
                { tag: "month with footer", props: { mode: "month" }, w: 240, h: 248 },
                { tag: "year without footer", props: { mode: "year", showFooter: false }, w: 240, h: 212 },
                { tag: "weekend hidden", props: { hideWeekend: true }, w: 176, h: 312 },
                { tag: "weekend hidden, month view", props: { hideWeekend: true, mode: "month" }, w: 240, h: 248 }]
    }
    function test_sizes(data) {
        const c = make(dayComponent, data.props)
        compare(c.implicitWidth, data.w)
        compare(c.implicitHeight, data.h)
    }

    // `changed` comes only from stepping the view, never from picks or showMonth.
    function test_navigation_data() {
        return [{ tag: "previous in January", mode: "day", m: 1, call: "previous", y: 2025, em: 12, changed: 1 },
                { tag: "previousFar in January", mode: "day", m: 1, call: "previousFar", y: 2025, em: 1, changed: 1 },
                { tag: "next in December", mode: "day", m: 12, call: "next", y: 2027, em: 1, changed: 1 },
                { tag: "next in the month view", mode: "month", m: 3, call: "next", y: 2027, em: 3, changed: 1 },
                { tag: "nextFar in the year view", mode: "year", m: 3, call: "nextFar", y: 2036, em: 3, changed: 1 },
                { tag: "previous in the decade view", mode: "decade", m: 3, call: "previous", y: 1926, em: 3, changed: 1 },
                { tag: "previous in an unknown view", mode: "week", m: 3, call: "previous", y: 1926, em: 3, changed: 1 }]
    }
    function test_navigation(data) {
        const c = make(dayComponent, { mode: data.mode, currentYear: 2026, currentMonth: data.m })
        const changed = spy(c, "changed")
        c[data.call]()
        compare(c.currentYear, data.y)
        compare(c.currentMonth, data.em)
        compare(changed.count, data.changed)
        compare(changed.signalArguments[0][0], { year: data.y, month: data.em })
    }

    function test_header_icons_step_the_month() {
        const c = make(dayComponent)
        const changed = spy(c, "changed")
        mouseClick(child(c, "next"))
        compare([c.currentYear, c.currentMonth], [2026, 11])
        mouseClick(child(c, "previousFar"))
        compare([c.currentYear, c.currentMonth], [2025, 11])
        compare(changed.count, 2)
        c.mode = "month"
        verify(!child(c, "previous").visible)
        verify(!child(c, "next").visible)
    }

    function test_title_climbs_until_decade() {
        const c = make(dayComponent)
        const title = child(c, "title")
        for (const expected of ["month", "year", "decade", "decade"]) {
            mouseClick(title)
            compare(c.mode, expected)
        }
        c.up()
        compare(c.mode, "decade")
        c.mode = "week"
        c.up()
        compare(c.mode, "decade")
    }

    function test_picks_data() {
        return [
            { tag: "day keeps the time of datetime", props: { datetime: rec(2026, 10, 1, 14, 30, 5) },
              act: c => clickDay(c, 2026, 10, 20), detail: rec(2026, 10, 20, 14, 30, 5), mode: "day", month: 10 },
            { tag: "day without datetime", props: {},
              act: c => clickDay(c, 2026, 10, 20), detail: rec(2026, 10, 20), mode: "day", month: 10 },
            { tag: "dimmed day moves the month", props: {},
              act: c => clickDay(c, 2026, 11, 3), detail: rec(2026, 11, 3), mode: "day", month: 11 },
            { tag: "month at the month unit", props: { mode: "month", pickerMode: "month", datetime: rec(2026, 1, 5, 9) },
              act: c => clickUnit(c, 4), detail: rec(2026, 5, 1), mode: "month", month: 5 },
            { tag: "month below the unit goes down", props: { mode: "month" },
              act: c => clickUnit(c, 4), detail: null, mode: "day", month: 5 },
            { tag: "year at the year unit, dimmed", props: { mode: "year", pickerMode: "year" },
              act: c => clickUnit(c, 0), detail: rec(2019, 1, 1), mode: "year", month: 10, year: 2019 },
            { tag: "year below the unit goes down", props: { mode: "year", pickerMode: "day" },
              act: c => clickUnit(c, 3), detail: null, mode: "month", month: 10, year: 2022 },
            { tag: "decade goes down to years", props: { mode: "decade", pickerMode: "year" },
              act: c => clickUnit(c, 2), detail: null, mode: "year", month: 10, year: 2010 }
        ]
    }
    function test_picks(data) {
        const c = make(dayComponent, data.props)
        const selected = spy(c, "selected")
        const changed = spy(c, "changed")
        data.act(c)
        compare(selected.count, data.detail ? 1 : 0)
        if (data.detail)
            compare(selected.signalArguments[0][0], data.detail)
        compare(c.mode, data.mode)
        compare(c.currentMonth, data.month)
        if (data.year !== undefined)
            compare(c.currentYear, data.year)
        compare(changed.count, 0)
    }

    // A cell picks only when the press and the release both land on it.
    function test_press_and_release_on_one_cell_data() {
        return [{ tag: "day", props: {}, from: [2026, 10, 2], to: [2026, 10, 3], mode: "day", picked: "day" },
                { tag: "month", props: { mode: "month", pickerMode: "month" }, from: 1, to: 2, mode: "month", picked: "month" },
                { tag: "year", props: { mode: "year", pickerMode: "year" }, from: 4, to: 5, mode: "year", picked: "year" },
                { tag: "decade", props: { mode: "decade" }, from: 4, to: 5, mode: "decade", picked: "year" }]
    }
    function test_press_and_release_on_one_cell(data) {
        const c = make(dayComponent, data.props)
        const grid = child(c, "grid")
        const selected = spy(c, "selected")
        const point = p => Array.isArray(p) ? dayPoint(c, p[0], p[1], p[2]) : unitPoint(p)
        const from = point(data.from)
        const to = point(data.to)
        // Slid from one cell to the next: no pick.
        mousePress(grid, from.x, from.y)
        mouseMove(grid, to.x, to.y)
        mouseRelease(grid, to.x, to.y)
        compare(selected.count, 0)
        compare(c.mode, data.mode)
        // Slid off and back again: the pressed cell picks.
        mousePress(grid, to.x, to.y)
        mouseMove(grid, from.x, from.y)
        mouseMove(grid, to.x, to.y)
        mouseRelease(grid, to.x, to.y)
        if (data.picked === data.mode) {
            compare(selected.count, 1)
            if (data.mode === "day")
                compare(selected.signalArguments[0][0].day, 3)
            else if (data.mode === "month")
                compare(selected.signalArguments[0][0].month, 3)
        } else {
            compare(c.mode, data.picked)
        }
    }

    function test_decade_pick_shows_its_years() {
        const c = make(dayComponent, { mode: "decade" })
        c.pickDecade(2010)
        compare(c.currentYear, 2010)
        compare(c.mode, "year")
        compare(Math.floor(c.currentYear / 10) * 10 - 1, 2009)
    }

    function test_now_reads_the_clock() {
        const c = make(dayComponent, { currentYear: 2001, currentMonth: 1, datetime: rec(2001, 1, 1, 3) })
        const selected = spy(c, "selected")
        const before = DateUtil.today()
        mouseClick(child(c, "now"))
        const after = DateUtil.today()
        compare(selected.count, 1)
        const d = selected.signalArguments[0][0]
        verify(DateUtil.sameDay(d, before) || DateUtil.sameDay(d, after))
        compare(c.currentMonth, d.month)
        verify(d.hour !== undefined && d.second !== undefined)
    }

    function test_now_hidden_in_range_mode_and_upper_views() {
        const c = make(dayComponent)
        verify(child(c, "now").visible)
        c.range = "start"
        verify(!child(c, "now").visible)
        verify(child(c, "footer").visible)
        c.range = ""
        c.mode = "month"
        verify(!child(c, "now").visible)
        compare(c.implicitHeight, 248)
    }

    function test_band_data() {
        return [{ tag: "hover after the start", end: null, hover: rec(2026, 10, 9), days: [6, 7, 8] },
                { tag: "hover before the start", end: null, hover: rec(2026, 10, 2), days: [3, 4] },
                { tag: "end wins over hover", end: rec(2026, 10, 7), hover: rec(2026, 10, 20), days: [6] },
                { tag: "same day", end: rec(2026, 10, 5), hover: null, days: [] },
                { tag: "no other end", end: null, hover: null, days: [] }]
    }
    function test_band(data) {
        const c = make(dayComponent, { range: "start", rangestart: rec(2026, 10, 5), rangeend: data.end,
                                       hoverDate: data.hover })
        const banded = c.dayCells.filter(cell => c.inRange(cell)).map(cell => cell.day)
        compare(banded, data.days)
        verify(c.isSelected({ year: 2026, month: 10, day: 5 }))
        if (data.hover && !data.end)
            verify(!c.isSelected(data.hover))
    }

    // The band is drawn by the day grid: read per cell through it.
    function test_band_shows_and_fades() {
        const c = make(dayComponent, { range: "start", rangestart: rec(2026, 10, 5), hoverDate: rec(2026, 10, 7) })
        const days = child(c, "days")
        const sixth = c.dayCells.findIndex(cell => cell.month === 10 && cell.day === 6)
        const banded = () => c.dayCells.map((cell, i) => days.bandOpacity(i)).filter(o => o > 0).length
        compare(banded(), 1)
        compare(days.bandOpacity(sixth), 1)
        // A new hover end fades the next day in.
        c.hoverDate = rec(2026, 10, 8)
        verify(days.bandOpacity(sixth + 1) < 1)
        tryVerify(() => days.bandOpacity(sixth + 1) === 1)
        // Outside range mode nothing is banded.
        c.range = ""
        compare(banded(), 0)
    }

    function test_entered_only_in_range_mode() {
        const c = make(dayComponent)
        const entered = spy(c, "entered")
        const grid = child(c, "grid")
        mouseMove(grid, 16 + 4 * 32, 48)
        compare(entered.count, 0)
        c.range = "end"
        mouseMove(grid, 16 + 5 * 32, 48)
        compare(entered.count, 1)
        compare(cellText(entered.signalArguments[0][0]), "2026-10-2")
    }

    // Range calendar

    function test_range_picks_data() {
        return [
            { tag: "start then later end", picks: [[2026, 10, 5], [2026, 10, 9]], start: [2026, 10, 5], end: [2026, 10, 9] },
            { tag: "earlier end swaps", picks: [[2026, 10, 9], [2026, 10, 5]], start: [2026, 10, 5], end: [2026, 10, 9] },
            { tag: "same day twice", picks: [[2026, 10, 9], [2026, 10, 9]], start: [2026, 10, 9], end: [2026, 10, 9] },
            { tag: "third pick starts again", picks: [[2026, 10, 5], [2026, 10, 9], [2026, 10, 12]], start: [2026, 10, 12], end: null }
        ]
    }
    function test_range_picks(data) {
        const r = make(rangeComponent)
        const selected = spy(r, "selected")
        for (const p of data.picks)
            r.pick(rec(p[0], p[1], p[2], 14))
        compare(selected.count, data.picks.length)
        const last = selected.signalArguments[selected.count - 1][0]
        const ymd = d => d ? [d.year, d.month, d.day] : null
        compare(ymd(last.rangestart), data.start)
        compare(ymd(last.rangeend), data.end)
        // Time fields are dropped from picked ends.
        compare(Object.keys(last.rangestart), ["year", "month", "day"])
        compare(r.active, data.end ? "start" : "end")
        compare(r.hoverDate, null)
    }

    function test_range_end_without_start_sets_the_start() {
        const r = make(rangeComponent, { active: "end" })
        r.pick(rec(2026, 10, 9))
        compare(r.rangestart, { year: 2026, month: 10, day: 9 })
        compare(r.rangeend, null)
        compare(r.active, "end")
    }

    function test_range_hover_preview() {
        const r = make(rangeComponent)
        r.entered(rec(2026, 10, 3))
        compare(r.hoverDate, null)
        r.pick(rec(2026, 10, 5))
        r.entered(rec(2026, 10, 8))
        compare(r.hoverDate, { year: 2026, month: 10, day: 8 })
        // A host's end stops the preview; the last hover stays.
        r.rangeend = rec(2026, 10, 20)
        r.entered(rec(2026, 10, 9))
        compare(r.hoverDate, { year: 2026, month: 10, day: 8 })
    }

    function test_range_pair_follows_the_start_until_arrows() {
        const r = make(rangeComponent, { rangestart: { year: 2026, month: 3, day: 2 } })
        const left = child(r, "left")
        const right = child(r, "right")
        compare([r.leftYear, r.leftMonth], [2026, 3])
        compare([right.currentYear, right.currentMonth], [2026, 4])
        // A pick in the right grid before any arrow: the start's month moves to the left.
        clickDay(right, 2026, 4, 10)
        compare([left.currentYear, left.currentMonth], [2026, 4])
        compare([right.currentYear, right.currentMonth], [2026, 5])
        // Arrow navigation on the right grid across a year end.
        r.leftYear = 2026
        r.leftMonth = 11
        mouseClick(child(right, "next"))
        compare([right.currentYear, right.currentMonth], [2027, 1])
        compare([left.currentYear, left.currentMonth], [2026, 12])
        // After arrows a new start no longer moves the months.
        compare(r.active, "end")
        r.active = "start"
        clickDay(right, 2027, 1, 10)
        compare(r.rangestart, { year: 2027, month: 1, day: 10 })
        compare([left.currentYear, left.currentMonth], [2026, 12])
    }

    // A declared pair is the host's write and is kept, with or without a start,
    // in every order and form of the declaration: a start declared after the pair,
    // and a view or week given with them (a grid that changed its view took its own
    // first month into the pair while the declaration was still being made). The
    // start's month (or today's) applies only when the host gives no pair. Written
    // after creation, the pair follows a start the host writes after it, as it
    // follows every change of the start until the arrows; a pick brings the start's
    // month to the left too.
    function test_range_declared_pair_is_kept_data() {
        const start = { year: 2026, month: 3, day: 2 }
        const end = { year: 2026, month: 4, day: 9 }
        const forms = [
            { tag: "", fixed: "", members: { leftYear: 2020, leftMonth: 5 } },
            { tag: ", with a start", fixed: "rangestart: ({ year: 2026, month: 3, day: 2 })",
              members: { leftYear: 2020, leftMonth: 5 } },
            { tag: ", start after the pair", fixed: "", later: [2026, 3],
              members: { leftYear: 2020, leftMonth: 5, rangestart: start, rangeend: end } },
            { tag: ", start before the pair", fixed: "",
              members: { rangestart: start, rangeend: end, leftMonth: 5, leftYear: 2020 } },
            { tag: ", with a view", fixed: "", members: { leftMonth: 5, leftYear: 2020, mode: "month" } },
            { tag: ", with a view and a range", fixed: "", later: [2026, 3],
              members: { active: "end", hideWeekend: true, leftMonth: 5, leftYear: 2020, mode: "year",
                         mondayStart: true, rangeend: end, rangestart: start } }
        ]
        const rows = []
        for (const way of Declare.ways) {
            for (const form of forms)
                rows.push({ tag: way + form.tag, way: way, fixed: form.fixed, members: form.members,
                            pair: way === "later" && form.later ? form.later : [2020, 5] })
        }
        return rows
    }
    function test_range_declared_pair_is_kept(data) {
        const r = Declare.make(testCase, "import Kyrane.Core.Datepicker", "KyRangeCalendar", data.fixed,
                               data.members, data.way)
        verify(r)
        const next = DateUtil.addMonths(data.pair[0], data.pair[1], 1)
        compare([r.leftYear, r.leftMonth], data.pair)
        compare([child(r, "left").currentYear, child(r, "left").currentMonth], data.pair)
        compare([child(r, "right").currentYear, child(r, "right").currentMonth], [next.year, next.month])
        r.active = "start"
        r.pick(rec(2026, 7, 14))
        compare([r.leftYear, r.leftMonth], [2026, 7])
        compare([child(r, "left").currentYear, child(r, "left").currentMonth], [2026, 7])
    }

    // A grid that moved itself takes the other with it, so they stay consecutive.
    function test_range_grids_stay_consecutive_data() {
        return [{ tag: "dimmed day in the left grid", side: "left", act: (c) => clickDay(c, 2026, 12, 5), left: [2026, 12] },
                { tag: "dimmed day in the right grid", side: "right", act: (c) => clickDay(c, 2027, 1, 2), left: [2026, 12] },
                { tag: "month picked above the right grid", side: "right",
                  act: (c) => { c.up(); c.pickMonth(3) }, left: [2026, 2] }]
    }
    function test_range_grids_stay_consecutive(data) {
        const r = make(rangeComponent, { leftYear: 2026, leftMonth: 11, active: "end",
                                         rangestart: { year: 2025, month: 1, day: 1 } })
        r.__navigated = true
        const left = child(r, "left")
        const right = child(r, "right")
        data.act(data.side === "left" ? left : right)
        compare([left.currentYear, left.currentMonth], data.left)
        const after = DateUtil.addMonths(data.left[0], data.left[1], 1)
        compare([right.currentYear, right.currentMonth], [after.year, after.month])
    }

    function test_range_sizes_data() {
        return [{ tag: "seven columns", hide: false, w: 481, h: 276 }, { tag: "weekend hidden", hide: true, w: 353, h: 276 }]
    }
    function test_range_sizes(data) {
        const r = make(rangeComponent, { hideWeekend: data.hide })
        compare(r.implicitWidth, data.w)
        compare(r.implicitHeight, data.h)
        // The size follows the week at once, also when it changes later.
        r.hideWeekend = !data.hide
        compare(r.implicitWidth, data.hide ? 481 : 353)
        compare(child(r, "right").x, data.hide ? 241 : 177)
    }

    // Time picker

    function test_time_header_data() {
        return [{ tag: "hh:mm", fmt: "hh:mm", sep: ":", text: "07:05", cols: 2 },
                { tag: "mm:ss", fmt: "mm:ss", sep: ":", text: "05:09", cols: 2 },
                { tag: "seconds named first", fmt: "ss:mm", sep: ":", text: "05:09", cols: 2 },
                { tag: "all", fmt: "hh:mm:ss", sep: ":", text: "07:05:09", cols: 3 },
                { tag: "none", fmt: "", sep: ":", text: "", cols: 0 },
                { tag: "no separator", fmt: "hh:mm", sep: "", text: "0705", cols: 2 },
                { tag: "spaced separator", fmt: "hh:mm", sep: " : ", text: "07 : 05", cols: 2 }]
    }
    function test_time_header(data) {
        const t = make(timeComponent, { format: data.fmt, timeSeparator: data.sep, hour: 7, minute: 5, second: 9 })
        compare(t.selectedTime, data.text)
        compare(child(t, "header").text, data.text)
        compare(t.columnCount, data.cols)
        compare(t.implicitWidth, 168)
        compare(child(t, "columns").width, data.cols * 56)
    }

    function test_time_sizes() {
        const t = make(timeComponent)
        compare(t.implicitHeight, 280)
        t.hideButton = true
        compare(t.implicitHeight, 244)
        verify(!child(t, "ok").visible)
    }

    function test_time_pick_and_confirm_data() {
        return [{ tag: "hour", part: "hour", value: 23, d: [23, 0, 0] },
                { tag: "minute", part: "minute", value: 59, d: [0, 59, 0] },
                { tag: "any other part is the second", part: "tick", value: 7, d: [0, 0, 7] }]
    }
    function test_time_pick_and_confirm(data) {
        const t = make(timeComponent, { format: "hh:mm" })
        const changed = spy(t, "changed")
        const selected = spy(t, "selected")
        t.pick(data.part, data.value)
        compare(changed.signalArguments[0][0], { hour: data.d[0], minute: data.d[1], second: data.d[2] })
        const picked = selected.signalArguments[0][0]
        compare(Object.keys(picked), ["closable", "hour", "minute", "second"])
        compare(picked.closable, false)
        t.confirm()
        compare(selected.count, 2)
        compare(selected.signalArguments[1][0].closable, true)
        compare(changed.count, 1)
    }

    function test_time_row_tap_picks() {
        const t = make(timeComponent)
        tryVerify(() => child(t, "minuteColumn").contentY === 0)
        const selected = spy(t, "selected")
        mouseClick(child(t, "minuteColumn"), 28, 28 * 3 + 14)
        compare(t.minute, 3)
        compare(selected.count, 1)
    }

    function test_time_out_of_range_and_first_scroll() {
        const t = make(timeComponent, { hour: 30, minute: 59, second: 12 })
        const hours = child(t, "hourColumn")
        const minutes = child(t, "minuteColumn")
        // The first scroll waits for the next turn of the event loop.
        compare(minutes.contentY, 0)
        tryVerify(() => minutes.contentY === 59 * 28)
        compare(hours.contentY, 0)
        compare(t.selectedTime, "30:59:12")
        t.confirm()
        // Later writes mark rows but do not scroll.
        t.minute = 1
        wait(0)
        compare(minutes.contentY, 59 * 28)
        t.scrollToSelection()
        compare(minutes.contentY, 28)
    }

    // The first scroll waits until the picker first shows, however it was made.
    function test_time_first_scroll_when_first_shown_data() {
        return [{ tag: "hidden item" }, { tag: "closed popup" }]
    }
    function test_time_first_scroll_when_first_shown(data) {
        const inPopup = data.tag === "closed popup"
        const host = make(inPopup ? popupComponent : hiddenComponent)
        const picker = inPopup ? child(host.picker, "time") : host.picker
        const hours = child(picker, "hourColumn")
        const minutes = child(picker, "minuteColumn")
        wait(0)
        if (inPopup)
            host.popup.open()
        else
            host.visible = true
        tryVerify(() => minutes.contentY === 59 * 28)
        compare(hours.contentY, 23 * 28)
        // Once only: a later hide and show leaves the columns where the user put them.
        minutes.contentY = 0
        if (inPopup) {
            host.popup.close()
            tryVerify(() => !host.popup.visible)
            host.popup.open()
        } else {
            host.visible = false
            host.visible = true
        }
        wait(0)
        compare(minutes.contentY, 0)
    }

    // Date-time calendar

    function test_datetime_detail_order_and_fallback() {
        const c = make(dateTimeComponent)
        const selected = spy(c, "selected")
        const today = child(c, "calendar").today
        c.confirm()
        const d = selected.signalArguments[0][0]
        compare(Object.keys(d), ["year", "month", "day", "hour", "minute", "second", "closable"])
        compare([d.year, d.month, d.day, d.hour, d.minute, d.second, d.closable],
                [today.year, today.month, today.day, 0, 0, 0, true])
        // A time pick before any day pick reports the calendar's today.
        child(c, "time").pick("hour", 9)
        compare(selected.signalArguments[1][0].day, today.day)
        compare(selected.signalArguments[1][0].hour, 9)
        compare(selected.signalArguments[1][0].closable, false)
    }

    // A declared pick is the host's and stays: only a change of `datetime` replaces it.
    function test_datetime_declared_pick_is_kept_data() {
        return [{ tag: "literal", body: "picked: ({ year: 2024, month: 2, day: 29 })" },
                { tag: "bound", body: "property var given: ({ year: 2024, month: 2, day: 29 }); picked: given" }]
    }
    function test_datetime_declared_pick_is_kept(data) {
        const c = createTemporaryQmlObject("import Kyrane.Core.Datepicker\nKyDateTimeCalendar { " + data.body + " }",
                                           testCase)
        verify(c)
        compare(c.picked, { year: 2024, month: 2, day: 29 })
        compare(child(c, "calendar").datetime, { year: 2024, month: 2, day: 29 })
        const selected = spy(c, "selected")
        c.confirm()
        compare(selected.signalArguments[0][0], { year: 2024, month: 2, day: 29, hour: 0, minute: 0, second: 0,
                                                 closable: true })
        c.datetime = rec(2026, 10, 9, 14, 30)
        compare(c.picked, rec(2026, 10, 9, 14, 30))
    }

    function test_datetime_day_pick_keeps_the_time() {
        const c = make(dateTimeComponent, { datetime: rec(2026, 10, 9, 14, 30, 5) })
        const selected = spy(c, "selected")
        clickDay(child(c, "calendar"), 2026, 10, 20)
        compare(selected.signalArguments[0][0], { year: 2026, month: 10, day: 20, hour: 14, minute: 30, second: 5,
                                                 closable: false })
    }

    function test_datetime_null_keeps_month_and_time() {
        const c = make(dateTimeComponent, { datetime: rec(2026, 10, 9, 14, 30, 5) })
        const calendar = child(c, "calendar")
        calendar.goMonths(2)
        c.datetime = null
        compare(c.picked, null)
        compare([calendar.currentYear, calendar.currentMonth], [2026, 12])
        compare(child(c, "time").hour, 14)
        c.datetime = { year: 2025, month: 3, day: 1 }
        compare([calendar.currentYear, calendar.currentMonth], [2025, 3])
        compare([child(c, "time").hour, child(c, "time").minute], [0, 0])
    }

    function test_datetime_time_columns_data() {
        return [{ tag: "hours and minutes", fmt: "dd/MM/yyyy hh:mm", tf: "hh:mm" },
                { tag: "no space", fmt: "yyyy-MM-dd", tf: "hh:mm:ss" },
                { tag: "ends in a space", fmt: "yyyy-MM-dd ", tf: "" },
                { tag: "after the last space", fmt: "yyyy MM dd mm:ss", tf: "mm:ss" }]
    }
    function test_datetime_time_columns(data) {
        const c = make(dateTimeComponent, { format: data.fmt })
        compare(child(c, "time").format, data.tf)
    }

    function test_datetime_now_reads_the_clock_and_keeps_the_view() {
        const c = make(dateTimeComponent, { datetime: rec(2001, 1, 1) })
        const calendar = child(c, "calendar")
        calendar.mode = "year"
        const selected = spy(c, "selected")
        const before = DateUtil.today()
        mouseClick(child(c, "dateTimeNow"))
        const after = DateUtil.today()
        const d = selected.signalArguments[0][0]
        verify(DateUtil.sameDay(d, before) || DateUtil.sameDay(d, after))
        compare(d.closable, false)
        compare(calendar.mode, "year")
        compare(calendar.currentYear, d.year)
    }

    function test_datetime_size() {
        const c = make(dateTimeComponent)
        compare(c.implicitWidth, 409)
        compare(c.implicitHeight, 312)
        // The size follows the week at once.
        c.hideWeekend = true
        compare(c.implicitWidth, 345)
        compare(child(c, "time").x, 177)
    }

    // Shell

    function test_shell_surface_by_variant_data() {
        return [{ tag: "date", variant: "date", w: 240, h: 312 }, { tag: "empty", variant: "", w: 240, h: 312 },
                { tag: "week", variant: "week", w: 240, h: 312 }, { tag: "datetime", variant: "datetime", w: 409, h: 312 },
                { tag: "range", variant: "range", w: 481, h: 276 }, { tag: "time", variant: "time", w: 168, h: 280 }]
    }
    function test_shell_surface_by_variant(data) {
        const s = make(shellComponent, { variant: data.variant })
        compare(s.implicitWidth, data.w)
        compare(s.implicitHeight, data.h)
    }

    // The detail goes on as the same object; closed() follows the final picks only.
    function test_shell_forwards_and_closes_data() {
        return [
            { tag: "date", variant: "date", act: s => s.__surface.pickDay({ year: 2026, month: 10, day: 9, current: true }), closed: [1] },
            { tag: "time row", variant: "time", act: s => s.__surface.pick("hour", 3), closed: [0] },
            { tag: "time OK", variant: "time", act: s => s.__surface.confirm(), closed: [1] },
            { tag: "datetime day", variant: "datetime", act: s => child(s, "calendar").pickDay({ year: 2026, month: 10, day: 9, current: true }), closed: [0] },
            { tag: "datetime OK", variant: "datetime", act: s => s.__surface.confirm(), closed: [1] },
            { tag: "range", variant: "range", act: s => { s.__surface.pick(rec(2026, 10, 5)); s.__surface.pick(rec(2026, 10, 9)) }, closed: [0, 1] }
        ]
    }
    function test_shell_forwards_and_closes(data) {
        const s = make(shellComponent, { variant: data.variant })
        const surfaceSelected = spy(s.__surface, "selected")
        const order = []
        s.selected.connect(detail => order.push(detail))
        s.closed.connect(() => order.push("closed"))
        data.act(s)
        compare(surfaceSelected.count, data.closed.length)
        let at = 0
        for (let i = 0; i < data.closed.length; ++i) {
            verify(order[at] === surfaceSelected.signalArguments[i][0], "the same object")
            ++at
            if (data.closed[i]) {
                compare(order[at], "closed")
                ++at
            }
        }
        compare(order.length, at)
    }

    // An unlisted variant is the day calendar, and its pick is final.
    function test_shell_unlisted_variant_closes_data() {
        return [{ tag: "empty", variant: "" }, { tag: "week", variant: "week" }, { tag: "capitalised", variant: "Date" },
                { tag: "after range", variant: "month", from: "range" }]
    }
    function test_shell_unlisted_variant_closes(data) {
        const s = make(shellComponent, { variant: data.from || data.variant })
        s.variant = data.variant
        const order = []
        s.selected.connect(detail => order.push(detail.day))
        s.closed.connect(() => order.push("closed"))
        verify(s.__surface instanceof KyDateCalendar)
        waitForRendering(s)
        clickDay(s.__surface, s.__surface.currentYear, s.__surface.currentMonth, 9)
        compare(order, [9, "closed"])
    }

    function test_shell_time_detail_and_columns() {
        const s = make(shellComponent, { variant: "time", format: "dd/MM/yyyy hh:mm", datetime: rec(2026, 10, 9, 7, 5) })
        const time = s.__surface
        compare(time.format, "hh:mm")
        compare([time.hour, time.minute], [7, 5])
        const selected = spy(s, "selected")
        time.pick("minute", 6)
        verify(selected.signalArguments[0][0].year === undefined)
        s.format = "yyyy-MM-dd"
        compare(time.format, "hh:mm:ss")
        // The shell's record still reaches the columns after a pick.
        s.datetime = rec(2026, 10, 9, 8, 9)
        compare([time.hour, time.minute], [8, 9])
    }

    function test_shell_month_mode_and_recreation() {
        const s = make(shellComponent, { mode: "month", datetime: rec(2024, 3, 9) })
        const day = s.__surface
        compare(day.mode, "month")
        compare(day.currentYear, 2024)
        const closed = spy(s, "closed")
        day.pickMonth(6)
        compare(closed.count, 1)
        // Another variant makes a new surface, and back again starts afresh.
        s.variant = "range"
        const range = s.__surface
        range.pick(rec(2026, 10, 5))
        compare(range.active, "end")
        s.variant = "date"
        s.variant = "range"
        verify(s.__surface !== range)
        compare(s.__surface.active, "start")
        compare(s.__surface.rangestart, null)
        // An unlisted mode gives the day view with that picker mode.
        s.variant = "date"
        s.mode = "week"
        compare(s.__surface.mode, "day")
        compare(s.__surface.pickerMode, "week")
    }

    function recordWithThrowingYear() {
        const record = { month: 10, day: 9 }
        Object.defineProperty(record, "year", { enumerable: true, get: function() { throw new Error("year") } })
        return record
    }

    // A host's value that is no number, and a record whose year is none, at every entry
    // point of the surfaces: each is refused or marks nothing, without a throw, a
    // warning or a crash (the engine turned a list that holds itself into text).
    // Written after creation: createObject's initial properties copy a value whole.
    function test_hostile_values_data() {
        return Hostile.rows().map((row) => ({ tag: row.tag, value: row.value, record: { year: row.value, month: 10, day: 9 } }))
            .concat([{ tag: "throwing year", value: recordWithThrowingYear(), record: recordWithThrowingYear() }])
    }

    function test_hostile_values(data) {
        const inOctober = { year: 2026, month: 10, day: 9, current: true }
        for (const given of [data.value, data.record]) {
            const day = make(dayComponent)
            day.datetime = given
            const selected = spy(day, "selected")
            const changed = spy(day, "changed")
            day.showMonth(given, given)
            day.goMonths(given)
            day.goYears(given)
            day.pickDay(given)
            day.pickMonth(given)
            day.pickYear(given)
            day.pickDecade(given)
            compare([day.currentYear, day.currentMonth, day.mode], [2026, 10, "day"])
            compare([selected.count, changed.count], [0, 0])
            day.datetime = given
            compare(day.isSelected(inOctober), false)
            compare([day.isSelected(given), day.inRange(given), day.timeOf(given), day.timeOf("hour")], [false, false, 0, 0])
            day.range = "start"
            day.rangestart = { year: 2026, month: 10, day: 1 }
            day.rangeend = given
            day.hoverDate = given
            compare(day.inRange(inOctober), false)
            day.rangestart = given
            compare(day.isSelected(inOctober), false)
            day.setMode(given)
            compare(typeof day.mode, "string")

            const range = make(rangeComponent)
            range.rangestart = given
            const picks = spy(range, "selected")
            compare(range.leftYear, DateUtil.today().year)
            range.pick(given)
            compare(picks.count, 0)
            range.pick({ year: 2026, month: 10, day: 5 })
            range.entered(given)
            compare(range.hoverDate, null)
            range.rangeend = given
            range.hoverDate = given

            const both = make(dateTimeComponent)
            both.datetime = given
            both.picked = given
            compare(both.current().year, DateUtil.today().year)

            const time = make(timeComponent, { hour: 7 })
            const timePicks = spy(time, "selected")
            time.pick("hour", given)
            compare([time.hour, timePicks.count], [7, 0])

            const shell = make(shellComponent)
            for (const variant of ["time", "datetime", "range", "date"]) {
                shell.variant = variant
                shell.datetime = given
                shell.rangestart = given
                shell.rangeend = given
            }
        }
    }

    // The month, year and decade cells pick by their place, which only the grid's
    // pointer area hands over; a host can call it too, with anything. What is no
    // place of the twelve picks nothing (a list that holds itself crashed the engine,
    // a sparse list of a billion was turned into text entry by entry).
    function test_unit_pick_refuses_what_is_no_cell_data() {
        const sparse = Hostile.sparse()
        return Hostile.rows([{ tag: "sparse list of 1e9", value: sparse },
                             { tag: "past the last cell", value: 12 },
                             { tag: "before the first cell", value: -1 },
                             { tag: "between two cells", value: 2.5 }])
    }
    function test_unit_pick_refuses_what_is_no_cell(data) {
        const picked = { month: [2026, 5, "day"], year: [2023, 10, "month"], decade: [2030, 10, "year"] }
        for (const mode in picked) {
            const day = make(dayComponent, { mode: mode })
            day.__pickUnit(data.value)
            compare([day.currentYear, day.currentMonth, day.mode], [2026, 10, mode], mode)
            // The fifth cell of each view still picks.
            day.__pickUnit(4)
            compare([day.currentYear, day.currentMonth, day.mode], picked[mode], mode)
        }
    }
}
