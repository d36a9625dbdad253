import QtQuick
import Kyrane.Core.Theme

// The description under the arc, 4 px below it, made the first time there is one.
Item {
    id: part

    required property var spinner

    x: (part.parent.width - part.width) / 2
    y: part.spinner.spinnerSize
    width: label.implicitWidth
    height: label.implicitHeight + 4
    visible: label.visible

    Text {
        id: label
        objectName: "spinner-description"
        y: 4
        visible: part.spinner.description !== ""
        text: part.spinner.description
        textFormat: Text.PlainText
        color: Theme.spinner.text
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
