pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Templates
import "private" as Private
import "private/GroupLayout.js" as GroupLayout

Item {
    id: control

    default property alias content: slot.data
    property bool vertical: false
    property bool justified: false
    property string variant: "default"
    property string size: "medium"
    readonly property var buttons: internal.buttons

    // One pass, at once; the group calls it itself.
    function layout() {
        const shown = internal.shownButtons()
        const count = shown.length
        let offset = 0
        for (let i = 0; i < count; ++i) {
            const button = shown[i]
            // Assignments, not bindings: a button's own value lasts until the next pass.
            internal.write(button, "variant", control.variant)
            internal.write(button, "size", control.size)
            internal.write(button, "groupVertical", control.vertical)
            button.groupPosition = GroupLayout.positionName(i, count)
            button.x = control.vertical ? 0 : offset
            button.y = control.vertical ? offset : 0
            button.z = button.activeFocus ? 2 : 1
            // Read after the writes above: a new size has already resized the button.
            offset += (control.vertical ? button.height : button.width) - 1
        }
    }

    // Any number of requests within one turn of the event loop give one pass.
    function schedule() {
        // Gone once the group is being destroyed.
        if (typeof control.layout !== "function")
            return
        Lifetime.later(control, control.layout)
    }

    implicitWidth: control.vertical ? GroupLayout.largest(internal.shownExtents("implicitWidth"))
                                    : GroupLayout.overlappedLength(internal.shownExtents("implicitWidth"))
    implicitHeight: control.vertical ? GroupLayout.overlappedLength(internal.shownExtents("height"))
                                     : GroupLayout.largest(internal.shownExtents("height"))

    Accessible.role: Accessible.Grouping

    onVerticalChanged: internal.request()
    onJustifiedChanged: internal.request()
    onVariantChanged: internal.request()
    onSizeChanged: internal.request()
    onWidthChanged: {
        if (control.justified || control.vertical)
            internal.request()
    }
    // Items created later with the group as their parent join the slot like declared ones.
    onChildrenChanged: internal.adoptStrays()

    Component.onCompleted: {
        internal.ready = true
        internal.track()
        control.layout()
    }
    Component.onDestruction: {
        internal.ready = false
        internal.untrackAll()
    }

    Item {
        id: slot

        anchors.fill: parent
        onChildrenChanged: internal.recognise()
    }

    // A button rebuilt by its Repeater while it holds the focus hands it to its successor.
    ChildWatch {
        target: slot
        keepFocus: true
        focusKey: "text"
    }

    Component {
        id: memberComponent

        Private.GroupMember {
            onNeedsLayout: control.schedule()
        }
    }

    QtObject {
        id: internal

        property var buttons: []
        property bool ready: false
        property var members: []
        readonly property bool sizing: control.vertical || control.justified
        readonly property real sizedWidth: control.vertical
                                           ? control.width
                                           : GroupLayout.justifiedWidth(control.width, internal.shownButtons().length)

        function shownButtons() {
            return internal.buttons.filter(function(button) { return button && button.visible })
        }

        function shownExtents(name) {
            return internal.shownButtons().map(function(button) { return button[name] })
        }

        function write(button, name, value) {
            if (name in button)
                button[name] = value
        }

        function request() {
            if (internal.ready)
                control.schedule()
        }

        // Not a binding: it would depend on every groupPosition, which each pass
        // writes, and re-derive the list after every pass.
        function recognise() {
            const found = []
            for (let i = 0; i < slot.children.length; ++i) {
                if (GroupLayout.isButton(slot.children[i]))
                    found.push(slot.children[i])
            }
            const same = found.length === internal.buttons.length
                         && found.every(function(button, i) { return button === internal.buttons[i] })
            if (same)
                return
            internal.buttons = found
            if (!internal.ready)
                return
            internal.track()
            control.schedule()
        }

        function adoptStrays() {
            const strays = []
            for (let i = 0; i < control.children.length; ++i) {
                if (control.children[i] !== slot)
                    strays.push(control.children[i])
            }
            for (const item of strays)
                item.parent = slot
        }

        // Wires each button once and lets go of the ones that left.
        function track() {
            const kept = []
            for (const member of internal.members) {
                if (member.button && internal.buttons.indexOf(member.button) >= 0)
                    kept.push(member)
                else
                    member.release(true)
            }
            for (const button of internal.buttons) {
                if (!kept.some(function(member) { return member.button === button }))
                    kept.push(internal.adopt(button))
            }
            internal.members = kept
        }

        function adopt(button) {
            const member = memberComponent.createObject(control, {
                button: button,
                sizing: Qt.binding(function() { return internal.sizing }),
                sizedWidth: Qt.binding(function() { return internal.sizedWidth })
            })
            return member
        }

        function untrackAll() {
            for (const member of internal.members)
                member.release(false)
            internal.members = []
        }
    }
}
