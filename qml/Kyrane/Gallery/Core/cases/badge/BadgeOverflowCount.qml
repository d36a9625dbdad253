import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property int value: 120
        property int overflowCount: 99
    }
    controls: [
        { name: "value", type: "number" },
        { name: "overflowCount", type: "number" }
    ]
    code: () => Snippet.qml("KyBadge", { value: storyArgs.value, overflowCount: PageFamily.whenAbove(storyArgs.overflowCount, 0) },
                            Snippet.qml("KyButton", { text: I18n.t("sample.inbox") }))

    Item {
        width: 200
        height: 56

        KyBadge {
            objectName: "subject"
            x: 12
            y: 12
            value: storyArgs.value
            overflowCount: storyArgs.overflowCount

            KyButton {
                text: I18n.t("sample.inbox")
            }
        }
    }
}
