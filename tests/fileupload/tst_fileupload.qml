import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.FileUpload
import Kyrane.Core.Templates
import KyraneTest.Common

// KyFileUpload: the pure rules, batches and their commit order, the refusal
// order, the queue methods, validity, the size lookup through a host provider
// and through the folder-listing probe over real files, and the zone.
TestCase {
    id: testCase
    name: "FileUpload"
    width: 500
    height: 500
    visible: true
    when: windowShown

    property var log: []
    property var sizes: Object.create(null)
    property int providerCalls: 0

    // A host adapter: sizes from a table, -1 for unknown files, throws for "boom".
    QtObject {
        id: tableProvider
        function fileSize(url) {
            testCase.providerCalls += 1
            if (url.indexOf("boom") >= 0)
                throw new Error("no size")
            return url in testCase.sizes ? testCase.sizes[url] : -1
        }
    }

    Component {
        id: uploadComponent
        KyFileUpload {
            width: 360
            onSelected: detail => testCase.log.push("selected " + detail.files.map(f => f.name).join(","))
            onRejected: detail => testCase.log.push("rejected " + detail.file.name + ": " + detail.reason)
            onRemoved: detail => testCase.log.push("removed " + detail.file.id)
            onChanged: detail => testCase.log.push("changed " + detail.files.map(f => f.id).join(",")
                                                   + " +" + detail.added.map(f => f.id).join(",")
                                                   + " -" + detail.removed.map(f => f.id).join(","))
            onFocused: testCase.log.push("focused")
            onBlured: testCase.log.push("blured")
        }
    }

    function init() {
        log = []
        sizes = Object.create(null)
        providerCalls = 0
        Theme.fileMetadataProvider = tableProvider
        Theme.messageProvider = null
    }

    function cleanup() {
        Theme.fileMetadataProvider = null
    }

    function create(props) {
        const control = createTemporaryObject(uploadComponent, testCase, props || {})
        verify(control)
        return control
    }

    function file(name, size) {
        const url = "file:///data/" + name
        sizes[url] = size
        return url
    }

    // Adds and waits until every batch has committed.
    function add(control, urls) {
        control.addFiles(urls)
        tryCompare(control, "validating", false)
    }

    function test_nameAndType_data() {
        return [
            { tag: "encoded", url: "file:///d/My%20Report.PDF", name: "My Report.PDF", type: "application/pdf" },
            { tag: "no slash", url: "a%2Fb.txt", name: "a/b.txt", type: "text/plain" },
            { tag: "malformed escape", url: "file:///d/100%.png", name: "100%.png", type: "image/png" },
            { tag: "no extension", url: "file:///d/README", name: "README", type: "" },
            { tag: "trailing dot", url: "file:///d/odd.", name: "odd.", type: "" },
            { tag: "jpeg upper", url: "qrc:/x/PHOTO.JPEG", name: "PHOTO.JPEG", type: "image/jpeg" },
            { tag: "unknown", url: "file:///d/scan.tiff", name: "scan.tiff", type: "application/tiff" },
            { tag: "markup name", url: "file:///d/%3Cb%3Ex%3C%2Fb%3E.md", name: "<b>x</b>.md", type: "text/markdown" }
        ]
    }

    function test_nameAndType(data) {
        const control = create()
        compare(control.nameOf(data.url), data.name)
        compare(control.mimeOf(data.name), data.type)
    }

    function test_accepts_data() {
        return [
            { tag: "empty accepts all", accept: "", name: "README", result: true },
            { tag: "rule refuses no extension", accept: ".txt", name: "README", result: false },
            { tag: "case-insensitive ext", accept: ".PNG", name: "a.png", result: true },
            { tag: "case-insensitive name", accept: ".png", name: "B.PNG", result: true },
            { tag: "image wildcard", accept: "image/*", name: "x.svg", result: true },
            { tag: "image refuses tiff", accept: "image/*", name: "scan.tiff", result: false },
            { tag: "text wildcard md", accept: "text/*", name: "n.md", result: true },
            { tag: "application outside table", accept: "application/*", name: "x.tiff", result: true },
            { tag: "full type", accept: "application/pdf", name: "a.pdf", result: true },
            { tag: "second rule", accept: " .png , .pdf ", name: "a.pdf", result: true },
            { tag: "two dots", accept: ".tar.gz", name: "a.tar.gz", result: false },
            { tag: "bare star", accept: "*", name: "a.png", result: false },
            { tag: "star slash star", accept: "*/*", name: "a.png", result: false }
        ]
    }

    function test_accepts(data) {
        const control = create({ accept: data.accept })
        compare(control.accepts(data.name), data.result)
    }

    function test_matchOf_data() {
        return [
            { tag: "empty", urls: [], result: "all" },
            { tag: "all", urls: ["file:///a.png", "file:///b.png"], result: "all" },
            { tag: "some", urls: ["file:///a.png", "file:///b.txt"], result: "some" },
            { tag: "none", urls: ["file:///b.txt"], result: "none" }
        ]
    }

    function test_matchOf(data) {
        compare(create({ accept: ".png" }).matchOf(data.urls), data.result)
    }

    // A value that is no list of a sane length lists nothing and is answered at
    // once; one url alone is one url, not a list of its letters.
    function test_matchOfOutsideValues_data() {
        const sparse = ["file:///a.txt"]
        sparse.length = 1e9
        return Hostile.rows([{ tag: "sparse list of a billion", value: sparse, result: "all" },
                             { tag: "one url", value: "file:///b.txt", result: "none" },
                             { tag: "one matching url", value: "file:///a.png", result: "all" },
                             { tag: "a url among bad entries", value: [null, "file:///a.png", 7], result: "some" }])
    }

    function test_matchOfOutsideValues(data) {
        failOnWarning(/./)
        const control = create({ accept: ".png" })
        const result = Pace.within(testCase, "the match", () => control.matchOf(data.value),
                                   () => control.matchOf(Hostile.baselineFor(data.value, ["file:///a.png"])))
        verify(["all", "some", "none"].indexOf(result) >= 0, result)
        if (data.result !== undefined)
            compare(result, data.result)
    }

    // An entry of the queue that is no record is no file: every read and method
    // passes over it, the required check counts none, and the valid rows draw.
    function test_queueWithBadEntries_data() {
        return [{ tag: "null", bad: null }, { tag: "undefined", bad: undefined }, { tag: "text", bad: "f1" },
                { tag: "number", bad: 7 }, { tag: "list", bad: ["f1"] }, { tag: "function", bad: () => "f1" }]
    }

    function test_queueWithBadEntries(data) {
        failOnWarning(/./)
        const control = create({ multiple: true, required: true })
        const record = (id, name) => ({ id: id, name: name, size: 1, type: "text/plain", progress: 0, status: "ready",
                                        message: "", url: "file:///" + name })
        const a = record("f1", "a.txt")
        const b = record("f2", "b.txt")
        control.files = [data.bad]
        compare(control.getFiles(), [])
        compare(control.getFile(), null)
        compare(control.computeStatus(), "valueMissing")
        control.files = [data.bad, a, data.bad, b]
        compare(control.computeStatus(), "")
        compare(control.getFiles(), [a, b])
        compare(control.getFile(), a)
        compare(control.getFile(1), b)
        tryVerify(() => Find.childrenWhere(control, item => item.text === "a.txt" || item.text === "b.txt").length === 2)
        control.setProgress("f2", 50)
        compare(control.getFile(1).progress, 50)
        control.removeFile("f1")
        compare(control.getFiles().map(f => f.id), ["f2"])
        compare(log, ["changed f1,f2 + -", "removed f1", "changed f2 + -f1"])
        tryVerify(() => Find.childrenWhere(control, item => item.text === "a.txt").length === 0)
    }

    function test_formatSize_data() {
        return [
            { tag: "0", size: 0, text: "0 B" },
            { tag: "not a number", size: "x", text: "0 B" },
            { tag: "1023", size: 1023, text: "1023 B" },
            { tag: "1024", size: 1024, text: "1.0 KB" },
            { tag: "1536", size: 1536, text: "1.5 KB" },
            { tag: "unit before rounding", size: 1048575, text: "1024.0 KB" },
            { tag: "1 MB", size: 1048576, text: "1.0 MB" },
            { tag: "5 MB", size: 5242880, text: "5.0 MB" },
            { tag: "no unit above GB", size: 1099511627776, text: "1024.0 GB" }
        ]
    }

    function test_formatSize(data) {
        compare(create().formatSize(data.size), data.text)
    }

    function test_helperAndFilters_data() {
        return [
            { tag: "nothing", props: {}, helper: "", filters: ["All files (*)"] },
            { tag: "all limits", props: { accept: ".png,.pdf", maxSize: 5242880, maxFiles: 3 },
              helper: ".png, .pdf · up to 5.0 MB · max 3 files", filters: ["Files (*.png *.pdf)", "All files (*)"] },
            { tag: "types", props: { accept: ".png,.jpg,application/pdf" }, helper: ".png, .jpg, application/pdf",
              filters: ["Files (*.png *.jpg *.pdf)", "All files (*)"] },
            { tag: "wildcard", props: { accept: "image/*" }, helper: "image/*", filters: ["Files (*)", "All files (*)"] },
            { tag: "text plain reaches txt", props: { accept: "text/plain" }, helper: "text/plain",
              filters: ["Files (*.txt)", "All files (*)"] },
            { tag: "jpeg both extensions", props: { accept: "image/jpeg" }, helper: "image/jpeg",
              filters: ["Files (*.jpg *.jpeg)", "All files (*)"] },
            { tag: "type outside table", props: { accept: "application/x-foo" }, helper: "application/x-foo",
              filters: ["Files (*.x-foo)", "All files (*)"] },
            { tag: "empty piece kept", props: { accept: ".png,,", maxFiles: 1 }, helper: ".png, ,  · max 1 files",
              filters: ["Files (*.png *. *.)", "All files (*)"] },
            { tag: "helper text wins", props: { helperText: "Only scans", maxFiles: 2 }, helper: "Only scans",
              filters: ["All files (*)"] }
        ]
    }

    function test_helperAndFilters(data) {
        const control = create(data.props)
        compare(control.helper, data.helper)
        const dialog = findChild(control, "upload-zone").makeDialog()
        compare(dialog.nameFilters, data.filters)
        compare(dialog.title, "Browse files")
    }

    function test_dialogMode() {
        const control = create()
        const dialog = findChild(control, "upload-zone").makeDialog()
        compare(dialog.fileMode, 0)   // FileDialog.OpenFile
        control.multiple = true
        compare(dialog.fileMode, 1)   // FileDialog.OpenFiles
        control.buttonLabel = "Pick"
        compare(dialog.title, "Pick")
    }

    // The dialog finds the upload's window as it is made: without one it never shows.
    function test_dialogShowsInWindow() {
        const control = create()
        mouseClick(control, control.width / 2, control.height - 20)
        const dialog = control.__dialog
        verify(dialog)
        compare(dialog.parentWindow, control.Window.window)
        tryCompare(dialog, "visible", true)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_addFilesRecords() {
        const control = create()
        const url = file("My%20Report.PDF", 2048)
        control.addFiles([url])
        // A provider's answer arrives on a later turn, never inside addFiles.
        compare(log, [])
        verify(control.validating)
        compare(control.pendingBatches[0].candidates[0].file,
                { id: "f1", name: "My Report.PDF", size: -1, type: "application/pdf", progress: 0,
                  status: "pending", message: "", url: url })
        tryCompare(control, "validating", false)
        compare(log, ["selected My Report.PDF", "changed f1 +f1 -"])
        compare(control.files[0].size, 2048)
        compare(control.files[0].status, "ready")
        verify(control.touched)
        control.clear()
        add(control, [file("b.txt", 1)])
        compare(control.files[0].id, "f2")
        control.addFiles([])
        verify(!control.validating)
        compare(control.nextId, 3)
    }

    // The first reason wins: unreadable, then type, then count, then size.
    function test_refusalOrder_data() {
        return [
            { tag: "unreadable beats type", name: "x.exe", size: -1, queued: 0, reason: "File is unavailable or unreadable" },
            { tag: "throwing provider", name: "boom.png", size: 1, queued: 0, reason: "File is unavailable or unreadable" },
            { tag: "null answer is no size", name: "x.png", size: null, queued: 0, reason: "File is unavailable or unreadable" },
            { tag: "size as text", name: "x.png", size: "2048", queued: 0, reason: "" },
            { tag: "type beats count", name: "x.exe", size: 1, queued: 2, reason: "File type is not allowed" },
            { tag: "count beats size", name: "x.png", size: 99999999, queued: 2, reason: "File count exceeds 2" },
            { tag: "size", name: "x.png", size: 5242881, queued: 0, reason: "File exceeds 5.0 MB" },
            { tag: "exactly max passes", name: "x.png", size: 5242880, queued: 0, reason: "" },
            { tag: "zero bytes passes", name: "x.png", size: 0, queued: 0, reason: "" }
        ]
    }

    function test_refusalOrder(data) {
        const control = create({ accept: ".png", multiple: true, maxFiles: 2, maxSize: 5242880 })
        const queued = []
        for (let i = 0; i < data.queued; ++i)
            queued.push(file("q" + i + ".png", 10))
        if (queued.length > 0)
            add(control, queued)
        log = []
        add(control, [file(data.name, data.size)])
        if (data.reason === "")
            compare(log[0], "selected " + data.name)
        else
            compare(log, ["rejected " + data.name + ": " + data.reason])
    }

    function test_translatedReason() {
        Theme.messageProvider = (key, context) => key === "upload.count" ? "max=" + context.max : undefined
        const control = create({ multiple: true, maxFiles: 1 })
        add(control, [file("a.txt", 1), file("b.txt", 1)])
        compare(log, ["rejected b.txt: max=1", "selected a.txt", "changed f1 +f1 -"])
    }

    function test_remoteRefusedAtOnce() {
        const control = create()
        control.addFiles(["https://example.org/a.png"])
        compare(log, ["rejected a.png: File is unavailable or unreadable"])
        compare(providerCalls, 0)
        verify(!control.validating)
    }

    function test_singleReplaces() {
        const control = create({ accept: ".txt" })
        add(control, [file("a.txt", 1)])
        control.selectedFileId = "f1"
        log = []
        // Only the first acceptable file of a batch is taken; the rest vanish silently.
        add(control, [file("bad.png", 1), file("b.txt", 1), file("c.txt", 1), file("d.png", 1)])
        compare(log, ["rejected bad.png: File type is not allowed", "selected b.txt", "changed f3 +f3 -f1"])
        compare(control.selectedFileId, "")
        log = []
        // A refused replacement leaves the old file in place.
        add(control, [file("e.png", 1)])
        compare(log, ["rejected e.png: File type is not allowed"])
        compare(control.files.map(f => f.id), ["f3"])
        // The count limit never refuses while single.
        control.maxFiles = 1
        add(control, [file("f.txt", 1)])
        compare(control.files.map(f => f.name), ["f.txt"])
    }

    function test_batchesCommitInCallOrder() {
        const control = create({ multiple: true })
        control.addFiles([file("a.txt", 1)])
        // Answered during the call, but it waits for the earlier batch.
        control.addFiles(["http://x/late.txt", file("b.txt", 1)])
        compare(log, [])
        tryCompare(control, "validating", false)
        compare(log, ["selected a.txt", "changed f1 +f1 -",
                      "rejected late.txt: File is unavailable or unreadable", "selected b.txt", "changed f1,f3 +f3 -"])
    }

    function test_clearWhilePending() {
        const control = create({ multiple: true })
        add(control, [file("a.txt", 1)])
        log = []
        control.addFiles([file("b.txt", 1)])
        control.clear()
        compare(log, ["changed  + -f1"])
        verify(!control.validating)
        // A later batch commits alone: the dropped one's answer was ignored.
        add(control, [file("c.txt", 1)])
        compare(log, ["changed  + -f1", "selected c.txt", "changed f3 +f3 -"])
    }

    // A handler of `rejected` that changes the queue: the batch goes on from
    // the queue as it stands after the handler, so what it removed stays removed.
    function test_rejectedHandlerChangesQueue_data() {
        return [
            { tag: "removeFile", multiple: true, act: control => control.removeFile("f1"),
              files: ["f2", "f4"], changed: "changed f2,f4 +f4 -" },
            { tag: "clear", multiple: true, act: control => control.clear(),
              files: ["f4"], changed: "changed f4 +f4 -" },
            { tag: "reset", multiple: true, act: control => control.reset(),
              files: ["f4"], changed: "changed f4 +f4 -" },
            { tag: "removeFile, single", multiple: false, act: control => control.removeFile("f1"),
              files: ["f4"], changed: "changed f4 +f4 -f2" },
            { tag: "clear, single", multiple: false, act: control => control.clear(),
              files: ["f4"], changed: "changed f4 +f4 -" }
        ]
    }

    function test_rejectedHandlerChangesQueue(data) {
        const control = create({ multiple: true, accept: ".txt" })
        add(control, [file("a.txt", 1), file("b.txt", 1)])
        control.multiple = data.multiple
        let acted = 0
        control.rejected.connect(() => {
            if (acted++ === 0)
                data.act(control)
        })
        log = []
        add(control, [file("bad.png", 1), file("c.txt", 1)])
        compare(acted, 1)
        compare(control.files.map(f => f.id), data.files)
        compare(log[log.length - 1], data.changed)
        compare(log[log.length - 2], "selected c.txt")
    }

    function test_disabled() {
        const control = create({ disabled: true })
        control.addFiles([file("a.txt", 1)])
        verify(!control.validating)
        compare(control.nextId, 1)
        control.open()
        compare(control.__dialog, null)
        // A batch completing while disabled is dropped without a word.
        control.disabled = false
        control.addFiles([file("b.txt", 1)])
        control.disabled = true
        tryCompare(control, "validating", false)
        compare(log, [])
        compare(control.files, [])
    }

    function test_setProgress_data() {
        return [
            { tag: "clamped to success", progress: 150, status: undefined, result: [100, "success"] },
            { tag: "uploading", progress: 40, status: null, result: [40, "uploading"] },
            { tag: "text is zero", progress: "abc", status: undefined, result: [0, "ready"] },
            { tag: "negative", progress: -5, status: undefined, result: [0, "ready"] },
            { tag: "explicit error", progress: 40, status: "error", result: [40, "error"] },
            { tag: "back to ready", progress: 0, status: "ready", result: [0, "ready"] },
            { tag: "numeric text", progress: "60", status: undefined, result: [60, "uploading"] }
        ]
    }

    function test_setProgress(data) {
        const control = create()
        add(control, [file("a.txt", 1)])
        control.selectedFileId = "f1"
        const before = control.files
        log = []
        control.setProgress("f1", data.progress, data.status)
        compare([control.files[0].progress, control.files[0].status], data.result)
        compare(log, ["changed f1 + -"])
        verify(control.files !== before)
        compare(before[0].status, "ready")
        compare(control.selectedFileId, "f1")
    }

    // An unknown id changes nothing, so nothing is reported and the queue stays the same list.
    function test_unknownIdsChangeNothing() {
        const control = create()
        add(control, [file("a.txt", 1)])
        const before = control.files
        log = []
        control.setProgress("f9", 50)
        control.removeFile("f9")
        control.removeFile(1)
        compare(log, [])
        verify(control.files === before)
        compare(control.files[0].status, "ready")
        compare(control.files[0].progress, 0)
    }

    function test_removeFile() {
        const control = create({ multiple: true })
        add(control, [file("a.txt", 1), file("b.txt", 1)])
        control.setSelectedFile("f2")
        log = []
        control.removeFile("f2")
        compare(log, ["removed f2", "changed f1 + -f2"])
        compare(control.selectedFileId, "")
    }

    function test_getFile_data() {
        return [
            { tag: "index", index: 1, selected: "", result: "f2" },
            { tag: "out of range", index: 5, selected: "", result: null },
            { tag: "negative", index: -1, selected: "", result: null },
            { tag: "fraction", index: 0.5, selected: "", result: null },
            { tag: "index as text", index: "1", selected: "", result: "f2" },
            { tag: "selected", index: undefined, selected: "f2", result: "f2" },
            { tag: "unknown selection gives first", index: undefined, selected: "zz", result: "f1" },
            { tag: "empty queue", index: undefined, selected: "", result: null, empty: true }
        ]
    }

    function test_getFile(data) {
        const control = create({ multiple: true })
        if (!data.empty)
            add(control, [file("a.txt", 1), file("b.txt", 1)])
        control.setSelectedFile(data.selected)
        const found = data.index === undefined ? control.getFile() : control.getFile(data.index)
        // null, not undefined, when no file stands there.
        if (data.result === null)
            verify(found === null, String(found))
        else
            compare(found.id, data.result)
        if (!data.empty) {
            const copy = control.getFiles()
            verify(copy !== control.files)
            compare(copy, control.files)
        }
    }

    function test_validity() {
        const control = create({ required: true })
        compare(control.validStatus, "valueMissing")
        compare(control.currentStatus(), "valueMissing")
        compare(control.getStatus(), "valueMissing")
        verify(!control.invalid)
        control.setFocus()
        control.setBlur()
        compare(log, ["focused", "blured"])
        verify(control.invalid)
        compare(control.zoneBorder, Theme.semantic.borderError)
        control.reset()
        verify(!control.invalid)
        control.reportValidity()
        verify(control.invalid)
        control.disabled = true
        compare(control.validStatus, "")
        control.disabled = false
        add(control, [file("a.txt", 1)])
        compare(control.validStatus, "")
        compare(control.detail().files.length, 1)
        verify(control.detail().isValid)
        log = []
        control.setCustomError()
        compare(control.computeStatus(), "custom")
        compare(control.currentStatus(), "custom")
        compare(control.detail().status, "custom")
        verify(!control.checkValidity())
        control.reset()
        compare(log, ["changed  + -f1"])
        verify(!control.touched)
        verify(!control.submitted)
        verify(!control.customError)
        compare(control.formValue, [])
        add(control, [file("b.txt", 1)])
        verify(control.formValue === control.files)
        compare(control.name, "files")
    }

    // First match wins: disabled, drag, invalid or error, warning, success, hover or focus.
    function test_zoneBorder_data() {
        return [
            { tag: "idle", props: {}, focus: false, token: "borderDefault" },
            { tag: "default state", props: { fieldState: "default" }, focus: true, token: "borderBrandBold" },
            { tag: "success", props: { fieldState: "success" }, focus: true, token: "borderSuccess" },
            { tag: "warning", props: { fieldState: "warning" }, focus: false, token: "borderWarning" },
            { tag: "error", props: { fieldState: "error" }, focus: true, token: "borderError" },
            { tag: "invalid beats warning", props: { fieldState: "warning", required: true, submitted: true }, focus: false, token: "borderError" },
            { tag: "disabled beats all", props: { fieldState: "error", disabled: true }, focus: true, token: "borderSubtle" }
        ]
    }

    function test_zoneBorder(data) {
        const control = create(data.props)
        if (data.focus)
            control.setFocus()
        compare(control.zoneBorder, Theme.semantic[data.token])
    }

    // The zone and its idle content take the other scheme's tokens, and a token
    // the host assigns, without being made again.
    function test_zoneFollowsScheme() {
        const control = create({ disabled: true })
        const text = findChild(control, "upload-drag-text")
        Theme.scheme = "dark"
        compare(control.zoneBorder, Theme.semantic.borderSubtle)
        compare(text.color, Theme.semantic.textSubtle)
        control.disabled = false
        compare(control.zoneBorder, Theme.semantic.borderDefault)
        compare(text.color, Theme.semantic.textDefault)
        Theme.scheme = "light"
        compare(control.zoneBorder, Theme.semantic.borderDefault)
        const kept = Theme.semantic.borderDefault
        Theme.semantic.borderDefault = "#123456"
        compare(control.zoneBorder, Qt.color("#123456"))
        Theme.semantic.borderDefault = kept
        compare(control.zoneBorder, kept)
    }

    // The dashed outline runs along the zone's edges and follows its size. Without
    // a title, message or files the zone is the whole field.
    function test_outlineFollowsZone_data() {
        return [
            { tag: "wider", width: 420, helper: "" },
            { tag: "narrower", width: 240, helper: "" },
            { tag: "taller", width: 360, helper: "Line one" }
        ]
    }

    function test_outlineFollowsZone(data) {
        const control = create()
        const before = control.height
        control.width = data.width
        control.helperText = data.helper
        if (data.helper !== "")
            tryVerify(() => control.height > before)
        waitForRendering(control)
        const image = grabImage(control)
        const right = data.width - 1
        const bottom = control.height - 1
        // A pixel of the outline differs from the zone's inside next to it.
        const drawn = (x, y, dx, dy) => !Qt.colorEqual(image.pixel(x, y), image.pixel(x + dx, y + dy))
        let alongRight = 0
        for (let y = 10; y < bottom - 10; ++y)
            alongRight += drawn(right, y, -6, 0) ? 1 : 0
        let alongBottom = 0
        for (let x = 10; x < right - 10; ++x)
            alongBottom += drawn(x, bottom, 0, -6) ? 1 : 0
        // Dashes of 4 px with gaps of 3: a little over half of each edge is drawn, up to
        // six pixels in seven where OpenGL blends the ends of each dash into the gap.
        verify(alongRight > 0.45 * (bottom - 20) && alongRight < 0.87 * (bottom - 20), "right edge " + alongRight)
        verify(alongBottom > 0.45 * (right - 20) && alongBottom < 0.87 * (right - 20), "bottom edge " + alongBottom)
    }

    // The drawn outline takes the state's colour (some tokens are translucent) when
    // the state changes after the first frame, at half strength while disabled.
    function test_outlineTone_data() {
        return [
            { tag: "error", props: { fieldState: "error" }, token: "borderError", strength: 1 },
            { tag: "success", props: { fieldState: "success" }, token: "borderSuccess", strength: 1 },
            { tag: "disabled", props: { disabled: true }, token: "borderSubtle", strength: 0.5 }
        ]
    }

    function test_outlineTone(data) {
        const control = create({ width: 300 })
        waitForRendering(control)
        for (const key in data.props)
            control[key] = data.props[key]
        waitForRendering(control)
        const image = grabImage(control)
        const right = control.width - 1
        const tone = Theme.semantic[data.token]
        const near = (a, b) => Math.abs(a - b) <= 1.5 / 255
        let dashes = 0
        for (let y = 10; y < control.height - 10; ++y) {
            const pixel = image.pixel(right, y)
            const inside = image.pixel(right - 6, y)
            if (Qt.colorEqual(pixel, inside))
                continue
            const alpha = data.strength * tone.a
            const mix = (edge, back) => alpha * edge + (1 - alpha) * back
            verify(near(pixel.r, mix(tone.r, inside.r)) && near(pixel.g, mix(tone.g, inside.g))
                   && near(pixel.b, mix(tone.b, inside.b)), "pixel " + pixel + " at " + y)
            ++dashes
        }
        verify(dashes > 10, "dashes " + dashes)
    }

    function test_keys_data() {
        return [
            { tag: "keypad enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, opens: false },
            { tag: "letter", key: Qt.Key_A, modifiers: Qt.NoModifier, opens: false },
            { tag: "return", key: Qt.Key_Return, modifiers: Qt.NoModifier, opens: true },
            { tag: "space", key: Qt.Key_Space, modifiers: Qt.NoModifier, opens: true }
        ]
    }

    function test_keys(data) {
        const control = create()
        // Stands in for the native dialog, which cannot run headless.
        control.__dialog = { opened: 0, open() { this.opened += 1 } }
        control.setFocus()
        keyClick(data.key, data.modifiers)
        compare(control.__dialog.opened, data.opens ? 1 : 0)
    }

    // The ring is made on the first focus and follows it from then on.
    function test_focusRing() {
        const control = create()
        compare(findChild(control, "focusRing"), null)
        control.setFocus()
        const ring = findChild(control, "focusRing")
        verify(ring !== null)
        verify(ring.visible)
        control.setBlur()
        verify(!ring.visible)
        control.setFocus()
        verify(ring.visible)
    }

    function test_drop() {
        const control = create({ multiple: true })
        const zone = findChild(control, "upload-zone")
        const empty = { hasUrls: false, urls: [], accepted: false }
        zone.takeDrop(empty)
        verify(!empty.accepted)
        const event = { hasUrls: true, urls: [file("a.txt", 1), file("b.txt", 1)], accepted: false }
        zone.takeDrop(event)
        verify(event.accepted)
        tryCompare(control, "validating", false)
        compare(log, ["selected a.txt,b.txt", "changed f1,f2 +f1,f2 -"])
        control.disabled = true
        const late = { hasUrls: true, urls: [file("c.txt", 1)], accepted: false }
        zone.takeDrop(late)
        verify(!late.accepted)
        verify(!control.validating)
    }

    // An item dragged inside the window: its drag reaches the zone's drop area
    // as a desktop drag does, with no URLs.
    Rectangle {
        id: dragged

        x: 450
        y: 450
        width: 10
        height: 10
        Drag.hotSpot.x: 5
        Drag.hotSpot.y: 5
    }

    // A drag over the zone shows the drag content in place of the idle one; it
    // ends for the upload as the upload is disabled under it, and is there
    // again when it is enabled while the drag still is; a drop of no URLs adds
    // nothing. The drag's events are read without a call Qt does not export.
    function test_dragOverTheZone() {
        const control = create()
        const zone = findChild(control, "upload-zone")
        const idle = findChild(control, "upload-idle")
        const over = () => [control.dragActive, control.dragMatch, idle.visible, String(control.zoneBorder)]
        const resting = over()
        dragged.x = 100
        dragged.y = 40
        dragged.Drag.active = true
        tryCompare(control, "dragActive", true)
        const dragging = [true, "all", false, String(Theme.semantic.borderBrandBold)]
        compare(over(), dragging)
        verify(Find.childWhere(control, (item) => item.text === "Drop to upload" && item.visible))
        control.disabled = true
        compare(over(), [false, "", true, String(Theme.semantic.borderSubtle)])
        verify(!Find.childWhere(control, (item) => item.text === "Drop to upload" && item.visible))
        control.disabled = false
        compare(over(), dragging)
        dragged.Drag.drop()
        compare(control.files, [])
        dragged.Drag.active = false
        tryCompare(control, "dragActive", false)
        compare(over(), resting)
        dragged.x = 450
        dragged.y = 450
    }

    function test_rows() {
        const control = create({ multiple: true })
        const empty = control.height
        add(control, [file("a.txt", 1), file("b.png", 2048)])
        // The rows come a turn after the files; a threaded render loop can draw before them.
        tryVerify(() => control.height > empty)
        waitForRendering(control)
        const folder = TestFiles.env("KYRANE_SNAPSHOT_DIR")
        if (folder !== "") {
            const before = control.height
            control.setProgress("f2", 40, "error")
            let saved = false
            control.grabToImage(result => { saved = result.saveToFile(folder + "/upload-rows.png") })
            tryVerify(() => saved, 5000)
            control.setProgress("f2", 0, "ready")
            tryCompare(control, "height", before)
        }
        // Rows sit under the 96 px zone; a tap toggles the selection.
        mouseClick(control, 100, control.height - 10)
        compare(control.selectedFileId, "f2")
        mouseClick(control, 100, control.height - 10)
        compare(control.selectedFileId, "")
        const shown = control.height
        control.hideFiles = true
        tryVerify(() => control.height < shown)
        compare(control.files.length, 2)
        control.hideFiles = false
        tryCompare(control, "height", shown)
        // The remove glyph sits at the row's right end.
        mouseClick(control, control.width - 16, control.height - 19)
        compare(log[log.length - 2], "removed f2")
        control.disabled = true
        mouseClick(control, control.width - 16, control.height - 19)
        compare(control.files.length, 1)
    }

    // What an upload draws is the same whether its queue and the settings that
    // change its look are given where it is declared, as values or bindings, or
    // set after creation, and whatever way its rows were made: each file row
    // its bar and message, the limits line, the selection and the outline. The
    // reference queue reaches rows that are already shown, as progress reports do.
    readonly property var declaredQueue: [
        { id: "f1", name: "a.png", size: 2048, type: "image/png", progress: 0, status: "ready", message: "", url: "file:///a.png" },
        { id: "f2", name: "b.pdf", size: 4096, type: "application/pdf", progress: 40, status: "uploading", message: "", url: "file:///b.pdf" },
        { id: "f3", name: "c.txt", size: 10, type: "text/plain", progress: 100, status: "error", message: "Server said no", url: "file:///c.txt" }
    ]

    function declaredUpload(declaration) {
        return Qt.createQmlObject("import QtQuick; import Kyrane.Core.FileUpload; Item { property alias upload: inner;"
                                  + " width: 400; height: 500; KyFileUpload { id: inner; width: 360; " + declaration + " } }",
                                  testCase, "declaredUpload")
    }

    function test_declaredAsSetLater_data() {
        const literal = JSON.stringify(declaredQueue)
        const queue = (upload) => { upload.files = testCase.declaredQueue }
        const shownRows = (upload) => {
            upload.files = testCase.declaredQueue.map((file) => Object.assign({}, file, { status: "ready", message: "" }))
            queue(upload)
        }
        return [
            { tag: "queue as a value", declaration: "files: " + literal, later: shownRows },
            { tag: "queue bound", declaration: "files: testCase.declaredQueue", later: shownRows },
            { tag: "queue set later", declaration: "", change: queue, later: shownRows },
            { tag: "rows shown again", declaration: "hideFiles: true; files: " + literal,
              change: (upload) => { upload.hideFiles = false }, later: shownRows },
            { tag: "upload shown again", declaration: "visible: false; files: " + literal,
              change: (upload) => { upload.visible = true }, later: shownRows },
            { tag: "queue and selection as values", declaration: "files: " + literal + "; selectedFileId: \"f3\"",
              later: (upload) => { shownRows(upload); upload.selectedFileId = "f3" } },
            { tag: "queue, disabled", declaration: "disabled: true; files: " + literal,
              later: (upload) => { upload.disabled = true; shownRows(upload) } },
            { tag: "limits and state", declaration: "accept: \".png\"; maxSize: 2048; fieldState: \"success\"",
              later: (upload) => { upload.accept = ".png"; upload.maxSize = 2048; upload.fieldState = "success" } }
        ]
    }

    function test_declaredAsSetLater(data) {
        Theme.reducedMotion = true
        const declared = declaredUpload(data.declaration)
        if (data.change)
            data.change(declared.upload)
        const later = declaredUpload("")
        data.later(later.upload)
        // The rows come a turn after the files.
        for (let i = 0; i < 20 && Drawn.difference(declared, later) !== ""; ++i)
            wait(50)
        compare(Drawn.difference(declared, later), "")
        compare(String(declared.upload.zoneBorder), String(later.upload.zoneBorder))
        compare(declared.upload.height, later.upload.height)
        Theme.reducedMotion = false
        declared.destroy()
        later.destroy()
    }

    function test_probe_data() {
        return [
            { tag: "readable", name: "notes.txt", write: "12345", size: 5 },
            { tag: "hidden", name: ".secret.txt", write: "abc", size: 3 },
            { tag: "spaces", name: "my notes.txt", write: "", size: 0 },
            { tag: "missing", name: "gone.txt", write: null, size: -1 },
            // The folder model reads its folder back as a URL: these must not cut or decode the path.
            { tag: "hash in the folder", folder: "a#b", name: "notes.txt", write: "12345", size: 5 },
            { tag: "percent in the folder", folder: "50%", name: "notes.txt", write: "123", size: 3 },
            { tag: "escape-like folder", folder: "x%41y", name: "notes.txt", write: "1234", size: 4 },
            { tag: "question mark in the folder", folder: "why?", name: "notes.txt", write: "12", size: 2 },
            { tag: "hash and percent in the name", folder: "#1 100%", name: "a#b%41.txt", write: "1", size: 1 }
        ]
    }

    // No provider: the folder-listing probe finds sizes of real files, and a
    // missing file is refused at the first look, not after the time limit.
    function test_probe(data) {
        Theme.fileMetadataProvider = null
        let dir = TestFiles.makeTempDir()
        if (data.folder) {
            dir += "/" + data.folder
            verify(TestFiles.makeDir(dir))
        }
        const path = dir + "/" + data.name
        if (data.write !== null)
            verify(TestFiles.writeText(path, data.write))
        const control = create()
        control.addFiles([TestFiles.urlOf(path)])
        compare(log, [])
        tryCompare(control, "validating", false, 5000)
        if (data.size < 0) {
            compare(log, ["rejected " + data.name + ": File is unavailable or unreadable"])
        } else {
            compare(control.files[0].name, data.name)
            compare(control.files[0].size, data.size)
        }
    }

    function test_probeTimesOut() {
        const probe = createTemporaryQmlObject(
            "import Kyrane.Core.FileUpload; KyFileMetadataProbe { folder: 'file:///no/such/folder/'; fileName: 'x' }",
            testCase)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'resolved' }", testCase)
        spy.target = probe
        probe.timeout.interval = 50
        probe.timeout.restart()
        spy.wait(5000)
        compare(spy.signalArguments[0][0], -1)
        verify(probe.done)
        probe.finish(10)
        compare(spy.count, 1)
    }

    // A probe whose listing a host replaced (by none) still answers once its
    // own listing is in, with no binding failing; a size handed to finish()
    // that is no number (a list that holds itself) resolves as no size.
    function test_probeModelReplaced() {
        failOnWarning(/./)
        const probe = createTemporaryQmlObject(
            "import Kyrane.Core.FileUpload; KyFileMetadataProbe { folder: '" + Qt.resolvedUrl(".") + "'; fileName: 'x' }",
            testCase)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'resolved' }", testCase)
        spy.target = probe
        probe.model = null
        wait(200)
        const cyclic = ["a"]
        cyclic.push(cyclic)
        probe.done = false
        probe.finish(cyclic)
        compare(spy.signalArguments[spy.count - 1][0], -1)
    }

    // A host that writes `settle` or `timeout` (none, or a timer of its own)
    // changes nothing of the probe's work: it answers once with the size, and
    // leaves the host's timer as it was.
    function test_probeTimersReplaced_data() {
        return [
            { tag: "settle none", settle: "none" },
            { tag: "timeout none", timeout: "none" },
            { tag: "both none", settle: "none", timeout: "none" },
            { tag: "settle the host's timer", settle: "host" },
            { tag: "timeout the host's timer", timeout: "host" }
        ]
    }

    function test_probeTimersReplaced(data) {
        failOnWarning(/./)
        const dir = TestFiles.makeTempDir()
        verify(TestFiles.writeText(dir + "/notes.txt", "12345"))
        const probe = createTemporaryQmlObject(
            "import Kyrane.Core.FileUpload; KyFileMetadataProbe { folder: '" + TestFiles.urlOf(dir + "/") + "'; fileName: 'notes.txt' }",
            testCase)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'resolved' }", testCase)
        spy.target = probe
        const hostTimer = createTemporaryQmlObject("import QtQml; Timer { interval: 3600000; running: true }", testCase)
        for (const name of ["settle", "timeout"]) {
            if (data[name])
                probe[name] = data[name] === "host" ? hostTimer : null
        }
        spy.wait(20000)
        compare(spy.signalArguments[0][0], 5)
        verify(probe.done)
        verify(hostTimer.running, "the host's timer runs on")
        probe.finish(7)
        compare(spy.count, 1)
    }

    // Hostile values handed to addFiles, alone and in a list, and records a host
    // writes into `files`: a value with no text names no file, a list claiming
    // a billion entries names none, and nothing throws or crashes.
    function test_hostileAddFiles_data() {
        return Hostile.rows()
    }

    function test_hostileAddFiles(data) {
        const control = create()
        add(control, data.value)
        add(control, [file("a.txt", 1), data.value])
        verify(log.indexOf("selected a.txt") >= 0, JSON.stringify(log))
        const ids = control.files.map((f) => f.id)
        verify(ids.length >= 1)
        control.files = [{ id: data.value, name: data.value, size: data.value, type: data.value, progress: data.value,
                           status: "ready", message: data.value }]
        waitForRendering(control)
        // Written back directly: the suite's own event log would join the host's ids.
        control.files = []
        compare(control.nameOf(data.value), Hostile.hasNoText(data.tag) ? "" : control.nameOf(String(data.value)))
    }

    // A row's message wraps whole, inside a word that does not fit: a mebi-
    // character one lays out in about a second, not Qt's half a minute, and a
    // long word breaks where it would break by itself.
    function test_longMessageWraps() {
        // Timed beside a message of words as long.
        const failed = function(text) {
            const made = { control: create({ width: 300 }) }
            add(made.control, [file("a.txt", 1)])
            made.took = Pace.time(function() {
                made.control.setProgress("f1", 0, "error")
                made.control.files = [Object.assign({}, made.control.files[0], { message: text })]
            })
            return made
        }
        const baseline = failed(LongWords.wordsOfWordLength)
        const made = failed(LongWords.word)
        Pace.check(testCase, "the message", made.took, baseline.took, LongWords.ratio, LongWords.floor)
        const control = made.control
        const message = Find.childWhere(control, (item) => item.text !== undefined && item.text.length >= (1 << 20))
        verify(message)
        verify(message.lineCount > 10000, "wrapped into " + message.lineCount + " lines")
        verify(message.height > 100000)
        control.files = [Object.assign({}, control.files[0], { message: "Server said no" })]
        compare(message.text, "Server said no")
        compare(message.lineCount, 1)
    }

    // Hostile values as the arguments of the other methods, as a size provider's
    // answer and as the queue itself: a value with no number or text counts as
    // none, a queue that is no list as an empty one, and nothing throws, warns
    // or crashes.
    function test_hostileArguments_data() {
        return Hostile.rows([{ tag: "null", value: null }])
    }

    function test_hostileArguments(data) {
        const v = data.value
        const noNumber = typeof v !== "number" || isNaN(v)
        const text = Hostile.hasNoText(data.tag) ? "" : data.tag === "null" ? "null" : String(v)
        const control = create({ multiple: true })
        add(control, [file("a.txt", 1), file("b.png", 2048)])
        compare(control.formatSize(v), noNumber ? "0 B" : control.formatSize(Number(v)))
        compare(control.getFile(v), data.tag === "null" ? control.files[0] : null)
        control.setSelectedFile(v)
        compare(control.selectedFileId, text)
        log = []
        control.setProgress("f1", v, v)
        compare(control.files[0].progress, noNumber ? 0 : 100)
        compare(control.files[0].status, text === "" || data.tag === "null" ? (noNumber ? "ready" : "success") : text)
        control.removeFile(v)
        compare(control.files.length, 2)
        compare(log, ["changed f1,f2 + -"])

        const url = file("c.txt", 0)
        sizes[url] = v
        add(control, [url])
        compare(log[1], "rejected c.txt: File is unavailable or unreadable")

        // A list is the queue of the records it holds, and none of these holds one;
        // anything else is an empty queue.
        const listed = 0
        control.files = v
        waitForRendering(control)
        compare(control.getFiles().length, listed)
        compare(control.getFile() === null, listed === 0)
        control.removeFile("f1")
        control.setProgress("f1", 50)
        control.clear()
        compare(control.files, [])
        verify(log[log.length - 1].startsWith("changed  + -"), log[log.length - 1])
        add(control, [file("d.txt", 1)])
        compare(control.files.map((f) => f.name), ["d.txt"])
        tryVerify(() => Find.childrenWhere(control, (item) => item.text === "d.txt").length === 1)
    }

    // One string or url value is one file, not a list of its letters.
    function test_addFilesOneValue_data() {
        return [
            { tag: "file address", value: "file:///data/a.txt", log: ["selected a.txt", "changed f1 +f1 -"] },
            { tag: "url value", value: Qt.url("file:///data/a.txt"), log: ["selected a.txt", "changed f1 +f1 -"] },
            { tag: "plain text", value: "a string", log: ["rejected a string: File is unavailable or unreadable"] }
        ]
    }

    function test_addFilesOneValue(data) {
        file("a.txt", 1)
        const control = create()
        add(control, data.value)
        compare(log, data.log)
        compare(control.nextId, 2)
    }

    Component {
        id: scopeHost
        FocusScope {
            property alias upload: inner
            width: 400
            height: 300
            focus: true
            KyFileUpload { id: inner; width: 360 }
        }
    }

    Component {
        id: loaderHost
        Loader {
            readonly property Item upload: item
            width: 400
            height: 300
            focus: true
            sourceComponent: KyFileUpload { width: 360 }
        }
    }

    Component {
        id: plainHost
        Item {
            property alias upload: inner
            width: 400
            height: 300
            KyFileUpload { id: inner; width: 360 }
        }
    }

    // A focused zone that becomes disabled gives the focus up without a warning,
    // leaves the Tab chain, and takes Tab again once enabled.
    function test_disablingTheFocusedZone_data() {
        return [
            { tag: "item", host: plainHost },
            { tag: "focus scope", host: scopeHost },
            { tag: "loader", host: loaderHost }
        ]
    }

    function test_disablingTheFocusedZone(data) {
        const host = createTemporaryObject(data.host, testCase)
        const control = host.upload
        verify(control)
        control.onFocused.connect(() => testCase.log.push("focused"))
        control.onBlured.connect(() => testCase.log.push("blured"))
        control.setFocus()
        verify(control.hasFocus)
        control.disabled = true
        verify(!control.hasFocus)
        compare(log, ["focused", "blured"])
        control.setFocus()
        verify(!control.hasFocus)
        control.disabled = false
        control.setFocus()
        verify(control.hasFocus)
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(!control.hasFocus)
        keyClick(Qt.Key_Tab)
        verify(control.hasFocus)
    }

    // Listings running now, and folders waiting for one.
    function listings(control) {
        const probes = control.__probes
        return probes ? [probes.running, probes.queue.length] : [0, 0]
    }

    // Without a provider one listing serves every file of a folder, and only a few
    // listings run at once, however many folders a batch names.
    function test_probesPerFolder() {
        Theme.fileMetadataProvider = null
        const root = TestFiles.makeTempDir()
        const urls = []
        verify(TestFiles.makeDir(root + "/same"))
        for (let i = 0; i < 40; ++i) {
            const path = root + "/same/file" + i + ".txt"
            verify(TestFiles.writeText(path, "x".repeat(i)))
            urls.push(TestFiles.urlOf(path))
        }
        for (let f = 0; f < 10; ++f) {
            const path = root + "/folder" + f + "/own.txt"
            verify(TestFiles.makeDir(root + "/folder" + f))
            verify(TestFiles.writeText(path, "x".repeat(f + 100)))
            urls.push(TestFiles.urlOf(path))
        }
        const control = create({ multiple: true, hideFiles: true })
        control.addFiles(urls)
        // Eleven folders: four listings at once, seven waiting.
        compare(listings(control), [4, 7])
        let most = 0
        tryVerify(() => {
            most = Math.max(most, listings(control)[0])
            return !control.validating
        }, 10000)
        verify(most <= 4, most)
        compare(listings(control), [0, 0])
        compare(control.files.length, 50)
        compare(control.files.map(f => f.size),
                Array.from({ length: 40 }, (v, i) => i).concat(Array.from({ length: 10 }, (v, f) => f + 100)))
        // A file of a folder already listed is listed afresh: it may be new.
        const late = root + "/same/late.txt"
        verify(TestFiles.writeText(late, "late"))
        add(control, [TestFiles.urlOf(late)])
        compare(control.files[50].size, 4)
    }

    // A long batch's sizes are taken in a slice per turn, from the host's
    // provider or from the folder, so no one turn takes them all: the batches
    // change several times before the one commit, and every size is right.
    function test_longBatchAnsweredOverTurns_data() {
        return [
            { tag: "provider", provider: true },
            { tag: "folder", provider: false }
        ]
    }

    function test_longBatchAnsweredOverTurns(data) {
        const dir = TestFiles.makeTempDir()
        const urls = []
        for (let i = 0; i < 2500; ++i) {
            const path = dir + "/n" + i + ".txt"
            verify(TestFiles.writeText(path, "x".repeat(i % 7)))
            urls.push(TestFiles.urlOf(path))
            sizes[urls[i]] = i % 7
        }
        if (!data.provider)
            Theme.fileMetadataProvider = null
        const control = create({ multiple: true, hideFiles: true })
        let changes = 0
        control.pendingBatchesChanged.connect(() => ++changes)
        control.addFiles(urls)
        tryCompare(control, "validating", false, 10000)
        // Made, taken in over three slices or more, committed.
        verify(changes >= 5, changes + " changes of the batches")
        compare(control.files.length, 2500)
        compare(control.files.map(f => f.size), urls.map((url, i) => i % 7))
        compare(log.length, 2)
    }

    // A progress report redraws its own row: the other rows stay the same items.
    function test_progressKeepsTheOtherRows() {
        const urls = []
        for (let i = 0; i < 300; ++i)
            urls.push(file("f" + i + ".txt", i))
        const control = create({ multiple: true })
        add(control, urls)
        const rows = () => {
            const all = Find.childWhere(control, item => item.fileId === "f1").parent.children
            const found = []
            for (let i = 0; i < all.length; ++i) {
                if (all[i].fileId !== undefined)
                    found.push(all[i])
            }
            return found
        }
        // A long queue's rows come over a few turns.
        tryVerify(() => rows().length === 300)
        const before = rows()
        control.setProgress("f150", 40)
        const after = rows()
        compare(after.length, 300)
        verify(after.every((row, i) => row === before[i]))
        compare(after[149].progress, 40)
        compare(after[149].status, "uploading")
        // Removal and a host's own array keep the untouched rows as well.
        control.removeFile("f2")
        const fewer = rows()
        compare(fewer.length, 299)
        verify(fewer[0] === before[0] && fewer[1] === before[2] && fewer[298] === before[299])
        control.files = control.files.slice(0, 10).concat([{ id: "x1", name: "host.txt", size: "12", type: "text/plain",
                                                             progress: "5", status: "uploading", message: 7 }])
        const hosted = rows()
        compare(hosted.length, 11)
        verify(hosted[9] === before[10])
        compare([hosted[10].name, hosted[10].size, hosted[10].progress, hosted[10].message], ["host.txt", 12, 5, "7"])
    }

    // A long queue's rows are made over several turns: the commit's own turn
    // makes the first of them, the rest follow, and the list ends whole.
    function test_longQueueRowsOverTurns() {
        const urls = []
        for (let i = 0; i < 1000; ++i)
            urls.push(file("r" + i + ".txt", i))
        const control = create({ multiple: true })
        const rowCount = () => {
            const first = Find.childWhere(control, item => item.fileId !== undefined && item.fileId !== "")
            if (!first)
                return 0
            let count = 0
            for (let i = 0; i < first.parent.children.length; ++i) {
                if (first.parent.children[i].fileId !== undefined)
                    ++count
            }
            return count
        }
        let atCommit = -1
        control.changed.connect(() => { atCommit = rowCount() })
        add(control, urls)
        verify(atCommit >= 50 && atCommit < 1000, atCommit + " rows in the commit's turn")
        tryVerify(() => rowCount() === 1000)
        compare(Find.childWhere(control, item => item.fileId === "f1000").name, "r999.txt")
    }

    // The turns that make a long queue's rows go on from where the last one
    // stopped: each entry of the queue is read a few times in all, not again
    // on every turn.
    function test_longQueueReadOnce() {
        const records = []
        for (let i = 0; i < 1000; ++i)
            records.push({ id: "q" + i, name: "q" + i + ".txt", size: i, type: "text/plain", progress: 0,
                           status: "ready", message: "", url: "file:///data/q" + i + ".txt" })
        let reads = 0
        const queue = new Proxy(records, {
            get: (target, key) => {
                if (typeof key === "string" && /^[0-9]+$/.test(key))
                    ++reads
                return target[key]
            }
        })
        const control = create({ multiple: true })
        control.files = queue
        // The rows come in order: the last one comes last.
        tryVerify(() => Find.childWhere(control, item => item.fileId === "q999") !== null)
        verify(reads < 3 * records.length, reads + " reads of the queue's entries")
    }

    Component {
        id: scrolledUpload
        Flickable {
            property alias upload: inner
            width: 400
            height: 300
            contentHeight: inner.height
            clip: true
            KyFileUpload { id: inner; width: 360; multiple: true }
        }
    }

    // A long queue keeps a row per file but draws only the rows near the view:
    // a scroll draws the rows it brings into view.
    function test_longQueueDrawsTheRowsInView() {
        failOnWarning(/./)
        const flick = createTemporaryObject(scrolledUpload, testCase)
        const control = flick.upload
        const records = []
        for (let i = 0; i < 2000; ++i)
            records.push({ id: "d" + i, name: "d" + i + ".txt", size: i, type: "text/plain", progress: 0,
                           status: "ready", message: "", url: "file:///data/d" + i + ".txt" })
        control.files = records
        const row = id => Find.childWhere(control, item => item.fileId === id)
        const drawn = () => Find.childrenWhere(control, item => item.selectable !== undefined
                                                && String(item.source) === String(Icons.fileUploadRemove)).length
        tryVerify(() => row("d1999") !== null)
        waitForRendering(flick)
        const undrawn = id => row(id).children.length === 0
        verify(!undrawn("d0"))
        verify(undrawn("d1999"))
        const first = drawn()
        verify(first > 0 && first < 100, first + " rows drawn")
        // The rows stand where they would if all were drawn.
        verify(flick.contentHeight > 2000 * 30, "the list is " + flick.contentHeight + " px high")
        flick.contentY = flick.contentHeight - flick.height
        tryVerify(() => !undrawn("d1999"))
        const last = row("d1999").remover.mapToItem(flick, 0, 0).y
        verify(last > 0 && last < flick.height, "the last glyph stands at " + last)
        verify(drawn() < 200, drawn() + " rows drawn after the scroll")
        // A bar drawn far from the view: the row is drawn with it.
        control.setProgress("d1000", 30)
        verify(!undrawn("d1000"))
    }

    // Every member a host may read, with its default, on a fresh upload.
    function test_memberDefaults_data() {
        return [
            { tag: "accept", member: "accept", value: "" },
            { tag: "multiple", member: "multiple", value: false },
            { tag: "maxSize", member: "maxSize", value: 0 },
            { tag: "maxFiles", member: "maxFiles", value: 0 },
            { tag: "buttonLabel", member: "buttonLabel", value: "Browse files" },
            { tag: "dragLabel", member: "dragLabel", value: "Drop files here or browse" },
            { tag: "helperText", member: "helperText", value: "" },
            { tag: "hideFiles", member: "hideFiles", value: false },
            { tag: "fieldState", member: "fieldState", value: "" },
            { tag: "files", member: "files", value: [] },
            { tag: "selectedFileId", member: "selectedFileId", value: "" },
            { tag: "nextId", member: "nextId", value: 1 },
            { tag: "pendingBatches", member: "pendingBatches", value: [] },
            { tag: "generation", member: "generation", value: 0 },
            { tag: "validating", member: "validating", value: false },
            { tag: "hasFocus", member: "hasFocus", value: false },
            { tag: "hovered", member: "hovered", value: false },
            { tag: "dragActive", member: "dragActive", value: false },
            { tag: "dragMatch", member: "dragMatch", value: "" },
            { tag: "formValue", member: "formValue", value: [] },
            { tag: "helper", member: "helper", value: "" },
            { tag: "name", member: "name", value: "files" },
            { tag: "preferredWidth", member: "preferredWidth", value: 360 },
            { tag: "value", member: "value", value: [] },
            { tag: "validStatus", member: "validStatus", value: "" }
        ]
    }

    function test_memberDefaults(data) {
        const control = create()
        compare(control[data.member], data.value)
        compare(typeof control[data.member], typeof data.value)
    }

    // Queues are each upload's own, and a host's array is kept as it was written.
    function test_filesKeepIdentity() {
        const first = create()
        const second = create()
        verify(first.files !== second.files)
        verify(first.pendingBatches !== second.pendingBatches)
        const given = [{ id: "h1", name: "a.txt", size: 1, type: "text/plain", progress: 0, status: "ready", message: "" }]
        first.files = given
        verify(first.files === given)
        verify(first.value === given)
        verify(first.formValue === given)
        compare(second.files, [])
        const batch = [{ generation: 0, candidates: [], remaining: 1 }]
        first.pendingBatches = batch
        verify(first.pendingBatches === batch)
        verify(first.validating)
        first.pendingBatches = []
        verify(!first.validating)
    }

    Component {
        id: ownMethods
        KyFileUpload {
            property int opened: 0
            multiple: true
            function reasonFor(name, countSoFar) { return name.endsWith(".png") ? "Refused here" : "" }
            function nameOf(url) { return "named-" + String(url).slice(String(url).lastIndexOf("/") + 1) }
            function formatSize(size) { return size + " bytes" }
            function computeStatus() { return files.length === 1 ? "custom" : "" }
            function open() { opened += 1 }
            function clear() { files = [{ id: "kept", name: "kept.txt", size: 0, type: "", progress: 0,
                                          status: "ready", message: "" }] }
        }
    }

    // A field's own function of a method's name runs for every caller: the
    // queue's steps, the status binding, the zone and the other methods.
    function test_ownMethodsWin() {
        const control = createTemporaryObject(ownMethods, testCase, { width: 360, maxSize: 10 })
        verify(control)
        verify(control instanceof KyFieldFrame)
        const refused = []
        control.rejected.connect(detail => refused.push(detail.file.name + ": " + detail.reason))
        add(control, [file("ok.txt", 1), file("no.png", 1), file("big.txt", 50)])
        compare(control.files.map(f => f.name), ["named-ok.txt"])
        compare(refused, ["named-no.png: Refused here", "named-big.txt: File exceeds 10 bytes"])
        compare(control.helper, "up to 10 bytes")
        compare(control.validStatus, "custom")
        compare(control.currentStatus(), "custom")
        compare(control.detail().status, "custom")
        verify(!control.detail().isValid)
        control.reset()
        compare(control.files.map(f => f.id), ["kept"])
        control.setFocus()
        keyClick(Qt.Key_Space)
        mouseClick(control, control.width / 2, 20)
        compare(control.opened, 2)
        compare(control.__dialog, null)
        const zone = findChild(control, "upload-zone")
        zone.takeDrop({ hasUrls: true, urls: [file("dropped.txt", 1)], accepted: false })
        tryCompare(control, "validating", false)
        compare(control.files.map(f => f.name), ["kept.txt", "named-dropped.txt"])
    }

    // Arguments a caller leaves out are undefined, as for a script function.
    function test_argumentsLeftOut() {
        const control = create({ multiple: true })
        add(control, [file("a.txt", 1), file("b.txt", 1)])
        control.setSelectedFile("f2")
        compare(control.getFile().id, "f2")
        compare(control.getFile(0).id, "f1")
        compare(control.getFile(null).id, "f2")
        control.setProgress("f1", 100)
        compare(control.files[0].status, "success")
        control.setProgress("f1", 20, "failed")
        compare(control.files[0].status, "failed")
        compare(control.reasonFor("a.txt"), "")
        compare(control.matchOf(), "all")
        control.addFiles()
        verify(!control.validating)
    }

    // The shown limits line follows a limit and a message provider installed later.
    function test_limitsLineFollows() {
        const control = create({ maxFiles: 3 })
        const line = Find.childWhere(control, item => item.text === "max 3 files")
        verify(line)
        control.maxFiles = 4
        compare(line.text, "max 4 files")
        Theme.messageProvider = (key, context, fallback) => key === "upload.helperCount" ? "at most " + context.max : undefined
        compare(line.text, "at most 4")
        compare(control.helper, "at most 4")
        Theme.messageProvider = null
        compare(line.text, "max 4 files")
        control.helperText = "Only reports"
        compare(line.text, "Only reports")
    }
}
