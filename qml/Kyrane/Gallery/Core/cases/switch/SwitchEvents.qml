import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KySwitch {",
        "    label: " + JSON.stringify(I18n.t("sample.form.darkMode")),
        "    onChanged: (checked) => " + PageFamily.logExpr("sample.form.toggleLog", "checked"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KySwitch {
            objectName: "subject"
            label: I18n.t("sample.form.darkMode")
            onChanged: function(checked) {
                output.log(I18n.format("sample.form.toggleLog", checked))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
