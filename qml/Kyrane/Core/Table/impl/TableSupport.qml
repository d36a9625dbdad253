pragma Singleton
import QtQuick
import Kyrane.Core.Table.impl

// The table's pure rules, kept off the type so that no helper costs an
// instance: default labels, normalized columns, the visible rows,
// the column layout and the span map with the cell records read from it.
QtObject {
    function titleCase(key) {
        return String(key)
            .replace(/[-_]+/g, " ")
            .replace(/([a-z])(?=[A-Z])/g, "$1 ")
            .replace(/(^|[^A-Za-z0-9_])([A-Za-z0-9_])/g, (match, before, first) => before + first.toUpperCase())
    }

    function asList(value) {
        return Array.isArray(value) ? value : []
    }

    function fieldOf(row, name) {
        return row === undefined || row === null ? undefined : row[name]
    }

    function normalizeColumn(column) {
        const c = column === undefined || column === null ? {} : column
        return {
            key: c.key,
            label: c.label !== undefined ? c.label : titleCase(c.key),
            sortable: c.sortable === true,
            filterable: c.filterable === true,
            width: c.width !== undefined ? c.width : 0,
            minWidth: c.minWidth !== undefined ? c.minWidth : 80,
            align: c.align !== undefined ? c.align : "left",
            cellAlign: c.cellAlign !== undefined ? c.cellAlign : c.align !== undefined ? c.align : "left",
            autoMerge: c.autoMerge === true,
            render: typeof c.render === "function" ? c.render : null
        }
    }

    function normalizeColumns(columns) {
        return asList(columns).map(normalizeColumn)
    }

    // A copy of a column-keyed map (filters, pinned widths) with `key` set to
    // `value`, or taken out when `value` is undefined. Keys come from the host:
    // each is defined as an own property, so "__proto__" is a key like any other.
    function keyedCopy(map, key, value) {
        const copy = {}
        const put = (name, entry) => Object.defineProperty(copy, name, { value: entry, enumerable: true,
                                                                         writable: true, configurable: true })
        if (map !== null && typeof map === "object") {
            const names = Object.keys(map)
            for (let i = 0; i < names.length; ++i)
                put(names[i], map[names[i]])
        }
        if (key !== undefined) {
            if (value === undefined)
                delete copy[String(key)]
            else
                put(String(key), value)
        }
        return copy
    }

    function ownEntry(map, key) {
        const own = map !== null && typeof map === "object" ? Object.getOwnPropertyDescriptor(map, String(key)) : undefined
        return own === undefined ? undefined : own.value
    }

    function hasActiveFilter(filters) {
        for (const name in filters) {
            if (String(filters[name]).trim() !== "")
                return true
        }
        return false
    }

    function visible(rows, filters, sortKey, direction) {
        const list = asList(rows)
        const filtering = filters !== null && typeof filters === "object" && hasActiveFilter(filters)
        const sorting = sortKey !== "" && direction !== "none"
        if (!filtering && !sorting)
            return list.slice()
        return TableEngine.visible(list, filtering ? filters : null, sorting ? sortKey : "", direction)
    }

    function widthOf(w) {
        return typeof w === "number" && isFinite(w) && w > 0 ? w : 0
    }

    function layout(columns, pinned, tableWidth, selectionWidth) {
        const widths = []
        const xs = []
        const preliminary = columns.map((column) => {
            const pin = ownEntry(pinned, column.key)
            return widthOf(pin) > 0 ? pin : widthOf(column.width)
        })
        let fixed = 0
        let flexible = 0
        for (const w of preliminary) {
            if (w > 0)
                fixed += w
            else
                flexible += 1
        }
        const room = Math.max(0, tableWidth - selectionWidth - fixed)
        const share = flexible > 0 ? room / flexible : 0
        let total = 0
        for (let i = 0; i < columns.length; ++i) {
            const w = Math.max(widthOf(columns[i].minWidth), preliminary[i] > 0 ? preliminary[i] : Math.floor(share))
            xs.push(total)
            widths.push(w)
            total += w
        }
        return { widths: widths, xs: xs, total: total }
    }

    function spanOf(value) {
        if (value === undefined)
            return 1
        const n = Number(value)
        return isNaN(n) ? 1 : Math.floor(n)
    }

    // Slot states by row * columns + column (0 plain, 1 origin, 2 covered), made
    // only once a span appears, so a table without spans costs one pass. For each
    // column, the spans that cover it by first row, so the span over any slot is
    // found without a walk up the rows.
    function spans(rows, columns) {
        const rowCount = rows.length
        const columnCount = columns.length
        let state = null
        const origins = []
        const covers = []
        let tallest = 1
        const taken = (slot) => state !== null && state[slot] !== 0
        const claim = (r, c, n, m) => {
            if (state === null)
                state = new Uint8Array(rowCount * columnCount)
            state[r * columnCount + c] = 1
            origins[r * columnCount + c] = { rows: n, cols: m }
            tallest = Math.max(tallest, n)
            const lastRow = Math.min(r + n, rowCount)
            for (let j = c; j < Math.min(c + m, columnCount); ++j) {
                if (covers[j] === undefined)
                    covers[j] = []
                covers[j].push(r, n, c)
                for (let i = r; i < lastRow; ++i) {
                    if (i !== r || j !== c)
                        state[i * columnCount + j] = 2
                }
            }
        }
        if (columnCount > 0) {
            for (let r = 0; r < rowCount; ++r) {
                const row = rows[r]
                if (row === null || typeof row !== "object")
                    continue
                const rowSpan = spanOf(row.rowspan)
                const colSpan = spanOf(row.colspan)
                if ((rowSpan > 1 || colSpan > 1) && !taken(r * columnCount))
                    claim(r, 0, Math.max(1, rowSpan), Math.max(1, colSpan))
            }
        }
        for (let c = 0; c < columnCount; ++c) {
            if (!columns[c].autoMerge)
                continue
            const key = columns[c].key
            let r = 0
            while (r < rowCount) {
                if (taken(r * columnCount + c)) {
                    r += 1
                    continue
                }
                const first = fieldOf(rows[r], key)
                let end = r + 1
                while (end < rowCount && !taken(end * columnCount + c) && fieldOf(rows[end], key) === first)
                    end += 1
                if (end - r > 1)
                    claim(r, c, end - r, 1)
                r = end
            }
        }
        // Row hints come first and runs after them, each in row order: sort each
        // column's spans by first row (they never overlap).
        for (let c = 0; c < covers.length; ++c) {
            const list = covers[c]
            if (list === undefined)
                continue
            const order = []
            for (let i = 0; i < list.length; i += 3)
                order.push(i)
            order.sort((a, b) => list[a] - list[b])
            const sorted = []
            for (const i of order)
                sorted.push(list[i], list[i + 1], list[i + 2])
            covers[c] = sorted
        }
        return { state: state, origins: origins, covers: covers, tallest: tallest, columns: columnCount }
    }

    function isConsumed(map, r, c) {
        return map.state !== null && map.state[r * map.columns + c] === 2
    }

    // The first row and column of the span that covers slot (r, c), or null.
    function coverOf(map, r, c) {
        const list = map.covers[c]
        if (list === undefined)
            return null
        let low = 0
        let high = list.length / 3 - 1
        let found = -1
        while (low <= high) {
            const middle = (low + high) >> 1
            if (list[middle * 3] <= r) {
                found = middle
                low = middle + 1
            } else {
                high = middle - 1
            }
        }
        if (found < 0 || list[found * 3] + list[found * 3 + 1] <= r)
            return null
        return { r: list[found * 3], c: list[found * 3 + 2] }
    }

    function cellAt(map, rows, columns, layout, rowHeight, rowHeader, r, c) {
        const origin = map.state !== null && map.state[r * map.columns + c] === 1 ? map.origins[r * map.columns + c] : null
        const n = origin ? origin.rows : 1
        const m = origin ? origin.cols : 1
        let w = 0
        for (let j = c; j < Math.min(c + m, columns.length); ++j)
            w += layout.widths[j]
        const column = columns[c]
        const row = rows[r]
        const raw = fieldOf(row, column.key)
        const text = column.render ? String(column.render(raw, row, r))
                                   : raw === undefined || raw === null ? "" : String(raw)
        return {
            r: r, c: c, x: layout.xs[c], y: r * rowHeight, w: w, h: n * rowHeight, text: text,
            merged: n > 1 || m > 1, align: column.cellAlign, header: rowHeader && c === 0
        }
    }

    // What the body draws in slot (r, c) while rows first to end (exclusive) have
    // boxes: the cell that starts there, or at the first of those rows the span
    // that reaches it from above, cut to those rows. `end` is the bottom of the
    // whole cell; its text keeps its place in the whole cell, a row high around
    // its middle, held just outside the part drawn when that middle lies far off.
    function shownCell(map, rows, columns, layout, rowHeight, rowHeader, r, c, first, end) {
        let at = r
        if (isConsumed(map, r, c)) {
            const cover = r === first ? coverOf(map, r, c) : null
            if (cover === null || cover.c !== c)
                return null
            at = cover.r
        }
        const cell = cellAt(map, rows, columns, layout, rowHeight, rowHeader, at, c)
        const top = Math.max(cell.y, first * rowHeight)
        const bottom = Math.min(cell.y + cell.h, end * rowHeight)
        const h = Math.max(0, bottom - top)
        const textY = Math.max(-rowHeight, Math.min(h, cell.y + (cell.h - rowHeight) / 2 - top))
        return {
            x: cell.x, y: top, w: cell.w, h: h, end: cell.y + cell.h, textY: textY,
            cut: textY < 0 || textY + rowHeight > h, text: cell.text, merged: cell.merged,
            align: cell.align, header: cell.header
        }
    }

    // Scrolls the nearest scrolling item around `item` just far enough to show the
    // band from y to y + h of it.
    function reveal(item, y, h) {
        for (let outer = item.parent; outer !== null; outer = outer.parent) {
            if (outer.contentY === undefined || outer.contentItem === undefined || outer.contentHeight === undefined)
                continue
            const band = outer.mapFromItem(item, 0, y, 1, h)
            if (band.y < 0)
                outer.contentY = Math.max(0, outer.contentY + band.y)
            else if (band.y + band.height > outer.height)
                outer.contentY = Math.min(Math.max(0, outer.contentHeight - outer.height),
                                          outer.contentY + band.y + band.height - outer.height)
            return
        }
    }

    function cells(map, rows, columns, layout, rowHeight, rowHeader) {
        const result = []
        for (let r = 0; r < rows.length; ++r) {
            for (let c = 0; c < columns.length; ++c) {
                if (!isConsumed(map, r, c))
                    result.push(cellAt(map, rows, columns, layout, rowHeight, rowHeader, r, c))
            }
        }
        return result
    }
}
