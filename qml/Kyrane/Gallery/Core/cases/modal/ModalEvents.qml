import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    code: () => [
        "KyModal {",
        "    id: dialog",
        "    title: " + JSON.stringify(I18n.t("sample.modal.saveTitle")),
        "    closable: true",
        "    onClosed: (detail) => " + PageFamily.logExpr("sample.modal.detailLog", "detail.event", "detail.value"),
        "    footer: [",
        "        " + Snippet.qml("KyButton", { text: I18n.t("sample.modal.discard"),
                                              onClicked: Snippet.raw("dialog.setCancel(\"discard\")") }) + ",",
        "        " + Snippet.qml("KyButton", { text: I18n.t("sample.modal.save"), variant: "primary",
                                              onClicked: Snippet.raw("dialog.setOk(\"saved\")") }),
        "    ]",
        "    " + Snippet.qml("Text", { text: I18n.t("sample.modal.saveBody") }),
        "}",
        Snippet.qml("KyButton", { text: I18n.t("sample.modal.open"), onClicked: Snippet.raw("dialog.setOpen()") })
    ].join("\n")

    Column {
        spacing: 12

        KyModal {
            id: dialog

            objectName: "dialog"
            title: I18n.t("sample.modal.saveTitle")
            closable: true
            onClosed: (detail) => output.log(I18n.format("sample.modal.detailLog", String(detail.event), String(detail.value)))
            footer: [
                KyButton {
                    objectName: "discard"
                    text: I18n.t("sample.modal.discard")
                    onClicked: dialog.setCancel("discard")
                },
                KyButton {
                    objectName: "save"
                    text: I18n.t("sample.modal.save")
                    variant: "primary"
                    onClicked: dialog.setOk("saved")
                }
            ]

            Text {
                text: I18n.t("sample.modal.saveBody")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.modal.contentTextEnabled
            }
        }
        KyButton {
            objectName: "open"
            text: I18n.t("sample.modal.open")
            onClicked: dialog.setOpen()
        }
        ConsoleBox {
            id: output
        }
    }
}
