import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyRadioGroup {",
        "    id: plan",
        "    required: true",
        '    KyRadio { value: "basic"; text: ' + JSON.stringify(I18n.t("sample.form.plan.basic")) + " }",
        '    KyRadio { value: "pro"; text: ' + JSON.stringify(I18n.t("sample.form.plan.pro")) + " }",
        "}",
        "",
        PageFamily.callLine('plan.select("pro")', 28, I18n.t("sample.form.methods.select")),
        PageFamily.callLine("plan.reset()", 28, I18n.t("sample.form.methods.reset")),
        PageFamily.callLine("plan.checkValidity()", 28, I18n.t("sample.form.methods.checkValidity")),
        PageFamily.callLine("plan.reportValidity()", 28, I18n.t("sample.form.methods.reportValidity")),
        PageFamily.callLine("plan.getStatus()", 28, I18n.t("sample.form.methods.getStatus"))
    ].join("\n")

    Column {
        spacing: 12

        KyRadioGroup {
            id: plan
            objectName: "plan"
            required: true

            KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
            KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-select"
                story: featureStory
                members: ["select"]
                text: 'plan.select("pro")'
                onClicked: plan.select("pro")
            }
            MethodButton {
                objectName: "method-reset"
                story: featureStory
                members: ["reset"]
                text: "plan.reset()"
                onClicked: plan.reset()
            }
            MethodButton {
                objectName: "method-checkValidity"
                story: featureStory
                members: ["checkValidity"]
                text: "plan.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", plan.checkValidity()))
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: featureStory
                members: ["reportValidity"]
                text: "plan.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", plan.reportValidity()))
            }
            MethodButton {
                objectName: "method-getStatus"
                story: featureStory
                members: ["getStatus"]
                text: "plan.getStatus()"
                onClicked: output.log(PageFamily.resultLine("getStatus", plan.getStatus()))
            }
        }
        ReadBackLine {
            objectName: "readBack"
            terms: [["plan.value", plan.value]]
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
