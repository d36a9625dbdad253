import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property bool dot: true
        property string size: "medium"
    }
    controls: [
        { name: "dot", type: "bool" },
        { name: "size", type: "select", options: ["small", "medium"] }
    ]
    code: () => Snippet.qml("KyBadge", { dot: storyArgs.dot, size: PageFamily.unlessDefault(storyArgs.size, "medium") },
                            Snippet.qml("KyButton", { text: I18n.t("sample.inbox") }))

    Item {
        width: 200
        height: 56

        KyBadge {
            objectName: "subject"
            x: 12
            y: 12
            dot: storyArgs.dot
            value: 3
            size: storyArgs.size

            KyButton {
                text: I18n.t("sample.inbox")
            }
        }
    }
}
