pragma Singleton
import QtQuick
import Kyrane.Core.Theme.impl
import Kyrane.Core.Tree.impl

// The node-model rules every tree shares, kept off the types so that no
// function costs an instance. Records are plain objects; a `children` that is
// not an array is a leaf and a model that is not an array is empty.
QtObject {
    readonly property int rowHeight: 26

    function asList(list) {
        return Array.isArray(list) ? list : []
    }

    function isRecord(record) {
        return record !== null && typeof record === "object"
    }

    // A deep copy through JSON; null (with one warning) for data JSON cannot
    // copy, such as a cycle, so that the caller commits nothing.
    function copy(list) {
        try {
            return JSON.parse(JSON.stringify(asList(list)))
        } catch (error) {
            console.warn("KyTree: the model cannot be copied: " + error.message)
            return null
        }
    }

    function walk(list, visit, parent) {
        const items = asList(list)
        for (let i = 0; i < items.length; ++i) {
            const record = items[i]
            if (!isRecord(record))
                continue
            if (visit(record, parent, i, items))
                return true
            if (Array.isArray(record.children) && walk(record.children, visit, record))
                return true
        }
        return false
    }

    function findIn(list, value) {
        let found = null
        walk(list, (record) => {
            if (record.value !== value)
                return false
            found = record
            return true
        }, null)
        return found
    }

    function hasChildren(record) {
        return isRecord(record) && Array.isArray(record.children) && record.children.length > 0
    }

    // A host's label or term as text; "" where it has none (a list that holds
    // itself, a throwing toString).
    function textOf(value) {
        return typeof value === "string" ? value : OutsideData.text(value, "")
    }

    function termOf(text) {
        return textOf(text).trim().toLowerCase()
    }

    // A label that holds the lowered term as it stands matches without being lowered.
    function labelHas(record, term) {
        const label = textOf(record.label)
        return label.indexOf(term) >= 0 || label.toLowerCase().indexOf(term) >= 0
    }

    function matches(record, term) {
        if (term === "" || labelHas(record, term))
            return true
        return hasChildren(record) && record.children.some((child) => isRecord(child) && matches(child, term))
    }

    // The row entries of the shown nodes, depth-first; `appendable` tells whether a
    // shown node offers an entry row for a new child. One pass writes the entries
    // straight into the result: under a term a record's entry is taken back when
    // neither it nor anything below it matched. No list is made per level: on a heap
    // that strings flattened into small holes (a search lowers every label, initial
    // properties convert the model), each mid-sized array costs this engine a
    // collection.
    //
    // Under a term every record is visited in the same order, so `cache` (an object
    // the tree keeps) holds each record's lowered label and its entries by visit
    // number while the model stays the same array: from the third key of a search on,
    // no label is lowered and no entry made again.
    function buildRows(nodes, searchTerm, expandable, collapsing, cache) {
        const term = termOf(searchTerm)
        const rows = []
        // Entries are written at `count`; past a few hundred the list is given room for
        // thousands at once, since each step between is a mid-sized array (see above).
        let count = 0
        let room = 0
        let appendable = false
        let visited = 0
        let memo = term !== "" && cache ? cache : null
        if (term === "" && cache && cache.source !== undefined) {
            // The records of an old model are not held past its search.
            cache.source = undefined
            cache.slots = null
        } else if (memo && memo.source !== nodes) {
            memo.source = nodes
            // Per visit: the entry, the entry as the last of its siblings, the lowered
            // label. One list, filled in visit order so that it stays dense (this engine
            // keeps a list written with gaps as a slow sparse map), given room like the rows.
            memo.slots = []
            memo.filled = 0
            // The first key over a model only notes it: filling costs about a key of its
            // own, which pays only when another key follows.
            memo = null
        }
        // Returns whether any entry was kept for `items`.
        const visit = (items, level, parentValue, ancestors) => {
            let lastKept = -1
            let lastNumber = -1
            for (let i = 0; i < items.length; ++i) {
                const record = items[i]
                if (!isRecord(record))
                    continue
                const number = visited++
                const at = count
                let entry = memo && number < memo.filled ? memo.slots[3 * number] : null
                if (entry === null) {
                    entry = { node: record, level: level, last: false, parentValue: parentValue, ancestors: ancestors }
                    if (memo) {
                        const slots = memo.slots
                        if (memo.filled >= 256 && 3 * memo.filled >= slots.length)
                            slots.length = Math.max(3 * 16384, 2 * slots.length)
                        slots[3 * number] = entry
                        slots[3 * number + 1] = null
                        slots[3 * number + 2] = null
                        memo.filled = number + 1
                    }
                }
                if (count >= 256 && count >= room) {
                    room = Math.max(16384, 2 * room)
                    rows.length = room
                }
                rows[count++] = entry
                let below = false
                if (hasChildren(record)) {
                    // Under a term every branch is open, and a branch is walked anyway
                    // to learn whether something in it matches.
                    if (term !== "" || !expandable || record.expanded === true
                            || (collapsing !== "" && record.value === collapsing))
                        below = visit(record.children, level + 1, record.value, ancestors.concat([record.value]))
                }
                if (term !== "" && !below && !loweredHas(record, term, memo, number)) {
                    count = at
                    continue
                }
                if (record.appendable === true)
                    appendable = true
                lastKept = at
                lastNumber = number
            }
            if (lastKept >= 0) {
                let closing = memo ? memo.slots[3 * lastNumber + 1] : null
                if (closing === null) {
                    closing = Object.assign({}, rows[lastKept], { last: true })
                    if (memo)
                        memo.slots[3 * lastNumber + 1] = closing
                }
                rows[lastKept] = closing
            }
            return lastKept >= 0
        }
        visit(asList(nodes), 0, "", [])
        rows.length = count
        return { rows: rows, appendable: appendable }
    }

    // The rows natively where the model allows it (see TreeModel), else by the rules above.
    function rowsOf(nodes, searchTerm, expandable, collapsing, cache) {
        const made = TreeModel.rows(nodes, termOf(searchTerm), expandable, collapsing)
        return made !== undefined ? made : buildRows(nodes, searchTerm, expandable, collapsing, cache)
    }

    function loweredHas(record, term, memo, number) {
        if (!memo)
            return labelHas(record, term)
        let label = memo.slots[3 * number + 2]
        if (label === null) {
            label = textOf(record.label)
            if (label.indexOf(term) >= 0)
                return true
            label = label.toLowerCase()
            memo.slots[3 * number + 2] = label
        }
        return label.indexOf(term) >= 0
    }

    function depthOf(list, value) {
        let depth = -1
        const visit = (items, level) => {
            for (const record of items) {
                if (!isRecord(record))
                    continue
                if (record.value === value) {
                    depth = level
                    return true
                }
                if (Array.isArray(record.children) && visit(record.children, level + 1))
                    return true
            }
            return false
        }
        visit(asList(list), 0)
        return depth
    }

    // JSON cannot copy a cycle, so a model must never hold one. A record an operation
    // makes or copies is refused when a field leads back to an object on the way there;
    // `children` holds records, looked at where an operation reaches them. Shared
    // sub-objects without a cycle are fine. Most records hold no object but their
    // children, and are passed without a walk.
    function cycleFrom(value, path, done) {
        if (value === null || typeof value !== "object" || done.has(value))
            return false
        if (path.has(value))
            return true
        path.add(value)
        const keys = Object.keys(value)
        for (let i = 0; i < keys.length; ++i) {
            if (cycleFrom(value[keys[i]], path, done))
                return true
        }
        path.delete(value)
        done.add(value)
        return false
    }

    // The record, or an error thrown for `attempt` to report.
    function acyclic(record) {
        const keys = Object.keys(record)
        let path = null
        let done = null
        for (let i = 0; i < keys.length; ++i) {
            const key = keys[i]
            const field = record[key]
            if (field === null || typeof field !== "object" || (key === "children" && Array.isArray(field)))
                continue
            if (!path) {
                path = new Set([record])
                done = new Set()
            }
            if (cycleFrom(field, path, done))
                throw new Error("the field \"" + key + "\" of \"" + record.value + "\" leads back to itself")
        }
        return record
    }

    // A copy of the record with `changes`, refused as above. One pass copies the fields
    // and notes whether any needs the cycle walk: most hold no object but their children.
    function changed(record, changes) {
        const copy = {}
        let objects = false
        const keys = Object.keys(record)
        for (let i = 0; i < keys.length; ++i) {
            const key = keys[i]
            const field = record[key]
            copy[key] = field
            if (field !== null && typeof field === "object" && (key !== "children" || !Array.isArray(field)))
                objects = true
        }
        const changing = Object.keys(changes)
        for (let i = 0; i < changing.length; ++i) {
            const key = changing[i]
            const field = changes[key]
            copy[key] = field
            if (field !== null && typeof field === "object" && (key !== "children" || !Array.isArray(field)))
                objects = true
        }
        return objects ? acyclic(copy) : copy
    }

    // The changing operations copy only the records on the path to what they change and
    // share every other record with the model before: a whole copy through JSON took
    // seconds, and far more on a loaded heap, for 100,000 nodes. Records are still
    // never changed in place. Each returns null when the value names no record.

    // A new list in which the first record with the value is `make(record)`.
    function replaced(list, value, make) {
        const items = asList(list)
        for (let i = 0; i < items.length; ++i) {
            const record = items[i]
            if (!isRecord(record))
                continue
            let next = null
            let found = null
            if (record.value === value) {
                found = make(record)
                next = found
            } else if (Array.isArray(record.children)) {
                const inner = replaced(record.children, value, make)
                if (inner) {
                    found = inner.record
                    next = changed(record, { children: inner.list })
                }
            }
            if (next) {
                const copy = items.slice()
                copy[i] = next
                return { list: copy, record: found }
            }
        }
        return null
    }

    // A new list without the first record with the value.
    function removed(list, value) {
        const items = asList(list)
        for (let i = 0; i < items.length; ++i) {
            const record = items[i]
            if (!isRecord(record))
                continue
            if (record.value === value) {
                const copy = items.slice()
                copy.splice(i, 1)
                return { list: copy, record: record }
            }
            if (Array.isArray(record.children)) {
                const inner = removed(record.children, value)
                if (inner) {
                    const copy = items.slice()
                    copy[i] = changed(record, { children: inner.list })
                    return { list: copy, record: inner.record }
                }
            }
        }
        return null
    }

    // A new list with `record` right before or after the first record with the value.
    function inserted(list, value, record, after) {
        const items = asList(list)
        for (let i = 0; i < items.length; ++i) {
            const item = items[i]
            if (!isRecord(item))
                continue
            if (item.value === value) {
                const copy = items.slice()
                copy.splice(after ? i + 1 : i, 0, record)
                return copy
            }
            if (Array.isArray(item.children)) {
                const inner = inserted(item.children, value, record, after)
                if (inner) {
                    const copy = items.slice()
                    copy[i] = changed(item, { children: inner })
                    return copy
                }
            }
        }
        return null
    }

    function withChild(record, child) {
        return changed(record, { children: (Array.isArray(record.children) ? record.children : []).concat([child]),
                                           expanded: true })
    }

    // Every record with children opened or closed; leaves, and lists in which nothing
    // changed, are shared.
    function withExpanded(list, expanded) {
        return mapChanged(asList(list), (record) => {
            if (!hasChildren(record))
                return record
            const children = withExpanded(record.children, expanded)
            if (record.expanded === expanded && children === record.children)
                return record
            return changed(record, { expanded: expanded, children: children })
        })
    }

    // `list` with each item replaced by `make(item)`; the list itself while every item
    // stays, so an unchanged level costs no new array.
    function mapChanged(list, make) {
        let copy = null
        for (let i = 0; i < list.length; ++i) {
            const item = list[i]
            const next = make(item)
            if (next === item && copy === null)
                continue
            if (copy === null)
                copy = list.slice(0, i)
            copy.push(next)
        }
        return copy === null ? list : copy
    }

    // The record and its subtree checked or not, then every parent of the forest
    // recomputed from its leaves; a record whose state stands is shared.
    function withChecked(list, value, checked) {
        const down = (record) => {
            const copy = changed(record, { checked: checked, indeterminate: false })
            const children = record.children
            if (Array.isArray(children)) {
                const copies = new Array(children.length)
                for (let i = 0; i < children.length; ++i)
                    copies[i] = isRecord(children[i]) ? down(children[i]) : children[i]
                copy.children = copies
            }
            return copy
        }
        const hit = replaced(list, value, down)
        if (!hit)
            return null
        let target = hit.record
        // What the last settled record reports; kept outside so that no object is made per node.
        let reportsChecked = false
        let reportsPartial = false
        const settle = (record) => {
            const children = record.children
            if (!Array.isArray(children) || children.length === 0) {
                reportsChecked = record.checked === true
                reportsPartial = false
                return record
            }
            let all = true
            let some = false
            let copies = null
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                let next = child
                if (isRecord(child)) {
                    next = settle(child)
                    all = all && reportsChecked
                    some = some || reportsChecked || reportsPartial
                }
                if (next !== child && copies === null)
                    copies = children.slice(0, i)
                if (copies !== null)
                    copies.push(next)
            }
            const partial = !all && some
            reportsChecked = all
            reportsPartial = partial
            if (copies === null && record.checked === all && record.indeterminate === partial)
                return record
            const copy = changed(record, { children: copies === null ? children : copies, checked: all,
                                           indeterminate: partial })
            if (record === target)
                target = copy
            return copy
        }
        const settled = mapChanged(hit.list, (record) => isRecord(record) ? settle(record) : record)
        return { list: settled, record: target }
    }

    // The check natively where the model allows it; a state that is no boolean is kept as given.
    function checkedIn(list, value, checked) {
        const made = typeof checked === "boolean" ? TreeModel.withChecked(list, value, checked) : undefined
        return made !== undefined ? made : withChecked(list, value, checked)
    }

    // Runs a change; a model the walks cannot finish (children that hold their own
    // ancestor) gives null and one warning, so nothing is committed.
    function attempt(change) {
        try {
            return change()
        } catch (error) {
            console.warn("KyTree: the model cannot be walked: " + error.message)
            return null
        }
    }

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    // The label as rich text, the first match of the term in bold in the label's own case.
    function markup(text, searchTerm) {
        const source = textOf(text)
        const term = textOf(searchTerm).trim()
        if (term === "")
            return escaped(source)
        const at = source.toLowerCase().indexOf(term.toLowerCase())
        if (at < 0)
            return escaped(source)
        return escaped(source.slice(0, at)) + "<b>" + escaped(source.slice(at, at + term.length)) + "</b>"
                + escaped(source.slice(at + term.length))
    }

    // The part of `viewport`'s content that shows through the window and every clipping
    // item around `tree`, as { from, to } (empty when nothing shows); undefined before the
    // tree is in a window.
    function shownSpan(tree, viewport) {
        const from = viewport.contentY
        if (!tree.visible)
            return tree.Window.window === null ? undefined : { from: from, to: from }
        return ShownArea.span(tree, viewport.contentItem, from, from + viewport.height)
    }

    // Writes the tree's `__shown` when what shows has moved.
    function followShown(tree, viewport) {
        const shown = shownSpan(tree, viewport)
        const before = tree.__shown
        if (shown && (!before || before.from !== shown.from || before.to !== shown.to))
            tree.__shown = shown
    }

    // Scrolls the nearest flickable around `item` by `above` (when below 0) or `below`
    // (when above 0), within its content.
    function scrollAncestor(item, above, below) {
        const delta = above < 0 ? above : below > 0 ? below : 0
        if (delta === 0)
            return
        for (let holder = item.parent; holder !== null; holder = holder.parent) {
            if (holder.contentY === undefined || holder.contentHeight === undefined)
                continue
            const most = Math.max(0, holder.contentHeight - holder.height)
            holder.contentY = Math.max(0, Math.min(most, holder.contentY + delta))
            return
        }
    }

    function zoneAt(fraction) {
        return fraction < 0.25 ? "before" : fraction > 0.75 ? "after" : "into"
    }
}
