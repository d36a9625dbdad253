import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property string members: Snippet.qml("KyAvatar", { text: I18n.t("sample.person"), variant: "purple" }) + "\n"
                                      + Snippet.qml("KyAvatar", { text: I18n.t("sample.person2"), variant: "blue" }) + "\n"
                                      + Snippet.qml("KyAvatar", { text: I18n.t("sample.person3"), variant: "green" })

    code: () => [
        Snippet.qml("KyAvatarGroup", {}, story.members),
        Snippet.qml("KyAvatarGroup", { variant: "grid" }, story.members)
    ].join("\n")

    component Members: KyAvatarGroup {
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
    }

    Column {
        spacing: 16

        Members {
            objectName: "stack"
        }
        Members {
            objectName: "grid"
            variant: "grid"
        }
    }
}
