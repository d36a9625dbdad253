import QtQuick
import Kyrane.Core.Templates

// The path to the current page: the items declared inside stand in one row,
// each followed by a separator but the last. The host decides where a pick goes.
// The items, their separators, the last one's flag and the connections are the
// row's watch (CrumbWatch), updated as each item arrives or leaves.
Item {
    id: control

    default property alias content: row.data
    property alias separator: crumbs.separator
    readonly property alias items: crumbs.items
    readonly property alias wired: crumbs.wired

    signal selected(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: 22

    Accessible.role: Accessible.List
    Accessible.name: "Breadcrumb"

    function apply() {
        crumbs.apply()
    }

    Row {
        id: row

        objectName: "breadcrumb-row"
        height: control.height
    }

    CrumbWatch {
        id: crumbs

        target: row
        onSelected: (index) => control.selected(index)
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
