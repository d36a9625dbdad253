import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KySlider {",
        "    id: price",
        "    label: " + JSON.stringify(I18n.t("sample.form.priceRange")),
        "    range: true; rangeValue: [20, 80]; showTooltip: \"always\"",
        "}",
        "Text { text: price.lo + \" – \" + price.hi }"
    ].join("\n")

    Column {
        spacing: 16

        KySlider {
            id: price
            objectName: "price"
            width: 320
            label: I18n.t("sample.form.priceRange")
            range: true
            rangeValue: [20, 80]
            showTooltip: "always"
            Component.onCompleted: featureStory.registersFeature(price, ["range", "rangeValue"])
        }
        Text {
            objectName: "readback"
            text: price.lo + " – " + price.hi
            textFormat: Text.PlainText
            font.family: Theme.monoFontFamily
            font.pixelSize: 12
            color: Theme.semantic.textSubtle
        }
    }
}
