import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyColorpicker {",
        "    value: \"#5A2A82\"; showText: true",
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.colorLog", "detail.value", "detail.opacity"),
        "    onOpened: " + PageFamily.logExpr("sample.form.openedLog"),
        "    onClosed: " + PageFamily.logExpr("sample.form.closedLog"),
        "    onFormatChange: (detail) => " + PageFamily.logExpr("sample.form.colorFormatLog", "detail.format"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyColorpicker {
            objectName: "subject"
            value: "#5A2A82"
            showText: true
            onChanged: function(detail) {
                if (featureStory.includesFeature("changed"))
                    output.log(I18n.format("sample.form.colorLog", detail.value, detail.opacity))
            }
            onOpened: {
                if (featureStory.includesFeature("opened"))
                    output.log(I18n.t("sample.form.openedLog"))
            }
            onClosed: {
                if (featureStory.includesFeature("closed"))
                    output.log(I18n.t("sample.form.closedLog"))
            }
            onFormatChange: function(detail) {
                if (featureStory.includesFeature("formatChange"))
                    output.log(I18n.format("sample.form.colorFormatLog", detail.format))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
