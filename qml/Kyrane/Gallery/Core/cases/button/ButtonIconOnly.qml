import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property bool iconOnly: true
        property string tooltip: I18n.t("sample.close")
        property string size: "medium"
    }
    controls: [
        { name: "iconOnly", type: "bool" },
        { name: "tooltip", type: "text" },
        { name: "size", type: "select", options: ["small", "medium", "large"] }
    ]
    code: () => Snippet.qml("KyButton", {
        text: I18n.t("sample.close"),
        iconOnly: storyArgs.iconOnly,
        tooltip: PageFamily.whenText(storyArgs.tooltip),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        "icon.source": Snippet.raw("Icons.modalClose")
    })

    KyButton {
        objectName: "subject"
        text: I18n.t("sample.close")
        iconOnly: storyArgs.iconOnly
        tooltip: storyArgs.tooltip
        size: storyArgs.size
        icon.source: Icons.modalClose
    }
}
