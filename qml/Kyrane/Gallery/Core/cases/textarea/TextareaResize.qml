import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string resize: "both"
    }
    controls: [{ name: "resize", type: "select", options: ["none", "horizontal", "vertical", "both"] }]
    code: () => Snippet.qml("KyTextarea", {
        resize: storyArgs.resize,
        rows: 3,
        placeholder: I18n.t("sample.form.resizeHint")
    })

    KyTextarea {
        objectName: "subject"
        resize: storyArgs.resize
        rows: 3
        placeholder: I18n.t("sample.form.resizeHint")
    }
}
