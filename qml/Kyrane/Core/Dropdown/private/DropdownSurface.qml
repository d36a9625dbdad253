import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Popup

// The dropdown's surface, made the first time it is asked to open: most
// dropdowns of a page are never opened.
KyTriggeredPopup {
    id: surface

    // The dropdown and its box.
    required property var owner
    required property Item box

    position: surface.owner.position
    trigger: surface.owner.trigger
    closedelay: surface.owner.trigger === "hover" ? 100 : 0
    surfaceColor: Theme.semantic.backgroundDefault
    surfaceBorderColor: Theme.semantic.borderSubtle
    padding: Foundation.spacing3xsmall
    // At least as wide as the box, else as large as the content.
    implicitWidth: Math.max(surface.implicitContentWidth + surface.leftPadding + surface.rightPadding, surface.box.width)
    implicitHeight: surface.implicitContentHeight + surface.topPadding + surface.bottomPadding

    // The box's chevron points up while the surface shows; it turns only once
    // there is a surface, so the turn lives here rather than in every dropdown.
    onVisibleChanged: {
        surface.owner.__shown = surface.visible
        turn.stop()
        if (Theme.reducedMotion) {
            surface.owner.__chevron.rotation = surface.visible ? 180 : 0
        } else {
            turn.to = surface.visible ? 180 : 0
            turn.restart()
        }
    }

    NumberAnimation {
        id: turn

        target: surface.owner.__chevron
        property: "rotation"
        duration: 150
        easing.type: Easing.Linear
    }
}
