import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyButton { text: " + JSON.stringify(I18n.t("sample.save")) + "; "
            + Snippet.qml("KyTooltip", { id: Snippet.raw("tip"), content: I18n.t("sample.tooltip.save"), trigger: "none" }) + " }",
        "",
        PageFamily.callLine("tip.setOpen()", 17, I18n.t("sample.tooltip.setOpen")),
        PageFamily.callLine("tip.setClose()", 17, I18n.t("sample.tooltip.setClose")),
        PageFamily.callLine("tip.close()", 17, I18n.t("sample.tooltip.close"))
    ].join("\n")

    Column {
        spacing: 24

        KyButton {
            objectName: "anchor"
            text: I18n.t("sample.save")

            KyTooltip {
                id: tip

                objectName: "tooltip"
                content: I18n.t("sample.tooltip.save")
                trigger: "none"
            }
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "tip.setOpen()"
                onClicked: tip.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "tip.setClose()"
                onClicked: tip.setClose()
            }
            MethodButton {
                objectName: "method-close"
                members: ["close"]
                text: "tip.close()"
                onClicked: tip.close()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["tip.isOpen", tip.isOpen]]
        }
    }
}
