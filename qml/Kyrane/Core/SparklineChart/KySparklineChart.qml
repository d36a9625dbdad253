import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

Item {
    id: control

    property var values: []
    property string type: "line"
    property real min: NaN
    property real max: NaN
    property alias curved: control.smooth
    property bool showPoints: false
    property bool showValue: false
    property bool interactive: true
    property string label: "Sparkline chart"
    property string emptyText: "No data"
    property var formatter: null
    property string color: ""
    property string fontColor: "#000000"
    property string textPosition: "top"
    property bool stream: false
    property bool animated: true
    property int streamDuration: 1000
    property bool showTooltip: true
    property string fontSize: ""
    property real thickness: 2
    property string referenceLine: ""
    property string stockColorScheme: "us"
    property int activeIndex: -1
    property int streamCap: 10
    property bool streamCapInitialized: false
    property bool initialized: false
    property bool appendPending: false
    property bool streamTransition: false
    property real lastStreamAddTime: -1
    property int transitionDuration: Foundation.transitionXFast
    property var lastSeries: []
    property var fromSeries: []
    property real morph: 1

    readonly property var series: {
        var list = control.parseValues(control.values)
        if (control.stream) {
            var cap = Math.max(1, control.streamCap)
            if (list.length > cap)
                list = list.slice(list.length - cap)
        }
        return list
    }
    readonly property bool isStock: control.type === "stock"
    readonly property bool hasData: control.series.length > 0
    readonly property real baselineValue: control.resolveBaseline()
    readonly property bool hasBaseline: !isNaN(control.baselineValue)
    readonly property real labelSize: control.resolveFontSize()
    // A host colour counts only when it reads as a colour; otherwise the theme's defaults hold.
    readonly property bool _ownColor: control.colorOf(control.color, null) !== null
    readonly property color seriesColor: control.colorOf(control.color, Theme.semantic.borderBrandBold)
    readonly property color fillColor: control.withAlpha(control.seriesColor, control._ownColor ? 0.18 : 0.14)
    readonly property color aboveColor: Theme.semantic.textSuccess
    readonly property color belowColor: Theme.semantic.textError
    readonly property color upColor: control.stockColorScheme === "kr" ? Theme.semantic.textError
                                                                       : Theme.semantic.textSuccess
    readonly property color downColor: control.stockColorScheme === "kr" ? Theme.semantic.textInformation
                                                                         : Theme.semantic.textError
    readonly property var pieColors: [Theme.semantic.borderBrandBold, Theme.semantic.textSuccess,
        Theme.semantic.textWarning, Theme.semantic.textBrandDefault, Theme.semantic.textError,
        Theme.semantic.textSubtle]
    readonly property var drawn: control.interpolated()
    readonly property var geometry: control.computeGeometry()

    signal pointSelected(var detail)
    signal pointFocused(var detail)
    signal valueAdded(var detail)
    signal valueUpdated(var detail)
    signal valueRemoved(var detail)

    // Data ------------------------------------------------------------------

    // Text is read with JSON.parse only, never evaluated.
    function parseValues(input) {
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
                var candle = control.candleOf(entries[i])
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
    function valueAt(index) {
        var series = control.series
        if (typeof index !== "number" || !(index >= 0 && index < series.length) || Math.floor(index) !== index)
            return undefined
        var entry = series[index]
        return control.isCandle(entry) ? entry.close : entry
    }

    function getValues() {
        var series = control.series
        var copy = []
        for (var i = 0; i < series.length; ++i) {
            var entry = series[i]
            copy.push(control.isCandle(entry)
                      ? { open: entry.open, high: entry.high, low: entry.low, close: entry.close }
                      : entry)
        }
        return copy
    }

    function eventValues() {
        var series = control.series
        var numbers = []
        for (var i = 0; i < series.length; ++i)
            numbers.push(control.isCandle(series[i]) ? series[i].close : series[i])
        return numbers
    }

    function resolveBaseline() {
        var text = control.referenceLine
        if (text.trim() === "")
            return NaN
        var number = Number(text)
        return isFinite(number) ? number : NaN
    }

    // A host's list is read once, safely; entries that are no finite number count for nothing,
    // as in a series.
    function domain(numbers) {
        const list = OutsideData.list(numbers, 1000000)
        let count = 0
        let low = 0
        let high = 0
        for (let i = 0; list !== null && i < list.length; ++i) {
            const number = list[i]
            if (typeof number !== "number" || !isFinite(number))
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
        return control._bounds(low, high, count)
    }

    // The domain from the lowest and highest of `count` numbers, `min` and `max` winning.
    function _bounds(low, high, count) {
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
    function geometryFor(data, domainValues) {
        var read = function(given) {
            var list = OutsideData.list(given, 1000000)
            if (list === null)
                return []
            if (control.type === "stock") {
                for (var i = 0; i < list.length; ++i)
                    list[i] = control.candleOf(list[i])
            }
            return list
        }
        return control._layout(read(data), data === domainValues ? null : read(domainValues))
    }

    // The geometry record of a series the chart made itself; `domainValues`
    // null means `data`.
    function _layout(data, domainValues) {
        if (domainValues === null)
            domainValues = data
        var g = control.emptyGeometry()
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
                if (control.isCandle(domainValues[i])) {
                    numbers.push(domainValues[i].high)
                    numbers.push(domainValues[i].low)
                }
            }
            d = control.domain(numbers)
            range = d.max - d.min || 1
            var yOf = function(v) { return 2 + (1 - (v - d.min) / range) * usableHeight }
            var candleWidth = Math.max(1, 0.66 * slotWidth)
            for (i = 0; i < n; ++i) {
                var c = data[i]
                if (!control.isCandle(c))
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

        // One pass for the bounds, one for the points, into a local list: every
        // member lookup inside these loops is paid 10,000 times on a long series.
        var low = 0
        var high = 0
        var count = 0
        for (i = 0; i < domainValues.length; ++i) {
            var number = domainValues[i]
            if (typeof number !== "number")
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
        d = control._bounds(low, high, count)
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

    function computeGeometry() {
        if (control.streamTransition && control.morph < 1 && control.type !== "pie")
            return control.streamSlide()
        return control._layout(control.drawn, null)
    }

    function interpolated() {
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
                result.push(!control.isCandle(a) || !control.isCandle(b) ? b : {
                    open: a.open + (b.open - a.open) * t, high: a.high + (b.high - a.high) * t,
                    low: a.low + (b.low - a.low) * t, close: a.close + (b.close - a.close) * t })
            } else {
                result.push(typeof a !== "number" || typeof b !== "number" ? b : a + (b - a) * t)
            }
        }
        return result
    }

    // A streamed append: the old window slides out while the newcomer comes in.
    function streamSlide() {
        var series = control.series
        var from = control.fromSeries
        var next = control._layout(series, null)
        var previous = control._layout(from, control.type === "stock" ? series : null)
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

    // Labels ----------------------------------------------------------------

    function resolveFontSize() {
        var text = String(control.fontSize).trim().toLowerCase()
        var match = /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?/.exec(text)
        var number = match ? Number(match[0]) : NaN
        if (!isFinite(number) || number <= 0)
            return 12
        if (text.slice(-2) === "em")
            return number * 16
        if (text.slice(-2) === "pt")
            return number * 96 / 72
        if (text.slice(-1) === "%")
            return number * 16 / 100
        return number
    }

    // A host formatter may throw or return anything; the label stays plain text.
    function formatValue(value, index) {
        var plain = typeof value === "number" ? String(value) : OutsideData.text(value, "")
        var format = control.formatter
        if (typeof format === "function") {
            try {
                return OutsideData.text(format(value, index), plain)
            } catch (error) {
                return plain
            }
        }
        return plain
    }

    function colorOf(text, fallback) {
        if (text === "")
            return fallback
        var parsed = Qt.lighter(text, 1.0)
        return parsed ? parsed : fallback
    }

    function withAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    // The entry the value label stands at, or null.
    function labelAnchor() {
        var g = control.geometry
        var type = control.type
        var list = type === "stock" ? g.candles : type === "column" ? g.rects : g.points
        if (list.length === 0)
            return null
        var entry = list[list.length - 1]
        if (control.activeIndex >= 0) {
            entry = null
            for (var i = 0; i < list.length; ++i) {
                if (list[i].index === control.activeIndex) {
                    entry = list[i]
                    break
                }
            }
            if (entry === null)
                return null
        }
        if (type === "stock")
            return { x: entry.x, y: entry.closeY, value: entry.value }
        if (type === "column")
            return { x: entry.x + entry.width / 2, y: entry.y, value: entry.value }
        return { x: entry.x, y: entry.y, value: entry.value }
    }

    function labelText(anchor) {
        if (anchor === null)
            return ""
        var shown = control.activeIndex >= 0 ? control.activeIndex : control.series.length - 1
        var value = control.streamTransition && control.morph < 1 ? anchor.value : control.valueAt(shown)
        return value === undefined ? "" : control.formatValue(value, shown)
    }

    function labelY(anchorY, labelHeight) {
        var above = anchorY - labelHeight - 4
        var below = anchorY + 4
        var fitsAbove = above >= 0
        var fitsBelow = below + labelHeight <= control.height
        var y = control.textPosition === "bottom"
                ? (fitsBelow || !fitsAbove ? below : above)
                : (!fitsAbove && fitsBelow ? below : above)
        return Math.max(0, Math.min(control.height - labelHeight, y))
    }

    // Painting --------------------------------------------------------------

    function tracePath(ctx, points) {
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

    // Runs `draw` twice, clipped above and below the reference level.
    function splitAtBaseline(ctx, splitY, draw) {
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

    function paint(ctx) {
        ctx.reset()
        ctx.clearRect(0, 0, control.width, control.height)
        if (!control.hasData)
            return
        var g = control.geometry
        var type = control.type
        var active = control.activeIndex
        var outline = Theme.semantic.textDefault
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
                        ? control.withAlpha(control.seriesColor, 1 - (i % 6) * 0.14)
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
            ctx.strokeStyle = Theme.semantic.borderDefault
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
                           : candle.direction === "down" ? control.downColor : Theme.semantic.textSubtle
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
                control.tracePath(ctx, points)
                ctx.lineTo(points[points.length - 1].x, floor)
                ctx.lineTo(points[0].x, floor)
                ctx.closePath()
                ctx.fillStyle = colour
                ctx.fill()
            }
            if (hasBase)
                control.splitAtBaseline(ctx, splitY, function(colour) { fillArea(control.withAlpha(colour, 0.18)) })
            else
                fillArea(control.fillColor)
        }
        if (points.length >= 2) {
            var strokeTrace = function(colour) {
                control.tracePath(ctx, points)
                ctx.lineWidth = control.thickness
                ctx.strokeStyle = colour
                ctx.stroke()
            }
            if (hasBase)
                control.splitAtBaseline(ctx, splitY, strokeTrace)
            else
                strokeTrace(control.seriesColor)
        }
        for (i = 0; i < points.length; ++i) {
            var point = points[i]
            var isActive = active >= 0 && point.index === active
            if (!control.showPoints && !isActive && points.length !== 1)
                continue
            ctx.beginPath()
            ctx.arc(point.x, point.y, isActive ? control.thickness + 1.5 : control.thickness, 0, 2 * Math.PI)
            ctx.fillStyle = Theme.semantic.backgroundDefault
            ctx.fill()
            ctx.lineWidth = control.thickness
            ctx.strokeStyle = !hasBase ? control.seriesColor
                            : point.y <= g.baselineY ? control.aboveColor : control.belowColor
            ctx.stroke()
        }
    }

    // Interaction -----------------------------------------------------------

    function focusIndex(index) {
        if (typeof index !== "number" || !(index >= 0 && index < control.series.length) || Math.floor(index) !== index
                || index === control.activeIndex)
            return
        control.activeIndex = index
        control.pointFocused({ index: index, value: control.valueAt(index) })
    }

    function setActiveIndex(index) {
        if (!control.hasData || typeof index !== "number" || !isFinite(index))
            return
        var rounded = Math.floor(index + 0.5)
        control.focusIndex(Math.max(0, Math.min(control.series.length - 1, rounded)))
    }

    function setStockColorScheme(scheme) {
        control.stockColorScheme = scheme === "kr" ? "kr" : "us"
    }

    function nearestIndex(px, py) {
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

    function addValue(value) {
        var entry = control.parseValues([value])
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
        var numbers = control.eventValues()
        control.appendPending = false
        control.valueAdded({ index: list.length - 1, value: control.isCandle(entry[0]) ? entry[0].close : entry[0],
                             values: numbers })
    }

    function updateValue(index, value) {
        var series = control.series
        if (typeof index !== "number" || !(index >= 0 && index < series.length) || Math.floor(index) !== index)
            return
        var entry = control.parseValues([value])
        if (entry.length === 0)
            return
        var oldValue = control.valueAt(index)
        var list = series.slice()
        list[index] = entry[0]
        control.values = list
        control.valueUpdated({ index: index, value: control.isCandle(entry[0]) ? entry[0].close : entry[0],
                               oldValue: oldValue, values: control.eventValues() })
    }

    function removeValue(index) {
        var series = control.series
        if (typeof index !== "number" || !(index >= 0 && index < series.length) || Math.floor(index) !== index)
            return
        var removed = control.valueAt(index)
        var list = series.slice()
        list.splice(index, 1)
        control.values = list
        if (control.activeIndex >= list.length)
            control.activeIndex = -1
        control.valueRemoved({ index: index, value: removed, values: control.eventValues() })
    }

    function stopTransition() {
        morphAnimation.stop()
        control.morph = 1
        control.streamTransition = false
    }

    function countOf(values) {
        var count = control.parseValues(values).length
        return count > 0 ? count : 10
    }

    function handleSeriesChange() {
        var previous = control.lastSeries
        var series = control.series
        control.lastSeries = series
        control.stopTransition()
        if (control.activeIndex >= series.length)
            control.activeIndex = -1
        if (!control.initialized || Theme.reducedMotion || !control.animated || series.length === 0)
            return
        if (control.stream && !control.appendPending)
            return
        if (previous.length > 0 && control.isCandle(previous[0]) !== control.isCandle(series[0]))
            return
        control.fromSeries = previous
        control.streamTransition = control.stream && control.appendPending
        if (!control.streamTransition)
            control.transitionDuration = Foundation.transitionXFast
        if (control.transitionDuration <= 0)
            return
        control.morph = 0
        morphAnimation.restart()
    }

    function moveHover(position) {
        var index = control.nearestIndex(position.x, position.y)
        if (index >= 0)
            control.focusIndex(index)
        else if (!control.activeFocus)
            control.activeIndex = -1
    }

    width: 160
    height: 40
    smooth: false
    activeFocusOnTab: control.interactive || control.activeFocus

    Accessible.role: Accessible.Graphic
    Accessible.name: control.label

    onSeriesChanged: control.handleSeriesChange()
    onValuesChanged: {
        if (!control.stream && !control.streamCapInitialized)
            control.streamCap = control.countOf(control.values)
    }
    onStreamChanged: {
        control.stopTransition()
        control.lastStreamAddTime = -1
        if (control.initialized && control.stream && !control.streamCapInitialized) {
            control.streamCap = control.countOf(control.values)
            control.streamCapInitialized = true
        }
    }
    onTypeChanged: control.stopTransition()
    onAnimatedChanged: {
        if (!control.animated)
            control.stopTransition()
    }
    onActiveFocusChanged: {
        if (control.activeFocus) {
            if (control.interactive && control.activeIndex < 0)
                control.focusIndex(control.series.length - 1)
        } else {
            control.activeIndex = -1
        }
    }
    Component.onCompleted: {
        control.streamCap = control.countOf(control.values)
        control.streamCapInitialized = control.stream
        control.lastSeries = control.series
        control.initialized = true
    }

    Keys.onPressed: function(event) {
        var key = event.key
        var n = control.series.length
        var acts = control.interactive && control.hasData
        if (key === Qt.Key_Left || key === Qt.Key_Right || key === Qt.Key_Up || key === Qt.Key_Down) {
            event.accepted = true
            if (!acts)
                return
            var k = control.activeIndex
            if (key === Qt.Key_Left)
                control.focusIndex(Math.max(0, (k >= 0 ? k : n) - 1))
            else if (key === Qt.Key_Down)
                control.focusIndex(Math.max(0, k - 1))
            else
                control.focusIndex(Math.min(n - 1, k + 1))
        } else if (key === Qt.Key_Home || key === Qt.Key_End) {
            if (!acts)
                return
            event.accepted = true
            control.focusIndex(key === Qt.Key_Home ? 0 : n - 1)
        } else if (key === Qt.Key_Return || key === Qt.Key_Space) {
            event.accepted = true
            if (control.interactive && control.activeIndex >= 0)
                control.pointSelected({ index: control.activeIndex, value: control.valueAt(control.activeIndex) })
        }
    }

    Connections {
        target: Theme
        function onReducedMotionChanged() {
            if (Theme.reducedMotion)
                control.stopTransition()
        }
    }

    NumberAnimation {
        id: morphAnimation

        target: control
        property: "morph"
        from: 0
        to: 1
        duration: control.transitionDuration
    }

    Canvas {
        id: canvas

        // From a paint asked for until its picture is in: a canvas paints only a frame or
        // two after it joins a window, and an unattended capture waits for it.
        property bool paintPending: true

        objectName: "sparkline-canvas"
        anchors.fill: parent
        antialiasing: true
        smooth: true
        renderStrategy: Canvas.Immediate
        onPaint: control.paint(canvas.getContext("2d"))
        onPainted: canvas.paintPending = false
    }

    // Every theme colour the painting reads, in one binding: a scheme switch
    // repaints also a chart whose series colour is the host's own.
    readonly property var _tones: [control.seriesColor, control.fillColor, control.upColor, control.downColor,
        control.pieColors, Theme.semantic.textDefault, Theme.semantic.borderDefault,
        Theme.semantic.backgroundDefault]

    // Everything the painting reads, in one binding; a new geometry object arrives on every change.
    readonly property var _paintInputs: [control.geometry, control._tones, control.activeIndex, control.showPoints,
        control.thickness, control.stockColorScheme, control.smooth]
    on_PaintInputsChanged: {
        canvas.paintPending = true
        canvas.requestPaint()
    }

    Text {
        objectName: "sparkline-empty"
        anchors.centerIn: parent
        visible: !control.hasData
        text: control.emptyText
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 11
        color: Theme.semantic.textSubtle
    }

    Text {
        id: valueLabel

        readonly property var anchor: valueLabel.visible ? control.labelAnchor() : null

        objectName: "sparkline-value"
        visible: control.showValue && control.hasData && control.type !== "pie"
        text: control.labelText(valueLabel.anchor)
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: control.labelSize
        color: control.fontColor
        style: Text.Outline
        styleColor: Theme.semantic.backgroundDefault
        x: valueLabel.anchor === null ? 0
           : Math.max(0, Math.min(control.width - valueLabel.width, valueLabel.anchor.x - valueLabel.width / 2))
        y: valueLabel.anchor === null ? 0 : control.labelY(valueLabel.anchor.y, valueLabel.height)
    }

    HoverHandler {
        id: hover

        enabled: control.interactive && control.hasData
        onPointChanged: {
            if (hover.hovered)
                control.moveHover(hover.point.position)
        }
        onHoveredChanged: {
            if (!hover.hovered && !control.activeFocus)
                control.activeIndex = -1
        }
    }

    TapHandler {
        enabled: control.interactive && control.hasData
        acceptedButtons: Qt.LeftButton
        onTapped: function(eventPoint) {
            var index = control.nearestIndex(eventPoint.position.x, eventPoint.position.y)
            if (index < 0)
                return
            control.focusIndex(index)
            control.forceActiveFocus(Qt.MouseFocusReason)
            control.pointSelected({ index: index, value: control.valueAt(index) })
        }
    }

    Rectangle {
        id: tooltip

        readonly property real centre: hover.hovered && control.activeIndex >= 0 ? hover.point.position.x
                                                                                 : control.width / 2

        objectName: "sparkline-tooltip"
        visible: control.interactive && control.showTooltip && control.activeIndex >= 0
                 && (hover.hovered || control.activeFocus)
        width: tipText.implicitWidth + 12
        height: tipText.implicitHeight + 6
        x: Math.max(0, Math.min(control.width - tooltip.width, tooltip.centre - tooltip.width / 2))
        y: -tooltip.height - 4
        radius: Foundation.borderRadiusSmall
        color: Foundation.colorBlackAlpha86

        Text {
            id: tipText

            objectName: "sparkline-tooltip-text"
            anchors.centerIn: parent
            text: tooltip.visible ? control.formatValue(control.valueAt(control.activeIndex), control.activeIndex) : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: "white"
        }
    }

    Rectangle {
        objectName: "sparkline-focus-ring"
        anchors.fill: parent
        anchors.margins: -2
        visible: control.activeFocus && control.interactive
        color: "transparent"
        radius: Foundation.borderRadiusSmall
        border.width: 1
        border.color: Theme.semantic.focusOutline
    }
}
