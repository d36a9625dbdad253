pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Menu
import Kyrane.Core.Templates
import "MenuRules.js" as MenuRules

// The rows of a menu or of a submenu: lays them out, owns the pointer and the
// keys for all of them, and reports picks to the menu. The column they stand in
// writes the list into its rows as they are made, so rows a Repeater adds later
// belong to it at once; the list only measures them again.
Item {
    id: list

    default property alias rows: column.data
    // The KyMenu the rows report to, and the submenu row this list opens from.
    property var menu: null
    property var ownerSub: null
    // A menu on its own draws its own surface; in a popup the popup draws it.
    property bool framed: false
    property var currentRow: null
    property var pressedRow: null
    // The highlight moved by keys shows the focus ring; one moved by the pointer does not.
    property bool keyboard: false
    // Every row as wide as the widest, a group's title included; at least three large
    // controls wide from the start, as a Column skips rows of no width.
    readonly property real rowWidth: Math.max(3 * Foundation.componentLarge, watch.widest)
    readonly property real inset: list.framed ? Foundation.spacing3xsmall : 0
    readonly property bool pointerInside: pointer.containsMouse
    // Rows are taken in once the declaration is complete, then on every change.
    property bool complete: false
    // A row left since the rows were last taken in.
    property bool rowsLeft: false
    // The submenu row whose list shows: one at a time.
    property var shownSub: null
    // The value of the row the keys are on: a row made again (its Repeater's model
    // replaced) hands the highlight to the row of the same value.
    property string keyedValue: ""

    implicitWidth: list.rowWidth + 2 * list.inset
    implicitHeight: column.implicitHeight + 2 * list.inset

    Accessible.role: Accessible.PopupMenu

    onCurrentRowChanged: list.keyedValue = list.currentRow !== null && list.keyboard ? list.currentRow.value : ""
    onMenuChanged: {
        if (list.complete)
            list.takeIn()
    }
    Component.onCompleted: {
        list.complete = true
        list.takeIn()
    }
    onVisibleChanged: {
        if (!list.visible) {
            list.closeSubs(null)
            list.currentRow = null
            list.pressedRow = null
            list.keyboard = false
        }
    }
    // An inline menu reached by the keys shows where they start: on the first
    // enabled row, whatever row the pointer lit.
    onActiveFocusChanged: {
        if (list.activeFocus && (list.currentRow === null || !list.keyboard) && list.activeFocusOnTab)
            list.go(0)
    }
    Keys.onPressed: (event) => list.key(event)

    Rectangle {
        anchors.fill: parent
        visible: list.framed
        radius: Foundation.borderRadiusMedium
        color: Theme.menu.dropdownmenuBackgroundEnabled
        border.width: Theme.px(Foundation.borderSmall)
        border.color: Theme.semantic.borderSubtle
    }

    Column {
        id: column

        x: list.inset
        y: list.inset
    }

    // The rows are measured natively once per turn, however many a Repeater adds or
    // however many change their width; only a removal looks at the rows in script.
    ChildWatch {
        id: watch

        assign: ({ list: list })
        implicitWidths: true
        widthMember: "naturalWidth"
        target: column
        // Rows made with the menu, or the submenu row, as their parent.
        strays: list.ownerSub !== null ? list.ownerSub : list.menu
        onRemoved: list.rowsLeft = true
        onSettled: {
            if (list.complete)
                list.takeIn()
        }
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: list.currentRow !== null && !list.keyboard && !list.currentRow.inert
                     ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPositionChanged: (mouse) => list.hoverAt(mouse.x, mouse.y)
        onEntered: {
            list.holdPopup(true)
            list.hoverAt(pointer.mouseX, pointer.mouseY)
        }
        onExited: {
            if (!list.keyboard)
                list.currentRow = null
            list.holdPopup(false)
        }
        onPressed: (mouse) => {
            list.pressedRow = list.rowAt(mouse.x, mouse.y)
        }
        onReleased: list.pressedRow = null
        onCanceled: list.pressedRow = null
        onClicked: (mouse) => {
            const row = list.rowAt(mouse.x, mouse.y)
            if (row !== null)
                list.activate(row, false)
        }
    }

    // One ring per list, lent to the row the keys are on.
    Rectangle {
        readonly property bool shown: list.keyboard && list.activeFocus && list.currentRow !== null

        parent: shown ? list.currentRow : list
        visible: shown
        anchors.fill: parent
        radius: Foundation.borderRadiusSmall
        color: "transparent"
        border.width: Theme.px(Foundation.borderSmall)
        border.color: Theme.semantic.focusOutline
    }

    function allRows() {
        return MenuRules.rowsOf(column)
    }

    // Drops a current row that left, once rows have left; the keys' row goes on
    // at the row that now holds its value.
    function takeIn() {
        if (!column || !list.rowsLeft)
            return
        list.rowsLeft = false
        const rows = MenuRules.rowsOf(column)
        if (list.currentRow !== null && rows.indexOf(list.currentRow) >= 0)
            return
        const value = list.keyedValue
        const successor = value === "" ? undefined : rows.find((row) => row.value === value && row.visible && !row.inert)
        list.currentRow = successor === undefined ? null : successor
    }

    function rowAt(x, y) {
        return MenuRules.rowAt(column, x - column.x, y - column.y)
    }

    // Calls fn for every row of the menu, submenus included.
    function eachRow(fn) {
        for (const row of MenuRules.rowsOf(column)) {
            fn(row)
            if (row.menuRole === "sub")
                row.subList.eachRow(fn)
        }
    }

    function hoverAt(x, y) {
        const row = list.rowAt(x, y)
        if (row === list.currentRow && !list.keyboard)
            return
        list.keyboard = false
        list.currentRow = row
        if (row !== null && row.menuRole === "sub" && !row.inert)
            list.openSub(row, false)
        else
            list.closeSubs(null)
    }

    // A hover menu stays open while the pointer is in one of its submenus.
    function holdPopup(inside) {
        const popup = list.ownerSub !== null && list.menu !== null ? list.menu.__popup : null
        if (popup === null || list.menu.trigger !== "hover")
            return
        if (inside)
            popup.requestOpen()
        else
            popup.requestClose()
    }

    // A submenu the pointer opened and left closes once the keys move to another row.
    function go(step) {
        const rows = MenuRules.rowsOf(column)
        const at = MenuRules.stepFrom(rows, rows.indexOf(list.currentRow), step)
        if (at >= 0) {
            list.keyboard = true
            list.currentRow = rows[at]
            list.closeSubs(rows[at])
        }
    }

    function key(event) {
        const into = list.menu !== null && list.menu.direction === "left" ? Qt.Key_Left : Qt.Key_Right
        const back = into === Qt.Key_Left ? Qt.Key_Right : Qt.Key_Left
        const row = list.currentRow
        event.accepted = true
        if (event.key === Qt.Key_Down)
            list.go(1)
        else if (event.key === Qt.Key_Up)
            list.go(-1)
        else if (event.key === Qt.Key_Home)
            list.go(0)
        else if (event.key === Qt.Key_End)
            list.go(Infinity)
        else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && row !== null)
            list.activate(row, true)
        else if (event.key === into && row !== null && row.menuRole === "sub" && !row.inert)
            list.openSub(row, true)
        else if ((event.key === back || event.key === Qt.Key_Escape) && list.ownerSub !== null)
            list.leave()
        else if (event.key === Qt.Key_Escape && list.menu !== null && list.menu.open)
            list.menu.setClose()
        else
            event.accepted = false
    }

    function activate(row, byKey) {
        if (row.inert)
            return
        if (row.menuRole === "sub") {
            list.openSub(row, byKey)
            return
        }
        const menu = list.menu
        if (menu === null)
            return
        // A host may handle the row's change, or the report, by removing the
        // menu (or the dropdown it serves): what is gone goes no further.
        if (row.showsCheck) {
            row.checked = !row.checked
            if (Lifetime.alive(menu))
                menu.itemChecked({ value: row.value, checked: row.checked })
            return
        }
        if (row.selectable)
            menu.__list.eachRow(function(other) { other.select = other === row })
        if (!Lifetime.alive(menu))
            return
        const detail = { value: row.value, label: row.text }
        menu.itemSelected(detail)
        if (!Lifetime.alive(menu))
            return
        const host = menu.__host
        if (host !== null)
            host.select(detail)
        else if (menu.open)
            menu.setClose()
        if (Lifetime.alive(menu))
            menu.__list.closeSubs(null)
    }

    function openSub(sub, byKey) {
        list.closeSubs(sub)
        if (sub.subPopup === null) {
            // A popup takes in only a content item without a parent.
            sub.subList.parent = null
            sub.subPopup = Qt.createComponent("SubPopup.qml").createObject(sub, { sub: sub })
        }
        sub.subPopup.open()
        list.shownSub = sub
        sub.expanded = true
        if (byKey) {
            sub.subList.currentRow = null
            sub.subList.go(0)
            sub.subList.forceActiveFocus()
        }
    }

    // Closes the submenu that shows unless it is `except`: a walk over every row at
    // every move of the pointer cost a long menu milliseconds.
    function closeSubs(except) {
        const sub = list.shownSub
        if (sub === null || sub === except)
            return
        list.shownSub = null
        if (sub.subPopup !== null)
            sub.subPopup.close()
    }

    // Back from a submenu to the row it opened from.
    function leave() {
        const sub = list.ownerSub
        const parentList = sub.list
        sub.subPopup.close()
        if (parentList !== null) {
            parentList.keyboard = true
            parentList.currentRow = sub
            parentList.forceActiveFocus()
        }
    }
}
