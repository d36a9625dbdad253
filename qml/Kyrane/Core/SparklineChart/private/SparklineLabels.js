.pragma library
.import Kyrane.Core.Templates 6.0 as Templates
.import "SparklineData.js" as Data

// The value label and the tooltip's text: size, text and place. `control` is the chart.

// Read once: a singleton reached through a script's import is looked up again on every use.
var OutsideData = Templates.OutsideData

function resolveFontSize(control) {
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
function formatValue(control, value, index) {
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

// The entry the value label stands at, or null.
function labelAnchor(control) {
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

function labelText(control, anchor) {
    if (anchor === null)
        return ""
    var shown = control.activeIndex >= 0 ? control.activeIndex : control.series.length - 1
    var value = control.streamTransition && control.morph < 1 ? anchor.value : Data.valueAt(control, shown)
    // Through the chart's member, so a document that derives from the chart and
    // words its values its own way is heard.
    return value === undefined ? "" : control.formatValue(value, shown)
}

function labelY(control, anchorY, labelHeight) {
    if (typeof anchorY !== "number")
        anchorY = OutsideData.number(anchorY)
    if (typeof labelHeight !== "number")
        labelHeight = OutsideData.number(labelHeight)
    var above = anchorY - labelHeight - 4
    var below = anchorY + 4
    var fitsAbove = above >= 0
    var fitsBelow = below + labelHeight <= control.height
    var y = control.textPosition === "bottom"
            ? (fitsBelow || !fitsAbove ? below : above)
            : (!fitsAbove && fitsBelow ? below : above)
    return Math.max(0, Math.min(control.height - labelHeight, y))
}
