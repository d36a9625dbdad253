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
        "    open: true",
        "    header: " + Snippet.qml("KyTag", { text: I18n.t("sample.drawer.headerNote"), size: "small" }),
        "    footer: [",
        "        " + Snippet.qml("KyButton", { text: I18n.t("sample.drawer.reset"), size: "small" }) + ",",
        // One line, as in the footer's other button, although it has four members.
        "        KyButton { text: " + JSON.stringify(I18n.t("sample.drawer.apply"))
            + "; variant: \"primary\"; size: \"small\"; onClicked: drawer.setClose() }",
        "    ]",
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
            open: true
            header: KyTag {
                objectName: "headerNote"
                text: I18n.t("sample.drawer.headerNote")
                size: "small"
            }
            footer: [
                KyButton {
                    objectName: "reset"
                    text: I18n.t("sample.drawer.reset")
                    size: "small"
                },
                KyButton {
                    objectName: "apply"
                    text: I18n.t("sample.drawer.apply")
                    variant: "primary"
                    size: "small"
                    onClicked: drawer.setClose()
                }
            ]
            Component.onCompleted: featureStory.registersFeature(drawer, ["header", "footer"])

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
    }
}
