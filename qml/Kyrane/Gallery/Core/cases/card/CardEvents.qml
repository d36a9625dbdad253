import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "CardCode.js" as CardCode

Story {
    id: story

    code: () => [
        "KyCard {",
        "    id: report",
        "    width: 360; cardTitle: " + JSON.stringify(I18n.t("sample.report")) + "; collapsible: true",
        // Closes the literal, adds the argument and opens a new one, even at the text's end.
        "    onToggled: (active) => console.log(" + JSON.stringify(I18n.t("sample.toggledLog")).replace("%1", "\" + active + \"") + ")",
        "    " + CardCode.bodyLine(I18n.t("sample.cardBody")),
        "}",
        "",
        "report.collapse()   // → toggled(false)"
    ].join("\n")

    Column {
        spacing: 12

        KyCard {
            id: report

            objectName: "report"
            width: 360
            cardTitle: I18n.t("sample.report")
            collapsible: true
            onToggled: (active) => output.log(I18n.format("sample.toggledLog", active))

            CardBodyText {}
        }
        Row {
            spacing: 8

            KyButton {
                objectName: "collapse"
                text: "report.collapse()"
                variant: "secondary"
                size: "small"
                onClicked: report.collapse()
            }
            KyButton {
                objectName: "expand"
                text: "report.expand()"
                variant: "secondary"
                size: "small"
                onClicked: report.expand()
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
