pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Popup
import "private/DrawerRules.js" as Rules

// A panel docked to one edge of the window on a layer sheet. Escape and mask
// clicks close it, or with preventClose only nudge it.
KyLayer {
    id: control

    property string title: ""
    property string position: "right"
    property string size: "medium"
    property real customSize: 100
    property bool closable: false
    property bool maskless: false
    property bool maskClosable: true
    property bool preventClose: false
    default property alias content: body.data
    property alias header: headerSlot.data
    property alias footer: footerSlot.data
    readonly property real extent: Rules.extent(control.size, control.customSize)
    readonly property bool horizontal: control.position === "left" || control.position === "right"
    readonly property bool hasHeader: control.closable || control.title !== "" || headerSlot.children.length > 0
    readonly property bool hasFooter: footerSlot.children.length > 0
    readonly property real pulseDirection: Rules.pulseDirection(control.position)

    signal opened()
    signal closed()

    mask: !control.maskless
    accessibleTitle: control.title
    slideSide: control.position
    slideDistance: control.extent

    function setOpen() {
        control.open = true
    }

    function setClose() {
        control.open = false
    }

    function pulse() {
        if (Theme.reducedMotion)
            return
        pulseAnim.stop()
        pulseAnim.start()
    }

    onEntered: control.opened()
    onExited: control.closed()
    onEscapePressed: {
        if (control.preventClose)
            control.pulse()
        else
            control.setClose()
    }
    onMaskClicked: {
        if (control.preventClose)
            control.pulse()
        else if (control.maskClosable)
            control.setClose()
    }

    panel: Item {
        id: frame

        property real nudge: 0
        readonly property rect box: Rules.frame(control.position, control.sheet.width, control.sheet.height,
                                                control.extent)

        x: frame.box.x
        y: frame.box.y
        width: frame.box.width
        height: frame.box.height
        opacity: control.motionOpacity
        scale: control.motionScale
        rotation: control.motionRotation
        transform: [
            Translate {
                x: control.motionX + (control.horizontal ? frame.nudge : 0)
                y: control.motionY + (control.horizontal ? 0 : frame.nudge)
            },
            Rotation {
                axis { x: 1; y: 0; z: 0 }
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                angle: control.motionRotationX
            },
            Rotation {
                axis { x: 0; y: 1; z: 0 }
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                angle: control.motionRotationY
            }
        ]

        // Reaches 3 px past the panel on the side that faces the window content.
        Rectangle {
            objectName: "drawerShadow"
            readonly property rect box: Rules.shadow(control.position, frame.width, frame.height)

            x: box.x
            y: box.y
            width: box.width
            height: box.height
            color: Foundation.colorBlackAlpha6
        }

        Rectangle {
            id: panelBox

            anchors.fill: parent
            color: Theme.drawer.contentBackgroundEnabled

            Rectangle {
                id: headerBox

                visible: control.hasHeader
                width: panelBox.width
                height: Foundation.headerMedium
                color: Theme.drawer.headerBackgroundEnabled

                Rectangle {
                    y: headerBox.height - 1
                    width: headerBox.width
                    height: 1
                    color: Theme.drawer.headerBorderEnabled
                }

                Row {
                    id: headerRow

                    readonly property real room: (closeIcon.visible ? closeIcon.x : headerBox.width)
                                                 - Foundation.spacingXsmall - headerRow.x

                    x: Foundation.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Foundation.spacing3xsmall

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: control.title !== ""
                        width: Math.max(0, Math.min(implicitWidth, headerRow.room
                                                    - (headerSlot.width > 0 ? headerSlot.width + headerRow.spacing : 0)))
                        text: control.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: Theme.drawer.headerTextEnabled
                    }
                    Row {
                        id: headerSlot

                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Foundation.spacing3xsmall
                    }
                }

                KyIcon {
                    id: closeIcon

                    objectName: "closeIcon"
                    visible: control.closable
                    anchors.right: parent.right
                    anchors.rightMargin: Foundation.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    source: Icons.drawerClose
                    size: "large"
                    selectable: true
                    accessibleName: qsTr("Close drawer")
                    color: Theme.drawer.headerIconEnabled
                    onSelected: control.setClose()
                }
            }

            Item {
                id: bodyBox

                objectName: "bodyBox"
                y: control.hasHeader ? Foundation.headerMedium : 0
                width: panelBox.width
                height: panelBox.height - bodyBox.y - (control.hasFooter ? Foundation.headerMedium : 0)
                clip: true

                Item {
                    id: body

                    x: Foundation.spacingSmall
                    y: Foundation.spacingSmall
                    width: bodyBox.width - 2 * Foundation.spacingSmall
                    height: bodyBox.height - 2 * Foundation.spacingSmall
                }
            }

            Rectangle {
                id: footerBox

                visible: control.hasFooter
                y: panelBox.height - footerBox.height
                width: panelBox.width
                height: Foundation.headerMedium
                color: Theme.drawer.footerBackgroundEnabled

                Rectangle {
                    width: footerBox.width
                    height: 1
                    color: Theme.drawer.footerBorderEnabled
                }

                Row {
                    id: footerSlot

                    anchors.right: parent.right
                    anchors.rightMargin: Foundation.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Foundation.spacing2xsmall
                }
            }
        }

        SequentialAnimation {
            id: pulseAnim

            NumberAnimation { target: frame; property: "nudge"; to: -4 * control.pulseDirection; duration: 62; easing.type: Easing.InOutQuad }
            NumberAnimation { target: frame; property: "nudge"; to: 4 * control.pulseDirection; duration: 63; easing.type: Easing.InOutQuad }
            NumberAnimation { target: frame; property: "nudge"; to: -4 * control.pulseDirection; duration: 63; easing.type: Easing.InOutQuad }
            NumberAnimation { target: frame; property: "nudge"; to: 0; duration: 62; easing.type: Easing.InOutQuad }
        }

        Connections {
            target: Theme
            function onReducedMotionChanged() {
                if (!Theme.reducedMotion)
                    return
                pulseAnim.stop()
                frame.nudge = 0
            }
        }
    }
}
