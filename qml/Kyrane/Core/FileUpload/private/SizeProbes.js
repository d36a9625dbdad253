.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// The upload's folder size lookups: one lookup answers every file of its folder,
// and only a few run at once; the others wait in call order. A local folder's
// sizes are read natively for the names asked only, a slice per turn; any other
// folder is listed by a probe (each listing a thread of the folder model). The
// state is the upload's own object, made on first need, so a destroyed upload
// takes its probes and queue with it.
// Folders and names are kept in tables of a plain object per text key, not in
// a Map: this engine's Map looks a key up by walking its entries, which a
// folder of thousands of files makes quadratic.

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
        entry = { folder: folder, names: table(), keys: [], answered: 0, probe: null }
        put(state.folders, folder, entry)
        state.queue.push(entry)
    }
    // A name whose size was read already is read again.
    const waiting = lookUp(entry.names, name)
    if (waiting && !waiting.read) {
        waiting.answers.push(answer)
    } else {
        const named = { name: name, answers: [answer] }
        put(entry.names, name, named)
        entry.names.order.push(named)
        entry.keys.push(name)
    }
    pump(state, owner)
}

function pump(state, owner) {
    while (state.running < maxListings && state.queue.length > 0)
        start(state, owner, state.queue.shift())
}

function start(state, owner, entry) {
    // Names asked while the sizes are read are read as well.
    const reading = typeof entry.folder === "string" && Impl.LocalFiles.readSizes(owner, entry.folder, entry.keys, (sizes, last) => {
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
    const first = entry.names.order[0].name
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
    const order = entry.names.order
    for (let i = 0; i < sizes.length; ++i) {
        const size = sizes[i] !== null ? sizes[i] : -1
        const named = order[entry.answered++]
        named.read = true
        for (const answer of named.answers)
            answer(size)
    }
}

// The probe answered for its own name; the others are read from the same listing,
// unless the listing never became ready. A name that is no text names no listed file.
function answerAll(entry, probe, bytes) {
    const order = entry.names.order
    const texts = order.filter(named => typeof named.name === "string").map(named => named.name)
    const listed = probe ? probe.__sizesOf(texts) : null
    const first = probe ? probe.fileName : ""
    let text = 0
    for (const named of order) {
        const known = typeof named.name === "string" && listed ? listed[text++] : undefined
        const size = named.name === first ? bytes : known !== undefined && known !== null ? known : -1
        for (const answer of named.answers)
            answer(size)
    }
}
