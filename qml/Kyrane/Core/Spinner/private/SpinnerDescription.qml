import QtQuick
import Kyrane.Core.Theme

// The description under the arc, 4 px below it, made the first time there is one.
// Shown by the text itself, never by the label's visibility: that also reads the
// ancestors', and a part made inside a hidden page would then stay hidden.
Item {
    id: part

    required property var spinner

    x: (part.parent.width - part.width) / 2
    y: part.spinner.spinnerSize
    width: label.implicitWidth
    height: label.implicitHeight + 4
    visible: part.spinner.description !== ""

    Text {
        id: label
        objectName: "spinner-description"
        y: 4
        text: part.spinner.description
        textFormat: Text.PlainText
        color: Theme.spinner.text
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
