import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyFileUpload { id: upload; multiple: true; required: true }",
        "",
        PageFamily.callLine("upload.open()", 47, I18n.t("sample.form.methods.openDialog")),
        PageFamily.callLine("upload.addFiles([\"file:///samples/report.pdf\"])", 47, I18n.t("sample.form.methods.addFiles")),
        PageFamily.callLine("upload.removeFile(upload.getFile(0).id)", 47, I18n.t("sample.form.methods.removeFirst")),
        PageFamily.callLine("upload.getFiles()", 47, I18n.t("sample.form.methods.getFiles")),
        PageFamily.callLine("upload.clear()", 47, I18n.t("sample.form.methods.clearFiles")),
        PageFamily.callLine("upload.reportValidity()", 47, I18n.t("sample.form.methods.reportValidity"))
    ].join("\n")

    Column {
        spacing: 12

        KyFileUpload {
            id: upload
            objectName: "upload"
            width: 420
            multiple: true
            required: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-open"
                story: featureStory
                members: ["open"]
                text: "upload.open()"
                onClicked: upload.open()
            }
            MethodButton {
                objectName: "method-addFiles"
                story: featureStory
                members: ["addFiles"]
                text: "upload.addFiles([\"file:///samples/report.pdf\"])"
                onClicked: upload.addFiles([Qt.resolvedUrl("../pdf-viewer/docs/quarterly-report.pdf")])
            }
            MethodButton {
                objectName: "method-removeFile"
                story: featureStory
                members: ["removeFile", "getFile"]
                text: "upload.removeFile(upload.getFile(0).id)"
                disabled: upload.files.length === 0
                onClicked: upload.removeFile(upload.getFile(0).id)
            }
            MethodButton {
                objectName: "method-getFiles"
                story: featureStory
                members: ["getFiles"]
                text: "upload.getFiles()"
                onClicked: output.log(PageFamily.resultLine("getFiles", upload.getFiles().map((f) => f.name)))
            }
            MethodButton {
                objectName: "method-clear"
                story: featureStory
                members: ["clear"]
                text: "upload.clear()"
                onClicked: upload.clear()
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: featureStory
                members: ["reportValidity"]
                text: "upload.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", upload.reportValidity()))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
