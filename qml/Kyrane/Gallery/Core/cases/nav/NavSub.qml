import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string title: I18n.t("sample.nav.projects")
        property bool open: true
    }
    controls: [
        { name: "open", type: "bool" },
        { name: "title", type: "text" }
    ]
    code: () => [
        "KyNav {",
        "    width: 240",
        "    KyNavSub {",
        "        title: " + JSON.stringify(storyArgs.title),
        "        open: " + storyArgs.open,
        "        " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.active"), value: "active" }),
        "        " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.archived"), value: "archived" }),
        "    }",
        "}"
    ].join("\n")

    KyNav {
        objectName: "subject"
        width: 240

        KyNavSub {
            id: branch

            objectName: "branch"
            title: storyArgs.title
            KyNavItem { text: I18n.t("sample.nav.active"); value: "active" }
            KyNavItem { text: I18n.t("sample.nav.archived"); value: "archived" }
        }
    }
    // A header click opens or closes the branch; the Binding element survives it.
    Binding {
        target: branch
        property: "open"
        value: storyArgs.open
    }
}
