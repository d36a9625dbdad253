import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "RadioCode.js" as RadioCode

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property string variant: "outlined"
        property string size: "medium"
        property string position: "horizontal"
    }
    controls: [
        { name: "variant", type: "select", options: ["outlined", "solid"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "position", type: "select", options: ["horizontal", "vertical"] }
    ]
    code: () => Snippet.qml("KyRadioGroup", {
        defaultValue: "week",
        variant: PageFamily.unlessDefault(storyArgs.variant, "outlined"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        position: PageFamily.unlessDefault(storyArgs.position, "horizontal")
    }, RadioCode.choiceLines("KyRadioButton", ["day", "week", "month"], (value) => I18n.t("sample." + value)))

    KyRadioGroup {
        id: featureTarget0
        objectName: "subject"
        defaultValue: "week"
        variant: storyArgs.variant
        size: storyArgs.size
        position: storyArgs.position
        Component.onCompleted: featureStory.registersFeature(featureTarget0, ["variant", "size", "position"])

        KyRadioButton { value: "day"; text: I18n.t("sample.day") }
        KyRadioButton { value: "week"; text: I18n.t("sample.week") }
        KyRadioButton { value: "month"; text: I18n.t("sample.month") }
    }
}
