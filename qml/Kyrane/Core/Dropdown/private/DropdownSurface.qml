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
}
