import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var members: [["sample.person", "purple"], ["sample.person2", "blue"], ["sample.person3", "green"],
                                    ["sample.person4", "orange"], ["sample.person5", "teal"]]

    args: QtObject {
        id: storyArgs

        property string variant: "stack"
        property string size: "medium"
        property int maxCount: 3
        property bool clickable: false
    }
    controls: [
        { name: "variant", type: "select", options: ["stack", "grid"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "maxCount", type: "number" },
        { name: "clickable", type: "bool" }
    ]
    imports: [I18n.t("imports.avatar.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.avatarGroup.overview")
    code: () => Snippet.qml("KyAvatarGroup", {
        variant: PageFamily.unlessDefault(storyArgs.variant, "stack"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        maxCount: PageFamily.whenAbove(storyArgs.maxCount, 0),
        clickable: PageFamily.whenTrue(storyArgs.clickable),
        onSelected: storyArgs.clickable
                    ? Snippet.raw("(detail) => " + PageFamily.inlineConsoleCall(I18n.t("sample.avatarSelectedLog"), "detail.text"))
                    : undefined
    }, story.members.map(member => Snippet.qml("KyAvatar", { text: I18n.t(member[0]), variant: member[1] })).join("\n"))

    Column {
        spacing: 12

        KyAvatarGroup {
            objectName: "subject"
            variant: storyArgs.variant
            size: storyArgs.size
            maxCount: storyArgs.maxCount
            clickable: storyArgs.clickable
            onSelected: (detail) => output.log(I18n.format("sample.avatarSelectedLog", detail.text))

            KyAvatar {
                text: I18n.t("sample.person")
                variant: "purple"
            }
            KyAvatar {
                text: I18n.t("sample.person2")
                variant: "blue"
            }
            KyAvatar {
                text: I18n.t("sample.person3")
                variant: "green"
            }
            KyAvatar {
                text: I18n.t("sample.person4")
                variant: "orange"
            }
            KyAvatar {
                text: I18n.t("sample.person5")
                variant: "teal"
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
