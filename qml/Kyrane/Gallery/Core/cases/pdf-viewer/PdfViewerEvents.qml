import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyPdfViewer {",
        "    id: pdf",
        "    width: 520; height: 260",
        "    src: Qt.resolvedUrl(\"docs/quarterly-report.pdf\")",
        "    onLoaded: (detail) => " + PageFamily.logExpr("sample.pdfViewer.loadedLog", "detail.src"),
        "    onFailed: (detail) => " + PageFamily.logExpr("sample.pdfViewer.failedLog", "detail.src"),
        "    onPageChanged: " + PageFamily.logExpr("sample.pdfViewer.pageLog", "pdf.page"),
        "    onZoomChanged: " + PageFamily.logExpr("sample.pdfViewer.zoomLog", "pdf.zoom"),
        "    onFullscreenChanged: " + PageFamily.logExpr("sample.pdfViewer.fullscreenLog", "pdf.fullscreen"),
        "    onPrintRequested: (detail) => " + PageFamily.logExpr("sample.pdfViewer.printLog", "detail.fileName"),
        "    onDownloadRequested: (detail) => " + PageFamily.logExpr("sample.pdfViewer.downloadLog", "detail.fileName"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyPdfViewer {
            id: pdf

            objectName: "pdf"
            width: 520
            height: 260
            src: Qt.resolvedUrl("docs/quarterly-report.pdf")
            onLoaded: function(detail) {
                if (featureStory.includesFeature("loaded"))
                    output.log(I18n.format("sample.pdfViewer.loadedLog", detail.src))
            }
            onFailed: function(detail) {
                if (featureStory.includesFeature("failed"))
                    output.log(I18n.format("sample.pdfViewer.failedLog", detail.src))
            }
            onPageChanged: {
                if (featureStory.includesFeature("pageChanged"))
                    output.log(I18n.format("sample.pdfViewer.pageLog", pdf.page))
            }
            onZoomChanged: {
                if (featureStory.includesFeature("zoomChanged"))
                    output.log(I18n.format("sample.pdfViewer.zoomLog", pdf.zoom))
            }
            onFullscreenChanged: {
                if (featureStory.includesFeature("fullscreenChanged"))
                    output.log(I18n.format("sample.pdfViewer.fullscreenLog", pdf.fullscreen))
            }
            onPrintRequested: function(detail) {
                if (featureStory.includesFeature("printRequested"))
                    output.log(I18n.format("sample.pdfViewer.printLog", detail.fileName))
            }
            onDownloadRequested: function(detail) {
                if (featureStory.includesFeature("downloadRequested"))
                    output.log(I18n.format("sample.pdfViewer.downloadLog", detail.fileName))
            }
        }
        Row {
            spacing: 8

            KyButton {
                objectName: "load-invalid"
                size: "small"
                text: I18n.t("sample.pdfViewer.loadInvalid")
                visible: featureStory.includesFeature("failed")
                onClicked: pdf.src = Qt.resolvedUrl("docs/missing.pdf")
            }
            KyButton {
                objectName: "reload-sample"
                size: "small"
                text: I18n.t("sample.pdfViewer.reloadSample")
                visible: featureStory.includesFeature(["loaded", "failed"])
                onClicked: {
                    pdf.src = Qt.resolvedUrl("docs/quarterly-report.pdf")
                    pdf.reload()
                }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
