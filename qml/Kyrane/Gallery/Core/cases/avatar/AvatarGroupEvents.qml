import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    code: () => [
        "KyAvatarGroup {",
        "    maxCount: 2; clickable: true",
        "    onSelected: (detail) => " + PageFamily.inlineConsoleCall(I18n.t("sample.avatarSelectedLog"), "detail.text"),
        "    " + Snippet.qml("KyAvatar", { text: I18n.t("sample.person"), variant: "purple" }),
        "    " + Snippet.qml("KyAvatar", { text: I18n.t("sample.person2"), variant: "blue" }),
        "    " + Snippet.qml("KyAvatar", { text: I18n.t("sample.person3"), variant: "green" }),
        "    " + Snippet.qml("KyAvatar", { text: I18n.t("sample.person4"), variant: "orange" }),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyAvatarGroup {
            objectName: "subject"
            maxCount: 2
            clickable: true
            onSelected: (detail) => output.log(I18n.format("sample.avatarSelectedLog", detail.text))

            KyAvatar {
                text: I18n.t("sample.person")
                variant: "purple"
            }
            KyAvatar {
                text: I18n.t("sample.person2")
                variant: "blue"
            }
            KyAvatar {
                text: I18n.t("sample.person3")
                variant: "green"
            }
            KyAvatar {
                text: I18n.t("sample.person4")
                variant: "orange"
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
