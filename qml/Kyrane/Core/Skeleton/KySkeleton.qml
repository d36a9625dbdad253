pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme

Item {
    id: control

    property string type: "text"
    property int rows: 0
    property bool disabled: false
    property int columns: 0

    readonly property bool animating: sweepState.enabled
    // Counts past any placeholder's are bad input, drawn as the most it takes.
    readonly property int rowCount: Math.min(Math.max(1, control.rows), 1000)
    readonly property int columnCount: {
        if (control.columns > 0)
            return Math.min(control.columns, 100)
        var width = control.width
        return width < 300 ? 2 : width < 500 ? 3 : width < 700 ? 4 : width < 900 ? 5 : 6
    }
    readonly property bool mediaWithRows: (control.type === "avatar" || control.type === "image") && control.rows >= 1
    readonly property bool mediaAlone: (control.type === "avatar" || control.type === "image") && control.rows < 1
    readonly property color blockColor: control.disabled ? Theme.semantic.backgroundSubtlest
                                                         : Theme.skeleton.backgroundEnabled
    readonly property color shineColor: Qt.tint(Theme.semantic.backgroundDefault, Theme.skeleton.backgroundDisabled)

    function stopAnimation() {
        sweepState.enabled = false
    }

    function resetAnimation() {
        sweepState.enabled = true
    }

    // What every block reads: one phase for all, so the bands cross in step.
    component Shimmer: QtObject {
        property bool enabled: true
        property bool running: false
        property real phase: -1
        property color blockColor: "transparent"
        property color shineColor: "transparent"
    }

    component Block: Rectangle {
        id: block

        property Shimmer shimmer: null

        color: block.shimmer ? block.shimmer.blockColor : "transparent"
        radius: Foundation.spacing3xsmall
        clip: true

        Rectangle {
            objectName: "skeleton-band"
            visible: block.shimmer !== null && block.shimmer.running
            x: block.shimmer ? block.shimmer.phase * block.width : 0
            width: block.width
            height: block.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.5; color: block.shimmer ? block.shimmer.shineColor : "transparent" }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }

    component TextBlock: Block {
        height: 16
    }

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Accessible.role: Accessible.Indicator
    Accessible.name: "Loading"

    Shimmer {
        id: sweepState

        running: sweepState.enabled && !control.disabled && control.visible && !Theme.reducedMotion
        blockColor: control.blockColor
        shineColor: control.shineColor
    }

    // The one animation of the skeleton; a restart always begins at the left.
    NumberAnimation {
        objectName: "skeleton-sweep"
        target: sweepState
        property: "phase"
        from: -1
        to: 1
        duration: 3000
        loops: Animation.Infinite
        running: sweepState.running
        onRunningChanged: {
            if (!running)
                sweepState.phase = -1
        }
    }

    Column {
        id: column

        width: control.width
        spacing: Foundation.spacingMedium

        Item {
            objectName: "skeleton-media-lines"
            visible: control.mediaWithRows
            width: column.width
            height: Math.max(40, lines.implicitHeight)

            Block {
                width: Foundation.componentLarge
                height: Foundation.componentLarge
                radius: control.type === "avatar" ? height / 2 : Foundation.spacing3xsmall
                shimmer: sweepState
            }

            Column {
                id: lines

                x: Foundation.componentLarge + Foundation.spacingMedium
                y: control.rows === 1 ? (parent.height - lines.implicitHeight) / 2 : 0
                width: parent.width - lines.x
                spacing: Foundation.spacingSmall

                Repeater {
                    model: control.mediaWithRows ? Math.min(2, control.rowCount) : 0

                    TextBlock {
                        width: lines.width
                        shimmer: sweepState
                    }
                }
            }
        }

        Repeater {
            model: control.type === "text" ? control.rowCount
                 : control.mediaWithRows ? Math.max(0, control.rowCount - 2) : 0

            TextBlock {
                objectName: "skeleton-line"
                width: column.width
                shimmer: sweepState
            }
        }

        Item {
            objectName: "skeleton-media"
            visible: control.mediaAlone
            width: column.width
            height: media.height

            Block {
                id: media

                readonly property bool image: control.type === "image"

                anchors.horizontalCenter: parent.horizontalCenter
                width: media.image ? 100 : Foundation.componentLarge
                height: media.width
                radius: media.image ? Foundation.spacing3xsmall : media.height / 2
                shimmer: sweepState
            }
        }

        Repeater {
            model: control.type === "gallery" ? control.rowCount : 0

            Row {
                objectName: "skeleton-gallery-row"
                width: column.width
                spacing: Foundation.spacingMedium

                Repeater {
                    model: 4

                    Block {
                        readonly property real side: Math.max(60, (column.width - 3 * Foundation.spacingMedium) / 4)

                        width: side
                        height: side
                        shimmer: sweepState
                    }
                }
            }
        }

        Flow {
            objectName: "skeleton-buttons"
            visible: control.type === "button"
            width: column.width
            spacing: Foundation.spacingMedium

            Repeater {
                model: control.type === "button" ? control.rowCount : 0

                Block {
                    width: 120
                    height: Foundation.componentMedium
                    shimmer: sweepState
                }
            }
        }

        Column {
            objectName: "skeleton-table"
            visible: control.type === "table"
            width: column.width
            // Neighbouring borders overlap by one pixel.
            spacing: -1

            Repeater {
                model: control.type === "table" ? control.rowCount : 0

                Row {
                    spacing: -1

                    Repeater {
                        model: control.columnCount

                        Rectangle {
                            id: cell

                            objectName: "skeleton-cell"
                            width: (column.width + (control.columnCount - 1)) / control.columnCount
                            height: 16 + 2 * Foundation.spacingXsmall
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.skeleton.borderEnabled

                            TextBlock {
                                x: Foundation.spacingXsmall
                                y: Foundation.spacingXsmall
                                width: cell.width - 2 * Foundation.spacingXsmall
                                radius: Foundation.borderRadiusSmall
                                shimmer: sweepState
                            }
                        }
                    }
                }
            }
        }

        Repeater {
            model: control.type === "tree" ? control.rowCount : 0

            Item {
                id: treeRow

                required property int index
                readonly property int depth: [0, 0, 1, 2, 2, 2, 1, 1, 0, 1][treeRow.index % 10]

                objectName: "skeleton-tree-row"
                width: column.width
                height: 16

                TextBlock {
                    x: treeRow.depth * 20
                    width: treeRow.width - x
                    shimmer: sweepState
                }
            }
        }
    }
}
