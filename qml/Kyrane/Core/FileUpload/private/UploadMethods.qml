pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Icon
import "UploadRules.js" as Rules
import "SizeProbes.js" as SizeProbes

// The upload's methods that need script, made once per engine: each takes the
// field first. They reach the field's other methods through it, so a field's
// own function of the same name runs.
QtObject {
    id: methods

    function nameOf(control, url) { return Rules.nameOf(url) }
    function dirOf(control, url) { return Rules.dirOf(url) }
    function extOf(control, name) { return Rules.extOf(name) }
    function mimeOf(control, name) { return Rules.mimeOf(name) }
    function accepts(control, name) { return Rules.accepts(control.accept, name) }
    function matchOf(control, urls) { return Rules.matchOf(control.accept, urls) }
    function formatSize(control, size) { return Rules.formatSize(size) }

    // The field's rules as functions: the shared script's own where the field's
    // document did not replace them, so a long batch makes no call through the
    // field per file; the field's methods where it did, so its own run.
    function rulesOf(control) {
        const replaced = control.__replaced
        const own = name => replaced.indexOf(name) >= 0
        const ownAccepts = own("accepts")
        return {
            nameOf: own("nameOf") ? url => control.nameOf(url) : Rules.nameOf,
            dirOf: own("dirOf") ? url => control.dirOf(url) : Rules.dirOf,
            mimeOf: own("mimeOf") ? name => control.mimeOf(name) : Rules.mimeOf,
            reasonFor: own("reasonFor") ? (name, count) => control.reasonFor(name, count)
                                        : (name, count) => methods.reasonWith(control, ownAccepts, name, count),
            formatSize: own("formatSize") ? size => control.formatSize(size) : Rules.formatSize,
            metadataKnown: own("metadataKnown") ? (batch, candidate, bytes) => control.metadataKnown(batch, candidate, bytes)
                                                : (batch, candidate, bytes) => methods.metadataKnown(control, batch, candidate, bytes),
            commitBatches: own("commitBatches") ? () => control.commitBatches() : () => methods.commitBatches(control)
        }
    }

    function reasonFor(control, name, countSoFar) {
        return methods.reasonWith(control, control.__replaced.indexOf("accepts") >= 0, name, countSoFar)
    }

    // `ownAccepts`: the field's document replaced accepts().
    function reasonWith(control, ownAccepts, name, countSoFar) {
        const accepted = ownAccepts ? control.accepts(name) : Rules.accepts(control.accept, name)
        if (!accepted)
            return Theme.message("upload.type", {}, "File type is not allowed")
        if (control.maxFiles > 0 && countSoFar >= control.maxFiles)
            return Theme.message("upload.count", { max: control.maxFiles }, "File count exceeds " + control.maxFiles)
        return ""
    }

    function derivedHelper(control) {
        const max = control.formatSize(control.maxSize)
        return Rules.joinParts([
            control.accept !== "" ? control.accept.split(",").map(piece => piece.trim()).join(", ") : "",
            control.maxSize > 0 ? Theme.message("upload.helperSize", { max: max }, "up to " + max) : "",
            control.maxFiles > 0 ? Theme.message("upload.helperCount", { max: control.maxFiles },
                                                 "max " + control.maxFiles + " files") : ""
        ])
    }

    function iconFor(control, file) {
        const type = file && file.type ? Rules.textOf(file.type, "") : ""
        return type.startsWith("image/") ? Icons.fileUploadFileImage
             : type === "application/pdf" ? Icons.fileUploadFilePdf
             : Icons.fileUploadFileGeneric
    }

    function addFiles(control, given) {
        if (control.disabled || !given)
            return
        const urls = Rules.listOf(given)
        const rules = methods.rulesOf(control)
        const batch = { generation: control.generation, candidates: [], remaining: 0 }
        for (let i = 0; i < urls.length; ++i) {
            // An entry with no text names no file.
            const url = Rules.textOf(urls[i])
            if (url === undefined)
                continue
            const name = rules.nameOf(url)
            const file = { id: "f" + control.nextId, name: name, size: -1, type: rules.mimeOf(name),
                           progress: 0, status: "pending", message: "", url: url }
            control.nextId += 1
            // A host may handle this change, or the one below, by removing the upload.
            if (!Lifetime.alive(control))
                return
            batch.candidates.push({ file: file, error: "" })
        }
        methods.addBatch(control, batch)
    }

    // Queues `batch`, its candidates made, and starts their size lookups. The
    // field makes a long batch of texts natively, then hands it here.
    function addBatch(control, batch) {
        const rules = methods.rulesOf(control)
        if (batch.candidates.length === 0)
            return
        batch.remaining = batch.candidates.length
        control.pendingBatches = control.pendingBatches.concat([batch])
        if (!Lifetime.alive(control))
            return
        // The size of each file: the host's provider, a metadata read, or a folder listing.
        // The answers of one turn go to metadataKnown together (answerTogether).
        // A batch's files mostly share a folder: each folder is asked once.
        const unlistableFolders = Object.create(null)
        const unlistable = folder => {
            if (typeof folder !== "string")
                return LocalFiles.unlistable(folder)
            if (!(folder in unlistableFolders))
                unlistableFolders[folder] = LocalFiles.unlistable(folder)
            return unlistableFolders[folder]
        }
        // True when the file waits for its folder; answers for a later turn go to `later`.
        const lookUp = (candidate, later) => {
            const url = candidate.file.url
            const local = typeof url === "string" ? url.startsWith("file:") || url.startsWith("qrc:")
                                                  : /^file:|^qrc:/.test(url)
            if (!local) {
                rules.metadataKnown(batch, candidate, -1)
                return false
            }
            const provider = Theme.fileMetadataProvider
            if (provider !== null && provider !== undefined) {
                let bytes = -1
                try {
                    bytes = provider.fileSize(url)
                } catch (e) {
                    bytes = -1
                }
                later.push({ candidate: candidate, bytes: bytes })
                return false
            }
            const folder = rules.dirOf(url)
            if (unlistable(folder)) {
                later.push({ candidate: candidate, bytes: LocalFiles.sizeOf(url) })
                return false
            }
            if (!control.__probes) {
                const component = Qt.createComponent("../KyFileMetadataProbe.qml")
                if (component.status !== Component.Ready) {
                    later.push({ candidate: candidate, bytes: -1 })
                    return false
                }
                control.__probes = SizeProbes.create(component, answers => methods.answerTogether(control, answers))
            }
            SizeProbes.request(control.__probes, control, folder, candidate.file.name,
                               bytes => rules.metadataKnown(batch, candidate, bytes))
            return true
        }
        // A long batch's answers come over a few turns, a slice each.
        const answerFrom = (later, from) => methods.nextTurn(control, () => {
            const to = Math.min(later.length, from + methods.answersPerTurn)
            methods.answerTogether(control, () => {
                for (let i = from; i < to; ++i)
                    rules.metadataKnown(batch, later[i].candidate, later[i].bytes)
            })
            if (to < later.length)
                answerFrom(later, to)
        })
        // Its folder lookups start over a few turns too, a slice each, while
        // the batch stands; the host's provider is asked at once.
        const lookUpFrom = from => {
            const later = []
            const candidates = batch.candidates
            let at = from
            let waiting = 0
            methods.answerTogether(control, () => {
                for (; at < candidates.length && waiting < methods.answersPerTurn; ++at) {
                    if (lookUp(candidates[at], later))
                        ++waiting
                }
            })
            if (later.length > 0)
                answerFrom(later, 0)
            if (at < candidates.length) {
                methods.nextTurn(control, () => {
                    if (batch.generation === control.generation)
                        lookUpFrom(at)
                })
            }
        }
        lookUpFrom(0)
    }

    // Size answers taken in, and folder lookups started, per turn.
    readonly property int answersPerTurn: 1000

    // The upload's work for a later turn, dropped with the upload.
    function nextTurn(control, run) {
        LocalFiles.nextTurn(() => {
            if (Lifetime.alive(control))
                run()
        })
    }

    function metadataKnown(control, batch, candidate, bytes) {
        if (batch.generation !== control.generation)
            return
        const size = Rules.bytesOf(bytes)
        const error = size < 0 ? Theme.message("upload.unreadable", {}, "File is unavailable or unreadable") : ""
        const answer = { id: candidate.file.id, size: size, error: error }
        // Within answerTogether the answers are gathered and taken in at its end,
        // each batch copied once for all of them rather than once per answer.
        if (methods.gathering !== null && methods.gathering.control === control) {
            methods.gathering.answers.push(answer)
            return
        }
        control.pendingBatches = Rules.answered(control.pendingBatches, [answer])
        methods.rulesOf(control).commitBatches()
    }

    // Runs `feed`, which hands answers to the field's metadataKnown, then takes
    // in every answer it gathered as one change of the batches and commits. What
    // the field sees is what each answer in turn would have left: no host code
    // runs between the answers.
    property var gathering: null

    function answerTogether(control, feed) {
        const outer = methods.gathering
        const gathered = { control: control, answers: [] }
        methods.gathering = gathered
        try {
            feed()
        } finally {
            methods.gathering = outer
        }
        if (gathered.answers.length === 0)
            return
        control.pendingBatches = Rules.answered(control.pendingBatches, gathered.answers)
        methods.rulesOf(control).commitBatches()
    }

    // The limits as a commit reads them: only host code changes them, so they
    // are read again after it ran. `passes` holds the type test by extension.
    function limitsOf(control) {
        return { accept: control.accept, maxFiles: control.maxFiles, maxSize: control.maxSize,
                  passes: Object.create(null) }
    }

    function commitBatches(control) {
        const rules = methods.rulesOf(control)
        // Without the field's own type or count rule a file's test is the shared script's.
        const quick = control.__replaced.indexOf("reasonFor") < 0 && control.__replaced.indexOf("accepts") < 0
        while (control.pendingBatches.length > 0 && control.pendingBatches[0].remaining === 0) {
            const batch = control.pendingBatches[0]
            control.pendingBatches = control.pendingBatches.slice(1)
            if (control.disabled)
                continue
            const multiple = control.multiple
            let queue = control.files
            let previous = Rules.filesOf(queue)
            let working = multiple ? previous.slice() : []
            const added = []
            let limits = null
            // The candidates that plainly pass are copied natively, a run at a time.
            const runs = quick && multiple && Array.isArray(batch.candidates)
            let taken = 0
            let index = -1
            for (const candidate of batch.candidates) {
                if (++index < taken)
                    continue
                if (limits === null)
                    limits = methods.limitsOf(control)
                if (runs) {
                    taken = UploadQueue.readyRun(batch.candidates, index, limits, working, added)
                    if (taken >= batch.candidates.length)
                        break
                    if (index < taken)
                        continue
                }
                let reason = candidate.error
                if (!reason) {
                    // The reason's text is made only for a file that has one.
                    if (!quick || !Rules.passes(limits, candidate.file.name, working.length))
                        reason = rules.reasonFor(candidate.file.name, working.length)
                    // The field's own rule may change a limit.
                    if (!quick)
                        limits = methods.limitsOf(control)
                }
                if (!reason && limits.maxSize > 0 && candidate.file.size > limits.maxSize) {
                    const max = rules.formatSize(control.maxSize)
                    reason = Theme.message("upload.size", { max: max }, "File exceeds " + max)
                }
                if (reason) {
                    limits = null
                    control.rejected({ file: candidate.file, reason: reason })
                    // The handler may remove the upload: what is gone takes no file.
                    if (!Lifetime.alive(control))
                        return
                    // A handler may have changed the queue (removed a file, cleared
                    // it): the batch goes on from the queue as it stands now.
                    if (control.files !== queue) {
                        queue = control.files
                        previous = Rules.filesOf(queue)
                        working = multiple ? previous.concat(added) : added.slice()
                    }
                    continue
                }
                const file = Rules.withStatus(candidate.file, undefined, "ready")
                working.push(file)
                added.push(file)
                if (!multiple)
                    break
            }
            if (added.length === 0)
                continue
            control.touched = true
            control.files = working
            if (!multiple)
                control.selectedFileId = ""
            if (!Lifetime.alive(control))
                return
            const change = { files: working.slice(), added: added, removed: multiple ? [] : previous }
            control.selected({ files: added })
            if (!Lifetime.alive(control))
                return
            control.changed(change)
        }
    }

    function clear(control) {
        const previous = Rules.filesOf(control.files)
        control.generation += 1
        control.pendingBatches = []
        control.files = []
        control.selectedFileId = ""
        if (Lifetime.alive(control))
            control.changed({ files: [], added: [], removed: previous })
    }

    // The index of the first file whose id is `id`, -1 for none: natively for
    // the records the upload makes, else in a plain loop (a call per file is
    // most of the search in a long queue).
    function indexOfId(files, id) {
        const found = UploadQueue.indexOfId(files, id)
        if (found !== -2)
            return found
        let at = 0
        while (at < files.length && files[at].id !== id)
            ++at
        return at === files.length ? -1 : at
    }

    function removeFile(control, id) {
        const files = Rules.filesOf(control.files)
        const at = methods.indexOfId(files, id)
        if (at < 0)
            return
        const file = files[at]
        const rest = files.slice()
        rest.splice(at, 1)
        control.files = rest
        if (control.selectedFileId === file.id)
            control.selectedFileId = ""
        if (!Lifetime.alive(control))
            return
        control.removed({ file: file, files: rest })
        if (Lifetime.alive(control))
            control.changed({ files: rest, added: [], removed: [file] })
    }

    function setProgress(control, id, progress, status) {
        const files = Rules.filesOf(control.files)
        const at = methods.indexOfId(files, id)
        // An id no file has changes nothing, so nothing is reported, as for removeFile.
        if (at < 0)
            return
        const value = Rules.progressOf(progress)
        const old = files[at]
        // The safe read is a fresh array already: it is the queue handed out.
        const next = files
        next[at] = Rules.withStatus(old, value, Rules.statusAfter(old.status, value, status))
        control.files = next
        if (Lifetime.alive(control))
            control.changed({ files: next, added: [], removed: [] })
    }

    function getFiles(control) {
        return Rules.filesOf(control.files)
    }

    function getFile(control, index) {
        const files = Rules.filesOf(control.files)
        if (index !== undefined && index !== null) {
            const at = typeof index === "number" ? index : OutsideData.number(index)
            return Number.isInteger(at) && at >= 0 && at < files.length ? files[at] : null
        }
        const chosen = files.find(file => file.id === control.selectedFileId)
        return chosen !== undefined ? chosen : files.length > 0 ? files[0] : null
    }
}
