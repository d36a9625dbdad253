import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KyDatepicker", { id: Snippet.raw("start"), label: I18n.t("sample.form.startDate"), required: true }),
        "",
        PageFamily.callLine("start.openCalendar()", 29, I18n.t("sample.form.methods.openCalendar")),
        PageFamily.callLine("start.closeCalendar()", 29, I18n.t("sample.form.methods.closeCalendar")),
        PageFamily.callLine("start.setFocus()", 29, I18n.t("sample.methods.focus")),
        PageFamily.callLine("start.checkValidity()", 29, I18n.t("sample.form.methods.checkValidity")),
        PageFamily.callLine("start.reportValidity()", 29, I18n.t("sample.form.methods.reportValidity")),
        PageFamily.callLine("start.getStatus()", 29, I18n.t("sample.form.methods.getStatus"))
    ].join("\n")

    Column {
        spacing: 12

        KyDatepicker {
            id: start
            objectName: "start"
            label: I18n.t("sample.form.startDate")
            required: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-openCalendar"
                story: featureStory
                members: ["openCalendar"]
                text: "start.openCalendar()"
                onClicked: start.openCalendar()
            }
            MethodButton {
                objectName: "method-closeCalendar"
                story: featureStory
                members: ["closeCalendar"]
                text: "start.closeCalendar()"
                onClicked: start.closeCalendar()
            }
            MethodButton {
                objectName: "method-setFocus"
                story: featureStory
                members: ["setFocus"]
                text: "start.setFocus()"
                onClicked: start.setFocus()
            }
            MethodButton {
                objectName: "method-checkValidity"
                story: featureStory
                members: ["checkValidity"]
                text: "start.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", start.checkValidity()))
            }
            MethodButton {
                objectName: "method-reportValidity"
                story: featureStory
                members: ["reportValidity"]
                text: "start.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", start.reportValidity()))
            }
            MethodButton {
                objectName: "method-getStatus"
                story: featureStory
                members: ["getStatus"]
                text: "start.getStatus()"
                onClicked: output.log(PageFamily.resultLine("getStatus", start.getStatus()))
            }
        }
        ReadBackLine {
            objectName: "readback"
            text: "start.value === " + JSON.stringify(start.value)
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
