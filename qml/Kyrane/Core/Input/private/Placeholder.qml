import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Input

// The input's placeholder, made the first time the input has one to show.
Text {
    id: hint

    required property KyInput owner

    objectName: "placeholder"
    anchors.fill: parent
    visible: hint.owner.__editor.text === "" && hint.owner.__editor.preeditText === "" && hint.text !== ""
    text: hint.owner.placeholder !== "" ? hint.owner.placeholder : hint.owner.variant === "search" ? "Search" : ""
    textFormat: Text.PlainText
    font: hint.owner.__editor.font
    color: Theme.input.formPlaceholderTextEnabled
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
