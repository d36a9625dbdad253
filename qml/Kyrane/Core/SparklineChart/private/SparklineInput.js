.pragma library

// Pointer and keys: the active point, hover, taps and the arrow keys. `control` is the chart.

function focusIndex(control, index) {
    if (typeof index !== "number" || !(index >= 0 && index < control.series.length) || Math.floor(index) !== index
            || index === control.activeIndex)
        return
    control.activeIndex = index
    control.pointFocused({ index: index, value: control.valueAt(index) })
}

function setActiveIndex(control, index) {
    if (!control.hasData || typeof index !== "number" || !isFinite(index))
        return
    var rounded = Math.floor(index + 0.5)
    control.focusIndex(Math.max(0, Math.min(control.series.length - 1, rounded)))
}

function setStockColorScheme(control, scheme) {
    control.stockColorScheme = scheme === "kr" ? "kr" : "us"
}

function moveHover(control, position) {
    var index = control.nearestIndex(position.x, position.y)
    if (index >= 0)
        control.focusIndex(index)
    else if (!control.activeFocus)
        control.activeIndex = -1
}

function tap(control, position) {
    var index = control.nearestIndex(position.x, position.y)
    if (index < 0)
        return
    control.focusIndex(index)
    control.forceActiveFocus(Qt.MouseFocusReason)
    control.pointSelected({ index: index, value: control.valueAt(index) })
}

function keyPressed(control, event) {
    var key = event.key
    var n = control.series.length
    var acts = control.interactive && control.hasData
    if (key === Qt.Key_Left || key === Qt.Key_Right || key === Qt.Key_Up || key === Qt.Key_Down) {
        event.accepted = true
        if (!acts)
            return
        var k = control.activeIndex
        if (key === Qt.Key_Left)
            control.focusIndex(Math.max(0, (k >= 0 ? k : n) - 1))
        else if (key === Qt.Key_Down)
            control.focusIndex(Math.max(0, k - 1))
        else
            control.focusIndex(Math.min(n - 1, k + 1))
    } else if (key === Qt.Key_Home || key === Qt.Key_End) {
        if (!acts)
            return
        event.accepted = true
        control.focusIndex(key === Qt.Key_Home ? 0 : n - 1)
    } else if (key === Qt.Key_Return || key === Qt.Key_Space) {
        event.accepted = true
        if (control.interactive && control.activeIndex >= 0)
            control.pointSelected({ index: control.activeIndex, value: control.valueAt(control.activeIndex) })
    }
}
