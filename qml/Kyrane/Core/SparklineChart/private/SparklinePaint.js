.pragma library
.import Kyrane.Core.Theme 6.0 as Kyrane
.import Kyrane.Core.Templates 6.0 as Templates

// The colours and the canvas painting of the geometry record. `control` is the chart.

// Read once: a singleton reached through a script's import is looked up again on every use.
var Theme = Kyrane.Theme
var OutsideData = Templates.OutsideData

// A canvas context, told by its kind only: anything else would be turned into
// text for the error of a call to a member it lacks.
function isContext(ctx) {
    return typeof ctx === "object" && ctx !== null && typeof ctx.beginPath === "function"
}

function colorOf(text, fallback) {
    // Only a name is read; the engine would turn anything else into text first.
    if (typeof text !== "string" || text === "")
        return fallback
    var parsed = Qt.lighter(text, 1.0)
    return parsed ? parsed : fallback
}

function withAlpha(colour, alpha) {
    return Qt.rgba(colour.r, colour.g, colour.b, alpha)
}

function tracePath(control, ctx, points) {
    if (!isContext(ctx) || !Array.isArray(points) || points.length === 0)
        return
    ctx.beginPath()
    ctx.moveTo(points[0].x, points[0].y)
    var curved = control.smooth && points.length > 2
    for (var i = 1; i < points.length; ++i) {
        var a = points[i - 1]
        var b = points[i]
        if (curved) {
            var midX = (a.x + b.x) / 2
            ctx.bezierCurveTo(midX, a.y, midX, b.y, b.x, b.y)
        } else {
            ctx.lineTo(b.x, b.y)
        }
    }
}

// The stroke width and marker radius a host's `thickness` gives: none for a
// value that is no positive number, and at most the chart's width and height
// together (wider covers no more of it), so the canvas takes no negative
// radius and the pen no width it warns about.
function thicknessOf(control) {
    var t = control.thickness
    return t > 0 ? Math.min(t, Math.max(1, control.width + control.height)) : 0
}

// Runs `draw` twice, clipped above and below the reference level.
function splitAtBaseline(control, ctx, splitY, draw) {
    if (!isContext(ctx) || typeof draw !== "function")
        return
    if (typeof splitY !== "number")
        splitY = OutsideData.number(splitY)
    var width = control.width
    ctx.save()
    ctx.beginPath()
    ctx.rect(0, 0, width, splitY)
    ctx.clip()
    draw(control.aboveColor)
    ctx.restore()
    ctx.save()
    ctx.beginPath()
    ctx.rect(0, splitY, width, control.height - splitY)
    ctx.clip()
    draw(control.belowColor)
    ctx.restore()
}

