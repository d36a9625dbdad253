.pragma library
.import Kyrane.Core.Templates 6.0 as Impl

// The view of one load. A constant: no source, file name or other host text is
// ever spliced in; the viewer sets the view's members once it exists. Its pages
// let their pictures go as the scale changes, before they load at the new one:
// this handler is connected before any page exists, so it runs first.
var viewText = "import QtQuick\n"
        + "import QtQuick.Pdf\n"
        + "import Kyrane.Core.Templates as Impl\n"
        + "PdfMultiPageView {\n"
        + "    id: view\n"
        + "    property var host: null\n"
        + "    anchors.fill: parent\n"
        + "    document: PdfDocument {\n"
        + "        id: pdf\n"
        + "        onStatusChanged: if (view.host) view.host.pdfStatus(view, pdf.status === PdfDocument.Ready,"
        + " pdf.status === PdfDocument.Error, pdf.error)\n"
        + "        onPasswordRequired: if (view.host) view.host.pdfStatus(view, false, true,"
        + " \"Password-protected PDF requires a host adapter\")\n"
        + "    }\n"
        + "    onCurrentPageChanged: if (view.host) view.host.syncView(view)\n"
        + "    onRenderScaleChanged: {\n"
        + "        Impl.PdfSource.dropPages(view)\n"
        + "        if (view.host)\n"
        + "            view.host.syncView(view)\n"
        + "    }\n"
        + "}\n"

var remoteMessage = "Download remote PDFs in the host and pass a local file URL"

function isRemote(text) {
    return /^https?:/i.test(text)
}

// Halves go upward, also below zero (-2.5 gives -2), as Math.round does.
function rounded(value) {
    return Math.round(Impl.OutsideData.number(value))
}

// The toolbar's texts. A host that localises the toolbar gives all eight; a key
// it leaves out, or gives a value with no text, keeps the English one.
function defaultLabels() {
    return {
        previous: "Previous page",
        next: "Next page",
        zoomOut: "Zoom out",
        zoomIn: "Zoom in",
        print: "Print",
        download: "Download",
        fullscreen: "Fullscreen",
        restore: "Restore"
    }
}

// Each key is read once, so a getter that throws or answers differently on
// each read costs only its own key.
function labelsOf(given) {
    const result = defaultLabels()
    if (given === null || typeof given !== "object")
        return result
    for (const key in result) {
        let value
        try {
            value = given[key]
        } catch (error) {
            continue
        }
        const text = value === undefined || value === null ? undefined : Impl.OutsideData.text(value)
        if (text !== undefined)
            result[key] = text
    }
    return result
}

// The largest page an int member holds: a larger number, Infinity included,
// waits there for the page count, which then brings it to the last page.
var maxPage = 2147483647

function boundedPage(value, pageCount) {
    let page = rounded(value)
    if (isNaN(page) || page === 0)
        page = 1
    page = Math.max(1, Math.min(maxPage, page))
    return pageCount > 0 ? Math.min(page, pageCount) : page
}

// Infinity is a number and goes to the bound like any other.
function boundedZoom(value) {
    let zoom = rounded(value)
    if (isNaN(zoom) || zoom === 0)
        zoom = 100
    return Math.max(25, Math.min(400, zoom))
}

// Sends a view whose document just became ready to the page, at the viewer's zoom.
// Qt PDF 6.4's goToPage keeps the scale its navigator last recorded, which for a
// new document is the 1 it reset to, so the scale goes with the jump. The view's
// echoes come while the load is not yet "ready" and are not copied back.
function showPage(view, page, zoom) {
    if (typeof view.goToLocation === "function")
        view.goToLocation(page - 1, Qt.point(-1, -1), zoom / 100)
    else
        view.goToPage(page - 1)
}

