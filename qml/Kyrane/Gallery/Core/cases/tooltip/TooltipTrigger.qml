import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KyButton", { text: "hover" },
                    Snippet.qml("KyTooltip", { content: I18n.t("sample.tooltip.hover") })),
        Snippet.qml("KyButton", { text: "click" },
                    Snippet.qml("KyTooltip", { content: I18n.t("sample.tooltip.click"), trigger: "click" })),
        Snippet.qml("KyInput", { placeholder: "focus" },
                    Snippet.qml("KyTooltip", { content: I18n.t("sample.tooltip.focus"), trigger: "focus", position: "bottom" })),
        Snippet.qml("KyButton", { id: Snippet.raw("manual"), text: "none" },
                    Snippet.qml("KyTooltip", { id: Snippet.raw("tip"), content: I18n.t("sample.tooltip.none"), trigger: "none" })),
        "",
        PageFamily.callLine("tip.setOpen()", 16, I18n.t("sample.tooltip.setOpen"))
    ].join("\n")

    Column {
        spacing: 16

        Row {
            spacing: 16

            KyButton {
                objectName: "anchor-hover"
                text: "hover"

                KyTooltip {
                    objectName: "tooltip-hover"
                    content: I18n.t("sample.tooltip.hover")
                }
            }
            KyButton {
                objectName: "anchor-click"
                text: "click"

                KyTooltip {
                    objectName: "tooltip-click"
                    content: I18n.t("sample.tooltip.click")
                    trigger: "click"
                }
            }
            KyInput {
                objectName: "anchor-focus"
                width: 140
                placeholder: "focus"

                KyTooltip {
                    objectName: "tooltip-focus"
                    content: I18n.t("sample.tooltip.focus")
                    trigger: "focus"
                    position: "bottom"
                }
            }
            KyButton {
                id: manual

                objectName: "anchor-none"
                text: "none"

                KyTooltip {
                    id: tip

                    objectName: "tooltip-none"
                    content: I18n.t("sample.tooltip.none")
                    trigger: "none"
                }
            }
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-setOpen"
                text: "tip.setOpen()"
                onClicked: tip.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                text: "tip.setClose()"
                onClicked: tip.setClose()
            }
        }
    }
}
