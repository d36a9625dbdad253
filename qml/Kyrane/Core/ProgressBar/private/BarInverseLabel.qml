import QtQuick
import Kyrane.Core.Theme
import "ProgressMath.js" as ProgressMath

// The label again in the inverse colour, seen only where it lies over the fill;
// made the first time the two meet.
Item {
    id: part

    required property var bar
    required property Text label

    objectName: "progress-inverse"
    visible: part.label.visible
    width: part.bar.value > 0 ? part.bar._fillWidth : 0
    height: part.bar.height
    clip: true

    Text {
        x: part.label.x
        y: part.label.y
        text: part.label.text
        textFormat: Text.PlainText
        color: ProgressMath.textColor(Theme.progress, part.bar.status)
        font: part.label.font
    }
}
