import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyProgressCircular {",
        "    percent: 85",
        "    segment: [{ percent: 30, status: \"error\" }, { percent: 70, status: \"complete\" }, { percent: 85 }]",
        "}"
    ].join("\n")

    KyProgressCircular {
        objectName: "subject"
        percent: 85
        segment: [{ percent: 30, status: "error" }, { percent: 70, status: "complete" }, { percent: 85 }]
    }
}
