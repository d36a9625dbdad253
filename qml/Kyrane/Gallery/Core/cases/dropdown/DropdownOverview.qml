import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    // Each item's catalog key and the value it reports.
    readonly property var items: [["sample.dropdown.edit", "edit"], ["sample.dropdown.duplicate", "duplicate"],
                                  ["sample.dropdown.remove", "remove"]]

    args: QtObject {
        id: storyArgs
        property string title: I18n.t("sample.action")
        property string size: "medium"
        property bool borderless: false
        property bool disabled: false
        property string position: "bottomLeft"
        property string trigger: "click"
        property string tooltip: ""
    }
    controls: [
        { name: "title", type: "text" },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "borderless", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "position", type: "select", options: ["bottomLeft", "bottomRight", "topLeft", "topRight"] },
        { name: "trigger", type: "select", options: ["click", "hover"] },
        { name: "tooltip", type: "text" }
    ]
    code: () => Snippet.qml("KyDropdown", {
        id: Snippet.raw("actions"),
        title: storyArgs.title,
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        borderless: PageFamily.whenTrue(storyArgs.borderless),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        position: PageFamily.unlessDefault(storyArgs.position, "bottomLeft"),
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "click"),
        tooltip: PageFamily.whenText(storyArgs.tooltip),
        onSelected: Snippet.raw("(detail) => console.log(detail)")
    }, ["Column {"].concat(story.items.map(item => "    KyButton { text: " + JSON.stringify(I18n.t(item[0]))
                                                     + "; variant: \"borderless\"; fullWidth: true; onClicked: actions.select("
                                                     + JSON.stringify(item[1]) + ") }"), ["}"]).join("\n"))
    imports: [I18n.t("imports.dropdown.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.dropdown.overview")

    Column {
        spacing: 12

        KyDropdown {
            id: actions

            objectName: "subject"
            title: storyArgs.title
            size: storyArgs.size
            borderless: storyArgs.borderless
            disabled: storyArgs.disabled
            position: storyArgs.position
            trigger: storyArgs.trigger
            tooltip: storyArgs.tooltip
            onSelected: (detail) => output.log(detail)

            Column {
                KyButton { objectName: "item-edit"; width: 140; variant: "borderless"; text: I18n.t("sample.dropdown.edit"); onClicked: actions.select("edit") }
                KyButton { objectName: "item-duplicate"; width: 140; variant: "borderless"; text: I18n.t("sample.dropdown.duplicate"); onClicked: actions.select("duplicate") }
                KyButton { objectName: "item-remove"; width: 140; variant: "borderless"; text: I18n.t("sample.dropdown.remove"); onClicked: actions.select("remove") }
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
