import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    // The three buttons as every code text of this folder prints them.
    readonly property string buttonLines: {
        const keys = ["sample.day", "sample.week", "sample.month"]
        return keys.map(key => "KyButton { text: " + JSON.stringify(I18n.t(key)) + " }").join("\n")
    }

    args: QtObject {
        id: storyArgs

        property string variant: "secondary"
        property string size: "medium"
        property bool vertical: false
    }
    controls: [
        { name: "variant", type: "select", options: ["default", "primary", "secondary", "borderless"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "vertical", type: "bool" }
    ]
    imports: [I18n.t("imports.buttonGroup.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.buttonGroup.overview")
    code: () => Snippet.qml("KyButtonGroup", {
        variant: PageFamily.unlessDefault(storyArgs.variant, "default"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        vertical: PageFamily.whenTrue(storyArgs.vertical)
    }, story.buttonLines)

    KyButtonGroup {
        objectName: "group"
        variant: storyArgs.variant
        size: storyArgs.size
        vertical: storyArgs.vertical

        KyButton {
            objectName: "day"
            text: I18n.t("sample.day")
        }
        KyButton {
            objectName: "week"
            text: I18n.t("sample.week")
        }
        KyButton {
            objectName: "month"
            text: I18n.t("sample.month")
        }
    }
}
