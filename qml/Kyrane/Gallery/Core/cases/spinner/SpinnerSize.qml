pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var sizes: ["small", "medium", "large", "xlarge"]

    code: () => story.sizes.map(size => Snippet.qml("KySpinner", { size: size })).join("\n")

    Row {
        spacing: 32

        Repeater {
            model: story.sizes

            Column {
                id: cell

                required property string modelData

                spacing: 8

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 24
                    height: 24

                    KySpinner {
                        objectName: "spinner-" + cell.modelData
                        anchors.centerIn: parent
                        size: cell.modelData
                    }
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
