import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyBannerMessage {",
        "    width: 520",
        "    variant: \"warning\"",
        "    showIcon: true",
        "    header: " + JSON.stringify(I18n.t("sample.banner.maintenanceTitle")),
        "    message: " + JSON.stringify(I18n.t("sample.banner.maintenanceBody")),
        "    footer: [",
        "        KyButton { text: " + JSON.stringify(I18n.t("sample.banner.learnMore")) + "; size: \"small\" },",
        "        KyButton { text: " + JSON.stringify(I18n.t("sample.banner.remindLater"))
            + "; variant: \"borderless\"; size: \"small\" }",
        "    ]",
        "    content: Text { text: " + JSON.stringify(I18n.t("sample.banner.detail")) + " }",
        "}"
    ].join("\n")

    Item {
        width: 520
        height: banner.implicitHeight

        KyBannerMessage {
            id: banner

            objectName: "banner"
            variant: "warning"
            showIcon: true
            header: I18n.t("sample.banner.maintenanceTitle")
            message: I18n.t("sample.banner.maintenanceBody")
            footer: [
                KyButton {
                    text: I18n.t("sample.banner.learnMore")
                    size: "small"
                },
                KyButton {
                    text: I18n.t("sample.banner.remindLater")
                    variant: "borderless"
                    size: "small"
                }
            ]
            Component.onCompleted: featureStory.registersFeature(banner, ["content", "footer"])

            Text {
                width: parent ? parent.width : 0
                text: I18n.t("sample.banner.detail")
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: banner.textColor
            }
        }
    }
}
