import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string variant: "default"
    }
    controls: [
        { name: "variant", type: "select", options: ["default", "primary", "secondary", "borderless"] }
    ]
    code: () => Snippet.qml("KyButton", {
        text: I18n.t("sample.button"),
        variant: storyArgs.variant
    })

    KyButton {
        objectName: "subject"
        text: I18n.t("sample.button")
        variant: storyArgs.variant
    }
}
