import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    id: featureStory

    code: () => [
        Snippet.qml("KySelect", { loading: true, placeholder: I18n.t("sample.form.loadingOptions") },
                    SelectCode.optionLines(["apple"], (value) => I18n.t("sample.fruit." + value))),
        Snippet.qml("KySelect", { empty: true, placeholder: I18n.t("sample.form.noOptions") })
    ].join("\n")

    Column {
        spacing: 12

        KySelect {
            id: featureTarget0
            objectName: "sample-loading"
            loading: true
            placeholder: I18n.t("sample.form.loadingOptions")
            visible: featureStory.includesFeature(["loading"])
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["loading"])

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
        }
        KySelect {
            id: featureTarget1
            objectName: "sample-empty"
            empty: true
            placeholder: I18n.t("sample.form.noOptions")
            visible: featureStory.includesFeature(["empty"])
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["empty"])
        }
    }
}
