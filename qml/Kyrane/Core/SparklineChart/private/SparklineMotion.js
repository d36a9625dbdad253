.pragma library
.import Kyrane.Core.Theme 6.0 as Kyrane
.import "SparklineData.js" as Data
.import "SparklineGeometry.js" as Geometry

// The animated transitions: the morph between two series, the slide of a
// streamed append and the start of either on a change of the series.
// `control` is the chart.

// Read once: a singleton reached through a script's import is looked up again on every use.
var Theme = Kyrane.Theme
var Foundation = Kyrane.Foundation

function computeGeometry(control) {
    if (control.streamTransition && control.morph < 1 && control.type !== "pie")
        return streamSlide(control)
    return Geometry.layout(control, control.drawn, null)
}

function interpolated(control) {
    var target = control.series
    var from = control.fromSeries
    var t = control.morph
    if (t >= 1 || !from || from.length === 0)
        return target
    var stock = control.type === "stock"
    var result = []
    for (var i = 0; i < target.length; ++i) {
        var a = from[i]
        var b = target[i]
        if (a === undefined) {
            result.push(b)
        } else if (stock) {
            result.push(!Data.isCandle(a) || !Data.isCandle(b) ? b : {
                open: a.open + (b.open - a.open) * t, high: a.high + (b.high - a.high) * t,
                low: a.low + (b.low - a.low) * t, close: a.close + (b.close - a.close) * t })
        } else {
            result.push(typeof a !== "number" || typeof b !== "number" ? b : a + (b - a) * t)
        }
    }
    return result
}

// A streamed append: the old window slides out while the newcomer comes in.
function streamSlide(control) {
    var series = control.series
    var from = control.fromSeries
    var next = Geometry.layout(control, series, null)
    var previous = Geometry.layout(control, from, control.type === "stock" ? series : null)
    var t = control.morph
    var cap = Math.max(1, control.streamCap)
    var overflowed = from.length >= cap
    var width = control.width
    var type = control.type
    var i

    if (type === "line" || type === "area") {
        var points = next.points
        if (points.length === 0)
            return next
        var incoming = points[points.length - 1]
        var moved = []
        if (overflowed && previous.points.length > 0) {
            var step = (width - 4) / Math.max(1, cap - 1)
            for (i = 0; i < previous.points.length; ++i) {
                var old = previous.points[i]
                moved.push({ index: old.index - 1, value: old.value, x: old.x - step * t, y: old.y })
            }
            var lastY = previous.points[previous.points.length - 1].y
            moved.push({ index: incoming.index, value: incoming.value, x: incoming.x,
                         y: lastY + (incoming.y - lastY) * t })
        } else {
            for (i = 0; i < points.length - 1; ++i)
                moved.push(points[i])
            var before = points.length > 1 ? points[points.length - 2]
                                           : { x: incoming.x, y: control.height - 2 }
            moved.push({ index: incoming.index, value: incoming.value,
                         x: before.x + (incoming.x - before.x) * t, y: before.y + (incoming.y - before.y) * t })
        }
        next.points = moved
        return next
    }
    if (type !== "column" && type !== "stock")
        return next

    var push = Math.min(1, t / 0.45)
    var grow = overflowed ? Math.max(0, (t - 0.45) / 0.55) : t
    var slots = cap
    var gap = slots > 1 ? 2 : 0
    var slotStep = Math.max(1, (width - 4 - gap * (slots - 1)) / slots) + gap
    if (overflowed && grow <= 0) {
        var shift = slotStep * push
        var shifted = []
        var list = type === "stock" ? previous.candles : previous.rects
        for (i = 0; i < list.length; ++i) {
            var entry = Object.assign({}, list[i])
            entry.index -= 1
            entry.x -= shift
            shifted.push(entry)
        }
        if (type === "stock")
            previous.candles = shifted
        else
            previous.rects = shifted
        previous.baselineY = next.baselineY
        return previous
    }
    if (type === "stock") {
        var candles = next.candles
        if (candles.length > 0) {
            var c = Object.assign({}, candles[candles.length - 1])
            c.closeY = c.openY + (c.closeY - c.openY) * grow
            c.highY = c.openY + (c.highY - c.openY) * grow
            c.lowY = c.openY + (c.lowY - c.openY) * grow
            c.bodyY = Math.min(c.openY, c.closeY)
            c.bodyHeight = Math.max(1, Math.abs(c.openY - c.closeY))
            candles[candles.length - 1] = c
        }
        return next
    }
    var rects = next.rects
    if (rects.length > 0) {
        var r = Object.assign({}, rects[rects.length - 1])
        var base = isNaN(next.baselineY) ? control.height - 2 : next.baselineY
        var grown = Math.max(1, r.height * grow)
        r.y = r.y < base ? base - grown : base
        r.height = grown
        rects[rects.length - 1] = r
    }
    return next
}

function handleSeriesChange(control, animation) {
    var previous = control.lastSeries
    var series = control.series
    control.lastSeries = series
    control.stopTransition()
    // Only an index whose value went is dropped: one a host wrote before any values waits for them.
    if (previous.length > 0 && control.activeIndex >= series.length)
        control.activeIndex = -1
    if (!control.initialized || Theme.reducedMotion || !control.animated || series.length === 0)
        return
    if (control.stream && !control.appendPending)
        return
    if (previous.length > 0 && Data.isCandle(previous[0]) !== Data.isCandle(series[0]))
        return
    control.fromSeries = previous
    control.streamTransition = control.stream && control.appendPending
    if (!control.streamTransition)
        control.transitionDuration = Foundation.transitionXFast
    if (control.transitionDuration <= 0)
        return
    control.morph = 0
    animation.restart()
}
