import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    component Body: Text {
        padding: 12
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textDefault
    }

    code: () => [
        "KyTabGroup {",
        "    id: tabset",
        "    width: 480; height: 140",
        "    " + Snippet.qml("KyTab", { tabkey: "overview", text: I18n.t("sample.tabs.overview") }),
        "    " + Snippet.qml("KyTab", { tabkey: "activity", text: I18n.t("sample.tabs.activity") }),
        "    " + Snippet.qml("KyTab", { tabkey: "settings", text: I18n.t("sample.tabs.settings") }),
        "    KyTabContent { name: \"overview\"; " + Snippet.qml("Text", { text: I18n.t("sample.tabs.overviewBody") }) + " }",
        "    KyTabContent { name: \"activity\"; " + Snippet.qml("Text", { text: I18n.t("sample.tabs.activityBody") }) + " }",
        "    KyTabContent { name: \"settings\"; " + Snippet.qml("Text", { text: I18n.t("sample.tabs.settingsBody") }) + " }",
        "}",
        "",
        PageFamily.callLine("tabset.setActiveTab(1)", 36, I18n.t("sample.tabs.setActiveTab")),
        PageFamily.callLine("console.log(tabset.getActiveTab())", 36, I18n.t("sample.tabs.getActiveTab")),
        PageFamily.callLine("tabset.closeTab(\"activity\")", 37, I18n.t("sample.tabs.closeTab"))
    ].join("\n")

    Column {
        spacing: 24

        KyTabGroup {
            id: tabset

            objectName: "subject"
            width: 480
            height: 140

            KyTab { tabkey: "overview"; text: I18n.t("sample.tabs.overview") }
            KyTab { tabkey: "activity"; text: I18n.t("sample.tabs.activity") }
            KyTab { tabkey: "settings"; text: I18n.t("sample.tabs.settings") }
            KyTabContent { name: "overview"; Body { text: I18n.t("sample.tabs.overviewBody") } }
            KyTabContent { name: "activity"; Body { text: I18n.t("sample.tabs.activityBody") } }
            KyTabContent { name: "settings"; Body { text: I18n.t("sample.tabs.settingsBody") } }
        }
        Flow {
            width: 480
            spacing: 8

            MethodButton {
                objectName: "method-setActiveTab"
                members: ["setActiveTab"]
                text: "tabset.setActiveTab(1)"
                onClicked: tabset.setActiveTab(1)
            }
            MethodButton {
                objectName: "method-getActiveTab"
                members: ["getActiveTab"]
                text: "console.log(tabset.getActiveTab())"
                onClicked: output.log(String(tabset.getActiveTab()))
            }
            MethodButton {
                objectName: "method-closeTab"
                members: ["closeTab"]
                text: "tabset.closeTab(\"activity\")"
                onClicked: tabset.closeTab("activity")
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["tabset.active", tabset.active]]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
