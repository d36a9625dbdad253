import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Menu

// The list of a submenu beside its row. The menu's list closes it; it keeps
// no close rule of its own, so a press in it never closes the menu's popup.
KyAnchoredPopup {
    id: popup

    required property var sub

    anchor: popup.sub
    placement: popup.sub.menu !== null && popup.sub.menu.direction === "left" ? "left-start" : "right-start"
    gap: Foundation.spacing4xsmall
    padding: Foundation.spacing3xsmall
    closePolicy: T.Popup.NoAutoClose
    contentItem: popup.sub.subList

    background: Rectangle {
        radius: Foundation.borderRadiusMedium
        color: Theme.menu.dropdownmenuBackgroundEnabled
        border.width: Theme.px(Foundation.borderSmall)
        border.color: Theme.semantic.borderSubtle

        SurfaceShadow {
            spec: Theme.semantic.boxShadow
            radius: Foundation.borderRadiusMedium
        }
    }

    onVisibleChanged: {
        if (!popup.visible)
            popup.sub.expanded = false
    }
}
