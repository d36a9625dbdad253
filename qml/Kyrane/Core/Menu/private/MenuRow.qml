import QtQuick
import Kyrane.Core.Menu

// The look and state of one row of a menu list. The list owns the pointer and
// the keys for all its rows, so a row holds no handler of its own; the check
// box and the spinner are made the first time a row needs them. The row paints
// its own background.
Rectangle {
    id: control

    property string text: ""
    property string value: ""
    property bool selectable: false
    property bool select: false
    property bool checkable: false
    property bool checked: false
    property bool disabled: false
    property bool loading: false

    // The list of the column the row stands in, and its menu: the column writes the
    // list as the row is made.
    property MenuList list: null
    property var menu: control.list !== null ? control.list.menu : null
    property string menuRole: "item"
    readonly property bool inert: control.disabled || control.loading
                                  || (control.menu !== null && control.menu.disabled)
    readonly property bool showsCheck: control.checkable || (control.menu !== null && control.menu.checkable)
    readonly property bool current: control.list !== null && control.list.currentRow === control
    readonly property bool pressed: control.list !== null && control.list.pressedRow === control
    // An open submenu keeps its row lit while the pointer is in the submenu.
    property bool expanded: false
    readonly property string visualState: control.inert ? "disabled"
                                        : control.select ? "selected"
                                        : control.pressed ? "active"
                                        : control.current || control.expanded ? "hover"
                                        : "enabled"
    // Room the arrow of a submenu row takes at the right.
    property real trailing: 0
    readonly property real leading: control.showsCheck ? 16 + Foundation.spacingXsmall : 0

    implicitWidth: Math.ceil(label.implicitWidth) + control.leading + control.trailing
                   + (control.loading ? 16 + Foundation.spacingXsmall : 0) + 2 * Foundation.spacingSmall
    implicitHeight: Foundation.componentMedium
    width: control.list !== null ? control.list.rowWidth : control.implicitWidth

    Accessible.role: Accessible.MenuItem
    Accessible.name: control.text
    Accessible.checkable: control.showsCheck
    Accessible.checked: control.checked
    Accessible.selectable: control.selectable
    Accessible.selected: control.select

    onShowsCheckChanged: {
        if (control.showsCheck)
            control._part("RowCheck.qml", "menu-row-check")
    }
    onLoadingChanged: {
        if (control.loading)
            control._part("RowSpinner.qml", "menu-row-spinner")
    }
    Component.onCompleted: {
        if (control.loading)
            control._part("RowSpinner.qml", "menu-row-spinner")
    }

    // The one function of a row: parts are made once, on their first need.
    function _part(file: string, name: string) {
        for (let i = 0; i < control.children.length; ++i) {
            if (control.children[i].objectName === name)
                return
        }
        Qt.createComponent(file).createObject(control, { row: control })
    }

    radius: Foundation.borderRadiusSmall
    color: control.visualState === "selected" ? Theme.menu.menuitemDefaultBackgroundSelected
         : control.visualState === "active" ? Theme.menu.menuitemDefaultBackgroundActive
         : control.visualState === "hover" ? Theme.menu.menuitemDefaultBackgroundHover
         : "transparent"

    Text {
        id: label

        // At its natural width: every row of a list is as wide as the widest
        // row needs, so a label never has to be cut.
        x: Foundation.spacingSmall + control.leading
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        // A host's text, never markup.
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: control.visualState === "disabled" ? Theme.menu.menuitemDefaultTextDisabled
             : control.visualState === "selected" ? Theme.menu.menuitemDefaultTextSelected
             : control.visualState === "hover" || control.visualState === "active"
               ? Theme.menu.menuitemDefaultTextHover
             : Theme.menu.menuitemDefaultTextEnabled
    }
}
