import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button
import Kyrane.Core.Templates
import "private/PdfRules.js" as PdfRules

// A local PDF under a toolbar. Qt PDF is reached only through a view built from
// constant QML text at each load, so the viewer also runs where QtQuick.Pdf is
// missing: every load then ends in "error".
Item {
    id: control

    property url src
    property string fileName: "document.pdf"
    property int page: 1
    property int pageCount: 0
    property int zoom: 100
    property var labels: PdfRules.defaultLabels()
    property bool showToolbar: true
    property bool downloadable: true
    property bool printable: true
    property bool fullscreenable: true
    property string fallbackText: "PDF preview is not available on this host."
    property string emptyText: "No PDF selected"
    readonly property alias status: control.loadStatus
    readonly property alias error: control.loadError
    readonly property alias fullscreen: control.fullscreenValue
    property var document: null
    readonly property bool hasSource: String(control.src) !== ""

    property string loadStatus: "idle"
    property string loadError: ""
    property bool complete: false
    property bool syncing: false
    property bool fullscreenValue: false
    // The text each load builds its view from; a test swaps it to see a host without Qt PDF.
    property string __viewText: PdfRules.viewText
    // The labels read once per change, every key a text.
    readonly property var __labels: PdfRules.labelsOf(control.labels)

    signal loaded(var detail)
    signal failed(var detail)
    signal printRequested(var detail)
    signal downloadRequested(var detail)

    function setPage(page) {
        control.page = control.boundedPage(page)
    }

    function setZoom(zoom) {
        control.zoom = PdfRules.boundedZoom(zoom)
    }

    function boundedPage(page) {
        return PdfRules.boundedPage(page, control.pageCount)
    }

    // A host may handle any change below, or a report, by removing the
    // viewer: it is then written on as an object only, and asked nothing more.
    function reload() {
        const self = control
        PdfRules.discardView(control)
        self.pageCount = 0
        self.loadError = ""
        const source = String(self.src)
        if (source === "") {
            self.loadStatus = "idle"
            self.page = 1
            return
        }
        self.loadStatus = "loading"
        if (!Lifetime.alive(self))
            return
        try {
            if (PdfRules.isRemote(source))
                throw new Error(PdfRules.remoteMessage)
            const view = PdfRules.makeView(control.__viewText, area)
            control.document = view
            control.configure(view)
        } catch (e) {
            // A failure the view reported already stands, with its view.
            if (!Lifetime.alive(self) || control.loadStatus === "error")
                return
            PdfRules.discardView(control)
            self.loadError = String(e)
            self.loadStatus = "error"
            if (Lifetime.alive(self))
                self.failed({ src: source, error: self.loadError })
        }
    }

    function configure(view) {
        view.host = control
        view.renderScale = control.zoom / 100
        // A relative name is the host's, beside the document that declared the viewer; a
        // source that names no file ends as a missing file does, opening nothing.
        if (!PdfSource.assign(view.document, Qt.resolvedUrl(control.src, control))) {
            control.pdfStatus(view, false, true, "file not found")
            return
        }
        // Qt PDF puts the scale back to 1 for a new source.
        if (control.document === view && control.loadStatus === "loading")
            view.renderScale = control.zoom / 100
    }

    function pdfStatus(view, ready, failed, error) {
        if (view !== control.document)
            return
        const self = control
        if (ready && control.loadStatus !== "ready") {
            control.pageCount = view.document.pageCount
            if (!Lifetime.alive(self))
                return
            control.page = control.boundedPage(control.page)
            // A handler of the page may have started another load.
            if (!Lifetime.alive(self) || view !== control.document)
                return
            PdfRules.showPage(view, control.page, control.zoom)
            self.loadStatus = "ready"
            if (Lifetime.alive(self))
                self.loaded({ src: String(self.src), pageCount: self.pageCount })
        } else if (failed && control.loadStatus !== "error") {
            self.pageCount = 0
            self.page = 1
            self.loadError = String(error)
            self.loadStatus = "error"
            if (Lifetime.alive(self))
                self.failed({ src: String(self.src), error: self.loadError })
        }
    }

    function syncView(view) {
        if (view !== control.document || control.loadStatus !== "ready" || control.syncing)
            return
        const self = control
        self.syncing = true
        if (Lifetime.alive(self) && view.currentPage >= 0)
            self.page = control.boundedPage(view.currentPage + 1)
        self.zoom = PdfRules.boundedZoom(view.renderScale * 100)
        self.syncing = false
    }

    function printPdf() {
        if (control.hasSource)
            control.printRequested(PdfRules.request(control))
    }

    function download() {
        if (control.hasSource)
            control.downloadRequested(PdfRules.request(control))
    }

    // A viewer out of sight (its page not shown) has nothing to show full screen.
    function setFullScreen() {
        if (control.fullscreenable && control.visible)
            PdfRules.moveFrame(control, frame, frameKeys, frame.Window.activeFocusItem, true)
    }

    function setRestore() {
        PdfRules.moveFrame(control, frame, frameKeys, frame.Window.activeFocusItem, false)
    }

    function setToggle() {
        if (control.fullscreen)
            control.setRestore()
        else
            control.setFullScreen()
    }

    implicitWidth: 480
    implicitHeight: 640

    onSrcChanged: {
        if (control.complete)
            control.reload()
    }
    onPageChanged: {
        const next = control.boundedPage(control.page)
        if (next !== control.page)
            control.page = next
        else if (!control.syncing && control.loadStatus === "ready" && control.document
                 && control.document.currentPage !== next - 1)
            control.document.goToPage(next - 1)
    }
    onZoomChanged: {
        const next = PdfRules.boundedZoom(control.zoom)
        if (next !== control.zoom)
            control.zoom = next
        else if (!control.syncing && control.document)
            PdfRules.applyZoom(control)
    }
    Component.onCompleted: {
        control.complete = true
        control.reload()
    }
    Component.onDestruction: PdfRules.discardView(control)

    // In full screen the frame is a surface of the window's key router: Escape
    // restores wherever the focus is, unless the focused item used the key or
    // a surface drawn over the frame took it first. It belongs where the viewer
    // is: part of a layer the viewer sits in, and over once the viewer is out
    // of sight (its page switched, its layer closing, an ancestor hidden).
    KeySurface {
        id: frameKeys

        item: frame
        origin: control
        covers: control.fullscreen
        onEscapePressed: control.setRestore()
        onOriginHidden: control.setRestore()
    }

    component ToolButton: KyButton {
        id: toolButton

        property url glyph

        anchors.verticalCenter: parent.verticalCenter
        variant: "borderless"
        size: "small"
        iconOnly: true

        KyIcon {
            source: toolButton.glyph
            size: "small"
        }
    }

    component ToolText: Text {
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.semantic.textDefault
    }

    Rectangle {
        id: frame

        // Full screen moves the frame, with the view and its scroll position, into
        // the window's overlay; without a window it keeps its place.
        readonly property Item overlay: control.T.Overlay.overlay
        readonly property Item host: control.fullscreen && frame.overlay ? frame.overlay : control

        objectName: "pdf-frame"
        parent: frame.host
        width: frame.host.width
        height: frame.host.height
        z: control.fullscreen ? 150 : 0
        radius: control.fullscreen ? 0 : Foundation.borderRadiusMedium
        border.width: control.fullscreen ? 0 : 1
        border.color: Theme.semantic.borderDefault
        color: Theme.semantic.backgroundDefault
        clip: true

        Rectangle {
            id: toolbar

            objectName: "pdf-toolbar"
            visible: control.showToolbar
            width: frame.width
            height: Foundation.componentLarge
            color: Theme.semantic.backgroundSubtlest

            Rectangle {
                y: toolbar.height - 1
                width: toolbar.width
                height: 1
                color: Theme.semantic.borderDefault
            }

            Row {
                x: Foundation.spacing2xsmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: Foundation.spacing2xsmall

                KyIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    source: Icons.pdfViewerDocument
                }

                ToolText {
                    objectName: "pdf-file-name"
                    width: Math.min(implicitWidth, 160)
                    text: PdfRules.shownName(control.fileName)
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: Foundation.spacingXsmall

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Foundation.spacing3xsmall

                    ToolButton {
                        objectName: "prevButton"
                        glyph: Icons.pdfViewerPrev
                        tooltip: control.__labels.previous
                        disabled: control.page <= 1 || !control.hasSource
                        onClicked: control.setPage(control.page - 1)
                    }

                    ToolText {
                        objectName: "pdf-page-text"
                        text: "Page " + control.page
                    }

                    ToolButton {
                        objectName: "nextButton"
                        glyph: Icons.pdfViewerNext
                        tooltip: control.__labels.next
                        disabled: !control.hasSource || (control.pageCount > 0 && control.page >= control.pageCount)
                        onClicked: control.setPage(control.page + 1)
                    }
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 20
                    color: Theme.semantic.borderDefault
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Foundation.spacing3xsmall

                    ToolButton {
                        objectName: "zoomOutButton"
                        glyph: Icons.pdfViewerZoomOut
                        tooltip: control.__labels.zoomOut
                        disabled: control.zoom <= 25 || !control.hasSource
                        onClicked: control.setZoom(control.zoom - 10)
                    }

                    ToolText {
                        objectName: "pdf-zoom-text"
                        text: control.zoom + "%"
                    }

                    ToolButton {
                        objectName: "zoomInButton"
                        glyph: Icons.pdfViewerZoomIn
                        tooltip: control.__labels.zoomIn
                        disabled: control.zoom >= 400 || !control.hasSource
                        onClicked: control.setZoom(control.zoom + 10)
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: Foundation.spacing2xsmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: Foundation.spacing3xsmall

                ToolButton {
                    visible: control.printable
                    glyph: Icons.pdfViewerPrint
                    tooltip: control.__labels.print
                    disabled: !control.hasSource
                    onClicked: control.printPdf()
                }

                ToolButton {
                    visible: control.downloadable
                    glyph: Icons.pdfViewerDownload
                    tooltip: control.__labels.download
                    disabled: !control.hasSource
                    onClicked: control.download()
                }

                ToolButton {
                    visible: control.fullscreenable
                    glyph: Icons.pdfViewerFullscreen
                    tooltip: control.fullscreen ? control.__labels.restore : control.__labels.fullscreen
                    onClicked: control.setToggle()
                }
            }
        }

        Item {
            id: area

            objectName: "pdf-document-area"
            y: control.showToolbar ? Foundation.componentLarge : 0
            width: frame.width
            height: frame.height - area.y
            clip: true
        }

        Text {
            objectName: "pdf-message"
            visible: control.loadStatus === "idle" || control.loadStatus === "error"
            x: area.x + (area.width - width) / 2
            y: area.y + (area.height - height) / 2
            width: Math.min(implicitWidth, Math.max(0, area.width - 2 * Foundation.spacingMedium))
            text: WrapText.breakable(control.loadStatus === "error" ? control.fallbackText : control.emptyText)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.semantic.textSubtle
        }
    }
}
