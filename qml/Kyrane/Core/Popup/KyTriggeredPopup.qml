pragma ComponentBehavior: Bound
import QtQuick
// Theme comes with this module's own import (its qmldir): Qt 6.4 rejects a
// second, explicit import of a module whose qmldir lists scripts.
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// An anchored popup that opens and closes itself from its anchor's hover, click
// or focus, with delays, a sticky mode, an arrow and a motion from the theme.
// Its calls (requestOpen, setOpen, the checks, ...) are the native base's.
TriggeredPopupBase {
    id: control

    // The side and the arrow give the placement and the gap, natively, until a
    // host writes those.
    property alias position: triggers.position
    // The triggering members are the trigger's, which works them natively.
    property alias trigger: triggers.trigger
    property alias opendelay: triggers.opendelay
    property alias closedelay: triggers.closedelay
    property alias sticky: triggers.sticky
    property alias arrow: triggers.arrowShown
    // Chosen, the motion's part is made and binds what follows from it.
    property alias animation: triggers.animation
    property string animationSpeed: "fast"
    // Aliases rather than bindings: an opening wakes no binding to pass these on.
    property alias motionProgress: motion.progress
    property color surfaceColor: Theme.semantic.backgroundDefault
    property color surfaceBorderColor: "transparent"
    property real surfaceRadius: Foundation.borderRadiusMedium
    property bool shadow: true

    readonly property alias isOpen: control.visible
    // Those of no motion until a motion is chosen; its part then binds them.
    readonly property alias animationSupported: triggers.animationSupported
    readonly property alias animationMs: triggers.animationMs
    readonly property alias closedMotion: triggers.closedMotion
    // The template's own item, which holds the content item.
    readonly property alias motionItem: triggers.motionItem
    // Made with the parts below; none before.
    readonly property alias displacement: triggers.displacement
    readonly property alias flipHorizontal: triggers.flipHorizontal
    readonly property alias flipVertical: triggers.flipVertical
    readonly property real arrowSize: 8
    // Side, anchor middle and arrow corner, kept in step with the placement
    // once first read.
    readonly property alias side: triggers.side
    readonly property alias arrowAlong: triggers.along
    readonly property alias anchorInteractive: triggers.anchorInteractive
    readonly property alias anchorHasClickSignal: triggers.anchorHasClick

    // An item on the anchor that fills it, and the delay timers: made when
    // first read or needed, so a popup nobody opens has none of them.
    readonly property alias anchorTriggers: triggers.item
    readonly property alias openTimer: triggers.openTimer
    readonly property alias closeTimer: triggers.closeTimer


    // One native item draws shadow, arrow and surface: a showing popup walks
    // fewer items, and a placement moves the arrow without a binding.
    background: PopupSurface {
        color: control.surfaceColor
        borderColor: control.surfaceBorderColor
        radius: control.surfaceRadius
        shadow: control.shadow
        shadowColor: Foundation.colorBlackAlpha6
        arrow: control.arrow ? triggers.arrow : null
    }

    // Opens and closes the popup from its anchor's hover, click or focus, with
    // the delays, and runs the motion steps of showing and hiding; watches only
    // what the trigger needs.
    // Members, like the driver, so they make no content item.
    readonly property PopupTrigger __kyraneTrigger: PopupTrigger {
        id: triggers

        popup: control
        motion: motion
    }

    // The pose at the current progress, from the closed pose to the neutral one.
    // Stands at the open pose, which is also the closed pose of no motion,
    // until a chosen motion gives it its closed pose.
    readonly property SurfaceMotion __kyraneMotion: SurfaceMotion {
        id: motion
    }
}
