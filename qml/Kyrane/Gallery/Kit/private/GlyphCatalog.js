.pragma library

// Listing rules of the glyph catalogue pages and the icon-pack page; pure functions over the
// IconEntry and pack records of the Icons registry.

// The entries of one family, in catalog order; every entry for an empty family.
function glyphsOf(entries, family) {
    var list = entries || []
    if (!family)
        return list.slice()
    return list.filter(function(entry) { return entry.family === family })
}

// "" first, then every distinct non-empty group, in plain string order.
function groupsOf(glyphs) {
    var seen = Object.create(null)
    var groups = []
    for (var i = 0; i < glyphs.length; ++i) {
        var group = glyphs[i].group
        if (group && !seen[group]) {
            seen[group] = true
            groups.push(group)
        }
    }
    groups.sort()
    return [""].concat(groups)
}

// The entries that pass the category, the appearance and the trimmed, case-blind query.
function matchesOf(glyphs, category, appearance, query) {
    var needle = String(query || "").trim().toLowerCase()
    return glyphs.filter(function(entry) {
        if (category && entry.group !== category)
            return false
        if (appearance !== "all" && !!entry.colored !== (appearance === "color"))
            return false
        return needle === "" || (entry.family + "/" + entry.name).toLowerCase().indexOf(needle) >= 0
    })
}

function capitalised(words) {
    return words.map(function(word) { return word.charAt(0).toUpperCase() + word.slice(1) }).join("")
}

// The Icons glyph property of a key: "tree/caret-down" gives "treeCaretDown".
function propertyName(family, name) {
    var head = String(family).split("-")
    return head[0] + capitalised(head.slice(1)) + capitalised(String(name).split("-"))
}

// How code reaches the entry: the glyph property while the built-in pack serves the app,
// else an explicit resolve with the entry's pack.
function expressionOf(entry, builtinId, activePack) {
    if (entry.packId !== builtinId || activePack !== builtinId)
        return "Icons.resolve(" + JSON.stringify(entry.family + "/" + entry.name) + ", "
                + JSON.stringify(entry.packId) + ")"
    return "Icons." + propertyName(entry.family, entry.name)
}

// The catalog text of a command group, or the group itself with its hyphens as spaces.
function groupTitle(group, translate) {
    var key = "case.icon.group." + (group ? group : "all")
    var text = translate(key)
    return text !== key ? text : String(group).split("-").join(" ")
}

function tileLabel(entry, family) {
    if (entry.label)
        return entry.label
    if (family)
        return entry.name.split("-").join(" ")
    return entry.family + "/" + entry.name
}

// "Kyrane Default (164)" for the catalogue's pack select.
function packEntry(pack) {
    return pack.title + " (" + pack.count + ")"
}

// "Studio Sample · 1.0.0 (6)" for the icon-pack page's list.
function packListEntry(pack) {
    return pack.title + " · " + pack.version + " (" + pack.count + ")"
}

function indexOfPack(packs, packId) {
    for (var i = 0; i < packs.length; ++i) {
        if (packs[i].id === packId)
            return i
    }
    return -1
}
