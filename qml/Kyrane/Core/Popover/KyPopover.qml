import QtQuick
// Theme and the popup bases come from this module's qmldir imports: Qt 6.4
// rejects a second, explicit import of the same modules as ambiguous.

// A floating card of free content next to its anchor: the triggered popup with
// the popover surface. Items declared inside are drawn on the card.
KyTriggeredPopup {
    id: control

    position: "bottom"
    closedelay: 100
    surfaceColor: Theme.popover.backgroundEnabled
    surfaceBorderColor: Theme.semantic.borderSubtle
    padding: Foundation.spacingSmall

    // The card's elevation from the theme's box shadow, under the base's
    // surface, so a popover without an arrow still reads as floating.
    SurfaceShadow {
        parent: control.background
        visible: control.shadow
        spec: Theme.semantic.boxShadow
        radius: control.surfaceRadius
    }
}
