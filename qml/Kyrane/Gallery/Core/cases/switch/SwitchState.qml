import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KySwitch", { label: I18n.t("sample.form.disabledValue"), disabled: true }),
        Snippet.qml("KySwitch", { label: I18n.t("sample.form.disabledValue"), disabled: true, checked: true }),
        Snippet.qml("KySwitch", { label: I18n.t("sample.form.readonlyValue"), readonly: true }),
        Snippet.qml("KySwitch", { label: I18n.t("sample.form.readonlyValue"), readonly: true, checked: true })
    ].join("\n")

    Column {
        spacing: 12

        KySwitch {
            id: featureTarget0
            objectName: "featureTarget0"
            visible: featureStory.includesFeature(["disabled"])
            label: I18n.t("sample.form.disabledValue")
            disabled: true
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])
        }
        KySwitch {
            id: featureTarget1
            objectName: "featureTarget1"
            visible: featureStory.includesFeature(["disabled"])
            label: I18n.t("sample.form.disabledValue")
            disabled: true
            checked: true
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["disabled"])
        }
        KySwitch {
            id: featureTarget2
            objectName: "featureTarget2"
            visible: featureStory.includesFeature(["readonly"])
            label: I18n.t("sample.form.readonlyValue")
            readonly: true
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["readonly"])
        }
        KySwitch {
            id: featureTarget3
            objectName: "featureTarget3"
            visible: featureStory.includesFeature(["readonly"])
            label: I18n.t("sample.form.readonlyValue")
            readonly: true
            checked: true
            Component.onCompleted: featureStory.registersFeature(featureTarget3, ["readonly"])
        }
    }
}
