import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string position: "right"
        property string size: "medium"
        property int customSize: 100
        property string title: I18n.t("sample.drawer.title")
        property bool closable: true
        property bool maskless: false
        property bool maskClosable: true
        property bool preventClose: false
        property string animation: "slide"
    }
    controls: [
        { name: "position", type: "select", options: ["right", "left", "top", "bottom"] },
        { name: "size", type: "select", options: ["small", "medium", "large", "custom"] },
        { name: "customSize", type: "number" },
        { name: "title", type: "text" },
        { name: "closable", type: "bool" },
        { name: "maskless", type: "bool" },
        { name: "maskClosable", type: "bool" },
        { name: "preventClose", type: "bool" },
        { name: "animation", type: "select", options: ["none", "slide", "slide-fade", "fade"] }
    ]
    imports: [I18n.t("imports.drawer.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.drawer.overview")
    code: () => [
        Snippet.qml("KyDrawer", {
            id: Snippet.raw("drawer"),
            position: PageFamily.unlessDefault(storyArgs.position, "right"),
            size: PageFamily.unlessDefault(storyArgs.size, "medium"),
            customSize: storyArgs.size === "custom" ? storyArgs.customSize : undefined,
            title: PageFamily.whenText(storyArgs.title),
            closable: PageFamily.whenTrue(storyArgs.closable),
            maskless: PageFamily.whenTrue(storyArgs.maskless),
            maskClosable: PageFamily.whenFalse(storyArgs.maskClosable),
            preventClose: PageFamily.whenTrue(storyArgs.preventClose),
            animation: PageFamily.unlessDefault(storyArgs.animation, "none"),
            onOpened: Snippet.raw(PageFamily.consoleCall(I18n.t("sample.drawer.openedLog"), [])),
            onClosed: Snippet.raw(PageFamily.consoleCall(I18n.t("sample.drawer.closedLog"), []))
        }, Snippet.qml("Text", { text: I18n.t("sample.drawer.body") })),
        Snippet.qml("KyButton", { text: I18n.t("sample.drawer.open"), onClicked: Snippet.raw("drawer.setOpen()") })
    ].join("\n")

    Column {
        spacing: 12

        KyDrawer {
            id: drawer

            objectName: "drawer"
            position: storyArgs.position
            size: storyArgs.size
            customSize: storyArgs.customSize
            title: storyArgs.title
            closable: storyArgs.closable
            maskless: storyArgs.maskless
            maskClosable: storyArgs.maskClosable
            preventClose: storyArgs.preventClose
            animation: storyArgs.animation
            onOpened: output.log(I18n.t("sample.drawer.openedLog"))
            onClosed: output.log(I18n.t("sample.drawer.closedLog"))

            DrawerBody { }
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

    component DrawerBody: Text {
        width: parent ? parent.width : implicitWidth
        wrapMode: Text.Wrap
        text: I18n.t("sample.drawer.body")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.drawer.contentTextEnabled
    }
}
