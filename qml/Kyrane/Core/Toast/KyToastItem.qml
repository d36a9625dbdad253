import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Templates

// One toast: a 300 px card in a window corner, drawn in the window overlay and
// stacked with that corner's other cards, closing itself after `duration`
// unless the pointer rests on it. The item itself takes no room.
Item {
    id: control

    default property alias content: bodySlot.data
    property alias icon: iconSlot.data
    property alias footer: footerSlot.data
    property string title: ""
    property string message: ""
    property bool open: false
    property string position: "bottomRight"
    property string variant: "neutral"
    property bool closable: false
    property int duration: 0
    property bool latestTop: false
    property string animation: "none"
    property string animationSpeed: "fast"
    property real motionProgress: 1
    property string phase: "closed"
    property bool disposable: false
    property real stackOffset: 0

    readonly property bool animationSupported: Theme.animationSupported(control.animation)
                                               && control.animation.indexOf("reveal") !== 0
    readonly property var closedMotion: Theme.motionFor(control.animation, control.atLeft ? "left" : "right", 24)
    readonly property real panelHeight: card.height
    readonly property bool shown: card.visible
    readonly property bool atTop: control.position.indexOf("top") === 0
    readonly property bool atLeft: control.position.indexOf("Left") > 0
    readonly property string tokenVariant: control.variant === "info" ? "informational" : control.variant
    readonly property int animationMs: Theme.reducedMotion || control.animation === "none" ? 0
                                     : control.animationSpeed === "x-fast" ? 100
                                     : control.animationSpeed === "medium" ? 250
                                     : control.animationSpeed === "slow" ? 350
                                     : control.animationSpeed === "x-slow" ? 500
                                     : 150
    readonly property color backgroundColor: control.tokenVariant === "informational" ? Theme.toast.informationalBackgroundEnabled
                                           : control.tokenVariant === "success" ? Theme.toast.successBackgroundEnabled
                                           : control.tokenVariant === "warning" ? Theme.toast.warningBackgroundEnabled
                                           : control.tokenVariant === "error" ? Theme.toast.errorBackgroundEnabled
                                           : Theme.toast.neutralBackgroundEnabled
    readonly property color borderColor: control.tokenVariant === "informational" ? Theme.toast.informationalBorderEnabled
                                       : control.tokenVariant === "success" ? Theme.toast.successBorderEnabled
                                       : control.tokenVariant === "warning" ? Theme.toast.warningBorderEnabled
                                       : control.tokenVariant === "error" ? Theme.toast.errorBorderEnabled
                                       : Theme.toast.neutralBorderEnabled
    readonly property color textColor: control.tokenVariant === "informational" ? Theme.toast.informationalTextEnabled
                                     : control.tokenVariant === "success" ? Theme.toast.successTextEnabled
                                     : control.tokenVariant === "warning" ? Theme.toast.warningTextEnabled
                                     : control.tokenVariant === "error" ? Theme.toast.errorTextEnabled
                                     : Theme.toast.neutralTextEnabled
    readonly property color iconColor: control.tokenVariant === "informational" ? Theme.toast.informationalIconEnabled
                                     : control.tokenVariant === "success" ? Theme.toast.successIconEnabled
                                     : control.tokenVariant === "warning" ? Theme.toast.warningIconEnabled
                                     : control.tokenVariant === "error" ? Theme.toast.errorIconEnabled
                                     : Theme.toast.neutralIconEnabled
    readonly property url variantIcon: control.tokenVariant === "informational" ? Icons.toastInfo
                                     : control.tokenVariant === "success" ? Icons.toastSuccess
                                     : control.tokenVariant === "warning" ? Icons.toastWarning
                                     : control.tokenVariant === "error" ? Icons.toastError
                                     : ""

    // The card belongs to the item but draws in the window overlay, above the
    // application; without a window it has no visual parent and sits at (0, 0).
    readonly property Item panel: Rectangle {
        id: card

        readonly property Item overlay: control.T.Overlay.overlay

        parent: card.overlay
        visible: false
        z: 200
        width: 300
        height: column.implicitHeight + 2 * Foundation.spacingSmall
        x: !card.overlay ? 0
           : control.atLeft ? Foundation.spacingMedium
           : card.overlay.width - card.width - Foundation.spacingMedium
        y: !card.overlay ? 0
           : control.atTop ? Foundation.spacingMedium + control.stackOffset
           : card.overlay.height - card.height - Foundation.spacingMedium - control.stackOffset
        radius: Foundation.borderRadiusSmall
        color: control.backgroundColor
        border.width: 1
        border.color: control.borderColor

        opacity: control.closedMotion.opacity + (1 - control.closedMotion.opacity) * control.motionProgress
        scale: control.closedMotion.scale + (1 - control.closedMotion.scale) * control.motionProgress
        rotation: control.closedMotion.rotation * (1 - control.motionProgress)
        transform: [
            Translate {
                x: control.closedMotion.x * (1 - control.motionProgress)
                y: control.closedMotion.y * (1 - control.motionProgress)
            },
            Rotation {
                axis { x: 1; y: 0; z: 0 }
                origin.x: card.width / 2
                origin.y: card.height / 2
                angle: control.closedMotion.rx * (1 - control.motionProgress)
            },
            Rotation {
                axis { x: 0; y: 1; z: 0 }
                origin.x: card.width / 2
                origin.y: card.height / 2
                angle: control.closedMotion.ry * (1 - control.motionProgress)
            }
        ]

        HoverHandler {
            id: cardHover

            onHoveredChanged: control.pauseForHover(cardHover.hovered)
        }

        Row {
            id: column

            objectName: "column"
            x: Foundation.spacingSmall
            y: Foundation.spacingSmall
            width: card.width - 2 * Foundation.spacingSmall
            spacing: Foundation.spacingXsmall

            Item {
                id: iconBox

                objectName: "iconBox"
                width: 24
                height: 24
                visible: control.variant !== "neutral" || iconSlot.children.length > 0

                KyIcon {
                    objectName: "variantIcon"
                    anchors.centerIn: parent
                    size: "xxlarge"
                    source: control.variantIcon
                    color: control.iconColor
                    visible: control.variant !== "neutral"
                }
                Item {
                    id: iconSlot

                    anchors.fill: parent
                }
            }

            Column {
                id: messages

                objectName: "messages"
                width: column.width - (iconBox.visible ? iconBox.width + column.spacing : 0)
                       - (control.closable ? 18 + column.spacing : 0)
                spacing: Foundation.spacing3xsmall

                Text {
                    objectName: "titleText"
                    width: messages.width
                    visible: control.title !== ""
                    text: WrapText.breakable(control.title)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: control.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "messageText"
                    width: messages.width
                    visible: control.message !== ""
                    text: WrapText.breakable(control.message)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: control.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Column {
                    id: bodySlot

                    width: messages.width
                    spacing: Foundation.spacing3xsmall
                }
                Row {
                    id: footerSlot

                    objectName: "footerSlot"
                    visible: footerSlot.children.length > 0
                    topPadding: Foundation.spacingMedium
                    spacing: Foundation.spacingXsmall
                }
            }

            KyIcon {
                id: closeIcon

                objectName: "closeIcon"
                visible: control.closable
                source: Icons.toastClose
                size: "large"
                selectable: true
                color: closeHover.hovered ? Theme.toast.closableIconHover : Theme.toast.closableIconEnabled
                onSelected: control.close()

                HoverHandler {
                    id: closeHover
                }
            }
        }
    }

    // Where a toast host puts the containers it makes for its toasts.
    readonly property Item __iconSlot: iconSlot
    readonly property Item __footerSlot: footerSlot
    // The window whose overlay shows the card: the stack lays cards out per window.
    readonly property var __stackWindow: control.Window.window
    property bool __completed: false

    readonly property Timer clock: Timer {
        interval: control.duration
        onTriggered: control.close()
    }

    readonly property NumberAnimation motionAnim: NumberAnimation {
        target: control
        property: "motionProgress"
        duration: control.animationMs
        easing.type: control.phase === "opening" && control.animation === "pop" ? Easing.OutBack
                   : control.phase === "opening" && control.animation === "bounce" ? Easing.OutBounce
                   : Easing.OutCubic
        onFinished: {
            if (control.phase === "closing")
                control.finishExit()
            else
                control.phase = "open"
        }
    }

    signal closed()

    visible: false

    function show() {
        control.open = true
    }

    function close() {
        control.open = false
    }

    function present() {
        if (control.phase === "open" || control.phase === "opening")
            return
        const reopening = control.phase === "closing"
        control.motionAnim.stop()
        control.phase = "opening"
        LayerFocus.setClosing(card, false)
        card.visible = true
        if (!reopening)
            ToastStack.add(control)
        if (control.duration > 0)
            control.clock.restart()
        if (!reopening)
            control.motionProgress = 0
        if (control.animationMs === 0) {
            control.motionProgress = 1
            control.phase = "open"
            return
        }
        control.motionAnim.to = 1
        control.motionAnim.start()
    }

    function dismiss() {
        if (!card.visible)
            return
        control.clock.stop()
        control.motionAnim.stop()
        control.phase = "closing"
        // A card on its way out takes no second Undo.
        LayerFocus.setClosing(card, true)
        if (control.animationMs > 0) {
            control.motionAnim.to = 0
            control.motionAnim.start()
        } else {
            control.finishExit()
        }
    }

    function finishExit() {
        LayerFocus.setClosing(card, false)
        card.visible = false
        control.phase = "closed"
        control.motionProgress = 1
        ToastStack.remove(control)
        control.closed()
        if (control.disposable)
            control.destroy()
    }

    // The clock stops while the pointer rests on the card and starts again in
    // full when it leaves.
    function pauseForHover(hovered) {
        if (control.duration <= 0 || !card.visible)
            return
        if (hovered)
            control.clock.stop()
        else
            control.clock.restart()
    }

    function warnUnsupported() {
        if (!Theme.animationSupported(control.animation) || control.animation.indexOf("reveal") === 0)
            console.warn("KyToastItem: unsupported animation " + control.animation)
    }

    onOpenChanged: {
        if (!control.__completed)
            return
        if (control.open)
            control.present()
        else
            control.dismiss()
    }
    onAnimationChanged: {
        if (control.__completed)
            control.warnUnsupported()
    }
    onPositionChanged: {
        if (card.visible)
            ToastStack.layout()
    }
    onPanelHeightChanged: {
        if (card.visible)
            ToastStack.layout()
    }

    Component.onCompleted: {
        control.__completed = true
        if (control.animation !== "none")
            control.warnUnsupported()
        if (control.open)
            control.present()
    }
    // Destroyed while its card shows: the corner closes the gap, without closed().
    Component.onDestruction: {
        LayerFocus.setClosing(card, false)
        if (ToastStack.items.indexOf(control) >= 0)
            ToastStack.remove(control)
    }

    // The card is a surface of the window: a press on it is its own, and the
    // focus that leaves it when it goes returns to where it came from.
    readonly property KeySurface __cardKeys: KeySurface {
        item: card
        hearsEscape: false
    }

    // A property, not a child: the item's children go to its content slot.
    readonly property Connections __reducedMotionWatch: Connections {
        target: Theme
        function onReducedMotionChanged() {
            if (!Theme.reducedMotion)
                return
            control.motionAnim.stop()
            if (control.phase === "closing") {
                control.finishExit()
            } else if (control.phase === "opening") {
                control.motionProgress = 1
                control.phase = "open"
            }
        }
    }
}
