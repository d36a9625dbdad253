import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyInputNumber {",
        "    label: " + JSON.stringify(I18n.t("sample.form.quantity")) + "; value: 1; min: 0; max: 5",
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.changedLog", "detail.value", "detail.isValid"),
        "    onFocused: (detail) => " + PageFamily.logExpr("sample.form.focusedLog"),
        "    onBlured: (detail) => " + PageFamily.logExpr("sample.form.bluredLog", "detail.status"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyInputNumber {
            objectName: "subject"
            label: I18n.t("sample.form.quantity")
            value: 1
            min: 0
            max: 5
            onChanged: function(detail) {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.changedLog", detail.value, detail.isValid))
            }
            onFocused: function(detail) {
                if (featureStory.includesFeature("focused"))
                    output.log(I18n.t("sample.form.focusedLog"))
            }
            onBlured: function(detail) {
                if (featureStory.includesFeature("blured"))
                    output.log(I18n.format("sample.form.bluredLog", detail.status))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
