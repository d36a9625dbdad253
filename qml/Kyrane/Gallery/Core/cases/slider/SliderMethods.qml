import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        Snippet.qml("KySlider", { id: Snippet.raw("volume"), label: I18n.t("sample.form.volume"), value: 30 }),
        Snippet.qml("KySlider", {
            id: Snippet.raw("price"),
            label: I18n.t("sample.form.priceRange"),
            range: true,
            rangeValue: Snippet.raw("[20, 80]")
        }),
        "",
        PageFamily.callLine("volume.getValue()", 25, I18n.t("sample.form.methods.getValue")),
        PageFamily.callLine("price.getValue()", 25, I18n.t("sample.form.methods.getRange")),
        PageFamily.callLine("volume.setFocus()", 25, I18n.t("sample.methods.focus"))
    ].join("\n")

    Column {
        spacing: 16

        KySlider {
            id: volume
            objectName: "volume"
            width: 320
            label: I18n.t("sample.form.volume")
            value: 30
        }
        KySlider {
            id: price
            objectName: "price"
            width: 320
            label: I18n.t("sample.form.priceRange")
            range: true
            rangeValue: [20, 80]
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-getValue"
                text: "volume.getValue()"
                onClicked: output.log(PageFamily.resultLine("getValue", volume.getValue()))
            }
            MethodButton {
                objectName: "method-getRange"
                text: "price.getValue()"
                onClicked: output.log(PageFamily.resultLine("getValue", price.getValue()))
            }
            MethodButton {
                objectName: "method-setFocus"
                text: "volume.setFocus()"
                onClicked: volume.setFocus()
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
