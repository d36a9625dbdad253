import QtQuick
import Kyrane.Core.Templates
import "private"

// A titled section of a menu over the rows declared inside it; the rows take
// part in the menu's keys and picks as if they stood in the menu itself.
Column {
    id: control

    property string title: ""
    default property alias rows: rowColumn.data

    // The list of the column the group stands in, written by that column, and its menu.
    property MenuList list: null
    property var menu: control.list !== null ? control.list.menu : null
    readonly property string menuRole: "group"
    readonly property alias rowColumn: rowColumn
    readonly property real titleWidth: Math.ceil(heading.implicitWidth) + 2 * Foundation.spacingSmall
    // What the menu's list measures the group by: its title and its widest row.
    readonly property real naturalWidth: Math.max(control.titleWidth, rowWatch.widest)

    width: control.list !== null ? control.list.rowWidth : implicitWidth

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
    }

    // Rows a Repeater adds or removes later, or whose width changes, are measured
    // here; the menu's list measures the group by its natural width.
    ChildWatch {
        id: rowWatch

        assign: ({ list: control.list })
        implicitWidths: true
        target: rowColumn
        strays: control
        onRemoved: {
            if (control.list !== null)
                control.list.rowsLeft = true
        }
        onSettled: {
            if (control.list !== null && control.list.complete)
                control.list.takeIn()
        }
    }
}
