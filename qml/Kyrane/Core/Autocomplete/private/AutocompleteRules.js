.pragma library

// The suggestion rules, free of Qt objects so tests can call them with tables.

// The candidates' texts, as written and lower-cased, worked out once per list:
// a keystroke then only searches them.
function fold(source) {
    const count = source ? source.length : 0
    const texts = new Array(count)
    const lower = new Array(count)
    for (let i = 0; i < count; ++i) {
        texts[i] = String(source[i])
        lower[i] = texts[i].toLowerCase()
    }
    return { from: source, count: count, texts: texts, lower: lower }
}

// The texts of the folded candidates that hold `text`, in source order; no
// sorting, no removal of duplicates, no limit.
function filter(folded, text, caseSensitive) {
    const query = caseSensitive ? String(text) : String(text).toLowerCase()
    const texts = folded.texts
    if (query === "")
        return texts.slice()
    const keys = caseSensitive ? texts : folded.lower
    const kept = []
    for (let i = 0; i < keys.length; ++i) {
        if (keys[i].indexOf(query) >= 0)
            kept.push(texts[i])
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
