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
    code: () => Snippet.qml("KyProgressCircular", { size: "small", indeterminate: storyArgs.indeterminate })

    KyProgressCircular {
        objectName: "subject"
        size: "small"
        percent: 40
        indeterminate: storyArgs.indeterminate
    }
}
