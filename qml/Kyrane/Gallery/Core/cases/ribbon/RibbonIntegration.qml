import QtQuick
import QtQuick.Controls
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    docs: I18n.t("docs.ribbon.integration")
    code: () => [
        "Column {",
        "    spacing: 12",
        "    Action { id: saveAction; text: \"Save\"; icon.source: Icons.ribbonSave; shortcut: \"Ctrl+S\"; onTriggered: console.log(\"save\") }",
        "    Row {",
        "        spacing: 8",
        "        KyButton {",
        "            text: \"Menu\"",
        "            KyMenu {",
        "                trigger: \"click\"",
        "                KyMenuItem { text: \"View\"; value: \"view\" }",
        "                onItemSelected: (detail) => ribbon.selectTab(detail.value, \"menu\")",
        "            }",
        "        }",
        "        KyButton { action: saveAction; disabled: !saveAction.enabled }",
        "    }",
        "    KyRibbon {",
        "        id: ribbon; width: 620",
        "        onTabChanged: (detail) => console.log(JSON.stringify(detail))",
        "        onCommandTriggered: (detail) => console.log(JSON.stringify(detail))",
        "        KyRibbonTab { tabId: \"home\"; title: \"Home\"; KyRibbonGroup { title: \"File\"; KyRibbonButton { commandId: \"save\"; action: saveAction } } }",
        "        KyRibbonTab { tabId: \"view\"; title: \"View\"; KyRibbonGroup { title: \"Display\"; KyRibbonButton { commandId: \"grid\"; text: \"Grid\"; checkable: true } } }",
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        Action {
            id: saveAction

            text: I18n.t("sample.ribbon.save")
            icon.source: Icons.ribbonSave
            shortcut: "Ctrl+S"
            onTriggered: output.log("Action.triggered: save")
        }

        Row {
            spacing: 8

            KyButton {
                objectName: "menu-button"
                text: I18n.t("sample.ribbon.menu")

                KyMenu {
                    objectName: "menu"
                    trigger: "click"
                    onItemSelected: (detail) => ribbon.selectTab(detail.value, "menu")

                    KyMenuItem { objectName: "menu-home"; text: I18n.t("sample.ribbon.home"); value: "home" }
                    KyMenuItem { objectName: "menu-view"; text: I18n.t("sample.ribbon.view"); value: "view" }
                }
            }
            KyButton {
                objectName: "toolbar-save"
                action: saveAction
                disabled: !saveAction.enabled
            }
            KyButton {
                objectName: "toggle-enabled"
                text: I18n.t("sample.ribbon.toggleEnabled")
                onClicked: saveAction.enabled = !saveAction.enabled
            }
        }

        KyRibbon {
            id: ribbon

            objectName: "subject"
            width: 620
            collapseLabel: I18n.t("sample.ribbon.collapse")
            expandLabel: I18n.t("sample.ribbon.expand")
            onTabChanged: (detail) => output.log("tabChanged " + JSON.stringify(detail))
            onCommandTriggered: (detail) => output.log("commandTriggered " + JSON.stringify(detail))
            onCommandChecked: (detail) => output.log("commandChecked " + JSON.stringify(detail))

            KyRibbonTab {
                tabId: "home"
                title: I18n.t("sample.ribbon.home")

                KyRibbonGroup {
                    title: I18n.t("sample.ribbon.file")
                    KyRibbonButton { objectName: "ribbon-save"; commandId: "save"; action: saveAction }
                }
            }
            KyRibbonTab {
                tabId: "view"
                title: I18n.t("sample.ribbon.view")

                KyRibbonGroup {
                    title: I18n.t("sample.ribbon.display")
                    KyRibbonButton { objectName: "ribbon-grid"; commandId: "grid"; text: I18n.t("sample.ribbon.grid"); checkable: true }
                }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
            width: 620
        }
    }
}
