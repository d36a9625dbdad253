import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "CardCode.js" as CardCode

Story {
    id: featureStory

    code: () => [
        "KyCard {",
        "    width: 360",
        "    header: Row {",
        "        spacing: 6",
        "        KyAvatar { text: " + JSON.stringify(I18n.t("sample.person")) + "; size: \"small\"; variant: \"purple\" }",
        "        Text { anchors.verticalCenter: parent.verticalCenter; text: " + JSON.stringify(I18n.t("sample.person"))
            + "; font.weight: Font.Bold }",
        "    }",
        "    headerActions: KyButton { text: " + JSON.stringify(I18n.t("sample.share"))
            + "; size: \"small\"; variant: \"borderless\" }",
        "    " + CardCode.bodyLine(I18n.t("sample.cardBody")),
        "}"
    ].join("\n")

    KyCard {
        id: featureTarget

        objectName: "subject"
        width: 360
        header: Row {
            spacing: 6

            KyAvatar {
                text: I18n.t("sample.person")
                size: "small"
                variant: "purple"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.person")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
                color: Theme.card.headerTextEnabled
            }
        }
        headerActions: KyButton {
            objectName: "share"
            text: I18n.t("sample.share")
            size: "small"
            variant: "borderless"
        }
        Component.onCompleted: featureStory.registersFeature(featureTarget, ["header", "headerActions"])

        CardBodyText {}
    }
}
