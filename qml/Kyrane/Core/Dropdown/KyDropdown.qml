import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core.Theme
import Kyrane.Core.Popup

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

    readonly property bool isOpen: control.__surface !== null && control.__surface.visible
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
    property var __surface: null
    property Item __tip: null
    readonly property Item __content: Item {
        id: contentBox

        // The dropdown, for the items on the surface: their parent chain never reaches it.
        readonly property Item dropdownOwner: control

        implicitWidth: contentBox.childrenRect.width + contentBox.childrenRect.x
        implicitHeight: contentBox.childrenRect.height + contentBox.childrenRect.y
    }
    readonly property Item __box: box
    readonly property Item __chevron: chevron

    signal selected(var detail)

    function select(detail) {
        control.selected(detail)
        if (control.__surface !== null)
            control.__surface.setClose()
    }

    function open() {
        if (control.__wake())
            control.__surface.setOpen()
    }

    function close() {
        if (control.__surface !== null)
            control.__surface.setClose()
    }

    // Refused while the dropdown cannot open, so a disabled one never pays for a surface.
    function __wake() {
        if (control.__surface === null && !control.disabled && control.enabled) {
            control.__surface = Qt.createComponent("private/DropdownSurface.qml")
                .createObject(control, { owner: control, box: box, anchor: box, contentItem: contentBox })
        }
        return control.__surface !== null
    }

    // Down on the open box takes the keys to the first item of the content that
    // Tab reaches (a menu's first enabled row); content with none leaves them here.
    function __focusContent() {
        LayerFocus.focusFirst(contentBox)
        if (contentBox.activeFocus && !box.activeFocus && control.Window.activeFocusItem === contentBox)
            box.forceActiveFocus(Qt.TabFocusReason)
    }

    function __makeTip() {
        if (control.__tip === null && control.tooltip !== "")
            control.__tip = Qt.createComponent("private/DropdownTip.qml").createObject(box, { owner: control })
    }

    function __wakeForHover() {
        if (control.trigger === "hover")
            control.__wake()
    }

    function __key(key) {
        if (key === Qt.Key_Space || key === Qt.Key_Return) {
            if (control.__wake())
                control.__surface.toggle()
            return true
        }
        if (key === Qt.Key_Down) {
            if (control.isOpen)
                control.__focusContent()
            else if (control.__wake())
                control.__surface.requestOpen()
            return true
        }
        if (key === Qt.Key_Escape) {
            control.close()
            return true
        }
        return false
    }

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    // A hover trigger must see the pointer arrive, so its surface is there from the start.
    onTooltipChanged: control.__makeTip()
    onTriggerChanged: control.__wakeForHover()
    onDisabledChanged: control.__wakeForHover()
    Component.onCompleted: {
        control.__makeTip()
        control.__wakeForHover()
    }

    // Until the surface exists, its click trigger is watched here; afterwards the surface's own takes over.
    AnchorWatch {
        target: control.__surface === null && control.trigger === "click" && control.Window.window ? control : null
        tapEnabled: true
        onTapped: {
            if (control.__wake())
                control.__surface.toggle()
        }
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
        border.width: Theme.px(Foundation.borderSmall)
        border.color: control.borderColor
        enabled: !control.disabled
        activeFocusOnTab: !control.disabled

        Keys.onPressed: (event) => { event.accepted = control.__key(event.key) }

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

            // Drawn straight from the glyph: a KyIcon brings focus, keys and
            // pointer handling the chevron never uses. The surface turns it.
            IconImage {
                id: chevron

                readonly property real side: control.size === "small" ? 14 : control.size === "large" ? 18 : 16

                objectName: "chevron"
                anchors.verticalCenter: parent.verticalCenter
                width: chevron.side
                height: chevron.side
                sourceSize.width: chevron.side
                sourceSize.height: chevron.side
                source: Icons.dropdownAngleDown
                color: control.iconColor
            }
        }
    }
}
