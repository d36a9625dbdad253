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

function binds(object, names) {
    return object.bindings.some(function (binding) { return contains(names, binding.name) })
}

function nestedInComponent(object) {
    for (var p = object.parent; p; p = p.parent) {
        if (/^Ky[A-Z]/.test(p.type))
            return true
    }
    return false
}

function hasFocusedSibling(object, all, members) {
    return all.some(function (other) {
        return other !== object && other.parent === object.parent && other.type === object.type
            && binds(other, members)
    })
}

function inside(object, ranges) {
    return ranges.some(function (range) { return object.start >= range.start && object.end <= range.end })
}

// A removal that leaves its line blank takes the whole line, so removed
// samples leave no lines of indentation behind.
function wholeLines(code, start, end) {
    var lineStart = code.lastIndexOf("\n", start - 1) + 1
    var lineEnd = code.indexOf("\n", end)
    if (lineEnd < 0)
        lineEnd = code.length
    if (/^[ \t]*$/.test(code.slice(lineStart, start)) && /^[ \t]*$/.test(code.slice(end, lineEnd)))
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

function focusProperties(code, all, members, peers, values, edits) {
    var covered = []
    all.forEach(function (object) {
        if (inside(object, covered))
            return
        var declared = peers.filter(function (peer) {
            return object.bindings.some(function (binding) { return binding.name === peer })
        })
        if (!nestedInComponent(object) && hasFocusedSibling(object, all, members) && declared.length > 0
                && declared.every(function (peer) { return !contains(members, peer) })) {
            edits.push(removal(code, object.start, object.end))
            covered.push(object)
            return
        }
        object.bindings.forEach(function (binding) {
            if (!Object.prototype.hasOwnProperty.call(values, binding.name))
                return
            var value = values[binding.name]
            if (value !== null && typeof value === "object" && value.gallerySlot === true)
                return
            edits.push({ start: binding.valueStart, end: binding.end, text: printed(value) })
            covered.push({ start: binding.valueStart, end: binding.end })
        })
    })
}

function focusHandlers(code, all, members, peers, edits) {
    all.forEach(function (object) {
        object.bindings.forEach(function (binding) {
            if (!/^on[A-Z]/.test(binding.name))
                return
            var event = binding.name.charAt(2).toLowerCase() + binding.name.slice(3)
            if (!contains(peers, event) || contains(members, event))
                return
            var end = binding.end
            // The separator goes with the handler, and the blank before the next member.
            var semicolon = /^[ \t]*;[ \t]*(?=\S)|^[ \t]*;/.exec(code.slice(end))
            if (semicolon)
                end += semicolon[0].length
            edits.push(removal(code, binding.start, end))
        })
    })
}

function callsOtherPeer(line, members, peers) {
    var called = peers.filter(function (peer) {
        return new RegExp("\\." + escaped(peer) + "\\s*\\(").test(line)
    })
    return called.length > 0 && !called.some(function (peer) { return contains(members, peer) })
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
    if (feature.group === "methods")
        lines = lines.filter(function (line) { return !callsOtherPeer(line, members, peers) })
    return lines.join("\n").replace(/\n{3,}/g, "\n\n").replace(/^[ \t\r\n]+|[ \t\r\n]+$/g, "")
}
