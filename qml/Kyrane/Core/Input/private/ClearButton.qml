import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Input

// The clear button, made the first time the input shows it.
TrailingIcon {
    id: button

    required property KyInput owner

    objectName: "clearButton"
    visible: button.owner.showClear
    source: Icons.inputClear
    size: button.owner.iconSize
    color: Theme.input.formClearableIconEnabled
    selectable: true
    accessibleName: "Clear"
    onSelected: button.owner.__box.clearByUser()
}
