import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyNav {",
        "    width: 240",
        "    onSelected: (value) => " + PageFamily.logExpr("sample.nav.selectedLog", "value"),
        "    " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.home"), value: "home" }),
        "    KyNavSub {",
        "        title: " + JSON.stringify(I18n.t("sample.nav.projects")) + "; value: \"projects\"",
        "        " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.active"), value: "active" }),
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyNav {
            objectName: "subject"
            width: 240
            onSelected: (value) => output.log(I18n.format("sample.nav.selectedLog", value))

            KyNavItem { objectName: "home"; text: I18n.t("sample.nav.home"); value: "home" }
            KyNavSub {
                objectName: "projects"
                title: I18n.t("sample.nav.projects")
                value: "projects"
                KyNavItem { objectName: "active"; text: I18n.t("sample.nav.active"); value: "active" }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
