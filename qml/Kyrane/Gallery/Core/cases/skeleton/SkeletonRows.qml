import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property int rows: 5
    }
    controls: [{ name: "rows", type: "number" }]
    code: () => Snippet.qml("KySkeleton", { width: 480, rows: storyArgs.rows })

    KySkeleton {
        objectName: "subject"
        width: 480
        rows: storyArgs.rows
    }
}
