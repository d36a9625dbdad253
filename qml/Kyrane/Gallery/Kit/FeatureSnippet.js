.pragma library
.import "QmlSource.js" as QmlSource

// Narrows a page's code text to one focused route: samples of other members
// go, values set on the route are printed, handlers and calls of the other
// members of the group are dropped.

function contains(list, value) {
    return list.indexOf(value) >= 0
}

function escaped(text) {
    return String(text).replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
}

var componentType = /^Ky[A-Z]/
var handlerName = /^on[A-Z]/

// Whether some ancestor of each object is a component, in one walk: each
// ancestor is looked at once, not once per descendant. The answers are kept
// on the scanner's records, which nothing outside `focus` sees.
function nestedInComponent(all) {
    var component = componentType
    var result = []
    for (var k = 0; k < all.length; ++k) {
        var chain = []
        var p = all[k].parent
        while (p && p.withinComponent === undefined) {
            chain.push(p)
            p = p.parent
        }
        var inside = p ? p.withinComponent : false
        for (var i = chain.length - 1; i >= 0; --i) {
            inside = inside || component.test(chain[i].type)
            chain[i].withinComponent = inside
        }
        result.push(inside)
    }
    return result
}

// Whether another object of each one's type under the same parent binds one
// of the members: counted once per parent and type, not per pair of objects,
// on the parent's record (a table keyed by every parent would be one
// property per parent on a single script object, which Qt 6.4 adds slowly).
function focusedSiblings(all, members) {
    var top = { focusedTypes: Object.create(null) }
    var focused = []
    for (var k = 0; k < all.length; ++k) {
        var object = all[k]
        var binds = false
        for (var b = 0; b < object.bindings.length && !binds; ++b)
            binds = members.indexOf(object.bindings[b].name) >= 0
        var holder = object.parent || top
        if (!holder.focusedTypes)
            holder.focusedTypes = Object.create(null)
        if (binds)
            holder.focusedTypes[object.type] = (holder.focusedTypes[object.type] || 0) + 1
        focused.push(binds)
    }
    var result = []
    for (var i = 0; i < all.length; ++i) {
        var types = (all[i].parent || top).focusedTypes
        result.push((types[all[i].type] || 0) - (focused[i] ? 1 : 0) > 0)
    }
    return result
}

// A removal that leaves its line blank takes the whole line, so removed
// samples leave no lines of indentation behind. Reads only the blanks around.
function wholeLines(code, start, end) {
    var lineStart = start
    while (lineStart > 0 && (code[lineStart - 1] === " " || code[lineStart - 1] === "\t"))
        --lineStart
    var lineEnd = end
    while (lineEnd < code.length && (code[lineEnd] === " " || code[lineEnd] === "\t"))
        ++lineEnd
    if ((lineStart === 0 || code[lineStart - 1] === "\n") && (lineEnd === code.length || code[lineEnd] === "\n"))
        return { start: lineStart, end: lineEnd < code.length ? lineEnd + 1 : lineEnd }
    return { start: start, end: end }
}

function removal(code, start, end) {
    var range = wholeLines(code, start, end)
    return { start: range.start, end: range.end, text: "" }
}

function printed(value) {
    if (value !== null && typeof value === "object" && value.gallerySlot === false)
        return "[]"
    var text = JSON.stringify(value)
    return text === undefined ? String(value) : text
}

// Is the object inside a range already removed or rewritten? Only its
// ancestors can hold such a range: the nearest one `focus` visited (a parent
// left unclosed is not visited) was removed, lies inside one itself, or had a
// binding rewritten around the object. Kept on the records, as above.
function covered(object) {
    var chain = []
    var p = object.parent
    while (p && !p.visited && p.nearestVisited === undefined) {
        chain.push(p)
        p = p.parent
    }
    var visited = p && !p.visited ? p.nearestVisited : p
    for (var i = 0; i < chain.length; ++i)
        chain[i].nearestVisited = visited
    if (!visited)
        return false
    if (visited.removed || visited.covered)
        return true
    // The rewritten ranges are in source order and never overlap.
    var ranges = visited.rewritten
    var low = 0
    var high = ranges.length - 1
    while (low <= high) {
        var middle = (low + high) >> 1
        if (ranges[middle].end < object.end)
            low = middle + 1
        else
            high = middle - 1
    }
    return low < ranges.length && ranges[low].start <= object.start
}

