.pragma library

// The upload's folder-listing size lookups: one listing answers every file of its
// folder, and only a few listings (each a thread of the folder model) run at once;
// the others wait in call order. The state is the upload's own object, made on
// first need, so a destroyed upload takes its probes and queue with it.

var maxListings = 4

// `together(feed)` runs `feed`, which answers many files, and takes their
// answers in as one change.
function create(component, together) {
    return { component: component, together: together, folders: new Map(), queue: [], running: 0 }
}

// `answer(bytes)` is called exactly once, later, with the size or -1.
function request(state, owner, folder, name, answer) {
    let entry = state.folders.get(folder)
    if (!entry) {
        entry = { folder: folder, names: new Map(), probe: null }
        state.folders.set(folder, entry)
        state.queue.push(entry)
    }
    const waiting = entry.names.get(name)
    if (waiting)
        waiting.push(answer)
    else
        entry.names.set(name, [answer])
    pump(state, owner)
}

function pump(state, owner) {
    while (state.running < maxListings && state.queue.length > 0)
        start(state, owner, state.queue.shift())
}

function start(state, owner, entry) {
    const first = entry.names.keys().next().value
    const probe = state.component.createObject(owner, { folder: entry.folder, fileName: first })
    if (!probe) {
        state.folders.delete(entry.folder)
        Qt.callLater(() => state.together(() => answerAll(entry, null, -1)))
        return
    }
    entry.probe = probe
    state.running += 1
    probe.resolved.connect(bytes => {
        // Files of this folder that arrive from now on wait for a fresh listing.
        if (state.folders.get(entry.folder) === entry)
            state.folders.delete(entry.folder)
        state.together(() => answerAll(entry, probe, bytes))
        probe.destroy()
        state.running -= 1
        pump(state, owner)
    })
}

// The probe answered for its own name; the others are read from the same listing,
// unless the listing never became ready.
function answerAll(entry, probe, bytes) {
    const sizes = probe ? probe.sizesByName() : null
    const first = probe ? probe.fileName : ""
    for (const [name, answers] of entry.names) {
        const size = name === first ? bytes : sizes && sizes.has(name) ? sizes.get(name) : -1
        for (const answer of answers)
            answer(size)
    }
}
