import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyInput {",
        "    label: " + JSON.stringify(I18n.t("sample.form.email")) + "; type: \"email\"; required: true; clearable: true",
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.changedLog", "detail.value", "detail.isValid"),
        "    onFocused: (detail) => " + PageFamily.logExpr("sample.form.focusedLog"),
        "    onBlured: (detail) => " + PageFamily.logExpr("sample.form.bluredLog", "detail.status"),
        "    onClear: " + PageFamily.logExpr("sample.form.clearLog"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyInput {
            objectName: "subject"
            label: I18n.t("sample.form.email")
            type: "email"
            required: true
            clearable: true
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
            onClear: {
                if (featureStory.includesFeature("clear"))
                    output.log(I18n.t("sample.form.clearLog"))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
