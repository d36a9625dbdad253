import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string text: I18n.t("sample.search")
        property bool icon: true
        property string variant: "default"
    }
    controls: [
        { name: "text", type: "text" },
        { name: "icon", type: "bool", label: "icon.source" },
        { name: "variant", type: "select", options: ["default", "primary", "secondary", "borderless"] }
    ]
    code: () => Snippet.qml("KyButton", {
        text: storyArgs.text,
        variant: PageFamily.unlessDefault(storyArgs.variant, "default"),
        "icon.source": PageFamily.whenOn(storyArgs.icon, Snippet.raw("Icons.inputSearch"))
    })

    KyButton {
        objectName: "subject"
        text: storyArgs.text
        variant: storyArgs.variant
        icon.source: storyArgs.icon ? Icons.inputSearch : ""
    }
}
