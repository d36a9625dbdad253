import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property bool disabled: true
    }
    controls: [{ name: "disabled", type: "bool" }]
    code: () => Snippet.qml("KySkeleton", { width: 480, type: "avatar", rows: 2, disabled: storyArgs.disabled })

    KySkeleton {
        objectName: "subject"
        width: 480
        type: "avatar"
        rows: 2
        disabled: storyArgs.disabled
    }
}
