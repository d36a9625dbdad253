import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form

// The line under a field, placed by the frame: the error while the field is
// invalid, else its message. As wide as its text needs, up to the room the
// field's container leaves it (the frame's line room, which the title takes
// too), so a narrow field (a checkbox) does not wrap a short error.
Text {
    id: line

    required property KyFieldFrame owner

    objectName: "messageLine"
    width: Math.min(line.implicitWidth, line.owner.__lineRoom)
    visible: line.owner.showsError || line.owner.showsMessage
    text: line.owner.showsError ? line.owner.errorText : line.owner.message
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: line.owner.showsError ? Theme.input.formMessageTextInvaild : Theme.input.formMessageTextEnabled
}
