import QtQuick
import Kyrane.Core.Theme

Item {
    id: control

    default property alias content: host.data
    property int value: 0
    property int overflowCount: 0
    property bool dot: false
    property bool hidden: false
    // Only visual children count: a Timer declared inside leaves the badge standalone.
    property bool standalone: host.children.length === 0
    property string position: "topRight"
    property string size: "medium"
    property string variant: "red"

    readonly property string displayValue: control.dot ? ""
                                          : control.overflowCount > 0 && control.value > control.overflowCount
                                            ? control.overflowCount + "+"
                                            : String(control.value)
    readonly property real badgeSize: {
        var small = control.size === "small"
        return control.dot ? (small ? 6 : 8) : (small ? 16 : 20)
    }
    readonly property real offset: {
        var small = control.size === "small"
        return control.dot ? (small ? 3 : 4) : (small ? 8 : 10)
    }
    readonly property color backgroundColor: {
        var variant = control.variant
        return variant === "yellow" ? BadgePalette.warningBackground
             : variant === "green" ? BadgePalette.successBackground
             : variant === "blue" ? BadgePalette.infoBackground
             : variant === "gray" ? BadgePalette.neutralBackground
             : BadgePalette.errorBackground
    }
    readonly property color textColor: {
        var variant = control.variant
        return variant === "yellow" ? BadgePalette.warningText
             : variant === "green" ? BadgePalette.successText
             : variant === "blue" ? BadgePalette.infoText
             : variant === "gray" ? BadgePalette.neutralText
             : BadgePalette.errorText
    }

    implicitWidth: control.standalone ? mark.width : host.width
    implicitHeight: control.standalone ? mark.height : host.height

    Item {
        id: host

        objectName: "badge-host"
        visible: !control.standalone
        // The union of the children's boxes, measured by hand: `childrenRect` is
        // costly to set up and most badges are standalone.
        width: {
            var kids = host.children
            var left = 0
            var right = 0
            for (var i = 0; i < kids.length; ++i) {
                var kid = kids[i]
                left = i === 0 ? kid.x : Math.min(left, kid.x)
                right = i === 0 ? kid.x + kid.width : Math.max(right, kid.x + kid.width)
            }
            return right - left
        }
        height: {
            var kids = host.children
            var top = 0
            var bottom = 0
            for (var i = 0; i < kids.length; ++i) {
                var kid = kids[i]
                top = i === 0 ? kid.y : Math.min(top, kid.y)
                bottom = i === 0 ? kid.y + kid.height : Math.max(bottom, kid.y + kid.height)
            }
            return bottom - top
        }
    }

    Rectangle {
        id: mark

        objectName: "badge-mark"
        visible: !control.hidden
        width: control.dot ? control.badgeSize
                           : Math.max(control.badgeSize,
                                      count.implicitWidth + (control.displayValue.length >= 2 ? 2 * Foundation.spacing2xsmall : 0))
        height: control.badgeSize
        radius: mark.height / 2
        color: control.backgroundColor
        x: {
            if (control.standalone)
                return 0
            var position = control.position
            return position === "topLeft" || position === "bottomLeft" ? -control.offset
                 : host.width + control.offset - mark.width
        }
        y: {
            if (control.standalone)
                return 0
            var position = control.position
            return position === "topLeft" || position === "topRight" ? -control.offset
                 : host.height + control.offset - mark.height
        }

        Text {
            id: count

            objectName: "badge-count"
            anchors.centerIn: parent
            visible: !control.dot
            text: control.displayValue
            textFormat: Text.PlainText
            font.family: BadgePalette.fontFamily
            font.pixelSize: 12
            font.bold: true
            color: control.textColor
        }
    }
}
