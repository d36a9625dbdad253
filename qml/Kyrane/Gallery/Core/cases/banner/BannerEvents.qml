import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyBannerMessage {",
        "    width: 520",
        "    variant: \"success\"",
        "    showIcon: true",
        "    closable: true",
        "    message: " + JSON.stringify(I18n.t("sample.banner.done")),
        "    onDismissed: " + PageFamily.consoleCall(I18n.t("sample.banner.dismissedLog"), []),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        Item {
            width: 520
            height: banner.visible ? banner.implicitHeight : 0

            KyBannerMessage {
                id: banner

                objectName: "banner"
                variant: "success"
                showIcon: true
                closable: true
                message: I18n.t("sample.banner.done")
                onDismissed: output.log(I18n.t("sample.banner.dismissedLog"))
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
