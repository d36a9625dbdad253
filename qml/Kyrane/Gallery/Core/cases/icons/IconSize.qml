pragma ComponentBehavior: Bound

import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property var glyphs: ["navAngleDown", "inputSearch", "modalClose", "bannerInfo", "toastSuccess", "fileUploadUpload"]
    readonly property var sizes: ["xxsmall", "xsmall", "small", "medium", "large", "xlarge", "xxlarge", "xxxlarge", "xxxxlarge"]

    args: QtObject {
        id: storyArgs
        property string glyph: "navAngleDown"
    }
    controls: [
        { name: "glyph", type: "select", label: "source", options: featureStory.glyphs }
    ]
    code: () => featureStory.sizes.map(size => Snippet.qml("KyIcon", {
        source: Snippet.raw("Icons." + storyArgs.glyph),
        size: size
    })).join("\n")

    Row {
        spacing: 20

        Repeater {
            model: featureStory.sizes

            Column {
                id: cell

                required property string modelData

                spacing: 8

                Item {
                    width: 40
                    height: 40

                    KyIcon {
                        id: icon

                        objectName: "icon-" + cell.modelData
                        anchors.centerIn: parent
                        source: Icons[storyArgs.glyph]
                        size: cell.modelData
                    }
                }

                Text {
                    objectName: "caption-" + cell.modelData
                    width: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: cell.modelData + "\n" + icon.pixelSize + "px"
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    lineHeight: 1.3
                    color: Theme.semantic.textSubtle
                }
            }
        }
    }
}
