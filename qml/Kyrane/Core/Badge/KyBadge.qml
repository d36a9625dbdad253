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
        return variant === "yellow" ? Theme.badge.warningBackgroundEnabled
             : variant === "green" ? Theme.badge.successBackgroundEnabled
             : variant === "blue" ? Theme.badge.infoBackgroundEnabled
             : variant === "gray" ? Theme.badge.neutralBackgroundEnabled
             : Theme.badge.errorBackgroundEnabled
    }
    readonly property color textColor: {
        var variant = control.variant
        return variant === "yellow" ? Theme.badge.warningTextEnabled
             : variant === "green" ? Theme.badge.successTextEnabled
             : variant === "blue" ? Theme.badge.infoTextEnabled
             : variant === "gray" ? Theme.badge.neutralTextEnabled
             : Theme.badge.errorTextEnabled
    }

    implicitWidth: control.standalone ? mark.width : host.width
    implicitHeight: control.standalone ? mark.height : host.height

    Item {
        id: host

        objectName: "badge-host"
        visible: !control.standalone
        width: host.childrenRect.width
        height: host.childrenRect.height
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
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.bold: true
            color: control.textColor
        }
    }
}
