import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => Snippet.qml("KyInput", {
        clearable: true,
        value: I18n.t("sample.form.clearableValue"),
        onClear: Snippet.raw(PageFamily.logExpr("sample.form.clearLog"))
    })

    Column {
        spacing: 12

        KyInput {
            objectName: "subject"
            clearable: true
            value: I18n.t("sample.form.clearableValue")
            onClear: output.log(I18n.t("sample.form.clearLog"))
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
