import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KySlider", { value: 40, disabled: true }),
        Snippet.qml("KySlider", { value: 40, readonly: true }),
        Snippet.qml("KySlider", { value: 40, reverse: true }),
        Snippet.qml("KySlider", { value: 40, hideTrackFill: true })
    ].join("\n")

    Column {
        spacing: 16

        KySlider {
            id: featureTarget0
            objectName: "featureTarget0"
            visible: featureStory.includesFeature(["disabled"])
            width: 320
            value: 40
            disabled: true
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])
        }
        KySlider {
            id: featureTarget1
            objectName: "featureTarget1"
            visible: featureStory.includesFeature(["readonly"])
            width: 320
            value: 40
            readonly: true
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["readonly"])
        }
        KySlider {
            id: featureTarget2
            objectName: "featureTarget2"
            visible: featureStory.includesFeature(["reverse"])
            width: 320
            value: 40
            reverse: true
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["reverse"])
        }
        KySlider {
            id: featureTarget3
            objectName: "featureTarget3"
            visible: featureStory.includesFeature(["hideTrackFill"])
            width: 320
            value: 40
            hideTrackFill: true
            Component.onCompleted: featureStory.registersFeature(featureTarget3, ["hideTrackFill"])
        }
    }
}
