import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property real min: 0
        property real max: 10
        property real step: 2
    }
    controls: [
        { name: "min", type: "number" },
        { name: "max", type: "number" },
        { name: "step", type: "number" }
    ]
    code: () => Snippet.qml("KyInputNumber", {
        label: I18n.t("sample.form.quantity"),
        value: 4,
        min: storyArgs.min,
        max: storyArgs.max,
        step: storyArgs.step
    })

    KyInputNumber {
        id: featureTarget0
        objectName: "subject"
        label: I18n.t("sample.form.quantity")
        value: 4
        min: storyArgs.min
        max: storyArgs.max
        step: storyArgs.step
        Component.onCompleted: featureStory.registersFeature(featureTarget0, ["min", "max", "step"])
    }
}
