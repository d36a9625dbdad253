import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "HeaderCode.js" as HeaderCode

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property int width: 560
    }
    controls: [
        { name: "width", type: "number" }
    ]
    code: () => Snippet.qml("KyGlobalHeader", {
        width: storyArgs.width,
        title: I18n.t("sample.globalHeader.appTitle")
    }, [
        "logo: Rectangle { width: 28; height: 28; radius: 6; color: Theme.semantic.backgroundBrandBold; Text { anchors.centerIn: parent; text: "
            + JSON.stringify(I18n.t("sample.globalHeader.logoText")) + "; color: \"white\" } }",
        "tabs: [",
        "    " + HeaderCode.tabLine("home", I18n.t("sample.globalHeader.home")),
        "    " + HeaderCode.tabLine("data", I18n.t("sample.globalHeader.data")),
        "    " + HeaderCode.tabLine("reports", I18n.t("sample.globalHeader.reports")),
        "    " + HeaderCode.tabLine("settings", I18n.t("sample.globalHeader.settings")),
        "    " + HeaderCode.tabLine("admin", I18n.t("sample.globalHeader.admin"), true),
        "]",
        "actions: KyButton { text: " + JSON.stringify(I18n.t("sample.globalHeader.signIn")) + "; size: \"small\" }"
    ].join("\n"))

    KyGlobalHeader {
        id: featureTarget

        objectName: "subject"
        width: storyArgs.width
        title: I18n.t("sample.globalHeader.appTitle")
        logo: Rectangle {
            objectName: "logo"
            width: 28
            height: 28
            radius: 6
            color: Theme.semantic.backgroundBrandBold
            // Registered before the bar completes, while `tabs` still lists the tabs.
            Component.onCompleted: {
                featureStory.registersFeature(featureTarget, ["logo", "actions"])
                featureStory.registersFeature(tabsSample, ["tabs"])
            }

            Text {
                anchors.centerIn: parent
                text: I18n.t("sample.globalHeader.logoText")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.bold: true
                color: "white"
            }
        }
        tabs: [
            KyTab { id: homeTab; objectName: "tab-home"; tabkey: "home"; text: I18n.t("sample.globalHeader.home") },
            KyTab { id: dataTab; objectName: "tab-data"; tabkey: "data"; text: I18n.t("sample.globalHeader.data") },
            KyTab { id: reportsTab; objectName: "tab-reports"; tabkey: "reports"; text: I18n.t("sample.globalHeader.reports") },
            KyTab { id: settingsTab; objectName: "tab-settings"; tabkey: "settings"; text: I18n.t("sample.globalHeader.settings") },
            KyTab { id: adminTab; objectName: "tab-admin"; tabkey: "admin"; text: I18n.t("sample.globalHeader.admin") }
        ]
        actions: KyButton {
            objectName: "signIn"
            text: I18n.t("sample.globalHeader.signIn")
            size: "small"
        }
    }

    // The bar moves its declared tabs into its strip as it completes, and its `tabs` then
    // lists none: the sample's tabs switch reads and writes them here instead.
    QtObject {
        id: tabsSample

        property var tabs: [homeTab, dataTab, reportsTab, settingsTab, adminTab]

        onTabsChanged: HeaderCode.showTabs(featureTarget, tabsSample.tabs)
    }
}
