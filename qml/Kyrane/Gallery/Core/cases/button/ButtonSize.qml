import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string size: "medium"
    }
    controls: [
        { name: "size", type: "select", options: ["small", "medium", "large"] }
    ]
    code: () => Snippet.qml("KyButton", {
        text: I18n.t("sample.button"),
        size: storyArgs.size
    })

    KyButton {
        objectName: "subject"
        text: I18n.t("sample.button")
        size: storyArgs.size
    }
}
