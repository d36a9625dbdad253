import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyInput {",
        "    placeholder: " + JSON.stringify(I18n.t("sample.form.emailPlaceholder")),
        "    prefix: KyIcon { source: Icons.inputSearch }",
        "}",
        "KyInput {",
        "    value: \"42\"",
        "    suffix: Text { text: " + JSON.stringify(I18n.t("sample.form.unit")) + "; color: Theme.semantic.textSubtle }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyInput {
            id: featureTarget0
            objectName: "sample-prefix"
            placeholder: I18n.t("sample.form.emailPlaceholder")
            visible: featureStory.includesFeature(["prefix"])
            prefix: KyIcon {
                source: Icons.inputSearch
            }
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["prefix"])
        }
        KyInput {
            id: featureTarget1
            objectName: "sample-suffix"
            value: "42"
            visible: featureStory.includesFeature(["suffix"])
            suffix: Text {
                text: I18n.t("sample.form.unit")
                color: Theme.semantic.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["suffix"])
        }
    }
}
