import QtQuick
import QtQuick.Templates as T
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The PDF viewer pages in the gallery's case view: loading in both languages and schemes,
// the code texts, the focused routes, console lines, the method buttons and the read-back line.
// With KYRANE_SNAPSHOT_DIR set, every route's canvas is also saved there as a PNG.
Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase
        name: "PdfViewerPages"
        host: root
        component: "PDF Viewer"
        reducedMotion: true

        readonly property string sampleUrl: "qrc:/qt/qml/Kyrane/Gallery/Core/cases/pdf-viewer/docs/quarterly-report.pdf"
        readonly property string missingUrl: "qrc:/qt/qml/Kyrane/Gallery/Core/cases/pdf-viewer/docs/missing.pdf"

        // The toolbar buttons without an object name, by their tooltip.
        function toolButton(viewer, tooltip) {
            const found = findButton(viewer, tooltip)
            verify(found !== null, "button " + tooltip)
            return found
        }

        function findButton(item, tooltip) {
            if (item.iconOnly === true && item.tooltip === tooltip)
                return item
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findButton(children[i], tooltip)
                if (found)
                    return found
            }
            return null
        }

        function test_routeList() {
            compare(routeIds(), ["pdf-viewer/overview", "pdf-viewer/events", "pdf-viewer/events/failed",
                                 "pdf-viewer/events/pageChanged", "pdf-viewer/events/zoomChanged",
                                 "pdf-viewer/events/fullscreenChanged", "pdf-viewer/events/printRequested",
                                 "pdf-viewer/events/downloadRequested", "pdf-viewer/methods",
                                 "pdf-viewer/methods/setZoom", "pdf-viewer/methods/reload",
                                 "pdf-viewer/methods/setToggle", "pdf-viewer/methods/printPdf"])
        }

        function test_loads(data) {
            const view = loadedView(data)
            if (data.id !== "pdf-viewer/overview")
                tryCompare(child(view, "pdf"), "status", "ready")
            saveSnapshot(view, data)
        }

        function test_overviewCode_data() {
            const head = ["KyPdfViewer {", "    width: 520", "    height: 300",
                          "    src: Qt.resolvedUrl(\"docs/quarterly-report.pdf\")"]
            const tail = ["    onLoaded: (detail) => console.log(detail.src)", "}"]
            const name = "    fileName: \"quarterly-report.pdf\""
            return [
                { tag: "start", rows: [], lines: head.concat([name], tail) },
                { tag: "toolbar off", rows: [["showToolbar", false]], lines: head.concat([name, "    showToolbar: false"], tail) },
                { tag: "download off", rows: [["downloadable", false]], lines: head.concat([name, "    downloadable: false"], tail) },
                { tag: "print off", rows: [["printable", false]], lines: head.concat([name, "    printable: false"], tail) },
                { tag: "full screen off", rows: [["fullscreenable", false]], lines: head.concat([name, "    fullscreenable: false"], tail) },
                { tag: "all flags off", rows: [["showToolbar", false], ["downloadable", false], ["printable", false], ["fullscreenable", false]],
                  lines: head.concat([name, "    showToolbar: false", "    downloadable: false", "    printable: false",
                                      "    fullscreenable: false"], tail) },
                { tag: "flag back on", rows: [["printable", false], ["printable", true]], lines: head.concat([name], tail) },
                { tag: "empty text edited", rows: [["emptyText", "Pick a report"]],
                  lines: head.concat([name, "    emptyText: \"Pick a report\""], tail) },
                { tag: "empty text back to the default", rows: [["emptyText", "Pick a report"], ["emptyText", "No PDF selected"]],
                  lines: head.concat([name], tail) },
                { tag: "empty file name", rows: [["fileName", ""]], lines: head.concat(["    fileName: \"\""], tail) },
            ]
        }

        function test_overviewCode(data) {
            const view = open("pdf-viewer/overview")
            for (const row of data.rows)
                setRow(view, row[0], row[1])
            compare(view.codeText, data.lines.join("\n"))
            compare(view.story.docs, I18n.t("docs.pdfViewer.overview"))
            compare(view.story.imports, [I18n.t("imports.pdfViewer.only"), I18n.t("imports.all")])
        }

        // The translated starting text differs from the viewer's default, so it is printed.
        function test_overviewCodeInKorean() {
            I18n.forced = "ko"
            const view = open("pdf-viewer/overview")
            verify(view.codeText.indexOf("    emptyText: " + JSON.stringify(I18n.t("sample.pdfViewer.empty"))) > 0, view.codeText)
            compare(child(view, "subject").emptyText, I18n.t("sample.pdfViewer.empty"))
        }

        // The preview never loads: idle, empty text, print and download disabled while shown.
        function test_overviewPreview() {
            const view = open("pdf-viewer/overview")
            const viewer = child(view, "subject")
            compare(viewer.status, "idle")
            compare(viewer.document, null)
            compare(findChild(viewer, "pdf-message").text, "No PDF selected")
            compare(findChild(viewer, "pdf-page-text").text, "Page 1")
            compare(findChild(viewer, "pdf-zoom-text").text, "100%")
            compare(findChild(viewer, "pdf-file-name").text, "quarterly-report.pdf")
            verify(toolButton(viewer, "Print").disabled)
            verify(toolButton(viewer, "Download").disabled)
            verify(!toolButton(viewer, "Fullscreen").disabled)
            setRow(view, "showToolbar", false)
            verify(!findChild(viewer, "pdf-toolbar").visible)
            verify(findChild(viewer, "pdf-message").visible)
            setRow(view, "showToolbar", true)
            setRow(view, "printable", false)
            verify(!toolButton(viewer, "Print").visible)
            verify(toolButton(viewer, "Download").disabled)
        }

        function test_code_data() {
            return [
                { tag: "pdf-viewer/events", code: [
                    "KyPdfViewer {",
                    "    id: pdf",
                    "    width: 520; height: 260",
                    "    src: Qt.resolvedUrl(\"docs/quarterly-report.pdf\")",
                    "    onLoaded: (detail) => console.log(\"loaded: \" + detail.src)",
                    "    onFailed: (detail) => console.log(\"failed: \" + detail.src)",
                    "    onPageChanged: console.log(\"pageChanged: \" + pdf.page)",
                    "    onZoomChanged: console.log(\"zoomChanged: \" + pdf.zoom)",
                    "    onFullscreenChanged: console.log(\"fullscreenChanged: \" + pdf.fullscreen)",
                    "    onPrintRequested: (detail) => console.log(\"printRequested: \" + detail.fileName)",
                    "    onDownloadRequested: (detail) => console.log(\"downloadRequested: \" + detail.fileName)",
                    "}"].join("\n") },
                { tag: "pdf-viewer/methods", code: [
                    "KyPdfViewer { id: pdf; width: 520; height: 240; src: Qt.resolvedUrl(\"docs/quarterly-report.pdf\"); onPrintRequested: (detail) => console.log(detail.fileName) }",
                    "",
                    "pdf.setPage(3)       // go to page 3",
                    "pdf.setZoom(150)     // zoom to 150 %",
                    "pdf.reload()         // load the source again",
                    "pdf.setToggle()      // fullscreen on / off",
                    "pdf.printPdf()          // ask the app to print"].join("\n") }
            ]
        }

        function test_code(data) {
            compare(open(data.tag, true).codeText, data.code)
        }

        // A focused route keeps the declaration and its own handler or call only.
        function test_focusedCode_data() {
            return [
                { tag: "pdf-viewer/events/zoomChanged", keeps: "onZoomChanged", drops: ["onLoaded", "onPrintRequested"] },
                { tag: "pdf-viewer/events/failed", keeps: "onFailed", drops: ["onLoaded", "onPageChanged"] },
                { tag: "pdf-viewer/methods/reload", keeps: "pdf.reload()", drops: ["pdf.setPage(3)", "pdf.printPdf()"] },
            ]
        }

        function test_focusedCode(data) {
            const code = open(data.tag).codeText
            verify(code.indexOf(data.keeps) >= 0, code)
            for (const dropped of data.drops)
                verify(code.indexOf(dropped) < 0, code)
        }

        function test_methodButtonsOnRoutes_data() {
            const all = ["setPage", "setZoom", "reload", "setToggle", "printPdf"]
            return all.map(member => ({ tag: member, id: member === "setPage" ? "pdf-viewer/methods" : "pdf-viewer/methods/" + member,
                                        member: member, all: all }))
        }

        function test_methodButtonsOnRoutes(data) {
            const view = open(data.id)
            for (const member of data.all)
                compare(child(view, "method-" + member).visible, member === data.member, member)
        }

        function test_loadedRoute() {
            const view = open("pdf-viewer/events")
            compare(consoleLines(view), ["loaded: " + sampleUrl])
            verify(!child(view, "load-invalid").visible)
            child(view, "reload-sample").clicked()
            compare(consoleLines(view), ["loaded: " + sampleUrl, "loaded: " + sampleUrl])
        }

        function test_failedRoute() {
            const view = open("pdf-viewer/events/failed")
            const viewer = child(view, "pdf")
            compare(consoleLines(view), [])
            child(view, "load-invalid").clicked()
            compare(consoleLines(view), ["failed: " + missingUrl])
            compare(viewer.status, "error")
            verify(findChild(viewer, "pdf-message").visible)
            compare(findChild(viewer, "pdf-message").text, "PDF preview is not available on this host.")
            // A new source loads at once, and the explicit reload once more: no failure.
            child(view, "reload-sample").clicked()
            compare(viewer.status, "ready")
            compare(consoleLines(view), ["failed: " + missingUrl])
        }

        // Each focused events route logs its own event from the toolbar.
        function test_toolbarEvents_data() {
            return [
                { tag: "pdf-viewer/events/pageChanged", button: "nextButton", line: "pageChanged: 2" },
                { tag: "pdf-viewer/events/zoomChanged", button: "zoomInButton", line: "zoomChanged: 110" },
                { tag: "pdf-viewer/events/printRequested", tooltip: "Print", line: "printRequested: document.pdf" },
                { tag: "pdf-viewer/events/downloadRequested", tooltip: "Download", line: "downloadRequested: document.pdf" },
                { tag: "pdf-viewer/events/fullscreenChanged", tooltip: "Fullscreen", line: "fullscreenChanged: true" },
            ]
        }

        function test_toolbarEvents(data) {
            const view = open(data.tag)
            const viewer = child(view, "pdf")
            tryCompare(viewer, "status", "ready")
            const button = data.button ? findChild(viewer, data.button) : toolButton(viewer, data.tooltip)
            verify(button !== null)
            button.clicked()
            compare(consoleLines(view), [data.line])
            viewer.setRestore()
        }

        function test_fullscreenRoute() {
            const view = open("pdf-viewer/events/fullscreenChanged")
            const viewer = child(view, "pdf")
            const frame = findChild(viewer, "pdf-frame")
            viewer.setToggle()
            compare(frame.parent, viewer.T.Overlay.overlay)
            viewer.setToggle()
            compare(frame.parent, viewer)
            compare(consoleLines(view), ["fullscreenChanged: true", "fullscreenChanged: false"])
        }

        // Pressing a method twice changes nothing; the zoom buttons then step by 10 from 150.
        function test_methods() {
            const view = open("pdf-viewer/methods")
            const viewer = child(view, "pdf")
            const readBack = child(view, "readback")
            compare(readBack.text, "pdf.page === 1   pdf.zoom === 100   pdf.status === \"ready\"")
            for (let i = 0; i < 2; ++i) {
                child(view, "method-setPage").clicked()
                child(view, "method-setZoom").clicked()
                compare(readBack.text, "pdf.page === 3   pdf.zoom === 150   pdf.status === \"ready\"")
            }
            findChild(viewer, "zoomInButton").clicked()
            compare(viewer.zoom, 160)
            findChild(viewer, "zoomOutButton").clicked()
            findChild(viewer, "zoomOutButton").clicked()
            compare(viewer.zoom, 140)
            child(view, "method-reload").clicked()
            compare(readBack.text, "pdf.page === 3   pdf.zoom === 140   pdf.status === \"ready\"")
            child(view, "method-printPdf").clicked()
            compare(consoleLines(view), ["document.pdf"])
            child(view, "method-setToggle").clicked()
            verify(viewer.fullscreen)
            compare(findChild(viewer, "pdf-frame").parent, viewer.T.Overlay.overlay)
            child(view, "method-setToggle").clicked()
            verify(!viewer.fullscreen)
        }
    }
}
