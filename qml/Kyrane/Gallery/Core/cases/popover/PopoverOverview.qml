import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string position: "bottom"
        property string trigger: "hover"
        property bool arrow: true
        property bool sticky: false
        property int opendelay: 0
        property int closedelay: 100
        property string animation: "none"
    }
    controls: [
        { name: "position", type: "select", options: ["top", "topLeft", "topRight", "bottom", "bottomLeft", "bottomRight",
                                                      "left", "leftTop", "leftBottom", "right", "rightTop", "rightBottom"] },
        { name: "trigger", type: "select", options: ["hover", "click", "focus", "none"] },
        { name: "arrow", type: "bool" },
        { name: "sticky", type: "bool" },
        { name: "opendelay", type: "number" },
        { name: "closedelay", type: "number" },
        { name: "animation", type: "select", options: ["none", "fade"] }
    ]
    imports: [I18n.t("imports.popover.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.popover.overview")
    code: () => Snippet.qml("KyButton", { text: I18n.t("sample.popover.profile") }, Snippet.qml("KyPopover", {
        position: PageFamily.unlessDefault(storyArgs.position, "bottom"),
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "hover"),
        arrow: PageFamily.whenTrue(storyArgs.arrow),
        sticky: PageFamily.whenTrue(storyArgs.sticky),
        opendelay: PageFamily.whenAbove(storyArgs.opendelay, 0),
        closedelay: PageFamily.unlessDefault(storyArgs.closedelay, 100),
        animation: PageFamily.unlessDefault(storyArgs.animation, "none")
    }, Snippet.qml("Column", { spacing: 4 }, [
        Snippet.qml("Text", { text: I18n.t("sample.person"), "font.weight": Snippet.raw("Font.Medium") }),
        Snippet.qml("Text", { text: I18n.t("sample.emailValue"), color: Snippet.raw("Theme.semantic.textSubtle") })
    ].join("\n"))))

    Item {
        width: 320
        height: 140

        KyButton {
            objectName: "anchor"
            anchors.centerIn: parent
            text: I18n.t("sample.popover.profile")

            KyPopover {
                objectName: "popover"
                position: storyArgs.position
                trigger: storyArgs.trigger
                arrow: storyArgs.arrow
                sticky: storyArgs.sticky
                opendelay: storyArgs.opendelay
                closedelay: storyArgs.closedelay
                animation: storyArgs.animation

                Column {
                    spacing: 4

                    Text {
                        text: I18n.t("sample.person")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: Theme.popover.textEnabled
                    }
                    Text {
                        text: I18n.t("sample.emailValue")
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: Theme.semantic.textSubtle
                    }
                }
            }
        }
    }
}
