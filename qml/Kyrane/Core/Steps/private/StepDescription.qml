import QtQuick
import Kyrane.Core.Theme

// The second line of a step, made with its first description.
Text {
    id: line

    required property var step

    objectName: "step-description"
    visible: line.step.description !== ""
    text: line.step.description
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: line.step.descriptionColor
}
