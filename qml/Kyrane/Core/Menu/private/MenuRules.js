.pragma library

// Where a menu is declared decides how it shows: the content item of a
// dropdown names its host, and a button holds its slot items in its content
// item, directly or through the row that content item makes.
function placeOf(menu) {
    const parent = menu.parent
    if (parent && parent.dropdownOwner && parent.dropdownOwner.dropdownHost === true)
        return { mode: "dropdown", host: parent.dropdownOwner }
    let item = parent
    for (let i = 0; i < 2 && item; ++i, item = item.parent) {
        const up = item.parent
        if (up && up.contentItem === item && typeof up.clicked === "function")
            return { mode: "popup", host: up }
    }
    return { mode: "inline", host: null }
}

// The rows of a column in their order, a group's rows in its place.
function rowsOf(column) {
    const rows = []
    const children = column ? column.children : []
    for (let i = 0; i < children.length; ++i) {
        const child = children[i]
        if (child.menuRole === "group")
            rows.push.apply(rows, rowsOf(child.rowColumn))
        else if (child.menuRole === "item" || child.menuRole === "sub")
            rows.push(child)
    }
    return rows
}

// The visible row under a point given in the column's coordinates, a group's rows
// included. The items look the point up: a walk over every row in script cost a
// long menu milliseconds at every move of the pointer.
function rowAt(column, x, y) {
    let row = column ? column.childAt(x, y) : null
    if (row !== null && row.menuRole === "group") {
        const inner = row.rowColumn
        const at = inner.mapFromItem(column, x, y)
        row = inner.childAt(at.x, at.y)
    }
    return row !== null && (row.menuRole === "item" || row.menuRole === "sub") ? row : null
}

// The next row a key reaches from `from`, skipping inert and hidden rows and
// wrapping at the ends; -1 when no row can take it. `step` 0 asks for the
// first reachable row, and a huge step for the last.
function stepFrom(rows, from, step) {
    const usable = []
    for (let i = 0; i < rows.length; ++i) {
        if (rows[i].visible && !rows[i].inert)
            usable.push(i)
    }
    if (usable.length === 0)
        return -1
    if (step === 0)
        return usable[0]
    if (step === Infinity)
        return usable[usable.length - 1]
    const at = usable.indexOf(from)
    if (at < 0)
        return step > 0 ? usable[0] : usable[usable.length - 1]
    return usable[(at + step + usable.length * 2) % usable.length]
}
