import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string fileName: "quarterly-report.pdf"
        property bool showToolbar: true
        property bool downloadable: true
        property bool printable: true
        property bool fullscreenable: true
        property string emptyText: I18n.t("sample.pdfViewer.empty")
    }
    controls: [
        { name: "fileName", type: "text" },
        { name: "showToolbar", type: "bool" },
        { name: "downloadable", type: "bool" },
        { name: "printable", type: "bool" },
        { name: "fullscreenable", type: "bool" },
        { name: "emptyText", type: "text" }
    ]
    // The code loads the sample report; the preview keeps no source, so it shows the empty viewer.
    code: () => Snippet.qml("KyPdfViewer", {
        width: 520,
        height: 300,
        src: Snippet.raw("Qt.resolvedUrl(\"docs/quarterly-report.pdf\")"),
        fileName: storyArgs.fileName,
        showToolbar: PageFamily.whenFalse(storyArgs.showToolbar),
        downloadable: PageFamily.whenFalse(storyArgs.downloadable),
        printable: PageFamily.whenFalse(storyArgs.printable),
        fullscreenable: PageFamily.whenFalse(storyArgs.fullscreenable),
        emptyText: PageFamily.unlessDefault(storyArgs.emptyText, "No PDF selected"),
        onLoaded: Snippet.raw("(detail) => console.log(detail.src)")
    })
    imports: [I18n.t("imports.pdfViewer.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.pdfViewer.overview")

    KyPdfViewer {
        objectName: "subject"
        width: 520
        height: 300
        fileName: storyArgs.fileName
        showToolbar: storyArgs.showToolbar
        downloadable: storyArgs.downloadable
        printable: storyArgs.printable
        fullscreenable: storyArgs.fullscreenable
        emptyText: storyArgs.emptyText
    }
}
