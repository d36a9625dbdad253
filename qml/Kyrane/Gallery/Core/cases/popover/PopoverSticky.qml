import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyButton {",
        "    text: " + JSON.stringify(I18n.t("sample.popover.filters")),
        "    KyPopover {",
        "        id: filters",
        "        trigger: \"click\"; sticky: true; arrow: true",
        "        Column {",
        "            spacing: 8",
        "            KyCheckbox { text: " + JSON.stringify(I18n.t("sample.tag.design")) + " }",
        "            KyCheckbox { text: " + JSON.stringify(I18n.t("sample.tag.development")) + " }",
        "            KyButton { text: " + JSON.stringify(I18n.t("sample.close")) + "; size: \"small\"; onClicked: filters.setClose() }",
        "        }",
        "    }",
        "}"
    ].join("\n")

    KyButton {
        objectName: "anchor"
        text: I18n.t("sample.popover.filters")

        KyPopover {
            id: filters

            objectName: "popover"
            trigger: "click"
            sticky: true
            arrow: true

            Column {
                spacing: 8

                KyCheckbox {
                    objectName: "check-design"
                    text: I18n.t("sample.tag.design")
                }
                KyCheckbox {
                    objectName: "check-development"
                    text: I18n.t("sample.tag.development")
                }
                KyButton {
                    objectName: "close"
                    text: I18n.t("sample.close")
                    size: "small"
                    onClicked: filters.setClose()
                }
            }
        }
    }
}
