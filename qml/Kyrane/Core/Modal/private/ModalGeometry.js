.pragma library

// Size and place of the modal window on its sheet, and the arithmetic of the
// header drag and the resize grips. Pure functions: the tests call them with
// fractional translations that a synthetic pointer cannot send.

const inset = 12
const minContentWidth = 200
const minBodyHeight = 50
const rowHeight = 44

// Halves go up, toward positive infinity (290.5 -> 291, -60.5 -> -60).
function round(value) {
    return Math.floor(value + 0.5)
}

function contentWidth(childRight) {
    return Math.max(minContentWidth, Math.ceil(childRight) + 2 * inset)
}

function contentHeight(childBottom, hideFooter) {
    return rowHeight + Math.max(minBodyHeight, Math.ceil(childBottom) + 2 * inset)
            + (hideFooter ? 0 : rowHeight)
}

function minHeight(hideFooter) {
    return rowHeight + (hideFooter ? 0 : rowHeight) + minBodyHeight
}

// A given size wins; zero or less leaves it to the content.
function size(given, measured) {
    return given > 0 ? given : measured
}

// A given edge wins; a negative one centres on the sheet.
function position(given, sheetSize, size) {
    return given >= 0 ? given : round((sheetSize - size) / 2)
}

function dragTo(start, tx, ty) {
    return { x: round(start.x + tx), y: round(start.y + ty) }
}

// One axis of a grip move: a far-side grip (+1) writes only the size, a
// near-side one (-1) keeps the far edge and writes the position first.
function moveEdge(out, posKey, sizeKey, direction, start, size, t, min) {
    if (direction > 0) {
        out[sizeKey] = Math.max(min, size + t)
    } else if (direction < 0) {
        const next = Math.max(min, size - t)
        out[posKey] = start + size - next
        out[sizeKey] = next
    }
}

// One grip move, computed afresh from the snapshot taken when the drag began.
// Returns only the members to write, in writing order: x before width, y
// before height.
function resize(start, dx, dy, tx, ty, hideFooter) {
    const out = {}
    moveEdge(out, "x", "w", dx, start.x, start.w, tx, minContentWidth)
    moveEdge(out, "y", "h", dy, start.y, start.h, ty, minHeight(hideFooter))
    return out
}

function cursorFor(dx, dy) {
    if (dx !== 0 && dy !== 0)
        return dx === dy ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
    return dx !== 0 ? Qt.SizeHorCursor : Qt.SizeVerCursor
}
