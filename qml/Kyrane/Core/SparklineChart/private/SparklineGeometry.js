.pragma library
.import Kyrane.Core.Templates 6.0 as Templates
.import "SparklineData.js" as Data

// The vertical domain, the geometry record (every mark's place in item
// coordinates) and the hit test on it. `control` is the chart.

// Read once: a singleton reached through a script's import is looked up again on every use.
var OutsideData = Templates.OutsideData

// A host's list is read once, safely; entries that are no finite number count for nothing,
// as in a series.
function domain(control, numbers) {
    const list = OutsideData.list(numbers, 1000000)
    return bounds(control, list === null ? [] : list, true)
}

// The domain of the numbers of `list` (only the finite ones with `finiteOnly`), `min`
// and `max` winning. One pass with no member lookup in it: a series may hold 10,000.
function bounds(control, list, finiteOnly) {
    let count = 0
    let low = 0
    let high = 0
    for (let i = 0; i < list.length; ++i) {
        const number = list[i]
        if (typeof number !== "number" || (finiteOnly && !isFinite(number)))
            continue
        if (count++ === 0) {
            low = number
            high = number
        } else if (number < low) {
            low = number
        } else if (number > high) {
            high = number
        }
    }
    if (count === 0)
        return { min: 0, max: 1 }
    if (isFinite(control.min))
        low = control.min
    if (isFinite(control.max))
        high = control.max
    if (low === high)
        return { min: low - 1, max: high + 1 }
    return { min: low, max: high }
}

function emptyGeometry() {
    return { points: [], rects: [], candles: [], slices: [], baselineY: NaN }
}

// A host's lists are read once, safely: a candle is read as `values` reads
// one, and an entry that is none stays in its place as no candle.
function geometryFor(control, data, domainValues) {
    var read = function(given) {
        var list = OutsideData.list(given, 1000000)
        if (list === null)
            return []
        if (control.type === "stock") {
            for (var i = 0; i < list.length; ++i)
                list[i] = Data.candleOf(list[i])
        }
        return list
    }
    return layout(control, read(data), data === domainValues ? null : read(domainValues))
}

// The geometry record of a series the chart made itself; `domainValues`
// null means `data`.
function layout(control, data, domainValues) {
    if (domainValues === null)
        domainValues = data
    var g = emptyGeometry()
    var width = control.width
    var height = control.height
    if (!data || data.length === 0 || width <= 0 || height <= 0)
        return g
    var usableWidth = width - 4
    var usableHeight = height - 4
    var type = control.type
    var n = data.length
    var i

    if (type === "pie") {
        var total = 0
        for (i = 0; i < n; ++i)
            total += Math.max(0, data[i])
        if (!(total > 0))
            return g
        var cx = width / 2
        var cy = height / 2
        var r = Math.max(1, Math.min(width, height) / 2 - 2)
        var angle = 0
        for (i = 0; i < n; ++i) {
            var value = Math.max(0, data[i])
            if (value <= 0)
                continue
            var sweep = value / total * 2 * Math.PI
            var start = angle - Math.PI / 2
            var end = angle + sweep - Math.PI / 2
            var mid = (start + end) / 2
            g.slices.push({ index: i, value: data[i], start: start, end: end, cx: cx, cy: cy, r: r,
                            cxLabel: cx + Math.cos(mid) * 0.58 * r, cyLabel: cy + Math.sin(mid) * 0.58 * r })
            angle += sweep
        }
        return g
    }

    var baseline = control.baselineValue
    var stream = control.stream
    var slots = stream ? Math.max(1, control.streamCap) : Math.max(1, n)
    var gap = slots > 1 ? 2 : 0
    var slotWidth = Math.max(1, (usableWidth - gap * (slots - 1)) / slots)
    var numbers = []
    var d, range

    if (type === "stock") {
        for (i = 0; i < domainValues.length; ++i) {
            if (Data.isCandle(domainValues[i])) {
                numbers.push(domainValues[i].high)
                numbers.push(domainValues[i].low)
            }
        }
        d = domain(control, numbers)
        range = d.max - d.min || 1
        var yOf = function(v) { return 2 + (1 - (v - d.min) / range) * usableHeight }
        var candleWidth = Math.max(1, 0.66 * slotWidth)
        for (i = 0; i < n; ++i) {
            var c = data[i]
            if (!Data.isCandle(c))
                continue
            var openY = yOf(c.open)
            var closeY = yOf(c.close)
            g.candles.push({ index: i, value: c.close, open: c.open, high: c.high, low: c.low, close: c.close,
                             x: 2 + i * (slotWidth + gap) + slotWidth / 2, width: candleWidth,
                             openY: openY, closeY: closeY, highY: yOf(c.high), lowY: yOf(c.low),
                             bodyY: Math.min(openY, closeY), bodyHeight: Math.max(1, Math.abs(openY - closeY)),
                             direction: c.close > c.open ? "up" : c.close < c.open ? "down" : "flat" })
        }
        if (!isNaN(baseline))
            g.baselineY = yOf(baseline)
        return g
    }

    // The points go into a local list: every member lookup inside this loop is paid
    // 10,000 times on a long series.
    d = bounds(control, domainValues, false)
    var bottom = d.min
    range = d.max - bottom || 1
    var divisor = stream ? Math.max(1, control.streamCap - 1) : Math.max(1, n - 1)
    var centred = n === 1 && !stream
    var points = []
    for (i = 0; i < n; ++i) {
        var v = data[i]
        if (typeof v !== "number")
            continue
        points.push({ index: i, value: v, x: centred ? 2 + usableWidth / 2 : 2 + (i / divisor) * usableWidth,
                      y: 2 + (1 - (v - bottom) / range) * usableHeight })
    }
    g.points = points
    if (!isNaN(baseline))
        g.baselineY = 2 + (1 - (baseline - d.min) / range) * usableHeight
    if (type === "column") {
        var hasBase = !isNaN(g.baselineY)
        var base = hasBase ? g.baselineY : height - 2
        for (i = 0; i < g.points.length; ++i) {
            var p = g.points[i]
            g.rects.push({ index: p.index, value: p.value, x: 2 + p.index * (slotWidth + gap),
                           y: Math.min(p.y, base), width: slotWidth, height: Math.max(1, Math.abs(p.y - base)),
                           above: hasBase && p.y < g.baselineY, below: hasBase && p.y > g.baselineY })
        }
    }
    return g
}

function nearestIndex(control, px, py) {
    if (typeof px !== "number")
        px = OutsideData.number(px)
    if (typeof py !== "number")
        py = OutsideData.number(py)
    var g = control.geometry
    var i
    if (control.type === "pie") {
        var dx = px - control.width / 2
        var dy = py - control.height / 2
        if (Math.sqrt(dx * dx + dy * dy) > Math.min(control.width, control.height) / 2 - 2)
            return -1
        var angle = Math.atan2(dy, dx)
        if (angle < -Math.PI / 2)
            angle += 2 * Math.PI
        for (i = 0; i < g.slices.length; ++i) {
            if (g.slices[i].start <= angle && angle <= g.slices[i].end)
                return g.slices[i].index
        }
        return -1
    }
    var type = control.type
    var list = type === "stock" ? g.candles : type === "column" ? g.rects : g.points
    var best = -1
    var bestDistance = Infinity
    for (i = 0; i < list.length; ++i) {
        var entry = list[i]
        if (entry.index < 0)
            continue
        var x = type === "column" ? entry.x + entry.width / 2 : entry.x
        var distance = Math.abs(x - px)
        if (distance < bestDistance) {
            bestDistance = distance
            best = entry.index
        }
    }
    return best
}
