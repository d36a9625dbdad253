import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// A triggered popup's surface where its document and host gave none: made by
// the popup as it completes, or by its first opening when its content waits
// for that, and drawn in the popup's surface members.
PopupSurface {
    id: surface

    required property TriggeredPopupBase owner

    color: surface.owner.surfaceColor
    borderColor: surface.owner.surfaceBorderColor
    radius: surface.owner.surfaceRadius
    shadow: surface.owner.shadow
    shadowColor: Foundation.colorBlackAlpha6
    arrow: surface.owner.arrow ? surface.owner.__kyraneTrigger.arrow : null
}
