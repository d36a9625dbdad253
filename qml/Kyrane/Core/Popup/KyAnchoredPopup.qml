import QtQuick
// Theme comes with this module's own import (its qmldir): Qt 6.4 rejects a
// second, explicit import of a module whose qmldir lists scripts.
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// A floating surface in the window overlay, attached to its anchor: placed on
// a side with an alignment, flipped when the window lacks room, clamped into it.
// Its calls (open, toggle, reposition, hostSheet) and its steps of completion
// are the native base's.
AnchoredPopupBase {
    id: control

    // The placing members are the driver's, so it reads and writes them natively.
    property alias anchor: driver.anchor
    property alias placement: driver.placement
    property alias gap: driver.gap
    property alias flipEnabled: driver.flipEnabled
    readonly property alias actualPlacement: driver.resolved
    property alias resolved: driver.resolved
    property alias anchorRect: driver.anchorRect

    // Modal, padding and close policy keep the template's defaults (not modal,
    // none, Escape or a press outside); the base sets no dimming, and follows
    // the anchor's width when asked and the content's size with the padding.

    background: PopupSurface {
        radius: Foundation.borderRadiusMedium
        color: Theme.semantic.backgroundDefault
        borderWidth: Theme.px(Foundation.borderSmall)
        borderColor: Theme.semantic.borderSubtle
        shadow: true
        shadowColor: Foundation.colorBlackAlpha6
    }

    // Places the popup and finds its host sheet as it opens, and again while it
    // shows when it, its anchor or the window overlay moves or resizes, or its
    // placement or gap changes; stands the popup just above that sheet. As an
    // ancestor of the anchor moves or scrolls, the popup keeps its offset.
    // Held as a member rather than declared as content: content would make the
    // popup's content item with every instance.
    readonly property PopupDriver __kyraneDriver: PopupDriver {
        id: driver

        popup: control
    }
}
