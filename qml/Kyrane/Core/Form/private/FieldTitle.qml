import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form

// The title line of a field: its label. The frame adds the required mark
// the first time the field is required.
Text {
    id: title

    required property KyFieldFrame owner

    width: title.owner.width
    visible: title.owner.showTitle && title.owner.label !== ""
    text: title.owner.label
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: title.owner.disabled ? Theme.input.labelTitleDisabled : Theme.input.labelTitleEnabled
}
