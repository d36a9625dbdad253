import QtQuick
import Kyrane.Core.Theme

// The veil of an inline spinner, made the first time the spinner is inline.
Rectangle {
    id: mask

    required property var spinner

    objectName: "spinner-mask"
    z: -1
    width: mask.spinner.width
    height: mask.spinner.height
    visible: mask.spinner.inline && mask.spinner.shown
    color: Theme.semantic.backgroundDefault
    opacity: 0.8
}
