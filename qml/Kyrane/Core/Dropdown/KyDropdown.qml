import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Popup
import Kyrane.Core.Templates
import "private"

// A titled box with a chevron that opens whatever is declared inside it on a
// floating surface. An item on the surface reports a choice with select(),
// which emits `selected` and closes the surface; the box always shows `title`.
Item {
    id: control

    // The marker a KyMenu declared inside looks for.
    readonly property bool dropdownHost: true
    default property alias content: contentBox.data
    property string title: ""
    property string size: "medium"
    property bool borderless: false
    property bool disabled: false
    property string tooltip: ""
    property string position: "bottomLeft"
    property string trigger: "click"

    // Written by the surface: a member read through `var` would keep a binding uncompiled in every dropdown.
    readonly property alias isOpen: control.__shown
    readonly property bool hasFocus: box.activeFocus
    readonly property bool hovered: hover.hovered

    readonly property real boxHeight: control.size === "small" ? Foundation.componentSmall
                                    : control.size === "large" ? Foundation.componentLarge
                                    : Foundation.componentMedium
    readonly property real sidePadding: control.size === "small" ? Foundation.spacing2xsmall
                                      : control.size === "large" ? Foundation.spacingSmall
                                      : Foundation.spacingXsmall
    readonly property real fontPixelSize: control.size === "small" ? 12 : control.size === "large" ? 16 : 14
    readonly property string visualState: control.disabled ? "disabled"
                                        : control.isOpen ? "active"
                                        : control.hasFocus ? "focused"
                                        : control.hovered ? "hover"
                                        : "enabled"
    readonly property color backgroundColor: control.borderless ? "transparent"
                                           : control.visualState === "disabled" ? Theme.dropdown.defaultBackgroundDisabled
                                           : control.visualState === "active" ? Theme.dropdown.defaultBackgroundActive
                                           : control.visualState === "focused" ? Theme.dropdown.defaultBackgroundFocused
                                           : control.visualState === "hover" ? Theme.dropdown.defaultBackgroundHover
                                           : Theme.dropdown.defaultBackgroundEnabled
    readonly property color borderColor: control.borderless
                                       ? (control.visualState === "focused" ? Theme.dropdown.borderlessBorderFocused : "transparent")
                                       : control.visualState === "disabled" ? Theme.dropdown.defaultBorderDisabled
                                       : control.visualState === "active" ? Theme.dropdown.defaultBorderActive
                                       : control.visualState === "focused" ? Theme.dropdown.defaultBorderFocused
                                       : control.visualState === "hover" ? Theme.dropdown.defaultBorderHover
                                       : Theme.dropdown.defaultBorderEnabled
    readonly property color textColor: control.borderless
                                     ? (control.visualState === "disabled" ? Theme.dropdown.borderlessTextDisabled
                                      : control.visualState === "active" ? Theme.dropdown.borderlessTextActive
                                      : control.visualState === "focused" ? Theme.dropdown.borderlessTextFocused
                                      : control.visualState === "hover" ? Theme.dropdown.borderlessTextHover
                                      : Theme.dropdown.borderlessTextEnabled)
                                     : control.visualState === "disabled" ? Theme.dropdown.defaultTextDisabled
                                     : control.visualState === "active" ? Theme.dropdown.defaultTextActive
                                     : control.visualState === "focused" ? Theme.dropdown.defaultTextFocused
                                     : control.visualState === "hover" ? Theme.dropdown.defaultTextHover
                                     : Theme.dropdown.defaultTextEnabled
    readonly property color iconColor: control.borderless
                                     ? (control.visualState === "disabled" ? Theme.dropdown.borderlessIconDisabled
                                      : control.visualState === "active" ? Theme.dropdown.borderlessIconActive
                                      : control.visualState === "focused" ? Theme.dropdown.borderlessIconFocused
                                      : control.visualState === "hover" ? Theme.dropdown.borderlessIconHover
                                      : Theme.dropdown.borderlessIconEnabled)
                                     : control.visualState === "disabled" ? Theme.dropdown.defaultIconDisabled
                                     : control.visualState === "active" ? Theme.dropdown.defaultIconActive
                                     : control.visualState === "focused" ? Theme.dropdown.defaultIconFocused
                                     : control.visualState === "hover" ? Theme.dropdown.defaultIconHover
                                     : Theme.dropdown.defaultIconEnabled

    // The surface, made on first need; the content lives on its own item from the start.
    property QtObject __surface: null
    property bool __shown: false
    property Item __tip: null
    // Sized from its children once the surface is made (DropdownSupport.wake).
    readonly property Item __content: Item {
        id: contentBox

        // The dropdown, for the items on the surface: their parent chain never reaches it.
        readonly property Item dropdownOwner: control
    }
    readonly property Item __box: box
    readonly property Item __chevron: chevron

    signal selected(var detail)

    function select(detail) {
        control.selected(detail)
        DropdownSupport.close(control)
    }

    function open() {
        DropdownSupport.open(control)
    }

    function close() {
        DropdownSupport.close(control)
    }

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    onTooltipChanged: DropdownSupport.makeTip(control)
    onTriggerChanged: DropdownSupport.wakeForHover(control)
    onDisabledChanged: DropdownSupport.wakeForHover(control)
    Component.onCompleted: {
        if (control.tooltip !== "" || control.trigger === "hover") {
            DropdownSupport.makeTip(control)
            DropdownSupport.wakeForHover(control)
        }
    }

    // Until the surface exists, its click trigger is watched here; afterwards the surface's own takes over.
    AnchorWatch {
        target: !control.__surface && control.trigger === "click" ? control : null
        tapEnabled: true
        onTapped: DropdownSupport.toggle(control)
    }

    Rectangle {
        id: box

        objectName: "box"
        width: box.implicitWidth
        height: box.implicitHeight
        implicitWidth: row.implicitWidth + 2 * control.sidePadding
        implicitHeight: control.boxHeight
        radius: control.size === "small" ? Foundation.borderRadiusSmall : Foundation.borderRadiusMedium
        color: control.backgroundColor
        border.width: DropdownSupport.borderWidth
        border.color: control.borderColor
        enabled: !control.disabled
        activeFocusOnTab: !control.disabled

        Keys.onPressed: (event) => { event.accepted = DropdownSupport.key(control, event.key) }

        HoverHandler {
            id: hover

            enabled: !control.disabled
            cursorShape: Qt.PointingHandCursor
        }

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Foundation.spacing3xsmall

            Text {
                objectName: "title"
                visible: control.title !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: control.title
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: control.fontPixelSize
                color: control.textColor
            }

            // The surface turns it.
            KyIcon {
                id: chevron

                objectName: "chevron"
                anchors.verticalCenter: parent.verticalCenter
                size: control.size === "small" ? "small" : control.size === "large" ? "large" : "medium"
                source: Icons.dropdownAngleDown
                color: control.iconColor
            }
        }
    }
}
