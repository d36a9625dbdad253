import QtQuick
import Kyrane.Core.Templates
// Theme and the popup types come with this module's own import of Popup (its
// qmldir): Qt 6.4 rejects a second import of a module whose qmldir lists
// scripts, as Theme's does, reached through two paths.

// A short hint next to its anchor, on the inverted surface, wrapping its text
// at maxWidth.
KyTriggeredPopup {
    id: control

    property string content: ""
    property bool hideArrow: false
    property int maxWidth: 320

    arrow: !control.hideArrow
    surfaceColor: Theme.tooltip.backgroundEnabled
    topPadding: Foundation.spacing3xsmall
    bottomPadding: Foundation.spacing3xsmall
    leftPadding: Foundation.spacingXsmall
    rightPadding: Foundation.spacingXsmall
    // The width follows the text's natural width up to maxWidth.
    contentWidth: Math.min(control.implicitContentWidth,
                           Math.max(0, control.maxWidth - control.leftPadding - control.rightPadding))

    contentItem: Text {
        text: WrapText.breakable(control.content)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.tooltip.textEnabled
        font.family: Theme.fontFamily
        font.pixelSize: 12
        lineHeight: 18
        lineHeightMode: Text.FixedHeight
    }
}
