import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "FlexCode.js" as FlexCode

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string justify: "space-between"
    }
    controls: [
        { name: "justify", type: "select", options: ["start", "center", "end", "space-between", "space-around", "space-evenly"] }
    ]
    code: () => Snippet.qml("KyFlex", {
        width: 480,
        justify: storyArgs.justify,
        padding: "small"
    }, FlexCode.boxes([[48, 48], [48, 48], [48, 48]]))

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
            justify: storyArgs.justify
            padding: "small"

            FlexBox {
                objectName: "box1"
                label: "1"
            }
            FlexBox {
                objectName: "box2"
                label: "2"
            }
            FlexBox {
                objectName: "box3"
                label: "3"
            }
        }
    }
}
