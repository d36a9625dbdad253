import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "HeaderCode.js" as HeaderCode

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string title: I18n.t("sample.globalHeader.appTitle")
        property bool search: true
        property bool information: true
        property bool notification: true
    }
    controls: [
        { name: "title", type: "text" },
        { name: "search", type: "bool" },
        { name: "information", type: "bool" },
        { name: "notification", type: "bool" }
    ]
    imports: [I18n.t("imports.globalHeader.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.globalHeader.overview")
    code: () => Snippet.qml("KyGlobalHeader", {
        width: 760,
        title: PageFamily.whenText(storyArgs.title),
        search: PageFamily.whenTrue(storyArgs.search),
        information: PageFamily.whenTrue(storyArgs.information),
        notification: PageFamily.whenTrue(storyArgs.notification),
        onSelected: Snippet.raw("(detail) => console.log(detail.tabkey)")
    }, [
        "tabs: [",
        "    " + HeaderCode.tabLine("home", I18n.t("sample.globalHeader.home")),
        "    " + HeaderCode.tabLine("data", I18n.t("sample.globalHeader.data")),
        "    " + HeaderCode.tabLine("reports", I18n.t("sample.globalHeader.reports"), true),
        "]"
    ].join("\n"))

    Column {
        spacing: 12

        KyGlobalHeader {
            objectName: "subject"
            width: 760
            title: storyArgs.title
            search: storyArgs.search
            information: storyArgs.information
            notification: storyArgs.notification
            onSelected: (detail) => output.log(detail.tabkey)
            tabs: [
                KyTab { objectName: "tab-home"; tabkey: "home"; text: I18n.t("sample.globalHeader.home") },
                KyTab { objectName: "tab-data"; tabkey: "data"; text: I18n.t("sample.globalHeader.data") },
                KyTab { objectName: "tab-reports"; tabkey: "reports"; text: I18n.t("sample.globalHeader.reports") }
            ]
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
