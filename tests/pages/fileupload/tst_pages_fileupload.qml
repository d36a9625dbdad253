import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The file upload pages in the gallery's case view: loading in both languages and schemes,
// code texts, focused routes, console lines, the simulated upload and the method buttons.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase
        name: "FileUploadPages"
        host: root
        component: "File Upload"
        reducedMotion: true
        catalogMessages: true

        // The size of the generated sample report beside the PDF viewer pages.
        readonly property int reportSize: 3929

        function test_routeList() {
            compare(routeIds(), ["file-upload/overview", "file-upload/limits", "file-upload/properties/maxSize",
                                 "file-upload/properties/maxFiles", "file-upload/state", "file-upload/properties/disabled",
                                 "file-upload/progress", "file-upload/events", "file-upload/events/rejected",
                                 "file-upload/events/changed", "file-upload/events/removed", "file-upload/methods",
                                 "file-upload/methods/addFiles", "file-upload/methods/removeFile",
                                 "file-upload/methods/clear", "file-upload/methods/getFiles",
                                 "file-upload/methods/getFile", "file-upload/methods/reportValidity"])
        }

        function test_overviewCode_data() {
            return [
                { tag: "start", row: "", value: undefined, code: 'KyFileUpload { label: "Attachments"; multiple: true }' },
                { tag: "multiple off", row: "multiple", value: false, code: 'KyFileUpload { label: "Attachments" }' },
                { tag: "fieldState default printed", row: "fieldState", value: "default",
                  code: 'KyFileUpload { label: "Attachments"; multiple: true; fieldState: "default" }' }
            ]
        }

        function test_overviewCode(data) {
            const view = open("file-upload/overview")
            if (data.row !== "")
                setRow(view, data.row, data.value)
            compare(view.codeText, data.code)
            compare(view.story.docs, I18n.t("docs.fileUpload.overview"))
        }

        function test_code_data() {
            return [
                { tag: "file-upload/progress", code: [
                    "KyFileUpload {",
                    "    id: upload",
                    "    multiple: true",
                    "    onSelected: (detail) => detail.files.forEach((file) => startUpload(file.id))   // your uploader",
                    "}",
                    "",
                    "upload.setProgress(id, 40)                 // report progress",
                    'upload.setProgress(id, 100, "success")    // finish',
                    'upload.setProgress(id, 10, "error")       // fail'].join("\n") },
                { tag: "file-upload/methods", code: [
                    "KyFileUpload { id: upload; multiple: true; required: true }",
                    "",
                    "upload.open()                                  // open the file dialog",
                    'upload.addFiles(["file:///samples/report.pdf"])   // queue a local file by url',
                    "upload.removeFile(upload.getFile(0).id)        // remove the first file",
                    "upload.getFiles()                              // the queued files",
                    "upload.clear()                                 // empty the list",
                    "upload.reportValidity()                        // valid? and reveal the error"].join("\n") }
            ]
        }

        function test_code(data) {
            compare(open(data.tag, true).codeText, data.code)
        }

        // The five sample files against each route's limits: the whole page applies all three,
        // a focused route only its own (the others back at their defaults).
        function test_limitsClick_data() {
            return [
                { tag: "whole page", id: "file-upload/limits", whole: true,
                  lines: ["notes.txt: File type is not allowed", "quarterly-report.pdf: File count exceeds 3"],
                  names: ["portrait.svg", "quarterly-report.pdf", "portrait.svg"] },
                { tag: "accept route", id: "file-upload/limits", whole: false,
                  lines: ["notes.txt: File type is not allowed"],
                  names: ["portrait.svg", "quarterly-report.pdf", "portrait.svg", "quarterly-report.pdf"] },
                { tag: "maxFiles route", id: "file-upload/properties/maxFiles", whole: false,
                  lines: ["portrait.svg: File count exceeds 3", "quarterly-report.pdf: File count exceeds 3"],
                  names: ["portrait.svg", "notes.txt", "quarterly-report.pdf"] }
            ]
        }

        function test_limitsClick(data) {
            const view = open(data.id, data.whole)
            const upload = child(view, "upload")
            child(view, "upload-samples").clicked()
            tryCompare(upload, "validating", false)
            compare(consoleLines(view), data.lines)
            compare(upload.files.map(f => f.name), data.names)
            const sizes = { "portrait.svg": 265, "notes.txt": 67, "quarterly-report.pdf": reportSize }
            compare(upload.files.map(f => f.size), data.names.map(name => sizes[name]))
        }

        // A second click on the whole page refuses all five: the note by type, the rest by count.
        function test_limitsSecondClick() {
            const view = open("file-upload/limits", true)
            const upload = child(view, "upload")
            child(view, "upload-samples").clicked()
            tryCompare(upload, "validating", false)
            child(view, "upload-samples").clicked()
            tryCompare(upload, "validating", false)
            // The console keeps the last five lines: those of the second click.
            compare(consoleLines(view), ["portrait.svg: File count exceeds 3",
                                           "notes.txt: File type is not allowed",
                                           "quarterly-report.pdf: File count exceeds 3",
                                           "portrait.svg: File count exceeds 3",
                                           "quarterly-report.pdf: File count exceeds 3"])
            compare(upload.files.length, 3)
        }

        // Ten ticks of 10 %; on the first click the report is f1 (success), the portrait f2 (error).
        function test_progress() {
            const view = open("file-upload/progress")
            const upload = child(view, "upload")
            child(view, "upload-samples").clicked()
            tryCompare(upload, "validating", false)
            compare(upload.files.map(f => f.id + " " + f.name), ["f1 quarterly-report.pdf", "f2 portrait.svg"])
            const ticker = child(view, "ticker")
            verify(ticker.running)
            tryVerify(() => upload.files.every(f => f.progress === 100), 5000)
            compare(upload.files.map(f => f.status), ["success", "error"])
            tryCompare(ticker, "running", false)
        }

        function test_eventsRoutes_data() {
            return [
                { tag: "file-upload/events", button: true, prefix: "selected: " },
                { tag: "file-upload/events/rejected", button: false, prefix: "rejected: " }
            ]
        }

        function test_eventsRoutes(data) {
            const view = open(data.tag)
            const upload = child(view, "upload")
            compare(child(view, "upload-samples").visible, data.button)
            upload.addFiles([Qt.resolvedUrl("qrc:/qt/qml/Kyrane/Gallery/Core/cases/avatar/portrait.svg"),
                             Qt.resolvedUrl("qrc:/qt/qml/Kyrane/Gallery/Core/cases/file-upload/samples/notes.txt")])
            tryCompare(upload, "validating", false)
            compare(consoleLines(view).length, 1)
            verify(consoleLines(view)[0].startsWith(data.prefix), consoleLines(view)[0])
        }

        function test_methods() {
            const view = open("file-upload/methods")
            const remove = child(view, "method-removeFile")
            verify(remove.disabled)
            child(view, "method-reportValidity").clicked()
            compare(consoleLines(view), ["reportValidity() → false"])
            const upload = child(view, "upload")
            child(view, "method-addFiles").clicked()
            tryCompare(remove, "disabled", false)
            compare(upload.files[0].status, "ready")
            compare(upload.files[0].size, reportSize)
            child(view, "method-getFiles").clicked()
            compare(consoleLines(view)[1], 'getFiles() → ["quarterly-report.pdf"]')
            child(view, "method-reportValidity").clicked()
            compare(consoleLines(view)[2], "reportValidity() → true")
        }

        function test_getFileRoute() {
            const view = open("file-upload/methods/getFile")
            verify(child(view, "method-removeFile").visible)
            verify(!child(view, "method-clear").visible)
        }
    }
}
