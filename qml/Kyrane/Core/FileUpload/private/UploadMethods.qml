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
    function nameOf(control, url) { return Rules.nameOf(url) }
    function dirOf(control, url) { return Rules.dirOf(url) }
    function extOf(control, name) { return Rules.extOf(name) }
    function mimeOf(control, name) { return Rules.mimeOf(name) }
    function accepts(control, name) { return Rules.accepts(control.accept, name) }
    function matchOf(control, urls) { return Rules.matchOf(control.accept, urls) }
    function formatSize(control, size) { return Rules.formatSize(size) }

    function reasonFor(control, name, countSoFar) {
        if (!control.accepts(name))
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
        const batch = { generation: control.generation, candidates: [], remaining: 0 }
        for (let i = 0; i < urls.length; ++i) {
            // An entry with no text names no file.
            const url = Rules.textOf(urls[i])
            if (url === undefined)
                continue
            const name = control.nameOf(url)
            const file = { id: "f" + control.nextId, name: name, size: -1, type: control.mimeOf(name),
                           progress: 0, status: "pending", message: "", url: url }
            control.nextId += 1
            // A host may handle this change, or the one below, by removing the upload.
            if (!Lifetime.alive(control))
                return
            batch.candidates.push({ file: file, error: "" })
        }
        if (batch.candidates.length === 0)
            return
        batch.remaining = batch.candidates.length
        control.pendingBatches = control.pendingBatches.concat([batch])
        if (!Lifetime.alive(control))
            return
        // The size of each file: the host's provider, a metadata read, or a folder listing.
        const lookUp = candidate => {
            const url = candidate.file.url
            const later = bytes => Lifetime.later(control, () => control.metadataKnown(batch, candidate, bytes))
            if (!/^file:|^qrc:/.test(url)) {
                control.metadataKnown(batch, candidate, -1)
                return
            }
            const provider = Theme.fileMetadataProvider
            if (provider !== null && provider !== undefined) {
                let bytes = -1
                try {
                    bytes = provider.fileSize(url)
                } catch (e) {
                    bytes = -1
                }
                later(bytes)
                return
            }
            const folder = control.dirOf(url)
            if (LocalFiles.unlistable(folder)) {
                later(LocalFiles.sizeOf(url))
                return
            }
            if (!control.__probes) {
                const component = Qt.createComponent("../KyFileMetadataProbe.qml")
                if (component.status !== Component.Ready) {
                    later(-1)
                    return
                }
                control.__probes = SizeProbes.create(component)
            }
            SizeProbes.request(control.__probes, control, folder, candidate.file.name,
                               bytes => control.metadataKnown(batch, candidate, bytes))
        }
        for (const candidate of batch.candidates)
            lookUp(candidate)
    }

    function metadataKnown(control, batch, candidate, bytes) {
        if (batch.generation !== control.generation)
            return
        const size = Rules.bytesOf(bytes)
        const id = candidate.file.id
        control.pendingBatches = control.pendingBatches.map(pending => {
            const at = Rules.candidateAt(pending.candidates, id)
            if (at < 0)
                return pending
            const candidates = pending.candidates.slice()
            const file = Object.assign({}, candidates[at].file, { size: size })
            const error = size < 0 ? Theme.message("upload.unreadable", {}, "File is unavailable or unreadable") : ""
            candidates[at] = { file: file, error: error }
            return { generation: pending.generation, candidates: candidates, remaining: pending.remaining - 1 }
        })
        control.commitBatches()
    }

    function commitBatches(control) {
        while (control.pendingBatches.length > 0 && control.pendingBatches[0].remaining === 0) {
            const batch = control.pendingBatches[0]
            control.pendingBatches = control.pendingBatches.slice(1)
            if (control.disabled)
                continue
            const multiple = control.multiple
            const previous = Rules.filesOf(control.files)
            const working = multiple ? previous.slice() : []
            const added = []
            for (const candidate of batch.candidates) {
                let reason = candidate.error || control.reasonFor(candidate.file.name, working.length)
                if (!reason && control.maxSize > 0 && candidate.file.size > control.maxSize) {
                    const max = control.formatSize(control.maxSize)
                    reason = Theme.message("upload.size", { max: max }, "File exceeds " + max)
                }
                if (reason) {
                    control.rejected({ file: candidate.file, reason: reason })
                    // The handler may remove the upload: what is gone takes no file.
                    if (!Lifetime.alive(control))
                        return
                    continue
                }
                const file = Object.assign({}, candidate.file, { status: "ready" })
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

    function removeFile(control, id) {
        const files = Rules.filesOf(control.files)
        const at = files.findIndex(file => file.id === id)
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
        const at = files.findIndex(file => file.id === id)
        // An id no file has changes nothing, so nothing is reported, as for removeFile.
        if (at < 0)
            return
        const value = Rules.progressOf(progress)
        const old = files[at]
        const next = files.slice()
        next[at] = Object.assign({}, old, { progress: value, status: Rules.statusAfter(old.status, value, status) })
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
