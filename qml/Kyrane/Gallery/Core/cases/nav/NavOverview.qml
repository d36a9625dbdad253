import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    function item(key, value, extra) {
        return Snippet.qml("KyNavItem", Object.assign({ text: I18n.t(key), value: value }, extra || {}))
    }

    args: QtObject {
        id: storyArgs

        property string activeValue: "home"
        property bool disabled: false
    }
    controls: [
        { name: "activeValue", type: "text" },
        { name: "disabled", type: "bool" }
    ]
    imports: [I18n.t("imports.nav.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.nav.overview")
    code: () => Snippet.qml("KyNav", {
        activeValue: PageFamily.whenText(storyArgs.activeValue),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        onSelected: Snippet.raw("(value) => console.log(value)")
    }, [
        story.item("sample.nav.home", "home"),
        "KyNavSub {",
        "    title: " + JSON.stringify(I18n.t("sample.nav.projects")) + "; value: \"projects\"; open: true",
        "    " + story.item("sample.nav.active", "active"),
        "    " + story.item("sample.nav.archived", "archived"),
        "}",
        "KyNavGroup {",
        "    title: " + JSON.stringify(I18n.t("sample.nav.account")),
        "    " + story.item("sample.nav.profile", "profile"),
        "    " + story.item("sample.nav.billing", "billing", { disabled: true }),
        "}"
    ].join("\n"))

    Column {
        spacing: 12

        KyNav {
            id: subject

            objectName: "subject"
            disabled: storyArgs.disabled
            onSelected: (value) => output.log(value)

            KyNavItem { objectName: "home"; text: I18n.t("sample.nav.home"); value: "home" }
            KyNavSub {
                objectName: "projects"
                title: I18n.t("sample.nav.projects")
                value: "projects"
                open: true
                KyNavItem { objectName: "active"; text: I18n.t("sample.nav.active"); value: "active" }
                KyNavItem { objectName: "archived"; text: I18n.t("sample.nav.archived"); value: "archived" }
            }
            KyNavGroup {
                title: I18n.t("sample.nav.account")
                KyNavItem { objectName: "profile"; text: I18n.t("sample.nav.profile"); value: "profile" }
                KyNavItem { objectName: "billing"; text: I18n.t("sample.nav.billing"); value: "billing"; disabled: true }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
    // A row click writes activeValue; the Binding element survives it, so the next edit applies again.
    Binding {
        target: subject
        property: "activeValue"
        value: storyArgs.activeValue
    }
}
