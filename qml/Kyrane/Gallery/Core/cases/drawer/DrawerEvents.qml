import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyDrawer {",
        "    id: drawer",
        "    title: " + JSON.stringify(I18n.t("sample.drawer.title")),
        "    closable: true",
        "    animation: \"slide\"",
        "    onOpened: " + PageFamily.consoleCall(I18n.t("sample.drawer.openedLog"), []),
        "    onClosed: " + PageFamily.consoleCall(I18n.t("sample.drawer.closedLog"), []),
        "    " + Snippet.qml("Text", { text: I18n.t("sample.drawer.body") }),
        "}",
        Snippet.qml("KyButton", { text: I18n.t("sample.drawer.open"), onClicked: Snippet.raw("drawer.setOpen()") })
    ].join("\n")

    Column {
        spacing: 12

        KyDrawer {
            id: drawer

            objectName: "drawer"
            title: I18n.t("sample.drawer.title")
            closable: true
            animation: "slide"
            onOpened: {
                if (featureStory.includesFeature("opened"))
                    output.log(I18n.t("sample.drawer.openedLog"))
            }
            onClosed: {
                if (featureStory.includesFeature("closed"))
                    output.log(I18n.t("sample.drawer.closedLog"))
            }

            Text {
                width: parent ? parent.width : implicitWidth
                wrapMode: Text.Wrap
                text: I18n.t("sample.drawer.body")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.drawer.contentTextEnabled
            }
        }
        KyButton {
            objectName: "open"
            text: I18n.t("sample.drawer.open")
            onClicked: drawer.setOpen()
        }
        ConsoleBox {
            id: output
        }
    }
}