// The chart without its active mark: a hover step repaints only the mark,
// on the canvas above (paintActive), never the whole series.
function paint(control, ctx) {
    ctx.reset()
    ctx.clearRect(0, 0, control.width, control.height)
    if (!control.hasData)
        return
    var g = control.geometry
    var type = control.type
    var active = -1
    var semantic = Theme.semantic
    var outline = semantic.textDefault
    var i
    ctx.lineCap = "round"
    ctx.lineJoin = "round"

    if (type === "pie") {
        for (i = 0; i < g.slices.length; ++i) {
            var slice = g.slices[i]
            ctx.beginPath()
            ctx.moveTo(slice.cx, slice.cy)
            ctx.arc(slice.cx, slice.cy, slice.r, slice.start, slice.end, false)
            ctx.closePath()
            ctx.fillStyle = control._ownColor
                    ? withAlpha(control.seriesColor, 1 - (i % 6) * 0.14)
                    : control.pieColors[slice.index % 6]
            ctx.fill()
            if (slice.index === active) {
                ctx.lineWidth = 1.5
                ctx.strokeStyle = outline
                ctx.stroke()
            }
        }
        return
    }

    var hasBase = control.hasBaseline && !isNaN(g.baselineY)
    if (hasBase) {
        ctx.save()
        ctx.lineWidth = 1
        ctx.strokeStyle = semantic.borderDefault
        ctx.setLineDash([3, 3])
        ctx.beginPath()
        ctx.moveTo(2, g.baselineY)
        ctx.lineTo(control.width - 2, g.baselineY)
        ctx.stroke()
        ctx.setLineDash([])
        ctx.restore()
    }

    if (type === "stock") {
        for (i = 0; i < g.candles.length; ++i) {
            var candle = g.candles[i]
            var colour = candle.direction === "up" ? control.upColor
                       : candle.direction === "down" ? control.downColor : semantic.textSubtle
            ctx.lineWidth = 1
            ctx.strokeStyle = colour
            ctx.beginPath()
            ctx.moveTo(candle.x, candle.highY)
            ctx.lineTo(candle.x, candle.lowY)
            ctx.stroke()
            ctx.fillStyle = colour
            ctx.fillRect(candle.x - candle.width / 2, candle.bodyY, candle.width, candle.bodyHeight)
            if (active >= 0 && candle.index === active) {
                ctx.strokeStyle = outline
                ctx.strokeRect(candle.x - candle.width / 2 - 1, candle.bodyY - 1, candle.width + 2, candle.bodyHeight + 2)
            }
        }
        return
    }

    if (type === "column") {
        for (i = 0; i < g.rects.length; ++i) {
            var rect = g.rects[i]
            ctx.fillStyle = rect.above ? control.aboveColor : rect.below ? control.belowColor : control.seriesColor
            ctx.fillRect(rect.x, rect.y, rect.width, rect.height)
            if (active >= 0 && rect.index === active) {
                ctx.lineWidth = 1
                ctx.strokeStyle = outline
                ctx.strokeRect(rect.x - 0.5, rect.y - 0.5, rect.width + 1, rect.height + 1)
            }
        }
        return
    }

    var points = g.points
    var splitY = hasBase ? Math.max(0, Math.min(control.height, g.baselineY)) : 0
    if (type === "area" && points.length >= 2) {
        var floor = hasBase ? g.baselineY : control.height - 2
        var fillArea = function(colour) {
            tracePath(control, ctx, points)
            ctx.lineTo(points[points.length - 1].x, floor)
            ctx.lineTo(points[0].x, floor)
            ctx.closePath()
            ctx.fillStyle = colour
            ctx.fill()
        }
        if (hasBase)
            splitAtBaseline(control, ctx, splitY, function(colour) { fillArea(withAlpha(colour, 0.18)) })
        else
            fillArea(control.fillColor)
    }
    var thickness = thicknessOf(control)
    if (points.length >= 2 && thickness > 0) {
        var strokeTrace = function(colour) {
            tracePath(control, ctx, points)
            ctx.lineWidth = thickness
            ctx.strokeStyle = colour
            ctx.stroke()
        }
        if (hasBase)
            splitAtBaseline(control, ctx, splitY, strokeTrace)
        else
            strokeTrace(control.seriesColor)
    }
    for (i = 0; i < points.length; ++i) {
        var point = points[i]
        var isActive = active >= 0 && point.index === active
        if (!control.showPoints && !isActive && points.length !== 1)
            continue
        var radius = isActive ? thickness + 1.5 : thickness
        if (radius <= 0)
            continue
        ctx.beginPath()
        ctx.arc(point.x, point.y, radius, 0, 2 * Math.PI)
        ctx.fillStyle = semantic.backgroundDefault
        ctx.fill()
        if (thickness <= 0)
            continue
        ctx.lineWidth = thickness
        ctx.strokeStyle = !hasBase ? control.seriesColor
                        : point.y <= g.baselineY ? control.aboveColor : control.belowColor
        ctx.stroke()
    }
}

// The entry of `list` drawn for series index `index`: at its own place unless
// a stream slide shifted the indices.
function entryOf(list, index) {
    var at = list[index]
    if (at && at.index === index)
        return at
    for (var i = 0; i < list.length; ++i) {
        if (list[i].index === index)
            return list[i]
    }
    return null
}

// The active point's mark alone, drawn over the chart as paint() would draw it.
function paintActive(control, ctx) {
    ctx.reset()
    ctx.clearRect(0, 0, control.width, control.height)
    var active = control.activeIndex
    if (!control.hasData || active < 0)
        return
    var g = control.geometry
    var type = control.type
    var outline = Theme.semantic.textDefault
    ctx.lineCap = "round"
    ctx.lineJoin = "round"
    if (type === "pie") {
        var slice = entryOf(g.slices, active)
        if (slice === null)
            return
        ctx.beginPath()
        ctx.moveTo(slice.cx, slice.cy)
        ctx.arc(slice.cx, slice.cy, slice.r, slice.start, slice.end, false)
        ctx.closePath()
        ctx.lineWidth = 1.5
        ctx.strokeStyle = outline
        ctx.stroke()
        return
    }
    if (type === "stock") {
        var candle = entryOf(g.candles, active)
        if (candle === null)
            return
        ctx.lineWidth = 1
        ctx.strokeStyle = outline
        ctx.strokeRect(candle.x - candle.width / 2 - 1, candle.bodyY - 1, candle.width + 2, candle.bodyHeight + 2)
        return
    }
    if (type === "column") {
        var rect = entryOf(g.rects, active)
        if (rect === null)
            return
        ctx.lineWidth = 1
        ctx.strokeStyle = outline
        ctx.strokeRect(rect.x - 0.5, rect.y - 0.5, rect.width + 1, rect.height + 1)
        return
    }
    var point = entryOf(g.points, active)
    if (point === null)
        return
    var thickness = thicknessOf(control)
    ctx.beginPath()
    ctx.arc(point.x, point.y, thickness + 1.5, 0, 2 * Math.PI)
    ctx.fillStyle = Theme.semantic.backgroundDefault
    ctx.fill()
    if (thickness <= 0)
        return
    var hasBase = control.hasBaseline && !isNaN(g.baselineY)
    ctx.lineWidth = thickness
    ctx.strokeStyle = !hasBase ? control.seriesColor
                    : point.y <= g.baselineY ? control.aboveColor : control.belowColor
    ctx.stroke()
}
