import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property real percent: 80
    }
    controls: [
        { name: "percent", type: "number" }
    ]
    code: () => [
        "KyProgressBar {",
        "    width: 320; percent: " + storyArgs.percent,
        "    segment: [{ percent: 30, status: \"error\" }, { percent: 60, status: \"complete\" }]",
        "}"
    ].join("\n")

    KyProgressBar {
        objectName: "subject"
        width: 320
        percent: storyArgs.percent
        segment: [{ percent: 30, status: "error" }, { percent: 60, status: "complete" }]
    }
}
