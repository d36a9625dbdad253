import QtQuick
import Kyrane.Core.Templates
import "private"

// The members, the host's size and the mark's box and corner live in BadgeBase;
// the document keeps the look.
BadgeBase {
    id: control

    default property alias content: host.data
    readonly property alias backgroundColor: mark.color
    readonly property alias textColor: count.color

    Item {
        id: host

        objectName: "badge-host"
    }

    Rectangle {
        id: mark

        objectName: "badge-mark"
        color: {
            var variant = control.variant
            return variant === "yellow" ? BadgePalette.warningBackground
                 : variant === "green" ? BadgePalette.successBackground
                 : variant === "blue" ? BadgePalette.infoBackground
                 : variant === "gray" ? BadgePalette.neutralBackground
                 : BadgePalette.errorBackground
        }

        Text {
            id: count

            objectName: "badge-count"
            // Bound rather than written at completion, so the count lays its text out once.
            text: control.displayValue
            textFormat: Text.PlainText
            font.family: BadgePalette.fontFamily
            font.pixelSize: 12
            font.bold: true
            color: {
                var variant = control.variant
                return variant === "yellow" ? BadgePalette.warningText
                     : variant === "green" ? BadgePalette.successText
                     : variant === "blue" ? BadgePalette.infoText
                     : variant === "gray" ? BadgePalette.neutralText
                     : BadgePalette.errorText
            }
        }
    }
}
