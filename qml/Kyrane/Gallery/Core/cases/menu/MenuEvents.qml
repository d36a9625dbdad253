import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyButton {",
        "    text: " + JSON.stringify(I18n.t("sample.menu.openMenu")),
        "    KyMenu {",
        "        trigger: \"click\"",
        "        onOpened: (state) => " + PageFamily.logExpr("sample.menu.openedLog", "state"),
        "        onItemSelected: (detail) => " + PageFamily.logExpr("sample.menu.selectedLog", "detail.value"),
        "        onItemChecked: (detail) => " + PageFamily.logExpr("sample.menu.checkedLog", "detail.value", "detail.checked"),
        "        " + Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.edit"), value: "edit" }),
        "        " + Snippet.qml("KyMenuItem", { text: I18n.t("sample.menu.bold"), value: "bold", checkable: true }),
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyButton {
            objectName: "anchor"
            text: I18n.t("sample.menu.openMenu")

            KyMenu {
                objectName: "menu"
                trigger: "click"
                onOpened: (state) => {
                    if (featureStory.includesFeature("opened"))
                        output.log(I18n.format("sample.menu.openedLog", state))
                }
                onItemSelected: (detail) => {
                    if (featureStory.includesFeature("itemSelected"))
                        output.log(I18n.format("sample.menu.selectedLog", detail.value))
                }
                onItemChecked: (detail) => {
                    if (featureStory.includesFeature("itemChecked"))
                        output.log(I18n.format("sample.menu.checkedLog", detail.value, detail.checked))
                }

                KyMenuItem { objectName: "edit"; text: I18n.t("sample.menu.edit"); value: "edit" }
                KyMenuItem { objectName: "bold"; text: I18n.t("sample.menu.bold"); value: "bold"; checkable: true }
            }
        }
        ConsoleBox {
            id: output
        }
    }
}
