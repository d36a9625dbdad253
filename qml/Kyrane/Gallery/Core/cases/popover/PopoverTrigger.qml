import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KyButton", { text: "hover" },
                    Snippet.qml("KyPopover", {}, "Text { text: " + JSON.stringify(I18n.t("sample.tooltip.hover")) + " }")),
        Snippet.qml("KyButton", { text: "click" },
                    Snippet.qml("KyPopover", { trigger: "click" }, "Text { text: " + JSON.stringify(I18n.t("sample.tooltip.click")) + " }")),
        Snippet.qml("KyInput", { placeholder: "focus" },
                    Snippet.qml("KyPopover", { trigger: "focus" }, "Text { text: " + JSON.stringify(I18n.t("sample.tooltip.focus")) + " }"))
    ].join("\n")

    Row {
        spacing: 16

        KyButton {
            objectName: "anchor-hover"
            text: "hover"

            KyPopover {
                objectName: "popover-hover"

                Text {
                    text: I18n.t("sample.tooltip.hover")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.popover.textEnabled
                }
            }
        }
        KyButton {
            objectName: "anchor-click"
            text: "click"

            KyPopover {
                objectName: "popover-click"
                trigger: "click"

                Text {
                    text: I18n.t("sample.tooltip.click")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.popover.textEnabled
                }
            }
        }
        KyInput {
            objectName: "anchor-focus"
            width: 140
            placeholder: "focus"

            KyPopover {
                objectName: "popover-focus"
                trigger: "focus"

                Text {
                    text: I18n.t("sample.tooltip.focus")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.popover.textEnabled
                }
            }
        }
    }
}
