pragma ComponentBehavior: Bound
import QtQuick
import "private"
import "private/MenuRules.js" as MenuRules
import Kyrane.Core.Templates

// A list of actions. Where it is declared decides how it shows: in a
// dropdown's content or on its own it is an inline list; in a button it is a
// popup from that button and takes no room. The root is an Item so that
// `open` and `opened(bool)` do not collide with a popup's own members.
Item {
    id: control

    default property alias rows: list.rows
    property string trigger: "hover"
    property string position: "bottomLeft"
    property bool checkable: false
    property string direction: "right"
    property bool disabled: false
    readonly property bool open: control.__popup !== null && control.__popup.visible

    signal opened(bool state)
    signal itemSelected(var detail)
    signal itemChecked(var detail)

    // Decided once the declaration is complete: "inline", "dropdown" or "popup".
    property string __mode: "inline"
    property var __host: null
    property var __button: null
    property var __popup: null
    readonly property alias __list: list

    implicitWidth: control.__mode === "popup" ? 0 : list.implicitWidth
    implicitHeight: control.__mode === "popup" ? 0 : list.implicitHeight

    onOpenChanged: control.opened(control.open)

    function setOpen() {
        if (control.__wakePopup())
            control.__popup.setOpen()
    }

    function setClose() {
        if (control.__popup !== null)
            control.__popup.setClose()
    }

    // Acts at once, whatever closed the popup before. A press on the button
    // itself never closes it (the popup closes on presses outside its
    // anchor), so the button's click toggles it without reopening.
    function toggle() {
        if (control.__popup !== null && control.__popup.visible) {
            control.setClose()
            return
        }
        if (control.__wakePopup())
            control.__popup.toggle()
    }

    function setSelectableAllItems() {
        list.eachRow(function(row) { row.selectable = true })
    }

    function clearSelectedItem() {
        list.eachRow(function(row) { row.select = false })
    }

    // The popup is made on its first need: most menus of a page are never
    // opened, and the popup costs more than the menu and its rows together.
    function __wakePopup() {
        if (control.__popup === null && control.__button !== null) {
            control.__popup = Qt.createComponent("private/MenuPopup.qml")
                .createObject(control, { menu: control, anchor: control.__button })
            list.focus = true
        }
        return control.__popup !== null
    }

    // Until the popup exists the menu watches the button itself; afterwards
    // the popup's own triggers take over.
    function __buttonClicked() {
        if (control.__popup === null && control.trigger === "click" && control.__wakePopup())
            control.__popup.toggle()
    }

    function __buttonHovered() {
        if (control.trigger !== "hover")
            return
        if (control.__button.hovered) {
            if (control.__popup === null && control.__wakePopup())
                control.__popup.requestOpen()
        } else if (control.__popup !== null) {
            // The popup made under the pointer has not seen it enter: the
            // leave is checked here once hover has settled on both sides.
            Lifetime.later(control, control.__leaveCheck)
            // qmllint enable type
        }
    }

    // A hover menu opens from the keys on its button as well, and takes them
    // to its first row; the other triggers open by the button's own click.
    function __buttonKey(event) {
        if (control.trigger !== "hover" || (event.key !== Qt.Key_Return && event.key !== Qt.Key_Space
                                            && event.key !== Qt.Key_Down))
            return
        if (!control.__wakePopup())
            return
        control.__popup.setOpen()
        if (!control.__popup.visible)
            return
        event.accepted = true
        list.forceActiveFocus(Qt.TabFocusReason)
        list.currentRow = null
        list.go(0)
    }

    function __leaveCheck() {
        if (control.__popup !== null && !control.__button.hovered && !list.pointerInside)
            control.__popup.requestClose()
    }

    onTriggerChanged: {
        if (control.trigger === "contextmenu")
            control.__wakePopup()
    }

    Component.onCompleted: {
        const place = MenuRules.placeOf(control)
        control.__mode = place.mode
        if (place.mode === "popup") {
            control.__button = place.host
            // Out of the button until the popup takes it: a popup takes in only
            // a content item without a parent.
            list.parent = null
            place.host.clicked.connect(control.__buttonClicked)
            place.host.hoveredChanged.connect(control.__buttonHovered)
            place.host.Keys.pressed.connect(control.__buttonKey)
            if (control.trigger === "contextmenu")
                control.__wakePopup()
        } else {
            control.__host = place.mode === "dropdown" ? place.host : null
            list.framed = place.mode === "inline"
            // A disabled list holds no focus, also none a closing submenu hands back;
            // Qt keeps the Tab stop of the focused item, so the stop goes once the focus has.
            list.enabled = Qt.binding(() => !control.disabled)
            list.activeFocusOnTab = Qt.binding(() => !control.disabled || list.activeFocus)
        }
    }

    MenuList {
        id: list

        menu: control
    }
}
