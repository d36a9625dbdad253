.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// The suggestion rules, free of Qt objects so tests can call them with tables.

// The text of a host's value, or undefined where it has none (a list that
// holds itself, a throwing toString).
function textOf(value) {
    return typeof value === "string" ? value : Impl.OutsideData.text(value)
}

// A host's number as it stands, else Number() of it read safely; NaN where there is none.
function numberOf(value) {
    return typeof value === "number" ? value : Impl.OutsideData.number(value)
}

// How many entries `source` lists; -1 for a value that is no list, or a
// list-like record claiming more entries than any list has.
function countOf(source) {
    return Impl.OutsideData.length(source)
}

// Entry `index` of a list, or undefined where it cannot be read (a throwing getter).
function entryAt(list, index) {
    try {
        return list[index]
    } catch (error) {
        return undefined
    }
}

// The candidates' texts, as written and lower-cased, worked out again only when
// the source's entries are no longer those they were made from: a keystroke
// over an unchanged list then only compares its entries, and a list the host
// changed in place (an entry written, a sort) is read as it is now. A source
// that is no list offers none, and an entry with no text is left out.
function fold(source, folded) {
    const list = Impl.OutsideData.list(source) || []
    if (folded && sameEntries(folded.entries, list))
        return folded
    const texts = []
    const lower = []
    for (let i = 0; i < list.length; ++i) {
        const text = textOf(list[i])
        if (text === undefined)
            continue
        texts.push(text)
        lower.push(text.toLowerCase())
    }
    return { entries: list, texts: texts, lower: lower }
}

// Texts and numbers cannot change unseen; any other entry (a record with its own
// toString) is read again.
function sameEntries(before, now) {
    if (before.length !== now.length)
        return false
    for (let i = 0; i < now.length; ++i) {
        const entry = now[i]
        if (entry !== before[i] || (typeof entry !== "string" && typeof entry !== "number"))
            return false
    }
    return true
}

// The texts of the folded candidates that hold `text`, in source order; no
// sorting, no removal of duplicates, no limit.
function filter(folded, text, caseSensitive) {
    const given = textOf(text)
    if (given === undefined)
        return []
    const query = caseSensitive ? given : given.toLowerCase()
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
    const text = textOf(s)
    return (text === undefined ? "" : text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// The row text: the first match in bold, found in the case-folded text and
// applied to the entry as written.
function markup(item, text, highlight, caseSensitive) {
    const entry = textOf(item)
    const query = textOf(text)
    if (entry === undefined)
        return ""
    if (query === undefined)
        return escapeMarkup(entry)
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
