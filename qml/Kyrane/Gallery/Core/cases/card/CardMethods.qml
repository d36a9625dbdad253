import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

Story {
    id: featureStory

    code: () => [
        "KyCard { id: report; width: 360; cardTitle: " + JSON.stringify(I18n.t("sample.report"))
            + "; collapsible: true; closeDelay: 300 }",
        "",
        PageFamily.callLine("report.toggle()", 20, I18n.t("sample.methods.toggle"), "report.active"),
        PageFamily.callLine("report.expand()", 20, I18n.t("sample.methods.expand")),
        PageFamily.callLine("report.collapse()", 20, I18n.t("sample.methods.collapse") + " (300 ms)")
    ].join("\n")

    Column {
        spacing: 12

        KyCard {
            id: report

            objectName: "report"
            width: 360
            cardTitle: I18n.t("sample.report")
            collapsible: true
            closeDelay: 300

            CardBodyText {}
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-toggle"
                members: ["toggle"]
                text: "report.toggle()"
                onClicked: report.toggle()
            }
            MethodButton {
                objectName: "method-expand"
                members: ["expand"]
                text: "report.expand()"
                onClicked: report.expand()
            }
            MethodButton {
                objectName: "method-collapse"
                members: ["collapse"]
                text: "report.collapse()"
                onClicked: report.collapse()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["report.active", report.active]]
        }
    }
}
