import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var cities: ["Seoul", "Busan"]

    code: () => {
        const source = Snippet.raw(JSON.stringify(story.cities))
        return [
            Snippet.qml("KyAutocomplete", { source: source, value: "Seoul", disabled: true }),
            Snippet.qml("KyAutocomplete", { source: source, value: "Seoul", readonly: true }),
            Snippet.qml("KyAutocomplete", { source: source, value: "Seoul", status: "error" }),
            Snippet.qml("KyAutocomplete", { source: source, loading: true, placeholder: I18n.t("sample.form.loadingOptions") })
        ].join("\n")
    }

    Column {
        spacing: 12

        KyAutocomplete {
            id: featureTarget0
            objectName: "sample-disabled"
            source: story.cities
            value: "Seoul"
            disabled: true
            visible: story.includesFeature(["disabled"])
            Component.onCompleted: story.registersFeature(featureTarget0, ["disabled"])
        }
        KyAutocomplete {
            id: featureTarget1
            objectName: "sample-readonly"
            source: story.cities
            value: "Seoul"
            readonly: true
            visible: story.includesFeature(["readonly"])
            Component.onCompleted: story.registersFeature(featureTarget1, ["readonly"])
        }
        KyAutocomplete {
            id: featureTarget2
            objectName: "sample-status"
            source: story.cities
            value: "Seoul"
            status: "error"
            visible: story.includesFeature(["status"])
            Component.onCompleted: story.registersFeature(featureTarget2, ["status"])
        }
        KyAutocomplete {
            id: featureTarget3
            objectName: "sample-loading"
            source: story.cities
            loading: true
            placeholder: I18n.t("sample.form.loadingOptions")
            visible: story.includesFeature(["loading"])
            Component.onCompleted: story.registersFeature(featureTarget3, ["loading"])
        }
    }
}
