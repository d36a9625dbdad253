import QtQuick
import Kyrane.Core.Colorpicker

// A panel that follows its picker and hands its edits to it: the one in place and the one in the popup.
KyColorpickerContent {
    id: panel

    required property KyColorpicker owner

    width: 314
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
