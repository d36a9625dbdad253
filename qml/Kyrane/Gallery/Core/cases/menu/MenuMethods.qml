import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyButton { text: " + JSON.stringify(I18n.t("sample.menu.openMenu")) + "; KyMenu { id: menu; trigger: \"click\"; "
            + Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.edit"), value: "edit" }) + " "
            + Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.duplicate"), value: "duplicate" }) + " } }",
        "",
        PageFamily.callLine("menu.setOpen()", 31, I18n.t("sample.menu.setOpen")),
        PageFamily.callLine("menu.setClose()", 31, I18n.t("sample.menu.setClose")),
        PageFamily.callLine("menu.toggle()", 31, I18n.t("sample.menu.toggle")),
        PageFamily.callLine("menu.setSelectableAllItems()", 31, I18n.t("sample.menu.selectable")),
        PageFamily.callLine("menu.clearSelectedItem()", 31, I18n.t("sample.menu.clear"))
    ].join("\n")

    Column {
        spacing: 24

        KyButton {
            objectName: "anchor"
            text: I18n.t("sample.menu.openMenu")

            KyMenu {
                id: menu

                objectName: "menu"
                trigger: "click"

                KyMenuItem { objectName: "edit"; text: I18n.t("sample.menu.edit"); value: "edit" }
                KyMenuItem { objectName: "duplicate"; text: I18n.t("sample.menu.duplicate"); value: "duplicate" }
            }
        }
        Flow {
            width: 460
            spacing: 8

            MethodButton {
                objectName: "method-setOpen"
                members: ["setOpen"]
                text: "menu.setOpen()"
                onClicked: menu.setOpen()
            }
            MethodButton {
                objectName: "method-setClose"
                members: ["setClose"]
                text: "menu.setClose()"
                onClicked: menu.setClose()
            }
            MethodButton {
                objectName: "method-toggle"
                members: ["toggle"]
                text: "menu.toggle()"
                onClicked: menu.toggle()
            }
            MethodButton {
                objectName: "method-setSelectableAllItems"
                members: ["setSelectableAllItems"]
                text: "menu.setSelectableAllItems()"
                onClicked: menu.setSelectableAllItems()
            }
            MethodButton {
                objectName: "method-clearSelectedItem"
                members: ["clearSelectedItem"]
                text: "menu.clearSelectedItem()"
                onClicked: menu.clearSelectedItem()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["menu.open", menu.open]]
        }
    }
}
