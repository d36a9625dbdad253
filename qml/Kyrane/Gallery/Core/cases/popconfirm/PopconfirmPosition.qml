pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var positions: ["top", "bottom"]

    code: () => story.positions.map(name => Snippet.qml("KyButton", { text: name }, Snippet.qml("KyPopconfirm", {
        position: name,
        arrow: true
    }, "Text { text: " + JSON.stringify(I18n.t("sample.popconfirm.question")) + " }"))).join("\n")

    Item {
        width: 420
        height: 300

        Row {
            anchors.centerIn: parent
            spacing: 120

            Repeater {
                model: story.positions

                KyButton {
                    id: cell

                    required property string modelData

                    objectName: "anchor-" + cell.modelData
                    width: 100
                    text: cell.modelData

                    KyPopconfirm {
                        id: confirm

                        objectName: "popconfirm-" + cell.modelData
                        position: cell.modelData
                        arrow: true
                        trigger: "none"
                        // Opened on the next turn, once the anchor is in place, so a still capture shows both.
                        Component.onCompleted: {
                            // The 6.4 lint takes Qt.callLater for a property that may not be callable.
                            // qmllint disable type
                            Qt.callLater(setOpen)
                            // qmllint enable type
                            story.registersFeature(confirm, ["position", "arrow"])
                        }

                        Text {
                            text: I18n.t("sample.popconfirm.question")
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.popconfirm.textEnabled
                        }
                    }
                }
            }
        }
    }
}
