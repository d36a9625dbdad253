import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyDatepicker {",
        "    label: " + Snippet.value(I18n.t("sample.form.birthday")),
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.dateLog", "detail.value"),
        "    onSelected: (detail) => " + PageFamily.logExpr("sample.form.dateSelectedLog",
                                                            "detail.year + \"-\" + detail.month + \"-\" + detail.day"),
        "}",
        "KyDatepicker {",
        "    label: " + Snippet.value(I18n.t("sample.form.period")) + "; variant: \"range\"",
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.rangeChangedLog", "detail.mode", "detail.value"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyDatepicker {
            objectName: "subject"
            label: I18n.t("sample.form.birthday")
            onChanged: (detail) => {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.dateLog", detail.value))
            }
            onSelected: (detail) => {
                if (featureStory.includesFeature("selected"))
                    output.log(I18n.format("sample.form.dateSelectedLog", detail.year + "-" + detail.month + "-" + detail.day))
            }
        }
        KyDatepicker {
            objectName: "period"
            label: I18n.t("sample.form.period")
            variant: "range"
            onChanged: (detail) => {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.rangeChangedLog", detail.mode, detail.value))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
