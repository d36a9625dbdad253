import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyPdfViewer { id: pdf; width: 520; height: 240; src: Qt.resolvedUrl(\"docs/quarterly-report.pdf\");"
            + " onPrintRequested: (detail) => console.log(detail.fileName) }",
        "",
        PageFamily.callLine("pdf.setPage(3)", 21, I18n.t("sample.pdfViewer.setPage")),
        PageFamily.callLine("pdf.setZoom(150)", 21, I18n.t("sample.pdfViewer.setZoom")),
        PageFamily.callLine("pdf.reload()", 21, I18n.t("sample.pdfViewer.reload")),
        PageFamily.callLine("pdf.setToggle()", 21, I18n.t("sample.pdfViewer.setToggle")),
        PageFamily.callLine("pdf.printPdf()", 24, I18n.t("sample.pdfViewer.print"))
    ].join("\n")

    Column {
        spacing: 24

        KyPdfViewer {
            id: pdf

            objectName: "pdf"
            width: 520
            height: 240
            src: Qt.resolvedUrl("docs/quarterly-report.pdf")
            onPrintRequested: (detail) => output.log(detail.fileName)
        }
        Flow {
            width: 520
            spacing: 8

            MethodButton {
                objectName: "method-setPage"
                story: featureStory
                members: ["setPage"]
                text: "pdf.setPage(3)"
                onClicked: pdf.setPage(3)
            }
            MethodButton {
                objectName: "method-setZoom"
                story: featureStory
                members: ["setZoom"]
                text: "pdf.setZoom(150)"
                onClicked: pdf.setZoom(150)
            }
            MethodButton {
                objectName: "method-reload"
                story: featureStory
                members: ["reload"]
                text: "pdf.reload()"
                onClicked: pdf.reload()
            }
            MethodButton {
                objectName: "method-setToggle"
                story: featureStory
                members: ["setToggle"]
                text: "pdf.setToggle()"
                onClicked: pdf.setToggle()
            }
            MethodButton {
                objectName: "method-printPdf"
                story: featureStory
                members: ["printPdf"]
                text: "pdf.printPdf()"
                onClicked: pdf.printPdf()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["pdf.page", pdf.page], ["pdf.zoom", pdf.zoom], ["pdf.status", pdf.status]]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
