import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyTextarea", { rows: 2, value: I18n.t("sample.form.disabledValue"), disabled: true }),
        Snippet.qml("KyTextarea", { rows: 2, value: I18n.t("sample.form.readonlyValue"), readonly: true }),
        Snippet.qml("KyTextarea", { rows: 2, value: "error", status: "error" })
    ].join("\n")

    Column {
        spacing: 12

        KyTextarea {
            id: featureTarget0
            objectName: "sample-disabled"
            rows: 2
            value: I18n.t("sample.form.disabledValue")
            disabled: true
            visible: featureStory.includesFeature(["disabled"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])
        }
        KyTextarea {
            id: featureTarget1
            objectName: "sample-readonly"
            rows: 2
            value: I18n.t("sample.form.readonlyValue")
            readonly: true
            visible: featureStory.includesFeature(["readonly"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["readonly"])
        }
        KyTextarea {
            id: featureTarget2
            objectName: "sample-status"
            rows: 2
            value: "error"
            status: "error"
            visible: featureStory.includesFeature(["status"])
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["status"])
        }
    }
}
