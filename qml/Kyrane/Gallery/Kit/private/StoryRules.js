.pragma library
.import Kyrane.Core.Templates 6.0 as Impl
.import "SnippetText.js" as SnippetText

// Route rules of a story: which members a focused route shows, what a
// neutralised member is reset to, and which editor a direct control gets.

// A list of member names is read within bounds: one that cannot be read
// (too long, a throwing getter) names no member.
function asList(member) {
    if (member !== null && typeof member === "object") {
        var list = Impl.OutsideData.list(member)
        if (list !== null)
            return list
        var length
        try {
            length = member.length
        } catch (error) {
            return []
        }
        return typeof length === "number" ? [] : [member]
    }
    return [member]
}

function includes(focusMember, dependencies, member) {
    if (!focusMember)
        return true
    var deps = dependencies || []
    return asList(member).some(function (name) {
        return name === focusMember || deps.indexOf(name) >= 0
    })
}

// A list of QML objects: the items given to a slot such as a footer.
function isSlotList(value) {
    if (value === null || value === undefined || typeof value !== "object" || typeof value === "string")
        return false
    if (typeof value.length !== "number" || value.length === 0)
        return false
    var first = value[0]
    return first !== null && typeof first === "object" && first.objectName !== undefined
}

function copyList(value) {
    var copy = []
    for (var i = 0; i < value.length; ++i)
        copy.push(value[i])
    return copy
}

// The documented default as a plain value, or { ok: false } for prose,
// read-only members, lists, objects and null.
function documentedDefault(info) {
    if (!info || info.defaultValue === undefined || info.defaultValue === null)
        return { ok: false }
    var text = String(info.defaultValue)
    if (text === "" || String(info.type).indexOf("read-only") >= 0)
        return { ok: false }
    var parsed
    try {
        parsed = JSON.parse(text.replace(/`/g, ""))
    } catch (error) {
        return { ok: false }
    }
    var kind = typeof parsed
    if (kind === "boolean" || kind === "number" || kind === "string")
        return { ok: true, value: parsed }
    return { ok: false }
}

// The JSON a "json" row edits; a value with none (a list that holds itself or
// is too long, a throwing getter) shows its text form.
function jsonText(value) {
    if (value === undefined)
        return undefined
    var data = Impl.OutsideData.plain(value)
    if (data !== undefined) {
        try {
            return JSON.stringify(data)
        } catch (error) {
        }
    }
    return SnippetText.text(value)
}

function firstTarget(targets, name) {
    for (var i = 0; i < targets.length; ++i) {
        if (targets[i].names.indexOf(name) >= 0)
            return targets[i]
    }
    return null
}

// The editor of a direct control, or "" when the member cannot get one.
function directType(value, info, isSlot) {
    var options = info && info.options ? info.options : []
    if (isSlot)
        return "bool"
    var kind = typeof value
    var scalar = kind === "boolean" || kind === "number" || kind === "string"
    var url = info && (info.type === "url" || info.type === "color")
    if (scalar && options.length > 0)
        return "select"
    if (scalar)
        return kind === "boolean" ? "bool" : kind === "number" ? "number" : "text"
    if (url)
        return options.length > 0 ? "select" : "text"
    if (value !== null && kind === "object" && value.objectName === undefined)
        return "json"
    return ""
}

// The rows a route shows: accepted rows, the focused member's row first.
function orderedRows(rows, focusMember, dependencies) {
    var accepted = (rows || []).filter(function (row) { return includes(focusMember, dependencies, row.name) })
    if (!focusMember)
        return accepted
    var focused = accepted.filter(function (row) { return row.name === focusMember })
    var others = accepted.filter(function (row) { return row.name !== focusMember })
    return focused.slice(0, 1).concat(others, focused.slice(1))
}

// The JSON errors with every entry in `text`; null when there is none.
function retexted(errors, text) {
    var names = Object.keys(errors || {})
    if (names.length === 0)
        return null
    var result = {}
    for (var i = 0; i < names.length; ++i)
        result[names[i]] = text
    return result
}
