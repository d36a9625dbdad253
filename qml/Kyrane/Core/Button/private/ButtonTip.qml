import QtQuick
import QtQuick.Controls
import Kyrane.Core.Templates

// The shared tool tip of Qt Quick Controls over a button with a tooltip text,
// made the first time such a button is hovered: the controls module loads then,
// not with the first button. Shown after 500 ms while the pointer stays.
QtObject {
    id: tip

    // The KyButton this part belongs to.
    required property var button

    // After a hover change it follows the hover; after a text change, the text.
    function apply(shown) {
        tip.button.ToolTip.delay = 500
        tip.button.ToolTip.text = WrapText.breakable(tip.button.tooltip)
        tip.button.ToolTip.visible = shown
    }

    objectName: "button-tip"

    Component.onCompleted: {
        PlainTip.hold(tip.button)
        tip.apply(tip.button.hovered && tip.button.tooltip !== "")
    }

    property Connections follow: Connections {
        target: tip.button

        function onHoveredChanged() {
            if (tip.button.tooltip !== "")
                tip.apply(tip.button.hovered)
        }

        function onTooltipChanged() {
            if (tip.button.hovered)
                tip.apply(tip.button.tooltip !== "")
        }
    }
}
