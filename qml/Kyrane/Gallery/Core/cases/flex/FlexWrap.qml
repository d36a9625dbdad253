import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "FlexCode.js" as FlexCode

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string wrap: "wrap"
    }
    controls: [
        { name: "wrap", type: "select", options: ["nowrap", "wrap", "wrap-reverse"] }
    ]
    code: () => Snippet.qml("KyFlex", {
        width: 320,
        wrap: storyArgs.wrap,
        padding: "small",
        rowGap: "small",
        columnGap: "small"
    }, FlexCode.boxes(new Array(7).fill([72, 48])))

    Rectangle {
        objectName: "frame"
        width: 320
        height: Math.max(flex.implicitHeight, 48 + 2 * Foundation.spacingSmall)
        color: "transparent"
        border.width: 1
        border.color: Theme.flex.containerBorderEnabled
        clip: true

        KyFlex {
            id: flex

            objectName: "subject"
            width: parent.width
            wrap: storyArgs.wrap
            padding: "small"
            rowGap: "small"
            columnGap: "small"

            Repeater {
                model: 7

                FlexBox {
                    required property int index

                    objectName: "box" + (index + 1)
                    label: String(index + 1)
                    width: 72
                }
            }
        }
    }
}
