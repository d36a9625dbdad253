import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Textarea

// The length counter under the text area's box, made the first time it shows.
Text {
    id: counter

    required property KyTextarea owner
    readonly property bool shown: counter.owner.counter && counter.owner.max > 0

    objectName: "counter"
    y: counter.owner.__box.height + (counter.shown ? Foundation.spacing4xsmall : 0)
    width: parent ? parent.width : 0
    // Hidden, it must not add to the body's height.
    height: counter.shown ? implicitHeight : 0
    visible: counter.shown
    horizontalAlignment: Text.AlignRight
    text: counter.owner.length + "/" + counter.owner.max
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: Theme.textarea.formCounterTextEnabled
}
