import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property real thickness: 3
        property string color: "#5a2a82"
    }
    controls: [
        { name: "thickness", type: "number" },
        { name: "color", type: "text" }
    ]
    code: () => Snippet.qml("KyDivider", {
        width: Snippet.raw("parent.width"),
        thickness: storyArgs.thickness,
        color: PageFamily.whenText(storyArgs.color)
    })

    Column {
        width: 320

        RuleText {
            text: I18n.t("sample.above")
        }
        KyDivider {
            id: featureTarget

            objectName: "subject"
            width: parent.width
            thickness: storyArgs.thickness
            color: storyArgs.color !== "" ? storyArgs.color : Theme.divider.horizontalBorderEnabled
            Component.onCompleted: featureStory.registersFeature(featureTarget, ["thickness", "color"])
        }
        RuleText {
            text: I18n.t("sample.below")
        }
    }
}
