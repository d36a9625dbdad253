.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// Date records { year, month, day, hour, minute, second } and their text rules.
// The platform Date is read only for the clock: it maps years 0 to 99 to the
// 1900s, so month lengths and weekdays are worked out by arithmetic.

var MONTH_NAMES = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
var MONTH_LONG = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
                  "October", "November", "December"]

var monthLengths = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
// Offsets of the first of each month in a weekday count that starts the year in March.
var weekdayOffsets = [0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4]

var timeShape = /^(\d{1,2})\D(\d{1,2})(?:\D(\d{1,2}))?$/
var timeDigits = /^(\d{2})(\d{2})(\d{2})$/
var dateShape = /^(\d{1,4})\D(\d{1,2})\D(\d{1,4})(?:\s+(\d{1,2})\D(\d{1,2})(?:\D(\d{1,2}))?)?$/
var dateDigits = /^\d{8}$/

function pad2(n) {
    return n < 10 ? "0" + n : String(n)
}

function isLeap(year) {
    return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0
}

function daysInMonth(year, month) {
    return month === 2 && isLeap(year) ? 29 : monthLengths[month - 1]
}

function firstWeekday(year, month) {
    const y = month < 3 ? year - 1 : year
    const n = y + Math.floor(y / 4) - Math.floor(y / 100) + Math.floor(y / 400) + weekdayOffsets[month - 1] + 1
    return ((n % 7) + 7) % 7
}

function today() {
    const now = new Date()
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate(),
             hour: now.getHours(), minute: now.getMinutes(), second: now.getSeconds() }
}

function present(d) {
    return d !== null && d !== undefined
}

var fieldNames = ["year", "month", "day", "hour", "minute", "second"]

// A host's date record read once into a plain copy: null for no date, and
// undefined for a value that is no record (a list or text included), whose fields cannot be read, or
// that holds a field other than a finite number (NaN, Infinity, text, a list).
function recordOf(d) {
    if (!present(d))
        return null
    const copy = Impl.OutsideData.plain(d, 1)
    if (copy === null || typeof copy !== "object" || Array.isArray(copy))
        return undefined
    for (let i = 0; i < fieldNames.length; ++i) {
        const field = copy[fieldNames[i]]
        if (present(field) && !(typeof field === "number" && isFinite(field)))
            return undefined
    }
    return copy
}

// A host's text; `fallback` (the empty text when not given) where the value has none.
function textOf(value, fallback) {
    return typeof value === "string" ? value : Impl.OutsideData.text(value, fallback === undefined ? "" : fallback)
}

// A host's number as it stands, or Number() of a value that is no plain one.
function scalarOf(value) {
    const type = typeof value
    return type === "object" && value !== null || type === "symbol" || type === "function"
            ? Impl.OutsideData.number(value) : value
}

// A host's number as a finite number: a number as it stands, any other value as
// Number() reads it; undefined for none (null and undefined included).
function finiteOf(value) {
    if (!present(value))
        return undefined
    const n = typeof value === "number" ? value : Number(scalarOf(value))
    return isFinite(n) ? n : undefined
}

// A host's day: a plain copy of a record whose year, month and day are finite
// numbers, or null for any other value.
function dayOf(value) {
    const d = recordOf(value)
    return present(d) && present(d.year) && present(d.month) && present(d.day) ? d : null
}

function isValidDate(d) {
    if (!present(d) || typeof d.year !== "number" || typeof d.month !== "number" || typeof d.day !== "number")
        return false
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= daysInMonth(d.year, d.month)
}

function sameDay(a, b) {
    return present(a) && present(b) && a.year === b.year && a.month === b.month && a.day === b.day
}

function compare(a, b) {
    if (a.year !== b.year)
        return a.year - b.year
    if (a.month !== b.month)
        return a.month - b.month
    return a.day - b.day
}

function dayKey(d) {
    return d.year * 10000 + d.month * 100 + d.day
}

// The day key of a record, or -1 for none.
function keyOf(d) {
    return present(d) && present(d.year) ? d.year * 10000 + d.month * 100 + d.day : -1
}

function addMonths(year, month, delta) {
    const m = month - 1 + delta
    return { year: year + Math.floor(m / 12), month: ((m % 12) + 12) % 12 + 1 }
}

function timePart(d, name) {
    return present(d) && typeof d[name] === "number" ? d[name] : 0
}

// The 6.4 engine has no String.replaceAll.
function replaced(text, token, value) {
    return text.split(token).join(value)
}

function datePart(fmt) {
    const space = fmt.indexOf(" ")
    return space < 0 ? fmt : fmt.substring(0, space)
}

function timeTemplate(fmt) {
    if (fmt.indexOf(":") < 0)
        return "hh:mm:ss"
    const space = fmt.lastIndexOf(" ")
    return space < 0 ? fmt : fmt.substring(space + 1)
}

// The text after the last space, or "hh:mm:ss" without one: the time columns
// of the date-time calendar.
function timeColumns(fmt) {
    const space = fmt.lastIndexOf(" ")
    return space < 0 ? "hh:mm:ss" : fmt.substring(space + 1)
}

function fillTime(template, d) {
    let out = replaced(template, "hh", pad2(timePart(d, "hour")))
    out = replaced(out, "mm", pad2(timePart(d, "minute")))
    return replaced(out, "ss", pad2(timePart(d, "second")))
}

