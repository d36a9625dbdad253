import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Popup
import Kyrane.Core.Colorpicker

// The popup above the swatch with its own panel, made on the first opening.
// It opens and closes at once.
Item {
    id: part

    required property KyColorpicker owner
    readonly property alias popup: popup
    readonly property alias panel: panel

    KyAnchoredPopup {
        id: popup

        objectName: "pickerPopup"
        anchor: part.owner.__swatch
        placement: "top-start"
        gap: 8
        padding: Foundation.spacingXsmall
        focus: true
        // A press on the swatch is not outside the popup's parent: the swatch's tap toggles.
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        background: PopupSurface {
            radius: Foundation.borderRadiusMedium
            color: Theme.colorpicker.colorPickerPanelContainerBackgroundEnabled
            borderWidth: Theme.px(Foundation.borderSmall)
            borderColor: Theme.semantic.borderSubtle
            shadow: false
        }
        contentItem: KyColorpickerContent {
            id: panel

            objectName: "popupPanel"
            width: 314
            value: part.owner.value
            hideOpacity: part.owner.hideOpacity
            disabled: part.owner.disabled
            readonly: part.owner.readonly
            onColorChange: (detail) => PickerSupport.fromPanel(part.owner, detail)

            // The panel writes these two itself: the picker's later changes must still reach it.
            Binding {
                target: panel
                property: "format"
                value: part.owner.format
            }
            Binding {
                target: panel
                property: "colorOpacity"
                value: part.owner.colorOpacity
            }
        }

        onVisibleChanged: part.owner.__open = popup.visible
        onOpened: part.owner.opened()
        onClosed: part.owner.closed()
    }
}
