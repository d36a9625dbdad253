.pragma library

// One step of the breadcrumb code texts; `extra` is printed after the text, as "; active: true".
function itemLine(text, extra) {
    return "KyBreadcrumbItem { text: " + JSON.stringify(text) + (extra || "") + " }"
}

// Lines of a code text, one after another.
function lines(list) {
    return list.join("\n")
}
