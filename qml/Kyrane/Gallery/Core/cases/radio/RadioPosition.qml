import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "RadioCode.js" as RadioCode

Story {
    code: () => {
        const choices = RadioCode.choiceLines("KyRadio", ["basic", "pro"], (value) => I18n.t("sample.form.plan." + value))
        return [
            Snippet.qml("KyRadioGroup", { defaultValue: "basic" }, choices),
            Snippet.qml("KyRadioGroup", { defaultValue: "basic", position: "vertical" }, choices)
        ].join("\n")
    }

    Column {
        spacing: 16

        KyRadioGroup {
            objectName: "horizontal"
            defaultValue: "basic"

            KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
            KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
        }
        KyRadioGroup {
            objectName: "vertical"
            defaultValue: "basic"
            position: "vertical"

            KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
            KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
        }
    }
}
