import QtQuick
import Kyrane.Core.Theme

// The hint over the empty editor, made the first time a field has one.
Text {
    id: hint

    // The autocomplete.
    required property var owner

    x: hint.owner.__editor.x
    width: hint.owner.__editor.width
    height: hint.owner.__box.height
    verticalAlignment: Text.AlignVCenter
    visible: hint.owner.__editor.text === "" && hint.owner.__editor.preeditText === ""
    text: hint.owner.placeholder
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font: hint.owner.__editor.font
    color: Theme.input.formPlaceholderTextEnabled
}
