import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyInput { id: nameField; label: " + JSON.stringify(I18n.t("sample.form.name")) + "; required: true }",
        "",
        PageFamily.callLine("nameField.setFocus()", 31, I18n.t("sample.methods.focus")),
        PageFamily.callLine("nameField.setBlur()", 31, I18n.t("sample.methods.blur")),
        PageFamily.callLine("nameField.checkValidity()", 31, I18n.t("sample.form.methods.checkValidity")),
        PageFamily.callLine("nameField.reportValidity()", 31, I18n.t("sample.form.methods.reportValidity")),
        PageFamily.callLine("nameField.setCustomError()", 31, I18n.t("sample.form.methods.setCustomError")),
        PageFamily.callLine("nameField.clearCustomError()", 31, I18n.t("sample.form.methods.clearCustomError")),
        PageFamily.callLine("nameField.getStatus()", 31, I18n.t("sample.form.methods.getStatus"))
    ].join("\n")

    Column {
        spacing: 12

        KyInput {
            id: nameField
            objectName: "nameField"
            label: I18n.t("sample.form.name")
            required: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-setFocus"
                story: featureStory
                members: ["setFocus"]
                text: "nameField.setFocus()"
                onClicked: nameField.setFocus()
            }
            MethodButton {
                objectName: "method-setBlur"
                story: featureStory
                members: ["setBlur"]
                text: "nameField.setBlur()"
                onClicked: nameField.setBlur()
            }
            MethodButton {
                objectName: "method-checkValidity"
                story: featureStory
                members: ["checkValidity"]
                text: "nameField.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", nameField.checkValidity()))
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: featureStory
                members: ["reportValidity"]
                text: "nameField.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", nameField.reportValidity()))
            }
            MethodButton {
                objectName: "method-setCustomError"
                story: featureStory
                members: ["setCustomError"]
                text: "nameField.setCustomError()"
                onClicked: nameField.setCustomError()
            }
            MethodButton {
                objectName: "method-clearCustomError"
                story: featureStory
                members: ["clearCustomError"]
                text: "nameField.clearCustomError()"
                onClicked: nameField.clearCustomError()
            }
            MethodButton {
                objectName: "method-getStatus"
                story: featureStory
                members: ["getStatus"]
                text: "nameField.getStatus()"
                onClicked: output.log(PageFamily.resultLine("getStatus", nameField.getStatus()))
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["nameField.hasFocus", nameField.hasFocus], ["nameField.valid", nameField.valid]]
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
