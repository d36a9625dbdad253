import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// A chosen motion's closed pose and its transitions: only a triggered popup
// with a motion has a closed pose other than the open one and runs a
// transition, so this is made once a motion is chosen.
QtObject {
    id: transitions

    required property var owner

    // A name the theme does not know, and a reveal, which needs a clip a popup
    // does not have, are refused: the popup then shows without motion.
    function check() {
        const name = String(transitions.owner.animation)
        if (!Theme.animationSupported(name) || name.indexOf("reveal") === 0)
            console.warn("KyTriggeredPopup: unsupported animation " + name)
    }

    readonly property Connections choices: Connections {
        target: transitions.owner
        function onAnimationChanged() { transitions.check() }
    }
    readonly property Binding closedPose: Binding {
        target: transitions.owner.__kyraneMotion
        property: "from"
        value: transitions.owner.closedMotion
    }
    readonly property Transition enter: Transition {
        NumberAnimation {
            property: "motionProgress"
            to: 1
            duration: transitions.owner.animationMs
            easing.type: transitions.owner.animation === "pop" ? Easing.OutBack
                       : transitions.owner.animation === "bounce" ? Easing.OutBounce
                       : Easing.OutCubic
        }
    }
    readonly property Transition exit: Transition {
        NumberAnimation {
            property: "motionProgress"
            to: 0
            duration: transitions.owner.animationMs
            easing.type: Easing.InCubic
        }
    }

    // The popup takes its pose and, while the motion lasts, its transitions from
    // here; what a host gave it stays. Without motion there is no transition: the
    // template then settles an opening or a closing within the call that starts it.
    Component.onCompleted: {
        const popup = transitions.owner
        const motion = popup.__kyraneMotion
        const trigger = popup.__kyraneTrigger
        transitions.check()
        // Only a slide takes its direction from the side: the others leave the
        // side unread, so resolving the placement on the first opening
        // recomputes no pose.
        trigger.animationSupported = Qt.binding(() => Theme.animationSupported(popup.animation)
                                                      && String(popup.animation).indexOf("reveal") !== 0)
        trigger.animationMs = Qt.binding(() => PopupGeometry.motionDuration(popup.animation, popup.animationSpeed,
                                                                            Theme.reducedMotion))
        trigger.closedMotion = Qt.binding(() => Theme.motionFor(popup.animation,
                                                                String(popup.animation).indexOf("slide") === 0
                                                                ? popup.side : "", 12))
        if (popup.enter === null)
            popup.enter = Qt.binding(() => popup.animationMs > 0 ? transitions.enter : null)
        if (popup.exit === null)
            popup.exit = Qt.binding(() => popup.animationMs > 0 ? transitions.exit : null)
        if (popup.opacity === 1)
            popup.opacity = Qt.binding(() => motion.opacity)
        if (popup.scale === 1)
            popup.scale = Qt.binding(() => motion.scale)
    }
}
