import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyInputNumber", { value: 1, size: "small" }),
        Snippet.qml("KyInputNumber", { value: 1, size: "large" }),
        Snippet.qml("KyInputNumber", { value: 1, disabled: true }),
        Snippet.qml("KyInputNumber", { value: 1, readonly: true }),
        Snippet.qml("KyInputNumber", { value: 1, status: "error" })
    ].join("\n")

    Column {
        spacing: 12

        KyInputNumber {
            id: featureTarget0
            objectName: "sample-small"
            value: 1
            size: "small"
            visible: featureStory.includesFeature(["size"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["size"])
        }
        KyInputNumber {
            id: featureTarget1
            objectName: "sample-large"
            value: 1
            size: "large"
            visible: featureStory.includesFeature(["size"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["size"])
        }
        KyInputNumber {
            id: featureTarget2
            objectName: "sample-disabled"
            value: 1
            disabled: true
            visible: featureStory.includesFeature(["disabled"])
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["disabled"])
        }
        KyInputNumber {
            id: featureTarget3
            objectName: "sample-readonly"
            value: 1
            readonly: true
            visible: featureStory.includesFeature(["readonly"])
            Component.onCompleted: featureStory.registersFeature(featureTarget3, ["readonly"])
        }
        KyInputNumber {
            id: featureTarget4
            objectName: "sample-status"
            value: 1
            status: "error"
            visible: featureStory.includesFeature(["status"])
            Component.onCompleted: featureStory.registersFeature(featureTarget4, ["status"])
        }
    }
}
