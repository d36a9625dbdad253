import QtQuick
import Kyrane.Core.Theme.impl
import "private/MenuRules.js" as MenuRules

// A titled section of a menu over the rows declared inside it; the rows take
// part in the menu's keys and picks as if they stood in the menu itself.
Column {
    id: control

    property string title: ""
    default property alias rows: rowColumn.data

    // The list of the column the group stands in, and its menu.
    property var list: MenuRules.listOf(control.parent)
    property var menu: control.list !== null ? control.list.menu : null
    readonly property string menuRole: "group"
    readonly property alias rowColumn: rowColumn
    readonly property real titleWidth: Math.ceil(heading.implicitWidth) + 2 * Foundation.spacingSmall

    width: control.list !== null ? control.list.rowWidth : implicitWidth

    onTitleWidthChanged: {
        if (control.list !== null)
            control.list.measure()
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: control.title

    Text {
        id: heading

        visible: control.title !== ""
        width: control.width
        height: Foundation.componentSmall
        leftPadding: Foundation.spacingSmall
        rightPadding: Foundation.spacingSmall
        verticalAlignment: Text.AlignVCenter
        text: control.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: Theme.menu.grouptitleTextEnabled
    }

    Column {
        id: rowColumn

        // The rows in it belong to the group's list.
        readonly property var menuList: control.list
    }

    // Rows a Repeater adds or removes later are measured with the menu's list.
    ChildWatch {
        target: rowColumn
        onSettled: {
            if (control.list !== null && control.list.complete)
                control.list.takeIn()
        }
    }
}
