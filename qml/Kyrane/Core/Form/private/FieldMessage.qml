import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The line under a field, placed by the frame: the error while the field is
// invalid, else its message. As wide as its text needs, up to the room the
// field's container leaves it, so a narrow field (a checkbox) does not wrap a
// short error; a field the host gave a width keeps its line to it.
Text {
    id: line

    required property KyFieldFrame owner
    // The container is the first ancestor with a width of its own that reaches
    // past the field: a Column or Row of fields is only as wide as its items,
    // which would wrap a checkbox's error under its short label.
    readonly property real room: {
        if (line.owner.width !== line.owner.implicitWidth)
            return line.owner.width
        let x = line.owner.x
        for (let item = line.owner.parent; item; item = item.parent) {
            if (item.width > x + line.owner.width && item.width !== item.implicitWidth)
                return item.width - x
            x += item.x
        }
        return line.owner.width
    }

    objectName: "messageLine"
    width: Math.min(line.implicitWidth, line.room)
    visible: line.owner.showsError || line.owner.showsMessage
    text: WrapText.breakable(line.owner.showsError ? line.owner.errorText : line.owner.message)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: line.owner.showsError ? Theme.input.formMessageTextInvaild : Theme.input.formMessageTextEnabled
}
