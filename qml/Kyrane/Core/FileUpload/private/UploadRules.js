.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// Pure rules of the upload: URL parts, the extension table, accept rules,
// size text, dialog filters. No Qt objects, so tests can drive them with tables.

const TYPES = {
    png: "image/png", jpg: "image/jpeg", jpeg: "image/jpeg", gif: "image/gif",
    webp: "image/webp", svg: "image/svg+xml", bmp: "image/bmp",
    pdf: "application/pdf", json: "application/json", csv: "text/csv",
    txt: "text/plain", md: "text/markdown", zip: "application/zip",
    mp4: "video/mp4", mp3: "audio/mpeg"
}

// The dialog's patterns for a full type: the extensions the table gives it.
function extensionsOf(type) {
    const found = []
    for (const ext in TYPES) {
        if (TYPES[ext] === type)
            found.push(ext)
    }
    return found
}

function lastSegment(text) {
    const slash = text.lastIndexOf("/")
    return slash < 0 ? text : text.slice(slash + 1)
}

// A malformed escape must not lose the whole call: keep the raw segment.
function nameOf(url) {
    const raw = lastSegment(textOf(url, ""))
    try {
        return decodeURIComponent(raw)
    } catch (e) {
        return raw
    }
}

// A batch's ids are drawn in a row (f7, f8, ...): the position follows from the
// number, so a large batch finds each answer's candidate without a search.
function candidateAt(candidates, id) {
    if (candidates.length === 0)
        return -1
    const at = Number(id.slice(1)) - Number(candidates[0].file.id.slice(1))
    if (at >= 0 && at < candidates.length && candidates[at].file.id === id)
        return at
    return candidates.findIndex(candidate => candidate.file.id === id)
}

// The fields of a queued file as addFiles makes it, in their order.
const SHAPE = ["id", "name", "size", "type", "progress", "status", "message", "url"]

function shaped(file) {
    const keys = Object.keys(file)
    if (keys.length !== SHAPE.length)
        return false
    for (let i = 0; i < SHAPE.length; ++i) {
        if (keys[i] !== SHAPE[i])
            return false
    }
    return true
}

// A copy of a queued file with fields laid over it, as Object.assign({}, file,
// changes) makes it: a file of the shape addFiles gives is copied field by
// field, several times faster here than Object.assign; any other as a whole.
function withSize(file, size) {
    if (!shaped(file))
        return Object.assign({}, file, { size: size })
    return { id: file.id, name: file.name, size: size, type: file.type, progress: file.progress,
             status: file.status, message: file.message, url: file.url }
}

function withStatus(file, progress, status) {
    if (!shaped(file))
        return Object.assign({}, file, progress === undefined ? { status: status } : { progress: progress, status: status })
    return { id: file.id, name: file.name, size: file.size, type: file.type,
             progress: progress === undefined ? file.progress : progress,
             status: status, message: file.message, url: file.url }
}

// The batches after `answers` ({ id, size, error }, in the order they came):
// each batch an answer names is copied once, with its candidates' files copied
// with their sizes and one less remaining per answer; the others stay as they
// are. A batch that holds no such file (dropped meanwhile) takes nothing.
function answered(batches, answers) {
    const list = Impl.OutsideData.list(batches) || []
    const copies = new Map()
    for (const answer of answers) {
        for (let b = 0; b < list.length; ++b) {
            const pending = copies.get(b) || list[b]
            if (!isRecord(pending) || !Array.isArray(pending.candidates))
                continue
            const at = candidateAt(pending.candidates, answer.id)
            if (at < 0)
                continue
            let copy = copies.get(b)
            if (!copy) {
                copy = { generation: pending.generation, candidates: pending.candidates.slice(), remaining: pending.remaining }
                copies.set(b, copy)
            }
            copy.candidates[at] = { file: withSize(copy.candidates[at].file, answer.size), error: answer.error }
            copy.remaining -= 1
            break
        }
    }
    if (copies.size === 0)
        return list
    return list.map((pending, b) => copies.get(b) || pending)
}

// A host's text; `fallback` where the value has none (a list that holds
// itself, a throwing toString).
function textOf(value, fallback) {
    return typeof value === "string" ? value : Impl.OutsideData.text(value, fallback)
}

// One string or url value is one file, not a list of its letters. A length
// no list has (an array-like claiming a billion) lists nothing.
function listOf(urls) {
    return typeof urls === "string" || typeof urls.length !== "number" ? [urls] : Impl.OutsideData.list(urls) || []
}

// The queue as a list of its records; a `files` a host wrote that is no list
// is an empty queue, and an entry that is no record (null, a text, a list) is
// no file: every read passes over it.
function filesOf(files) {
    const list = Impl.OutsideData.list(files) || []
    if (Impl.UploadQueue.plainObjects(list))
        return list
    // The check is written out: a call per entry is most of a long queue's read.
    const isArray = Array.isArray
    for (let i = 0; i < list.length; ++i) {
        const entry = list[i]
        if (typeof entry !== "object" || entry === null || isArray(entry))
            return list.filter(isRecord)
    }
    return list
}

