import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    // The rows as the code text prints them.
    readonly property var memberLines: [
        Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.edit"), value: "edit" }),
        Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.duplicate"), value: "duplicate" }),
        "KyMenuGroup {",
        "    title: " + JSON.stringify(I18n.t("sample.menu.share")),
        "    " + Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.copyLink"), value: "link" }),
        "    KyMenuSub {",
        "        title: " + JSON.stringify(I18n.t("sample.menu.export")),
        "        " + Snippet.qml("KyMenuItem", { text: "PDF", value: "pdf" }),
        "        " + Snippet.qml("KyMenuItem", { text: "CSV", value: "csv" }),
        "    }",
        "}",
        Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.remove"), value: "remove", disabled: true })
    ]
    readonly property string members: story.memberLines.join("\n")

    args: QtObject {
        id: storyArgs

        property bool checkable: false
        property string direction: "right"
        property bool disabled: false
    }
    controls: [
        { name: "checkable", type: "bool" },
        { name: "direction", type: "select", options: ["right", "left"] },
        { name: "disabled", type: "bool" }
    ]
    imports: [I18n.t("imports.menu.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.menu.overview")
    code: () => Snippet.qml("KyDropdown", { title: I18n.t("sample.menu.actions") }, Snippet.qml("KyMenu", {
        checkable: PageFamily.whenTrue(storyArgs.checkable),
        direction: PageFamily.unlessDefault(storyArgs.direction, "right"),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        onItemSelected: Snippet.raw("(detail) => console.log(detail.value)")
    }, story.members))

    Column {
        spacing: 12

        KyDropdown {
            objectName: "dropdown"
            title: I18n.t("sample.menu.actions")

            KyMenu {
                objectName: "menu"
                checkable: storyArgs.checkable
                direction: storyArgs.direction
                disabled: storyArgs.disabled
                onItemSelected: (detail) => output.log(detail.value)

                KyMenuItem { objectName: "edit"; text: I18n.t("sample.menu.edit"); value: "edit" }
                KyMenuItem { objectName: "duplicate"; text: I18n.t("sample.menu.duplicate"); value: "duplicate" }
                KyMenuGroup {
                    title: I18n.t("sample.menu.share")

                    KyMenuItem { objectName: "link"; text: I18n.t("sample.menu.copyLink"); value: "link" }
                    KyMenuSub {
                        objectName: "export"
                        title: I18n.t("sample.menu.export")

                        KyMenuItem { objectName: "pdf"; text: "PDF"; value: "pdf" }
                        KyMenuItem { objectName: "csv"; text: "CSV"; value: "csv" }
                    }
                }
                KyMenuItem { objectName: "remove"; text: I18n.t("sample.menu.remove"); value: "remove"; disabled: true }
            }
        }
        ConsoleBox {
            id: output
        }
    }
}
