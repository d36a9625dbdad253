import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string type: "avatar"
    }
    controls: [{ name: "type", type: "select", options: ["text", "avatar", "image", "gallery", "button", "table", "tree"] }]
    code: () => Snippet.qml("KySkeleton", { width: 480, type: storyArgs.type, rows: 3 })

    KySkeleton {
        objectName: "subject"
        width: 480
        type: storyArgs.type
        rows: 3
    }
}
