import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyButton", {
            id: Snippet.raw("actionButton"),
            text: I18n.t("sample.save"),
            onClicked: Snippet.raw(PageFamily.consoleCall(I18n.t("sample.clickLog"), []))
        }),
        "",
        PageFamily.callLine("actionButton.setFocus()", 26, I18n.t("sample.methods.focus"),
                            "actionButton.activeFocus === true"),
        PageFamily.callLine("actionButton.setBlur()", 26, I18n.t("sample.methods.blur"),
                            "actionButton.activeFocus === false"),
        PageFamily.callLine("actionButton.setClick()", 26, I18n.t("sample.methods.click"), "onClicked")
    ].join("\n")

    Column {
        spacing: 12

        KyButton {
            id: actionButton
            objectName: "actionButton"
            text: I18n.t("sample.save")
            onClicked: output.log(I18n.t("sample.clickLog"))
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-setFocus"
                story: featureStory
                members: ["setFocus"]
                text: "actionButton.setFocus()"
                onClicked: actionButton.setFocus()
            }
            MethodButton {
                objectName: "method-setBlur"
                story: featureStory
                members: ["setBlur"]
                text: "actionButton.setBlur()"
                onClicked: actionButton.setBlur()
            }
            MethodButton {
                objectName: "method-setClick"
                story: featureStory
                members: ["setClick"]
                text: "actionButton.setClick()"
                onClicked: actionButton.setClick()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["actionButton.activeFocus", actionButton.activeFocus]]
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
