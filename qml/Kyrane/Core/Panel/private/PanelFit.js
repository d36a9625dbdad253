.pragma library

// Shares a main axis among docked members. bases, lows and highs are parallel
// arrays; an unbounded high is Infinity. Returns the sizes, bounds never broken.
function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

function fit(bases, lows, highs, available) {
    const n = bases.length
    if (n === 0)
        return []
    let sum = 0
    let free = 0
    let largest = 0
    for (let i = 0; i < n; ++i) {
        sum += bases[i]
        largest = Math.max(largest, bases[i])
        if (bases[i] === 0)
            ++free
    }
    // Bases near the largest double overflow their total or their product with the
    // length; scaled down by the largest they keep the same shares.
    const scale = Number.isFinite(sum * available) ? 1 : largest
    let scaledSum = 0
    for (let i = 0; i < n; ++i)
        scaledSum += bases[i] / scale
    const sizes = []
    for (let i = 0; i < n; ++i) {
        let size
        if (free > 0 && sum <= available)
            size = bases[i] > 0 ? bases[i] : (available - sum) / free
        else if (sum > 0)
            size = bases[i] / scale * available / scaledSum
        else
            size = available / n
        sizes.push(clamp(size, lows[i], highs[i]))
    }
    // Water filling: hand the difference to the members that can still move, in proportion.
    for (let pass = 0; pass <= n; ++pass) {
        let total = 0
        for (let i = 0; i < n; ++i)
            total += sizes[i]
        const diff = available - total
        // Bounds near the largest double leave no finite difference to share.
        if (!(Math.abs(diff) >= 0.001) || !Number.isFinite(diff))
            break
        const open = []
        for (let i = 0; i < n; ++i) {
            if (diff > 0 ? sizes[i] < highs[i] - 0.001 : sizes[i] > lows[i] + 0.001)
                open.push(i)
        }
        if (open.length === 0)
            break
        let pool = 0
        for (const i of open)
            pool += Math.max(1, sizes[i])
        for (const i of open) {
            const next = sizes[i] + diff * Math.max(1, sizes[i]) / pool
            if (Number.isFinite(next))
                sizes[i] = clamp(next, lows[i], highs[i])
        }
    }
    return sizes
}

// The deltas that keep both members of a pair within bounds while their total stays.
function bounds(lowA, highA, lowB, highB, startA, startB) {
    return {
        min: Math.max(lowA - startA, startB - highB),
        max: Math.min(highA - startA, startB - lowB)
    }
}

// The flyout's rectangle in its parent: beside the strip towards the open side, clamped inside.
// p is the strip frame's corner in the parent, extent the main-axis size the panel asks for.
function flyoutRect(direction, px, py, frameWidth, frameHeight, parentWidth, parentHeight, extent) {
    const across = direction === "left" || direction === "right"
    const width = across ? Math.min(parentWidth, extent) : Math.min(parentWidth, Math.max(frameWidth, 240))
    const height = across ? Math.min(parentHeight, Math.max(frameHeight, 160)) : Math.min(parentHeight, extent)
    let x = px
    let y = py
    if (direction === "left")
        x = px + frameWidth
    else if (direction === "right")
        x = px - width
    if (direction === "top")
        y = py + frameHeight
    else if (direction === "bottom")
        y = py - height
    return {
        x: Math.max(0, Math.min(parentWidth - width, x)),
        y: Math.max(0, Math.min(parentHeight - height, y)),
        width: width,
        height: height
    }
}

function flyoutExtent(minimumSize, size, preferredSize) {
    return Math.max(minimumSize, size > 0 ? size : preferredSize > 0 ? preferredSize : 240)
}

// Places a panel's flyout again while it is open.
function follow(panel) {
    if (panel.flyoutOpen)
        panel.positionFlyout()
}

// A snapshot array the group can apply: entry shapes and types only; ids are matched by the group.
function entryProblem(entry, seen) {
    if (typeof entry !== "object" || entry === null || Array.isArray(entry))
        return "entry"
    if (typeof entry.id !== "string" || entry.id === "" || seen.has(entry.id))
        return "id"
    for (const key of ["visible", "pinned", "collapsed"]) {
        if (Object.prototype.hasOwnProperty.call(entry, key) && typeof entry[key] !== "boolean")
            return key
    }
    if (Object.prototype.hasOwnProperty.call(entry, "collapseDirection") && typeof entry.collapseDirection !== "string")
        return "collapseDirection"
    if (Object.prototype.hasOwnProperty.call(entry, "children") && !Array.isArray(entry.children))
        return "children"
    return ""
}
