import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme

// The text area's scroll bar, made the first time its text overflows: most
// areas never do. Free-standing, bound to the viewport both ways.
T.ScrollBar {
    id: bar

    required property Flickable owner

    objectName: "scrollBar"
    x: bar.parent ? bar.parent.width - bar.width - 1 : 0
    y: bar.owner.y
    height: bar.owner.height
    implicitWidth: 6
    orientation: Qt.Vertical
    policy: T.ScrollBar.AsNeeded
    visible: bar.owner.contentHeight > bar.owner.height
    size: bar.owner.visibleArea.heightRatio
    position: bar.owner.visibleArea.yPosition
    active: bar.hovered || bar.pressed || bar.owner.moving
    // Only a drag moves the view; the view moves the bar through `position`.
    onPositionChanged: {
        if (bar.pressed)
            bar.owner.contentY = bar.position * bar.owner.contentHeight
    }

    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        color: Theme.semantic.borderBold
        opacity: 0.6
    }
}
