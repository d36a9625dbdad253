import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property bool inline: true
    }
    controls: [
        { name: "inline", type: "bool" }
    ]
    code: () => [
        "Rectangle {",
        "    width: 320; height: 120",
        "    Text { x: 16; y: 16; text: " + JSON.stringify(I18n.t("sample.paragraph")) + " }",
        "    KySpinner { anchors.fill: parent; inline: " + storyArgs.inline + "; description: "
            + JSON.stringify(I18n.t("sample.loading")) + " }",
        "}"
    ].join("\n")

    Rectangle {
        objectName: "area"
        width: 320
        height: 120
        color: Theme.semantic.backgroundDefault
        border.width: 1
        border.color: Theme.semantic.borderSubtle
        radius: Foundation.borderRadiusMedium

        Text {
            x: 16
            y: 16
            width: parent.width - 32
            wrapMode: Text.Wrap
            text: I18n.t("sample.paragraph")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.semantic.textSubtle
        }
        KySpinner {
            objectName: "subject"
            anchors.fill: parent
            inline: storyArgs.inline
            description: I18n.t("sample.loading")
        }
    }
}