function format(fmt, variant, given) {
    const d = recordOf(given)
    if (!present(d))
        return ""
    fmt = textOf(fmt)
    if (variant === "time")
        return fillTime(timeTemplate(fmt), d)
    if (!present(d.year) || !present(d.month) || !present(d.day))
        return ""
    let out = replaced(fmt, "yyyy", String(d.year))
    out = replaced(out, "yy", pad2(d.year % 100))
    out = replaced(out, "MM", pad2(d.month))
    out = replaced(out, "dd", pad2(d.day))
    if (variant === "datetime")
        return fillTime(out, d)
    out = out.replace(/\s*hh:mm:ss\s*/, "")
    out = out.replace(/\s*hh:mm\s*/, "")
    return out.trim()
}

function timeRecord(base, hour, minute, second) {
    if (hour > 23 || minute > 59 || second > 59)
        return null
    return { year: base.year, month: base.month, day: base.day, hour: hour, minute: minute, second: second }
}

function number(text) {
    return text === undefined ? 0 : parseInt(text, 10)
}

// The order of the three date numbers: "dmy", "mdy" or "ymd".
function dateOrder(fmt) {
    const part = datePart(textOf(fmt))
    return part.indexOf("dd") === 0 ? "dmy" : part.indexOf("MM") === 0 ? "mdy" : "ymd"
}

function parse(fmt, variant, text) {
    const s = textOf(text).trim()
    if (s === "")
        return null
    if (variant === "time") {
        const t = timeShape.exec(s) || timeDigits.exec(s)
        return t ? timeRecord(today(), number(t[1]), number(t[2]), number(t[3])) : null
    }
    const order = dateOrder(fmt)
    let parts
    let time = null
    const m = dateShape.exec(s)
    if (m) {
        parts = [m[1], m[2], m[3]]
        if (m[4] !== undefined)
            time = [m[4], m[5], m[6]]
    } else if (dateDigits.test(s)) {
        parts = order === "ymd" ? [s.substr(0, 4), s.substr(4, 2), s.substr(6, 2)]
                                : [s.substr(0, 2), s.substr(2, 2), s.substr(4, 4)]
    } else {
        return null
    }
    const n = parts.map(p => parseInt(p, 10))
    const d = order === "dmy" ? { year: n[2], month: n[1], day: n[0] }
            : order === "mdy" ? { year: n[2], month: n[0], day: n[1] }
            : { year: n[0], month: n[1], day: n[2] }
    if (d.year < 100)
        d.year += 2000
    if (!isValidDate(d))
        return null
    return time ? timeRecord(d, number(time[0]), number(time[1]), number(time[2])) : timeRecord(d, 0, 0, 0)
}

// Calendar grids.

// Stands in for a day cell that is about to go.
function weekdays(mondayStart, hideWeekend) {
    const out = []
    for (let i = 0; i < 7; ++i) {
        const w = (i + (mondayStart ? 1 : 0)) % 7
        if (!hideWeekend || (w !== 0 && w !== 6))
            out.push(w)
    }
    return out
}

function dayCells(year, month, mondayStart, hideWeekend) {
    const lead = (firstWeekday(year, month) - (mondayStart ? 1 : 0) + 7) % 7
    const prev = addMonths(year, month, -1)
    const next = addMonths(year, month, 1)
    const prevDays = daysInMonth(prev.year, prev.month)
    const days = daysInMonth(year, month)
    const cells = []
    for (let i = 0; i < 42; ++i) {
        const w = (i + (mondayStart ? 1 : 0)) % 7
        if (hideWeekend && (w === 0 || w === 6))
            continue
        const n = i - lead + 1
        if (n < 1)
            cells.push({ year: prev.year, month: prev.month, day: prevDays + n, current: false })
        else if (n > days)
            cells.push({ year: next.year, month: next.month, day: n - days, current: false })
        else
            cells.push({ year: year, month: month, day: n, current: true })
    }
    return cells
}

function title(mode, year, month) {
    if (mode === "day")
        return MONTH_LONG[month - 1] + " " + year
    if (mode === "month")
        return String(year)
    const decade = Math.floor(year / 10) * 10
    if (mode === "year")
        return decade + " \u2013 " + (decade + 9)
    const century = Math.floor(year / 100) * 100
    return century + " \u2013 " + (century + 99)
}

// A unit cell of the month, year or decade view: the years it covers
// (`first` to `last`), its label and whether it lies outside the view.
function unitCell(mode, index, year) {
    if (mode === "month")
        return { value: index + 1, first: year, last: year, label: MONTH_NAMES[index], outside: false }
    const outside = index === 0 || index === 11
    if (mode === "year") {
        const y = Math.floor(year / 10) * 10 - 1 + index
        return { value: y, first: y, last: y, label: String(y), outside: outside }
    }
    const start = Math.floor(year / 100) * 100 - 10 + index * 10
    return { value: start, first: start, last: start + 9, label: start + "-" + (start + 9), outside: outside }
}

// Whether `d` lies in the unit cell (month view: that month of the year shown).
function inUnit(mode, cell, d) {
    if (!present(d))
        return false
    if (mode === "month")
        return d.year === cell.first && d.month === cell.value
    return d.year >= cell.first && d.year <= cell.last
}

// The band's open ends as day keys, earlier first: the start and the end, or
// the hovered day while there is no end; [-1, -1] while one is missing.
function bandKeys(start, end, hover) {
    const b = present(end) ? end : hover
    if (!present(start) || !present(b))
        return [-1, -1]
    const first = dayKey(start)
    const second = dayKey(b)
    return first <= second ? [first, second] : [second, first]
}

// Strictly between the band's ends.
function inRange(cell, start, end, hover) {
    const band = bandKeys(start, end, hover)
    const key = dayKey(cell)
    return band[0] >= 0 && key > band[0] && key < band[1]
}
