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

    function panelLine(key) {
        return "    KyTabContent { name: " + JSON.stringify(key) + "; "
                + Snippet.qml("Text", { text: I18n.t("sample.tabs." + key + "Body") }) + " }"
    }

    function logIf(member, line) {
        if (featureStory.includesFeature(member))
            output.log(line)
    }

    code: () => [
        "KyTabGroup {",
        "    width: 480; height: 160",
        "    addNewTab: true",
        "    onSelected: (detail) => " + PageFamily.logExpr("sample.tabs.selectedLog", "detail.tabkey"),
        "    onTabSelected: (detail) => " + PageFamily.logExpr("sample.tabs.tabSelectedLog", "detail.index"),
        "    onClosed: (detail) => " + PageFamily.logExpr("sample.tabs.closedLog", "detail.tabkey"),
        "    onTabClosed: (detail) => " + PageFamily.logExpr("sample.tabs.tabClosedLog", "detail.index"),
        "    onTabAdded: " + PageFamily.logExpr("sample.tabs.addedLog"),
        "    " + Snippet.qml("KyTab", { tabkey: "overview", text: I18n.t("sample.tabs.overview") }),
        "    " + Snippet.qml("KyTab", { tabkey: "activity", text: I18n.t("sample.tabs.activity"), closable: true }),
        "    " + Snippet.qml("KyTab", { tabkey: "settings", text: I18n.t("sample.tabs.settings") }),
        featureStory.panelLine("overview"),
        featureStory.panelLine("activity"),
        featureStory.panelLine("settings"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyTabGroup {
            objectName: "subject"
            width: 480
            height: 160
            addNewTab: true
            onSelected: (detail) => featureStory.logIf("selected", I18n.format("sample.tabs.selectedLog", detail.tabkey))
            onTabSelected: (detail) => featureStory.logIf("tabSelected", I18n.format("sample.tabs.tabSelectedLog", detail.index))
            onClosed: (detail) => featureStory.logIf("closed", I18n.format("sample.tabs.closedLog", detail.tabkey))
            onTabClosed: (detail) => featureStory.logIf("tabClosed", I18n.format("sample.tabs.tabClosedLog", detail.index))
            onTabAdded: featureStory.logIf("tabAdded", I18n.t("sample.tabs.addedLog"))

            KyTab { objectName: "tab-overview"; tabkey: "overview"; text: I18n.t("sample.tabs.overview") }
            KyTab { objectName: "tab-activity"; tabkey: "activity"; text: I18n.t("sample.tabs.activity"); closable: true }
            KyTab { objectName: "tab-settings"; tabkey: "settings"; text: I18n.t("sample.tabs.settings") }
            KyTabContent { name: "overview"; Body { text: I18n.t("sample.tabs.overviewBody") } }
            KyTabContent { name: "activity"; Body { text: I18n.t("sample.tabs.activityBody") } }
            KyTabContent { name: "settings"; Body { text: I18n.t("sample.tabs.settingsBody") } }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
