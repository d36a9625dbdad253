import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyDrawer { id: drawer; title: " + JSON.stringify(I18n.t("sample.drawer.title"))
            + "; maskless: true; closable: true; " + Snippet.qml("Text", { text: I18n.t("sample.drawer.body") }) + " }",
        "",
        PageFamily.callLine("drawer.setOpen()", 20, I18n.t("sample.drawer.setOpen")),
        PageFamily.callLine("drawer.setClose()", 20, I18n.t("sample.drawer.setClose"))
    ].join("\n")

    Column {
        spacing: 24

        // No mask: the buttons stay within reach while it is open.
        KyDrawer {
            id: drawer

            objectName: "drawer"
            title: I18n.t("sample.drawer.title")
            maskless: true
            closable: true

            Text {
                width: parent ? parent.width : implicitWidth
                wrapMode: Text.Wrap
                text: I18n.t("sample.drawer.body")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.drawer.contentTextEnabled
            }
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "drawer.setOpen()"
                onClicked: drawer.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "drawer.setClose()"
                onClicked: drawer.setClose()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["drawer.open", drawer.open], ["drawer.phase", drawer.phase]]
        }
    }
}
