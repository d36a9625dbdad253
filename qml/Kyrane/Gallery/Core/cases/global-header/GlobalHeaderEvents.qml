import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "HeaderCode.js" as HeaderCode

Story {
    id: featureStory

    function logIf(member, line) {
        if (featureStory.includesFeature(member))
            output.log(line)
    }

    code: () => [
        "KyGlobalHeader {",
        "    width: 760",
        "    title: " + JSON.stringify(I18n.t("sample.globalHeader.appTitle")),
        "    search: true; information: true; notification: true",
        "    onSelected: (detail) => " + PageFamily.logExpr("sample.globalHeader.selectedLog", "detail.tabkey"),
        "    onActionClick: (detail) => " + PageFamily.logExpr("sample.globalHeader.actionLog", "detail.type"),
        "    onChanged: (detail) => " + PageFamily.logExpr("sample.globalHeader.changedLog", "detail.value"),
        "    tabs: [",
        "        " + HeaderCode.tabLine("home", I18n.t("sample.globalHeader.home")),
        "        " + HeaderCode.tabLine("data", I18n.t("sample.globalHeader.data"), true),
        "    ]",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyGlobalHeader {
            objectName: "subject"
            width: 760
            title: I18n.t("sample.globalHeader.appTitle")
            search: true
            information: true
            notification: true
            onSelected: (detail) => featureStory.logIf("selected", I18n.format("sample.globalHeader.selectedLog", detail.tabkey))
            onActionClick: (detail) => featureStory.logIf("actionClick", I18n.format("sample.globalHeader.actionLog", detail.type))
            onChanged: (detail) => featureStory.logIf("changed", I18n.format("sample.globalHeader.changedLog", detail.value))
            tabs: [
                KyTab { objectName: "tab-home"; tabkey: "home"; text: I18n.t("sample.globalHeader.home") },
                KyTab { objectName: "tab-data"; tabkey: "data"; text: I18n.t("sample.globalHeader.data") }
            ]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
