pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var keys: ["overview", "activity", "settings", "members", "billing", "history"]

    args: QtObject {
        id: storyArgs

        property int width: 320
    }
    controls: [
        { name: "width", type: "number" }
    ]
    code: () => ["KyTabGroup {", "    width: " + storyArgs.width, "    height: 140"]
        .concat(story.keys.map(key => "    " + Snippet.qml("KyTab", { tabkey: key, text: I18n.t("sample.tabs." + key) })))
        .concat(["    KyTabContent { name: \"overview\"; " + Snippet.qml("Text", { text: I18n.t("sample.tabs.overviewBody") }) + " }", "}"])
        .join("\n")

    KyTabGroup {
        objectName: "subject"
        width: storyArgs.width
        height: 140

        Repeater {
            model: story.keys

            KyTab {
                required property string modelData

                tabkey: modelData
                text: I18n.t("sample.tabs." + modelData)
            }
        }
        KyTabContent {
            name: "overview"

            Text {
                padding: 12
                text: I18n.t("sample.tabs.overviewBody")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.semantic.textDefault
            }
        }
    }
}
