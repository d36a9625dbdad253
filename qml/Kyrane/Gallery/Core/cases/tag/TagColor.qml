pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var colors: ["gray", "purple", "blue", "green", "cyan", "yellow", "orange", "red"]

    code: () => story.colors.map(name => Snippet.qml("KyTag", { text: name, color: name })).join("\n")

    Row {
        spacing: 8

        Repeater {
            model: story.colors

            KyTag {
                required property string modelData

                objectName: "tag-" + modelData
                text: modelData
                color: modelData
            }
        }
    }
}
