import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string variant: "dialog"
        property string title: I18n.t("sample.modal.title")
        property bool closable: true
        property bool hideFooter: false
        property bool maskClosable: false
        property bool maskless: false
        property bool enableModalMaximize: false
        property string animation: "none"
        property string cancelText: ""
        property string okText: ""
    }
    controls: [
        { name: "variant", type: "select", options: ["dialog", "modal"] },
        { name: "title", type: "text" },
        { name: "closable", type: "bool" },
        { name: "hideFooter", type: "bool" },
        { name: "maskClosable", type: "bool" },
        { name: "maskless", type: "bool" },
        { name: "enableModalMaximize", type: "bool" },
        { name: "animation", type: "select",
          options: ["none", "fade", "fade-scale", "zoom", "pop", "slide-top", "slide-bottom", "slide-left", "slide-right"] },
        { name: "cancelText", type: "text" },
        { name: "okText", type: "text" }
    ]
    imports: [I18n.t("imports.modal.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.modal.overview")
    code: () => [
        Snippet.qml("KyModal", {
            id: Snippet.raw("dialog"),
            variant: PageFamily.unlessDefault(storyArgs.variant, "dialog"),
            title: storyArgs.title,
            closable: PageFamily.whenTrue(storyArgs.closable),
            hideFooter: PageFamily.whenTrue(storyArgs.hideFooter),
            maskClosable: PageFamily.whenTrue(storyArgs.maskClosable),
            maskless: PageFamily.whenTrue(storyArgs.maskless),
            enableModalMaximize: PageFamily.whenTrue(storyArgs.enableModalMaximize),
            animation: PageFamily.unlessDefault(storyArgs.animation, "none"),
            cancelText: PageFamily.whenText(storyArgs.cancelText),
            okText: PageFamily.whenText(storyArgs.okText),
            onClosed: Snippet.raw("(detail) => console.log(detail.event)")
        }, Snippet.qml("Text", { text: I18n.t("sample.modal.body") })),
        Snippet.qml("KyButton", { text: I18n.t("sample.modal.open"), onClicked: Snippet.raw("dialog.setOpen()") })
    ].join("\n")

    Column {
        spacing: 12

        KyModal {
            id: dialog

            objectName: "dialog"
            variant: storyArgs.variant
            title: storyArgs.title
            closable: storyArgs.closable
            hideFooter: storyArgs.hideFooter
            maskClosable: storyArgs.maskClosable
            maskless: storyArgs.maskless
            enableModalMaximize: storyArgs.enableModalMaximize
            animation: storyArgs.animation
            cancelText: storyArgs.cancelText
            okText: storyArgs.okText
            onClosed: (detail) => output.log(detail.event)

            Text {
                text: I18n.t("sample.modal.body")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.modal.contentTextEnabled
            }
        }
        KyButton {
            objectName: "open"
            text: I18n.t("sample.modal.open")
            onClicked: dialog.setOpen()
        }
        ConsoleBox {
            id: output
        }
    }
}