function focusProperties(code, all, members, peers, values, edits) {
    var siblings = focusedSiblings(all, members)
    var nested = nestedInComponent(all)
    var isCovered = covered
    var remove = removal
    var print = printed
    var own = Object.prototype.hasOwnProperty
    for (var k = 0; k < all.length; ++k) {
        var object = all[k]
        object.visited = true
        object.removed = false
        object.rewritten = []
        object.covered = isCovered(object)
        if (object.covered)
            continue
        var bindings = object.bindings
        var declaresPeer = false
        var declaresMember = false
        for (var b = 0; b < bindings.length; ++b) {
            if (peers.indexOf(bindings[b].name) >= 0) {
                declaresPeer = true
                declaresMember = declaresMember || members.indexOf(bindings[b].name) >= 0
            }
        }
        if (!nested[k] && siblings[k] && declaresPeer && !declaresMember) {
            edits.push(remove(code, object.start, object.end))
            object.removed = true
            continue
        }
        for (var v = 0; v < bindings.length; ++v) {
            var binding = bindings[v]
            if (!own.call(values, binding.name))
                continue
            var value = values[binding.name]
            if (value !== null && typeof value === "object" && value.gallerySlot === true)
                continue
            edits.push({ start: binding.valueStart, end: binding.end, text: print(value) })
            object.rewritten.push({ start: binding.valueStart, end: binding.end })
        }
    }
}

// The end of a ";" that follows a handler, with the blanks before it, and the
// blanks after it when more code follows on the line.
function separatorEnd(code, end) {
    var at = end
    while (code[at] === " " || code[at] === "\t")
        ++at
    if (code[at] !== ";")
        return end
    ++at
    var after = at
    while (code[after] === " " || code[after] === "\t")
        ++after
    return after < code.length && !/\s/.test(code[after]) ? after : at
}

function focusHandlers(code, all, members, peers, edits) {
    var handler = handlerName
    var remove = removal
    var separated = separatorEnd
    for (var k = 0; k < all.length; ++k) {
        var bindings = all[k].bindings
        for (var b = 0; b < bindings.length; ++b) {
            var binding = bindings[b]
            if (!handler.test(binding.name))
                continue
            var event = binding.name.charAt(2).toLowerCase() + binding.name.slice(3)
            if (peers.indexOf(event) < 0 || members.indexOf(event) >= 0)
                continue
            // The separator goes with the handler, and the blank before the next member.
            edits.push(remove(code, binding.start, separated(code, binding.end)))
        }
    }
}

function callsOtherPeer(line, members, calls) {
    var called = calls.filter(function (call) { return call.pattern.test(line) })
    return called.length > 0 && !called.some(function (call) { return contains(members, call.peer) })
}

function focus(code, feature, values) {
    if (!feature || !feature.member)
        return code
    var text = String(code)
    var members = [feature.member].concat(feature.dependencies || [])
    var peers = feature.peers || []
    var current = values || {}
    var all = QmlSource.objects(text)
    var edits = []
    if (feature.group === "properties")
        focusProperties(text, all, members, peers, current, edits)
    else if (feature.group === "events" || feature.group === "methods")
        focusHandlers(text, all, members, peers, edits)
    var lines = QmlSource.applyEdits(text, edits).split("\n")
    if (feature.group === "methods") {
        var calls = peers.map(function (peer) {
            return { peer: peer, pattern: new RegExp("\\." + escaped(peer) + "\\s*\\(") }
        })
        lines = lines.filter(function (line) { return !callsOtherPeer(line, members, calls) })
    }
    return lines.join("\n").replace(/\n{3,}/g, "\n\n").replace(/^[ \t\r\n]+|[ \t\r\n]+$/g, "")
}
