.pragma library

// Which headers of a horizontal strip fold into the ⋯ list. `widths` are the
// headers' implicit widths in order, `room` the strip's width, `active` the index
// that must stay shown, `buttonWidth` the room the ⋯ button takes once anything
// folds. Returns one bool per header, true when it folds. A later, narrower
// header still takes a place after a wider one folded.
function fold(widths, room, active, buttonWidth) {
    const folded = []
    let total = 0
    for (let i = 0; i < widths.length; ++i) {
        folded.push(false)
        total += widths[i]
    }
    if (total <= room)
        return folded
    const hasActive = active >= 0 && active < widths.length
    // The active header is placed first so it never folds, even when nothing else fits.
    let used = hasActive ? widths[active] : 0
    const limit = room - buttonWidth
    for (let i = 0; i < widths.length; ++i) {
        if (i === active)
            continue
        if (used + widths[i] > limit)
            folded[i] = true
        else
            used += widths[i]
    }
    return folded
}

// The index `direction` steps away from `from` among the headers not `disabled`,
// wrapping around (to `from` itself when it is the only one); -1 when all are,
// or when `direction` is no number (a host's value is never compared as text).
function step(disabled, from, direction) {
    const n = disabled.length
    if (n === 0 || typeof direction !== "number" || isNaN(direction))
        return -1
    const d = direction < 0 ? -1 : 1
    let i = from
    for (let k = 0; k < n; ++k) {
        i = ((i + d) % n + n) % n
        if (!disabled[i])
            return i
    }
    return -1
}

// The first header at or after `index` (then before it) that is not disabled; -1 if none.
function nearestEnabled(disabled, index) {
    for (let i = Math.max(0, index); i < disabled.length; ++i)
        if (!disabled[i])
            return i
    for (let i = Math.min(index, disabled.length) - 1; i >= 0; --i)
        if (!disabled[i])
            return i
    return -1
}
