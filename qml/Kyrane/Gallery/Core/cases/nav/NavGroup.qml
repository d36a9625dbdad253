import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string title: I18n.t("sample.nav.account")
    }
    controls: [
        { name: "title", type: "text" }
    ]
    code: () => [
        "KyNav {",
        "    width: 240",
        "    KyNavGroup {",
        "        title: " + JSON.stringify(storyArgs.title),
        "        " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.profile"), value: "profile" }),
        "        " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.settings"), value: "settings" }),
        "    }",
        "}"
    ].join("\n")

    KyNav {
        objectName: "subject"
        width: 240

        KyNavGroup {
            objectName: "group"
            title: storyArgs.title
            KyNavItem { text: I18n.t("sample.nav.profile"); value: "profile" }
            KyNavItem { text: I18n.t("sample.nav.settings"); value: "settings" }
        }
    }
}
