import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyCheckbox", {
            id: Snippet.raw("terms"),
            text: I18n.t("sample.form.agree"),
            required: true
        }),
        "",
        PageFamily.callLine("terms.toggle()", 29, I18n.t("sample.form.methods.toggle")),
        PageFamily.callLine("terms.setFocus()", 29, I18n.t("sample.methods.focus")),
        PageFamily.callLine("terms.checkValidity()", 29, I18n.t("sample.form.methods.checkValidity")),
        PageFamily.callLine("terms.reportValidity()", 29, I18n.t("sample.form.methods.reportValidity")),
        PageFamily.callLine("terms.getValidStatus()", 29, I18n.t("sample.form.methods.getStatus")),
        PageFamily.callLine("terms.setCustomError()", 29, I18n.t("sample.form.methods.setCustomError")),
        PageFamily.callLine("terms.clearCustomError()", 29, I18n.t("sample.form.methods.clearCustomError"))
    ].join("\n")

    Column {
        spacing: 12

        KyCheckbox {
            id: terms
            objectName: "terms"
            text: I18n.t("sample.form.agree")
            required: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-toggle"
                story: featureStory
                members: ["toggle"]
                text: "terms.toggle()"
                onClicked: terms.toggle()
            }
            MethodButton {
                objectName: "method-setFocus"
                story: featureStory
                members: ["setFocus"]
                text: "terms.setFocus()"
                onClicked: terms.setFocus()
            }
            MethodButton {
                objectName: "method-checkValidity"
                story: featureStory
                members: ["checkValidity"]
                text: "terms.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", terms.checkValidity()))
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: featureStory
                members: ["reportValidity"]
                text: "terms.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", terms.reportValidity()))
            }
            MethodButton {
                objectName: "method-getValidStatus"
                story: featureStory
                members: ["getValidStatus"]
                text: "terms.getValidStatus()"
                onClicked: output.log(PageFamily.resultLine("getValidStatus", terms.getValidStatus()))
            }
            MethodButton {
                objectName: "method-setCustomError"
                story: featureStory
                members: ["setCustomError"]
                text: "terms.setCustomError()"
                onClicked: terms.setCustomError()
            }
            MethodButton {
                objectName: "method-clearCustomError"
                story: featureStory
                members: ["clearCustomError"]
                text: "terms.clearCustomError()"
                onClicked: terms.clearCustomError()
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
