import QtQuick
import "GroupLayout.js" as GroupLayout

// What a button group keeps on each of its buttons: the width binding of
// vertical and justified groups, and the watch that reports the changes that
// call for a new layout pass.
QtObject {
    id: member

    required property Item button
    property bool sizing: false
    property real sizedWidth: 0

    signal needsLayout()

    readonly property Binding widthBinding: Binding {
        target: member.button
        property: "width"
        when: member.sizing
        value: member.sizedWidth
        restoreMode: Binding.RestoreBindingOrValue
    }

    readonly property Connections watch: Connections {
        target: member.button

        function onWidthChanged() { member.needsLayout() }
        function onHeightChanged() { member.needsLayout() }
        function onVisibleChanged() { member.needsLayout() }
        function onActiveFocusChanged() { member.needsLayout() }
    }

    // A button that leaves the group gets its own width and round corners back;
    // one that is being destroyed (its members already gone) is left alone.
    function release(restore) {
        member.watch.enabled = false
        if (restore && GroupLayout.isButton(member.button)) {
            member.widthBinding.when = false
            member.button.groupPosition = ""
            if ("groupVertical" in member.button)
                member.button.groupVertical = false
        }
        member.destroy()
    }
}
