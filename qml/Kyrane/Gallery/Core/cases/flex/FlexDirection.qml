import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "FlexCode.js" as FlexCode

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string direction: "vertical"
    }
    controls: [
        { name: "direction", type: "select", options: ["horizontal", "vertical", "horizontal-reverse", "vertical-reverse"] }
    ]
    code: () => Snippet.qml("KyFlex", {
        direction: storyArgs.direction,
        padding: "small",
        rowGap: "small",
        columnGap: "small"
    }, FlexCode.boxes([[48, 48], [48, 48], [48, 48]]))

    Rectangle {
        objectName: "frame"
        width: flex.implicitWidth
        height: flex.implicitHeight
        color: "transparent"
        border.width: 1
        border.color: Theme.flex.containerBorderEnabled

        KyFlex {
            id: flex

            objectName: "subject"
            width: flex.implicitWidth
            height: flex.implicitHeight
            direction: storyArgs.direction
            padding: "small"
            rowGap: "small"
            columnGap: "small"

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
