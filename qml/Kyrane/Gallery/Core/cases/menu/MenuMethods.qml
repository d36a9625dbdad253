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
                // A press on the page's toggle button closes the open menu before the
                // button sees it, as any press outside the menu does: that close was the toggle.
                onOpened: (state) => {
                    if (state)
                        return
                    toggleButton.menuJustClosed = true
                    Qt.callLater(() => { toggleButton.menuJustClosed = false })
                }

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
                id: toggleButton

                property bool menuJustClosed: false
                property bool pressClosed: false

                objectName: "method-toggle"
                members: ["toggle"]
                text: "menu.toggle()"
                onPressed: toggleButton.pressClosed = toggleButton.menuJustClosed
                onClicked: {
                    if (!toggleButton.pressClosed)
                        menu.toggle()
                }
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
