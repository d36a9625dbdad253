import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property bool disabled: true
        property string variant: "default"
    }
    controls: [
        { name: "disabled", type: "bool" },
        { name: "variant", type: "select", options: ["default", "primary", "secondary", "borderless"] }
    ]
    code: () => Snippet.qml("KyButton", {
        text: I18n.t("sample.button"),
        variant: PageFamily.unlessDefault(storyArgs.variant, "default"),
        disabled: storyArgs.disabled
    })

    KyButton {
        objectName: "subject"
        text: I18n.t("sample.button")
        variant: storyArgs.variant
        disabled: storyArgs.disabled
    }
}
