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
    // The members of the last layout and the `wired` it wrote: a member found in
    // its old place among them was wired then, so a Repeater's member added or
    // removed costs no look-up through every other.
    property var __laid: []
    property var __wiredWritten: null
    // The settings of the last layout: a member left in its place under the same
    // ones is already where they put it.
    property var __laidWith: null

    readonly property var avatars: {
        var result = []
        var children = slot.children
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            // Members are known by their string `initials`, whatever their type.
            if (child && typeof child.initials === "string")
                result.push(child)
        }
        return result
    }
    readonly property int shownCount: control.shownOf(control.avatars.length)
    readonly property var remaining: control.avatars.slice(control.shownCount)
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
        if (control._more === null && control.remaining.length > 0)
            control._more = Qt.createComponent("private/AvatarGroupMore.qml").createObject(control, { group: control })
    }

    // Reads the settings afresh: a change handler may run before the bindings that follow it.
    // A member is any item with a string `initials`: it is written only the members it has.
    function layout() {
        var members = control.avatars
        var shown = control.shownOf(members.length)
        var step = control.stepFor(control.size, control.variant)
        // A host may have put something else than a list in `wired`: that counts as empty.
        var wired = Array.isArray(control.wired) ? control.wired : []
        var laid = control.wired === control.__wiredWritten ? control.__laid : []
        var before = control.__laidWith
        var settled = before !== null && before.size === control.size && before.clickable === control.clickable
                && before.step === step
        var at = 0
        for (var i = 0; i < members.length; ++i) {
            var member = members[i]
            if (settled && i < laid.length && laid[i] === member && (i < shown) === (i < before.shown)) {
                at = i + 1
                continue
            }
            if ("size" in member)
                member.size = control.size
            // Only ever switched on: a member's own `clickable` outlives a plain group.
            if (control.clickable && "clickable" in member)
                member.clickable = true
            member.visible = i < shown
            member.x = i * step
            member.y = 0
            member.z = i
            // In its old place, or past one that left.
            if (at < laid.length && laid[at] === member) {
                ++at
                continue
            }
            if (at + 1 < laid.length && laid[at + 1] === member) {
                at += 2
                continue
            }
            if (wired.indexOf(member) < 0) {
                wired = wired.concat([member])
                if (member.selected && typeof member.selected.connect === "function") {
                    // Dropped first: a member left out of a replaced `wired` is still relayed once.
                    member.selected.disconnect(control.selected)
                    member.selected.connect(control.selected)
                }
            }
        }
        if (wired !== control.wired)
            control.wired = wired
        control.__laid = members
        control.__wiredWritten = control.wired
        control.__laidWith = { size: control.size, clickable: control.clickable, step: step, shown: shown }
    }

    implicitWidth: control.avatars.length === 0 ? 0
                 : control.diameter + (control.shownCount - 1 + (control.remaining.length > 0 ? 1 : 0)) * control.step
    implicitHeight: control.diameter

    // At once, not on the next turn: hosts read positions right after a change.
    onAvatarsChanged: control.layout()
    onSizeChanged: control.layout()
    onClickableChanged: control.layout()
    onMaxCountChanged: control.layout()
    onStepChanged: control.layout()
    onRemainingChanged: control._makeMore()
    Component.onCompleted: {
        control.layout()
        control._makeMore()
    }

    Item {
        id: slot

        anchors.fill: parent
    }

    // Members made with the group itself as their parent join the others.
    ChildWatch {
        target: slot
        strays: control
        strayMember: "initials"
    }
}
