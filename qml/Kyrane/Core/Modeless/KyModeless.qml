pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Templates
import "private/ModelessRules.js" as Rules

// A floating window inside the item that holds it: moved by its header,
// resized at eight grips, folded to its header or filling its parent. Only
// the frame plays the entrance and exit; the item's geometry never moves.
Item {
    id: control

    readonly property bool modelessWindow: true
    default property alias content: body.data
    property alias header: headerSlot.data
    property string name: ""
    property string title: ""
    property bool open: false
    property bool isDraggable: false
    property bool resizable: false
    property bool closable: false
    property bool minimizable: false
    property bool maximizable: false
    property bool edge: false
    property bool maximum: false
    property bool minimum: false
    property real minWidth: 180
    property real minHeight: 44
    property string animation: "none"
    property string animationSpeed: "fast"
    readonly property bool animationSupported: Rules.supported(Theme.animationSupported(control.animation),
                                                               control.animation)
    readonly property var closedMotion: Theme.motionFor(control.animation, "top", 24)
    property real motionProgress: 1
    property string phase: "closed"
    property bool surfaceVisible: false
    property bool isActive: false
    property var owner: null
    property bool disposable: false
    readonly property string windowStatus: control.computeStatus()
    readonly property int animationMs: Rules.duration(control.animation, control.animationSpeed, Theme.reducedMotion)
    readonly property real headerHeight: Foundation.headerMedium

    signal closed(var detail)
    signal statusChanged(var detail)
    signal positionChanged(var detail)
    signal activated()

    width: 200
    height: 150
    visible: control.surfaceVisible

    function setOpen() {
        control.open = true
    }

    function setClose() {
        if (control.open)
            control.open = false
    }

    function setMaximum() {
        if (control.maximizable)
            control.maximum = true
    }

    function setMinimum() {
        if (control.minimizable)
            control.minimum = true
    }

    // A host may handle any change below by removing the window: it is then
    // written on as an object only, and asked nothing more.
    function setRestore() {
        const self = control
        self.maximum = false
        self.minimum = false
    }

    function computeStatus() {
        return Rules.status(control.maximum, control.minimum)
    }

    // Reads the flags, not windowStatus: inside a flag's change handler that
    // binding may not have followed yet.
    function reportStatus() {
        control.statusChanged({ id: control.name, status: control.computeStatus() })
    }

    function reportPosition() {
        control.positionChanged({ id: control.name, top: control.y, left: control.x,
                                  width: control.width, height: control.height })
    }

    function activate() {
        const self = control
        if (control.owner)
            control.owner.raise(control)
        else
            control.isActive = true
        if (Lifetime.alive(self))
            self.activated()
    }

    function playEnter() {
        const self = control
        const reopening = control.phase === "closing"
        motionAnim.stop()
        self.surfaceVisible = true
        self.phase = "opening"
        if (!reopening)
            self.motionProgress = 0
        if (!Lifetime.alive(self))
            return
        if (control.animationMs === 0) {
            self.motionProgress = 1
            self.phase = "open"
            return
        }
        motionAnim.to = 1
        motionAnim.start()
    }

    function playExit() {
        if (control.phase === "closed" || control.phase === "closing")
            return
        const self = control
        motionAnim.stop()
        control.phase = "closing"
        if (!Lifetime.alive(self))
            return
        if (control.animationMs === 0) {
            control.finishExit()
            return
        }
        motionAnim.to = 0
        motionAnim.start()
    }

    function finishExit() {
        const self = control
        control.phase = "closed"
        if (!Lifetime.alive(self))
            return
        Rules.releaseFocus(control.Window.activeFocusItem, control)
        self.surfaceVisible = false
        if (!Lifetime.alive(self))
            return
        self.closed({ id: self.name })
        if (Lifetime.alive(self) && self.disposable)
            self.destroy()
    }

    function clamp() {
        const area = control.parent
        if (!control.edge || !area)
            return
        control.x = Rules.clamp(control.x, control.width, area.width)
        control.y = Rules.clamp(control.y, control.height, area.height)
    }

    // An `open` bound at creation waits for completion, which plays the entrance once.
    onOpenChanged: {
        if (control.__complete)
            control.open ? control.playEnter() : control.playExit()
    }
    onAnimationChanged: {
        if (!Rules.supported(Theme.animationSupported(control.animation), control.animation))
            console.warn("KyModeless: unsupported animation " + control.animation)
    }
    onMaximumChanged: {
        if (!control.__complete)
            return
        if (control.maximum && control.minimum)
            control.minimum = false
        control.reportStatus()
    }
    onMinimumChanged: {
        if (!control.__complete)
            return
        if (control.minimum)
            Rules.releaseFocus(control.Window.activeFocusItem, bodyBox)
        if (control.maximum && control.minimum)
            control.maximum = false
        control.reportStatus()
    }
    // Flags given at creation, as values or as bindings, settle silently here,
    // the maximised state winning as it does in windowStatus.
    property bool __complete: false
    Component.onCompleted: {
        if (control.maximum && control.minimum)
            control.minimum = false
        control.__complete = true
        if (control.open)
            control.playEnter()
    }
    // A window destroyed without closing must not stay on its group's list.
    Component.onDestruction: {
        if (control.owner && typeof control.owner.unregister === "function")
            control.owner.unregister(control)
    }

    states: [
        State {
            name: "maximum"
            when: control.maximum
            PropertyChanges {
                target: control
                x: 0
                y: 0
                width: control.parent ? control.parent.width : 200
                height: control.parent ? control.parent.height : 150
            }
        },
        State {
            name: "minimum"
            when: control.minimum
            PropertyChanges {
                target: control
                height: control.headerHeight
            }
        }
    ]

    Rectangle {
        id: frame

        readonly property var pose: control.closedMotion
        readonly property real p: control.motionProgress

        anchors.fill: parent
        color: Theme.modeless.contentBackgroundEnabled
        border.width: 1
        border.color: Theme.modeless.containerBorderEnabled
        clip: true
        opacity: frame.pose.opacity + (1 - frame.pose.opacity) * frame.p
        scale: frame.pose.scale + (1 - frame.pose.scale) * frame.p
        rotation: frame.pose.rotation * (1 - frame.p)
        transform: [
            Translate {
                x: frame.pose.x * (1 - frame.p)
                y: frame.pose.y * (1 - frame.p)
            },
            Rotation {
                axis { x: 1; y: 0; z: 0 }
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                angle: frame.pose.rx * (1 - frame.p)
            },
            Rotation {
                axis { x: 0; y: 1; z: 0 }
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                angle: frame.pose.ry * (1 - frame.p)
            }
        ]

        // The window is opaque to the pointer: a press or hover on an empty part
        // of it never reaches what lies behind, another window included.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
        }

        Rectangle {
            id: headerBox

            x: 1
            y: 1
            width: frame.width - 2
            height: control.headerHeight - (control.minimum ? 2 : 1)
            color: Theme.modeless.headerBackgroundEnabled

            DragHandler {
                id: drag

                readonly property var limits: Rules.headerLimits(control.edge, control.parent !== null,
                                                                 control.parent ? control.parent.width : 0,
                                                                 control.parent ? control.parent.height : 0,
                                                                 control.width, control.height)

                // A press on a grip that overlaps the header resizes only.
                property bool onGrip: false

                target: drag.onGrip ? null : control
                enabled: control.isDraggable && !control.maximum
                cursorShape: Qt.SizeAllCursor
                xAxis.minimum: drag.limits.minX
                xAxis.maximum: drag.limits.maxX
                yAxis.minimum: drag.limits.minY
                yAxis.maximum: drag.limits.maxY
                onActiveChanged: {
                    if (drag.active) {
                        const at = grips.mapFromItem(null, drag.centroid.scenePressPosition)
                        drag.onGrip = grips.visible && grips.childAt(at.x, at.y) !== null
                        if (!drag.onGrip)
                            control.activate()
                    } else if (drag.onGrip) {
                        drag.onGrip = false
                    } else {
                        control.reportPosition()
                    }
                }
            }

            Text {
                objectName: "titleText"
                x: Foundation.spacingSmall
                width: Math.max(0, iconRow.x - Foundation.spacingXsmall - Foundation.spacingSmall)
                anchors.verticalCenter: parent.verticalCenter
                text: control.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.modeless.headerTextEnabled
            }

            Row {
                id: iconRow

                anchors.right: parent.right
                anchors.rightMargin: Foundation.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: Foundation.spacingXsmall

                Row {
                    id: headerSlot

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Foundation.spacingXsmall
                }
                HeaderIcon {
                    objectName: "minimizeIcon"
                    visible: control.minimizable && control.windowStatus !== "maximum"
                    source: control.windowStatus === "minimum" ? Icons.modelessExpand : Icons.modelessMinimize
                    onSelected: control.windowStatus === "minimum" ? control.setRestore() : control.setMinimum()
                }
                HeaderIcon {
                    objectName: "maximizeIcon"
                    visible: control.maximizable && control.windowStatus !== "minimum"
                    source: control.windowStatus === "maximum" ? Icons.modelessCompress : Icons.modelessExpand
                    onSelected: control.windowStatus === "maximum" ? control.setRestore() : control.setMaximum()
                }
                HeaderIcon {
                    objectName: "closeIcon"
                    visible: control.closable
                    source: Icons.modelessClose
                    onSelected: control.setClose()
                }
            }
        }

        Item {
            id: bodyBox

            x: 1
            y: control.headerHeight
            width: frame.width - 2
            height: frame.height - control.headerHeight - 1
            visible: !control.minimum
            clip: true

            Rectangle {
                width: bodyBox.width
                height: 1
                color: Theme.modeless.contentBorderEnabled
            }

            Item {
                id: body

                objectName: "body"
                x: Foundation.spacingSmall
                y: Foundation.spacingSmall + 1
                width: bodyBox.width - 2 * Foundation.spacingSmall
                height: bodyBox.height - 2 * Foundation.spacingSmall - 1
            }
        }
    }

    // Above the frame, so inside their areas they take the drag first.
    Item {
        id: grips

        anchors.fill: parent
        visible: control.resizable && control.windowStatus === "restore"

        Grip { window: control; dx: 0; dy: -1 }
        Grip { window: control; dx: 0; dy: 1 }
        Grip { window: control; dx: -1; dy: 0 }
        Grip { window: control; dx: 1; dy: 0 }
        Grip { window: control; dx: -1; dy: -1 }
        Grip { window: control; dx: 1; dy: -1 }
        Grip { window: control; dx: -1; dy: 1 }
        Grip { window: control; dx: 1; dy: 1 }
    }

    // Every press inside the window activates it at the press, also one that a
    // button, a field or a header icon takes for itself, or the inner part of a grip.
    AnchorWatch {
        target: control
        tapEnabled: control.visible
        onPressed: control.activate()
    }

    NumberAnimation {
        id: motionAnim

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

    Connections {
        target: Theme
        function onReducedMotionChanged() {
            if (!Theme.reducedMotion)
                return
            motionAnim.stop()
            if (control.phase === "closing") {
                control.finishExit()
            } else if (control.phase === "opening") {
                control.motionProgress = 1
                control.phase = "open"
            }
        }
    }

    component HeaderIcon: KyIcon {
        size: "large"
        selectable: true
        color: iconHover.hovered ? Theme.modeless.headerIconHover : Theme.modeless.headerIconEnabled
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined

        HoverHandler { id: iconHover }
    }

    // An 8 px strip across its edge, 8 px short of each corner, or a 10 px
    // corner square reaching 4 px outside; each move is computed from the snapshot.
    component Grip: Item {
        id: grip

        required property var window
        required property int dx
        required property int dy
        readonly property bool corner: grip.dx !== 0 && grip.dy !== 0
        readonly property real w: grip.parent ? grip.parent.width : 0
        readonly property real h: grip.parent ? grip.parent.height : 0

        objectName: "grip" + grip.dx + "," + grip.dy
        x: grip.dx === 0 ? 8 : grip.dx < 0 ? -4 : grip.w - (grip.corner ? 6 : 4)
        y: grip.dy === 0 ? 8 : grip.dy < 0 ? -4 : grip.h - (grip.corner ? 6 : 4)
        width: grip.corner ? 10 : grip.dx === 0 ? grip.w - 16 : 8
        height: grip.corner ? 10 : grip.dy === 0 ? grip.h - 16 : 8

        DragHandler {
            id: gripDrag

            property var start: ({})

            target: null
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            cursorShape: Rules.cursorFor(grip.dx, grip.dy)
            onActiveChanged: {
                const win = grip.window
                if (gripDrag.active) {
                    win.activate()
                    gripDrag.start = { x: win.x, y: win.y, w: win.width, h: win.height }
                } else {
                    win.reportPosition()
                }
            }
            // The pointer's travel in the parent's coordinates: the handler's own
            // translation is measured in the grip's, which move as the window resizes.
            onCentroidChanged: {
                if (!gripDrag.active)
                    return
                const win = grip.window
                const area = win.parent
                const c = gripDrag.centroid
                const now = area ? area.mapFromItem(null, c.scenePosition) : c.scenePosition
                const pressed = area ? area.mapFromItem(null, c.scenePressPosition) : c.scenePressPosition
                const capRight = win.edge && area ? area.width : 1e9
                const capBottom = win.edge && area ? area.height : 1e9
                const out = Rules.resize(gripDrag.start, grip.dx, grip.dy, now.x - pressed.x, now.y - pressed.y,
                                         win.minWidth, win.minHeight, capRight, capBottom, win.x, win.y)
                if (out.x !== undefined)
                    win.x = out.x
                if (out.width !== undefined)
                    win.width = out.width
                if (out.y !== undefined)
                    win.y = out.y
                if (out.height !== undefined)
                    win.height = out.height
            }
        }
    }
}
