import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string text: I18n.t("sample.save")
        property string variant: "primary"
        property string size: "medium"
        property bool disabled: false
        property bool loading: false
        property bool icon: false
        property bool iconOnly: false
        property string tooltip: ""
    }
    controls: [
        { name: "text", type: "text" },
        { name: "variant", type: "select", options: ["default", "primary", "secondary", "borderless"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "disabled", type: "bool" },
        { name: "loading", type: "bool" },
        { name: "icon", type: "bool", label: "icon.source" },
        { name: "iconOnly", type: "bool" },
        { name: "tooltip", type: "text" }
    ]
    code: () => Snippet.qml("KyButton", {
        text: storyArgs.text,
        variant: PageFamily.unlessDefault(storyArgs.variant, "default"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        loading: PageFamily.whenTrue(storyArgs.loading),
        "icon.source": PageFamily.whenOn(storyArgs.icon, Snippet.raw("Icons.inputSearch")),
        iconOnly: PageFamily.whenTrue(storyArgs.iconOnly),
        tooltip: PageFamily.whenText(storyArgs.tooltip)
    })
    imports: [I18n.t("imports.button.only"), I18n.t("imports.button.all")]
    docs: I18n.t("docs.button.overview")

    KyButton {
        objectName: "subject"
        text: storyArgs.text
        variant: storyArgs.variant
        size: storyArgs.size
        disabled: storyArgs.disabled
        loading: storyArgs.loading
        icon.source: storyArgs.icon ? Icons.inputSearch : ""
        iconOnly: storyArgs.iconOnly
        tooltip: storyArgs.tooltip
    }
}
