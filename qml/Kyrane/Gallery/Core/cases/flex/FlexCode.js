.pragma library

// The code texts print plain rectangles of the boxes' sizes, never the sample boxes.
function boxes(sizes) {
    return sizes.map(function (size) {
        return "Rectangle { width: " + size[0] + "; height: " + size[1] + " }"
    }).join("\n")
}
