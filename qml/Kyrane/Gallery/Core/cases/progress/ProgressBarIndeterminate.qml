import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property bool indeterminate: true
    }
    controls: [
        { name: "indeterminate", type: "bool" }
    ]
    code: () => Snippet.qml("KyProgressBar", { width: 320, indeterminate: storyArgs.indeterminate })

    KyProgressBar {
        objectName: "subject"
        width: 320
        percent: 30
        indeterminate: storyArgs.indeterminate
    }
}
