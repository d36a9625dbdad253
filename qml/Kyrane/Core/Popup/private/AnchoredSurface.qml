import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// An anchored popup's surface where its document and host gave none: made by
// the popup as it completes.
PopupSurface {
    radius: Foundation.borderRadiusMedium
    color: Theme.semantic.backgroundDefault
    borderWidth: Theme.px(Foundation.borderSmall)
    borderColor: Theme.semantic.borderSubtle
    shadow: true
    shadowColor: Foundation.colorBlackAlpha6
}
