.pragma library

// Flexbox rules without Qt objects. An entry is { main, cross, baseline } along the flex's axes;
// options: { length, pad, mainGap, crossGap, justify, align, wrap, reverse, baseline }, where
// `baseline` is true only for a row aligned by baselines. Returns the line count, the natural size
// along and across the axis, and one { main, cross, stretch } per entry (stretch < 0: keep size).

function extent(entries, indices, byBaseline) {
    var above = 0
    var below = 0
    var largest = 0
    for (var i = 0; i < indices.length; ++i) {
        var entry = entries[indices[i]]
        if (byBaseline) {
            above = Math.max(above, entry.baseline)
            below = Math.max(below, entry.cross - entry.baseline)
        } else {
            largest = Math.max(largest, entry.cross)
        }
    }
    return byBaseline ? above + below : largest
}

function breakLines(entries, available, gap, wraps) {
    var lines = []
    var line = []
    var used = 0
    for (var i = 0; i < entries.length; ++i) {
        var size = entries[i].main
        // A child that fits exactly stays; a line always keeps its first child.
        if (wraps && line.length > 0 && used + gap + size > available) {
            lines.push(line)
            line = []
            used = 0
        }
        used += (line.length > 0 ? gap : 0) + size
        line.push(i)
    }
    lines.push(line)
    return lines
}

// Start offset and gap of one line by `justify`; an overflowing line (free 0) packs from the start.
function spread(justify, free, count, gap) {
    switch (justify) {
    case "end":
        return { start: free, gap: gap }
    case "center":
        return { start: free / 2, gap: gap }
    case "space-between":
        return { start: 0, gap: count > 1 ? gap + free / (count - 1) : gap }
    case "space-around":
        return { start: free / count / 2, gap: gap + free / count }
    case "space-evenly":
        return { start: free / (count + 1), gap: gap + free / (count + 1) }
    default:
        return { start: 0, gap: gap }
    }
}

function arrange(entries, options) {
    var pad = options.pad
    var count = entries.length
    var result = { lineCount: 0, naturalMain: 2 * pad, naturalCross: 2 * pad, places: new Array(count) }
    if (count === 0)
        return result
    var gap = options.mainGap
    var available = Math.max(0, options.length - 2 * pad)
    var all = new Array(count)
    var sum = 0
    for (var i = 0; i < count; ++i) {
        all[i] = i
        sum += entries[i].main
    }
    result.naturalMain = sum + (count - 1) * gap + 2 * pad
    result.naturalCross = extent(entries, all, options.baseline) + 2 * pad

    var lines = breakLines(entries, available, gap, options.wrap !== "nowrap")
    if (options.wrap === "wrap-reverse")
        lines.reverse()
    result.lineCount = lines.length
    var extents = lines.map(function (line) { return extent(entries, line, options.baseline) })
    if (lines.length > 1) {
        var stacked = (lines.length - 1) * options.crossGap
        for (var e = 0; e < extents.length; ++e)
            stacked += extents[e]
        result.naturalCross = stacked + 2 * pad
    }

    var offset = pad
    for (var l = 0; l < lines.length; ++l) {
        var order = options.reverse ? lines[l].slice().reverse() : lines[l]
        var lineCross = extents[l]
        var lineMain = (order.length - 1) * gap
        var lineBaseline = 0
        for (var k = 0; k < order.length; ++k) {
            lineMain += entries[order[k]].main
            lineBaseline = Math.max(lineBaseline, entries[order[k]].baseline)
        }
        var step = spread(options.justify, Math.max(0, available - lineMain), order.length, gap)
        var position = pad + step.start
        for (var c = 0; c < order.length; ++c) {
            var entry = entries[order[c]]
            var cross = offset
            var stretch = -1
            if (options.align === "end")
                cross += lineCross - entry.cross
            else if (options.align === "center")
                cross += (lineCross - entry.cross) / 2
            else if (options.align === "stretch")
                stretch = lineCross
            else if (options.baseline)
                cross += lineBaseline - entry.baseline
            result.places[order[c]] = { main: position, cross: cross, stretch: stretch }
            position += entry.main + step.gap
        }
        offset += lineCross + options.crossGap
    }
    return result
}
