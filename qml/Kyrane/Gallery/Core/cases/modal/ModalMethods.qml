import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyModal { id: dialog; variant: \"modal\"; title: " + JSON.stringify(I18n.t("sample.modal.windowTitle"))
            + "; maskless: true; enableModalMaximize: true; onClosed: (detail) => console.log(detail.event); "
            + Snippet.qml("Text", { text: I18n.t("sample.modal.body") }) + " }",
        "",
        PageFamily.callLine("dialog.setOpen()", 27, I18n.t("sample.modal.setOpen")),
        PageFamily.callLine("dialog.setClose()", 27, I18n.t("sample.modal.setClose")),
        PageFamily.callLine("dialog.setCancel()", 27, I18n.t("sample.modal.setCancel")),
        PageFamily.callLine("dialog.setOk(\"done\")", 27, I18n.t("sample.modal.setOk")),
        PageFamily.callLine("dialog.setMaximum()", 27, I18n.t("sample.modal.setMaximum"))
    ].join("\n")

    Column {
        spacing: 24

        // No mask: the buttons behind the open window stay within reach.
        KyModal {
            id: dialog

            objectName: "dialog"
            variant: "modal"
            title: I18n.t("sample.modal.windowTitle")
            maskless: true
            enableModalMaximize: true
            onClosed: (detail) => output.log(detail.event)

            Text {
                text: I18n.t("sample.modal.body")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.modal.contentTextEnabled
            }
        }
        Flow {
            width: 480
            spacing: 8

            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "dialog.setOpen()"
                onClicked: dialog.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "dialog.setClose()"
                onClicked: dialog.setClose()
            }
            MethodButton {
                objectName: "method-setCancel"
                members: ["setCancel"]
                text: "dialog.setCancel()"
                onClicked: dialog.setCancel()
            }
            MethodButton {
                objectName: "method-setOk"
                members: ["setOk"]
                text: "dialog.setOk(\"done\")"
                onClicked: dialog.setOk("done")
            }
            MethodButton {
                objectName: "method-setMaximum"
                members: ["setMaximum"]
                text: "dialog.setMaximum()"
                onClicked: dialog.setMaximum()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["dialog.open", dialog.open], ["dialog.maximized", dialog.maximized]]
        }
        ConsoleBox {
            id: output
        }
    }
}
