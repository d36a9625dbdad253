import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "CardCode.js" as CardCode

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property bool collapsible: true
        property bool active: true
    }
    controls: [
        { name: "collapsible", type: "bool" },
        { name: "active", type: "bool" }
    ]
    code: () => Snippet.qml("KyCard", {
        width: 360,
        cardTitle: I18n.t("sample.report"),
        collapsible: storyArgs.collapsible,
        active: PageFamily.whenFalse(storyArgs.active)
    }, CardCode.bodyLine(I18n.t("sample.cardBody")))

    KyCard {
        id: featureTarget

        objectName: "subject"
        width: 360
        cardTitle: I18n.t("sample.report")
        collapsible: storyArgs.collapsible
        active: storyArgs.active
        onToggled: (active) => { storyArgs.active = active }
        Component.onCompleted: featureStory.registersFeature(featureTarget, ["collapsible", "active"])

        CardBodyText {}
    }
}
