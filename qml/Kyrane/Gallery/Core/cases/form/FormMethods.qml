import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyForm {",
        "    id: order",
        "    Column {",
        "        spacing: 12",
        "        KyInput { name: \"item\"; label: " + JSON.stringify(I18n.t("sample.form.item"))
            + "; value: " + JSON.stringify(I18n.t("sample.form.itemValue")) + " }",
        "        KyInputNumber { name: \"qty\"; label: " + JSON.stringify(I18n.t("sample.form.quantity"))
            + "; value: 2; min: 1 }",
        "    }",
        "}",
        "",
        PageFamily.callLine("order.values()", 31, I18n.t("sample.form.methods.values")),
        PageFamily.callLine("order.field(\"qty\").value", 31, I18n.t("sample.form.methods.field")),
        PageFamily.callLine("order.fields().length", 31, I18n.t("sample.form.methods.fields")),
        PageFamily.callLine("order.reset()", 31, I18n.t("sample.form.methods.reset"))
    ].join("\n")

    Column {
        spacing: 12

        KyForm {
            id: order
            objectName: "order"

            Column {
                spacing: 12

                KyInput {
                    objectName: "itemField"
                    name: "item"
                    label: I18n.t("sample.form.item")
                    value: I18n.t("sample.form.itemValue")
                }
                KyInputNumber {
                    objectName: "qtyField"
                    name: "qty"
                    label: I18n.t("sample.form.quantity")
                    value: 2
                    min: 1
                }
            }
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-values"
                story: featureStory
                members: ["values"]
                text: "order.values()"
                onClicked: output.log(PageFamily.resultLine("values", order.values()))
            }
            MethodButton {
                objectName: "method-field"
                story: featureStory
                members: ["field"]
                text: "order.field(\"qty\").value"
                onClicked: output.log("field(\"qty\").value → " + JSON.stringify(order.field("qty").value))
            }
            MethodButton {
                objectName: "method-fields"
                story: featureStory
                members: ["fields"]
                text: "order.fields().length"
                onClicked: output.log("fields().length → " + order.fields().length)
            }
            MethodButton {
                objectName: "method-reset"
                story: featureStory
                members: ["reset"]
                text: "order.reset()"
                onClicked: order.reset()
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
