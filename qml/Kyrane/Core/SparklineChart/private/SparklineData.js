.pragma library
.import Kyrane.Core.Templates 6.0 as Templates

// The chart's data: a host's values read into the series, what the series gives
// back, and the methods that change it. `control` is the chart.

// Read once: a singleton reached through a script's import is looked up again on every use.
var OutsideData = Templates.OutsideData

// Text is read with JSON.parse only, never evaluated.
function parseValues(control, input) {
    if (input === undefined || input === null || input === "")
        return []
    var list = input
    if (typeof input === "string") {
        var parsed = null
        try {
            parsed = JSON.parse(input)
        } catch (error) {
            parsed = null
        }
        if (Array.isArray(parsed)) {
            list = parsed
        } else {
            list = input.split(",")
            for (var k = 0; k < list.length; ++k)
                list[k] = list[k].trim()
        }
    }
    // Every index is read, so a length no series has (a sparse array, an
    // object claiming a billion entries) is refused rather than walked; the
    // entries are read once, and one that throws refuses the whole list.
    var entries = OutsideData.list(list, 1000000)
    if (entries === null)
        return []
    var result = []
    var stock = control.type === "stock"
    for (var i = 0; i < entries.length; ++i) {
        if (stock) {
            var candle = candleOf(entries[i])
            if (candle !== null)
                result.push(candle)
        } else {
            var entry = entries[i]
            // Number() of anything else, safely: a list that holds itself is no number.
            var number = typeof entry === "number" ? entry : typeof entry === "string" ? Number(entry)
                                                            : OutsideData.number(entry)
            if (isFinite(number))
                result.push(number)
        }
    }
    return result
}

function candleOf(given) {
    if (given === null || typeof given !== "object")
        return null
    var entry = OutsideData.plain(given, 1)
    if (entry === undefined)
        return null
    var open, high, low, close
    if (typeof entry.length === "number" && entry.length >= 4) {
        open = entry[0]; high = entry[1]; low = entry[2]; close = entry[3]
    } else {
        open = entry.open === null || entry.open === undefined ? entry.o : entry.open
        high = entry.high === null || entry.high === undefined ? entry.h : entry.high
        low = entry.low === null || entry.low === undefined ? entry.l : entry.low
        close = entry.close === null || entry.close === undefined ? entry.c : entry.close
    }
    var candle = { open: OutsideData.number(open), high: OutsideData.number(high), low: OutsideData.number(low),
                   close: OutsideData.number(close) }
    if (!isFinite(candle.open) || !isFinite(candle.high) || !isFinite(candle.low) || !isFinite(candle.close))
        return null
    if (candle.low > candle.open || candle.open > candle.high || candle.low > candle.close || candle.close > candle.high)
        return null
    return candle
}

function isCandle(entry) {
    return entry !== null && typeof entry === "object"
}

// An index that is no number is outside the series: comparing a host's value
// would have the engine turn it into a number, which a list that holds
// itself does not survive.
function valueAt(control, index) {
    var series = control.series
    if (typeof index !== "number" || !(index >= 0 && index < series.length) || Math.floor(index) !== index)
        return undefined
    var entry = series[index]
    return isCandle(entry) ? entry.close : entry
}

function getValues(control) {
    var series = control.series
    var copy = []
    for (var i = 0; i < series.length; ++i) {
        var entry = series[i]
        copy.push(isCandle(entry)
                  ? { open: entry.open, high: entry.high, low: entry.low, close: entry.close }
                  : entry)
    }
    return copy
}

function eventValues(control) {
    var series = control.series
    var numbers = []
    for (var i = 0; i < series.length; ++i)
        numbers.push(isCandle(series[i]) ? series[i].close : series[i])
    return numbers
}

function resolveBaseline(control) {
    var text = control.referenceLine
    if (text.trim() === "")
        return NaN
    var number = Number(text)
    return isFinite(number) ? number : NaN
}

function countOf(control, values) {
    var count = parseValues(control, values).length
    return count > 0 ? count : 10
}

function addValue(control, value) {
    var entry = parseValues(control, [value])
    if (entry.length === 0)
        return
    var list = control.series.slice()
    list.push(entry[0])
    if (control.stream) {
        var now = Date.now()
        var configured = Math.max(0, control.streamDuration)
        control.transitionDuration = control.lastStreamAddTime < 0
                ? configured : Math.min(configured, Math.max(0, now - control.lastStreamAddTime))
        control.lastStreamAddTime = now
        var cap = Math.max(1, control.streamCap)
        if (list.length > cap)
            list = list.slice(list.length - cap)
    }
    control.appendPending = true
    control.values = list
    var numbers = eventValues(control)
    control.appendPending = false
    control.valueAdded({ index: list.length - 1, value: isCandle(entry[0]) ? entry[0].close : entry[0],
                         values: numbers })
}

function updateValue(control, index, value) {
    var series = control.series
    if (typeof index !== "number" || !(index >= 0 && index < series.length) || Math.floor(index) !== index)
        return
    var entry = parseValues(control, [value])
    if (entry.length === 0)
        return
    var oldValue = valueAt(control, index)
    var list = series.slice()
    list[index] = entry[0]
    control.values = list
    control.valueUpdated({ index: index, value: isCandle(entry[0]) ? entry[0].close : entry[0],
                           oldValue: oldValue, values: eventValues(control) })
}

function removeValue(control, index) {
    var series = control.series
    if (typeof index !== "number" || !(index >= 0 && index < series.length) || Math.floor(index) !== index)
        return
    var removed = valueAt(control, index)
    var list = series.slice()
    list.splice(index, 1)
    control.values = list
    if (control.activeIndex >= list.length)
        control.activeIndex = -1
    control.valueRemoved({ index: index, value: removed, values: eventValues(control) })
}
