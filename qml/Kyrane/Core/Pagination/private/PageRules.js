.pragma library

function totalPages(items, size) {
    return Math.max(1, Math.ceil(Math.max(0, items) / Math.max(1, size)))
}

// "10, x, -5, 0, 20" gives [10, 20]; order and repeats stay.
function sizeOptions(text) {
    const result = []
    const pieces = String(text).split(",")
    for (let i = 0; i < pieces.length; ++i) {
        const piece = pieces[i].trim()
        if (piece === "")
            continue
        const size = Number(piece)
        if (isFinite(size) && size > 0)
            result.push(size)
    }
    return result
}

// Only a plain value is read as a number: an object's own conversion may throw,
// or never end on an array that holds itself.
function clamp(p, n) {
    const plain = p === null || p === undefined || typeof p === "number" || typeof p === "string"
                  || typeof p === "boolean"
    return Math.min(n, Math.max(1, plain ? Number(p) : NaN))
}

// The cells between the first and the last page: page numbers, "more" for a gap.
function middleCells(n, a, landing, side) {
    if (n <= 2)
        return []
    let from = 2
    let to = n - 1
    if (a < landing) {
        to = Math.min(n - 1, landing)
    } else if (a + landing > n + 1) {
        from = Math.max(2, n - landing + 1)
    } else {
        from = Math.max(2, a - side)
        to = Math.min(n - 1, a + side)
    }
    const cells = []
    if (from > 2)
        cells.push("more")
    for (let p = from; p <= to; ++p)
        cells.push(p)
    if (to < n - 1)
        cells.push("more")
    return cells
}

// A page or size that arrives with a fraction is taken down to a whole number.
function whole(value) {
    const n = Number(value)
    return isFinite(n) ? Math.floor(n) : NaN
}
