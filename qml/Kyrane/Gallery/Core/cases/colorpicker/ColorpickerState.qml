import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyColorpicker", { value: "#5A2A82", showText: true, disabled: true }),
        Snippet.qml("KyColorpicker", { value: "#5A2A82", showText: true, readonly: true }),
        Snippet.qml("KyColorpicker", { value: "#5A2A82", showText: true, hideOpacity: true }),
        Snippet.qml("KyColorpicker", { value: "#5A2A82", showText: true, trigger: "hover" })
    ].join("\n")

    Column {
        spacing: 12

        KyColorpicker {
            id: featureTarget0
            objectName: "sample-disabled"
            value: "#5A2A82"
            showText: true
            disabled: true
            visible: featureStory.includesFeature(["disabled"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])
        }
        KyColorpicker {
            id: featureTarget1
            objectName: "sample-readonly"
            value: "#5A2A82"
            showText: true
            readonly: true
            visible: featureStory.includesFeature(["readonly"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["readonly"])
        }
        KyColorpicker {
            id: featureTarget2
            objectName: "sample-hideOpacity"
            value: "#5A2A82"
            showText: true
            hideOpacity: true
            visible: featureStory.includesFeature(["hideOpacity"])
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["hideOpacity"])
        }
        KyColorpicker {
            id: featureTarget3
            objectName: "sample-trigger"
            value: "#5A2A82"
            showText: true
            trigger: "hover"
            visible: featureStory.includesFeature(["trigger"])
            Component.onCompleted: featureStory.registersFeature(featureTarget3, ["trigger"])
        }
    }
}
