import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => Snippet.qml("KyButton", {
        text: I18n.t("sample.save"),
        onClicked: Snippet.raw(PageFamily.consoleCall(I18n.t("sample.clickLog"), []))
    })

    Column {
        spacing: 12

        KyButton {
            objectName: "subject"
            text: I18n.t("sample.save")
            onClicked: output.log(I18n.t("sample.clickLog"))
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
