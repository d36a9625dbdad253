.pragma library

// The suggestion rules, free of Qt objects so tests can call them with tables.

// The entries of `source` whose string form holds `text`, in source order;
// no sorting, no removal of duplicates, no limit.
function filter(source, text, caseSensitive) {
    const query = caseSensitive ? String(text) : String(text).toLowerCase()
    const kept = []
    const count = source ? source.length : 0
    for (let i = 0; i < count; ++i) {
        const entry = String(source[i])
        if (query === "" || (caseSensitive ? entry : entry.toLowerCase()).indexOf(query) >= 0)
            kept.push(entry)
    }
    return kept
}

// "&" first, so the entities the later steps write are not escaped again.
function escapeMarkup(s) {
    return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// The row text: the first match in bold, found in the case-folded text and
// applied to the entry as written.
function markup(item, text, highlight, caseSensitive) {
    const entry = String(item)
    const query = String(text)
    if (!highlight || query === "")
        return escapeMarkup(entry)
    const at = caseSensitive ? entry.indexOf(query) : entry.toLowerCase().indexOf(query.toLowerCase())
    if (at < 0)
        return escapeMarkup(entry)
    return escapeMarkup(entry.slice(0, at)) + "<b>" + escapeMarkup(entry.slice(at, at + query.length)) + "</b>"
            + escapeMarkup(entry.slice(at + query.length))
}

// The highlight after a refilter: clamped into the list, the first row when
// there was none; it never goes back to the first row otherwise.
function clampActive(index, count) {
    let next = index >= count ? count - 1 : index
    if (next < 0 && count > 0)
        next = 0
    return next
}

// A step that wraps at both ends.
function wrap(index, step, count) {
    return ((index + step) % count + count) % count
}
