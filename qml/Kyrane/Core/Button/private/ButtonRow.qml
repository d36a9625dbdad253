import QtQuick

// The row of a button that shows more than its label: the spinner, the icon,
// the label, then the slot items. Made on first use; most buttons show only
// the label, which then sits alone in the content box.
Row {
    id: row

    // The KyButton this part belongs to.
    required property var button
    readonly property alias spinnerPlace: spinnerPlace
    readonly property alias iconPlace: iconPlace

    objectName: "button-row"
    anchors.centerIn: parent
    spacing: row.button.spacing

    // Guards adopt() against the box's change signals it causes itself.
    property bool adopting: false

    // Takes in what the content box holds besides the row: the label first,
    // then the slot items in their order.
    function adopt() {
        if (row.adopting)
            return
        row.adopting = true
        const box = row.parent
        const items = []
        for (let i = 0; i < box.children.length; ++i) {
            const item = box.children[i]
            if (item === row)
                continue
            if (item.objectName === "button-label")
                items.unshift(item)
            else
                items.push(item)
        }
        for (const item of items) {
            // A row places its items itself; centring on the box would fight it.
            if (item.anchors.centerIn === box)
                item.anchors.centerIn = undefined
            // Appended, not assigned: a binding on the item's parent stays, so an
            // item only passing through the box, such as the trigger area of a
            // popup in the slot on its way to the button, still moves on.
            row.data.push(item)
        }
        row.adopting = false
    }

    // The label and the slot items join the row's vertical centre unless they
    // chose their own. The two places centre themselves.
    onChildrenChanged: {
        if (!row.parent)
            return
        const unset = row.parent.anchors.verticalCenter
        for (let i = 2; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child.anchors.verticalCenter === unset)
                child.anchors.verticalCenter = row.verticalCenter
        }
    }

    // The content box sizes itself to the row, its first child once the label is in.
    Component.onCompleted: row.adopt()

    // Slot items added to the box later.
    Connections {
        target: row.parent
        function onChildrenChanged() { row.adopt() }
    }

    // Places kept in front of the label for the spinner and the icon, which
    // are made on first use; each place follows what it holds.
    Item {
        id: spinnerPlace
        visible: false
    }
    Item {
        id: iconPlace
        visible: false
    }
}