function isRecord(entry) {
    return typeof entry === "object" && entry !== null && !Array.isArray(entry)
}

function dirOf(url) {
    const text = textOf(url, "")
    const slash = text.lastIndexOf("/")
    return slash < 0 ? text : text.slice(0, slash + 1)
}

function extOf(name) {
    const text = textOf(name, "")
    const dot = text.lastIndexOf(".")
    return dot < 0 ? "" : text.slice(dot + 1).toLowerCase()
}

function mimeOf(name) {
    const ext = extOf(name)
    if (ext === "")
        return ""
    return Object.prototype.hasOwnProperty.call(TYPES, ext) ? TYPES[ext] : "application/" + ext
}

// The rules of the last `accept` text read: a batch tests every file against the same.
var lastAccept = ""
var lastRules = []

function rulesOf(accept) {
    const text = String(accept || "")
    if (text !== lastAccept) {
        lastRules = text.split(",").map(rule => rule.trim().toLowerCase()).filter(rule => rule.length > 0)
        lastAccept = text
    }
    return lastRules
}

function accepts(accept, name) {
    const rules = rulesOf(accept)
    if (rules.length === 0)
        return true
    const ext = extOf(name)
    const type = mimeOf(name)
    for (const rule of rules) {
        if (rule.startsWith(".")) {
            if (rule.slice(1) === ext)
                return true
        } else if (rule.endsWith("/*")) {
            if (type.startsWith(rule.slice(0, -1)))
                return true
        } else if (rule === type) {
            return true
        }
    }
    return false
}

// Whether `name` passes the type and count limits as `limits` ({ accept,
// maxFiles, passes }) hold them, with `count` files queued: the type test of
// an extension is made once and kept in `passes`.
function passes(limits, name, count) {
    const ext = extOf(name)
    let passing = limits.passes[ext]
    if (passing === undefined)
        passing = limits.passes[ext] = accepts(limits.accept, name)
    return passing && !(limits.maxFiles > 0 && count >= limits.maxFiles)
}

// A value that is no list of a sane length lists nothing, so all of it passes.
function matchOf(accept, urls) {
    const list = urls === undefined || urls === null ? [] : listOf(urls)
    if (list.length === 0)
        return "all"
    let passing = 0
    for (let i = 0; i < list.length; ++i) {
        if (accepts(accept, nameOf(list[i])))
            ++passing
    }
    return passing === list.length ? "all" : passing > 0 ? "some" : "none"
}

// Number(value) of a host's value, read safely; 0 where there is none.
function number(value) {
    const v = typeof value === "number" ? value : Impl.OutsideData.number(value)
    return isNaN(v) ? 0 : v
}

function formatSize(size) {
    let v = number(size)
    let unit = 0
    while (v >= 1024 && unit < 3) {
        v /= 1024
        ++unit
    }
    const units = ["B", "KB", "MB", "GB"]
    const text = unit === 0 ? String(Math.round(v)) : (Math.round(v * 10) / 10).toFixed(1)
    return text + " " + units[unit]
}

// An answer of the size lookup: a finite number of 0 or more, else -1.
function bytesOf(value) {
    if (value === null || value === undefined || value === "")
        return -1
    const v = typeof value === "number" ? value : Impl.OutsideData.number(value)
    return isFinite(v) && v >= 0 ? v : -1
}

function progressOf(value) {
    const v = number(value)
    return Math.min(100, Math.max(0, v))
}

// A status with no text (a list that holds itself) counts as none given.
function statusAfter(previous, progress, status) {
    const given = status === undefined || status === null ? undefined : textOf(status)
    if (given !== undefined)
        return given
    if (progress === 100)
        return "success"
    if (progress > 0)
        return "uploading"
    return previous
}

// A full type maps through the table ("text/plain" -> "*.txt"); "*." + subtype
// only when the table names no extension for it.
function patternOf(piece) {
    if (piece.startsWith("."))
        return "*" + piece
    if (piece.endsWith("/*"))
        return "*"
    const known = extensionsOf(piece.toLowerCase())
    if (known.length > 0)
        return known.map(ext => "*." + ext).join(" ")
    return "*." + lastSegment(piece)
}

function nameFilters(accept) {
    const all = "All files (*)"
    if (String(accept || "") === "")
        return [all]
    const patterns = String(accept).split(",").map(piece => patternOf(piece.trim()))
    return ["Files (" + patterns.join(" ") + ")", all]
}

// The limits line: the parts that apply, joined with " · ".
function joinParts(parts) {
    return parts.filter(part => part !== "").join(" · ")
}
