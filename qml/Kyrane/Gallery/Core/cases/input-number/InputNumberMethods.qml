import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyInputNumber { id: qty; label: " + JSON.stringify(I18n.t("sample.form.quantity")) + "; value: 1; min: 0; max: 20 }",
        "",
        PageFamily.callLine("qty.stepUp()", 20, I18n.t("sample.form.methods.stepUp")),
        PageFamily.callLine("qty.stepUp(5)", 20, I18n.t("sample.form.methods.stepUpN")),
        PageFamily.callLine("qty.stepDown()", 20, I18n.t("sample.form.methods.stepDown")),
        PageFamily.callLine("qty.setClear()", 20, I18n.t("sample.form.methods.setClear")),
        PageFamily.callLine("qty.setFocus()", 20, I18n.t("sample.methods.focus"))
    ].join("\n")

    Column {
        spacing: 12

        KyInputNumber {
            id: qty
            objectName: "qty"
            label: I18n.t("sample.form.quantity")
            value: 1
            min: 0
            max: 20
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-stepUp"
                story: featureStory
                members: ["stepUp"]
                text: "qty.stepUp()"
                onClicked: qty.stepUp()
            }
            MethodButton {
                objectName: "method-stepUp5"
                story: featureStory
                members: ["stepUp"]
                text: "qty.stepUp(5)"
                onClicked: qty.stepUp(5)
            }
            MethodButton {
                objectName: "method-stepDown"
                story: featureStory
                members: ["stepDown"]
                text: "qty.stepDown()"
                onClicked: qty.stepDown()
            }
            MethodButton {
                objectName: "method-setClear"
                story: featureStory
                members: ["setClear"]
                text: "qty.setClear()"
                onClicked: qty.setClear()
            }
            MethodButton {
                objectName: "method-setFocus"
                story: featureStory
                members: ["setFocus"]
                text: "qty.setFocus()"
                onClicked: qty.setFocus()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["qty.value", qty.value], ["qty.number", qty.number]]
        }
    }
}
