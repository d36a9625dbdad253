import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string variant: "informational"
        property string message: I18n.t("sample.inlineMessage.saved")
        property bool icon: true
        property bool action: false
        property string btnLabel: ""
        property string position: "bottom"
        property string trigger: "click"
        property bool sticky: false
        property string animation: "none"
    }
    controls: [
        { name: "variant", type: "select", options: ["informational", "success", "warning", "error"] },
        { name: "message", type: "text" },
        { name: "icon", type: "bool" },
        { name: "action", type: "bool" },
        { name: "btnLabel", type: "text" },
        { name: "position", type: "select", options: ["bottom", "top", "left", "right"] },
        { name: "trigger", type: "select", options: ["click", "focusout", "none"] },
        { name: "sticky", type: "bool" },
        { name: "animation", type: "select", options: ["none", "fade"] }
    ]
    imports: [I18n.t("imports.inlineMessage.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.inlineMessage.overview")
    code: () => Snippet.qml("KyButton", { text: I18n.t("sample.inlineMessage.clickMe") }, Snippet.qml("KyInlineMessage", {
        variant: PageFamily.unlessDefault(storyArgs.variant, "informational"),
        message: storyArgs.message,
        icon: PageFamily.whenFalse(storyArgs.icon),
        action: PageFamily.whenTrue(storyArgs.action),
        btnLabel: PageFamily.whenText(storyArgs.btnLabel),
        position: PageFamily.unlessDefault(storyArgs.position, "bottom"),
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "click"),
        sticky: PageFamily.whenTrue(storyArgs.sticky),
        animation: PageFamily.unlessDefault(storyArgs.animation, "none"),
        onActionClick: Snippet.raw(PageFamily.consoleCall(I18n.t("sample.inlineMessage.actionLog"), []))
    }))

    Column {
        spacing: 12

        Item {
            width: 360
            height: 120

            KyButton {
                objectName: "anchor"
                anchors.centerIn: parent
                text: I18n.t("sample.inlineMessage.clickMe")

                KyInlineMessage {
                    objectName: "note"
                    variant: storyArgs.variant
                    message: storyArgs.message
                    icon: storyArgs.icon
                    action: storyArgs.action
                    btnLabel: storyArgs.btnLabel
                    position: storyArgs.position
                    trigger: storyArgs.trigger
                    sticky: storyArgs.sticky
                    animation: storyArgs.animation
                    onActionClick: output.log(I18n.t("sample.inlineMessage.actionLog"))
                }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
