import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string variant: "info"
        property string header: I18n.t("sample.banner.maintenanceTitle")
        property string message: I18n.t("sample.banner.maintenanceBody")
        property bool showIcon: true
        property bool closable: true
    }
    controls: [
        { name: "variant", type: "select", options: ["info", "success", "warning", "error", "neutral"] },
        { name: "header", type: "text" },
        { name: "message", type: "text" },
        { name: "showIcon", type: "bool" },
        { name: "closable", type: "bool" }
    ]
    imports: [I18n.t("imports.banner.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.banner.overview")
    code: () => Snippet.qml("KyBannerMessage", {
        width: 520,
        variant: PageFamily.unlessDefault(storyArgs.variant, "info"),
        header: PageFamily.whenText(storyArgs.header),
        message: PageFamily.whenText(storyArgs.message),
        showIcon: PageFamily.whenTrue(storyArgs.showIcon),
        neutralIcon: PageFamily.whenOn(storyArgs.variant === "neutral" && storyArgs.showIcon, Snippet.raw("Icons.bannerInfo")),
        closable: PageFamily.whenTrue(storyArgs.closable),
        onDismissed: Snippet.raw(PageFamily.consoleCall(I18n.t("sample.banner.dismissedLog"), []))
    })

    Column {
        spacing: 12

        Item {
            width: 520
            height: banner.visible ? banner.implicitHeight : 0

            KyBannerMessage {
                id: banner

                objectName: "banner"
                variant: storyArgs.variant
                header: storyArgs.header
                message: storyArgs.message
                showIcon: storyArgs.showIcon
                closable: storyArgs.closable
                neutralIcon: Icons.bannerInfo
                onDismissed: output.log(I18n.t("sample.banner.dismissedLog"))
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
