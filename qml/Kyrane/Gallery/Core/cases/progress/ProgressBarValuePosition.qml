import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string valuePosition: "progress-right"
        property real percent: 55
    }
    controls: [
        { name: "valuePosition", type: "select", options: ["center", "left", "right", "progress-left", "progress-center", "progress-right"] },
        { name: "percent", type: "number" }
    ]
    code: () => Snippet.qml("KyProgressBar", { width: 320, percent: storyArgs.percent, valuePosition: storyArgs.valuePosition })

    KyProgressBar {
        objectName: "subject"
        width: 320
        percent: storyArgs.percent
        valuePosition: storyArgs.valuePosition
    }
}
