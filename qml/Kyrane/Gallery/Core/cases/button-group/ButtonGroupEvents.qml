import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyButtonGroup {",
        "    id: range",
        "    variant: \"secondary\"",
        "    property string selected: " + JSON.stringify(I18n.t("sample.day")),
        "    function pick(button) { selected = button.text; "
            + PageFamily.inlineConsoleCall(I18n.t("sample.rangeLog"), "selected") + " }"
    ].concat(["sample.day", "sample.week", "sample.month"].map(
        key => "    KyButton { text: " + JSON.stringify(I18n.t(key)) + "; onClicked: range.pick(this) }"), ["}"]).join("\n")

    Column {
        spacing: 12

        KyButtonGroup {
            id: range

            // The group keeps no selection: the page holds the last choice itself.
            property string selected: I18n.t("sample.day")

            function pick(button) {
                range.selected = button.text
                output.log(I18n.format("sample.rangeLog", range.selected))
            }

            objectName: "group"
            variant: "secondary"

            KyButton {
                id: dayButton

                objectName: "day"
                text: I18n.t("sample.day")
                onClicked: range.pick(dayButton)
            }
            KyButton {
                id: weekButton

                objectName: "week"
                text: I18n.t("sample.week")
                onClicked: range.pick(weekButton)
            }
            KyButton {
                id: monthButton

                objectName: "month"
                text: I18n.t("sample.month")
                onClicked: range.pick(monthButton)
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["range.selected", range.selected]]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
