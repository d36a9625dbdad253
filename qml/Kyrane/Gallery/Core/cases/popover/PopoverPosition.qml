pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var positions: ["top", "left", "right", "bottom"]

    code: () => story.positions.map(name => Snippet.qml("KyButton", { text: name }, Snippet.qml("KyPopover", {
        position: name,
        arrow: true
    }, "Text { text: " + JSON.stringify(name) + " }"))).join("\n")

    Item {
        width: 420
        height: 260

        Grid {
            anchors.centerIn: parent
            columns: 2
            columnSpacing: 160
            rowSpacing: 90

            Repeater {
                model: story.positions

                KyButton {
                    id: cell

                    required property string modelData

                    objectName: "anchor-" + cell.modelData
                    width: 100
                    text: cell.modelData

                    KyPopover {
                        id: popover

                        objectName: "popover-" + cell.modelData
                        position: cell.modelData
                        arrow: true
                        trigger: "none"
                        // Opened on the next turn, once the anchor is in place, so a still capture shows all four.
                        Component.onCompleted: {
                            // The 6.4 lint takes Qt.callLater for a property that may not be callable.
                            // qmllint disable type
                            Qt.callLater(setOpen)
                            // qmllint enable type
                            story.registersFeature(popover, ["position", "arrow"])
                        }

                        Text {
                            text: cell.modelData
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.popover.textEnabled
                        }
                    }
                }
            }
        }
    }
}
