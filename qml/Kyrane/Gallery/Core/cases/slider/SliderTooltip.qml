import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property string showTooltip: "always"
        property string tooltipPlacement: "top"
    }
    controls: [
        { name: "showTooltip", type: "select", options: ["default", "always", "never"] },
        { name: "tooltipPlacement", type: "select", options: ["top", "bottom", "left", "right"] }
    ]
    code: () => Snippet.qml("KySlider", {
        value: 60,
        showTooltip: storyArgs.showTooltip,
        tooltipPlacement: storyArgs.tooltipPlacement
    })

    // Room around the slider for a bubble on any side.
    Item {
        width: 360
        height: 80

        KySlider {
            id: featureTarget0
            objectName: "subject"
            x: 20
            y: 32
            width: 320
            value: 60
            showTooltip: storyArgs.showTooltip
            tooltipPlacement: storyArgs.tooltipPlacement
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["showTooltip", "tooltipPlacement"])
        }
    }
}
