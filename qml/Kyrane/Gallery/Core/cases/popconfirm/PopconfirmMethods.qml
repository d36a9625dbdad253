import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyButton { text: " + JSON.stringify(I18n.t("sample.popconfirm.delete"))
            + "; KyPopconfirm { id: confirm; trigger: \"none\"; arrow: true; onSelected: (choice) => console.log(choice); Text { text: "
            + JSON.stringify(I18n.t("sample.popconfirm.question")) + " } } }",
        "",
        PageFamily.callLine("confirm.setOpen()", 23, I18n.t("sample.tooltip.setOpen")),
        PageFamily.callLine("confirm.setClose()", 23, I18n.t("sample.tooltip.setClose")),
        PageFamily.callLine("confirm.okClick()", 23, I18n.t("sample.popconfirm.okClick")),
        PageFamily.callLine("confirm.cancelClick()", 23, I18n.t("sample.popconfirm.cancelClick"))
    ].join("\n")

    Column {
        spacing: 24

        KyButton {
            objectName: "anchor"
            text: I18n.t("sample.popconfirm.delete")

            KyPopconfirm {
                id: confirm

                objectName: "popconfirm"
                trigger: "none"
                arrow: true
                onSelected: (choice) => output.log(choice)

                Text {
                    text: I18n.t("sample.popconfirm.question")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.popconfirm.textEnabled
                }
            }
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "confirm.setOpen()"
                onClicked: confirm.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "confirm.setClose()"
                onClicked: confirm.setClose()
            }
            MethodButton {
                objectName: "method-okClick"
                members: ["okClick"]
                text: "confirm.okClick()"
                onClicked: confirm.okClick()
            }
            MethodButton {
                objectName: "method-cancelClick"
                members: ["cancelClick"]
                text: "confirm.cancelClick()"
                onClicked: confirm.cancelClick()
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
