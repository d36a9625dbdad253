import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Button

// The help or the notification button of the header's end row.
KyButton {
    id: button

    required property var header
    required property string kind

    objectName: button.kind + "Button"
    visible: button.kind === "information" ? button.header.information : button.header.notification
    disabled: button.header.disabled
    variant: "borderless"
    iconOnly: true
    tooltip: button.kind === "information" ? "Help" : "Notifications"
    onClicked: button.header.actionClick({ type: button.kind })

    KyIcon {
        source: button.kind === "information" ? Icons.globalHeaderInfo : Icons.globalHeaderBell
        size: "large"
    }
}
