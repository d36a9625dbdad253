import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// Fill and border of a button whose corners facing its neighbours are square.
CornerBox {
    id: joined

    // The KyButton this part belongs to.
    required property var button
    readonly property var box: joined.button.background

    objectName: "button-joined-background"
    parent: joined.box
    visible: joined.button.squareStart || joined.button.squareEnd
    width: joined.box.width
    height: joined.box.height
    topLeftRadius: joined.box.topLeftRadius
    topRightRadius: joined.box.topRightRadius
    bottomLeftRadius: joined.box.bottomLeftRadius
    bottomRightRadius: joined.box.bottomRightRadius
    fillColor: joined.button.backgroundColor
    strokeColor: joined.button.borderColor
    strokeWidth: Theme.px(Foundation.borderSmall)
}
