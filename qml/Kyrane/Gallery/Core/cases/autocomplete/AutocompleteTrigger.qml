import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var cities: ["Seoul", "Busan", "Incheon", "Daegu", "Daejeon", "Gwangju"]

    code: () => [
        Snippet.qml("KyAutocomplete", { source: Snippet.raw(JSON.stringify(story.cities)), placeholder: I18n.t("sample.form.triggerFocus") }),
        Snippet.qml("KyAutocomplete", {
            source: Snippet.raw(JSON.stringify(story.cities)),
            trigger: "input",
            min: 2,
            placeholder: I18n.t("sample.form.triggerInput")
        })
    ].join("\n")

    Column {
        spacing: 12

        KyAutocomplete {
            objectName: "sample-focus"
            source: story.cities
            placeholder: I18n.t("sample.form.triggerFocus")
        }
        KyAutocomplete {
            id: featureTarget0
            objectName: "sample-input"
            source: story.cities
            trigger: "input"
            min: 2
            placeholder: I18n.t("sample.form.triggerInput")
            Component.onCompleted: story.registersFeature(featureTarget0, ["trigger", "min"])
        }
    }
}
