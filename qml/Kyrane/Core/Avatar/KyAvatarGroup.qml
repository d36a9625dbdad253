import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

Item {
    id: control

    default property alias content: slot.data
    property string variant: "stack"
    property string size: "medium"
    property bool clickable: false
    property int maxCount: 0
    property var wired: []
    property Item _more: null
    // The `wired` list the slot's set of wired members was last made from, and
    // whether this group made it (and so may add to it in place).
    property var __wiredSynced: null
    property bool __wiredOwn: false

    // Kept by the slot as members come and go: a binding over every child costs
    // the square of the count when a Repeater adds many.
    readonly property alias avatars: slot.members
    readonly property alias shownCount: slot.shownCount
    readonly property alias remaining: slot.remaining
    readonly property real diameter: {
        var size = control.size
        return size === "small" ? Foundation.componentSmall
             : size === "large" ? Foundation.componentLarge
             : Foundation.componentMedium
    }
    readonly property real step: control.stepFor(control.size, control.variant)

    signal selected(var detail)

    function stepFor(size, variant) {
        var grid = variant === "grid"
        if (size === "small")
            return grid ? Foundation.componentSmall + Foundation.spacing4xsmall : 20
        if (size === "large")
            return grid ? Foundation.componentLarge + Foundation.spacing2xsmall : 32
        return grid ? Foundation.componentMedium + Foundation.spacing3xsmall : 26
    }

    function shownOf(count) {
        return control.maxCount > 0 ? Math.min(control.maxCount, count) : count
    }

    // A member known only by its initials has none of these: they read as empty.
    function detailOf(member) {
        if (member === null || typeof member !== "object")
            return { letter: "", text: "", icon: "", image: "" }
        return {
            letter: member.letter ?? "",
            text: member.text ?? "",
            icon: String(member.icon ?? ""),
            image: String(member.image ?? "")
        }
    }

    // The "+n" disc is made the first time members overflow.
    function _makeMore() {
        if (control._more === null && slot.remainingCount > 0)
            control._more = Qt.createComponent("private/AvatarGroupMore.qml").createObject(control, { group: control })
    }

    // A member is any item with a string `initials`: it is written only the members it has.
    function layout() {
        slot.layout()
    }

    // A member met by a layout is connected once, however often it is met.
    function __wire(member) {
        if (control.wired !== control.__wiredSynced) {
            // Written by the host: its list is what is wired; anything else than a list counts as empty.
            slot.rewire(Array.isArray(control.wired) ? control.wired : [])
            control.__wiredSynced = control.wired
            control.__wiredOwn = false
        }
        if (!slot.wire(member))
            return
        if (control.__wiredOwn) {
            control.wired.push(member)
            control.wiredChanged()
        } else {
            const list = (Array.isArray(control.wired) ? control.wired : []).concat([member])
            control.__wiredSynced = list
            control.__wiredOwn = true
            control.wired = list
        }
        if (member.selected && typeof member.selected.connect === "function") {
            // Dropped first: a member left out of a replaced `wired` is still relayed once.
            member.selected.disconnect(control.selected)
            member.selected.connect(control.selected)
        }
    }

    implicitWidth: slot.count === 0 ? 0
                 : control.diameter + (slot.shownCount - 1 + (slot.remainingCount > 0 ? 1 : 0)) * control.step
    implicitHeight: control.diameter

    onRemainingChanged: control._makeMore()
    Component.onCompleted: {
        control.layout()
        control._makeMore()
    }

    // Lays the members out at once, not on the next turn, as they and the settings
    // change: hosts read positions right after a change.
    MemberSlot {
        id: slot

        anchors.fill: parent
        member: "initials"
        arranged: true
        step: control.step
        size: control.size
        clickable: control.clickable
        maxCount: control.maxCount
        onMet: member => control.__wire(member)
    }

    // Members made with the group itself as their parent join the others.
    ChildWatch {
        target: slot
        strays: control
        strayMember: "initials"
    }
}
