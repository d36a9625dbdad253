import QtQuick
import Kyrane.Core.Theme

// The zone's fill under a drag whose files all fit, made on the first drag. It
// starts clear and takes its colour after completion, so the first change eases too.
Rectangle {
    id: backdrop

    // The upload.
    required property var owner

    z: -1
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    radius: Foundation.borderRadiusMedium
    opacity: backdrop.owner.disabled ? 0.5 : 1
    color: "transparent"
    Behavior on color {
        enabled: !Theme.reducedMotion
        ColorAnimation { duration: Foundation.transitionXFast }
    }

    Component.onCompleted: {
        backdrop.color = Qt.binding(() => backdrop.owner.dragActive && backdrop.owner.dragMatch === "all"
                                          ? Theme.semantic.backgroundBold : "transparent")
    }
}
