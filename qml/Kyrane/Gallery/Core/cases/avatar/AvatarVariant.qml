pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var variants: ["lightgray", "red", "orange", "yellow", "lime", "green", "teal",
                                     "blue", "purple", "magenta", "darkgray"]

    code: () => story.variants.map(name => Snippet.qml("KyAvatar", { text: I18n.t("sample.person"), variant: name })).join("\n")

    Row {
        spacing: 8

        Repeater {
            model: story.variants

            Column {
                id: cell

                required property string modelData

                spacing: 6

                KyAvatar {
                    objectName: "avatar-" + cell.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: I18n.t("sample.person")
                    variant: cell.modelData
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.modelData
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    color: Theme.semantic.textSubtle
                }
            }
        }
    }
}
