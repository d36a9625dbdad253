.pragma library
.import Kyrane.Core.Templates 6.0 as Impl
.import "UploadRules.js" as Rules

// The file list's model follows the queue by identity: the queue is replaced on
// every change, but the files a change leaves alone keep their objects, so only
// the rows between the unchanged head and tail are set, removed or inserted.

function textOf(value) {
    return typeof value === "string" ? value : Impl.OutsideData.text(value, "")
}

function numberOf(value) {
    return typeof value === "number" ? value : Impl.OutsideData.number(value)
}

// What a row draws of a file, each field of one type, so that a record a host
// wrote with other types still fits the model's roles; a field with no text
// reads as empty.
function record(file) {
    return {
        fileId: textOf(file.id),
        name: textOf(file.name),
        size: numberOf(file.size),
        type: file.type ? textOf(file.type) : "",
        progress: numberOf(file.progress) || 0,
        status: textOf(file.status),
        // Wrapped whole: a long word breaks where the wrap would, in linear time.
        message: file.message ? Impl.WrapText.breakable(textOf(file.message)) : ""
    }
}

// Brings `model` from what `state` shows to the files of `given`; returns the
// new state: the files read, the rows made of them (all but those from `made`
// to `end`). `state` is null for an empty model. A queue a host wrote that is
// no list shows no rows, and an entry that is no record no row. New rows are
// made in slices: `batch` at first, then more while the call has taken less
// than `budget` ms; the rows still missing are left for `resume`, so a long
// queue is shown over a few turns and no turn holds the window long.
var batch = 50
var budget = 12

// How many files the rows of `state` show.
function count(state) {
    return state ? state.files.length - (state.end - state.made) : 0
}

function complete(state) {
    return !state || state.made === state.end
}

function sync(model, state, given) {
    const files = Rules.filesOf(given)
    const shown = !state ? [] : complete(state) ? state.files
                : state.files.slice(0, state.made).concat(state.files.slice(state.end))
    let head = 0
    let oldEnd = shown.length
    let newEnd = files.length
    while (head < oldEnd && head < newEnd && shown[head] === files[head])
        ++head
    while (oldEnd > head && newEnd > head && shown[oldEnd - 1] === files[newEnd - 1]) {
        --oldEnd
        --newEnd
    }
    const common = Math.min(oldEnd, newEnd) - head
    for (let i = head; i < head + common; ++i)
        model.set(i, record(files[i]))
    if (oldEnd - head > common)
        model.remove(head + common, oldEnd - head - common)
    return resume(model, { files: files, made: head + common, end: newEnd })
}

// Makes the rows `state` still lacks, in slices (see sync), without reading
// the queue again.
function resume(model, state) {
    const files = state.files
    const newEnd = state.end
    let made = state.made
    if (newEnd > made) {
        const started = Date.now()
        do {
            const added = []
            const end = Math.min(newEnd, made + batch)
            for (let i = made; i < end; ++i)
                added.push(record(files[i]))
            model.insert(made, added)
            made = end
        } while (made < newEnd && Date.now() - started < budget)
    }
    return { files: files, made: made, end: newEnd }
}
