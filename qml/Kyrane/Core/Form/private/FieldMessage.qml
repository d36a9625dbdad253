import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The line under a field, placed by the frame: the error while the field is
// invalid, else its message. The frame gives it the field's width, in which it
// wraps, so it never runs over what stands beside the field; a field as wide
// as its content (a checkbox) widens to hold it instead.
Text {
    id: line

    required property KyFieldFrame owner

    objectName: "messageLine"
    visible: line.owner.showsError || line.owner.showsMessage
    text: WrapText.breakable(line.owner.showsError ? line.owner.errorText : line.owner.message)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: line.owner.showsError ? Theme.input.formMessageTextInvaild : Theme.input.formMessageTextEnabled
}
