import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Colorpicker

// The focus ring, 1 px outside the swatch, made the first time it takes the focus.
Rectangle {
    id: ring

    required property KyColorpicker owner

    readonly property Item swatch: ring.owner.__swatch

    x: -1
    y: -1
    width: ring.swatch.width + 2
    height: ring.swatch.height + 2
    radius: Foundation.borderRadiusMedium + 1
    color: "transparent"
    border.width: Theme.px(Foundation.borderSmall)
    border.color: Theme.colorpicker.colorPickerFocusoutline
    visible: ring.owner.hasFocus && ring.owner.interactive
}
