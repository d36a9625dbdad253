import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    id: featureStory

    readonly property var fruit: ["apple", "banana", "cherry", "durian"]

    args: QtObject {
        id: storyArgs
        property int maxTagCount: 2
        property bool hide: true
    }
    controls: [
        { name: "maxTagCount", type: "number" },
        { name: "hide", type: "bool" }
    ]
    code: () => Snippet.qml("KySelect", {
        mode: "multiple",
        defaultValue: Snippet.raw("[\"apple\", \"banana\", \"cherry\"]"),
        maxTagCount: PageFamily.whenAbove(storyArgs.maxTagCount, 0),
        hide: PageFamily.whenTrue(storyArgs.hide)
    }, SelectCode.optionLines(featureStory.fruit, (value) => I18n.t("sample.fruit." + value)))

    KySelect {
        id: featureTarget0
        objectName: "subject"
        mode: "multiple"
        defaultValue: ["apple", "banana", "cherry"]
        maxTagCount: storyArgs.maxTagCount
        hide: storyArgs.hide
        Component.onCompleted: featureStory.registersFeature(featureTarget0, ["maxTagCount", "hide"])

        KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
        KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        KyOption { value: "durian"; label: I18n.t("sample.fruit.durian") }
    }
}
