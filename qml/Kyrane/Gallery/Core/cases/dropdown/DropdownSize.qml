import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyDropdown", { title: I18n.t("sample.action"), size: "small" }, featureStory.itemLine),
        Snippet.qml("KyDropdown", { title: I18n.t("sample.action") }, featureStory.itemLine),
        Snippet.qml("KyDropdown", { title: I18n.t("sample.action"), size: "large" }, featureStory.itemLine),
        Snippet.qml("KyDropdown", { title: I18n.t("sample.action"), borderless: true }, featureStory.itemLine)
    ].join("\n")

    readonly property string itemLine: "KyButton { text: \"…\"; variant: \"borderless\" }"

    Row {
        spacing: 16

        KyDropdown {
            id: featureTarget0
            objectName: "sample-small"
            title: I18n.t("sample.action")
            size: "small"
            visible: featureStory.includesFeature(["size"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["size"])

            KyButton { width: 140; variant: "borderless"; text: "…" }
        }
        KyDropdown {
            objectName: "sample-medium"
            title: I18n.t("sample.action")

            KyButton { width: 140; variant: "borderless"; text: "…" }
        }
        KyDropdown {
            id: featureTarget1
            objectName: "sample-large"
            title: I18n.t("sample.action")
            size: "large"
            visible: featureStory.includesFeature(["size"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["size"])

            KyButton { width: 140; variant: "borderless"; text: "…" }
        }
        KyDropdown {
            id: featureTarget2
            objectName: "sample-borderless"
            title: I18n.t("sample.action")
            borderless: true
            visible: featureStory.includesFeature(["borderless"])
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["borderless"])

            KyButton { width: 140; variant: "borderless"; text: "…" }
        }
    }
}
