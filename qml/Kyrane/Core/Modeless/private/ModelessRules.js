.pragma library

// The modeless window's duration, status and the arithmetic of its header
// drag and resize grips. Pure functions, so tests can call them with tables.

const far = 1e9

function duration(animation, speed, reducedMotion) {
    if (reducedMotion || animation === "none")
        return 0
    switch (speed) {
    case "x-fast": return 100
    case "medium": return 250
    case "slow": return 350
    case "x-slow": return 500
    default: return 150
    }
}

function status(maximum, minimum) {
    return maximum ? "maximum" : minimum ? "minimum" : "restore"
}

// The theme knows the reveal names, but a window has nothing to reveal.
function supported(themeSupports, animation) {
    return themeSupports && String(animation).indexOf("reveal") !== 0
}

// Limits of a header drag; without a parent there is no largest position.
function headerLimits(edge, hasParent, parentWidth, parentHeight, width, height) {
    if (!edge)
        return { minX: -far, maxX: far, minY: -far, maxY: far }
    return {
        minX: 0,
        maxX: hasParent ? Math.max(0, parentWidth - width) : far,
        minY: 0,
        maxY: hasParent ? Math.max(0, parentHeight - height) : far
    }
}

// One axis of a grip move. The near edge (-1) never passes 0 and keeps the
// far edge; the far edge (+1) stops at the cap, measured from the current
// position. When the kept edge itself lies past the cap or the floor the
// window collapses there at size 0, never at a negative one.
function moveEdge(out, posKey, sizeKey, direction, start, size, t, min, cap, current) {
    if (direction > 0) {
        out[sizeKey] = Math.max(0, Math.min(cap - current, Math.max(min, size + t)))
    } else if (direction < 0) {
        const next = Math.max(0, Math.min(start + size, Math.max(min, size - t)))
        out[posKey] = Math.max(0, start + size - next)
        out[sizeKey] = next
    }
}

// One grip move from the snapshot `start` and the total translation. Returns
// the members to write, in writing order: x before width, y before height.
function resize(start, dx, dy, tx, ty, minWidth, minHeight, capRight, capBottom, currentX, currentY) {
    const out = {}
    moveEdge(out, "x", "width", dx, start.x, start.w, tx, minWidth, capRight, currentX)
    moveEdge(out, "y", "height", dy, start.y, start.h, ty, minHeight, capBottom, currentY)
    return out
}

function clamp(value, size, room) {
    return Math.min(Math.max(0, value), Math.max(0, room - size))
}

function cursorFor(dx, dy) {
    if (dx !== 0 && dy !== 0)
        return dx === dy ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
    return dx !== 0 ? Qt.SizeHorCursor : Qt.SizeVerCursor
}

// The focus held inside `inside` (a closed window, a folded body) is given up to
// the scope around it: a hidden item keeps the focus and takes the keys.
function releaseFocus(focusItem, inside) {
    let holder = null
    for (let item = focusItem; item !== null; item = item.parent) {
        if (item === inside) {
            if (holder !== null)
                holder.focus = false
            return
        }
        if (item.focus)
            holder = item
    }
}
