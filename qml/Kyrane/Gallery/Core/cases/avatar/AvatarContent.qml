import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        featureStory.includesFeature("image")
            ? Snippet.qml("KyAvatar", { image: Snippet.raw("Qt.resolvedUrl(\"portrait.svg\")"), text: I18n.t("sample.person") }) : "",
        "KyAvatar { icon: Icons.globalHeaderBell; variant: \"blue\" }",
        "KyAvatar { letter: \"k\"; variant: \"green\" }",
        Snippet.qml("KyAvatar", { text: I18n.t("sample.person2"), variant: "orange" })
    ].join("\n")

    Row {
        spacing: 12

        KyAvatar {
            id: featureTarget0

            objectName: "photo"
            visible: featureStory.includesFeature(["image"])
            image: Qt.resolvedUrl("portrait.svg")
            text: I18n.t("sample.person")
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["image"])
        }
        KyAvatar {
            id: featureTarget1

            objectName: "glyph"
            visible: featureStory.includesFeature(["icon"])
            icon: Icons.globalHeaderBell
            variant: "blue"
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["icon"])
        }
        KyAvatar {
            id: featureTarget2

            objectName: "letter"
            visible: featureStory.includesFeature(["letter"])
            letter: "k"
            variant: "green"
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["letter"])
        }
        KyAvatar {
            id: featureTarget3

            objectName: "initials"
            visible: featureStory.includesFeature(["text"])
            text: I18n.t("sample.person2")
            variant: "orange"
            Component.onCompleted: featureStory.registersFeature(featureTarget3, ["text"])
        }
    }
}
