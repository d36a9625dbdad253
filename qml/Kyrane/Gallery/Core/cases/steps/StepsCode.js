.pragma library

// One step of the steps code texts; `extra` is printed after the title, as "; loading: true".
function stepLine(title, extra) {
    return "KyStep { title: " + JSON.stringify(title) + (extra || "") + " }"
}

// Lines of a code text, one after another.
function lines(list) {
    return list.join("\n")
}
