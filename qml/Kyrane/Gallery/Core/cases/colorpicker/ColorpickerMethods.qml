import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyColorpicker { id: brand; value: \"#5A2A82\"; showText: true }",
        "",
        PageFamily.callLine("brand.open()", 36, I18n.t("sample.form.methods.openPanel")),
        PageFamily.callLine("brand.close()", 36, I18n.t("sample.form.methods.closePanel")),
        PageFamily.callLine("brand.setColor(\"#1e90ff\")", 36, I18n.t("sample.form.methods.setColor")),
        PageFamily.callLine("brand.setColor(\"#1e90ff\", \"rgb\")", 36, I18n.t("sample.form.methods.setColorFormat"))
    ].join("\n")

    Column {
        spacing: 12

        KyColorpicker {
            id: brand
            objectName: "brand"
            value: "#5A2A82"
            showText: true
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-open"
                story: featureStory
                members: ["open"]
                text: "brand.open()"
                onClicked: brand.open()
            }
            MethodButton {
                objectName: "method-close"
                story: featureStory
                members: ["close"]
                text: "brand.close()"
                onClicked: brand.close()
            }
            MethodButton {
                objectName: "method-setColor"
                story: featureStory
                members: ["setColor"]
                text: "brand.setColor(\"#1e90ff\")"
                onClicked: brand.setColor("#1e90ff")
            }
            MethodButton {
                objectName: "method-setColorFormat"
                story: featureStory
                members: ["setColor"]
                text: "brand.setColor(\"#1e90ff\", \"rgb\")"
                onClicked: brand.setColor("#1e90ff", "rgb")
            }
        }
        ReadBackLine {
            objectName: "readback"
            text: PageFamily.readBack([["brand.value", brand.value], ["brand.format", brand.format]])
        }
    }
}
