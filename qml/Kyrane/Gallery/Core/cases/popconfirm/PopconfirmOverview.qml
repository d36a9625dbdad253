import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string position: "top"
        property string trigger: "click"
        property bool arrow: true
        property string confirmText: "OK"
        property string cancelText: "Cancel"
        property bool sticky: false
        property string animation: "none"
    }
    controls: [
        { name: "position", type: "select", options: ["top", "topLeft", "topRight", "bottom", "bottomLeft", "bottomRight",
                                                      "left", "leftTop", "leftBottom", "right", "rightTop", "rightBottom"] },
        { name: "trigger", type: "select", options: ["click", "none"] },
        { name: "arrow", type: "bool" },
        { name: "confirmText", type: "text" },
        { name: "cancelText", type: "text" },
        { name: "sticky", type: "bool" },
        { name: "animation", type: "select", options: ["none", "fade"] }
    ]
    imports: [I18n.t("imports.popconfirm.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.popconfirm.overview")
    code: () => Snippet.qml("KyButton", { text: I18n.t("sample.popconfirm.delete") }, Snippet.qml("KyPopconfirm", {
        position: PageFamily.unlessDefault(storyArgs.position, "top"),
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "click"),
        arrow: PageFamily.whenTrue(storyArgs.arrow),
        confirmText: PageFamily.unlessDefault(storyArgs.confirmText, "OK"),
        cancelText: PageFamily.unlessDefault(storyArgs.cancelText, "Cancel"),
        sticky: PageFamily.whenTrue(storyArgs.sticky),
        animation: PageFamily.unlessDefault(storyArgs.animation, "none"),
        onSelected: Snippet.raw("(choice) => console.log(choice)")
    }, "Text { text: " + JSON.stringify(I18n.t("sample.popconfirm.question")) + " }"))

    Item {
        width: 320
        height: 140

        Column {
            anchors.centerIn: parent
            spacing: 12

            KyButton {
                objectName: "anchor"
                text: I18n.t("sample.popconfirm.delete")

                KyPopconfirm {
                    objectName: "popconfirm"
                    position: storyArgs.position
                    trigger: storyArgs.trigger
                    arrow: storyArgs.arrow
                    confirmText: storyArgs.confirmText
                    cancelText: storyArgs.cancelText
                    sticky: storyArgs.sticky
                    animation: storyArgs.animation
                    onSelected: (choice) => output.log(choice)

                    Text {
                        text: I18n.t("sample.popconfirm.question")
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.popconfirm.textEnabled
                    }
                }
            }
            ConsoleBox {
                id: output

                objectName: "output"
                width: 280
            }
        }
    }
}
