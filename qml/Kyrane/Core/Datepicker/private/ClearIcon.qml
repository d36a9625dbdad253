import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Datepicker

// The date picker's clear icon: shown while there is text to clear.
KyIcon {
    id: icon

    required property KyDatepicker owner

    objectName: "clearIcon"
    visible: icon.owner.__showClear
    source: Icons.inputClear
    size: icon.owner.iconSize
    selectable: true
    color: Theme.datepicker.dateTimePickerInputClearableIconEnabled
    onSelected: icon.owner.clearAll()
}
