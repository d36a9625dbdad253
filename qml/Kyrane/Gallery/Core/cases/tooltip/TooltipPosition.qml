pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var positions: ["topLeft", "top", "topRight", "leftTop", "rightTop", "left",
                                      "right", "leftBottom", "rightBottom", "bottomLeft", "bottom", "bottomRight"]

    code: () => story.positions.map(name => Snippet.qml("KyButton", { text: name },
                                                         Snippet.qml("KyTooltip", { content: name, position: name }))).join("\n")

    // Each tooltip faces away from the grid: the side ones stand in the outer
    // columns and the top and bottom ones in the outer rows, so no two face each
    // other across a gap and the stage holds them all at a window width of 1000.
    readonly property var cells: ["topLeft", "top", "topRight",
                                  "leftTop", "", "rightTop",
                                  "left", "", "right",
                                  "leftBottom", "", "rightBottom",
                                  "bottomLeft", "bottom", "bottomRight"]

    Item {
        width: 600
        height: 340

        Grid {
            anchors.centerIn: parent
            columns: 3
            columnSpacing: 20
            rowSpacing: 16

            Repeater {
                model: story.cells

                Item {
                    id: cell

                    required property string modelData

                    width: 120
                    height: button.implicitHeight

                    KyButton {
                        id: button

                        objectName: "anchor-" + cell.modelData
                        visible: cell.modelData !== ""
                        width: 120
                        text: cell.modelData

                        KyTooltip {
                            objectName: "tooltip-" + cell.modelData
                            content: cell.modelData
                            position: cell.modelData
                            trigger: "none"
                            // Opened on the next turn, once the anchor is in place, so a still capture shows all twelve.
                            Component.onCompleted: {
                                // The 6.4 lint takes Qt.callLater for a property that may not be callable.
                                // qmllint disable type
                                if (cell.modelData !== "")
                                    Qt.callLater(setOpen)
                                // qmllint enable type
                            }
                        }
                    }
                }
            }
        }
    }
}
