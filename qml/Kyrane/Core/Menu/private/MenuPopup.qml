import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Menu

// The surface of a menu declared in a button: the triggered popup runs hover
// and click from the button; a right click is watched here, because the
// popup's triggers know only the primary button.
KyTriggeredPopup {
    id: popup

    required property var menu

    trigger: popup.menu.trigger === "contextmenu" ? "none" : popup.menu.trigger
    position: popup.menu.position
    closedelay: popup.menu.trigger === "hover" ? 100 : 0
    surfaceColor: Theme.menu.dropdownmenuBackgroundEnabled
    surfaceBorderColor: Theme.semantic.borderSubtle
    padding: Foundation.spacing3xsmall
    // A hover menu leaves the keyboard where it is.
    focus: popup.menu.trigger !== "hover"
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
    contentItem: popup.menu.__list

    SurfaceShadow {
        parent: popup.background
        visible: popup.shadow
        spec: Theme.semantic.boxShadow
        radius: popup.surfaceRadius
    }

    // Takes only the secondary button, so the button keeps its presses and hover.
    readonly property MouseArea contextTrigger: MouseArea {
        parent: popup.anchor
        anchors.fill: parent
        enabled: popup.menu.trigger === "contextmenu"
        acceptedButtons: Qt.RightButton
        onClicked: popup.toggle()
    }
}
