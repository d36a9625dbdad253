.pragma library

// Geometry of a segmented group: neighbours overlap by one pixel so that their
// 1-px borders coincide.

function isButton(item) {
    return item !== null && item !== undefined && typeof item.groupPosition === "string"
}

// Which corners a button squares: none when it stands alone.
function positionName(index, count) {
    if (count <= 1)
        return ""
    if (index === 0)
        return "first"
    return index === count - 1 ? "last" : "middle"
}

// Total extent of items laid edge to edge with one pixel of overlap each; 1 for none.
function overlappedLength(extents) {
    let total = 1
    for (let i = 0; i < extents.length; ++i)
        total += extents[i] - 1
    return Math.max(0, total)
}

function largest(extents) {
    let result = 0
    for (let i = 0; i < extents.length; ++i)
        result = Math.max(result, extents[i])
    return result
}

// n equal shares that, overlapped, end exactly at the group's far edge.
function justifiedWidth(groupWidth, count) {
    return (groupWidth + Math.max(0, count - 1)) / Math.max(1, count)
}
