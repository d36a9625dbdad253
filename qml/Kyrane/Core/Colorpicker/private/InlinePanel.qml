import QtQuick
import Kyrane.Core.Colorpicker

// The panel in place of the swatch, made the first time the picker is inline.
KyColorpickerContent {
    id: panel

    required property KyColorpicker owner

    objectName: "inlinePanel"
    width: 314
    visible: panel.owner.inline
    value: panel.owner.value
    hideOpacity: panel.owner.hideOpacity
    disabled: panel.owner.disabled
    readonly: panel.owner.readonly
    onColorChange: (detail) => PickerSupport.fromPanel(panel.owner, detail)

    // The panel writes these two itself: the picker's later changes must still reach it.
    Binding {
        target: panel
        property: "format"
        value: panel.owner.format
    }

    Binding {
        target: panel
        property: "colorOpacity"
        value: panel.owner.colorOpacity
    }
}
