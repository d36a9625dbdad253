import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var cities: ["Seoul", "Busan", "Incheon", "Daegu", "Daejeon"]

    code: () => [
        "KyAutocomplete {",
        "    source: " + JSON.stringify(story.cities),
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.changedLog", "detail.value", "detail.isValid"),
        "    onSelected: (detail) => " + PageFamily.logExpr("sample.form.radioSelectedLog", "detail.value"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyAutocomplete {
            objectName: "subject"
            source: story.cities
            onChanged: (detail) => {
                if (story.includesFeature("changed"))
                    output.log(I18n.format("sample.form.changedLog", detail.value, detail.isValid))
            }
            onSelected: (detail) => {
                if (story.includesFeature("selected"))
                    output.log(I18n.format("sample.form.radioSelectedLog", detail.value))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
