import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    component Body: Text {
        padding: 12
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textDefault
    }

    function tabLine(key, extra) {
        return Snippet.qml("KyTab", Object.assign({ tabkey: key, text: I18n.t("sample.tabs." + key) }, extra || {}))
    }

    function panelLine(key) {
        return "KyTabContent { name: " + JSON.stringify(key) + "; "
                + Snippet.qml("Text", { text: I18n.t("sample.tabs." + key + "Body") }) + " }"
    }

    args: QtObject {
        id: storyArgs

        property string type: "line"
        property string size: "medium"
        property string position: "top"
        property string align: "left"
        property string padding: "none"
        property bool disabled: false
        property bool addNewTab: false
    }
    controls: [
        { name: "type", type: "select", options: ["line", "card"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "position", type: "select", options: ["top", "bottom", "left", "right"] },
        { name: "align", type: "select", options: ["left", "center"] },
        { name: "padding", type: "select", options: ["none", "small", "medium", "large"] },
        { name: "disabled", type: "bool" },
        { name: "addNewTab", type: "bool" }
    ]
    imports: [I18n.t("imports.tabs.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.tabs.overview")
    code: () => Snippet.qml("KyTabGroup", {
        width: 480,
        height: 180,
        type: PageFamily.unlessDefault(storyArgs.type, "line"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        position: PageFamily.unlessDefault(storyArgs.position, "top"),
        align: PageFamily.unlessDefault(storyArgs.align, "left"),
        padding: PageFamily.unlessDefault(storyArgs.padding, "none"),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        addNewTab: PageFamily.whenTrue(storyArgs.addNewTab),
        onSelected: Snippet.raw("(detail) => console.log(detail.tabkey)")
    }, [
        story.tabLine("overview"),
        story.tabLine("activity"),
        story.tabLine("settings", { disabled: true }),
        story.panelLine("overview"),
        story.panelLine("activity"),
        story.panelLine("settings")
    ].join("\n"))

    Column {
        spacing: 12

        KyTabGroup {
            objectName: "subject"
            width: 480
            height: 180
            type: storyArgs.type
            size: storyArgs.size
            position: storyArgs.position
            align: storyArgs.align
            padding: storyArgs.padding
            disabled: storyArgs.disabled
            addNewTab: storyArgs.addNewTab
            onSelected: (detail) => output.log(detail.tabkey)

            KyTab { tabkey: "overview"; text: I18n.t("sample.tabs.overview") }
            KyTab { tabkey: "activity"; text: I18n.t("sample.tabs.activity") }
            KyTab { tabkey: "settings"; text: I18n.t("sample.tabs.settings"); disabled: true }
            KyTabContent { name: "overview"; Body { text: I18n.t("sample.tabs.overviewBody") } }
            KyTabContent { name: "activity"; Body { text: I18n.t("sample.tabs.activityBody") } }
            KyTabContent { name: "settings"; Body { text: I18n.t("sample.tabs.settingsBody") } }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
