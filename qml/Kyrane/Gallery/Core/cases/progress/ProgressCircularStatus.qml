pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var statuses: ["default", "error", "complete"]

    code: () => story.statuses.map(entry => Snippet.qml("KyProgressCircular", {
        percent: entry === "complete" ? 100 : 65,
        status: entry
    })).join("\n")

    Row {
        spacing: 24

        Repeater {
            model: story.statuses

            Column {
                id: cell

                required property string modelData

                spacing: 8

                KyProgressCircular {
                    objectName: "ring-" + cell.modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    percent: cell.modelData === "complete" ? 100 : 65
                    status: cell.modelData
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
