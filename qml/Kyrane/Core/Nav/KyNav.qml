import QtQuick
import Kyrane.Core.Templates

// A vertical navigation list: rows, branches and groups declared inside it, in
// order. The nav writes `nav`, `depth` and `nested` into every entry, keeps the
// active value, and moves the focus over the rows and branch headers with the arrows.
Item {
    id: control

    property string activeValue: ""
    property bool disabled: false

    default property alias contentData: column.data

    // For a row clicked or activated by key, after `activeValue` holds the value,
    // and for a branch opened or closed by the user or its methods.
    signal selected(string value)

    // The row under the pointer, and the row or header that last took the focus.
    property Item __hoveredRow: null
    property Item __focusRow: null
    // The row lit as hovered: only it and the next one hear of a move, not every row.
    property Item __litRow: null

    on__HoveredRowChanged: {
        if (control.__litRow !== null)
            control.__litRow.__lit = false
        control.__litRow = control.__hoveredRow
        if (control.__litRow !== null)
            control.__litRow.__lit = true
    }

    implicitWidth: Math.max(240, column.implicitWidth)
    implicitHeight: column.implicitHeight

    Keys.onPressed: (event) => control.__key(event)

    // Silent, like an assignment.
    // A value with no text changes nothing.
    function setActive(value) {
        const text = value === undefined || value === null ? "" : OutsideData.text(value)
        if (text !== undefined)
            control.activeValue = text
    }

    // A row's value is text; whatever else reaches here changes nothing.
    function __choose(value) {
        if (control.disabled || typeof value !== "string")
            return
        control.activeValue = value
        control.selected(value)
    }

    // Every enabled row and branch header that is shown, in order.
    function __focusables() {
        const list = []
        const walk = (children) => {
            for (let i = 0; i < children.length; ++i) {
                const entry = children[i]
                if (!entry.visible && control.visible)
                    continue
                if (entry.navItem === true) {
                    if (!entry.inert)
                        list.push(entry)
                } else if (entry.navSub === true) {
                    if (!entry.__header.inert)
                        list.push(entry.__header)
                    if (entry.open)
                        walk(entry.__rows.children)
                } else if (entry.navGroup === true) {
                    walk(entry.__rows.children)
                }
            }
        }
        walk(column.children)
        return list
    }

    // The enabled row or branch header under a point of the nav, or null.
    function __rowAt(x, y) {
        let item = column
        let at = control.mapToItem(column, x, y)
        for (;;) {
            const child = item.childAt(at.x, at.y)
            if (child === null)
                return null
            if (child.navItem === true || child.objectName === "nav-branch-header")
                return child.inert ? null : child
            at = child.mapFromItem(item, at.x, at.y)
            item = child
        }
    }

    // A branch closed while one of its rows holds the focus hands it to its own
    // header: a hidden row would keep the focus and take the keys.
    function __branchClosed(sub) {
        const row = control.__focusRow
        if (row === null || !row.activeFocus)
            return
        for (let item = row.parent; item !== null; item = item.parent) {
            if (item === sub.__rows) {
                sub.__header.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    // A branch that opens or closes moves the entries below it at once, not at the
    // next frame's layout, so that the pointer finds the rows where they show.
    function __relayout(entry) {
        for (let item = entry.parent; item !== null && item !== control; item = item.parent) {
            if (typeof item.forceLayout === "function")
                item.forceLayout()
        }
    }

    // The keys of the focused row or branch header.
    function __key(event) {
        const row = control.__focusRow
        if (row === null || !row.activeFocus)
            return
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            control.__step(row, event.key === Qt.Key_Up ? -1 : 1)
        } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            control.__step(row, event.key === Qt.Key_Home ? -Infinity : Infinity)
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

    // Moves the focus from `row` by `step` entries; ±Infinity goes to the ends.
    function __step(row, step) {
        const list = control.__focusables()
        if (list.length === 0)
            return
        const from = list.indexOf(row)
        const to = Math.max(0, Math.min(list.length - 1, from < 0 ? 0 : from + step))
        list[to].forceActiveFocus(Qt.TabFocusReason)
    }

    // One pointer for every row and branch header, under them: they take no presses
    // or hover of their own.
    MouseArea {
        id: pointer

        // Rows that overflow a nav given a lower height are still under it.
        width: control.width
        height: Math.max(control.height, column.height)
        hoverEnabled: true
        // A row that turned inert under a resting pointer shows the arrow.
        readonly property var hoveredEntry: control.__hoveredRow

        cursorShape: pointer.hoveredEntry !== null && !pointer.hoveredEntry.inert ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPositionChanged: (mouse) => control.__hoveredRow = control.__rowAt(mouse.x, mouse.y)
        onEntered: control.__hoveredRow = control.__rowAt(pointer.mouseX, pointer.mouseY)
        onExited: control.__hoveredRow = null
        onClicked: (mouse) => {
            const row = control.__rowAt(mouse.x, mouse.y)
            if (row !== null)
                row.activated()
        }
    }

    Column {
        id: column

        width: control.width
    }

    // Every entry, declared, added later by a Repeater or made with the nav as its
    // parent, takes its nav and depth from the column it stands in as it is made;
    // a rebuilt entry that held the focus hands it to its successor.
    ChildWatch {
        assign: ({ nav: control, depth: 0, nested: false })
        target: column
        strays: control
        keepFocus: true
        focusKey: "value"
        focusMember: "__header"
    }
}
