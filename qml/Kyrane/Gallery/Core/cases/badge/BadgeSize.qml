import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string size: "medium"
    }
    controls: [{ name: "size", type: "select", options: ["small", "medium"] }]
    code: () => Snippet.qml("KyBadge", { value: 12, size: storyArgs.size },
                            Snippet.qml("KyButton", { text: I18n.t("sample.inbox") }))

    Item {
        width: 200
        height: 56

        KyBadge {
            objectName: "subject"
            x: 12
            y: 12
            value: 12
            size: storyArgs.size

            KyButton {
                text: I18n.t("sample.inbox")
            }
        }
    }
}
