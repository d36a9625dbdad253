import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KySwitch", {
            id: Snippet.raw("notify"),
            label: I18n.t("sample.form.notifications"),
            required: true
        }),
        "",
        PageFamily.callLine("notify.toggle()", 29, I18n.t("sample.form.methods.toggle")),
        PageFamily.callLine("notify.setFocus()", 29, I18n.t("sample.methods.focus")),
        PageFamily.callLine("notify.checkValidity()", 29, I18n.t("sample.form.methods.checkValidity")),
        PageFamily.callLine("notify.reportValidity()", 29, I18n.t("sample.form.methods.reportValidity")),
        PageFamily.callLine("notify.getValidStatus()", 29, I18n.t("sample.form.methods.getStatus"))
    ].join("\n")

    Column {
        spacing: 12

        KySwitch {
            id: notify
            objectName: "notify"
            label: I18n.t("sample.form.notifications")
            required: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-toggle"
                story: featureStory
                members: ["toggle"]
                text: "notify.toggle()"
                onClicked: notify.toggle()
            }
            MethodButton {
                objectName: "method-setFocus"
                story: featureStory
                members: ["setFocus"]
                text: "notify.setFocus()"
                onClicked: notify.setFocus()
            }
            MethodButton {
                objectName: "method-checkValidity"
                story: featureStory
                members: ["checkValidity"]
                text: "notify.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", notify.checkValidity()))
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: featureStory
                members: ["reportValidity"]
                text: "notify.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", notify.reportValidity()))
            }
            MethodButton {
                objectName: "method-getValidStatus"
                story: featureStory
                members: ["getValidStatus"]
                text: "notify.getValidStatus()"
                onClicked: output.log(PageFamily.resultLine("getValidStatus", notify.getValidStatus()))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
