import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string type: "horizontal"
        property bool inset: false
        property real thickness: 1
        property string color: ""
    }
    controls: [
        { name: "type", type: "select", options: ["horizontal", "vertical"] },
        { name: "inset", type: "bool" },
        { name: "thickness", type: "number" },
        { name: "color", type: "text" }
    ]
    imports: [I18n.t("imports.divider.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.divider.overview")
    code: () => Snippet.qml("KyDivider", {
        type: PageFamily.unlessDefault(storyArgs.type, "horizontal"),
        inset: PageFamily.whenTrue(storyArgs.inset),
        thickness: PageFamily.unlessDefault(storyArgs.thickness, 1),
        color: PageFamily.whenText(storyArgs.color)
    })

    Column {
        objectName: "stacked"
        width: 320
        visible: storyArgs.type === "horizontal"

        RuleText {
            text: I18n.t("sample.above")
        }
        KyDivider {
            objectName: "subject"
            width: parent.width
            type: storyArgs.type
            inset: storyArgs.inset
            thickness: storyArgs.thickness
            color: storyArgs.color !== "" ? storyArgs.color
                 : storyArgs.type === "vertical" ? Theme.divider.verticalBorderEnabled
                 : Theme.divider.horizontalBorderEnabled
        }
        RuleText {
            text: I18n.t("sample.below")
        }
    }

    Row {
        objectName: "sideBySide"
        height: 80
        visible: storyArgs.type === "vertical"

        RuleText {
            anchors.verticalCenter: parent.verticalCenter
            text: I18n.t("sample.left")
        }
        KyDivider {
            objectName: "verticalSubject"
            height: parent.height
            type: storyArgs.type
            inset: storyArgs.inset
            thickness: storyArgs.thickness
            color: storyArgs.color !== "" ? storyArgs.color : Theme.divider.verticalBorderEnabled
        }
        RuleText {
            anchors.verticalCenter: parent.verticalCenter
            text: I18n.t("sample.right")
        }
    }
}
