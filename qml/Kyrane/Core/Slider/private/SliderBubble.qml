import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The value bubble of a thumb, made the first time it shows.
Rectangle {
    id: bubble

    required property SliderRail rail
    // The high thumb of a range; else the single or low one.
    required property bool second
    readonly property string side: bubble.rail.tooltipPlacement
    readonly property rect thumb: bubble.second ? bubble.rail.secondThumb : bubble.rail.firstThumb

    objectName: bubble.second ? "bubble-second" : "bubble-first"
    visible: bubble.second ? bubble.rail.secondBubble : bubble.rail.firstBubble
    width: tip.width + 12
    height: 24
    radius: 4
    color: Theme.semantic.backgroundBoldest
    x: bubble.thumb.x + (bubble.side === "left" ? -bubble.width - 6
                         : bubble.side === "right" ? 20 : (14 - bubble.width) / 2)
    y: bubble.thumb.y + (bubble.side === "bottom" ? 20
                         : bubble.side === "top" ? -bubble.height - 6 : (14 - bubble.height) / 2)

    Text {
        id: tip
        objectName: "bubbleText"
        x: 6
        y: (24 - tip.height) / 2
        text: bubble.second ? bubble.rail.secondText : bubble.rail.firstText
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.family: Theme.fontFamily
        color: Theme.semantic.textInvert
    }
}
