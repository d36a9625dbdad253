import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Colorpicker

// The colour written beside the block, made the first time `showText` is on.
Text {
    id: label

    required property KyColorpicker owner

    objectName: "swatchText"
    x: 2 * Foundation.spacing2xsmall + 20
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    visible: label.owner.showText
    text: label.owner.formattedValue
    textFormat: Text.PlainText
    font.family: Theme.monoFontFamily
    font.pixelSize: 13
    color: label.owner.disabled ? Theme.colorpicker.colorPickerTriggerContainerTextDisabled
         : label.owner.readonly ? Theme.colorpicker.colorPickerTriggerContainerTextReadonly
         : Theme.colorpicker.colorPickerTriggerContainerTextEnabled
}
