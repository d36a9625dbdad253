import QtQuick
import QtQuick.Controls.Basic
import Kyrane.Core.Templates

// The box's hover text: the Controls attached tooltip on an item that covers
// the box, made the first time the dropdown has a tooltip.
Item {
    id: tip

    // The dropdown.
    required property var owner

    anchors.fill: parent
    ToolTip.text: WrapText.breakable(tip.owner.tooltip)
    ToolTip.visible: tip.owner.tooltip !== "" && tip.owner.hovered
    ToolTip.delay: 500

    Component.onCompleted: PlainTip.hold(tip)
}
