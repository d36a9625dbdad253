import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "Row {",
        "    spacing: 8",
        "    Text { text: " + JSON.stringify(I18n.t("sample.inbox")) + " }",
        "    KyBadge { standalone: true; value: 12 }",
        "    KyBadge { standalone: true; value: 120; overflowCount: 99; variant: \"blue\" }",
        "    KyBadge { standalone: true; dot: true; variant: \"green\" }",
        "}"
    ].join("\n")

    Row {
        spacing: 8

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: I18n.t("sample.inbox")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.semantic.textDefault
        }
        KyBadge {
            objectName: "count"
            anchors.verticalCenter: parent.verticalCenter
            standalone: true
            value: 12
        }
        KyBadge {
            objectName: "capped"
            anchors.verticalCenter: parent.verticalCenter
            standalone: true
            value: 120
            overflowCount: 99
            variant: "blue"
        }
        KyBadge {
            objectName: "dot"
            anchors.verticalCenter: parent.verticalCenter
            standalone: true
            dot: true
            variant: "green"
        }
    }
}
