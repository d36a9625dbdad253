import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "CardCode.js" as CardCode

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property bool backdrop: true
    }
    controls: [
        { name: "backdrop", type: "bool" }
    ]
    code: () => Snippet.qml("KyCard", {
        width: 360,
        cardTitle: I18n.t("sample.report"),
        backdrop: storyArgs.backdrop
    }, CardCode.bodyLine(I18n.t("sample.cardBody")))

    // Room for the shadow, which falls outside the card's bounds.
    Item {
        width: 380
        height: card.height + 20

        KyCard {
            id: card

            objectName: "subject"
            x: 8
            y: 8
            width: 360
            cardTitle: I18n.t("sample.report")
            backdrop: storyArgs.backdrop

            CardBodyText {}
        }
    }
}
