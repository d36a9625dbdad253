import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Form

// The title line of a field: its label, and "*" when it is required.
Text {
    id: title

    required property FieldFrame owner

    width: title.owner.width
    visible: title.owner.showTitle && title.owner.label !== ""
    text: title.owner.label
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: title.owner.disabled ? Theme.input.labelTitleDisabled : Theme.input.labelTitleEnabled

    Text {
        x: Math.min(title.implicitWidth, title.width) + 2
        visible: title.owner.required
        text: "*"
        textFormat: Text.PlainText
        font: title.font
        color: title.owner.disabled ? Theme.input.labelRequiredDisabled : Theme.input.labelRequiredEnabled
    }
}
