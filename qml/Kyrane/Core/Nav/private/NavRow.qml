import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Nav

// One 40 px line of a KyNav: a row, or the header of a branch. The nav writes
// `nav` and `depth`; the text is indented 20 px per level, from level one. The
// row paints its own background; the active bar and the focus ring are made the
// first time the row is current or focused, as most rows of a long nav never are.
// The nav takes the pointer and the keys for all its rows.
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
    // The nav follows the pointer for all its rows and lights the one under it.
    readonly property bool hovered: row.__lit && !row.inert
    property bool __lit: false
    // Room a branch keeps at the right end for its chevron.
    readonly property real trailing: row.branch ? 16 + Foundation.spacingXsmall : 0

    property Item __bar: null
    property Item __ring: null

    signal activated()
    signal expandRequested(bool open)

    width: row.parent ? row.parent.width : row.implicitWidth
    implicitWidth: label.x + label.implicitWidth + Foundation.spacingMedium + row.trailing
    implicitHeight: 40
    // An inert row gives its focus up: Qt keeps the Tab stop of the focused item,
    // so the stop goes only once the focus has.
    enabled: !row.inert
    activeFocusOnTab: !row.inert || row.activeFocus

    Accessible.name: row.text
    Accessible.onPressAction: {
        if (!row.inert)
            row.activated()
    }

    color: row.current ? (row.nested ? Theme.nav.submenuBackgroundActive : Theme.nav.parentBackgroundActive)
                       : (row.nested ? Theme.nav.submenuBackgroundEnabled : Theme.nav.parentBackgroundEnabled)

    onCurrentChanged: {
        if (row.current && row.__bar === null)
            row.__bar = Qt.createComponent("NavBar.qml").createObject(row, { row: row })
    }
    onActiveFocusChanged: {
        if (!row.activeFocus)
            return
        if (row.__ring === null)
            row.__ring = Qt.createComponent("NavRing.qml").createObject(row, { row: row })
        if (row.nav !== null)
            row.nav.__focusRow = row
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
}
