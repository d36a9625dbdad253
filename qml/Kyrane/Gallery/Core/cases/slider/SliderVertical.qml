import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KySlider", { vertical: true, length: 160, value: 30 }),
        Snippet.qml("KySlider", {
            vertical: true,
            length: 160,
            value: 70,
            marks: Snippet.raw("({ 50: \"half\" })"),
            showTooltip: "always",
            tooltipPlacement: "right"
        })
    ].join("\n")

    Row {
        spacing: 48

        KySlider {
            id: featureTarget0
            objectName: "plain"
            vertical: true
            length: 160
            value: 30
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["vertical", "length"])
        }
        KySlider {
            id: featureTarget1
            objectName: "marked"
            vertical: true
            length: 160
            value: 70
            marks: ({ 50: "half" })
            showTooltip: "always"
            tooltipPlacement: "right"
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["vertical", "length"])
        }
    }
}
