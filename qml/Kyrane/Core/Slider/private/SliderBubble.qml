import QtQuick
import Kyrane.Core.Theme

// The value bubble of a thumb, made the first time it shows.
Rectangle {
    id: bubble

    // The thumb: `bubble` and `tipText`; the slider: `tooltipPlacement`.
    required property var owner
    required property var slider
    readonly property string side: bubble.slider.tooltipPlacement

    visible: bubble.owner.bubble
    width: tip.implicitWidth + 12
    height: 24
    radius: 4
    color: Theme.semantic.backgroundBoldest
    x: bubble.side === "left" ? -width - 6 : bubble.side === "right" ? 20 : (14 - width) / 2
    y: bubble.side === "bottom" ? 20 : bubble.side === "top" ? -height - 6 : (14 - height) / 2

    Text {
        id: tip
        anchors.centerIn: parent
        text: bubble.owner.tipText
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.family: Theme.fontFamily
        color: Theme.semantic.textInvert
    }
}
