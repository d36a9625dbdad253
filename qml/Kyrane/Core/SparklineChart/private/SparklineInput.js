.pragma library
.import "SparklineData.js" as Data
.import "SparklineGeometry.js" as Geometry

// Pointer and keys: the active point, hover, taps and the arrow keys. `control` is the chart.

function focusIndex(control, index) {
    if (typeof index !== "number" || !(index >= 0 && index < control.series.length) || Math.floor(index) !== index
            || index === control.activeIndex)
        return
    control.activeIndex = index
    control.pointFocused({ index: index, value: Data.valueAt(control, index) })
}

function setActiveIndex(control, index) {
    if (!control.hasData || typeof index !== "number" || !isFinite(index))
        return
    var rounded = Math.floor(index + 0.5)
    focusIndex(control, Math.max(0, Math.min(control.series.length - 1, rounded)))
}

function setStockColorScheme(control, scheme) {
    control.stockColorScheme = scheme === "kr" ? "kr" : "us"
}

function moveHover(control, position) {
    var index = Geometry.nearestIndex(control, position.x, position.y)
    if (index >= 0)
        focusIndex(control, index)
    else if (!control.activeFocus)
        control.activeIndex = -1
}

function tap(control, position) {
    var index = Geometry.nearestIndex(control, position.x, position.y)
    if (index < 0)
        return
    focusIndex(control, index)
    control.forceActiveFocus(Qt.MouseFocusReason)
    control.pointSelected({ index: index, value: Data.valueAt(control, index) })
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
            focusIndex(control, Math.max(0, (k >= 0 ? k : n) - 1))
        else if (key === Qt.Key_Down)
            focusIndex(control, Math.max(0, k - 1))
        else
            focusIndex(control, Math.min(n - 1, k + 1))
    } else if (key === Qt.Key_Home || key === Qt.Key_End) {
        if (!acts)
            return
        event.accepted = true
        focusIndex(control, key === Qt.Key_Home ? 0 : n - 1)
    } else if (key === Qt.Key_Return || key === Qt.Key_Space) {
        event.accepted = true
        if (control.interactive && control.activeIndex >= 0)
            control.pointSelected({ index: control.activeIndex, value: Data.valueAt(control, control.activeIndex) })
    }
}
