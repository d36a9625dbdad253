import QtQuick
import Kyrane.Core.Templates
import Kyrane.Core.Table.impl

// The dashed or dotted grid over the part of the body that shows: the edges of
// the cells of the rows in view, drawn at their content places so a scroll
// keeps each dash in place, repainted whenever that part moves or what it draws
// changes.
Canvas {
    id: canvas

    property var table
    property TableCells cells
    property int firstRow: 0
    property int rowCount: 0
    property int firstColumn: 0
    property int columnCount: 0
    readonly property var dash: canvas.table.lineStyle === "dotted" ? [10, 6] : [24, 10]
    // Followed only while shown: a scroll of a table without dashes asks for nothing.
    readonly property var inputs: canvas.visible ? [canvas.table.normalizedColumns, canvas.table.layout,
        canvas.table.__shown.revision, canvas.table.rowHeight, canvas.table.selectionWidth, canvas.table.lineColor,
        canvas.table.rowLines, canvas.table.columnLines, canvas.dash, canvas.firstRow, canvas.rowCount,
        canvas.firstColumn, canvas.columnCount] : null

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
        // x, y, width and height of each drawn cell, and the bottom of the whole cell.
        const list = canvas.cells.windowCells()
        for (let i = 0; i + 4 < list.length; i += 5) {
            const x0 = list[i] - canvas.x
            const y0 = list[i + 1] - canvas.y
            const w = list[i + 2]
            const h = list[i + 3]
            // A span cut at the window's end has its bottom edge further down.
            if (table.rowLines && list[i + 4] <= list[i + 1] + h) {
                ctx.moveTo(x0, y0 + h - 0.5)
                ctx.lineTo(x0 + w, y0 + h - 0.5)
            }
            if (table.columnLines) {
                ctx.moveTo(x0 + w - 0.5, y0)
                ctx.lineTo(x0 + w - 0.5, y0 + h)
            }
        }
        ctx.stroke()
    }
}
