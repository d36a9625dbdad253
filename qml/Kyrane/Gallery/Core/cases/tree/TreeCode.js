.pragma library

// The printed forms of a node model on the tree and tree-select pages: JSON whose keys made
// only of letters, digits and underscores lose their quotes.

// 4 spaces per level, one member per line.
function indented(model) {
    return JSON.stringify(model, null, 4).replace(/^(\s*)"([A-Za-z0-9_]+)": /gm, "$1$2: ")
}

// The same without line breaks or spaces.
function compact(model) {
    return JSON.stringify(model).replace(/([{,])"([A-Za-z0-9_]+)":/g, "$1$2:")
}

// The add glyph prints as the expression that gives it, when it is the built-in file.
function withAddGlyph(text) {
    return text.replace(/"(?:file|qrc):[^"]*tree\/add\.svg"/, "Icons.treeAdd")
}

// A line of the code text that continues a property: every further line of `text` indented.
function continued(prefix, text) {
    return prefix + text.split("\n").join("\n    ")
}

// Every node of a sample model by value.
function byValue(model) {
    const nodes = Object.create(null)
    const walk = (list) => {
        for (const node of list || []) {
            nodes[node.value] = node
            walk(node.children)
        }
    }
    walk(model)
    return nodes
}

// The fields of a sample node that follow the gallery language.
var texts = ["label", "tagMessage"]

// `shown` with the sample's `keys` (its texts unless given) moved from `before` to `after`,
// the sample before and after a change of the language or of a page's controls: a node
// whose field still reads as in the old sample takes the new value, and everything else it
// holds stays (expansion, checks, a rename, nodes added). Null when nothing moves.
function relabeled(shown, before, after, keys) {
    const from = byValue(before)
    const to = byValue(after)
    let moved = false
    const walk = (list) => list.map((node) => {
        const copy = Object.assign({}, node)
        const old = from[node.value]
        const now = to[node.value]
        for (const key of keys || texts) {
            if (old && now && old[key] !== undefined && node[key] === old[key] && now[key] !== old[key]) {
                copy[key] = now[key]
                moved = true
            }
        }
        if (Array.isArray(node.children))
            copy.children = walk(node.children)
        return copy
    })
    const result = Array.isArray(shown) ? walk(shown) : shown
    return moved ? result : null
}

// Keeps the sample's texts in the language of the gallery, and the fields a page's controls
// set (`keys`, with the texts among them), in the model that `target` (a tree or a tree
// select) shows: the component's own changes replace its binding to the sample, which
// would keep the first language and the first settings for good. A single pick of a tree
// select keeps its label, so it is made again once the binding, if any, has brought the
// new sample. Returns the sample to compare the next one with.
function follow(target, before, after, keys) {
    const shown = target.nodes
    if (before !== null && shown !== before && shown !== after) {
        const moved = relabeled(shown, before, after, keys)
        if (moved !== null)
            target.nodes = moved
    }
    if (typeof target.setValue === "function") {
        Qt.callLater(() => {
            if (!target.checkable && target.selectedValues.length > 0)
                target.setValue(target.selectedValues[0])
        })
    }
    return after
}
