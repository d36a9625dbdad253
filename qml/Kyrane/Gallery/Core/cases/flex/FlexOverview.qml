import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "FlexCode.js" as FlexCode

Story {
    id: story

    readonly property var spacingNames: ["none", "xsmall", "small", "medium", "large", "xlarge"]

    args: QtObject {
        id: storyArgs

        property string direction: "horizontal"
        property string justify: "start"
        property string align: "start"
        property string wrap: "nowrap"
        property string rowGap: "medium"
        property string columnGap: "medium"
        property string padding: "medium"
    }
    controls: [
        { name: "direction", type: "select", options: ["horizontal", "vertical", "horizontal-reverse", "vertical-reverse"] },
        { name: "justify", type: "select", options: ["start", "center", "end", "space-between", "space-around", "space-evenly"] },
        { name: "align", type: "select", options: ["start", "end", "center", "stretch", "baseline"] },
        { name: "wrap", type: "select", options: ["nowrap", "wrap", "wrap-reverse"] },
        { name: "rowGap", type: "select", options: story.spacingNames },
        { name: "columnGap", type: "select", options: story.spacingNames },
        { name: "padding", type: "select", options: story.spacingNames }
    ]
    imports: [I18n.t("imports.flex.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.flex.overview")
    code: () => Snippet.qml("KyFlex", {
        width: 480,
        direction: PageFamily.unlessDefault(storyArgs.direction, "horizontal"),
        justify: PageFamily.unlessDefault(storyArgs.justify, "start"),
        align: PageFamily.unlessDefault(storyArgs.align, "start"),
        wrap: PageFamily.unlessDefault(storyArgs.wrap, "nowrap"),
        rowGap: PageFamily.unlessDefault(storyArgs.rowGap, "medium"),
        columnGap: PageFamily.unlessDefault(storyArgs.columnGap, "medium"),
        padding: PageFamily.unlessDefault(storyArgs.padding, "medium")
    }, FlexCode.boxes([[48, 48], [48, 64], [72, 48], [48, 48], [48, 48]]))

    Rectangle {
        objectName: "frame"
        width: 480
        height: flex.height
        color: "transparent"
        border.width: 1
        border.color: Theme.flex.containerBorderEnabled

        KyFlex {
            id: flex

            objectName: "subject"
            width: parent.width
            height: storyArgs.direction.startsWith("vertical") ? 320
                                                             : Math.max(flex.implicitHeight, 48 + 2 * flex.paddingPx)
            direction: storyArgs.direction
            justify: storyArgs.justify
            align: storyArgs.align
            wrap: storyArgs.wrap
            rowGap: storyArgs.rowGap
            columnGap: storyArgs.columnGap
            padding: storyArgs.padding

            FlexBox {
                objectName: "box1"
                label: "1"
            }
            FlexBox {
                objectName: "box2"
                label: "2"
                height: 64
            }
            FlexBox {
                objectName: "box3"
                label: "3"
                width: 72
            }
            FlexBox {
                objectName: "box4"
                label: "4"
            }
            FlexBox {
                objectName: "box5"
                label: "5"
            }
        }
    }
}
