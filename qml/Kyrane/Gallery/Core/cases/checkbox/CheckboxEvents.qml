import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyCheckbox {",
        "    text: " + JSON.stringify(I18n.t("sample.form.newsletter")),
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.checkedLog", "detail.checked",
                                                            "detail.indeterminate"),
        "    onFocused: " + PageFamily.consoleCall(I18n.t("sample.form.focusedLog"), []),
        "    onBlured: " + PageFamily.consoleCall(I18n.t("sample.form.bluredShortLog"), []),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyCheckbox {
            objectName: "subject"
            text: I18n.t("sample.form.newsletter")
            onChanged: function(detail) {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.checkedLog", detail.checked, detail.indeterminate))
            }
            // The box sends a bool that the page does not need.
            onFocused: {
                if (featureStory.includesFeature("focused"))
                    output.log(I18n.t("sample.form.focusedLog"))
            }
            onBlured: {
                if (featureStory.includesFeature("blured"))
                    output.log(I18n.t("sample.form.bluredShortLog"))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
