.pragma library
// The unattended render run's rules, kept free of Qt objects so tests can call them.

// Largest window side accepted; anything outside 1..maxSide falls back to the default.
var maxSide = 16384

function selectedEntry(entry, cases) {
    if (cases === "")
        return true
    const id = String(entry.id)
    // Pieces are not trimmed; an empty piece begins every id.
    return cases.split(",").some(function(piece) { return id.indexOf(piece) === 0 })
}

function isGolden(entry, cases) {
    return entry.kind === "case" && (entry.golden !== false || cases !== "") && selectedEntry(entry, cases)
}

function firstCase(pages, cases) {
    for (let i = 0; i < pages.length; ++i) {
        if (pages[i].kind === "case" && selectedEntry(pages[i], cases))
            return i
    }
    return 0
}

function side(value, fallback) {
    return value >= 1 && value <= maxSide ? value : fallback
}

function imagePath(dir, entry, samples) {
    if (!entry)
        return dir + "/gallery-window.png"
    const prefix = !samples && entry.golden === "window" ? "preview-" : ""
    return dir + "/" + prefix + String(entry.id).split("/").join("-") + ".png"
}

// Window captures: the first image, and focused routes picked out by --cases, which are
// taken with the window's overlay so that the popups a route stands open show as they do live.
function target(entry, samples, cases) {
    if (!entry)
        return "root"
    if (samples)
        return "canvas"
    if ((entry.feature && cases !== "") || entry.golden === "window")
        return "window"
    return "canvas"
}

function sampleCanvasWidth(storyWidth, viewWidth) {
    return Math.min(viewWidth, Math.max(96, Math.ceil(storyWidth) + 48))
}

// JSON string text with every code unit outside ASCII escaped, so the log line is pure ASCII.
function asciiJson(text) {
    return JSON.stringify(String(text)).replace(/[\u0080-\uffff]/g, function(c) {
        return "\\u" + ("0000" + c.charCodeAt(0).toString(16)).slice(-4)
    })
}

// Rounds a golden capture waits, at most, for what is still being drawn.
var maxDrawWaits = 25

// True while something under `item` is still being drawn, so a capture now would
// show it blank: a canvas whose paint has not come in (a chart paints a frame or two
// after it joins the window), a reference text still making its blocks or table rows,
// a document viewer still loading, or one that is ready
// while the picture of its current page is not in (its pages are drawn on a thread).
// Duck-typed on the members, with the image's ready and null statuses given by the caller.
function pendingDrawing(item, imageReady, imageNull) {
    if (!item || item.visible === false)
        return false
    // A canvas with no area never paints.
    if (item.paintPending === true && item.width > 0 && item.height > 0)
        return true
    if (item.status === "loading")
        return true
    // A reference text makes what lies past the window's bottom after the first frame.
    if (item.building === true)
        return true
    if (item.status === "ready" && item.pageCount > 0 && item.document
            && !pageDrawn(item.document, item.page - 1, imageReady, imageNull))
        return true
    const children = item.children || []
    for (let i = 0; i < children.length; ++i) {
        if (pendingDrawing(children[i], imageReady, imageNull))
            return true
    }
    return false
}

// Whether a document view shows page `index` (0-based). The view's own status
// follows only the loads it sees finish: Qt PDF 6.4 gives a page image that it
// takes from its cache (the same document shown before) its picture but leaves
// the image's status null, so the view's status never turns ready. A shown page
// image with a picture counts as drawn.
function pageDrawn(view, index, imageReady, imageNull) {
    if (view.currentPageRenderingStatus === imageReady)
        return true
    const image = pageImage(view, index)
    return image !== null && (image.status === imageReady
                              || (image.status === imageNull && image.implicitWidth > 0 && image.implicitHeight > 0))
}

// The shown page image of page `index` under `item`, or null.
function pageImage(item, index) {
    const children = item.children || []
    for (let i = 0; i < children.length; ++i) {
        const child = children[i]
        if (child.visible === false)
            continue
        if (child.currentFrame === index && typeof child.status === "number")
            return child
        const found = pageImage(child, index)
        if (found !== null)
            return found
    }
    return null
}
