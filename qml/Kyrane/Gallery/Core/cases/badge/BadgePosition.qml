pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var positions: ["topLeft", "topRight", "bottomLeft", "bottomRight"]

    code: () => story.positions.map(name => Snippet.qml("KyBadge", { value: 3, position: name },
        "Rectangle { width: 48; height: 48; color: Theme.semantic.backgroundBold; radius: 4 }")).join("\n")

    Row {
        spacing: 40
        leftPadding: 12
        topPadding: 12
        bottomPadding: 12

        Repeater {
            model: story.positions

            Column {
                id: cell

                required property string modelData

                spacing: 12

                KyBadge {
                    objectName: "badge-" + cell.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    value: 3
                    position: cell.modelData

                    Rectangle {
                        width: 48
                        height: 48
                        color: Theme.semantic.backgroundBold
                        radius: 4
                    }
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
