.pragma library

// The scale of a slider, free of Qt objects so tests can call it with tables.
// A scale with max <= min is empty: every value sits at min.

function number(value, fallback) {
    const n = Number(value)
    return value !== null && value !== "" && isFinite(n) ? n : fallback
}

function clamp(value, min, max) {
    const v = number(value, min)
    if (!(max > min))
        return min
    return Math.min(max, Math.max(min, v))
}

// 0 at min, 1 at max; 0 on an empty scale.
function fraction(value, min, max) {
    if (!(max > min))
        return 0
    return (clamp(value, min, max) - min) / (max - min)
}

// The mark values inside the scale, ascending; keys that are no number are dropped.
function markValues(marks, min, max) {
    const values = []
    if (!marks || typeof marks !== "object")
        return values
    for (const key of Object.keys(marks)) {
        const v = Number(key)
        if (key !== "" && isFinite(v) && v >= min && v <= max && values.indexOf(v) < 0)
            values.push(v)
    }
    return values.sort((a, b) => a - b)
}

// Where a user move lands: the nearest mark, else the step grid counted from
// min (no grid for a step <= 0), clamped.
function snap(value, min, max, step, marks, toMarks) {
    const v = clamp(value, min, max)
    if (toMarks && marks.length > 0) {
        let best = marks[0]
        for (const m of marks) {
            if (Math.abs(m - v) < Math.abs(best - v))
                best = m
        }
        return best
    }
    if (!(step > 0))
        return v
    const snapped = min + Math.round((v - min) / step) * step
    // Keep the grid's decimals: 0.1 steps give 0.3, not 0.30000000000000004.
    const decimals = Math.min(10, (String(step).split(".")[1] || "").length)
    return clamp(Number(snapped.toFixed(decimals)), min, max)
}

// One key move from `value`: the next grid point (or mark) in `direction`
// (+1 or -1), `count` steps far; a step <= 0 moves 1 % of the scale.
function stepFrom(value, min, max, step, marks, toMarks, direction, count) {
    const v = clamp(value, min, max)
    if (toMarks && marks.length > 0) {
        const ordered = direction > 0 ? marks : marks.slice().reverse()
        let index = ordered.findIndex(m => direction > 0 ? m > v : m < v)
        if (index < 0)
            return v
        return ordered[Math.min(ordered.length - 1, index + count - 1)]
    }
    const unit = step > 0 ? step : (max - min) / 100
    return snap(v + direction * unit * count, min, max, step, marks, false)
}

// The range [lo, hi] from a list: [] or a broken list is the whole scale.
function range(list, min, max) {
    if (!list || list.length !== 2)
        return [clamp(min, min, max), clamp(max, min, max)]
    const a = clamp(list[0], min, max)
    const b = clamp(list[1], min, max)
    return a <= b ? [a, b] : [b, a]
}

// The values a slider with marks labels: its marks, and always min and max.
function labelValues(marks, min, max) {
    if (marks.length === 0 || !(max > min))
        return marks
    const values = marks.slice()
    if (values[0] !== min)
        values.unshift(min)
    if (values[values.length - 1] !== max)
        values.push(max)
    return values
}
