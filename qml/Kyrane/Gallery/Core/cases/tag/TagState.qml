import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property bool disabled: true
        property bool readonly: false
    }
    controls: [
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" }
    ]
    code: () => [
        Snippet.qml("KyTag", { text: I18n.t("sample.tag.design"), color: "green",
                        disabled: storyArgs.disabled, readonly: storyArgs.readonly }),
        Snippet.qml("KyTag", { text: I18n.t("sample.tag.development"), color: "blue", removable: true,
                        disabled: storyArgs.disabled, readonly: storyArgs.readonly }),
        Snippet.qml("KyTag", { text: I18n.t("sample.tag.qa"), selectable: true, checked: true,
                        disabled: storyArgs.disabled, readonly: storyArgs.readonly })
    ].join("\n")

    Row {
        spacing: 8

        KyTag {
            id: featureTarget0

            objectName: "design"
            text: I18n.t("sample.tag.design")
            color: "green"
            disabled: storyArgs.disabled
            readonly: storyArgs.readonly
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled", "readonly"])
        }
        KyTag {
            id: featureTarget1

            objectName: "development"
            text: I18n.t("sample.tag.development")
            color: "blue"
            removable: true
            disabled: storyArgs.disabled
            readonly: storyArgs.readonly
            // The sample stays on the canvas: shown again once it has hidden itself.
            onRemoved: (isManualRemove) => {
                if (!isManualRemove)
                    Qt.callLater(() => { featureTarget1.visible = true })
            }
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["disabled", "readonly"])
        }
        KyTag {
            id: featureTarget2

            objectName: "qa"
            text: I18n.t("sample.tag.qa")
            selectable: true
            checked: true
            disabled: storyArgs.disabled
            readonly: storyArgs.readonly
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["disabled", "readonly"])
        }
    }
}
