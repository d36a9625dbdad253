pragma Singleton
import QtQuick
import Kyrane.Core.Templates
import Kyrane.Core.Table.impl

// The table's pure rules, kept off the type so that no helper costs an
// instance: default labels, normalized columns, the visible rows,
// the column layout and the cell records read from the span map (which
// TableEngine makes, since it reads every row).
QtObject {
    // A host's value as text (String() of it); `fallback` where it has none (a
    // list that holds itself, a throwing toString). Plain texts and numbers,
    // most cells, take no native call.
    function textOf(value, fallback) {
        const type = typeof value
        return type === "string" ? value : type === "number" ? String(value) : OutsideData.text(value, fallback)
    }

    // A host's list of keys as their texts, those with none left out.
    function keyTexts(keys) {
        const list = Array.isArray(keys) ? OutsideData.list(keys) || [] : []
        const texts = []
        for (let i = 0; i < list.length; ++i) {
            const text = textOf(list[i])
            if (text !== undefined)
                texts.push(text)
        }
        return texts
    }

    // Whether `given` (a host may write `selectedKeys`) holds the keys of `keys` in order.
    function sameKeys(keys, given) {
        if (!Array.isArray(given) || given.length !== keys.length)
            return false
        for (let i = 0; i < keys.length; ++i) {
            if (keys[i] !== given[i])
                return false
        }
        return true
    }

    function titleCase(key) {
        return textOf(key, "")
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

    // A key that is a list or a record names the field of its text ("" where it
    // has none), as a lookup by it would: the key is read that way once, here.
    function keyOf(key) {
        const type = typeof key
        return type === "object" && key !== null || type === "function" ? textOf(key, "") : key
    }

    function normalizeColumn(column) {
        const c = column === undefined || column === null ? {} : column
        return {
            key: keyOf(c.key),
            label: c.label !== undefined ? c.label : titleCase(keyOf(c.key)),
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

    // Read once into plain records: a getter that throws, or a list of columns
    // that cannot be read, gives no columns.
    function normalizeColumns(columns) {
        return asList(OutsideData.plain(columns, 2)).map(normalizeColumn)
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
            const name = textOf(key, "")
            if (value === undefined)
                delete copy[name]
            else
                put(name, value)
        }
        return copy
    }

    function ownEntry(map, key) {
        const own = map !== null && typeof map === "object" ? Object.getOwnPropertyDescriptor(map, textOf(key, "")) : undefined
        return own === undefined ? undefined : own.value
    }

    function hasActiveFilter(filters) {
        for (const name in filters) {
            if (textOf(filters[name], "").trim() !== "")
                return true
        }
        return false
    }

    function visible(rows, filters, sortKey, direction) {
        const list = asList(rows)
        const filtering = filters !== null && typeof filters === "object" && hasActiveFilter(filters)
        const sorting = sortKey !== "" && direction !== "none"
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

    // Where the span over slot (r, c) starts in the span map's list for column c
    // (first row, rows, first column, columns), or -1.
    function spanAt(map, r, c) {
        const list = map.covers[c]
        if (list === undefined)
            return -1
        let low = 0
        let high = list.length / 4 - 1
        let found = -1
        while (low <= high) {
            const middle = (low + high) >> 1
            if (list[middle * 4] <= r) {
                found = middle
                low = middle + 1
            } else {
                high = middle - 1
            }
        }
        return found >= 0 && list[found * 4] + list[found * 4 + 1] > r ? found * 4 : -1
    }

    // Covered by a span that starts in another slot.
    function isConsumed(map, r, c) {
        const at = spanAt(map, r, c)
        return at >= 0 && (map.covers[c][at] !== r || map.covers[c][at + 2] !== c)
    }

    // The cell record of slot (r, c), whose row is `row`.
    function cellAt(map, row, columns, layout, rowHeight, rowHeader, r, c) {
        const at = spanAt(map, r, c)
        const origin = at >= 0 && map.covers[c][at] === r && map.covers[c][at + 2] === c
        const n = origin ? map.covers[c][at + 1] : 1
        const m = origin ? map.covers[c][at + 3] : 1
        let w = 0
        for (let j = c; j < Math.min(c + m, columns.length); ++j)
            w += layout.widths[j]
        const column = columns[c]
        const raw = fieldOf(row, column.key)
        const text = column.render ? textOf(column.render(raw, row, r), "")
                                   : raw === undefined || raw === null ? "" : textOf(raw, "")
        return {
            r: r, c: c, x: layout.xs[c], y: r * rowHeight, w: w, h: n * rowHeight, text: text,
            merged: n > 1 || m > 1, align: column.cellAlign, header: rowHeader && c === 0
        }
    }

    // How many columns side by side can show at once through a view `room`
    // wide, whatever its scroll position: the most that a view starting just
    // before the right edge of any column reaches.
    function columnsInView(layout, room) {
        const count = layout.widths.length
        let most = 0
        let j = 0
        for (let i = 0; i < count; ++i) {
            const reach = layout.xs[i] + layout.widths[i] + room
            if (j < i)
                j = i
            while (j < count && layout.xs[j] <= reach)
                ++j
            most = Math.max(most, j - i)
        }
        return most
    }

    // The first column whose right edge lies past `left` in the column area.
    function firstColumnAfter(layout, left) {
        const count = layout.widths.length
        let low = 0
        let high = count
        while (low < high) {
            const middle = (low + high) >> 1
            if (layout.xs[middle] + layout.widths[middle] <= left)
                low = middle + 1
            else
                high = middle
        }
        return low
    }

    // Scrolls the nearest scrolling item around `item` just far enough to show the
    // band from y to y + h of it.
    // Whether `item` or an item below it holds the active focus.
    function holdsFocus(item) {
        if (!item)
            return false
        if (item.activeFocus)
            return true
        const items = item.children
        for (let i = 0; i < items.length; ++i) {
            if (holdsFocus(items[i]))
                return true
        }
        return false
    }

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
                    result.push(cellAt(map, rows[r], columns, layout, rowHeight, rowHeader, r, c))
            }
        }
        return result
    }
}
