import QtQuick

// The dashed or dotted grid over the part of the body that shows: the edges of
// the cells of the rows in view, drawn at their content places so a scroll
// keeps each dash in place, repainted whenever that part moves or what it draws
// changes.
Canvas {
    id: canvas

    property var table
    property int firstRow: 0
    property int rowCount: 0
    property int firstColumn: 0
    property int columnCount: 0
    readonly property var dash: canvas.table.lineStyle === "dotted" ? [10, 6] : [24, 10]
    readonly property var inputs: [canvas.table.__spans, canvas.table.layout, canvas.table.__shown.revision,
        canvas.table.rowHeight, canvas.table.selectionWidth, canvas.table.lineColor, canvas.table.rowLines,
        canvas.table.columnLines, canvas.dash, canvas.firstRow, canvas.rowCount, canvas.firstColumn, canvas.columnCount]

    visible: canvas.table.lineStyle === "dashed" || canvas.table.lineStyle === "dotted"

    onInputsChanged: canvas.requestPaint()
    onVisibleChanged: canvas.requestPaint()
    onXChanged: canvas.requestPaint()
    onYChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()

    onPaint: {
        const ctx = canvas.getContext("2d")
        ctx.clearRect(0, 0, canvas.width, canvas.height)
        const table = canvas.table
        if (!canvas.visible || (!table.rowLines && !table.columnLines))
            return
        ctx.strokeStyle = table.lineColor
        ctx.lineWidth = 1
        ctx.setLineDash(canvas.dash)
        ctx.lineDashOffset = 0
        ctx.beginPath()
        const lastColumn = Math.min(table.normalizedColumns.length, canvas.firstColumn + canvas.columnCount)
        const last = Math.min(table.__shown.count, canvas.firstRow + canvas.rowCount)
        for (let r = canvas.firstRow; r < last; ++r) {
            for (let c = canvas.firstColumn; c < lastColumn; ++c) {
                const cell = table.__cellAt(r, c)
                if (cell.w <= 0 && cell.h <= 0)
                    continue
                const x0 = table.selectionWidth + cell.x - canvas.x
                const y0 = cell.y - canvas.y
                // A span cut at the window's end has its bottom edge further down.
                if (table.rowLines && cell.end <= cell.y + cell.h) {
                    ctx.moveTo(x0, y0 + cell.h - 0.5)
                    ctx.lineTo(x0 + cell.w, y0 + cell.h - 0.5)
                }
                if (table.columnLines) {
                    ctx.moveTo(x0 + cell.w - 0.5, y0)
                    ctx.lineTo(x0 + cell.w - 0.5, y0 + cell.h)
                }
            }
        }
        ctx.stroke()
    }
}
