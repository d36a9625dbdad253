import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "CardCode.js" as CardCode

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property bool showCover: true
    }
    controls: [
        { name: "showCover", type: "bool" }
    ]
    code: () => [
        "KyCard {",
        "    width: 360; cardTitle: " + JSON.stringify(I18n.t("sample.report")) + "; showCover: " + storyArgs.showCover,
        "    cover: Rectangle { width: parent ? parent.width : 0; height: 96; color: Theme.semantic.backgroundBrandDefault }",
        "    " + CardCode.bodyLine(I18n.t("sample.cardBody"), "parent ? parent.width : 0"),
        "}"
    ].join("\n")

    KyCard {
        id: featureTarget

        objectName: "subject"
        width: 360
        cardTitle: I18n.t("sample.report")
        showCover: storyArgs.showCover
        cover: Rectangle {
            width: parent ? parent.width : 0
            height: 96
            color: Theme.semantic.backgroundBrandDefault
        }
        Component.onCompleted: featureStory.registersFeature(featureTarget, ["cover", "showCover"])

        CardBodyText {}
    }
}
