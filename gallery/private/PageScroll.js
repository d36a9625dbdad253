.pragma library
// How the gallery's page area scrolls for the keyboard, kept apart so tests can call it: the
// content position that shows a span, and the one a paging key goes to.

// The least move of `contentY` that shows the span from `top` to `bottom` (content
// coordinates) with `margin` around it; a span taller than the view shows its top.
function reveal(contentY, viewHeight, contentHeight, top, bottom, margin) {
    const limit = Math.max(0, contentHeight - viewHeight)
    let y = contentY
    if (bottom + margin > y + viewHeight)
        y = bottom + margin - viewHeight
    if (top - margin < y)
        y = top - margin
    return Math.max(0, Math.min(limit, y))
}

// Where PageUp, PageDown, Home and End take the view; null for any other key. A page keeps
// a strip of the last one in view, so the reader does not lose the line.
function paged(key, contentY, viewHeight, contentHeight) {
    const limit = Math.max(0, contentHeight - viewHeight)
    const page = Math.max(viewHeight - overlap, viewHeight / 2)
    let y
    if (key === Qt.Key_PageDown)
        y = contentY + page
    else if (key === Qt.Key_PageUp)
        y = contentY - page
    else if (key === Qt.Key_Home)
        y = 0
    else if (key === Qt.Key_End)
        y = limit
    else
        return null
    return Math.max(0, Math.min(limit, y))
}

var overlap = 48
