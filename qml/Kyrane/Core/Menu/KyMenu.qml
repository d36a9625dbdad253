pragma ComponentBehavior: Bound
import QtQuick
import "private"
import "private/MenuRules.js" as MenuRules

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
    property var __popup: null
    readonly property alias __list: list

    implicitWidth: control.__mode === "popup" ? 0 : list.implicitWidth
    implicitHeight: control.__mode === "popup" ? 0 : list.implicitHeight

    onOpenChanged: control.opened(control.open)

    function setOpen() {
        if (control.__popup !== null)
            control.__popup.setOpen()
    }

    function setClose() {
        if (control.__popup !== null)
            control.__popup.setClose()
    }

    function toggle() {
        if (control.__popup !== null)
            control.__popup.toggle()
    }

    function setSelectableAllItems() {
        list.eachRow(function(row) { row.selectable = true })
    }

    function clearSelectedItem() {
        list.eachRow(function(row) { row.select = false })
    }

    Component.onCompleted: {
        const place = MenuRules.placeOf(control)
        control.__mode = place.mode
        if (place.mode === "popup") {
            // A popup takes in only a content item without a parent.
            list.parent = null
            // Anchored at the menu's parent, so the popup's own walk up to
            // three items reaches the button through its content row.
            control.__popup = Qt.createComponent("private/MenuPopup.qml")
                .createObject(control, { menu: control, anchor: control.parent })
            // Keys go to the rows while the popup, a focus scope, has the focus.
            list.focus = true
        } else {
            control.__host = place.mode === "dropdown" ? place.host : null
            list.framed = place.mode === "inline"
            list.activeFocusOnTab = true
        }
    }

    MenuList {
        id: list

        menu: control
    }
}
