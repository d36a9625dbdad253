import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KySlider {",
        "    " + [
            "label: " + JSON.stringify(I18n.t("sample.form.volume")), "value: 30", "step: 5"
        ].join("; "),
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.sliderLog", "detail.value"),
        "}",
        "KySlider {",
        "    " + [
            "label: " + JSON.stringify(I18n.t("sample.form.priceRange")), "range: true", "rangeValue: [20, 80]"
        ].join("; "),
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.form.rangeLog", "detail.min", "detail.max"),
        "}"
    ].join("\n")

    Column {
        spacing: 16

        KySlider {
            objectName: "volume"
            width: 320
            label: I18n.t("sample.form.volume")
            value: 30
            step: 5
            onChanged: function(detail) {
                output.log(I18n.format("sample.form.sliderLog", detail.value))
            }
        }
        KySlider {
            objectName: "price"
            width: 320
            label: I18n.t("sample.form.priceRange")
            range: true
            rangeValue: [20, 80]
            onChanged: function(detail) {
                output.log(I18n.format("sample.form.rangeLog", detail.min, detail.max))
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
