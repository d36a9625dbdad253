import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyToastItem { open: true; variant: \"success\"; title: " + JSON.stringify(I18n.t("sample.toast.success"))
            + "; message: " + JSON.stringify(I18n.t("sample.toast.successBody")) + "; closable: true }",
        "KyToastItem { open: true; variant: \"error\"; title: " + JSON.stringify(I18n.t("sample.toast.error"))
            + "; message: " + JSON.stringify(I18n.t("sample.toast.errorBody")) + "; closable: true }",
        "KyToastItem { open: true; variant: \"info\"; title: " + JSON.stringify(I18n.t("sample.toast.info"))
            + "; message: " + JSON.stringify(I18n.t("sample.toast.infoBody")) + " }",
        "KyToastItem { open: true; variant: \"warning\"; title: " + JSON.stringify(I18n.t("sample.toast.warning"))
            + "; message: " + JSON.stringify(I18n.t("sample.toast.warningBody")) + "; footer: Text { text: "
            + JSON.stringify(I18n.t("sample.toast.footerTime")) + " } }",
        "KyToastItem { open: true; variant: \"neutral\"; title: " + JSON.stringify(I18n.t("sample.toast.neutral"))
            + "; message: " + JSON.stringify(I18n.t("sample.toast.neutralBody"))
            + "; icon: KyIcon { source: Icons.toastInfo; size: \"xxlarge\" } }"
    ].join("\n")

    // The cards draw in the window overlay, so a card leaves the screen by its
    // `open` as well: its `visible` alone would leave it showing.
    Column {
        spacing: 12

        KyToastItem {
            id: successCard

            objectName: "card-success"
            readonly property bool included: featureStory.includesFeature(["variant", "closable"])
            visible: successCard.included
            open: successCard.included
            variant: "success"
            title: I18n.t("sample.toast.success")
            message: I18n.t("sample.toast.successBody")
            closable: true
            Component.onCompleted: featureStory.registersFeature(successCard, ["variant", "closable"])
        }
        KyToastItem {
            id: errorCard

            objectName: "card-error"
            readonly property bool included: featureStory.includesFeature(["variant", "closable"])
            visible: errorCard.included
            open: errorCard.included
            variant: "error"
            title: I18n.t("sample.toast.error")
            message: I18n.t("sample.toast.errorBody")
            closable: true
            Component.onCompleted: featureStory.registersFeature(errorCard, ["variant", "closable"])
        }
        KyToastItem {
            id: infoCard

            objectName: "card-info"
            readonly property bool included: featureStory.includesFeature(["variant"])
            visible: infoCard.included
            open: infoCard.included
            variant: "info"
            title: I18n.t("sample.toast.info")
            message: I18n.t("sample.toast.infoBody")
            Component.onCompleted: featureStory.registersFeature(infoCard, ["variant"])
        }
        KyToastItem {
            id: warningCard

            objectName: "card-warning"
            readonly property bool included: featureStory.includesFeature(["variant", "footer"])
            visible: warningCard.included
            open: warningCard.included
            variant: "warning"
            title: I18n.t("sample.toast.warning")
            message: I18n.t("sample.toast.warningBody")
            footer: Text {
                text: I18n.t("sample.toast.footerTime")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.toast.timestampTextEnabled
            }
            Component.onCompleted: featureStory.registersFeature(warningCard, ["variant", "footer"])
        }
        KyToastItem {
            id: neutralCard

            objectName: "card-neutral"
            readonly property bool included: featureStory.includesFeature(["variant", "icon"])
            visible: neutralCard.included
            open: neutralCard.included
            variant: "neutral"
            title: I18n.t("sample.toast.neutral")
            message: I18n.t("sample.toast.neutralBody")
            icon: KyIcon {
                anchors.centerIn: parent
                source: Icons.toastInfo
                size: "xxlarge"
            }
            Component.onCompleted: featureStory.registersFeature(neutralCard, ["variant", "icon"])
        }
        Text {
            text: I18n.t("sample.toast.cornerNote")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.semantic.textSubtle
        }
    }
}
