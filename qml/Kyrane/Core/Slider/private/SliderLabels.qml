pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The labels of a slider's marks, made the first time marks show; the rail
// gives each label's text and the point it hangs from.
Item {
    id: labels

    required property SliderRail rail

    Repeater {
        model: labels.rail.labels

        Text {
            id: label

            required property var modelData

            objectName: "markLabel-" + label.modelData.value
            text: label.modelData.text
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.family: Theme.fontFamily
            color: labels.rail.disabled ? Theme.slider.markTextDisabled : Theme.slider.markTextEnabled
            x: labels.rail.vertical ? label.modelData.x : label.modelData.x - label.width / 2
            y: labels.rail.vertical ? label.modelData.y - label.height / 2 : label.modelData.y
        }
    }
}
