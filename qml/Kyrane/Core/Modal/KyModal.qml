pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Popup
import Kyrane.Core.Button
import Kyrane.Core.Templates
import "private"
import "private/ModalGeometry.js" as Geometry

// A window on a layer sheet: "dialog" stays where its rules put it, "modal" is
// moved by its header, resized at eight grips and maximised. How it closed is
// told once, by closed(detail), when the exit is over.
KyLayer {
    id: control

    default property alias content: body.data
    property alias header: headerSlot.data
    property alias footer: footerSlot.data
    property string variant: "dialog"
    property string title: "Modal"
    property string cancelText: ""
    property string okText: ""
    property bool closable: false
    property bool enableModalMaximize: false
    property bool hideFooter: false
    property bool maskClosable: false
    property bool maskless: false
    property real windowX: -1
    property real windowY: -1
    property real windowWidth: 0
    property real windowHeight: 0
    readonly property bool maximized: control.maximizedValue
    readonly property bool isModal: control.variant === "modal"
    readonly property bool customFooter: footerSlot.children.length > 0
    property bool maximizedValue: false
    property string lastEvent: "close"
    property var lastValue: undefined
    readonly property real contentWidth: Geometry.contentWidth(body.childrenRect.x + body.childrenRect.width)
    readonly property real contentHeight: Geometry.contentHeight(body.childrenRect.y + body.childrenRect.height,
                                                                 control.hideFooter)
    // Each follows its rule until a drag, a grip or the host writes it; place() binds it again.
    property real panelW: Geometry.size(control.windowWidth, control.contentWidth)
    property real panelH: Geometry.size(control.windowHeight, control.contentHeight)
    property real panelX: Geometry.position(control.windowX, control.sheet.width, control.panelW)
    property real panelY: Geometry.position(control.windowY, control.sheet.height, control.panelH)

    signal closed(var detail)

    mask: !control.maskless
    accessibleTitle: control.title

    function setOpen() {
        control.open = true
    }

    // A closing method on a closed modal stores nothing: it would be reported
    // by a later, unrelated close.
    function setClose(value) {
        if (!control.shown)
            return
        control.lastEvent = "close"
        control.lastValue = value
        control.open = false
    }

    function setCancel(value) {
        if (!control.shown)
            return
        control.lastEvent = "cancel"
        control.lastValue = value
        control.open = false
    }

    function setOk(value) {
        if (!control.shown)
            return
        control.lastEvent = "ok"
        control.lastValue = value
        control.open = false
    }

    function setMaximum() {
        if (control.isModal && control.enableModalMaximize)
            control.maximizedValue = !control.maximizedValue
    }

    function place() {
        control.panelW = Qt.binding(() => Geometry.size(control.windowWidth, control.contentWidth))
        control.panelH = Qt.binding(() => Geometry.size(control.windowHeight, control.contentHeight))
        control.panelX = Qt.binding(() => Geometry.position(control.windowX, control.sheet.width, control.panelW))
        control.panelY = Qt.binding(() => Geometry.position(control.windowY, control.sheet.height, control.panelH))
    }

    onOpenChanged: {
        if (control.open)
            control.place()
    }
    onMaskClicked: {
        if (control.maskClosable)
            control.setClose(undefined)
    }
    onEscapePressed: {
        if (control.closable)
            control.setClose(undefined)
    }
    onExited: {
        control.closed({
            event: control.lastEvent,
            value: control.lastValue,
            maximized: control.maximized,
            position: { top: control.panelY, left: control.panelX, width: control.panelW, height: control.panelH }
        })
        control.lastEvent = "close"
        control.lastValue = undefined
    }

    panel: Item {
        id: frame

        x: control.maximized ? 0 : control.panelX
        y: control.maximized ? 0 : control.panelY
        width: control.maximized ? control.sheet.width : control.panelW
        height: control.maximized ? control.sheet.height : control.panelH
        opacity: control.motionOpacity
        scale: control.motionScale
        rotation: control.motionRotation
        transform: [
            Translate { x: control.motionX; y: control.motionY },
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

        Rectangle {
            x: 2
            y: 3
            width: frame.width
            height: frame.height
            radius: Foundation.borderRadiusSmall + 1
            color: Foundation.colorBlackAlpha6
        }
        Rectangle {
            x: 1
            y: 1
            width: frame.width
            height: frame.height
            radius: Foundation.borderRadiusSmall
            color: Foundation.colorBlackAlpha6
        }

        Rectangle {
            id: windowBox

            anchors.fill: parent
            radius: Foundation.borderRadiusSmall
            color: Theme.modal.contentBackgroundEnabled
            clip: true

            // Placed by hand: a column positioner lays out nothing while the
            // sheet is hidden and misses the first showing.
            Item {
                anchors.fill: parent

                Rectangle {
                    id: headerBox

                    width: parent.width
                    height: Foundation.headerMedium
                    color: Theme.modal.headerBackgroundEnabled

                    Rectangle {
                        y: headerBox.height - 1
                        width: headerBox.width
                        height: 1
                        color: Theme.modal.headerBorderEnabled
                    }

                    DragHandler {
                        id: headerDrag

                        property real startX: 0
                        property real startY: 0
                        // A press on a grip that overlaps the header resizes only.
                        property bool onGrip: false

                        target: null
                        enabled: control.isModal && !control.maximized
                        cursorShape: Qt.SizeAllCursor
                        onActiveChanged: {
                            if (headerDrag.active) {
                                headerDrag.startX = control.panelX
                                headerDrag.startY = control.panelY
                                const grips = gripsPart.made
                                const at = grips ? grips.mapFromItem(null, headerDrag.centroid.scenePressPosition) : null
                                headerDrag.onGrip = at !== null && grips.visible && grips.childAt(at.x, at.y) !== null
                            }
                        }
                        // The pointer's own travel: the handler's translation is measured
                        // in the header's coordinates, which move with the window.
                        onCentroidChanged: {
                            if (!headerDrag.active || headerDrag.onGrip)
                                return
                            const c = headerDrag.centroid
                            const to = Geometry.dragTo({ x: headerDrag.startX, y: headerDrag.startY },
                                                       c.scenePosition.x - c.scenePressPosition.x,
                                                       c.scenePosition.y - c.scenePressPosition.y)
                            control.panelX = to.x
                            control.panelY = to.y
                        }
                    }

                    Row {
                        id: titleRow

                        readonly property real room: headerBox.width - 2 * Foundation.spacingSmall
                                                     - Foundation.spacingXsmall - iconRow.width

                        x: Foundation.spacingSmall
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Foundation.spacingXsmall

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: control.title !== ""
                            width: Math.max(0, Math.min(implicitWidth, titleRow.room
                                                        - (headerSlot.width > 0 ? headerSlot.width + titleRow.spacing : 0)))
                            text: control.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.weight: Font.Medium
                            color: Theme.modal.headerTextEnabled
                        }
                        SlotRow {
                            id: headerSlot

                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Foundation.spacingXsmall
                        }
                    }

                    Row {
                        id: iconRow

                        anchors.right: parent.right
                        anchors.rightMargin: Foundation.spacingSmall
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Foundation.spacingXsmall

                        // Made the first time they show: most dialogs show neither.
                        PartOnRead {
                            source: "qrc:/qt/qml/Kyrane/Core/Modal/private/MaximizeIcon.qml"
                            owner: control
                            before: closePart.made
                            active: control.isModal && control.enableModalMaximize
                        }
                        PartOnRead {
                            id: closePart

                            source: "qrc:/qt/qml/Kyrane/Core/Modal/private/CloseIcon.qml"
                            owner: control
                            active: control.closable
                        }
                    }
                }

                Item {
                    id: bodyBox

                    y: headerBox.height
                    width: parent.width
                    height: parent.height - headerBox.height - (control.hideFooter ? 0 : footerBox.height)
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

                    visible: !control.hideFooter
                    y: parent.height - footerBox.height
                    width: parent.width
                    height: Foundation.headerMedium
                    color: Theme.modal.footerBackgroundEnabled

                    Rectangle {
                        width: footerBox.width
                        height: 1
                        color: Theme.modal.footerBorderEnabled
                    }

                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: Foundation.spacingSmall
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Foundation.spacing2xsmall

                        SlotRow {
                            id: footerSlot

                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Foundation.spacing2xsmall
                        }
                        KyButton {
                            objectName: "cancelButton"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !control.customFooter
                            text: control.cancelText !== "" ? control.cancelText : "Cancel"
                            onClicked: control.setCancel(undefined)
                        }
                        KyButton {
                            objectName: "okButton"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !control.customFooter
                            variant: "primary"
                            text: control.okText !== "" ? control.okText : "Ok"
                            onClicked: control.setOk(undefined)
                        }
                    }
                }
            }
        }

        // Over the window, made the first time the "modal" variant shows them.
        PartOnRead {
            id: gripsPart

            source: "qrc:/qt/qml/Kyrane/Core/Modal/private/ModalGrips.qml"
            owner: control
            active: control.isModal
        }
    }
}
