.pragma library

// Section extents and the placing of a page frame: pure functions over plain
// numbers and section-like objects ({ kind, position }), tested with tables.

const heights = {
    header: [48, 56, 64],
    sider: [64, 240, 320],
    footer: [40, 48, 64]
}

function presetIndex(size) {
    return size === "small" ? 0 : size === "medium" ? 1 : size === "large" ? 2 : -1
}

function isPreset(size) {
    return presetIndex(size) >= 0
}

// A preset, a number of pixels or a numeric string; anything else, or 0 or
// less, counts as "medium". A kind without extents (content) gives 0.
function extent(kind, size) {
    const table = kind === "header" || kind === "sider" || kind === "footer" ? heights[kind] : null
    if (table === null)
        return 0
    const preset = presetIndex(size)
    if (preset >= 0)
        return table[preset]
    let pixels = NaN
    if (typeof size === "number")
        pixels = size
    else if (typeof size === "string" && /^\s*\+?(\d+(\.\d*)?|\.\d+)\s*$/.test(size))
        pixels = Number(size)
    return isFinite(pixels) && pixels > 0 ? pixels : table[1]
}

// The first section of each slot, in declaration order; later ones are not counted.
function slots(sections) {
    const found = { header: null, footer: null, siderStart: null, siderEnd: null, body: null }
    for (let i = 0; i < sections.length; ++i) {
        const section = sections[i]
        let slot = ""
        if (section.kind === "header")
            slot = "header"
        else if (section.kind === "footer")
            slot = "footer"
        else if (section.kind === "content")
            slot = "body"
        else if (section.kind === "sider")
            slot = section.position === "end" ? "siderEnd" : "siderStart"
        if (slot !== "" && found[slot] === null)
            found[slot] = section
    }
    return found
}

// An unplaced section's geometry, as it starts.
function empty(section) {
    section.x = 0
    section.y = 0
    section.width = 0
    section.height = 0
}

// Rectangles for a layout of `width` × `height` and the extents of the slots
// that take space (0 for the others). Sections larger than the layout are cut
// so that nothing becomes negative.
function geometry(width, height, header, footer, siderStart, siderEnd) {
    const w = Math.max(0, width || 0)
    const h = Math.max(0, height || 0)
    const top = Math.min(Math.max(0, header), h)
    const bottom = Math.min(Math.max(0, footer), h - top)
    const main = h - top - bottom
    const start = Math.min(Math.max(0, siderStart), w)
    const end = Math.min(Math.max(0, siderEnd), w - start)
    return {
        header: { x: 0, y: 0, width: w, height: top },
        footer: { x: 0, y: h - bottom, width: w, height: bottom },
        siderStart: { x: 0, y: top, width: start, height: main },
        siderEnd: { x: w - end, y: top, width: end, height: main },
        body: { x: start, y: top, width: w - start - end, height: main },
        mainHeight: main,
        contentWidth: w - start - end
    }
}
