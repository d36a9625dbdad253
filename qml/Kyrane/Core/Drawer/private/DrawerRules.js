.pragma library

// Depth, frame and shadow of the drawer per docked edge.

function extent(size, customSize) {
    if (size === "small")
        return 150
    if (size === "large")
        return 500
    if (size === "custom")
        return customSize
    return 300
}

// Any unknown edge lies across the top, as deep as the extent.
function frame(position, sheetWidth, sheetHeight, depth) {
    if (position === "right")
        return Qt.rect(sheetWidth - depth, 0, depth, sheetHeight)
    if (position === "left")
        return Qt.rect(0, 0, depth, sheetHeight)
    if (position === "bottom")
        return Qt.rect(0, sheetHeight - depth, sheetWidth, depth)
    return Qt.rect(0, 0, sheetWidth, depth)
}

// The shadow fills the frame and reaches 3 px further towards the window content.
function shadow(position, width, height) {
    if (position === "right")
        return Qt.rect(-3, 0, width + 3, height)
    if (position === "left")
        return Qt.rect(0, 0, width + 3, height)
    if (position === "bottom")
        return Qt.rect(0, -3, width, height + 3)
    if (position === "top")
        return Qt.rect(0, 0, width, height + 3)
    return Qt.rect(0, 0, width, height)
}

// The pulse first moves the panel away from its edge.
function pulseDirection(position) {
    if (position === "left" || position === "right")
        return position === "right" ? 1 : -1
    return position === "bottom" ? 1 : -1
}
