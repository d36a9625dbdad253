pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var variants: ["red", "yellow", "green", "blue", "gray"]

    code: () => story.variants.map(name => Snippet.qml("KyBadge", { standalone: true, value: 8, variant: name })).join("\n")

    Row {
        spacing: 24

        Repeater {
            model: story.variants

            Column {
                id: cell

                required property string modelData

                spacing: 8

                KyBadge {
                    objectName: "badge-" + cell.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    standalone: true
                    value: 8
                    variant: cell.modelData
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
