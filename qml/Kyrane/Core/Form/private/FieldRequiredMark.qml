import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The "*" after a required field's title, made by the frame the first time
// the field is required while its title shows; the title is its parent, and
// the frame places it after the title's text.
Text {
    id: mark

    required property KyFieldFrame owner

    visible: mark.owner.required
    text: "*"
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: 14
    color: mark.owner.disabled ? Theme.input.labelRequiredDisabled : Theme.input.labelRequiredEnabled
}
