import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyButton { text: " + JSON.stringify(I18n.t("sample.popover.profile"))
            + "; KyPopover { id: profile; trigger: \"none\"; arrow: true; Text { text: "
            + JSON.stringify(I18n.t("sample.person")) + " } } }",
        "",
        PageFamily.callLine("profile.setOpen()", 21, I18n.t("sample.tooltip.setOpen")),
        PageFamily.callLine("profile.setClose()", 21, I18n.t("sample.tooltip.setClose"))
    ].join("\n")

    Column {
        spacing: 24

        KyButton {
            objectName: "anchor"
            text: I18n.t("sample.popover.profile")

            KyPopover {
                id: profile

                objectName: "popover"
                trigger: "none"
                arrow: true

                Text {
                    text: I18n.t("sample.person")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.popover.textEnabled
                }
            }
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "profile.setOpen()"
                onClicked: profile.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "profile.setClose()"
                onClicked: profile.setClose()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["profile.isOpen", profile.isOpen]]
        }
    }
}
