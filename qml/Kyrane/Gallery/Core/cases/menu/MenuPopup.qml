import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property string label: storyArgs.trigger === "contextmenu" ? I18n.t("sample.menu.rightClick")
                                                                      : I18n.t("sample.menu.openMenu")

    args: QtObject {
        id: storyArgs

        property string trigger: "hover"
        property string position: "bottomLeft"
    }
    controls: [
        { name: "trigger", type: "select", options: ["hover", "click", "contextmenu"] },
        { name: "position", type: "select", options: ["bottomLeft", "bottomRight", "topLeft", "topRight"] }
    ]
    code: () => Snippet.qml("KyButton", { text: story.label }, Snippet.qml("KyMenu", {
        trigger: PageFamily.unlessDefault(storyArgs.trigger, "hover"),
        position: PageFamily.unlessDefault(storyArgs.position, "bottomLeft")
    }, [
        Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.edit"), value: "edit" }),
        Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.duplicate"), value: "duplicate" }),
        Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.remove"), value: "remove" })
    ].join("\n")))

    Item {
        width: 360
        height: 160

        KyButton {
            objectName: "anchor"
            anchors.centerIn: parent
            text: story.label

            KyMenu {
                id: menu

                objectName: "menu"
                trigger: storyArgs.trigger
                position: storyArgs.position
                Component.onCompleted: story.registersFeature(menu, ["trigger", "position"])

                KyMenuItem { objectName: "edit"; text: I18n.t("sample.menu.edit"); value: "edit" }
                KyMenuItem { objectName: "duplicate"; text: I18n.t("sample.menu.duplicate"); value: "duplicate" }
                KyMenuItem { objectName: "remove"; text: I18n.t("sample.menu.remove"); value: "remove" }
            }
        }
    }
}
