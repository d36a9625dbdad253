import QtQuick
import Kyrane.Core.Theme

// The grip between two neighbours of a panel group: drawn in the gap `place` left,
// moved by a pointer drag or by keys; the group does the resizing.
Rectangle {
    id: grip

    required property int index
    required property var group
    readonly property var before: grip.group.inlineMembers[grip.index] || null
    readonly property var after: grip.group.inlineMembers[grip.index + 1] || null
    // A group torn down under a hidden page reads as a deleted object, every member
    // undefined, while its grips still hear the page's visibility: that is no grip to use.
    readonly property bool active: grip.visible && grip.group.resizable === true && grip.group.disabled === false
                                   && grip.group.canResize(grip.before, grip.after)
    readonly property var limits: grip.before && grip.after
                                  ? grip.group.bounds(grip.before, grip.after, grip.before.size, grip.after.size)
                                  : ({ min: 0, max: 0 })
    readonly property bool dragging: drag.active
    readonly property rect area: grip.group.contentRect

    visible: !!grip.before && !!grip.after && grip.group.handleVisible(grip.before, grip.after)
    z: 1
    x: grip.group.horizontal ? (grip.before ? grip.before.x + grip.before.width : grip.area.x) : grip.area.x
    y: grip.group.horizontal ? grip.area.y : (grip.before ? grip.before.y + grip.before.height : grip.area.y)
    width: grip.group.horizontal ? grip.group.gripSize : grip.area.width
    height: grip.group.horizontal ? grip.area.height : grip.group.gripSize
    color: !grip.active ? Theme.splitPanel.splitpanelBackgroundDisabled
         : hover.hovered || grip.dragging ? Theme.splitPanel.splitpanelBackgroundHover
         : Theme.splitPanel.splitpanelBackgroundEnabled
    // Dropped once the focus leaves: Qt refuses to clear it on the focused item.
    activeFocusOnTab: grip.active || grip.activeFocus

    Accessible.role: Accessible.Grip
    Accessible.name: qsTr("Resize %1 and %2").arg(grip.nameOf(grip.before)).arg(grip.nameOf(grip.after))
    Accessible.description: (grip.group.horizontal ? "horizontal" : "vertical")
                            + "; value " + String(grip.before ? grip.before.size : 0)
                            + "; min " + String(grip.before ? grip.before.size + grip.limits.min : 0)
                            + "; max " + String(grip.before ? grip.before.size + grip.limits.max : 0)

    function nameOf(member) {
        if (!member)
            return ""
        if (member.panelId)
            return member.panelId
        return member.title ? member.title : "panel"
    }

    Keys.onPressed: (event) => {
        const along = grip.group.horizontal ? [Qt.Key_Left, Qt.Key_Right] : [Qt.Key_Up, Qt.Key_Down]
        const shift = (event.modifiers & Qt.ShiftModifier) ? 10 : 1
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Right:
        case Qt.Key_Up:
        case Qt.Key_Down:
            event.accepted = true
            if (grip.active && along.indexOf(event.key) >= 0)
                grip.group.step(grip.index, (event.key === along[0] ? -8 : 8) * shift, "keyboard")
            break
        case Qt.Key_Home:
        case Qt.Key_End:
            if (!grip.active)
                return
            event.accepted = true
            grip.group.step(grip.index, event.key === Qt.Key_Home ? grip.limits.min : grip.limits.max, "keyboard")
            break
        case Qt.Key_Escape:
            event.accepted = true
            grip.group.endDrag(true)
            break
        default:
            event.accepted = false
        }
    }

    Rectangle {
        visible: grip.activeFocus
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: Theme.semantic.focusOutline
    }
    HoverHandler {
        id: hover

        enabled: grip.active
        cursorShape: grip.group.horizontal ? Qt.SplitHCursor : Qt.SplitVCursor
    }
    // In Qt 6.4 an ordinary release also reports `canceled` right after deactivating: commit on
    // deactivation when no button is held, so the trailing cancel finds no drag left.
    DragHandler {
        id: drag

        target: null
        enabled: grip.active
        onActiveChanged: {
            if (drag.active) {
                grip.forceActiveFocus(Qt.MouseFocusReason)
                grip.group.beginDrag(grip.before, grip.after)
            } else {
                grip.group.endDrag(drag.centroid.pressedButtons !== 0)
            }
        }
        onCentroidChanged: {
            if (!drag.active)
                return
            const point = drag.centroid
            grip.group.dragBy(grip.group.horizontal ? point.scenePosition.x - point.scenePressPosition.x
                                                    : point.scenePosition.y - point.scenePressPosition.y)
        }
        onCanceled: grip.group.endDrag(true)
    }
}
