import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property bool disabled: true
    }
    controls: [
        { name: "disabled", type: "bool" }
    ]
    code: () => Snippet.qml("KyLabel", {
        value: I18n.t("sample.action"),
        disabled: storyArgs.disabled
    }, Snippet.qml("KyButton", { text: I18n.t("sample.save") }))

    KyLabel {
        objectName: "label"
        value: I18n.t("sample.action")
        disabled: storyArgs.disabled

        KyButton {
            objectName: "button"
            text: I18n.t("sample.save")
        }
    }
}
