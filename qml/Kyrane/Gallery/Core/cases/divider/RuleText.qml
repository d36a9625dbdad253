import QtQuick
import Kyrane.Core.Theme

// A short sample text beside a divider, so the line reads as a separator.
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: Theme.semantic.textDefault
}
