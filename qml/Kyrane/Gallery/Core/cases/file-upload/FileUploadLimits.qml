import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => Snippet.qml("KyFileUpload", {
        accept: upload.accept,
        maxSize: upload.maxSize,
        maxFiles: upload.maxFiles,
        multiple: true,
        onRejected: Snippet.raw("(detail) => console.log(detail.file.name + \": \" + detail.reason)")
    })

    Column {
        spacing: 12

        KyFileUpload {
            id: upload
            objectName: "upload"
            width: 420
            accept: ".svg,application/pdf"
            maxSize: 5242880
            maxFiles: 3
            multiple: true
            Component.onCompleted: featureStory.registersFeature(upload, ["accept", "maxSize", "maxFiles"])
            onRejected: function(detail) {
                output.log(detail.file.name + ": " + detail.reason)
            }
        }
        Row {
            spacing: 8

            KyButton {
                objectName: "upload-samples"
                variant: "secondary"
                size: "small"
                text: I18n.t("sample.form.addSampleFiles")
                onClicked: {
                    const portrait = Qt.resolvedUrl("../avatar/portrait.svg")
                    const report = Qt.resolvedUrl("../pdf-viewer/docs/quarterly-report.pdf")
                    upload.addFiles([portrait, Qt.resolvedUrl("samples/notes.txt"), report, portrait, report])
                }
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
