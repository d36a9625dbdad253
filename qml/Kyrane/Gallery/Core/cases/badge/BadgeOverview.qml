import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property int value: 5
        property int overflowCount: 0
        property bool dot: false
        property bool hidden: false
        property bool standalone: false
        property string position: "topRight"
        property string size: "medium"
        property string variant: "red"
    }
    controls: [
        { name: "value", type: "number" },
        { name: "overflowCount", type: "number" },
        { name: "dot", type: "bool" },
        { name: "hidden", type: "bool" },
        { name: "standalone", type: "bool" },
        { name: "position", type: "select", options: ["topLeft", "topRight", "bottomLeft", "bottomRight"] },
        { name: "size", type: "select", options: ["small", "medium"] },
        { name: "variant", type: "select", options: ["red", "yellow", "green", "blue", "gray"] }
    ]
    imports: [I18n.t("imports.badge.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.badge.overview")
    code: () => Snippet.qml("KyBadge", {
        value: storyArgs.value,
        overflowCount: PageFamily.whenAbove(storyArgs.overflowCount, 0),
        dot: PageFamily.whenTrue(storyArgs.dot),
        hidden: PageFamily.whenTrue(storyArgs.hidden),
        standalone: PageFamily.whenTrue(storyArgs.standalone),
        position: PageFamily.unlessDefault(storyArgs.position, "topRight"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        variant: PageFamily.unlessDefault(storyArgs.variant, "red")
    }, storyArgs.standalone ? undefined : Snippet.qml("KyButton", { text: I18n.t("sample.inbox") }))

    Item {
        width: 200
        height: 56

        KyBadge {
            objectName: "subject"
            x: 12
            y: 12
            value: storyArgs.value
            overflowCount: storyArgs.overflowCount
            dot: storyArgs.dot
            hidden: storyArgs.hidden
            standalone: storyArgs.standalone
            position: storyArgs.position
            size: storyArgs.size
            variant: storyArgs.variant

            KyButton {
                objectName: "inbox"
                visible: !storyArgs.standalone
                text: I18n.t("sample.inbox")
            }
        }
    }
}
