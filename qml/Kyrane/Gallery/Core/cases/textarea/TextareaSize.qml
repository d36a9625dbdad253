import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string size: "medium"
    }
    controls: [{ name: "size", type: "select", options: ["small", "medium", "large"] }]
    code: () => Snippet.qml("KyTextarea", {
        label: I18n.t("sample.form.bio"),
        placeholder: I18n.t("sample.form.bioPlaceholder"),
        size: storyArgs.size
    })

    KyTextarea {
        objectName: "subject"
        label: I18n.t("sample.form.bio")
        placeholder: I18n.t("sample.form.bioPlaceholder")
        size: storyArgs.size
    }
}
