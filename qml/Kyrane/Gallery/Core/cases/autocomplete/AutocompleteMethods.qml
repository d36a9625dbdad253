import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var cities: ["Seoul", "Busan", "Incheon"]

    code: () => [
        Snippet.qml("KyAutocomplete", { id: Snippet.raw("city"), source: Snippet.raw(JSON.stringify(story.cities)), required: true }),
        "",
        PageFamily.callLine("city.setFocus()", 29, I18n.t("sample.methods.focus")),
        PageFamily.callLine("city.setBlur()", 29, I18n.t("sample.methods.blur")),
        PageFamily.callLine("city.checkValidity()", 29, I18n.t("sample.form.methods.checkValidity")),
        PageFamily.callLine("city.reportValidity()", 29, I18n.t("sample.form.methods.reportValidity")),
        PageFamily.callLine("city.getValidStatus()", 29, I18n.t("sample.form.methods.getStatus")),
        PageFamily.callLine("city.setCustomError()", 29, I18n.t("sample.form.methods.setCustomError")),
        PageFamily.callLine("city.clearCustomError()", 29, I18n.t("sample.form.methods.clearCustomError"))
    ].join("\n")

    Column {
        spacing: 12

        KyAutocomplete {
            id: city
            objectName: "city"
            source: story.cities
            required: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-setFocus"
                members: ["setFocus"]
                text: "city.setFocus()"
                onClicked: city.setFocus()
            }
            MethodButton {
                objectName: "method-setBlur"
                members: ["setBlur"]
                text: "city.setBlur()"
                onClicked: city.setBlur()
            }
            MethodButton {
                objectName: "method-checkValidity"
                members: ["checkValidity"]
                text: "city.checkValidity()"
                onClicked: output.log(PageFamily.resultLine("checkValidity", city.checkValidity()))
            }
            MethodButton {
                objectName: "method-reportValidity"
                members: ["reportValidity"]
                text: "city.reportValidity()"
                onClicked: output.log(PageFamily.resultLine("reportValidity", city.reportValidity()))
            }
            MethodButton {
                objectName: "method-getValidStatus"
                members: ["getValidStatus"]
                text: "city.getValidStatus()"
                onClicked: output.log(PageFamily.resultLine("getValidStatus", city.getValidStatus()))
            }
            MethodButton {
                objectName: "method-setCustomError"
                members: ["setCustomError"]
                text: "city.setCustomError()"
                onClicked: city.setCustomError()
            }
            MethodButton {
                objectName: "method-clearCustomError"
                members: ["clearCustomError"]
                text: "city.clearCustomError()"
                onClicked: city.clearCustomError()
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
