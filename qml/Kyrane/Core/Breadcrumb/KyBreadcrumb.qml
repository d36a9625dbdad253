import QtQuick
import Kyrane.Core.Templates
import "private/CrumbRules.js" as CrumbRules

// The path to the current page: the items declared inside stand in one row,
// each followed by a separator but the last. The host decides where a pick goes.
Item {
    id: control

    default property alias content: row.data
    property string separator: "slash"
    readonly property var items: CrumbRules.itemsOf(row.children)
    property var wired: []

    signal selected(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: 22

    Accessible.role: Accessible.List
    Accessible.name: "Breadcrumb"

    // Applied once the declaration is complete, then on every change.
    property bool __complete: false
    onItemsChanged: {
        if (control.__complete)
            control.apply()
    }
    onSeparatorChanged: {
        if (control.__complete)
            control.apply()
    }
    Component.onCompleted: {
        control.__complete = true
        control.apply()
    }

    function apply() {
        const items = control.items
        let added = null
        for (let i = 0; i < items.length; ++i) {
            const item = items[i]
            item.parentSeparator = control.separator
            item.isLast = i === items.length - 1
            if (control.wired.indexOf(item) >= 0)
                continue
            // The index is looked up when the item emits; an item that has left
            // the breadcrumb reports nothing.
            item.selected.connect(function() {
                const at = control.items.indexOf(item)
                if (at >= 0)
                    control.selected(at)
            })
            added = (added || control.wired.slice()).concat([item])
        }
        if (added !== null)
            control.wired = added
    }

    Row {
        id: row

        objectName: "breadcrumb-row"
        height: control.height
    }

    // Items made with the breadcrumb itself as their parent join the row; an item
    // rebuilt by its Repeater while it holds the focus hands it to its successor.
    ChildWatch {
        target: row
        strays: control
        strayMember: "breadcrumbItem"
        keepFocus: true
        focusKey: "text"
    }
}