// The viewer's own zoom reaches the view as its scale. Qt PDF 6.4 rebuilds its
// pages for a new scale at the next frame, from the top: that would undo a jump
// asked in the same turn, and takes the page at the centre of the old layout as
// current. Neither is a move of the user's, so the pages are laid out at once
// and the view goes back to the viewer's page.
function applyZoom(viewer) {
    const view = viewer.document
    viewer.syncing = true
    view.renderScale = viewer.zoom / 100
    viewer.syncing = false
    if (viewer.loadStatus !== "ready" || viewer.document !== view)
        return
    const pages = pagesOf(view)
    if (pages !== null)
        pages.forceLayout()
    // goToPage does nothing for the page Qt PDF takes as current already, and
    // its next jump would bring back the scale its navigator last recorded.
    if (typeof view.goToLocation === "function")
        view.goToLocation(viewer.page - 1, Qt.point(-1, -1), viewer.zoom / 100)
    else if (view.currentPage !== viewer.page - 1)
        view.goToPage(viewer.page - 1)
}

// The table of pages among the view's own items.
function pagesOf(view) {
    for (let i = 0; i < view.children.length; ++i) {
        const child = view.children[i]
        if (child.rowHeightProvider !== undefined && typeof child.forceLayout === "function")
            return child
    }
    return null
}

// Qt takes the focus from an item moved into another focus scope: the frame
// leaves a FocusScope or Loader for the overlay, which lies in the window's own
// scope. The item inside the frame that held the focus takes it back, so Escape,
// Tab and the toolbar keys stay with the frame; a focus elsewhere stays there.
// Within one scope Qt keeps the focus but calls it "other": a control keeps its
// own reason, and with it a keyboard focus ring.
function moveFrame(viewer, frame, surface, focused, value) {
    const inside = !!focused && isWithin(focused, frame)
    const reason = inside && typeof focused.focusReason === "number" ? focused.focusReason : Qt.OtherFocusReason
    surface.moving = true
    viewer.fullscreenValue = value
    surface.moving = false
    if (!inside)
        return
    if (!focused.activeFocus)
        focused.forceActiveFocus(reason)
    if (typeof focused.focusReason === "number" && focused.focusReason !== reason)
        focused.focusReason = reason
}

function isWithin(item, ancestor) {
    for (let at = item; at; at = at.parent) {
        if (at === ancestor)
            return true
    }
    return false
}

// The toolbar shows a name cut in the middle at 160 px: only its ends can show,
// so a long name gives the text item its first and last characters alone, and
// the item lays out no more than it could show, whatever the name's length.
var shownEnd = 256

function shownName(name) {
    if (name.length <= 2 * shownEnd + 1)
        return name
    let head = shownEnd
    let tail = name.length - shownEnd
    // Never half a surrogate pair at a cut.
    const code = name.charCodeAt(head - 1)
    if (code >= 0xd800 && code <= 0xdbff)
        --head
    const after = name.charCodeAt(tail)
    if (after >= 0xdc00 && after <= 0xdfff)
        ++tail
    return name.slice(0, head) + "\u2026" + name.slice(tail)
}

// A fresh object for each request: the host's name for the document, never derived from the source.
function request(viewer) {
    return { src: String(viewer.src), fileName: viewer.fileName }
}

// Qt PDF 6.4 draws pages on the image reader's thread from the view's own
// document, so a view goes only once no drawing of its pages runs (discardView
// below). It is owned by the application object, not by the viewer it is shown
// in, so that the viewer's own end does not delete it at once.
function makeView(text, area) {
    const view = Qt.createQmlObject(text, Qt.application, "KyPdfViewer.document")
    view.parent = area
    Impl.PdfSource.watch(view)
    return view
}

// The view's later reports must not count: its host goes first; the view hides
// and is deleted once the pages being drawn are in.
function discardView(viewer) {
    const view = viewer.document
    // A value a host wrote there is no view of ours: it is let go, never deleted.
    if (!view || view.host === undefined || typeof view.destroy !== "function") {
        viewer.document = null
        return
    }
    view.host = null
    view.visible = false
    Impl.PdfSource.retire(view)
    viewer.document = null
}
