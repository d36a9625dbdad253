import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyTextarea { id: bioField; label: " + JSON.stringify(I18n.t("sample.form.bio")) + "; rows: 2; required: true }",
        "",
        PageFamily.callLine("bioField.setFocus()", 30, I18n.t("sample.methods.focus")),
        PageFamily.callLine("bioField.setBlur()", 30, I18n.t("sample.methods.blur")),
        PageFamily.callLine("bioField.checkValidity()", 30, I18n.t("sample.form.methods.checkValidity")),
        PageFamily.callLine("bioField.reportValidity()", 30, I18n.t("sample.form.methods.reportValidity")),
        PageFamily.callLine("bioField.setCustomError()", 30, I18n.t("sample.form.methods.setCustomError")),
        PageFamily.callLine("bioField.clearCustomError()", 30, I18n.t("sample.form.methods.clearCustomError")),
        PageFamily.callLine("bioField.getStatus()", 30, I18n.t("sample.form.methods.getStatus"))
    ].join("\n")

    Column {
        spacing: 12

        KyTextarea {
            id: bioField
            objectName: "bioField"
            label: I18n.t("sample.form.bio")
            rows: 2
            required: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-setFocus"
                story: featureStory
                members: ["setFocus"]
                text: "bioField.setFocus()"
                onClicked: bioField.setFocus()
            }
            MethodButton {
                objectName: "method-setBlur"
                story: featureStory
                members: ["setBlur"]
                text: "bioField.setBlur()"
                onClicked: bioField.setBlur()
            }
            MethodButton {
                objectName: "method-checkValidity"
                story: featureStory
                members: ["checkValidity"]
                text: "bioField.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", bioField.checkValidity()))
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: featureStory
                members: ["reportValidity"]
                text: "bioField.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", bioField.reportValidity()))
            }
            MethodButton {
                objectName: "method-setCustomError"
                story: featureStory
                members: ["setCustomError"]
                text: "bioField.setCustomError()"
                onClicked: bioField.setCustomError()
            }
            MethodButton {
                objectName: "method-clearCustomError"
                story: featureStory
                members: ["clearCustomError"]
                text: "bioField.clearCustomError()"
                onClicked: bioField.clearCustomError()
            }
            MethodButton {
                objectName: "method-getStatus"
                story: featureStory
                members: ["getStatus"]
                text: "bioField.getStatus()"
                onClicked: output.log(PageFamily.resultLine("getStatus", bioField.getStatus()))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
