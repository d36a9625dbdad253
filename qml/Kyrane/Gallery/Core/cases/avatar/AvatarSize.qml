pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var sizes: ["small", "medium", "large"]

    code: () => story.sizes.map(name => Snippet.qml("KyAvatar", { text: I18n.t("sample.person"), variant: "purple", size: name })).join("\n")

    Row {
        spacing: 16

        Repeater {
            model: story.sizes

            Column {
                id: cell

                required property string modelData

                spacing: 6

                KyAvatar {
                    objectName: "avatar-" + cell.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: I18n.t("sample.person")
                    variant: "purple"
                    size: cell.modelData
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.modelData
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.semantic.textSubtle
                }
            }
        }
    }
}
