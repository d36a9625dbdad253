.pragma library

// The opening rules of a collapse section, shared by its header, its own
// methods and its stack's methods. `panel` is a KyCollapsePanel.

function disabled(panel) {
    return panel.disabled || (panel.owner !== null && panel.owner.disabled === true)
}

// Opens or closes on behalf of the user or a method; reports only a real change.
// A disabled section may close but never opens.
function setActive(panel, value) {
    const open = value === true
    if (panel.active === open)
        return false
    if (open && disabled(panel))
        return false
    panel.active = open
    panel.changed({ active: open })
    return true
}

// The section of a stack's column whose enabled header holds a point of the
// column, or null.
function headerAt(column, x, y) {
    const panel = column.childAt(x, y)
    if (panel === null || panel.collapsePanel !== true || disabled(panel))
        return null
    const inside = panel.mapFromItem(column, x, y)
    return inside.y >= 0 && inside.y < panel.headerHeight ? panel : null
}

// Follows every change of `active`, code included: in an accordion the section
// that opened closes the others, and each of those reports. A section the stack has
// not taken in yet is left to the rule of its first turn (keepOneOpen).
function opened(panel) {
    const owner = panel.owner
    if (!panel.active || owner === null || !panel.__taken || owner.accordion !== true)
        return
    const list = owner.panels
    for (let i = 0; i < list.length; ++i) {
        if (list[i] !== panel)
            setActive(list[i], false)
    }
}

// An accordion declared or filled with several open sections keeps one: a section
// already in the stack before the first new one. New sections (`fresh`, in the
// stack's order, not yet taken in) were declared open, not opened, so closing them
// reports nothing.
function keepOneOpen(list, fresh) {
    let open = false
    for (let i = 0; i < list.length && !open; ++i)
        open = list[i].__taken && list[i].active
    for (let i = 0; i < fresh.length; ++i) {
        if (!fresh[i].active)
            continue
        if (open)
            fresh[i].active = false
        open = true
    }
}

// The stack's 0-based index; anything that names no section gives null.
function at(list, index) {
    if (typeof index !== "number" || !Number.isInteger(index) || index < 0 || index >= list.length)
        return null
    return list[index]
}
