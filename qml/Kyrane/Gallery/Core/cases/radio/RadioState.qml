import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "RadioCode.js" as RadioCode

Story {
    id: featureStory

    code: () => {
        const plan = (value) => I18n.t("sample.form.plan." + value)
        const two = RadioCode.choiceLines("KyRadio", ["basic", "pro"], plan)
        return [
            Snippet.qml("KyRadioGroup", { defaultValue: "pro", disabled: true }, two),
            Snippet.qml("KyRadioGroup", { defaultValue: "pro", readonly: true }, two),
            Snippet.qml("KyRadioGroup", { defaultValue: "basic" },
                        RadioCode.choiceLines("KyRadio", ["basic", "pro", "team"], plan,
                                              featureTarget2.disabled ? "team" : ""))
        ].join("\n")
    }

    Column {
        spacing: 16

        KyRadioGroup {
            id: featureTarget0
            objectName: "featureTarget0"
            visible: featureStory.includesFeature(["disabled"])
            defaultValue: "pro"
            disabled: true
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])

            KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
            KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
        }
        KyRadioGroup {
            id: featureTarget1
            objectName: "featureTarget1"
            visible: featureStory.includesFeature(["readonly"])
            defaultValue: "pro"
            readonly: true
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["readonly"])

            KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
            KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
        }
        KyRadioGroup {
            objectName: "always"
            defaultValue: "basic"

            KyRadio { value: "basic"; text: I18n.t("sample.form.plan.basic") }
            KyRadio { value: "pro"; text: I18n.t("sample.form.plan.pro") }
            KyRadio {
                id: featureTarget2
                objectName: "featureTarget2"
                value: "team"
                text: I18n.t("sample.form.plan.team")
                disabled: true
                Component.onCompleted: featureStory.registersFeature(featureTarget2, ["disabled"])
            }
        }
    }
}
