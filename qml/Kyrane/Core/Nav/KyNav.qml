import QtQuick
import Kyrane.Core.Theme.impl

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

    implicitWidth: Math.max(240, column.implicitWidth)
    implicitHeight: column.implicitHeight

    // Silent, like an assignment.
    function setActive(value) {
        control.activeValue = value === undefined || value === null ? "" : String(value)
    }

    function __choose(value) {
        if (control.disabled)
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

    // Moves the focus from `row` by `step` entries; ±Infinity goes to the ends.
    function __step(row, step) {
        const list = control.__focusables()
        if (list.length === 0)
            return
        const from = list.indexOf(row)
        const to = Math.max(0, Math.min(list.length - 1, from < 0 ? 0 : from + step))
        list[to].forceActiveFocus(Qt.TabFocusReason)
    }

    Column {
        id: column

        width: control.width
    }

    // Every entry, declared or added later by a Repeater, takes its nav and depth
    // from the column it stands in as it is made.
    ChildWatch {
        assign: ({ nav: control, depth: 0, nested: false })
        target: column
    }
}
