pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
import Kyrane.Core.Form
import Kyrane.Core.FileUpload.impl
import "private/UploadRules.js" as Rules
import "private/SizeProbes.js" as SizeProbes

// A field that queues local files for the host to upload: a dashed drop zone
// with a browse button, the file dialog and one row per queued file. Each file
// gets its size from the host's provider or a folder-listing probe, then the
// accept, count and size limits; batches commit in call order.
KyFieldFrame {
    id: control

    property string accept: ""
    property bool multiple: false
    property real maxSize: 0
    property int maxFiles: 0
    property string buttonLabel: "Browse files"
    property string dragLabel: "Drop files here or browse"
    property string helperText: ""
    property bool hideFiles: false
    property string fieldState: ""
    property var files: []
    property string selectedFileId: ""
    property int nextId: 1
    property var pendingBatches: []
    property int generation: 0

    readonly property bool validating: control.pendingBatches.length > 0
    readonly property alias hasFocus: zone.activeFocus
    readonly property alias hovered: zoneHover.hovered
    readonly property alias dragActive: drop.containsDrag
    readonly property string dragMatch: control.dragActive ? control.matchOf(zone.urls) : ""
    readonly property alias formValue: control.files
    // Most uploads set no limit: their line is empty without building one.
    readonly property string helper: control.helperText.length > 0 ? control.helperText
        : control.accept === "" && !(control.maxSize > 0) && !(control.maxFiles > 0) ? "" : control.derivedHelper()
    // Written by the zone when a state or the theme moves.
    readonly property alias zoneBorder: zone.border

    // The native dialog, made on first need (most fields are never browsed).
    property var __dialog: null
    // The folder listings that find sizes without a host provider, made on first need.
    property var __probes: null

    signal selected(var detail)
    signal rejected(var detail)
    signal removed(var detail)

    function nameOf(url) { return Rules.nameOf(url) }
    function dirOf(url) { return Rules.dirOf(url) }
    function extOf(name) { return Rules.extOf(name) }
    function mimeOf(name) { return Rules.mimeOf(name) }
    function accepts(name) { return Rules.accepts(control.accept, name) }
    function matchOf(urls) { return Rules.matchOf(control.accept, urls) }
    function formatSize(size) { return Rules.formatSize(size) }

    function reasonFor(name, countSoFar) {
        if (!control.accepts(name))
            return Theme.message("upload.type", {}, "File type is not allowed")
        if (control.maxFiles > 0 && countSoFar >= control.maxFiles)
            return Theme.message("upload.count", { max: control.maxFiles }, "File count exceeds " + control.maxFiles)
        return ""
    }

    function derivedHelper() {
        const max = control.formatSize(control.maxSize)
        return Rules.joinParts([
            control.accept !== "" ? control.accept.split(",").map(piece => piece.trim()).join(", ") : "",
            control.maxSize > 0 ? Theme.message("upload.helperSize", { max: max }, "up to " + max) : "",
            control.maxFiles > 0 ? Theme.message("upload.helperCount", { max: control.maxFiles },
                                                 "max " + control.maxFiles + " files") : ""
        ])
    }

    function iconFor(file) {
        const type = file && file.type ? String(file.type) : ""
        return type.startsWith("image/") ? Icons.fileUploadFileImage
             : type === "application/pdf" ? Icons.fileUploadFilePdf
             : Icons.fileUploadFileGeneric
    }

    function open() {
        if (control.disabled)
            return
        if (!control.__dialog)
            zone.makeDialog()
        control.__dialog.open()
    }

    function addFiles(given) {
        if (control.disabled || !given)
            return
        const urls = Rules.listOf(given)
        const batch = { generation: control.generation, candidates: [], remaining: 0 }
        for (let i = 0; i < urls.length; ++i) {
            const url = String(urls[i])
            const name = control.nameOf(url)
            const file = { id: "f" + control.nextId, name: name, size: -1, type: control.mimeOf(name),
                           progress: 0, status: "pending", message: "", url: url }
            control.nextId += 1
            batch.candidates.push({ file: file, error: "" })
        }
        if (batch.candidates.length === 0)
            return
        batch.remaining = batch.candidates.length
        control.pendingBatches = control.pendingBatches.concat([batch])
        // The size of each file: the host's provider, a metadata read, or a folder listing.
        const lookUp = candidate => {
            const url = candidate.file.url
            const later = bytes => Qt.callLater(() => control.metadataKnown(batch, candidate, bytes))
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
                const component = Qt.createComponent("KyFileMetadataProbe.qml")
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

    function metadataKnown(batch, candidate, bytes) {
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

    function commitBatches() {
        while (control.pendingBatches.length > 0 && control.pendingBatches[0].remaining === 0) {
            const batch = control.pendingBatches[0]
            control.pendingBatches = control.pendingBatches.slice(1)
            if (control.disabled)
                continue
            const multiple = control.multiple
            const previous = control.files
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
            const change = { files: working.slice(), added: added, removed: multiple ? [] : previous }
            control.selected({ files: added })
            control.changed(change)
        }
    }

    function clear() {
        const previous = control.files
        control.generation += 1
        control.pendingBatches = []
        control.files = []
        control.selectedFileId = ""
        control.changed({ files: [], added: [], removed: previous })
    }

    function removeFile(id) {
        const at = control.files.findIndex(file => file.id === id)
        if (at < 0)
            return
        const file = control.files[at]
        const rest = control.files.slice()
        rest.splice(at, 1)
        control.files = rest
        if (control.selectedFileId === file.id)
            control.selectedFileId = ""
        control.removed({ file: file, files: rest })
        control.changed({ files: rest, added: [], removed: [file] })
    }

    // An unknown id changes nothing, so nothing is reported.
    function setProgress(id, progress, status) {
        const at = control.files.findIndex(file => file.id === id)
        if (at < 0)
            return
        const value = Rules.progressOf(progress)
        const old = control.files[at]
        const next = control.files.slice()
        next[at] = Object.assign({}, old, { progress: value, status: Rules.statusAfter(old.status, value, status) })
        control.files = next
        control.changed({ files: next, added: [], removed: [] })
    }

    function getFiles() {
        return control.files.slice()
    }

    function getFile(index) {
        const files = control.files
        if (index !== undefined && index !== null) {
            const at = Number(index)
            return Number.isInteger(at) && at >= 0 && at < files.length ? files[at] : null
        }
        const chosen = files.find(file => file.id === control.selectedFileId)
        return chosen !== undefined ? chosen : files.length > 0 ? files[0] : null
    }

    function setSelectedFile(id) {
        control.selectedFileId = id
    }

    function setFocus() {
        zone.forceActiveFocus(Qt.OtherFocusReason)
    }

    function setBlur() {
        zone.focus = false
    }

    function reset() {
        control.clear()
        control.touched = false
        control.submitted = false
        control.customError = false
    }

    // The base's native `currentStatus()` calls it by name.
    function computeStatus() {
        if (control.disabled)
            return ""
        if (control.customError)
            return "custom"
        if (control.required && control.files.length === 0)
            return "valueMissing"
        return ""
    }

    function detail() {
        const status = control.computeStatus()
        return { files: control.files, isValid: status === "", status: status }
    }

    name: "files"
    value: control.files
    preferredWidth: 360
    validStatus: control.computeStatus()

    Column {
        width: parent.width
        spacing: Foundation.spacing2xsmall

        UploadZone {
            id: zone

            objectName: "upload-zone"

            Shape {
                objectName: "upload-outline"
                ShapePath {
                    objectName: "upload-outline-path"
                    strokeWidth: 1
                    strokeStyle: ShapePath.DashLine
                    fillColor: "transparent"
                    ZoneOutline {
                        objectName: "upload-outline-edge"
                    }
                }
            }

            HoverHandler {
                id: zoneHover
                objectName: "upload-hover"
                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                objectName: "upload-tap"
            }

            DropArea {
                id: drop
                objectName: "upload-drop"
            }

            Column {
                id: idle

                objectName: "upload-idle"
                spacing: Foundation.spacing2xsmall

                KyIcon {
                    objectName: "upload-icon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: Icons.fileUploadUpload
                    size: "xxlarge"
                }
                Text {
                    objectName: "upload-drag-text"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: control.dragLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                FieldPart {
                    source: "qrc:/qt/qml/Kyrane/Core/FileUpload/private/UploadLimits.qml"
                    owner: control
                    active: control.helper !== ""
                    before: browse
                }
                KyButton {
                    id: browse

                    objectName: "upload-browse"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: control.buttonLabel
                    size: "small"
                    variant: "secondary"
                    onClicked: control.open()
                }
            }
        }

        FieldPart {
            source: "qrc:/qt/qml/Kyrane/Core/FileUpload/private/FileList.qml"
            owner: control
            active: !control.hideFiles && control.files.length > 0
        }
    }
}
