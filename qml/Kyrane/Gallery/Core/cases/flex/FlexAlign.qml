import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "FlexCode.js" as FlexCode

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string align: "center"
    }
    controls: [
        { name: "align", type: "select", options: ["start", "end", "center", "stretch", "baseline"] }
    ]
    code: () => Snippet.qml("KyFlex", {
        width: 480,
        align: storyArgs.align,
        padding: "small"
    }, FlexCode.boxes([[48, 32], [48, 72], [48, 48]]))

    Rectangle {
        objectName: "frame"
        width: 480
        height: flex.implicitHeight
        color: "transparent"
        border.width: 1
        border.color: Theme.flex.containerBorderEnabled

        KyFlex {
            id: flex

            objectName: "subject"
            width: parent.width
            align: storyArgs.align
            padding: "small"

            FlexBox {
                objectName: "box1"
                label: "1"
                height: 32
            }
            FlexBox {
                objectName: "box2"
                label: "2"
                height: 72
            }
            FlexBox {
                objectName: "box3"
                label: "3"
                height: 48
            }
        }
    }
}
