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

    Item {
        width: 600
        height: 340

        Grid {
            anchors.centerIn: parent
            columns: 3
            columnSpacing: 110
            rowSpacing: 60

            Repeater {
                model: story.positions

                KyButton {
                    id: cell

                    required property string modelData

                    objectName: "anchor-" + cell.modelData
                    width: 120
                    text: cell.modelData

                    KyTooltip {
                        objectName: "tooltip-" + cell.modelData
                        content: cell.modelData
                        position: cell.modelData
                        trigger: "none"
                        // Opened on the next turn, once the anchor is in place, so a still capture shows all twelve.
                        Component.onCompleted: Qt.callLater(setOpen)
                    }
                }
            }
        }
    }
}
