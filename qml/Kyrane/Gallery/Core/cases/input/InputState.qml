import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyInput", { value: I18n.t("sample.form.disabledValue"), disabled: true }),
        Snippet.qml("KyInput", { value: I18n.t("sample.form.readonlyValue"), readonly: true }),
        Snippet.qml("KyInput", { placeholder: I18n.t("sample.form.borderlessValue"), borderless: true })
    ].join("\n")

    Column {
        spacing: 12

        KyInput {
            id: featureTarget0
            objectName: "sample-disabled"
            value: I18n.t("sample.form.disabledValue")
            disabled: true
            visible: featureStory.includesFeature(["disabled"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])
        }
        KyInput {
            id: featureTarget1
            objectName: "sample-readonly"
            value: I18n.t("sample.form.readonlyValue")
            readonly: true
            visible: featureStory.includesFeature(["readonly"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["readonly"])
        }
        KyInput {
            id: featureTarget2
            objectName: "sample-borderless"
            placeholder: I18n.t("sample.form.borderlessValue")
            borderless: true
            visible: featureStory.includesFeature(["borderless"])
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["borderless"])
        }
    }
}
