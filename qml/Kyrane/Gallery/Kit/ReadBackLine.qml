import QtQuick
import Kyrane.Core.Theme
import "private/PageRules.js" as PageRules

// The live state under a page's method buttons, as a developer would write it:
// terms of [expression, value], such as [["nameField.hasFocus", nameField.hasFocus]].
Text {
    id: control

    property var terms: []

    text: PageRules.readBack(control.terms)
    textFormat: Text.PlainText
    font.family: Theme.monoFontFamily
    font.pixelSize: 12
    color: Theme.semantic.textSubtle
}
