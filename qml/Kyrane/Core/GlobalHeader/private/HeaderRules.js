.pragma library

// Room kept at the strip's right end for the overflow button once anything folds.
var overflowReserve = 36

// Where each header goes in a strip `width` wide: its x, or -1 when it folds.
// A later, narrower header still takes a place after a wider one has folded.
function fit(widths, width) {
    let total = 0
    for (let i = 0; i < widths.length; ++i)
        total += widths[i]
    const all = total <= width
    const room = all ? width : width - overflowReserve
    const xs = []
    let x = 0
    for (let i = 0; i < widths.length; ++i) {
        if (!all && x + widths[i] > room) {
            xs.push(-1)
        } else {
            xs.push(x)
            x += widths[i]
        }
    }
    return xs
}

// The position among `count` enabled tabs that a step reaches from `from`
// (-1 when the active tab is not among them), wrapping at both ends; -1 for a
// direction that is no whole number.
function stepFrom(from, direction, count) {
    if (!Number.isInteger(direction))
        return -1
    return ((from + direction) % count + count) % count
}

// A destroyed tab reads as an object without members.
function alive(tab) {
    return tab !== null && tab !== undefined && typeof tab.objectName === "string"
}

// A header tab: alive and numbered, as the header numbers the tabs it collects.
function isTab(tab) {
    return alive(tab) && typeof tab.index === "number" && typeof tab.tabkey === "string"
}
