import QtQuick

// What moves a shown triggered popup: its transforms and the bindings that put
// them on its item. Made by the popup's first opening, or once a motion is
// chosen: a popup that never opens and never moves pays for none of it.
QtObject {
    id: parts

    required property var owner
    readonly property var motion: parts.owner.__kyraneMotion

    readonly property Translate displacement: Translate {
        x: parts.motion.x
        y: parts.motion.y
    }
    readonly property Rotation flipHorizontal: Rotation {
        axis { x: 1; y: 0; z: 0 }
        origin.x: parts.owner.width / 2
        origin.y: parts.owner.height / 2
        angle: parts.motion.rotationX
    }
    readonly property Rotation flipVertical: Rotation {
        axis { x: 0; y: 1; z: 0 }
        origin.x: parts.owner.width / 2
        origin.y: parts.owner.height / 2
        angle: parts.motion.rotationY
    }
    readonly property Binding transformBinding: Binding {
        target: parts.owner.motionItem
        property: "transform"
        when: parts.owner.motionItem !== null
        value: transformList.items
    }
    readonly property Binding rotationBinding: Binding {
        target: parts.owner.motionItem
        property: "rotation"
        when: parts.owner.motionItem !== null
        value: parts.motion.rotation
    }
    // A plain array does not reach a list property through a Binding; a
    // declared list does. Declared after the Binding, so it goes after it too.
    readonly property QtObject transformList: QtObject {
        id: transformList

        readonly property list<QtObject> items: [parts.displacement, parts.flipHorizontal, parts.flipVertical]
    }
}
