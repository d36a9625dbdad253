import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    id: featureStory

    code: () => {
        const apple = SelectCode.optionLines(["apple"], (value) => I18n.t("sample.fruit." + value))
        return [
            Snippet.qml("KySelect", { defaultValue: "apple", disabled: true }, apple),
            Snippet.qml("KySelect", { defaultValue: "apple", readonly: true }, apple),
            Snippet.qml("KySelect", { defaultValue: "apple", status: "error" }, apple),
            Snippet.qml("KySelect", { id: Snippet.raw("fruit"), required: true, placeholder: I18n.t("sample.form.pickFruit") }, apple),
            "",
            "fruit.reportValidity()"
        ].join("\n")
    }

    Column {
        spacing: 12

        KySelect {
            id: featureTarget0
            objectName: "sample-disabled"
            defaultValue: "apple"
            disabled: true
            visible: featureStory.includesFeature(["disabled"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["disabled"])

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        }
        KySelect {
            id: featureTarget1
            objectName: "sample-readonly"
            defaultValue: "apple"
            readonly: true
            visible: featureStory.includesFeature(["readonly"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["readonly"])

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        }
        KySelect {
            id: featureTarget2
            objectName: "sample-status"
            defaultValue: "apple"
            status: "error"
            visible: featureStory.includesFeature(["status"])
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["status"])

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        }
        KySelect {
            id: fruit
            objectName: "fruit"
            required: true
            placeholder: I18n.t("sample.form.pickFruit")
            visible: featureStory.includesFeature(["required"])
            Component.onCompleted: featureStory.registersFeature(fruit, ["required"])

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        }
        MethodButton {
            objectName: "method-reportValidity"
            story: featureStory
            members: ["required"]
            text: "fruit.reportValidity()"
            onClicked: fruit.reportValidity()
        }
    }
}
