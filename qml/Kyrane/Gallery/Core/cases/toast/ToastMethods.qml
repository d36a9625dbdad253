import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyToast { id: toaster; duration: 0 }",
        "",
        PageFamily.callLine("toaster.createToast(\"warning\", { header: " + JSON.stringify(I18n.t("sample.toast.warning"))
                            + ", body: " + JSON.stringify(I18n.t("sample.toast.warningBody")) + ", closable: true })",
                            0, I18n.t("sample.toast.createToast")),
        PageFamily.callLine("toaster.closeToast(toaster.toasts[toaster.toasts.length - 1])", 0,
                            I18n.t("sample.toast.closeToast")),
        PageFamily.callLine("toaster.closeAll()", 64, I18n.t("sample.toast.closeAll"))
    ].join("\n")

    Column {
        spacing: 24

        KyToast {
            id: toaster

            objectName: "toaster"
            duration: 0
        }
        Flow {
            width: 520
            spacing: 8

            MethodButton {
                objectName: "method-createToast"
                members: ["createToast"]
                text: "toaster.createToast(\"warning\", …)"
                onClicked: toaster.createToast("warning", {
                    header: I18n.t("sample.toast.warning"),
                    body: I18n.t("sample.toast.warningBody"),
                    closable: true
                })
            }
            MethodButton {
                objectName: "method-closeToast"
                members: ["closeToast"]
                text: "toaster.closeToast(…)"
                onClicked: toaster.closeToast(toaster.toasts[toaster.toasts.length - 1])
            }
            MethodButton {
                objectName: "method-closeAll"
                members: ["closeAll"]
                text: "toaster.closeAll()"
                onClicked: toaster.closeAll()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["toaster.toasts.length", toaster.toasts.length]]
        }
    }
}
