import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

Story {
    id: story

    code: () => [
        "Column {",
        "    width: 320",
        "    Text { text: " + JSON.stringify(I18n.t("sample.above")) + " }",
        "    KyDivider { width: parent.width }",
        "    Text { text: " + JSON.stringify(I18n.t("sample.below")) + " }",
        "}",
        "Row {",
        "    height: 48",
        "    Text { text: " + JSON.stringify(I18n.t("sample.left")) + " }",
        "    KyDivider { type: \"vertical\"; height: parent.height }",
        "    Text { text: " + JSON.stringify(I18n.t("sample.right")) + " }",
        "}"
    ].join("\n")

    Column {
        spacing: 24

        Column {
            width: 320

            RuleText {
                text: I18n.t("sample.above")
            }
            KyDivider {
                objectName: "horizontal"
                width: parent.width
            }
            RuleText {
                text: I18n.t("sample.below")
            }
        }
        Row {
            height: 48

            RuleText {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.left")
            }
            KyDivider {
                objectName: "vertical"
                type: "vertical"
                height: parent.height
            }
            RuleText {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("sample.right")
            }
        }
    }
}
