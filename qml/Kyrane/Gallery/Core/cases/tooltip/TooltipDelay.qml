import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyButton", { text: I18n.t("sample.tooltip.slow") }, Snippet.qml("KyTooltip", {
            content: I18n.t("sample.tooltip.slowText"),
            opendelay: 500,
            closedelay: 300
        })),
        Snippet.qml("KyButton", { text: I18n.t("sample.tooltip.long") }, Snippet.qml("KyTooltip", {
            content: I18n.t("sample.paragraph"),
            maxWidth: 220
        })),
        Snippet.qml("KyButton", { text: I18n.t("sample.tooltip.plain") }, Snippet.qml("KyTooltip", {
            content: I18n.t("sample.tooltip.plainText"),
            hideArrow: true,
            animation: "fade",
            animationSpeed: "slow"
        }))
    ].join("\n")

    Row {
        spacing: 16

        KyButton {
            objectName: "anchor-slow"
            text: I18n.t("sample.tooltip.slow")

            KyTooltip {
                id: featureTarget0

                objectName: "tooltip-slow"
                content: I18n.t("sample.tooltip.slowText")
                opendelay: 500
                closedelay: 300
                Component.onCompleted: featureStory.registersFeature(featureTarget0, ["opendelay", "closedelay"])
            }
        }
        KyButton {
            objectName: "anchor-long"
            text: I18n.t("sample.tooltip.long")

            KyTooltip {
                id: featureTarget1

                objectName: "tooltip-long"
                content: I18n.t("sample.paragraph")
                maxWidth: 220
                Component.onCompleted: featureStory.registersFeature(featureTarget1, ["maxWidth"])
            }
        }
        KyButton {
            objectName: "anchor-plain"
            text: I18n.t("sample.tooltip.plain")

            KyTooltip {
                id: featureTarget2

                objectName: "tooltip-plain"
                content: I18n.t("sample.tooltip.plainText")
                hideArrow: true
                animation: "fade"
                animationSpeed: "slow"
                Component.onCompleted: featureStory.registersFeature(featureTarget2, ["hideArrow", "animation"])
            }
        }
    }
}
