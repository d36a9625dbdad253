import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// A titled run of rows at the depth of the group itself; it reports nothing.
Column {
    id: control

    readonly property bool navGroup: true
    property string title: ""
    // Written by the nav.
    property KyNav nav: null
    property int depth: 0
    // Inside a branch: its rows draw with the submenu tokens.
    property bool nested: false
    readonly property Item __rows: rows

    default property alias contentData: rows.data

    width: control.parent ? control.parent.width : control.implicitWidth

    Item {
        width: control.width
        height: 32
        implicitWidth: heading.x + heading.implicitWidth + Foundation.spacingMedium

        Text {
            id: heading

            objectName: "nav-group-title"
            x: 20 * (control.depth + 1)
            width: Math.max(0, parent.width - heading.x - Foundation.spacingMedium)
            anchors.verticalCenter: parent.verticalCenter
            text: control.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.nav.submenuTextEnabled
        }
    }

    Column {
        id: rows

        width: control.width
    }

    ChildWatch {
        assign: ({ nav: control.nav, depth: control.depth, nested: control.nested })
        target: rows
        strays: control
        keepFocus: true
        focusKey: "value"
        focusMember: "__header"
    }
}
