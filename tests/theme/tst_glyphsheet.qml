import QtQuick
import QtTest
import Kyrane.Core.Theme

// Every built-in glyph must load as an image at the sizes components draw it.
// tools/snapshots.sh (sheet "glyphs") also saves the grid for a look.
TestCase {
    id: testCase
    name: "GlyphSheet"
    when: windowShown

    Rectangle {
        id: sheet
        width: grid.width + 24
        height: grid.height + 24
        color: "#ffffff"

        Grid {
            id: grid
            x: 12
            y: 12
            columns: 8
            columnSpacing: 8
            rowSpacing: 4

            Repeater {
                id: cells
                model: Icons.builtinIcons

                Column {
                    required property var modelData
                    readonly property bool ready: small.status === Image.Ready && large.status === Image.Ready
                    width: 136
                    spacing: 2

                    Row {
                        spacing: 8
                        height: 32
                        Image {
                            id: small
                            anchors.verticalCenter: parent.verticalCenter
                            source: modelData.source
                            sourceSize: Qt.size(16, 16)
                        }
                        Image {
                            id: large
                            anchors.verticalCenter: parent.verticalCenter
                            source: modelData.source
                            sourceSize: Qt.size(24, 24)
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            source: modelData.source
                            sourceSize: Qt.size(32, 32)
                        }
                    }
                    Text {
                        text: modelData.family + "/" + modelData.name
                        font.pixelSize: 9
                        color: "#465365"
                        width: parent.width
                        elide: Text.ElideMiddle
                    }
                }
            }
        }
    }

    function test_everyGlyphLoads() {
        compare(cells.count, 164)
        for (let i = 0; i < cells.count; ++i)
            tryVerify(function() { return cells.itemAt(i).ready }, 2000, Icons.builtinIcons[i].source)

        const path = TestFiles.env("KYRANE_CONTACT_SHEET")
        if (path) {
            let saved = false
            verify(sheet.grabToImage(function(result) { saved = result.saveToFile(path) }))
            tryVerify(function() { return saved }, 5000)
        }
    }
}
