.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// The upload's folder size lookups: one lookup answers every file of its folder,
// and only a few run at once; the others wait in call order. A local folder's
// sizes are read natively for the names asked only, a slice per turn; any other
// folder is listed by a probe (each listing a thread of the folder model). The
// state is the upload's own object, made on first need, so a destroyed upload
// takes its probes and queue with it.
// Folders are kept in a table of a plain object per text key, not in a Map:
// this engine's Map looks a key up by walking its entries. A folder's names
// are asked in a list, each as often as it comes.

var maxListings = 4

// A table by key, in the order keys came; a key that is no text (a field's own
// nameOf or dirOf may give one) goes to a Map, as before.
function table() {
    return { texts: Object.create(null), others: new Map(), order: [] }
}

function lookUp(table, key) {
    return typeof key === "string" ? table.texts[key] : table.others.get(key)
}

function put(table, key, value) {
    if (typeof key === "string")
        table.texts[key] = value
    else
        table.others.set(key, value)
}

function drop(table, key) {
    if (typeof key === "string")
        delete table.texts[key]
    else
        table.others.delete(key)
}

// `together(feed)` runs `feed`, which answers many files, and takes their
// answers in as one change.
function create(component, together) {
    return { component: component, together: together, folders: table(), queue: [], running: 0 }
}

// `answer(bytes)` is called exactly once, later, with the size or -1.
function request(state, owner, folder, name, answer) {
    let entry = lookUp(state.folders, folder)
    if (!entry) {
        entry = { folder: folder, names: [], answers: [], answered: 0, probe: null }
        put(state.folders, folder, entry)
        state.queue.push(entry)
    }
    entry.names.push(name)
    entry.answers.push(answer)
    pump(state, owner)
}

function pump(state, owner) {
    while (state.running < maxListings && state.queue.length > 0)
        start(state, owner, state.queue.shift())
}

function start(state, owner, entry) {
    // Names asked while the sizes are read are read as well.
    const reading = typeof entry.folder === "string" && Impl.LocalFiles.readSizes(owner, entry.folder, entry.names, (sizes, last) => {
        if (last)
            finished(state, entry)
        state.together(() => answerRead(entry, sizes))
        if (last) {
            state.running -= 1
            pump(state, owner)
        }
    })
    if (reading) {
        state.running += 1
        return
    }
    const first = entry.names[0]
    const probe = state.component.createObject(owner, { folder: entry.folder, fileName: first })
    if (!probe) {
        drop(state.folders, entry.folder)
        Qt.callLater(() => state.together(() => answerAll(entry, null, -1)))
        return
    }
    entry.probe = probe
    state.running += 1
    probe.resolved.connect(bytes => {
        finished(state, entry)
        state.together(() => answerAll(entry, probe, bytes))
        probe.destroy()
        state.running -= 1
        pump(state, owner)
    })
}

// Files of this folder that arrive from now on wait for a fresh lookup.
function finished(state, entry) {
    if (lookUp(state.folders, entry.folder) === entry)
        drop(state.folders, entry.folder)
}

// The next names' sizes as read, null for no file.
function answerRead(entry, sizes) {
    for (let i = 0; i < sizes.length; ++i)
        entry.answers[entry.answered++](sizes[i] !== null ? sizes[i] : -1)
}

// The probe answered for its own name; the others are read from the same listing,
// unless the listing never became ready. A name that is no text names no listed file.
function answerAll(entry, probe, bytes) {
    const names = entry.names
    const texts = names.filter(name => typeof name === "string")
    const listed = probe ? probe.__sizesOf(texts) : null
    const first = probe ? probe.fileName : ""
    let text = 0
    for (let i = 0; i < names.length; ++i) {
        const name = names[i]
        const known = typeof name === "string" && listed ? listed[text++] : undefined
        entry.answers[i](name === first ? bytes : known !== undefined && known !== null ? known : -1)
    }
}
