import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property int windowWidth: 420
        property int windowHeight: 260
        property bool enableModalMaximize: true
    }
    controls: [
        { name: "windowWidth", type: "number" },
        { name: "windowHeight", type: "number" },
        { name: "enableModalMaximize", type: "bool" }
    ]
    code: () => [
        Snippet.qml("KyModal", {
            id: Snippet.raw("settings"),
            variant: "modal",
            title: I18n.t("sample.modal.windowTitle"),
            open: true,
            closable: true,
            enableModalMaximize: PageFamily.whenTrue(storyArgs.enableModalMaximize),
            windowWidth: storyArgs.windowWidth,
            windowHeight: storyArgs.windowHeight
        }, Snippet.qml("Text", { text: I18n.t("sample.modal.windowBody") })),
        Snippet.qml("KyButton", { text: I18n.t("sample.modal.openWindow"), onClicked: Snippet.raw("settings.setOpen()") })
    ].join("\n")

    Column {
        spacing: 12

        KyModal {
            id: settings

            objectName: "settings"
            variant: "modal"
            title: I18n.t("sample.modal.windowTitle")
            open: true
            closable: true
            enableModalMaximize: storyArgs.enableModalMaximize
            windowWidth: storyArgs.windowWidth
            windowHeight: storyArgs.windowHeight
            Component.onCompleted: featureStory.registersFeature(settings,
                ["variant", "enableModalMaximize", "windowWidth", "windowHeight"])

            // Its own width, never the window's: the content measure, and so every opening
            // where no windowWidth is given, must not follow a resize at the grips.
            Text {
                width: Math.min(implicitWidth, 360)
                wrapMode: Text.Wrap
                text: I18n.t("sample.modal.windowBody")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.modal.contentTextEnabled
            }
        }
        KyButton {
            objectName: "open"
            text: I18n.t("sample.modal.openWindow")
            onClicked: settings.setOpen()
        }
    }
}
