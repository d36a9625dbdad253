import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form

// The line under a field, placed by the frame: the error while the field is
// invalid, else its message. As wide as its text needs, up to the room the
// field's container leaves it, so a narrow field (a checkbox) does not wrap a
// short error.
Text {
    id: line

    required property KyFieldFrame owner
    readonly property real room: line.owner.parent && line.owner.parent.width > line.owner.width + line.owner.x
                                 ? line.owner.parent.width - line.owner.x : line.owner.width

    objectName: "messageLine"
    width: Math.min(line.implicitWidth, line.room)
    visible: line.owner.showsError || line.owner.showsMessage
    text: line.owner.showsError ? line.owner.errorText : line.owner.message
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: line.owner.showsError ? Theme.input.formMessageTextInvaild : Theme.input.formMessageTextEnabled
}
