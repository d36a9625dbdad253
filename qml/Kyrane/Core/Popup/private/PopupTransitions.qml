import QtQuick

// A chosen motion's closed pose and its transitions: only a triggered popup
// with a motion has a closed pose other than the open one and runs a
// transition, so this is made once a motion is chosen.
QtObject {
    id: transitions

    required property var owner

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
