import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Nav

// One 40 px line of a KyNav: a row, or the header of a branch. The nav writes
// `nav` and `depth`; the text is indented 20 px per level, from level one. The
// row paints its own background; the active bar and the focus ring are made the
// first time the row is current or focused, as most rows of a long nav never are.
Rectangle {
    id: row

    property string text: ""
    property KyNav nav: null
    property int depth: 0
    // A row inside a branch draws with the submenu tokens.
    property bool nested: false
    property bool current: false
    property bool inert: false
    property bool branch: false
    property bool expanded: false
    readonly property bool hovered: area.containsMouse
    // Room a branch keeps at the right end for its chevron.
    readonly property real trailing: row.branch ? 16 + Foundation.spacingXsmall : 0

    property Item __bar: null
    property Item __ring: null

    signal activated()
    signal expandRequested(bool open)

    width: row.parent ? row.parent.width : row.implicitWidth
    implicitWidth: label.x + label.implicitWidth + Foundation.spacingMedium + row.trailing
    implicitHeight: 40
    activeFocusOnTab: !row.inert

    Accessible.role: row.branch ? Accessible.Button : Accessible.MenuItem
    Accessible.name: row.text
    Accessible.selectable: !row.branch
    Accessible.selected: row.current
    Accessible.checkable: row.branch
    Accessible.checked: row.expanded
    Accessible.onPressAction: {
        if (!row.inert)
            row.activated()
    }

    Keys.onPressed: (event) => {
        const nav = row.nav
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            if (nav !== null)
                nav.__step(row, event.key === Qt.Key_Up ? -1 : 1)
        } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            if (nav !== null)
                nav.__step(row, event.key === Qt.Key_Home ? -Infinity : Infinity)
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
            if (!row.inert)
                row.activated()
        } else if (row.branch && (event.key === Qt.Key_Right || event.key === Qt.Key_Left)) {
            if (!row.inert)
                row.expandRequested(event.key === Qt.Key_Right)
        } else {
            return
        }
        event.accepted = true
    }

    color: row.current ? (row.nested ? Theme.nav.submenuBackgroundActive : Theme.nav.parentBackgroundActive)
                       : (row.nested ? Theme.nav.submenuBackgroundEnabled : Theme.nav.parentBackgroundEnabled)

    onCurrentChanged: {
        if (row.current && row.__bar === null)
            row.__bar = Qt.createComponent("NavBar.qml").createObject(row, { row: row })
    }
    onActiveFocusChanged: {
        if (row.activeFocus && row.__ring === null)
            row.__ring = Qt.createComponent("NavRing.qml").createObject(row, { row: row })
    }

    Text {
        id: label

        objectName: "nav-label"
        x: 20 * (row.depth + 1)
        width: Math.max(0, row.width - Foundation.spacingMedium - row.trailing - label.x)
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: row.current ? Font.Medium : Font.Normal
        color: row.inert ? Theme.nav.parentTextDisabled
             : row.current ? Theme.nav.parentTextActive
             : row.hovered ? Theme.nav.parentTextHover
             : row.activeFocus ? Theme.nav.parentTextFocused
             : row.nested ? Theme.nav.submenuTextEnabled : Theme.nav.parentTextEnabled
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: !row.inert
        enabled: !row.inert
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activated()
    }
}
