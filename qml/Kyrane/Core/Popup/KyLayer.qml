import QtQuick
import QtQuick.Templates as T
// Theme comes with this module's own import (its qmldir): Qt 6.4 rejects a
// second, explicit import of a module whose qmldir lists scripts. The module's
// own import brings its plug-in types into its documents.
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// A full-window surface (modal, drawer): an invisible item whose sheet lives in
// the window overlay, keeps the keyboard while it is the top layer and reports
// Escape and mask clicks to the subclass, which decides what they mean.
Item {
    id: control

    default property alias sheetContent: sheetItem.data
    property bool open: false
    property bool mask: true
    property color maskColor: Theme.semantic.backdropBackground
    property string animation: "none"
    readonly property bool animationSupported: Theme.animationSupported(control.animation)
    property string animationSpeed: "fast"
    property Item panel: null
    property string slideSide: "top"
    property real slideDistance: 24
    readonly property Item sheet: FocusScope {
        id: sheetItem

        parent: control.T.Overlay.overlay
        x: 0
        y: 0
        width: sheetItem.parent ? sheetItem.parent.width : 0
        height: sheetItem.parent ? sheetItem.parent.height : 0
        visible: false
        // LayerStack writes it at every opening and closing.
        z: 100

        Accessible.role: Accessible.Dialog
        Accessible.name: control.accessibleTitle

        // Called by text areas on their ancestors before they move the focus on Tab.
        function __kyraneMoveTabFocus(forward) {
            if (!control.trapFocus || !LayerStack.top(control))
                return false
            control.moveFocus(forward)
            return true
        }

        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                const backward = event.key === Qt.Key_Backtab || (event.modifiers & Qt.ShiftModifier)
                if (control.trapFocus && LayerStack.top(control))
                    control.moveFocus(!backward)
                event.accepted = true
            } else {
                event.accepted = false
            }
        }

        Rectangle {
            id: maskItem

            anchors.fill: parent
            visible: control.mask
            color: control.maskColor
            opacity: control.motionOpacity

            MouseArea {
                id: maskArea

                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                onClicked: function(mouse) {
                    const panel = control.panel
                    if (!panel || !panel.contains(panel.mapFromItem(maskArea, mouse.x, mouse.y)))
                        control.maskClicked()
                }
                onWheel: function(wheel) { wheel.accepted = true }
            }
        }

        // Clips the panel during a reveal; empty and drawing nothing otherwise.
        Item {
            id: revealViewport

            readonly property bool across: control.revealSide === "left" || control.revealSide === "right"
            readonly property Item panel: control.panel

            z: 1
            clip: true
            width: !panel ? 0 : across ? panel.width * control.motionReveal : panel.width
            height: !panel ? 0 : across ? panel.height : panel.height * control.motionReveal
            x: !panel ? 0 : control.revealSide === "right" ? panel.x + panel.width - width : panel.x
            y: !panel ? 0 : control.revealSide === "bottom" ? panel.y + panel.height - height : panel.y

            Item {
                id: revealContent

                x: -revealViewport.x
                y: -revealViewport.y
                width: sheetItem.width
                height: sheetItem.height
            }
        }
    }
    readonly property string phase: control.phaseValue
    readonly property bool shown: control.phaseValue !== "closed"
    readonly property int animationMs: PopupGeometry.motionDuration(control.animation, control.animationSpeed, Theme.reducedMotion)
    property real motionOpacity: motion.opacity
    property real motionScale: motion.scale
    property real motionX: motion.x
    property real motionY: motion.y
    property real motionRotationX: motion.rotationX
    property real motionRotationY: motion.rotationY
    property real motionRotation: motion.rotation
    property real motionReveal: motion.reveal
    readonly property string revealSide: Theme.motionDirection(control.animation, control.slideSide)
    property string phaseValue: "closed"
    property Item previousFocus: null
    property Item lastContainedFocus: null
    property bool adjustingFocus: false
    property int stackLevel: 0
    property bool trapFocus: true
    property string accessibleTitle: ""
    property var motionTarget: Theme.motionFor("none", "", 0)

    signal maskClicked()
    signal escapePressed()
    signal entered()
    signal exited()

    // Takes no room where it is declared: positioners and layouts skip it.
    visible: false

    // The overlay's own attached window: the sheet's may not have caught up yet
    // when the layer opens during its construction.
    function sheetWindow() {
        const overlay = sheetItem.parent
        return overlay ? overlay.Window.window : null
    }

    function motionFor(name) {
        return Theme.motionFor(name, control.slideSide, control.slideDistance)
    }

    function applyMotion(pose) {
        motion.place(pose)
    }

    // A host may handle any change of a member below by removing the layer:
    // what is gone goes no further.
    function show() {
        if (control.phaseValue === "opening" || control.phaseValue === "open")
            return
        const self = control
        const reopening = control.phaseValue === "closing"
        motionRun.stop()
        const window = control.sheetWindow()
        if (!reopening)
            control.previousFocus = window ? window.activeFocusItem : null
        if (!Lifetime.alive(self))
            return
        control.stackLevel = LayerStack.push(control)
        if (!Lifetime.alive(self))
            return
        LayerStack.restack()
        LayerFocus.setClosing(sheetItem, false)
        control.phaseValue = "opening"
        if (!Lifetime.alive(self))
            return
        sheetItem.visible = true
        // Reopened during its exit with the focus still in the sheet: on to the
        // next item, as a Tab would, rather than back to the first.
        if (reopening && window && LayerFocus.holds(sheetItem, window.activeFocusItem))
            control.moveFocus(true)
        else
            LayerFocus.enter(sheetItem)
        // The focus it took is a change a host may handle too.
        if (!Lifetime.alive(self))
            return
        if (!reopening)
            control.applyMotion(control.motionFor(control.animation))
        control.motionTarget = Theme.motionFor("none", "", 0)
        if (!Lifetime.alive(self))
            return
        if (control.animationMs === 0) {
            control.applyMotion(control.motionTarget)
            control.finishEnter()
        } else {
            control.runMotion()
        }
    }

    function hide() {
        if (control.phaseValue === "closed" || control.phaseValue === "closing")
            return
        const self = control
        // A list or a calendar opened from the sheet goes with it.
        LayerFocus.closePopupsOn(sheetItem)
        if (!Lifetime.alive(self))
            return
        motionRun.stop()
        control.phaseValue = "closing"
        if (!Lifetime.alive(self))
            return
        // From here on the sheet takes no more input: one decision per opening.
        LayerFocus.setClosing(sheetItem, true)
        control.motionTarget = control.motionFor(control.animation)
        if (!Lifetime.alive(self))
            return
        if (control.animationMs === 0) {
            control.applyMotion(control.motionTarget)
            control.finishExit()
        } else {
            control.runMotion()
        }
    }

    // Every field moves from where it stands to the target over the full duration.
    function runMotion() {
        motion.retarget(control.motionTarget)
        motionRun.start()
    }

    function finishEnter() {
        const self = control
        control.phaseValue = "open"
        if (Lifetime.alive(self))
            self.entered()
    }

    // Every state change comes before exited(), whose handler may open again.
    function finishExit() {
        const self = control
        const wasTop = LayerStack.top(control)
        LayerStack.remove(control)
        LayerStack.restack()
        LayerFocus.fence(sheetItem, false)
        LayerFocus.setClosing(sheetItem, false)
        sheetItem.visible = false
        control.applyMotion(Theme.motionFor("none", "", 0))
        if (!Lifetime.alive(self))
            return
        control.phaseValue = "closed"
        if (!Lifetime.alive(self))
            return
        if (wasTop) {
            const previous = control.previousFocus
            const window = control.sheetWindow()
            const next = LayerStack.latestIn(window)
            if (!previous || !LayerFocus.giveBack(previous)) {
                if (next && typeof next.moveFocus === "function")
                    next.moveFocus(true)
                else if (window)
                    control.focusContent(window)
            }
            if (!Lifetime.alive(self))
                return
        }
        control.previousFocus = null
        if (Lifetime.alive(self))
            self.exited()
    }

    // The window's root already holds the active focus as the outermost scope:
    // forcing it changes nothing until the item that holds the focus inside it
    // lets go, or the focus would stay on a button of the hidden sheet.
    // What is no window has no content to focus.
    function focusContent(window) {
        const root = window ? window.contentItem : null
        if (!root || typeof root.forceActiveFocus !== "function")
            return
        let holder = null
        for (let it = window.activeFocusItem; it && it !== root; it = it.parent) {
            if (it.focus)
                holder = it
        }
        if (holder)
            holder.focus = false
        root.forceActiveFocus(Qt.PopupFocusReason)
    }

    function containsFocus(item) {
        for (let it = item; it; it = it.parent) {
            if (it === sheetItem)
                return true
        }
        return false
    }

    // The root of a Qt Quick Controls popup keeps its own focus scope and keys.
    function popupFocus(item) {
        const overlay = sheetItem.parent
        if (!overlay)
            return false
        for (let it = item; it; it = it.parent) {
            if (it.parent === overlay && String(it).indexOf("PopupItem") !== -1)
                return true
        }
        return false
    }

    // One turn round the window's cyclic Tab chain to the next item the trap
    // holds; the sheet itself takes the focus when there is none.
    function moveFocus(forward) {
        LayerFocus.walk(sheetItem, forward)
    }

    function trapFocusChange() {
        if (!control.trapFocus || !control.shown || !LayerStack.top(control) || control.adjustingFocus)
            return
        const window = control.sheetWindow()
        const focused = window ? window.activeFocusItem : null
        if (!focused || control.popupFocus(focused))
            return
        // A surface opened from inside the sheet (a flyout, the full-screen
        // document, a popup) is part of it.
        if (LayerFocus.holds(sheetItem, focused)) {
            control.lastContainedFocus = focused
            trapState.escapedTo = null
            return
        }
        // A closing popup or a moving surface drops the focus on its way back.
        if (LayerFocus.focusPassing(sheetItem))
            return
        const self = control
        control.adjustingFocus = true
        if (!Lifetime.alive(self))
            return
        const last = control.lastContainedFocus
        // Qt may hand the focus to the same outside item a second time once its
        // own move ends; that second notice keeps the first one's direction.
        const backward = focused === trapState.escapedTo ? trapState.backward
                       : last !== null && LayerFocus.justBefore(sheetItem, last, focused)
        control.moveFocus(!backward)
        self.adjustingFocus = false
        if (!Lifetime.alive(self))
            return
        trapState.escapedTo = focused
        trapState.backward = backward
        Lifetime.later(control, trapState.forget)
        // The move's own change came while adjusting: note where it ended, so
        // the next Shift+Tab counts from there.
        const landed = window.activeFocusItem
        if (landed && LayerFocus.holds(sheetItem, landed))
            control.lastContainedFocus = landed
    }

    // A layer opened before its item reached a window (open at construction)
    // takes the focus once the sheet is in one.
    function enterWindow() {
        const window = control.sheetWindow()
        if (!window || !control.shown)
            return
        const self = control
        if (!control.previousFocus)
            control.previousFocus = window.activeFocusItem
        if (Lifetime.alive(self) && LayerStack.top(control))
            LayerFocus.focusFirst(sheetItem)
    }

    // A layer declared open shows while its document is still being made: its
    // items may not take focus yet, and a host scope or loader takes the focus
    // after it. Once all is made, the first Tab item gets it, as on setOpen().
    function settleDeclaredFocus() {
        if (!control.shown || !LayerStack.top(control))
            return
        const window = control.sheetWindow()
        const focused = window ? window.activeFocusItem : null
        if (focused !== sheetItem && focused !== null && control.containsFocus(focused))
            return
        LayerFocus.focusFirst(sheetItem)
    }

    function warnUnsupported() {
        if (!Theme.animationSupported(control.animation))
            console.warn("KyLayer: unsupported animation " + control.animation)
    }

    // A value given at declaration reaches this handler while the layer is still
    // being made, before its other values and the host's handlers: completion
    // opens it, as a layer declared open.
    onOpenChanged: {
        if (control.__complete)
            control.open ? control.show() : control.hide()
    }
    onAnimationChanged: control.warnUnsupported()
    onTrapFocusChanged: LayerStack.restack()

    property bool __complete: false
    Component.onCompleted: {
        control.__complete = true
        if (control.open) {
            control.show()
            Lifetime.later(control, control.settleDeclaredFocus)
        }
    }
    Component.onDestruction: {
        LayerFocus.setClosing(sheetItem, false)
        LayerStack.remove(control)
        LayerStack.restack()
    }

    Binding {
        target: control.panel
        property: "parent"
        value: String(control.animation).indexOf("reveal") === 0 ? revealContent : sheetItem
        when: control.panel !== null
    }

    // Working state of the trap, kept off the type's own members.
    QtObject {
        id: trapState

        property Item escapedTo: null
        property bool backward: false

        function forget() {
            trapState.escapedTo = null
        }
    }

    Connections {
        target: control.sheetWindow()
        // The layer may be half gone when its own destruction moves the focus.
        function onActiveFocusItemChanged() {
            if (control)
                control.trapFocusChange()
        }
    }

    Connections {
        target: sheetItem
        function onWindowChanged() { control.enterWindow() }
    }

    // Escape reaches the sheet through the window's key router, after the
    // focused item and every surface drawn over the sheet let it pass.
    KeySurface {
        item: sheetItem
        holdsKeyboard: true
        covers: control.mask || control.trapFocus
        onEscapePressed: control.escapePressed()
    }

    Connections {
        target: Theme
        function onReducedMotionChanged() {
            if (!Theme.reducedMotion)
                return
            motionRun.stop()
            if (control.phaseValue === "opening") {
                control.applyMotion(Theme.motionFor("none", "", 0))
                control.finishEnter()
            } else if (control.phaseValue === "closing") {
                control.finishExit()
            }
        }
    }

    SurfaceMotion {
        id: motion

        eased: true
        animation: control.animation
        entering: control.phaseValue === "opening"
    }

    // The one animated value: the poses of all eight fields follow from it.
    NumberAnimation {
        id: motionRun

        target: motion
        property: "progress"
        from: 0
        to: 1
        duration: control.animationMs
        onFinished: {
            if (control.phaseValue === "opening")
                control.finishEnter()
            else if (control.phaseValue === "closing")
                control.finishExit()
        }
    }
}
