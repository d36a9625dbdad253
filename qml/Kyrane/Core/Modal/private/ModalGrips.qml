pragma ComponentBehavior: Bound
import QtQuick
import "ModalGeometry.js" as Geometry

// The eight resize grips over the modal's window, shown for the "modal" variant
// while it is not maximised.
Item {
    id: grips

    required property var owner

    anchors.fill: parent
    visible: grips.owner.isModal && !grips.owner.maximized

    Grip { modal: grips.owner; dx: 0; dy: -1 }
    Grip { modal: grips.owner; dx: 0; dy: 1 }
    Grip { modal: grips.owner; dx: -1; dy: 0 }
    Grip { modal: grips.owner; dx: 1; dy: 0 }
    Grip { modal: grips.owner; dx: -1; dy: -1 }
    Grip { modal: grips.owner; dx: 1; dy: -1 }
    Grip { modal: grips.owner; dx: -1; dy: 1 }
    Grip { modal: grips.owner; dx: 1; dy: 1 }

    // An edge strip 8 px thick, 15 px short of each corner, or a 15 px corner
    // square reaching 5 px past it; each move is computed from the snapshot.
    component Grip: Item {
        id: grip

        required property var modal
        required property int dx
        required property int dy
        readonly property bool corner: grip.dx !== 0 && grip.dy !== 0
        readonly property real frameWidth: grip.parent ? grip.parent.width : 0
        readonly property real frameHeight: grip.parent ? grip.parent.height : 0

        objectName: "grip" + grip.dx + "," + grip.dy
        x: grip.dx === 0 ? 15 : grip.dx < 0 ? (grip.corner ? -5 : -4) : grip.frameWidth - (grip.corner ? 10 : 4)
        y: grip.dy === 0 ? 15 : grip.dy < 0 ? (grip.corner ? -5 : -4) : grip.frameHeight - (grip.corner ? 10 : 4)
        width: grip.corner ? 15 : grip.dx === 0 ? grip.frameWidth - 30 : 8
        height: grip.corner ? 15 : grip.dy === 0 ? grip.frameHeight - 30 : 8

        DragHandler {
            id: gripDrag

            property var start: ({})

            target: null
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            cursorShape: Geometry.cursorFor(grip.dx, grip.dy)
            onActiveChanged: {
                if (gripDrag.active) {
                    const m = grip.modal
                    gripDrag.start = { x: m.panelX, y: m.panelY, w: m.panelW, h: m.panelH }
                }
            }
            onCentroidChanged: {
                if (!gripDrag.active)
                    return
                const m = grip.modal
                const c = gripDrag.centroid
                const out = Geometry.resize(gripDrag.start, grip.dx, grip.dy,
                                            c.scenePosition.x - c.scenePressPosition.x,
                                            c.scenePosition.y - c.scenePressPosition.y, m.hideFooter)
                if (out.x !== undefined)
                    m.panelX = out.x
                if (out.w !== undefined)
                    m.panelW = out.w
                if (out.y !== undefined)
                    m.panelY = out.y
                if (out.h !== undefined)
                    m.panelH = out.h
            }
        }
    }
}
