import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyGlobalHeader { id: bar; width: 760; title: " + JSON.stringify(I18n.t("sample.globalHeader.appTitle"))
            + "; tabs: [ KyTab { tabkey: \"home\"; text: " + JSON.stringify(I18n.t("sample.globalHeader.home"))
            + " }, KyTab { tabkey: \"data\"; text: " + JSON.stringify(I18n.t("sample.globalHeader.data"))
            + " }, KyTab { tabkey: \"reports\"; text: " + JSON.stringify(I18n.t("sample.globalHeader.reports")) + " } ] }",
        "",
        PageFamily.callLine("bar.setActiveTab(1)", 27, I18n.t("sample.globalHeader.setActiveTab")),
        PageFamily.callLine("bar.updateOverflowTabs()", 27, I18n.t("sample.globalHeader.updateOverflowTabs"))
    ].join("\n")

    Column {
        spacing: 24

        KyGlobalHeader {
            id: bar

            objectName: "subject"
            width: 760
            title: I18n.t("sample.globalHeader.appTitle")
            tabs: [
                KyTab { objectName: "tab-home"; tabkey: "home"; text: I18n.t("sample.globalHeader.home") },
                KyTab { objectName: "tab-data"; tabkey: "data"; text: I18n.t("sample.globalHeader.data") },
                KyTab { objectName: "tab-reports"; tabkey: "reports"; text: I18n.t("sample.globalHeader.reports") }
            ]
        }
        Row {
            spacing: 8

            MethodButton {
                objectName: "method-setActiveTab"
                members: ["setActiveTab"]
                text: "bar.setActiveTab(1)"
                onClicked: bar.setActiveTab(1)
            }
            MethodButton {
                objectName: "method-updateOverflowTabs"
                members: ["updateOverflowTabs"]
                text: "bar.updateOverflowTabs()"
                onClicked: bar.updateOverflowTabs()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["bar.active", bar.active], ["bar.overflowTabs.length", bar.overflowTabs.length]]
        }
    }
}
