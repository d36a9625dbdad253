.pragma library

// Where a popup stands next to its anchor: side, alignment, flip and clamp.
// Rectangles are plain {x, y, width, height} in overlay coordinates.

var positions = {
    "top": "top", "topLeft": "top-start", "topRight": "top-end",
    "bottom": "bottom", "bottomLeft": "bottom-start", "bottomRight": "bottom-end",
    "left": "left", "leftTop": "left-start", "leftBottom": "left-end",
    "right": "right", "rightTop": "right-start", "rightBottom": "right-end"
}

// Position names of the triggered popups; any other string passes through.
function toPlacement(name) {
    return positions.hasOwnProperty(name) ? positions[name] : name
}

function split(placement) {
    var parts = String(placement).split("-")
    return { side: parts[0], align: parts.length > 1 && parts[1] !== "" ? parts[1] : "center" }
}

// The opposite side, only when the chosen one lacks room and the other has it.
function flipSide(side, r, w, h, overlayWidth, overlayHeight, gap) {
    var below = overlayHeight - (r.y + r.height) - gap
    var above = r.y - gap
    var right = overlayWidth - (r.x + r.width) - gap
    var left = r.x - gap
    switch (side) {
    case "bottom": return h > below && above >= h ? "top" : side
    case "top": return h > above && below >= h ? "bottom" : side
    case "right": return w > right && left >= w ? "left" : side
    case "left": return w > left && right >= w ? "right" : side
    }
    return side
}

function position(side, align, r, w, h, gap) {
    if (side === "bottom" || side === "top") {
        var y = side === "bottom" ? r.y + r.height + gap : r.y - gap - h
        var x = align === "start" ? r.x
              : align === "end" ? r.x + r.width - w
              : r.x + (r.width - w) / 2
        return { x: x, y: y }
    }
    var px = side === "right" ? r.x + r.width + gap : r.x - gap - w
    var py = align === "start" ? r.y
           : align === "end" ? r.y + r.height - h
           : r.y + (r.height - h) / 2
    return { x: px, y: py }
}

function clamp(x, y, w, h, overlayWidth, overlayHeight) {
    return {
        x: Math.max(0, Math.min(x, overlayWidth - w)),
        y: Math.max(0, Math.min(y, overlayHeight - h))
    }
}

function roundHalfUp(value) {
    return Math.floor(value + 0.5)
}

// The popup's offset from its anchor and the placement it ended with.
function place(r, w, h, overlayWidth, overlayHeight, placement, gap, flipEnabled) {
    var parts = split(placement)
    var side = flipEnabled ? flipSide(parts.side, r, w, h, overlayWidth, overlayHeight, gap) : parts.side
    var at = position(side, parts.align, r, w, h, gap)
    var kept = clamp(at.x, at.y, w, h, overlayWidth, overlayHeight)
    return {
        x: roundHalfUp(kept.x - r.x),
        y: roundHalfUp(kept.y - r.y),
        placement: parts.align === "center" ? side : side + "-" + parts.align
    }
}

// Top-left corner of the arrow square (side `size`, before its 45 degree turn),
// its centre 1 px inside the edge that faces the anchor and kept `radius` + 2
// from the corners; the upper bound wins on a popup too short for both.
function arrowPosition(side, w, h, along, size, radius) {
    function within(length) {
        return Math.min(Math.max(radius + 2, along - size / 2), length - size - radius - 2)
    }
    switch (side) {
    case "top": return { x: within(w), y: h - size / 2 - 1 }
    case "bottom": return { x: within(w), y: -size / 2 + 1 }
    case "right": return { x: -size / 2 + 1, y: within(h) }
    }
    return { x: w - size / 2 - 1, y: within(h) }
}
