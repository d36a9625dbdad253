pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var sizes: ["small", "medium", "large"]

    code: () => story.sizes.map(entry => Snippet.qml("KyProgressCircular", {
        percent: 65,
        size: entry
    })).join("\n")

    Row {
        spacing: 24

        Repeater {
            model: story.sizes

            Column {
                id: cell

                required property string modelData

                spacing: 8

                KyProgressCircular {
                    objectName: "ring-" + cell.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    percent: 65
                    size: cell.modelData
                }
                Text {
                    objectName: "caption-" + cell.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.modelData
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.semantic.textSubtle
                }
            }
        }
    }
}
