import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Datepicker

// DateUtil: arithmetic, formatting and parsing by a format string.
TestCase {
    name: "DateUtil"

    readonly property var oct9: ({ year: 2026, month: 10, day: 9, hour: 14, minute: 30, second: 5 })

    function rec(y, mo, d, h, mi, s) {
        return { year: y, month: mo, day: d, hour: h || 0, minute: mi || 0, second: s || 0 }
    }

    function test_pad2_data() {
        return [{ tag: "0", n: 0, text: "00" }, { tag: "9", n: 9, text: "09" },
                { tag: "10", n: 10, text: "10" }, { tag: "123", n: 123, text: "123" }]
    }
    function test_pad2(data) {
        compare(DateUtil.pad2(data.n), data.text)
    }

    function test_daysInMonth_data() {
        return [{ tag: "Feb 2028", y: 2028, m: 2, days: 29 }, { tag: "Feb 2000", y: 2000, m: 2, days: 29 },
                { tag: "Feb 2026", y: 2026, m: 2, days: 28 }, { tag: "Feb 2100", y: 2100, m: 2, days: 28 },
                { tag: "Apr", y: 2026, m: 4, days: 30 }, { tag: "Dec", y: 2026, m: 12, days: 31 }]
    }
    function test_daysInMonth(data) {
        compare(DateUtil.daysInMonth(data.y, data.m), data.days)
    }

    // Pure arithmetic: the platform Date would read years below 100 as 19xx.
    function test_firstWeekday_data() {
        return [{ tag: "1 Oct 2026", y: 2026, m: 10, w: 4 }, { tag: "1 Feb 2026", y: 2026, m: 2, w: 0 },
                { tag: "1 Aug 2026", y: 2026, m: 8, w: 6 }, { tag: "1 Jan 2000", y: 2000, m: 1, w: 6 },
                { tag: "1 Mar 2028", y: 2028, m: 3, w: 3 }]
    }
    function test_firstWeekday(data) {
        compare(DateUtil.firstWeekday(data.y, data.m), data.w)
    }

    function test_isValidDate_data() {
        return [{ tag: "29 Feb 2028", d: rec(2028, 2, 29), ok: true },
                { tag: "29 Feb 2026", d: rec(2026, 2, 29), ok: false },
                { tag: "month 0", d: rec(2026, 0, 1), ok: false },
                { tag: "month 13", d: rec(2026, 13, 1), ok: false },
                { tag: "day 0", d: rec(2026, 1, 0), ok: false },
                { tag: "text fields", d: { year: "2026", month: 1, day: 1 }, ok: false },
                { tag: "null", d: null, ok: false }, { tag: "undefined", d: undefined, ok: false }]
    }
    function test_isValidDate(data) {
        compare(DateUtil.isValidDate(data.d), data.ok)
    }

    function test_sameDay_and_compare() {
        verify(DateUtil.sameDay(rec(2026, 10, 9, 1), rec(2026, 10, 9, 23)))
        verify(!DateUtil.sameDay(rec(2026, 10, 9), null))
        verify(!DateUtil.sameDay(undefined, undefined))
        // The raw difference, not a sign.
        compare(DateUtil.compare(rec(2024, 1, 1), rec(2026, 5, 5)), -2)
        compare(DateUtil.compare(rec(2026, 10, 9), rec(2026, 7, 30)), 3)
        compare(DateUtil.compare(rec(2026, 10, 9), rec(2026, 10, 2)), 7)
        compare(DateUtil.compare(rec(2026, 10, 9, 1), rec(2026, 10, 9, 2)), 0)
        compare(DateUtil.dayKey(rec(2026, 1, 9)), 20260109)
    }

    function test_addMonths_data() {
        return [{ tag: "back over a year end", y: 2026, m: 1, delta: -1, ey: 2025, em: 12 },
                { tag: "on over a year end", y: 2026, m: 12, delta: 1, ey: 2027, em: 1 },
                { tag: "22 back", y: 2026, m: 10, delta: -22, ey: 2024, em: 12 },
                { tag: "25 on", y: 2026, m: 10, delta: 25, ey: 2028, em: 11 },
                { tag: "12 back", y: 2026, m: 3, delta: -12, ey: 2025, em: 3 },
                { tag: "none", y: 2026, m: 3, delta: 0, ey: 2026, em: 3 }]
    }
    function test_addMonths(data) {
        const r = DateUtil.addMonths(data.y, data.m, data.delta)
        compare(r.year, data.ey)
        compare(r.month, data.em)
        compare(Object.keys(r).length, 2)
    }

    function test_format_data() {
        return [
            { tag: "date drops the time", fmt: "yyyy-MM-dd hh:mm:ss", v: "date", text: "2026-10-09" },
            { tag: "datetime", fmt: "yyyy-MM-dd hh:mm:ss", v: "datetime", text: "2026-10-09 14:30:05" },
            { tag: "time", fmt: "yyyy-MM-dd hh:mm:ss", v: "time", text: "14:30:05" },
            { tag: "yy", fmt: "dd/MM/yy", v: "date", text: "09/10/26" },
            { tag: "hh:mm dropped", fmt: "MM.dd.yyyy hh:mm", v: "date", text: "10.09.2026" },
            { tag: "datetime hh:mm", fmt: "dd/MM/yyyy hh:mm", v: "datetime", text: "09/10/2026 14:30" },
            { tag: "time template", fmt: "hh:mm", v: "time", text: "14:30" },
            { tag: "time without colon", fmt: "yyyy-MM-dd", v: "time", text: "14:30:05" },
            { tag: "yyyy-MM", fmt: "yyyy-MM", v: "date", text: "2026-10" },
            { tag: "yyyy", fmt: "yyyy", v: "date", text: "2026" },
            { tag: "single letters stay", fmt: "d/M/yyyy", v: "date", text: "d/M/2026" },
            { tag: "leftover hh", fmt: "yyyy-MM-dd hh", v: "date", text: "2026-10-09 hh" },
            { tag: "time template after the last space", fmt: "hh:mm yyyy", v: "time", text: "yyyy" },
            { tag: "day before month", fmt: "yyyy-dd-MM", v: "date", text: "2026-09-10" },
            { tag: "unknown variant as date", fmt: "yyyy-MM-dd hh:mm:ss", v: "week", text: "2026-10-09" }
        ]
    }
    function test_format(data) {
        compare(DateUtil.format(data.fmt, data.v, oct9), data.text)
    }

    function test_format_absent() {
        for (const v of ["date", "datetime", "time"])
            compare(DateUtil.format("yyyy-MM-dd hh:mm:ss", v, null), "", v)
        compare(DateUtil.format("yyyy-MM-dd", "date", { year: 2026, month: 10 }), "")
        compare(DateUtil.format("yyyy-MM-dd hh:mm:ss", "datetime", { year: 2026, month: 10 }), "")
        // Missing time fields print as zero.
        compare(DateUtil.format("yyyy-MM-dd hh:mm:ss", "datetime", { year: 2026, month: 1, day: 2 }), "2026-01-02 00:00:00")
    }

    function test_parse_data() {
        const full = "yyyy-MM-dd hh:mm:ss"
        return [
            { tag: "iso", fmt: full, text: "2026-10-09", d: rec(2026, 10, 9) },
            { tag: "dmy short year", fmt: "dd/MM/yyyy", text: "9.10.26", d: rec(2026, 10, 9) },
            { tag: "mdy 8 digits", fmt: "MM/dd/yyyy", text: "10092026", d: rec(2026, 10, 9) },
            { tag: "dmy 8 digits", fmt: "dd/MM/yyyy", text: "09102026", d: rec(2026, 10, 9) },
            { tag: "ymd 8 digits", fmt: "yyyy-MM-dd", text: "20261009", d: rec(2026, 10, 9) },
            { tag: "with time", fmt: "yyyy-MM-dd", text: "2026-10-09 14:30", d: rec(2026, 10, 9, 14, 30) },
            { tag: "with seconds", fmt: "yyyy-MM-dd", text: "2026-10-09 14:30:05", d: rec(2026, 10, 9, 14, 30, 5) },
            { tag: "no such day", fmt: "yyyy-MM-dd", text: "2026-02-30", d: null },
            { tag: "day before month, read ymd", fmt: "yyyy-dd-MM", text: "2026-09-10", d: rec(2026, 9, 10) },
            { tag: "month only format", fmt: "yyyy-MM", text: "2026-10", d: null },
            { tag: "year only format", fmt: "yyyy", text: "2026", d: null },
            { tag: "slashes", fmt: "yyyy-MM-dd", text: "2026/10/09", d: rec(2026, 10, 9) },
            { tag: "dots", fmt: "yyyy-MM-dd", text: "2026.10.09", d: rec(2026, 10, 9) },
            { tag: "spaces", fmt: "yyyy-MM-dd", text: "2026 10 09", d: rec(2026, 10, 9) },
            { tag: "mixed", fmt: "yyyy-MM-dd", text: "2026-10/09", d: rec(2026, 10, 9) },
            { tag: "long separators", fmt: "yyyy-MM-dd", text: "2026 - 10 - 09", d: null },
            { tag: "T before the time", fmt: "yyyy-MM-dd", text: "2026-10-09T14:30", d: null },
            { tag: "hour alone", fmt: "yyyy-MM-dd", text: "2026-10-09 14", d: null },
            { tag: "hour 24", fmt: "yyyy-MM-dd", text: "2026-10-09 24:00", d: null },
            { tag: "minute 60", fmt: "yyyy-MM-dd", text: "2026-10-09 10:60", d: null },
            { tag: "four-digit zero year", fmt: "yyyy-MM-dd", text: "0026-1-2", d: rec(2026, 1, 2) },
            { tag: "three-digit zero year", fmt: "yyyy-MM-dd", text: "026-1-2", d: rec(2026, 1, 2) },
            { tag: "surrounding space", fmt: "yyyy-MM-dd", text: "  2026-10-09 \t", d: rec(2026, 10, 9) },
            { tag: "white space only", fmt: "yyyy-MM-dd", text: "   ", d: null },
            { tag: "six digits as a date", fmt: "yyyy-MM-dd", text: "261009", d: null },
            { tag: "null", fmt: "yyyy-MM-dd", text: null, d: null }
        ]
    }
    function test_parse(data) {
        const r = DateUtil.parse(data.fmt, "date", data.text)
        compare(r, data.d)
    }

    // The "time" variant carries today's date, read around the call.
    function test_parse_time_data() {
        return [{ tag: "short", text: "9:5", t: [9, 5, 0] }, { tag: "seconds", text: "23:59:59", t: [23, 59, 59] },
                { tag: "six digits", text: "143005", t: [14, 30, 5] }, { tag: "letter separator", text: "14h30", t: [14, 30, 0] },
                { tag: "hour 24", text: "24:00", t: null }, { tag: "four digits", text: "0930", t: null },
                { tag: "second 60", text: "10:00:60", t: null }, { tag: "three parts too many", text: "1:2:3:4", t: null }]
    }
    function test_parse_time(data) {
        const before = DateUtil.today()
        const r = DateUtil.parse("yyyy-MM-dd", "time", data.text)
        const after = DateUtil.today()
        if (data.t === null) {
            compare(r, null)
            return
        }
        verify(DateUtil.sameDay(r, before) || DateUtil.sameDay(r, after))
        compare([r.hour, r.minute, r.second], data.t)
    }

    function test_format_parse_round_trip_with_day_before_month() {
        const text = DateUtil.format("yyyy-dd-MM", "date", oct9)
        compare(text, "2026-09-10")
        compare(DateUtil.parse("yyyy-dd-MM", "date", text), rec(2026, 9, 10))
    }

    // What a host hands the library is read once and never throws or crashes:
    // text with none reads as no text, a record with a field that is no finite
    // number is no date, a number given as another value is Number() of it.
    function test_hostileArguments_data() {
        return Hostile.rows()
    }

    function test_hostileArguments(data) {
        const v = data.value
        compare(DateUtil.parse("yyyy-MM-dd", "date", v), null)
        compare(DateUtil.parse(v, "date", "2026-10-09"), rec(2026, 10, 9))
        compare(DateUtil.format(v, "date", oct9), Hostile.hasNoText(data.tag) ? "" : DateUtil.format(String(v), "date", oct9))
        compare(DateUtil.format("yyyy-MM-dd", "date", v), "")
        verify(!DateUtil.isValidDate(v))
        verify(!DateUtil.sameDay(v, oct9))
        verify(isNaN(DateUtil.compare(v, oct9)))
        verify(isNaN(DateUtil.dayKey(v)))
        for (const name of ["year", "month", "day", "hour"]) {
            const record = Object.assign({}, oct9)
            record[name] = v
            compare(DateUtil.format("yyyy-MM-dd hh:mm", "datetime", record), "", name)
            verify(!DateUtil.isValidDate(record), name)
            verify(!DateUtil.sameDay(record, record), name)
        }
        compare(typeof DateUtil.pad2(v), "string")
        DateUtil.daysInMonth(v, v)
        DateUtil.firstWeekday(v, v)
        DateUtil.addMonths(v, v, v)
    }

    function test_nonFiniteRecords_data() {
        return [
            { tag: "NaN year", record: { year: NaN, month: 10, day: 9 } },
            { tag: "infinite day", record: { year: 2026, month: 10, day: Infinity } },
            { tag: "NaN hour", record: { year: 2026, month: 10, day: 9, hour: NaN } },
            { tag: "year as text", record: { year: "2026", month: 10, day: 9 } },
            { tag: "throwing year", record: Object.defineProperty({ month: 10, day: 9 }, "year",
                                                                   { enumerable: true, get: function() { throw 1 } }) }
        ]
    }

    function test_nonFiniteRecords(data) {
        compare(DateUtil.format("yyyy/MM/dd", "date", data.record), "")
        verify(!DateUtil.isValidDate(data.record))
    }

    function test_month_names() {
        compare(DateUtil.monthNames.length, 12)
        compare(DateUtil.monthNames[9], "Oct")
        compare(DateUtil.monthLong[0], "January")
    }
}
