import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property bool loading: true
        property string size: "medium"
    }
    controls: [
        { name: "loading", type: "bool" },
        { name: "size", type: "select", options: ["small", "medium", "large"] }
    ]
    code: () => Snippet.qml("KyButton", {
        text: I18n.t("sample.saving"),
        loading: storyArgs.loading,
        size: PageFamily.unlessDefault(storyArgs.size, "medium")
    })

    KyButton {
        objectName: "subject"
        text: I18n.t("sample.saving")
        loading: storyArgs.loading
        size: storyArgs.size
    }
}
