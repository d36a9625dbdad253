import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string content: I18n.t("sample.tooltip.save")
        property string position: "top"
        property string trigger: "hover"
        property bool hideArrow: false
        property int opendelay: 0
        property int closedelay: 0
        property int maxWidth: 320
        property string animation: "none"
    }
    controls: [
        { name: "content", type: "text" },
        { name: "position", type: "select", options: ["top", "topLeft", "topRight", "bottom", "bottomLeft", "bottomRight",
                                                      "left", "leftTop", "leftBottom", "right", "rightTop", "rightBottom"] },
        { name: "trigger", type: "select", options: ["hover", "click", "focus", "none"] },
        { name: "hideArrow", type: "bool" },
        { name: "opendelay", type: "number" },
        { name: "closedelay", type: "number" },
        { name: "maxWidth", type: "number" },
        { name: "animation", type: "select", options: ["none", "fade"] }
    ]
    imports: [I18n.t("imports.tooltip.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.tooltip.overview")
    code: () => Snippet.qml("KyButton", { text: I18n.t("sample.save") }, Snippet.qml("KyTooltip", {
        content: storyArgs.content,
        position: PageFamily.unlessDefault(storyArgs.position, "top"),
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "hover"),
        hideArrow: PageFamily.whenTrue(storyArgs.hideArrow),
        opendelay: PageFamily.whenAbove(storyArgs.opendelay, 0),
        closedelay: PageFamily.whenAbove(storyArgs.closedelay, 0),
        maxWidth: PageFamily.unlessDefault(storyArgs.maxWidth, 320),
        animation: PageFamily.unlessDefault(storyArgs.animation, "none")
    }))

    Item {
        width: 320
        height: 120

        KyButton {
            objectName: "anchor"
            anchors.centerIn: parent
            text: I18n.t("sample.save")

            KyTooltip {
                objectName: "tooltip"
                content: storyArgs.content
                position: storyArgs.position
                trigger: storyArgs.trigger
                hideArrow: storyArgs.hideArrow
                opendelay: storyArgs.opendelay
                closedelay: storyArgs.closedelay
                maxWidth: storyArgs.maxWidth
                animation: storyArgs.animation
            }
        }
    }
}
