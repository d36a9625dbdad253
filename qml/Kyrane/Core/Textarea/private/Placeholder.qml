import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Textarea
import Kyrane.Core.Templates

// The text area's placeholder, made the first time it has one.
Text {
    id: hint

    required property KyTextarea owner

    objectName: "placeholder"
    width: parent ? parent.width : 0
    visible: hint.owner.__editor.length === 0 && hint.owner.__editor.preeditText === "" && hint.owner.placeholder !== ""
    text: WrapText.breakable(hint.owner.placeholder)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: hint.owner.__editor.font
    color: Theme.textarea.formFieldTextPlaceholder
}
