import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    id: featureStory

    readonly property var fruit: ["apple", "banana", "cherry"]

    code: () => [
        "KySelect {",
        "    mode: \"multiple\"; clearable: true",
        "    onOpened: " + PageFamily.logExpr("sample.form.openedLog"),
        "    onSelected: (detail) => " + PageFamily.logExpr("sample.form.selectedOptionsLog",
                                                            "detail.selectedOptions.map((o) => o.label).join(\", \")"),
        "    onRemoved: (detail) => " + PageFamily.logExpr("sample.form.removedLog", "detail.item.label"),
        "    onCleared: " + PageFamily.logExpr("sample.form.clearedLog"),
        "    onInputChanged: (text) => " + PageFamily.logExpr("sample.form.inputChangedLog", "text"),
        SelectCode.optionLines(featureStory.fruit, (value) => I18n.t("sample.fruit." + value), 4),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KySelect {
            objectName: "subject"
            mode: "multiple"
            clearable: true
            onOpened: {
                if (featureStory.includesFeature("opened"))
                    output.log(I18n.t("sample.form.openedLog"))
            }
            onSelected: function(detail) {
                if (featureStory.includesFeature("selected"))
                    output.log(I18n.format("sample.form.selectedOptionsLog",
                                           detail.selectedOptions.map((o) => o.label).join(", ")))
            }
            onRemoved: function(detail) {
                if (featureStory.includesFeature("removed"))
                    output.log(I18n.format("sample.form.removedLog", detail.item.label))
            }
            onCleared: {
                if (featureStory.includesFeature("cleared"))
                    output.log(I18n.t("sample.form.clearedLog"))
            }
            onInputChanged: function(text) {
                if (featureStory.includesFeature("inputChanged"))
                    output.log(I18n.format("sample.form.inputChangedLog", text))
            }

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
            KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
