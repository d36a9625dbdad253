pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var statuses: ["default", "error", "complete"]

    code: () => story.statuses.map(status => Snippet.qml("KyProgressBar", {
        width: 320,
        percent: status === "complete" ? 100 : 60,
        status: status
    })).join("\n")

    Column {
        spacing: 12

        Repeater {
            model: story.statuses

            KyProgressBar {
                required property string modelData

                objectName: "bar-" + modelData
                width: 320
                percent: modelData === "complete" ? 100 : 60
                status: modelData
            }
        }
    }
}
