import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The focus ring of a selectable icon: 2 px outside the box, shown while the icon has focus.
Rectangle {
    id: ring

    required property IconBase owner

    objectName: "icon-focus-ring"
    x: -2
    y: -2
    width: ring.owner.width + 4
    height: ring.owner.height + 4
    visible: ring.owner.selectable && ring.owner.activeFocus
    color: "transparent"
    border.width: Theme.px(Foundation.borderSmall)
    border.color: Theme.semantic.focusOutline
    radius: Foundation.borderRadiusSmall
}
