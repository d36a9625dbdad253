import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyTextarea {",
        "    label: " + JSON.stringify(I18n.t("sample.form.bio")) + "; rows: 3; max: 40; counter: true",
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.lengthLog", "detail.length", "detail.isValid"),
        "    onFocused: (detail) => " + PageFamily.logExpr("sample.form.focusedLog"),
        "    onBlured: (detail) => " + PageFamily.logExpr("sample.form.bluredLog", "detail.status"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyTextarea {
            objectName: "subject"
            label: I18n.t("sample.form.bio")
            rows: 3
            max: 40
            counter: true
            onChanged: function(detail) {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.lengthLog", detail.length, detail.isValid))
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
