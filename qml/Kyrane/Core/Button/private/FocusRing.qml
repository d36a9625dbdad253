import QtQuick
import Kyrane.Core.Theme

// The ring in the 1-px band outside the button's border: square where the
// background is square, one pixel rounder elsewhere.
CornerShape {
    id: ring

    // The KyButton the ring belongs to.
    required property var button
    readonly property var box: ring.button.background
    readonly property real offset: Theme.px(Foundation.borderSmall)
    // The one radius of a rectangle ring, beside the four corners.
    readonly property real radius: ring.box.radius + 1

    objectName: "button-focus-ring"
    parent: ring.box
    visible: ring.button.visualState === "focus"
    x: -ring.offset
    y: -ring.offset
    width: ring.box.width + 2 * ring.offset
    height: ring.box.height + 2 * ring.offset
    topLeftRadius: ring.box.topLeftRadius > 0 ? ring.box.topLeftRadius + 1 : 0
    topRightRadius: ring.box.topRightRadius > 0 ? ring.box.topRightRadius + 1 : 0
    bottomLeftRadius: ring.box.bottomLeftRadius > 0 ? ring.box.bottomLeftRadius + 1 : 0
    bottomRightRadius: ring.box.bottomRightRadius > 0 ? ring.box.bottomRightRadius + 1 : 0
    strokeColor: ring.button.outlineColor
    strokeWidth: ring.offset
}
