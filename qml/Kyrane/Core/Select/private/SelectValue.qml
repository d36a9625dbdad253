import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Select

// The picked label or the placeholder in the box, made the first time there is
// either to show: a select with neither makes no text.
Text {
    id: shown

    required property KySelect owner

    x: shown.owner.sidePadding
    width: shown.owner.__textRight - x
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    visible: shown.owner.__typed === "" && (shown.owner.__multi ? shown.owner.__count === 0 : text !== "")
    text: !shown.owner.__multi && shown.owner.__count > 0 && shown.owner.__selection.length > 0
          ? SelectSupport.labelFor(shown.owner, shown.owner.__selection[0]) : shown.owner.placeholder
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: shown.owner.fontPixelSize
    color: shown.owner.__multi || shown.owner.__count === 0 ? Theme.select.formTextPlaceholder
         : shown.owner.disabled ? Theme.select.formTextDisabled
         : shown.owner.readonly ? Theme.select.formTextReadonly
         : Theme.select.formTextEnabled
}
