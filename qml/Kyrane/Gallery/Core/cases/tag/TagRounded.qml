import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property bool rounded: true
    }
    controls: [{ name: "rounded", type: "bool" }]
    code: () => [
        Snippet.qml("KyTag", { text: I18n.t("sample.tag.design"), color: "purple", rounded: storyArgs.rounded }),
        Snippet.qml("KyTag", { text: I18n.t("sample.tag.development"), color: "blue", rounded: storyArgs.rounded, removable: true })
    ].join("\n")

    Row {
        spacing: 8

        KyTag {
            objectName: "design"
            text: I18n.t("sample.tag.design")
            color: "purple"
            rounded: storyArgs.rounded
        }
        KyTag {
            id: development

            objectName: "development"
            text: I18n.t("sample.tag.development")
            color: "blue"
            rounded: storyArgs.rounded
            removable: true
            // The sample stays on the canvas: shown again once it has hidden itself.
            onRemoved: (isManualRemove) => {
                if (!isManualRemove)
                    Qt.callLater(() => { development.visible = true })
            }
        }
    }
}
