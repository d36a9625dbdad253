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

// The candidates' texts, as written and lower-cased, one per entry of the
// source (undefined where an entry has no text), kept between keystrokes. A
// script list of the same length is read in place by filter(), which works a
// text out again only for an entry that is no longer the one it was made from
// (an entry written, a sort): an unchanged list costs one comparison per entry
// and no copy, whose garbage would set off the collector's full walks. Any
// other source is copied through OutsideData; one that is no list offers none.
function fold(source, folded) {
    if (folded && Array.isArray(source) && lengthOf(source) === folded.entries.length) {
        folded.from = source
        return folded
    }
    const list = Impl.OutsideData.list(source) || []
    const count = list.length
    const made = { entries: new Array(count), texts: new Array(count), lower: new Array(count), from: list, records: count }
    for (let i = 0; i < count; ++i)
        take(made, i, list[i])
    return made
}

function lengthOf(list) {
    try {
        return list.length
    } catch (error) {
        return -1
    }
}

function take(folded, i, entry) {
    const text = textOf(entry)
    folded.records += plain(entry) - plain(folded.entries[i])
    folded.entries[i] = entry
    folded.texts[i] = text
    folded.lower[i] = text === undefined ? undefined : text.toLowerCase()
}

// 0 for a text or a number, which cannot change unseen; 1 for anything else
// (a record with its own toString), which is read again at every filter.
function plain(entry) {
    return typeof entry === "string" || typeof entry === "number" ? 0 : 1
}

// The texts of the candidates that hold `text`, in source order; no sorting,
// no removal of duplicates, no limit. Texts and numbers cannot change unseen;
// any other entry (a record with its own toString) is read again.
function filter(folded, text, caseSensitive) {
    const given = textOf(text)
    if (given === undefined)
        return []
    const query = caseSensitive ? given : given.toLowerCase()
    try {
        return scan(folded, query, caseSensitive)
    } catch (error) {
        // A read that throws (a proxy's trap): the list is copied once more.
        return scan(fold(Impl.OutsideData.list(folded.from) || [], null), query, caseSensitive)
    }
}

// Kept apart from the guard above: the engine compiles a loop without one.
// A list of texts and numbers found unchanged by one native pass is searched
// in the kept texts alone.
function scan(folded, query, caseSensitive) {
    const texts = folded.texts
    const keys = caseSensitive ? texts : folded.lower
    if (folded.records === 0 && Impl.OutsideData.firstChange(folded.from, folded.entries) < 0) {
        if (query === "")
            return texts.slice()
        const kept = []
        for (let i = 0; i < keys.length; ++i) {
            if (keys[i].indexOf(query) >= 0)
                kept.push(texts[i])
        }
        return kept
    }
    const from = folded.from
    const entries = folded.entries
    const count = entries.length
    const kept = []
    for (let i = 0; i < count; ++i) {
        const entry = from[i]
        if (entry !== entries[i] || plain(entry) === 1)
            take(folded, i, entry)
        const key = keys[i]
        if (key !== undefined && (query === "" || key.indexOf(query) >= 0))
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
