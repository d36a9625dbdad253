import QtQuick
import Kyrane.Core.Theme

// The opening body of a section, made the first time it opens: a clip over the
// padded content, which it takes in, with its background and the line under the header.
Item {
    id: clip

    required property var panel
    required property Item body
    // What is declared in the section, laid out at the body's width.
    property real contentHeight

    objectName: "collapse-body"
    y: clip.panel.headerHeight
    width: clip.panel.width
    // 0 closed, 1 open, eased by the section's motion once it has one.
    height: Math.round((clip.panel.__motion !== null ? clip.panel.__motion.openness : clip.panel.active ? 1 : 0)
                       * (clip.contentHeight + 2 * clip.panel.bodyPadding))
    visible: clip.height > 0
    clip: true

    Component.onCompleted: {
        clip.contentHeight = Qt.binding(() => clip.body.childrenRect.height)
        clip.body.parent = clip
        clip.body.x = Qt.binding(() => clip.panel.bodyPadding)
        clip.body.y = Qt.binding(() => clip.panel.bodyPadding)
        clip.body.visible = true
    }

    Rectangle {
        anchors.fill: parent
        visible: clip.panel.look !== "ghost"
        color: clip.panel.look === "borderless" ? Theme.collapse.borderlessBodyBackgroundEnabled
                                                : Theme.collapse.defaultBodyBackgroundEnabled
    }

    // Over the section's own items, as the line above it is.
    readonly property Rectangle line: Rectangle {
        parent: clip.panel
        visible: clip.panel.look === "default" && clip.visible
        y: clip.panel.headerHeight
        width: clip.panel.width
        height: Theme.px(Foundation.borderSmall)
        color: Theme.collapse.defaultHeaderBorderEnabled
    }
}
