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
