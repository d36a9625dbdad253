import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// The popup above the swatch with its own panel, made on the first opening.
// It opens and closes at once. It names no type of the picker's module: each
// document a first opening reads resolves its imports again, and that module's
// brings every module it re-exports; the panel's document reads it once.
Item {
    id: part

    // The picker (a KyColorpicker).
    required property var owner
    readonly property alias popup: popup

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
        contentItem: PanelOfPicker {
            objectName: "popupPanel"
            owner: part.owner
        }

        onVisibleChanged: part.owner.__open = popup.visible
        // The popup outlives, for a turn, a picker a host removed, and closes then.
        onOpened: {
            if (Lifetime.alive(part.owner))
                part.owner.opened()
        }
        onClosed: {
            if (Lifetime.alive(part.owner))
                part.owner.closed()
        }
    }

    // The panel in place takes over: the popup of the hidden swatch closes.
    Connections {
        target: part.owner

        function onInlineChanged() {
            if (part.owner.inline)
                popup.close()
        }
    }
}
