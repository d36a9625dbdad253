import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyNav {",
        "    id: nav",
        "    width: 240",
        "    " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.home"), value: "home" }),
        "    KyNavSub { id: projects; title: " + JSON.stringify(I18n.t("sample.nav.projects")) + "; value: \"projects\"; "
            + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.active"), value: "active" }) + " }",
        "    " + Snippet.qml("KyNavItem", { text: I18n.t("sample.nav.profile"), value: "profile" }),
        "}",
        "",
        PageFamily.callLine("nav.setActive(\"profile\")", 27, I18n.t("sample.nav.setActive")),
        PageFamily.callLine("projects.setOpen()", 27, I18n.t("sample.nav.setOpen")),
        PageFamily.callLine("projects.setClose()", 27, I18n.t("sample.nav.setClose")),
        PageFamily.callLine("projects.setTrigger()", 27, I18n.t("sample.nav.setTrigger"))
    ].join("\n")

    Column {
        spacing: 24

        KyNav {
            id: nav

            objectName: "subject"
            width: 240

            KyNavItem { objectName: "home"; text: I18n.t("sample.nav.home"); value: "home" }
            KyNavSub {
                id: projects

                objectName: "projects"
                title: I18n.t("sample.nav.projects")
                value: "projects"
                KyNavItem { objectName: "active"; text: I18n.t("sample.nav.active"); value: "active" }
            }
            KyNavItem { objectName: "profile"; text: I18n.t("sample.nav.profile"); value: "profile" }
        }
        Flow {
            width: 460
            spacing: 8

            MethodButton {
                objectName: "method-setActive"
                members: ["setActive"]
                text: "nav.setActive(\"profile\")"
                onClicked: nav.setActive("profile")
            }
            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "projects.setOpen()"
                onClicked: projects.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "projects.setClose()"
                onClicked: projects.setClose()
            }
            MethodButton {
                objectName: "method-setTrigger"
                members: ["setTrigger"]
                text: "projects.setTrigger()"
                onClicked: projects.setTrigger()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["nav.activeValue", nav.activeValue], ["projects.open", projects.open]]
        }
    }
}
