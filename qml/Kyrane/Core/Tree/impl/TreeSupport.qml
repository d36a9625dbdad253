pragma Singleton
import QtQuick
import Kyrane.Core.Templates

// The node-model rules every tree shares, kept off the types so that no
// function costs an instance. Records are plain objects; a `children` that is
// not an array is a leaf and a model that is not an array is empty.
//
// Every pass keeps its own stack of lists instead of calling itself per level:
// the engine stops a script at about 1,200 nested calls, and a model may be far
// deeper. A pass that would enter a record's children while already inside that
// record meets a loop: lookups pass over it, changes and rows refuse the model
// (see `attempt`). A record whose reading throws (a getter) is passed over like
// an entry that is not a record.
QtObject {
    readonly property int rowHeight: 26
    // The fields a row reads from its record.
    readonly property var rowFields: ["value", "label", "children", "expanded", "checked", "indeterminate", "disabled",
                                      "clickable", "editable", "fixed", "appendable", "removable", "appendPlaceholder",
                                      "tagMessage", "tagVariant", "icon"]
    // Past this length a list is read by the entries it holds (see `entries`).
    readonly property int longest: 1048576
    // Tells the model faults that `attempt` reports from anything else a pass meets.
    readonly property string faultMark: "kyraneTreeFault"

    function asList(list) {
        return Array.isArray(list) ? entries(list) : []
    }

    // The list as the entries it holds: an array given a length of millions with a
    // few entries set would otherwise cost a step per missing one, in every pass.
    // No model is that long at one level. A list whose length cannot be read (a
    // proxy's trap throws) holds nothing.
    function entries(list) {
        let length = 0
        try {
            length = list.length
        } catch (error) {
            return []
        }
        return length <= longest ? list : held(list, length) || []
    }

    // The entries a list or array-like holds below `length`, by its own keys in
    // index order; null where they cannot be read.
    function held(list, length) {
        try {
            const keys = Object.keys(list)
            const indices = []
            let ordered = true
            for (let i = 0; i < keys.length; ++i) {
                const index = Number(keys[i])
                if (String(index) !== keys[i] || !Number.isInteger(index) || index < 0 || index >= length)
                    continue
                ordered = ordered && (indices.length === 0 || index > indices[indices.length - 1])
                indices.push(index)
            }
            // A proxy may give its keys in any order.
            if (!ordered)
                indices.sort((a, b) => a - b)
            const found = []
            for (let i = 0; i < indices.length; ++i)
                found.push(list[indices[i]])
            return found
        } catch (error) {
            return null
        }
    }

    function isRecord(record) {
        return record !== null && typeof record === "object"
    }

    // A host's value, label or term as text; "" where it has none (a list that
    // holds itself, a throwing toString, an object without a prototype).
    function textOf(value) {
        return typeof value === "string" ? value : OutsideData.text(value, "")
    }

    // A field of a record; undefined when it cannot be read.
    function read(record, key) {
        try {
            return isRecord(record) ? record[key] : undefined
        } catch (error) {
            return undefined
        }
    }

    // A number from outside; NaN for anything but a number or its text.
    function numberOf(value) {
        return typeof value === "number" ? value : typeof value === "string" ? Number(value) : NaN
    }

    // An error `attempt` reports: the model itself is at fault.
    function fault(message) {
        const error = new Error(message)
        error[faultMark] = true
        return error
    }

    function loopAt(record) {
        let value = ""
        try {
            value = textOf(record.value)
        } catch (error) {
        }
        return fault("the children of \"" + value + "\" lead back to it")
    }

    // The records whose children a pass is inside, outermost first; a record met
    // again there closes a loop.
    function within(path, record) {
        for (let i = path.length - 1; i >= 0; --i) {
            if (path[i] === record)
                return true
        }
        return false
    }

    // Whether every field a row reads can be read.
    function readable(record) {
        try {
            for (let i = 0; i < rowFields.length; ++i)
                record[rowFields[i]]
            return true
        } catch (error) {
            return false
        }
    }

    // A field as a row shows it: absent or null is "", anything else its text.
    function shownText(value) {
        return value === undefined || value === null ? "" : textOf(value)
    }

    // A deep copy with JSON's rules; null for data that cannot be copied, so that
    // the caller commits nothing: with one warning for a loop or a field that leads
    // back to itself, silently for a getter that throws.
    function copy(list) {
        try {
            return copyDeep(list)
        } catch (error) {
            if (isFault(error))
                console.warn("KyTree: the model cannot be copied: " + error.message)
            return null
        }
    }

    function isFault(error) {
        return isRecord(error) && error[faultMark] === true
    }

    // JSON's copy of one value, as text and back; `undefined` where JSON leaves a
    // field out. A value JSON refuses for a loop in its fields is a fault.
    function jsonOf(value, replacer) {
        let text
        try {
            text = JSON.stringify(value, replacer)
        } catch (error) {
            if (isRecord(value) && !Array.isArray(value))
                acyclic(value)
            throw error
        }
        return text === undefined ? undefined : JSON.parse(text)
    }

    // JSON's copy of a model, made without JSON's own nesting, which the engine
    // stops at about 500 levels: each record's fields go through JSON with its list
    // of children held back in its place, and the children are copied here, one
    // stack entry per level. As fast as one JSON pass over the whole model.
    function copyDeep(list) {
        const top = []
        const lists = [asList(list)]
        const into = [top]
        const at = [0]
        const owners = []
        while (lists.length > 0) {
            const level = lists.length - 1
            const items = lists[level]
            const i = at[level]
            if (i >= items.length) {
                lists.pop()
                into.pop()
                at.pop()
                owners.pop()
                continue
            }
            at[level] = i + 1
            const item = items[i]
            const children = isRecord(item) && !Array.isArray(item) && typeof item.toJSON !== "function"
                    ? item.children : undefined
            if (!Array.isArray(children) || typeof children.toJSON === "function") {
                const copied = jsonOf(item)
                into[level].push(copied === undefined ? null : copied)
                continue
            }
            if (within(owners, item))
                throw loopAt(item)
            const copied = jsonOf(item, (key, value) => value === children ? [] : value)
            into[level].push(copied)
            // A getter that gave another list was copied whole by JSON.
            if (!Array.isArray(copied.children) || copied.children.length > 0)
                continue
            lists.push(entries(children))
            into.push(copied.children)
            at.push(0)
            owners.push(item)
        }
        return top
    }

    // Depth first, in order: `visit(record, parent, index, list)` for each record,
    // then its children; true as soon as a visit returns true. A loop is passed over.
    function walk(list, visit, parent) {
        const lists = [asList(list)]
        const owners = [parent]
        const at = [0]
        while (lists.length > 0) {
            const top = lists.length - 1
            const items = lists[top]
            const i = at[top]
            if (i >= items.length) {
                lists.pop()
                owners.pop()
                at.pop()
                continue
            }
            at[top] = i + 1
            let record
            try {
                record = items[i]
            } catch (error) {
                continue
            }
            if (record === null || typeof record !== "object")
                continue
            if (visit(record, owners[top], i, items))
                return true
            let children
            try {
                children = record.children
            } catch (error) {
                continue
            }
            if (Array.isArray(children) && !within(owners, record)) {
                lists.push(entries(children))
                owners.push(record)
                at.push(0)
            }
        }
        return false
    }

    // The first record with the value and its depth, { record, depth }, or null.
    function locate(list, value) {
        const lists = [asList(list)]
        const path = []
        const at = [0]
        while (lists.length > 0) {
            const top = lists.length - 1
            const items = lists[top]
            const i = at[top]
            if (i >= items.length) {
                lists.pop()
                path.pop()
                at.pop()
                continue
            }
            at[top] = i + 1
            let record
            let children
            try {
                record = items[i]
                if (record === null || typeof record !== "object")
                    continue
                if (record.value === value)
                    return { record: record, depth: top }
                children = record.children
            } catch (error) {
                continue
            }
            if (Array.isArray(children) && !within(path, record)) {
                lists.push(entries(children))
                path.push(record)
                at.push(0)
            }
        }
        return null
    }

    function findIn(list, value) {
        const hit = locate(list, value)
        return hit ? hit.record : null
    }

    function depthOf(list, value) {
        const hit = locate(list, value)
        return hit ? hit.depth : -1
    }

    function hasChildren(record) {
        if (!isRecord(record))
            return false
        try {
            const children = record.children
            return Array.isArray(children) && entries(children).length > 0
        } catch (error) {
            return false
        }
    }

    function termOf(text) {
        return textOf(text).trim().toLowerCase()
    }

    // A label that holds the lowered term as it stands matches without being lowered.
    function labelHas(record, term) {
        let label
        try {
            label = record.label
        } catch (error) {
            return false
        }
        label = typeof label === "string" ? label : textOf(label)
        return label.indexOf(term) >= 0 || label.toLowerCase().indexOf(term) >= 0
    }

    // Whether the record or any record below it holds the term in its label.
    function matches(record, term) {
        if (!isRecord(record))
            return false
        if (term === "" || labelHas(record, term))
            return true
        let found = false
        walk([record], (inner) => {
            found = inner !== record && labelHas(inner, term)
            return found
        }, null)
        return found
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
        // One frame per list being visited; `owner` is the record whose children it
        // holds, with what its entry needs once they are done (`at`, `number`).
        const frames = [{ items: asList(nodes), i: 0, level: 0, parentValue: "", ancestors: [], lastKept: -1,
                          lastNumber: -1, owner: null, at: 0, number: 0 }]
        const path = []
        // After a record's children (or at once for a record not opened): its entry
        // stays when it or something below it matched.
        const settle = (frame, record, at, number, below) => {
            if (term !== "" && !below && !loweredHas(record, term, memo, number)) {
                count = at
                return
            }
            if (record.appendable === true)
                appendable = true
            frame.lastKept = at
            frame.lastNumber = number
        }
        while (frames.length > 0) {
            const frame = frames[frames.length - 1]
            if (frame.i >= frame.items.length) {
                frames.pop()
                if (frame.owner !== null)
                    path.pop()
                if (frame.lastKept >= 0) {
                    let closing = memo ? memo.slots[3 * frame.lastNumber + 1] : null
                    if (closing === null) {
                        closing = Object.assign({}, rows[frame.lastKept], { last: true })
                        if (memo)
                            memo.slots[3 * frame.lastNumber + 1] = closing
                    }
                    rows[frame.lastKept] = closing
                }
                if (frame.owner !== null)
                    settle(frames[frames.length - 1], frame.owner, frame.at, frame.number, frame.lastKept >= 0)
                continue
            }
            const i = frame.i++
            let record
            let children
            let open = false
            try {
                record = frame.items[i]
                if (!isRecord(record) || !readable(record))
                    continue
                children = Array.isArray(record.children) ? entries(record.children) : null
                // Under a term every branch is open, and a branch is walked anyway
                // to learn whether something in it matches.
                open = children !== null && children.length > 0
                        && (term !== "" || !expandable || record.expanded === true
                            || (collapsing !== "" && record.value === collapsing))
            } catch (error) {
                continue
            }
            const number = visited++
            const at = count
            let entry = memo && number < memo.filled ? memo.slots[3 * number] : null
            if (entry === null) {
                entry = { node: record, level: frame.level, last: false, parentValue: frame.parentValue,
                          ancestors: frame.ancestors }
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
            if (!open) {
                settle(frame, record, at, number, false)
                continue
            }
            if (within(path, record))
                throw loopAt(record)
            path.push(record)
            frames.push({ items: children, i: 0, level: frame.level + 1, parentValue: record.value,
                          ancestors: frame.ancestors.concat([record.value]), lastKept: -1, lastNumber: -1,
                          owner: record, at: at, number: number })
        }
        rows.length = count
        return { rows: rows, appendable: appendable }
    }

    // The rows natively where the model allows it (see TreeModel), else by the rules above.
    function rowsOf(nodes, searchTerm, expandable, collapsing, cache) {
        const made = TreeModel.rows(nodes, termOf(searchTerm), expandable, textOf(collapsing))
        return made !== undefined ? made : buildRows(nodes, searchTerm, expandable, collapsing, cache)
    }

    function loweredHas(record, term, memo, number) {
        if (!memo)
            return labelHas(record, term)
        let label = memo.slots[3 * number + 2]
        if (label === null) {
            label = typeof record.label === "string" ? record.label : textOf(record.label)
            if (label.indexOf(term) >= 0)
                return true
            label = label.toLowerCase()
            memo.slots[3 * number + 2] = label
        }
        return label.indexOf(term) >= 0
    }

    // JSON cannot copy a cycle, so a model must never hold one. A record an operation
    // makes or copies is refused when a field leads back to an object on the way there;
    // `children` holds records, looked at where an operation reaches them. Shared
    // sub-objects without a cycle are fine. Most records hold no object but their
    // children, and are passed without a walk. The walk keeps its own stack, as the
    // passes over records do.
    function cycleFrom(value, path, done) {
        const stack = [{ value: value, keys: null, i: 0 }]
        while (stack.length > 0) {
            const frame = stack[stack.length - 1]
            if (frame.keys === null) {
                const object = frame.value
                if (object === null || typeof object !== "object" || done.has(object)) {
                    stack.pop()
                    continue
                }
                if (path.has(object))
                    return true
                path.add(object)
                frame.keys = Object.keys(object)
            }
            if (frame.i >= frame.keys.length) {
                path.delete(frame.value)
                done.add(frame.value)
                stack.pop()
                continue
            }
            stack.push({ value: frame.value[frame.keys[frame.i++]], keys: null, i: 0 })
        }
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
                throw fault("the field \"" + key + "\" of \"" + textOf(record.value) + "\" leads back to itself")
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

    // The way down to the first record with the value, depth first: per level the
    // list and the index taken in it, outermost first, or null. A loop on the way is
    // a fault: a change would keep it in the model it commits.
    function pathTo(list, value) {
        const lists = [asList(list)]
        const at = [0]
        const owners = []
        while (lists.length > 0) {
            const top = lists.length - 1
            const items = lists[top]
            const i = at[top]
            if (i >= items.length) {
                lists.pop()
                at.pop()
                owners.pop()
                continue
            }
            at[top] = i + 1
            let record
            let children
            try {
                record = items[i]
                if (record === null || typeof record !== "object")
                    continue
                if (record.value === value) {
                    const way = []
                    for (let level = 0; level < lists.length; ++level)
                        way.push({ items: lists[level], index: at[level] - 1 })
                    return way
                }
                children = record.children
            } catch (error) {
                continue
            }
            if (!Array.isArray(children))
                continue
            if (within(owners, record))
                throw loopAt(record)
            lists.push(entries(children))
            at.push(0)
            owners.push(record)
        }
        return null
    }

    // `way` (from pathTo) with its last step's list made `list`: the records above
    // it copied with their new children, out to a new top-level list.
    function rejoined(way, list) {
        let next = list
        for (let level = way.length - 2; level >= 0; --level) {
            const step = way[level]
            const copy = step.items.slice()
            copy[step.index] = changed(step.items[step.index], { children: next })
            next = copy
        }
        return next
    }

    // A new list in which the first record with the value is `make(record)`.
    function replaced(list, value, make) {
        const way = pathTo(list, value)
        if (!way)
            return null
        const last = way[way.length - 1]
        const found = make(last.items[last.index])
        const copy = last.items.slice()
        copy[last.index] = found
        return { list: rejoined(way, copy), record: found }
    }

    // A new list without the first record with the value.
    function removed(list, value) {
        const way = pathTo(list, value)
        if (!way)
            return null
        const last = way[way.length - 1]
        const copy = last.items.slice()
        const record = copy.splice(last.index, 1)[0]
        return { list: rejoined(way, copy), record: record }
    }

    // A new list with `record` right before or after the first record with the value.
    function inserted(list, value, record, after) {
        const way = pathTo(list, value)
        if (!way)
            return null
        const last = way[way.length - 1]
        const copy = last.items.slice()
        copy.splice(after ? last.index + 1 : last.index, 0, record)
        return rejoined(way, copy)
    }

    function withChild(record, child) {
        return changed(record, { children: (Array.isArray(record.children) ? entries(record.children) : []).concat([child]),
                                           expanded: true })
    }

    // Bottom-up over every record of the list and below: `settle(record, children,
    // notes, from, out)` gives what stands in the record's place once its children are
    // settled: `children` is the list that replaced its own (its own when every child
    // stood), and `notes[from]` onwards holds what the settled children left in
    // `out.note`, in order. A record without a list of children stands as it is, or as
    // `leaf(record, out)` gives it when that is given. Lists in which every item stood
    // are kept, so an unchanged level costs no new array, and the notes share one list:
    // an array per level, or per leaf, costs this engine a collection on a heap full of
    // holes. A loop is a fault; a record whose children cannot be read stands as it is,
    // like an entry that is no record.
    function bottomUp(list, settle, leaf) {
        const noted = leaf !== undefined
        const frames = [{ items: list, i: 0, copy: null, from: 0, owner: null }]
        const path = []
        const notes = []
        const out = { note: undefined }
        let done = list
        while (frames.length > 0) {
            const frame = frames[frames.length - 1]
            const items = frame.items
            let copy = frame.copy
            let below = null
            // The leaves of the list in one run, up to a record with children of its own.
            for (let i = frame.i; i < items.length; ++i) {
                const item = items[i]
                // Inline, not isRecord(): a call per record costs a pass over 100,000 of them.
                const record = item !== null && typeof item === "object"
                let children
                let unreadable = false
                try {
                    children = record ? item.children : undefined
                } catch (error) {
                    unreadable = true
                }
                if (Array.isArray(children)) {
                    frame.i = i + 1
                    below = { item: item, children: children }
                    break
                }
                let next = item
                if (noted) {
                    out.note = undefined
                    if (!unreadable && record)
                        next = leaf(item, out)
                    notes.push(out.note)
                }
                if (copy === null && next !== item)
                    copy = items.slice(0, i)
                if (copy !== null)
                    copy.push(next)
            }
            frame.copy = copy
            if (below !== null) {
                if (within(path, below.item))
                    throw loopAt(below.item)
                path.push(below.item)
                frames.push({ items: entries(below.children), i: 0, copy: null, from: notes.length, owner: below.item })
                continue
            }
            frames.pop()
            const children = copy === null ? items : copy
            if (frame.owner === null) {
                done = children
                continue
            }
            path.pop()
            out.note = undefined
            const next = settle(frame.owner, children, notes, frame.from, out)
            const parent = frames[frames.length - 1]
            if (noted) {
                notes.length = frame.from
                notes.push(out.note)
            }
            // The settled record in its place, the list copied only once they differ.
            if (parent.copy === null && next !== frame.owner)
                parent.copy = parent.items.slice(0, parent.i - 1)
            if (parent.copy !== null)
                parent.copy.push(next)
        }
        return done
    }

    // Every record with children opened or closed; leaves, and lists in which nothing
    // changed, are shared.
    function withExpanded(list, expanded) {
        return bottomUp(asList(list), (record, children) => {
            if (children.length === 0 || (record.expanded === expanded && children === record.children))
                return record
            return changed(record, { expanded: expanded, children: children })
        })
    }

    // The record and its subtree checked or not, then every parent of the forest
    // recomputed from its leaves; a record whose state stands is shared.
    function withChecked(list, value, checked) {
        const down = (record) => bottomUp([record], (inner, children) => {
            const next = changed(inner, { checked: checked, indeterminate: false })
            // Every list below is new, as every record in it is.
            next.children = children === inner.children ? children.slice() : children
            return next
        }, (leaf) => changed(leaf, { checked: checked, indeterminate: false }))[0]
        const hit = replaced(list, value, down)
        if (!hit)
            return null
        let target = hit.record
        // A record reports 1 when checked, 2 when partly checked, else 0.
        const settled = bottomUp(hit.list, (record, children, notes, from, out) => {
            if (children.length === 0) {
                out.note = record.checked === true ? 1 : 0
                return record
            }
            let all = true
            let some = false
            for (let i = from; i < notes.length; ++i) {
                const note = notes[i]
                if (note === undefined)
                    continue
                all = all && note === 1
                some = some || note !== 0
            }
            const partial = !all && some
            out.note = all ? 1 : partial ? 2 : 0
            if (children === record.children && record.checked === all && record.indeterminate === partial)
                return record
            const next = changed(record, { children: children, checked: all, indeterminate: partial })
            if (record === target)
                target = next
            return next
        }, (leaf, out) => {
            out.note = leaf.checked === true ? 1 : 0
            return leaf
        })
        return { list: settled, record: target }
    }

    // The check natively where the model allows it; a state that is no boolean is kept as given.
    function checkedIn(list, value, checked) {
        const made = typeof checked === "boolean" ? TreeModel.withChecked(list, value, checked) : undefined
        return made !== undefined ? made : withChecked(list, value, checked)
    }

    // Runs a change; a model the passes refuse (a loop, a field that leads back to
    // itself) gives null and one warning, so nothing is committed. Anything else a
    // pass meets (a getter that throws) refuses the change without a word.
    function attempt(change) {
        try {
            return change()
        } catch (error) {
            if (isFault(error))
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

    // A row's drag went on: it publishes where it would drop, unless the row may no
    // longer drag its node (the tree stopped being draggable, the node turned
    // disabled, or the row shows another node since the model changed under the
    // drag), which refuses the drag at once. A press that no row took (one on a
    // disabled row) reaches the rows the pointer then crosses: only a drag pressed
    // on the row moves its node.
    function dragMoved(row, drag) {
        const owner = row.owner
        if (!drag.active || !owner)
            return
        if (drag.dragged === "")
            drag.dragged = row.value
        if (!drag.enabled || drag.dragged !== row.value)
            refuseDrag(owner, drag.dragged)
        else if (row.box.contains(drag.centroid.pressPosition))
            owner.dragOver(row.value, row.box.mapToItem(owner, drag.centroid.position).y)
    }

    // The start or end of a row's drag; it ends in a drop only while the row may
    // still drag the node it began on. 6.4 emits `canceled` right after an ordinary
    // release too: the first end takes the node, so the second does nothing.
    function dragEnded(row, drag) {
        if (drag.active) {
            drag.dragged = row.value
            return
        }
        const dragged = drag.dragged
        drag.dragged = ""
        if (!row.owner || dragged === "")
            return
        if (drag.enabled && dragged === row.value)
            row.owner.dragDrop(dragged)
        else
            refuseDrag(row.owner, dragged)
    }

    function refuseDrag(tree, dragged) {
        const state = tree.dragState
        if (state && state.value === dragged)
            tree.dragState = null
    }

    // A drag whose node has no row left (removed, or hidden under a collapse or a
    // search) has lost the row that would drop it: its hover goes.
    function followDrag(tree) {
        const state = tree.dragState
        if (!state)
            return
        for (const entry of tree.rows) {
            if (entry.node.value === state.value)
                return
        }
        tree.dragState = null
    }

    // A rename or a new child the row no longer offers ends with no commit: the field
    // closes before it loses the focus, whose loss would commit it.
    function refuseEntry(row) {
        if (row.editing && (row.disabled || !row.editable))
            row.editing = false
        if (row.adding && (row.disabled || !row.appendable))
            row.adding = false
    }

    // A field that closed while it held the focus (Return, Escape, a refusal) hands it
    // back to its row, or gives it up on a disabled row: a hidden field keeps the focus
    // and takes the keys otherwise.
    function leaveField(row, field) {
        if (field.activeFocus)
            handBack(row, field)
    }

    // A part that hides while it or an item in it holds the focus (the caret of a row
    // that no longer opens, the buttons as the pointer leaves) hands it to its row in
    // the same way.
    function leavePart(row, part) {
        if (part.visible)
            return
        const item = part.Window.activeFocusItem
        for (let at = item; at; at = at.parent) {
            if (at === part) {
                handBack(row, item)
                return
            }
        }
    }

    function handBack(row, item) {
        if (row.disabled)
            item.focus = false
        else
            row.box.forceActiveFocus(Qt.OtherFocusReason)
    }

    // A row that turns disabled gives its focus up: Qt keeps the Tab stop of the focused item.
    function giveFocusUp(row) {
        if (row.disabled && row.box.activeFocus)
            row.box.focus = false
    }

    // A row that shows another node closes its rename or entry row with no commit: the
    // text was meant for the node it was opened on.
    function leaveNode(row) {
        row.editing = false
        if (row.adding) {
            row.__added = 0
            row.adding = false
        }
    }

    // A row of fixed width elides its label in the room the rest leaves and clips what
    // still does not fit; a natural one lets the label take its own width. Bound only
    // while the width is fixed: most rows never pay for it.
    function fitLabel(row, label) {
        row.box.clip = row.nodeWidth > 0
        if (row.nodeWidth > 0) {
            // A label whose text changed lays out when its implicit width is first read;
            // read inside the binding, the layout notifies the binding that reads it.
            void label.implicitWidth
            label.width = Qt.binding(() => labelRoom(row, label))
            label.elide = Text.ElideRight
        } else {
            label.width = undefined
            label.elide = Text.ElideNone
        }
    }

    // The width the label of a row of fixed width may take: what the box leaves once
    // the row's other shown parts and the gaps between them are placed.
    function labelRoom(row, label) {
        const content = row.content
        const parts = content.children
        let used = 0
        for (let i = 0; i < parts.length; ++i) {
            const part = parts[i]
            if (part !== label && part.visible)
                used += part.width + content.spacing
        }
        return Math.max(0, Math.min(label.implicitWidth, row.box.width - 2 * content.x - used))
    }

    // Whether the tag of a row of fixed width fits beside the row's other shown parts
    // (the label elides to nothing first); where it does not, it yields to the buttons.
    function tagFits(row, tag) {
        const content = row.content
        const parts = content.children
        let used = tag.implicitWidth
        for (let i = 0; i < parts.length; ++i) {
            const part = parts[i]
            if (part !== tag && part.objectName !== "label" && part.visible)
                used += part.width + content.spacing
        }
        return used <= row.box.width - 2 * content.x
    }

    // The row of `tree` that holds `item`, or null.
    function rowHolding(tree, item) {
        for (let at = item; at && at !== tree; at = at.parent) {
            if (at.treeItem === true && at.owner === tree)
                return at
        }
        return null
    }

    // Whether the focus is the tree's to move: on the tree or one of its rows, or lost
    // to what holds the tree (a row that went took it along).
    function focusIsTree(tree, item) {
        if (item === null || item === tree || rowHolding(tree, item) !== null)
            return true
        for (let at = tree.parent; at; at = at.parent) {
            if (at === item)
                return true
        }
        return false
    }

    // The rows a virtual tree makes, { first, count }: from two rows above what shows to
    // a few rows below it, and on to the row a Tab from the focused row reaches while
    // that row lies in it or less than a window below it: keys may come before the view
    // has followed the row the last one reached. Disabled rows take no Tab: the window
    // reaches past them for at most its own length. Rows are only added at the end, so
    // no row changes its node under a focus landing on it.
    function windowOf(tree) {
        const rows = tree.rows
        const from = Math.max(0, Math.floor(tree.__shownTop / rowHeight) - 2)
        const size = Math.ceil(tree.__shownHeight / rowHeight) + 5
        const to = Math.min(rows.length, from + size)
        let end = to
        const index = tree.__tabFrom
        if (index >= from && index < to + size) {
            end = Math.max(end, index + 1)
            for (let at = index + 1; at < Math.min(rows.length, index + 1 + size); ++at) {
                if (rows[at].node.disabled !== true) {
                    end = Math.max(end, at + 1)
                    break
                }
            }
        }
        return { first: from, count: Math.max(0, end - from) }
    }

    // Shift+Tab on a row whose previous enabled row lies above the window (the view
    // has not followed the keys): the view scrolls to that row now, the window moves
    // and the focus with it, and the step goes on from there. False when Qt's own
    // step reaches the row.
    function tabBack(tree, row) {
        if (!tree.virtualRows)
            return false
        const rows = tree.rows
        let at = row.index + tree.firstVirtualRow - 1
        while (at >= 0 && rows[at].node.disabled === true)
            --at
        if (at < 0 || at >= tree.firstVirtualRow)
            return false
        const value = rows[at].node.value
        tree.scrollTo(value)
        const item = tree.Window.activeFocusItem
        const previous = rowHolding(tree, item) !== null ? item.nextItemInFocusChain(false) : null
        if (previous !== null) {
            previous.forceActiveFocus(Qt.BacktabFocusReason)
        } else {
            const target = tree.item(value)
            if (target !== null)
                target.focusRow()
        }
        return true
    }

    // The window's focus moved: a row of the tree took it (the tree notes its node), or
    // something else did (the tree lets it go). Moves the tree makes itself are not noted.
    function followFocus(tree) {
        if (tree.__settling)
            return
        const item = tree.Window.activeFocusItem
        const row = rowHolding(tree, item)
        if (row !== null) {
            tree.__focusKey = row.__key
            tree.__focusIndex = row.index + tree.firstVirtualRow
            tree.__focusAncestors = row.entry.ancestors
            tree.__focusOnCaret = item.objectName === "caret"
            tree.__tabFrom = tree.__focusIndex
            // Tab reaches the rows the window keeps below the view, and a row of a
            // tree drawn whole inside a scrolling view may lie out of it: once the
            // focus has landed, the row is brought into view.
            if (!shows(tree, row))
                Lifetime.later(tree, () => showFocused(tree))
        } else if (item !== tree) {
            tree.__focusKey = undefined
            tree.__focusIndex = -1
            tree.__tabFrom = -1
        }
    }

    // Whether `row` lies whole inside what shows of the tree.
    function shows(tree, row) {
        followShown(tree, tree.viewport)
        const shown = tree.__shown
        if (!shown || shown.to <= shown.from)
            return true
        const top = tree.list.y + row.y
        return top >= shown.from && top + row.height <= shown.to
    }

    // Brings the focused row into view: the tree's own scroll in virtual mode (and what
    // holds the tree, through `scrollTo`), else the scrolling view around the tree.
    function showFocused(tree) {
        if (!tree || tree.__focusKey === undefined)
            return
        const row = rowHolding(tree, tree.Window.activeFocusItem)
        if (row === null || row.__key !== tree.__focusKey || shows(tree, row))
            return
        if (tree.virtualRows) {
            tree.scrollTo(tree.__focusKey)
            return
        }
        const shown = tree.__shown
        const top = tree.list.y + row.y
        scrollAncestor(tree, top - shown.from, top + row.height - shown.to)
        followShown(tree, tree.viewport)
    }

    // After the rows or the window changed: the focus goes to the row that now shows the
    // focused node, brought into the window first when `bring` (a rebuild, a switch of
    // virtual rendering), else held by the tree while the node is out of the window (a
    // scroll). A node under a collapsing branch hands it to the branch's row; a node
    // with no row left gives it up.
    function keepFocus(tree, bring) {
        let key = tree.__focusKey
        if (key === undefined)
            return
        const held = tree.Window.activeFocusItem
        if (!focusIsTree(tree, held)) {
            tree.__focusKey = undefined
            tree.__focusIndex = -1
            return
        }
        const rows = tree.rows
        let index = tree.__focusIndex
        if (index < 0 || index >= rows.length || rows[index].node.value !== key)
            index = rows.findIndex((entry) => entry.node.value === key)
        // A node closed away, at once or by the collapse under way, hands the focus to
        // the nearest ancestor that still has a row.
        let branch = null
        if (index >= 0 && tree.collapsing !== "" && rows[index].ancestors.indexOf(tree.collapsing) >= 0)
            branch = tree.collapsing
        else if (index < 0 && tree.searchTerm.trim() === "" && tree.findNode(key) !== null)
            branch = closedAbove(rows, tree.__focusAncestors)
        if (branch !== null) {
            key = branch
            index = rows.findIndex((entry) => entry.node.value === key)
            tree.__focusKey = key
            tree.__focusOnCaret = false
        }
        tree.__focusIndex = index
        if (index >= 0)
            tree.__focusAncestors = rows[index].ancestors
        // The rows changed: the window reaches on from the node's new place.
        if (bring)
            tree.__tabFrom = index
        const settling = tree.__settling
        tree.__settling = true
        // A disabled row takes no focus: it was given up as the row turned inert.
        if (index >= 0 && rows[index].node.disabled === true)
            index = -1
        if (index < 0) {
            tree.__focusKey = undefined
            if (held !== null && (held === tree || rowHolding(tree, held) !== null))
                held.focus = false
        } else {
            const repeater = tree.rowRepeater
            let slot = index - tree.firstVirtualRow
            if (bring && (slot < 0 || slot >= repeater.count)) {
                tree.scrollTo(key)
                slot = index - tree.firstVirtualRow
            }
            const row = slot >= 0 && slot < repeater.count ? repeater.itemAt(slot) : null
            if (row !== null) {
                if (rowHolding(tree, held) !== row) {
                    const caret = tree.__focusOnCaret ? row.__caret : null
                    if (caret !== null && caret.visible)
                        caret.forceActiveFocus()
                    else
                        row.box.forceActiveFocus()
                }
            } else if (held !== tree) {
                tree.forceActiveFocus()
            }
        }
        tree.__settling = settling
    }

    // The innermost of `ancestors` that has a row, or null.
    function closedAbove(rows, ancestors) {
        for (let i = ancestors.length - 1; i >= 0; --i) {
            if (rows.some((entry) => entry.node.value === ancestors[i]))
                return ancestors[i]
        }
        return null
    }

    // A key the tree took while it held the focus for a row out of the window: the row
    // comes back into the window and handles it as its own.
    function heldKey(tree, event) {
        if (tree.__focusKey === undefined || tree.Window.activeFocusItem !== tree)
            return false
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Left:
        case Qt.Key_Right:
        case Qt.Key_Up:
        case Qt.Key_Down:
            break
        default:
            return false
        }
        keepFocus(tree, true)
        const row = rowHolding(tree, tree.Window.activeFocusItem)
        return row !== null && !row.disabled && row.__keyPressed(event)
    }
}
