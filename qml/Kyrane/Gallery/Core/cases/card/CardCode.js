.pragma library

// The body text line of the card code texts; the cover page passes its guarded width.
function bodyLine(text, width) {
    return "Text { width: " + (width || "parent.width") + "; wrapMode: Text.WordWrap; text: "
        + JSON.stringify(text) + " }"
}
