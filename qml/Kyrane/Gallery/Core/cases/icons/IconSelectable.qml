import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property var glyphs: ["bannerInfo", "toastSuccess", "toastError"]

    function selectedLog() {
        return PageFamily.logExpr("sample.selectedLog", "value")
    }

    code: () => featureStory.glyphs.map(glyph => Snippet.qml("KyIcon", {
        source: Snippet.raw("Icons." + glyph),
        size: "xxlarge",
        selectable: true,
        onSelected: Snippet.raw("(value) => " + featureStory.selectedLog())
    })).join("\n")

    Column {
        spacing: 12

        Row {
            spacing: 16

            Repeater {
                model: featureStory.glyphs

                KyIcon {
                    required property string modelData

                    objectName: "icon-" + modelData
                    source: Icons[modelData]
                    size: "xxlarge"
                    selectable: true
                    accessibleName: modelData
                    onSelected: function(value) { output.log(I18n.format("sample.selectedLog", value)) }
                }
            }
        }

        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
