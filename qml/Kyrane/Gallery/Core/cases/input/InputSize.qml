import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs
        property string size: "medium"
    }
    controls: [{ name: "size", type: "select", options: ["small", "medium", "large"] }]
    code: () => Snippet.qml("KyInput", {
        label: I18n.t("sample.form.name"),
        placeholder: I18n.t("sample.form.namePlaceholder"),
        size: storyArgs.size
    })

    KyInput {
        objectName: "subject"
        label: I18n.t("sample.form.name")
        placeholder: I18n.t("sample.form.namePlaceholder")
        size: storyArgs.size
    }
}
