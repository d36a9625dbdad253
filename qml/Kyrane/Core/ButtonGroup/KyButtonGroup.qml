import QtQuick
import Kyrane.Core.Templates

// Joins the buttons declared inside it into one segmented control. Recognising
// them, their natural size, their widths in a column or a justified row and the
// layout pass are the slot's (GroupSlot); the members are aliases of it.
Item {
    id: control

    default property alias content: slot.data
    property alias vertical: slot.vertical
    property alias justified: slot.justified
    property alias variant: slot.variant
    property alias size: slot.size
    readonly property alias buttons: slot.buttons

    // One pass, at once; the group calls it itself.
    function layout() {
        slot.layout()
    }

    // Any number of requests within one turn of the event loop give one pass.
    function schedule() {
        // Gone once the group is being destroyed.
        if (typeof control.layout !== "function")
            return
        slot.schedule()
    }

    implicitWidth: slot.naturalWidth
    implicitHeight: slot.naturalHeight

    Accessible.role: Accessible.Grouping

    // Items created later with the group as their parent join the slot like declared ones.
    onChildrenChanged: {
        for (let i = control.children.length - 1; i >= 0; --i) {
            if (control.children[i] !== slot)
                control.children[i].parent = slot
        }
    }
    Component.onCompleted: slot.active = true
    Component.onDestruction: slot.active = false

    GroupSlot {
        id: slot

        anchors.fill: parent
    }

    // A button rebuilt by its Repeater while it holds the focus hands it to its successor.
    ChildWatch {
        target: slot
        keepFocus: true
        focusKey: "text"
    }
}
