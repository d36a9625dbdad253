import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "SelectCode.js" as SelectCode

Story {
    id: featureStory

    readonly property var fruitValues: ["apple", "banana", "cherry"]

    code: () => [
        "KySelect {",
        "    id: fruit",
        "    mode: \"multiple\"",
        SelectCode.optionLines(featureStory.fruitValues, (value) => I18n.t("sample.fruit." + value), 4),
        "}",
        "",
        PageFamily.callLine("fruit.setValue([\"apple\", \"cherry\"])", 38, I18n.t("sample.form.methods.setValue")),
        PageFamily.callLine("fruit.clearValue()", 38, I18n.t("sample.form.methods.clearValue")),
        PageFamily.callLine("fruit.openDropdown()", 38, I18n.t("sample.form.methods.openDropdown")),
        PageFamily.callLine("fruit.closeDropdown()", 38, I18n.t("sample.form.methods.closeDropdown")),
        PageFamily.callLine("fruit.getStatus()", 38, I18n.t("sample.form.methods.getStatus"))
    ].join("\n")

    Column {
        spacing: 12

        KySelect {
            id: fruit
            objectName: "fruit"
            mode: "multiple"

            KyOption { value: "apple"; label: I18n.t("sample.fruit.apple") }
            KyOption { value: "banana"; label: I18n.t("sample.fruit.banana") }
            KyOption { value: "cherry"; label: I18n.t("sample.fruit.cherry") }
        }
        Flow {
            width: 560
            spacing: 8

            MethodButton {
                objectName: "method-setValue"
                story: featureStory
                members: ["setValue"]
                text: "fruit.setValue([\"apple\", \"cherry\"])"
                onClicked: fruit.setValue(["apple", "cherry"])
            }
            MethodButton {
                objectName: "method-clearValue"
                story: featureStory
                members: ["clearValue"]
                text: "fruit.clearValue()"
                onClicked: fruit.clearValue()
            }
            MethodButton {
                objectName: "method-openDropdown"
                story: featureStory
                members: ["openDropdown"]
                text: "fruit.openDropdown()"
                onClicked: fruit.openDropdown()
            }
            MethodButton {
                objectName: "method-closeDropdown"
                story: featureStory
                members: ["closeDropdown"]
                text: "fruit.closeDropdown()"
                onClicked: fruit.closeDropdown()
            }
            MethodButton {
                objectName: "method-getStatus"
                story: featureStory
                members: ["getStatus"]
                text: "fruit.getStatus()"
                onClicked: output.log(PageFamily.resultLine("getStatus", fruit.getStatus()))
            }
        }
        ReadBackLine {
            objectName: "readback"
            // The list's JSON text itself, not a quoted string of it.
            text: "fruit.value === " + JSON.stringify(fruit.value)
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
