import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyBannerMessage { id: banner; width: 520; variant: \"info\"; showIcon: true; message: "
            + JSON.stringify(I18n.t("sample.banner.maintenanceBody")) + "; onDismissed: "
            + PageFamily.consoleCall(I18n.t("sample.banner.dismissedLog"), []) + " }",
        "",
        PageFamily.callLine("banner.removeBanner()", 0, I18n.t("sample.banner.removeBanner")),
        PageFamily.callLine("banner.visible = true", 0, I18n.t("sample.banner.showAgain"))
    ].join("\n")

    Column {
        spacing: 24

        // The banner's room stays while it is hidden, so the buttons do not move.
        Item {
            width: 520
            height: banner.implicitHeight

            KyBannerMessage {
                id: banner

                objectName: "banner"
                variant: "info"
                showIcon: true
                message: I18n.t("sample.banner.maintenanceBody")
                onDismissed: output.log(I18n.t("sample.banner.dismissedLog"))
            }
        }
        Row {
            spacing: 8

            KyButton {
                objectName: "method-removeBanner"
                variant: "secondary"
                size: "small"
                text: "banner.removeBanner()"
                onClicked: banner.removeBanner()
            }
            KyButton {
                objectName: "method-show"
                variant: "secondary"
                size: "small"
                text: "banner.visible = true"
                onClicked: banner.visible = true
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
