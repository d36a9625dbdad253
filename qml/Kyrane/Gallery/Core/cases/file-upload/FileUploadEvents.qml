import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyFileUpload {",
        "    multiple: true; accept: \".svg,.pdf\"",
        "    onSelected: (detail) => " + PageFamily.logExpr("sample.form.filesSelectedLog",
                                                            "detail.files.map((f) => f.name).join(\", \")"),
        "    onRejected: (detail) => " + PageFamily.logExpr("sample.form.fileRejectedLog", "detail.file.name", "detail.reason"),
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.filesChangedLog", "detail.files.length"),
        "    onRemoved: (detail) => " + PageFamily.logExpr("sample.form.fileRemovedLog", "detail.file.name"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyFileUpload {
            id: upload
            objectName: "upload"
            width: 420
            multiple: true
            accept: ".svg,.pdf"
            onSelected: function(detail) {
                if (featureStory.includesFeature("selected"))
                    output.log(I18n.format("sample.form.filesSelectedLog", detail.files.map((f) => f.name).join(", ")))
            }
            onRejected: function(detail) {
                if (featureStory.includesFeature("rejected"))
                    output.log(I18n.format("sample.form.fileRejectedLog", detail.file.name, detail.reason))
            }
            onChanged: function(detail) {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.filesChangedLog", detail.files.length))
            }
            onRemoved: function(detail) {
                if (featureStory.includesFeature("removed"))
                    output.log(I18n.format("sample.form.fileRemovedLog", detail.file.name))
            }
        }
        KyButton {
            objectName: "upload-samples"
            variant: "secondary"
            size: "small"
            text: I18n.t("sample.form.addSampleFiles")
            visible: featureStory.includesFeature("selected")
            onClicked: upload.addFiles([Qt.resolvedUrl("../avatar/portrait.svg"), Qt.resolvedUrl("samples/notes.txt")])
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
