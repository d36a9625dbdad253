import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    code: () => Snippet.qml("KySelect", {
        clearable: true,
        defaultValue: "banana",
        onCleared: Snippet.raw(PageFamily.logExpr("sample.form.clearedLog"))
    }, SelectCode.optionLines(["apple", "banana"], (value) => I18n.t("sample.fruit." + value)))

    Column {
        spacing: 12

        KySelect {
            objectName: "subject"
            clearable: true
            defaultValue: "banana"
            onCleared: output.log(I18n.t("sample.form.clearedLog"))

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
