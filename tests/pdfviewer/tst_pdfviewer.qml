import QtQuick
import QtQuick.Templates as T
import QtTest
import KyraneTest.Common
import Kyrane.Core.PdfViewer

// KyPdfViewer: how a source ends (real Qt PDF, a remote address, no Qt PDF),
// page and zoom normalisation, the view's reports (through a stand-in view that
// reports only when told), the toolbar, the requests and full screen.
TestCase {
    id: testCase
    name: "PdfViewer"
    width: 640
    height: 480
    visible: true
    when: windowShown

    property var events: []

    readonly property string remoteError: "Error: Download remote PDFs in the host and pass a local file URL"
    readonly property string noPdfModule: "import QtQuick\nimport QtQuick.NoSuchPdf\nPdfMultiPageView {}\n"
    // A view that reports only when a test calls the viewer's callbacks, and records where it was sent.
    readonly property string standInView: "import QtQuick\n"
        + "Item {\n"
        + "    id: view\n"
        + "    property var host: null\n"
        + "    property real renderScale: 1\n"
        + "    property int currentPage: -1\n"
        + "    property var jumps: []\n"
        + "    property QtObject document: QtObject { property url source; property int pageCount: 3 }\n"
        + "    anchors.fill: parent\n"
        + "    function goToPage(index) { view.jumps = view.jumps.concat([index]); view.currentPage = index }\n"
        + "    onCurrentPageChanged: if (view.host) view.host.syncView(view)\n"
        + "    onRenderScaleChanged: if (view.host) view.host.syncView(view)\n"
        + "}\n"

    Component {
        id: viewerComponent
        KyPdfViewer {
            width: 480
            height: 360
            onLoaded: detail => testCase.events.push("loaded " + detail.pageCount + " " + detail.src)
            onFailed: detail => testCase.events.push("failed " + detail.error + " " + detail.src)
            onStatusChanged: testCase.events.push("status " + status)
            onPageChanged: testCase.events.push("page " + page)
            onZoomChanged: testCase.events.push("zoom " + zoom)
            onFullscreenChanged: testCase.events.push("fullscreen " + fullscreen)
            onPrintRequested: detail => testCase.events.push("print " + JSON.stringify(detail))
            onDownloadRequested: detail => testCase.events.push("download " + JSON.stringify(detail))
        }
    }

    // Labels declared as an application writes them: bound to its own value.
    property var hostLabels: null

    Component {
        id: boundLabelsComponent
        KyPdfViewer {
            width: 480
            height: 360
            labels: testCase.hostLabels
        }
    }

    Component {
        id: twoSourcesComponent
        KyPdfViewer {
            src: "https://example.com/first.pdf"
            onLoaded: detail => testCase.events.push("loaded " + detail.pageCount + " " + detail.src)
            onFailed: detail => testCase.events.push("failed " + detail.error + " " + detail.src)
        }
    }

    // The viewer inside a host that also listens for Escape, as a modal would.
    Component {
        id: keyHostComponent
        Item {
            property alias viewer: inner
            width: 480
            height: 360
            Keys.onEscapePressed: testCase.events.push("host escape")
            KyPdfViewer {
                id: inner
                anchors.fill: parent
                onFullscreenChanged: testCase.events.push("fullscreen " + fullscreen)
            }
        }
    }

    // A viewer beside an outside control, as on a gallery page: the control calls the
    // methods the way a method button does and may use Escape itself.
    component ViewerBeside: Item {
        property alias viewer: inner
        property alias outside: outsideItem
        width: 480
        height: 400
        Item {
            id: outsideItem
            property bool usesEscape: false
            width: 40
            height: 40
            activeFocusOnTab: true
            Keys.onEscapePressed: function(event) {
                event.accepted = outsideItem.usesEscape
                if (outsideItem.usesEscape)
                    testCase.events.push("outside escape")
            }
        }
        KyPdfViewer {
            id: inner
            y: 40
            width: 480
            height: 360
            onFullscreenChanged: testCase.events.push("fullscreen " + fullscreen)
        }
    }

    Component {
        id: plainHost
        Item {
            property alias content: beside
            width: 480
            height: 400
            ViewerBeside { id: beside }
        }
    }

    Component {
        id: scopeHost
        FocusScope {
            property alias content: beside
            width: 480
            height: 400
            focus: true
            ViewerBeside { id: beside }
        }
    }

    Component {
        id: loaderHost
        Loader {
            readonly property Item content: item
            width: 480
            height: 400
            focus: true
            sourceComponent: ViewerBeside {}
        }
    }

    function init() {
        events = []
    }


    function fixture(name) {
        return String(Qt.resolvedUrl("fixtures/" + name))
    }

    function create(props, parent) {
        const viewer = createTemporaryObject(viewerComponent, parent === undefined ? testCase : parent, props || {})
        verify(viewer)
        return viewer
    }

    // A viewer on the stand-in view, its load begun and waiting for a report.
    function standIn(props) {
        const all = { __viewText: standInView, src: "file:///data/report.pdf" }
        for (const key in props)
            all[key] = props[key]
        const viewer = create(all)
        compare(viewer.status, "loading")
        verify(viewer.document)
        events = []
        return viewer
    }

    function only(prefix) {
        return events.filter(line => line.indexOf(prefix) === 0)
    }

    function part(viewer, name) {
        return Find.childNamed(viewer, name)
    }

    // The toolbar buttons without an object name are found by their tooltip.
    function button(viewer, tooltip) {
        return Find.childWhere(viewer, item => item.iconOnly === true && item.tooltip === tooltip)
    }

    function test_sources_data() {
        return [
            { tag: "no source", src: "", status: "idle", pageCount: 0, error: "", view: false,
              events: [] },
            { tag: "three pages", src: "three-pages.pdf", status: "ready", pageCount: 3, error: "", view: true,
              events: ["status loading", "status ready", "loaded 3"] },
            { tag: "plain text file", src: "broken.pdf", status: "error", pageCount: 0,
              error: "invalid file format", view: true,
              events: ["status loading", "status error", "failed invalid file format"] },
            { tag: "missing file", src: "no-such-file.pdf", status: "error", pageCount: 0,
              error: "file not found", view: true,
              events: ["status loading", "status error", "failed file not found"] },
            // A relative name is read beside the document that declared the viewer, as an
            // Image's source is.
            { tag: "relative name of a file", src: "fixtures/three-pages.pdf", relative: true, status: "ready",
              pageCount: 3, error: "", view: true, events: ["status loading", "status ready", "loaded 3"] },
            // What names no local file fails as a missing file does, and Qt is never asked to open
            // a file of no name (which warns).
            { tag: "relative name", src: "report.pdf", relative: true, status: "error", pageCount: 0,
              error: "file not found", view: true,
              events: ["status loading", "status error", "failed file not found"] },
            { tag: "relative mebi-character name", src: "x".repeat(1 << 20), relative: true, status: "error", pageCount: 0,
              error: "file not found", view: true,
              events: ["status loading", "status error", "failed file not found"] },
            { tag: "missing resource", src: "qrc:/no/such.pdf", relative: true, status: "error", pageCount: 0,
              error: "file not found", view: true,
              events: ["status loading", "status error", "failed file not found"] },
            { tag: "file URL without a path", src: "file:", relative: true, status: "error", pageCount: 0,
              error: "file not found", view: true,
              events: ["status loading", "status error", "failed file not found"] },
            { tag: "data URL", src: "data:application/pdf,x", relative: true, status: "error", pageCount: 0,
              error: "file not found", view: true,
              events: ["status loading", "status error", "failed file not found"] },
            // Qt 6.4 reports a failed status before it asks for the password: its text is the first.
            { tag: "password protected", src: "protected.pdf", status: "error", pageCount: 0,
              error: "incorrect password", view: true,
              events: ["status loading", "status error", "failed incorrect password"] },
            { tag: "http", src: "http://example.com/a.pdf", status: "error", pageCount: 0,
              error: remoteError, view: false, events: ["status loading", "status error", "failed " + remoteError] },
            { tag: "HTTPS in capitals", src: "HTTPS://EXAMPLE.COM/A.PDF", status: "error", pageCount: 0,
              error: remoteError, view: false, events: ["status loading", "status error", "failed " + remoteError] },
            { tag: "mixed case", src: "hTtP:a.pdf", status: "error", pageCount: 0,
              error: remoteError, view: false, events: ["status loading", "status error", "failed " + remoteError] },
        ]
    }

    function test_sources(data) {
        const src = data.src === "" || data.relative || data.src.indexOf(":") > 0 ? data.src : fixture(data.src)
        const viewer = create({ src: src })
        compare(viewer.status, data.status)
        compare(viewer.pageCount, data.pageCount)
        compare(viewer.error, data.error)
        compare(viewer.page, 1)
        compare(viewer.document !== null, data.view)
        compare(viewer.hasSource, src !== "")
        // Every report names the source as it was written.
        compare(events.filter(line => line.indexOf("status") === 0 || line.indexOf("loaded") === 0
                                      || line.indexOf("failed") === 0)
                      .map(line => line.replace(" " + String(viewer.src), "")), data.events)
        const message = part(viewer, "pdf-message")
        compare(message.visible, data.status !== "ready")
        compare(message.text, data.status === "error" ? viewer.fallbackText : viewer.emptyText)
    }

    // The message over an empty or failed viewer wraps a host's word of a
    // mebi-character in linear time, and its text reads back as given.
    function test_longWords_data() {
        return [
            { tag: "empty", property: "emptyText", props: {} },
            { tag: "failed", property: "fallbackText", props: { __viewText: noPdfModule, src: "file:///data/report.pdf" } },
        ]
    }

    function test_longWords(data) {
        LongWords.check(testCase, text => create(Object.assign({ width: 300, [data.property]: text }, data.props)),
                        viewer => viewer[data.property], viewer => part(viewer, "pdf-message"))
    }

    // The view's text is the hook: without QtQuick.Pdf the creation fails with Qt's own report.
    function test_withoutQtPdf_data() {
        return [
            { tag: "local file", src: "file:///data/report.pdf", error: 'module "QtQuick.NoSuchPdf" is not installed' },
            { tag: "remote file", src: "https://example.com/a.pdf", error: remoteError },
        ]
    }

    function test_withoutQtPdf(data) {
        const viewer = create({ __viewText: noPdfModule, page: 4, src: data.src })
        compare(viewer.status, "error")
        verify(viewer.error.indexOf(data.error) >= 0, viewer.error)
        compare(viewer.document, null)
        compare(viewer.pageCount, 0)
        // A failure before any view keeps the page.
        compare(viewer.page, 4)
        compare(only("failed").length, 1)
        compare(part(viewer, "pdf-message").text, viewer.fallbackText)
        // The page, zoom and requests work as with Qt PDF.
        viewer.setPage(6)
        compare(viewer.page, 6)
        viewer.setZoom(150)
        compare(viewer.zoom, 150)
        viewer.printPdf()
        compare(only("print").length, 1)
    }

    // A value a host writes as the document is no view: a reload and the viewer's end let it go.
    function test_hostDocumentIsLetGo_data() {
        return [
            { tag: "empty record", document: ({}) },
            { tag: "list", document: [1, 2] },
            { tag: "text", document: "view" },
        ]
    }

    function test_hostDocumentIsLetGo(data) {
        const viewer = create({ src: fixture("three-pages.pdf") })
        viewer.document = data.document
        viewer.src = ""
        compare(viewer.status, "idle")
        compare(viewer.document, null)
        viewer.document = data.document
        viewer.destroy()
        wait(0)
    }

    // The declared source and the initial one are both written before completion.
    function test_oneLoadOfTheLastSourceWrittenBeforeCompletion() {
        const viewer = createTemporaryObject(twoSourcesComponent, testCase, { src: fixture("three-pages.pdf") })
        compare(events.filter(line => /^(loaded|failed)/.test(line)), ["loaded 3 " + fixture("three-pages.pdf")])
        compare(viewer.status, "ready")
    }

    function test_sameSourceLoadsNothing() {
        const viewer = create({ src: fixture("three-pages.pdf") })
        const view = viewer.document
        viewer.src = fixture("three-pages.pdf")
        compare(viewer.document, view)
        compare(only("loaded").length, 1)
    }

    function test_reloadKeepsPageAndZoom() {
        const viewer = create({ src: fixture("three-pages.pdf") })
        viewer.setPage(2)
        viewer.setZoom(150)
        events = []
        viewer.reload()
        compare(only("status"), ["status loading", "status ready"])
        compare(only("loaded").length, 1)
        compare(viewer.page, 2)
        compare(viewer.zoom, 150)
        // Qt PDF puts the scale back for a new source; the viewer's zoom still holds.
        compare(viewer.document.renderScale, 1.5)
        tryCompare(viewer.document, "currentPage", 1)
        viewer.setPage(3)
        tryCompare(viewer.document, "currentPage", 2)
        compare(viewer.document.renderScale, 1.5)
        compare(viewer.zoom, 150)
    }

    // Qt PDF takes the page at the centre of its old layout after a new scale; the
    // viewer's own zoom is no move of the user's and keeps the page.
    function test_zoomKeepsThePage_data() {
        return [
            { tag: "same turn", frame: false },
            { tag: "a frame apart", frame: true },
        ]
    }

    function test_zoomKeepsThePage(data) {
        const viewer = create({ src: fixture("three-pages.pdf"), height: 240 })
        waitForRendering(viewer)
        viewer.setPage(2)
        if (data.frame)
            waitForRendering(viewer)
        events = []
        viewer.setZoom(80)
        compare(viewer.page, 2)
        compare(only("page"), [])
        compare(viewer.document.renderScale, 0.8)
        tryCompare(viewer.document, "currentPage", 1)
        viewer.setZoom(150)
        compare(viewer.page, 2)
        tryCompare(viewer.document, "currentPage", 1)
        compare(part(viewer, "pdf-page-text").text, "Page 2")
    }

    // The page the view shows at its top, read from its table of pages.
    function shownPage(viewer) {
        const view = viewer.document
        for (let i = 0; i < view.children.length; ++i) {
            const pages = view.children[i]
            if (pages.rowHeightProvider !== undefined)
                return pages.cellAtPos(pages.width / 2, 20, true).y + 1
        }
        return -1
    }

    // A zoom and a page written in one turn show that page at that zoom: the view
    // lays its pages out for the new scale before it jumps, in either order.
    function test_zoomAndPageInOneTurn_data() {
        return [
            { tag: "zoom, then page", zoomFirst: true },
            { tag: "page, then zoom", zoomFirst: false },
        ]
    }

    function test_zoomAndPageInOneTurn(data) {
        const viewer = create({ src: fixture("hundred-pages.pdf"), height: 480 })
        waitForRendering(viewer)
        if (data.zoomFirst) {
            viewer.zoom = 200
            viewer.page = 40
        } else {
            viewer.page = 40
            viewer.zoom = 200
        }
        waitForRendering(viewer)
        compare(viewer.document.renderScale, 2)
        tryVerify(function() { return shownPage(viewer) === 40 }, 60000, "page 40 shows")
        compare(viewer.document.currentPage, 39)
        compare(part(viewer, "pdf-page-text").text, "Page 40")
    }

    // Page and zoom given before the document opens are where it opens.
    function test_opensAtPageAndZoom() {
        const viewer = create({ src: fixture("three-pages.pdf"), page: 2, zoom: 50 })
        compare(only("page"), ["page 2"])
        compare(only("zoom"), ["zoom 50"])
        compare(viewer.document.renderScale, 0.5)
        tryCompare(viewer.document, "currentPage", 1)
        compare(viewer.page, 2)
        compare(viewer.zoom, 50)
    }

    function test_newSourceWithFewerPages() {
        const viewer = create({ src: fixture("hundred-pages.pdf") })
        compare(viewer.pageCount, 100)
        viewer.setPage(50)
        compare(viewer.page, 50)
        viewer.src = fixture("three-pages.pdf")
        compare(viewer.pageCount, 3)
        compare(viewer.page, 3)
        tryCompare(viewer.document, "currentPage", 2)
    }

    function test_clearedSourceGoesIdle() {
        const viewer = create({ src: fixture("three-pages.pdf") })
        viewer.setPage(3)
        const view = viewer.document
        events = []
        viewer.src = ""
        compare(viewer.status, "idle")
        compare(viewer.page, 1)
        compare(viewer.pageCount, 0)
        compare(viewer.document, null)
        compare(view.host, null)
        compare(only("loaded").length + only("failed").length, 0)
        compare(part(viewer, "pdf-message").text, "No PDF selected")
    }

    function test_pageAssignmentOnRealDocument() {
        const viewer = create({ src: fixture("three-pages.pdf") })
        events = []
        viewer.page = 7
        compare(only("page"), ["page 3", "page 3"])
        compare(viewer.page, 3)
        tryCompare(viewer.document, "currentPage", 2)
    }

    function test_setPage_data() {
        return [
            { tag: "zero", value: 0, pageCount: 3, page: 1 },
            { tag: "negative", value: -3, pageCount: 3, page: 1 },
            { tag: "half goes up", value: 2.5, pageCount: 3, page: 3 },
            { tag: "below half", value: 1.49, pageCount: 3, page: 1 },
            { tag: "past the end", value: 99, pageCount: 3, page: 3 },
            { tag: "text", value: "2", pageCount: 3, page: 2 },
            { tag: "not a number", value: "two", pageCount: 3, page: 1 },
            { tag: "missing", value: undefined, pageCount: 3, page: 1 },
            { tag: "no page count yet", value: 99, pageCount: 0, page: 99 },
            { tag: "infinity is the last page", value: Infinity, pageCount: 3, page: 3 },
            { tag: "minus infinity", value: -Infinity, pageCount: 3, page: 1 },
            { tag: "beyond an int", value: 1e12, pageCount: 3, page: 3 },
            { tag: "infinity waits for the page count", value: Infinity, pageCount: 0, page: 2147483647 },
        ]
    }

    function test_setPage(data) {
        const viewer = standIn({})
        viewer.pageCount = data.pageCount
        viewer.setPage(data.value)
        compare(viewer.page, data.page)
        compare(viewer.boundedPage(data.value), data.page)
    }

    function test_setZoom_data() {
        return [
            { tag: "missing", args: [], zoom: 100 },
            { tag: "zero", args: [0], zoom: 100 },
            { tag: "below", args: [10], zoom: 25 },
            { tag: "negative", args: [-50], zoom: 25 },
            { tag: "above", args: [1000], zoom: 400 },
            { tag: "half goes up", args: [112.5], zoom: 113 },
            { tag: "text", args: ["150"], zoom: 150 },
            { tag: "not a number", args: ["wide"], zoom: 100 },
            { tag: "null", args: [null], zoom: 100 },
            { tag: "infinity", args: [Infinity], zoom: 400 },
            { tag: "minus infinity", args: [-Infinity], zoom: 25 },
            { tag: "not a number value", args: [NaN], zoom: 100 },
        ]
    }

    function test_setZoom(data) {
        const viewer = standIn({ zoom: 250 })
        viewer.setZoom.apply(viewer, data.args)
        compare(viewer.zoom, data.zoom)
        // Also while loading the zoom reaches the view at once.
        compare(viewer.document.renderScale, data.zoom / 100)
    }

    function test_assignmentsNotifyTwice_data() {
        return [
            { tag: "page past the end", member: "page", value: 7, end: 3, notifications: 2 },
            { tag: "page zero", member: "page", value: 0, end: 1, notifications: 2 },
            { tag: "page in range", member: "page", value: 2, end: 2, notifications: 1 },
            { tag: "zoom above", member: "zoom", value: 1000, end: 400, notifications: 2 },
            { tag: "zoom zero", member: "zoom", value: 0, end: 100, notifications: 2 },
            { tag: "zoom in range", member: "zoom", value: 120, end: 120, notifications: 1 },
        ]
    }

    // The viewer's own handler normalises first, so a host reads the final value both times.
    function test_assignmentsNotifyTwice(data) {
        const viewer = standIn({})
        viewer.pdfStatus(viewer.document, true, false, "")
        const seen = []
        viewer[data.member + "Changed"].connect(() => seen.push(viewer[data.member]))
        viewer[data.member] = data.value
        compare(viewer[data.member], data.end)
        compare(seen.length, data.notifications)
        verify(seen.every(value => value === data.end), JSON.stringify(seen))
    }

    function test_pageWaitsForReady_data() {
        return [
            { tag: "99", value: 99, waiting: 99 },
            { tag: "infinity", value: Infinity, waiting: 2147483647 },
        ]
    }

    function test_pageWaitsForReady(data) {
        const viewer = standIn({})
        const view = viewer.document
        viewer.setPage(data.value)
        compare(viewer.page, data.waiting)
        compare(view.jumps, [])
        viewer.pdfStatus(view, true, false, "")
        compare(viewer.page, 3)
        compare(viewer.pageCount, 3)
        compare(view.jumps, [2])
        // The load is reported once everything holds its new value.
        compare(events.slice(-2), ["status ready", "loaded 3 file:///data/report.pdf"])
    }

    // Reports in order from one view, and the events and end state they leave.
    function test_reports_data() {
        return [
            { tag: "ready twice", reports: [["ready"], ["ready"]],
              events: ["loaded 3"], status: "ready", error: "", page: 2 },
            { tag: "two failures", reports: [["failed", "first"], ["failed", "second"]],
              events: ["failed first"], status: "error", error: "first", page: 1 },
            { tag: "failure after ready", reports: [["ready"], ["failed", "gone"]],
              events: ["loaded 3", "failed gone"], status: "error", error: "gone", page: 1 },
            { tag: "ready after a failure", reports: [["failed", "late"], ["ready"]],
              events: ["failed late", "loaded 3"], status: "ready", error: "late", page: 1 },
            { tag: "neither", reports: [["none"]], events: [], status: "loading", error: "", page: 2 },
        ]
    }

    function test_reports(data) {
        const viewer = standIn({ page: 2 })
        const view = viewer.document
        for (const report of data.reports)
            viewer.pdfStatus(view, report[0] === "ready", report[0] === "failed", report[1] || "")
        compare(events.filter(line => /^(loaded|failed)/.test(line))
                      .map(line => line.replace(/ file:.*$/, "")), data.events)
        compare(viewer.status, data.status)
        compare(viewer.error, data.error)
        compare(viewer.page, data.page)
        compare(viewer.pageCount, data.status === "ready" ? 3 : 0)
    }

    function test_staleViewIgnored_data() {
        return [
            { tag: "new source", change: viewer => { viewer.src = "file:///data/other.pdf" } },
            { tag: "reload", change: viewer => viewer.reload() },
            { tag: "cleared", change: viewer => { viewer.src = "" } },
        ]
    }

    function test_staleViewIgnored(data) {
        const viewer = standIn({})
        const old = viewer.document
        data.change(viewer)
        verify(viewer.document !== old)
        compare(old.host, null)
        const status = viewer.status
        events = []
        viewer.pdfStatus(old, true, false, "")
        viewer.pdfStatus(old, false, true, "stale")
        old.currentPage = 2
        viewer.syncView(old)
        compare(events, [])
        compare(viewer.status, status)
    }

    function test_viewNavigationIsCopiedNotEchoed() {
        const viewer = standIn({})
        const view = viewer.document
        view.document.pageCount = 5
        viewer.pdfStatus(view, true, false, "")
        events = []
        view.currentPage = 4
        compare(viewer.page, 5)
        compare(only("page"), ["page 5"])
        compare(view.jumps, [0])
        // A scale outside the range is shown bounded; the view keeps its own.
        view.renderScale = 5
        compare(viewer.zoom, 400)
        compare(view.renderScale, 5)
        view.renderScale = 1.234
        compare(viewer.zoom, 123)
        compare(view.renderScale, 1.234)
    }

    function test_viewNavigationIgnoredUntilReady() {
        const viewer = standIn({})
        viewer.document.currentPage = 2
        viewer.document.renderScale = 2
        compare(viewer.page, 1)
        compare(viewer.zoom, 100)
    }

    // State of the seven buttons: prev, next, zoom out, zoom in, print, download, full screen.
    function test_toolbarEnablement_data() {
        return [
            { tag: "no source", setup: "none", page: 1, zoom: 100, disabled: [true, true, true, true, true, true, false] },
            { tag: "loading", setup: "loading", page: 1, zoom: 100, disabled: [true, false, false, false, false, false, false] },
            { tag: "loading past page 1", setup: "loading", page: 9, zoom: 100, disabled: [false, false, false, false, false, false, false] },
            { tag: "error", setup: "error", page: 1, zoom: 100, disabled: [true, false, false, false, false, false, false] },
            { tag: "first page", setup: "ready", page: 1, zoom: 100, disabled: [true, false, false, false, false, false, false] },
            { tag: "last page", setup: "ready", page: 3, zoom: 100, disabled: [false, true, false, false, false, false, false] },
            { tag: "smallest zoom", setup: "ready", page: 2, zoom: 25, disabled: [false, false, true, false, false, false, false] },
            { tag: "largest zoom", setup: "ready", page: 2, zoom: 400, disabled: [false, false, false, true, false, false, false] },
        ]
    }

    function test_toolbarEnablement(data) {
        const viewer = data.setup === "none" ? create({}) : standIn({})
        if (data.setup === "ready")
            viewer.pdfStatus(viewer.document, true, false, "")
        else if (data.setup === "error")
            viewer.pdfStatus(viewer.document, false, true, "bad")
        viewer.setPage(data.page)
        viewer.setZoom(data.zoom)
        const labels = viewer.labels
        const buttons = [part(viewer, "prevButton"), part(viewer, "nextButton"), part(viewer, "zoomOutButton"),
                         part(viewer, "zoomInButton"), button(viewer, labels.print), button(viewer, labels.download),
                         button(viewer, labels.fullscreen)]
        compare(buttons.map(b => b.disabled), data.disabled)
    }

    function test_toolbarSteps_data() {
        return [
            { tag: "zoom in from 25", zoom: 25, page: 1, button: "zoomInButton", endZoom: 35, endPage: 1 },
            { tag: "zoom out from 400", zoom: 400, page: 1, button: "zoomOutButton", endZoom: 390, endPage: 1 },
            { tag: "zoom out from 30", zoom: 30, page: 1, button: "zoomOutButton", endZoom: 25, endPage: 1 },
            { tag: "zoom in from 395", zoom: 395, page: 1, button: "zoomInButton", endZoom: 400, endPage: 1 },
            { tag: "next page", zoom: 100, page: 1, button: "nextButton", endZoom: 100, endPage: 2 },
            { tag: "previous page", zoom: 100, page: 3, button: "prevButton", endZoom: 100, endPage: 2 },
        ]
    }

    function test_toolbarSteps(data) {
        const viewer = standIn({})
        viewer.pdfStatus(viewer.document, true, false, "")
        viewer.setZoom(data.zoom)
        viewer.setPage(data.page)
        mouseClick(part(viewer, data.button))
        compare(viewer.zoom, data.endZoom)
        compare(viewer.page, data.endPage)
        compare(part(viewer, "pdf-zoom-text").text, data.endZoom + "%")
        compare(part(viewer, "pdf-page-text").text, "Page " + data.endPage)
    }

    // While the page count is unknown the next button raises the page without a bound.
    function test_nextWithoutPageCount() {
        const viewer = standIn({})
        const next = part(viewer, "nextButton")
        mouseClick(next)
        mouseClick(next)
        compare(viewer.page, 3)
        mouseClick(next)
        compare(viewer.page, 4)
        viewer.pdfStatus(viewer.document, true, false, "")
        compare(viewer.page, 3)
    }

    function test_requests_data() {
        return [
            { tag: "print button", call: v => mouseClick(button(v, "Print")), kind: "print" },
            { tag: "download button", call: v => mouseClick(button(v, "Download")), kind: "download" },
            { tag: "printPdf while hidden", props: { printable: false }, call: v => v.printPdf(), kind: "print" },
            { tag: "download while hidden", props: { downloadable: false }, call: v => v.download(), kind: "download" },
        ]
    }

    function test_requests(data) {
        const props = data.props || {}
        props.fileName = "Q3 <b>report</b>.pdf"
        const viewer = standIn(props)
        // Also in the error state: what to do then is the host's decision.
        viewer.pdfStatus(viewer.document, false, true, "bad")
        events = []
        data.call(viewer)
        compare(events, [data.kind + ' {"src":"file:///data/report.pdf","fileName":"Q3 <b>report</b>.pdf"}'])
    }

    function test_requestsWithoutSource() {
        const viewer = create({})
        viewer.printPdf()
        viewer.download()
        mouseClick(button(viewer, "Print"))
        compare(only("print").length + only("download").length, 0)
    }

    // A hidden button takes no room: its neighbours close up at the right edge.
    function test_hiddenButtonsCloseUp_data() {
        return [
            { tag: "no print", props: { printable: false }, shown: ["Download", "Fullscreen"] },
            { tag: "no download", props: { downloadable: false }, shown: ["Print", "Fullscreen"] },
            { tag: "no full screen", props: { fullscreenable: false }, shown: ["Print", "Download"] },
            { tag: "none", props: { printable: false, downloadable: false, fullscreenable: false }, shown: [] },
        ]
    }

    function test_hiddenButtonsCloseUp(data) {
        const viewer = create(data.props)
        const all = ["Print", "Download", "Fullscreen"]
        const visible = all.filter(label => button(viewer, label).visible)
        compare(visible, data.shown)
        if (visible.length === 0)
            return
        const last = button(viewer, visible[visible.length - 1])
        compare(last.mapToItem(viewer, last.width, 0).x, viewer.width - 6)
        if (visible.length === 2) {
            const first = button(viewer, visible[0])
            compare(first.x + first.width + 4, last.x)
        }
    }

    function test_toolbarHidden() {
        const viewer = create({ showToolbar: false })
        compare(part(viewer, "pdf-toolbar").visible, false)
        compare(part(viewer, "pdf-document-area").y, 0)
        compare(part(viewer, "pdf-document-area").height, viewer.height)
        viewer.setFullScreen()
        compare(viewer.fullscreen, true)
        viewer.setRestore()
        compare(viewer.fullscreen, false)
    }

    function test_fileName() {
        const viewer = create({ src: fixture("three-pages.pdf"), fileName: "<i>a</i>" })
        const label = part(viewer, "pdf-file-name")
        compare(label.textFormat, Text.PlainText)
        compare(label.text, "<i>a</i>")
        verify(label.width < 160)
        const view = viewer.document
        viewer.fileName = "a-very-long-name-for-the-quarterly-report-of-the-third-quarter.pdf"
        compare(label.width, 160)
        verify(label.truncated)
        // The name is display data only: it never reloads, and a new source leaves it alone.
        compare(viewer.document, view)
        viewer.src = fixture("hundred-pages.pdf")
        compare(viewer.fileName, "a-very-long-name-for-the-quarterly-report-of-the-third-quarter.pdf")
    }

    // The toolbar shows a long name by its two ends: the text item holds no more
    // of it than could show, so a name of any length costs its first and last
    // characters; the name itself reads back whole.
    function test_longFileName_data() {
        const ends = "Quarterly-report-" + "x".repeat(300)
        return [
            { tag: "mebi-character name", name: "a".repeat(1 << 20) + ".pdf", head: "aaaa", tail: "a.pdf" },
            { tag: "long name of words", name: ends + " middle ".repeat(20000) + "final.pdf", head: "Quarterly-report-", tail: "final.pdf" },
            { tag: "surrogate pairs at the cuts", name: "\ud83d\udcc4".repeat(100000), head: "\ud83d\udcc4", tail: "\ud83d\udcc4" }
        ]
    }

    function test_longFileName(data) {
        const viewer = create({ src: fixture("three-pages.pdf"), fileName: data.name })
        const label = part(viewer, "pdf-file-name")
        verify(label.text.length < 1000, "the text item holds " + label.text.length + " characters")
        verify(label.text.startsWith(data.head) && label.text.endsWith(data.tail))
        // No half of a pair at either cut.
        verify(!/[\ud800-\udbff](?![\udc00-\udfff])|(^|[^\ud800-\udbff])[\udc00-\udfff]/.test(label.text))
        compare(label.width, 160)
        verify(label.truncated)
        verify(viewer.fileName === data.name, "the name reads back as given")
        // A short name again shows whole.
        viewer.fileName = "short.pdf"
        compare(label.text, "short.pdf")
        verify(!label.truncated)
    }

    // Values a host hands over that hold no number. The engine would turn a list
    // into text by a recursion that ends the process when the list holds itself
    // or is nested some thousands deep.
    function test_valuesWithoutNumber_data() {
        const cyclic = [2]
        cyclic.push(cyclic)
        let deep = [2]
        for (let i = 0; i < 100000; ++i)
            deep = [deep]
        return [
            { tag: "list that holds itself", value: cyclic, page: 1, zoom: 100 },
            { tag: "deeply nested list", value: deep, page: 1, zoom: 100 },
            { tag: "one-entry list", value: [2], page: 2, zoom: 25 },
            { tag: "record without prototype", value: Object.create(null), page: 1, zoom: 100 },
            { tag: "throwing conversion", value: { valueOf() { throw new Error("no") }, toString() { throw new Error("no") } },
              page: 1, zoom: 100 },
        ]
    }

    function test_valuesWithoutNumber(data) {
        const viewer = standIn({ zoom: 250, page: 2 })
        viewer.pageCount = 3
        compare(viewer.boundedPage(data.value), data.page)
        viewer.setPage(data.value)
        compare(viewer.page, data.page)
        viewer.setZoom(data.value)
        compare(viewer.zoom, data.zoom)
    }

    // A key the host leaves out or gives no text keeps its English label, with
    // no warning for a tooltip that cannot take the value.
    function test_labelsFromHost_data() {
        const cyclic = ["x"]
        cyclic.push(cyclic)
        return [
            { tag: "null", labels: null, previous: "Previous page", next: "Next page" },
            { tag: "one key", labels: { previous: "Zurück" }, previous: "Zurück", next: "Next page" },
            { tag: "not texts", labels: { previous: 5, next: cyclic }, previous: "5", next: "Next page" },
            { tag: "throwing key", labels: { get previous() { throw new Error("no") }, next: "Weiter" },
              previous: "Previous page", next: "Weiter" },
            { tag: "text", labels: "labels", previous: "Previous page", next: "Next page" },
        ]
    }

    function test_labelsFromHost(data) {
        testCase.hostLabels = data.labels
        for (const declared of [true, false]) {
            const viewer = declared ? createTemporaryObject(boundLabelsComponent, testCase) : create()
            if (!declared)
                viewer.labels = data.labels
            compare(part(viewer, "prevButton").tooltip, data.previous)
            compare(part(viewer, "nextButton").tooltip, data.next)
            compare(part(viewer, "zoomInButton").tooltip, "Zoom in")
            verify(button(viewer, "Fullscreen"))
        }
    }

    function test_labels() {
        const labels = { previous: "Zurück", next: "Weiter", zoomOut: "Kleiner", zoomIn: "Größer",
                         print: "Drucken", download: "Laden", fullscreen: "Vollbild", restore: "Zurücksetzen" }
        const viewer = create({ labels: labels })
        compare(part(viewer, "prevButton").tooltip, "Zurück")
        compare(part(viewer, "nextButton").tooltip, "Weiter")
        compare(part(viewer, "zoomOutButton").tooltip, "Kleiner")
        compare(part(viewer, "zoomInButton").tooltip, "Größer")
        verify(button(viewer, "Drucken"))
        verify(button(viewer, "Laden"))
        const toggle = button(viewer, "Vollbild")
        mouseClick(toggle)
        compare(toggle.tooltip, "Zurücksetzen")
        compare(toggle.Accessible.name, "Zurücksetzen")
        mouseClick(toggle)
        compare(toggle.tooltip, "Vollbild")
    }

    // Tooltip labels read once from the host's record: one with no text keeps
    // its English label, as does every key of a record that cannot be read.
    function test_hostileLabels_data() {
        return Hostile.rows()
    }

    function test_hostileLabels(data) {
        const viewer = create()
        viewer.labels = { previous: data.value, next: "Weiter" }
        compare(part(viewer, "prevButton").tooltip, Hostile.hasNoText(data.tag) ? "Previous page" : String(data.value))
        compare(part(viewer, "nextButton").tooltip, "Weiter")
        viewer.labels = data.value
        compare(part(viewer, "nextButton").tooltip, "Next page")
    }

    function test_messageIsPlainAndWraps() {
        const viewer = create({ width: 200, emptyText: "<b>Nothing</b> to show here yet, pick a document first" })
        const message = part(viewer, "pdf-message")
        compare(message.textFormat, Text.PlainText)
        compare(message.width, 200 - 32)
        verify(message.lineCount > 1)
        const area = part(viewer, "pdf-document-area")
        compare(message.x + message.width / 2, area.x + area.width / 2)
        compare(message.y + message.height / 2, area.y + area.height / 2)
    }

    function test_fullScreen() {
        const viewer = create({ src: fixture("three-pages.pdf") })
        const frame = part(viewer, "pdf-frame")
        const view = viewer.document
        viewer.setPage(2)
        viewer.setFullScreen()
        viewer.setFullScreen()
        compare(only("fullscreen"), ["fullscreen true"])
        const overlay = viewer.T.Overlay.overlay
        compare(frame.parent, overlay)
        compare(frame.z, 150)
        compare(frame.radius, 0)
        compare(frame.border.width, 0)
        compare(frame.width, overlay.width)
        compare(frame.height, overlay.height)
        // Nothing is rebuilt: the same view, on the same page.
        compare(viewer.document, view)
        compare(viewer.page, 2)
        compare(Find.childWhere(frame, item => item.tooltip === "Restore").visible, true)
        // Turning the button off does not leave full screen; the methods still restore.
        viewer.fullscreenable = false
        compare(viewer.fullscreen, true)
        viewer.setToggle()
        compare(viewer.fullscreen, false)
        compare(frame.parent, viewer)
        compare(frame.z, 0)
        compare(frame.radius, 3)
        compare(frame.border.width, 1)
        viewer.setRestore()
        viewer.setFullScreen()
        viewer.setToggle()
        compare(only("fullscreen"), ["fullscreen true", "fullscreen false"])
    }

    function test_fullScreenFollowsTheWindow() {
        const viewer = create({})
        const frame = part(viewer, "pdf-frame")
        const window = testCase.Window.window
        const width = window.width
        viewer.setFullScreen()
        window.width = width + 40
        tryCompare(frame, "width", width + 40)
        window.width = width
        tryCompare(frame, "width", width)
    }

    function test_fullScreenWithoutWindow() {
        const viewer = create({}, null)
        const frame = part(viewer, "pdf-frame")
        viewer.setFullScreen()
        compare(viewer.fullscreen, true)
        compare(frame.parent, viewer)
        compare(frame.z, 150)
        compare(frame.radius, 0)
        compare(frame.border.width, 0)
    }

    // Escape restores in full screen only; otherwise it goes on to the viewer's host.
    function test_escape() {
        const host = createTemporaryObject(keyHostComponent, testCase)
        const viewer = host.viewer
        const next = part(viewer, "nextButton")
        const toggle = button(viewer, "Fullscreen")
        toggle.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(events, ["host escape"])
        mouseClick(toggle)
        verify(toggle.activeFocus)
        events = []
        keyClick(Qt.Key_Escape)
        compare(events, ["fullscreen false"])
        compare(viewer.fullscreen, false)
        // The viewer never moves the focus.
        verify(toggle.activeFocus)
        verify(!next.activeFocus)
    }

    function hostData(rows) {
        const hosts = [["item", plainHost], ["focus scope", scopeHost], ["loader", loaderHost]]
        const all = []
        for (const host of hosts) {
            for (const row of rows) {
                const copy = Object.assign({}, row)
                copy.tag = host[0] + ", " + row.tag
                copy.host = host[1]
                all.push(copy)
            }
        }
        return all
    }

    // Full screen moves the frame into the overlay, out of the host's focus scope:
    // the focused toolbar button keeps the focus both ways, and Escape restores
    // wherever the focus is, unless the focused item uses the key itself.
    function test_escapeInHosts_data() {
        return hostData([
            { tag: "toolbar button by pointer", enter: "pointer", toolbar: true },
            { tag: "toolbar button by keys", enter: "keys", toolbar: true },
            { tag: "method outside", enter: "method", toolbar: true },
            { tag: "method outside, no toolbar", enter: "method", toolbar: false },
            { tag: "covered item that uses Escape hears none", enter: "method", toolbar: true, outsideUses: true },
        ])
    }

    function test_escapeInHosts(data) {
        const host = createTemporaryObject(data.host, testCase)
        verify(host)
        const content = host.content
        verify(content)
        const viewer = content.viewer
        viewer.showToolbar = data.toolbar
        const toggle = button(viewer, "Fullscreen")
        const frame = part(viewer, "pdf-frame")
        const overlay = viewer.T.Overlay.overlay
        let holder = toggle
        if (data.enter === "pointer") {
            mouseClick(toggle)
        } else if (data.enter === "keys") {
            toggle.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
        } else {
            holder = content.outside
            holder.usesEscape = !!data.outsideUses
            holder.forceActiveFocus(Qt.TabFocusReason)
            viewer.setToggle()
        }
        compare(viewer.fullscreen, true)
        compare(frame.parent, overlay)
        verify(holder.activeFocus, "focus left " + holder)
        if (data.enter === "keys")
            compare(toggle.focusReason, Qt.TabFocusReason)
        // An item the frame covers is out of sight: it hears no key, even
        // one it would use, and the frame restores.
        keyClick(Qt.Key_Escape)
        compare(events, ["fullscreen true", "fullscreen false"])
        compare(viewer.fullscreen, false)
        compare(frame.parent, viewer)
        verify(holder.activeFocus, "focus left " + holder)
        if (data.enter === "keys")
            compare(toggle.focusReason, Qt.TabFocusReason)
        // Outside full screen the watch is gone: Escape goes on to the host as before.
        events = []
        keyClick(Qt.Key_Escape)
        compare(events.filter(line => line.indexOf("fullscreen") === 0), [])
    }
}
