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

    function panelLine(key, bodyKey) {
        return "    KyTabContent { name: " + JSON.stringify(key) + "; "
                + Snippet.qml("Text", { text: I18n.t(bodyKey) }) + " }"
    }

    code: () => [
        "KyTabGroup {",
        "    width: 480; height: 160",
        "    onClosed: (detail) => " + PageFamily.logExpr("sample.tabs.closedLog", "detail.tabkey"),
        "    " + Snippet.qml("KyTab", { tabkey: "overview", text: I18n.t("sample.tabs.overview") }),
        "    " + Snippet.qml("KyTab", { tabkey: "closable", text: I18n.t("sample.tabs.closable"), closable: true }),
        "    KyTab { tabkey: \"manual\"; text: " + JSON.stringify(I18n.t("sample.tabs.manual")) + "; closable: true; manualClose: true }",
        "    " + Snippet.qml("KyTab", { tabkey: "off", text: I18n.t("sample.tabs.disabled"), disabled: true }),
        featureStory.panelLine("overview", "sample.tabs.overviewBody"),
        featureStory.panelLine("closable", "sample.tabs.closableBody"),
        featureStory.panelLine("manual", "sample.tabs.manualBody"),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyTabGroup {
            objectName: "subject"
            width: 480
            height: 160
            onClosed: (detail) => output.log(I18n.format("sample.tabs.closedLog", detail.tabkey))

            KyTab {
                objectName: "tab-overview"
                tabkey: "overview"
                text: I18n.t("sample.tabs.overview")
            }
            KyTab {
                id: featureTarget0

                objectName: "tab-closable"
                tabkey: "closable"
                text: I18n.t("sample.tabs.closable")
                closable: true
                Component.onCompleted: featureStory.registersFeature(featureTarget0, ["closable"])
            }
            KyTab {
                id: featureTarget1

                objectName: "tab-manual"
                tabkey: "manual"
                text: I18n.t("sample.tabs.manual")
                closable: true
                manualClose: true
                Component.onCompleted: featureStory.registersFeature(featureTarget1, ["closable", "manualClose"])
            }
            KyTab {
                id: featureTarget2

                objectName: "tab-off"
                tabkey: "off"
                text: I18n.t("sample.tabs.disabled")
                disabled: true
                Component.onCompleted: featureStory.registersFeature(featureTarget2, ["disabled"])
            }
            KyTabContent { name: "overview"; Body { text: I18n.t("sample.tabs.overviewBody") } }
            KyTabContent { name: "closable"; Body { text: I18n.t("sample.tabs.closableBody") } }
            KyTabContent { name: "manual"; Body { text: I18n.t("sample.tabs.manualBody") } }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
