import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyDropdown {",
        "    id: sort",
        "    title: " + JSON.stringify(I18n.t("sample.dropdown.sort")),
        "    onSelected: (detail) => " + PageFamily.logExpr("sample.dropdown.selectedLog", "detail"),
        "    Column {",
        "        KyButton { text: " + JSON.stringify(I18n.t("sample.dropdown.byName")) + "; variant: \"borderless\"; onClicked: sort.select(\"name\") }",
        "        KyButton { text: " + JSON.stringify(I18n.t("sample.dropdown.byDate")) + "; variant: \"borderless\"; onClicked: sort.select(\"date\") }",
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyDropdown {
            id: sort

            objectName: "subject"
            title: I18n.t("sample.dropdown.sort")
            onSelected: (detail) => output.log(I18n.format("sample.dropdown.selectedLog", detail))

            Column {
                KyButton { objectName: "item-name"; width: 140; variant: "borderless"; text: I18n.t("sample.dropdown.byName"); onClicked: sort.select("name") }
                KyButton { objectName: "item-date"; width: 140; variant: "borderless"; text: I18n.t("sample.dropdown.byDate"); onClicked: sort.select("date") }
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
