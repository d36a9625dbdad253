import QtQuick
import QtQuick.Controls.impl
import Kyrane.Core.Templates
import "private"

// A row whose own rows open in a list beside it, on the menu's `direction` side.
MenuRowBase {
    id: control

    property string title: ""
    default property alias rows: subList.rows

    // The list of this row's rows, shown in a popup made on the first opening.
    readonly property alias subList: subList
    property var subPopup: null

    menuRole: "sub"
    text: control.title
    trailing: 16 + Foundation.spacingXsmall

    // A row that turns inert closes its list: its rows would still take picks. The
    // keys go back to the row, unless the whole menu turned inert.
    onInertChanged: {
        if (!control.inert || control.subPopup === null || !control.subPopup.visible)
            return
        if (control.subList.activeFocus && (control.menu === null || !control.menu.disabled))
            control.subList.leave()
        else
            control.subPopup.close()
    }

    IconImage {
        x: control.width - Foundation.spacingSmall - 16
        anchors.verticalCenter: parent.verticalCenter
        source: Icons.menuSubmenuOpen
        sourceSize.width: 16
        sourceSize.height: 16
        // The glyph points right; a submenu that opens on the left turns it.
        mirror: control.menu !== null && control.menu.direction === "left"
        color: control.visualState === "disabled" ? Theme.menu.menuitemArrowIconDisabled
             : control.visualState === "selected" ? Theme.menu.menuitemArrowIconSelected
             : control.visualState === "hover" ? Theme.menu.menuitemArrowIconHover
             : Theme.menu.menuitemArrowIconEnabled
    }

    MenuList {
        id: subList

        visible: control.subPopup !== null
        menu: control.menu
        ownerSub: control
    }
}
