import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyRadioGroup {",
        '    defaultValue: "pro"',
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.selectedLog", "detail.value"),
        '    KyRadio { value: "basic"; text: ' + JSON.stringify(I18n.t("sample.form.plan.basic")) + " }",
        '    KyRadio { value: "pro"; text: ' + JSON.stringify(I18n.t("sample.form.plan.pro")) + " }",
        '    KyRadio { value: "team"; text: ' + JSON.stringify(I18n.t("sample.form.plan.team"))
            + "; onSelected: (value) => " + PageFamily.logExpr("sample.form.radioSelectedLog", "value") + " }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyRadioGroup {
            objectName: "subject"
            defaultValue: "pro"
            onChanged: function(detail) {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.selectedLog", detail.value))
            }

            KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
            KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
            KyRadio {
                objectName: "team"
                value: "team"
                text: I18n.t("sample.form.plan.team")
                onSelected: function(value) {
                    if (featureStory.includesFeature("selected"))
                        output.log(I18n.format("sample.form.radioSelectedLog", value))
                }
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
