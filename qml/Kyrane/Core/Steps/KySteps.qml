import QtQuick
import Kyrane.Core.Templates
import "private/StepRules.js" as StepRules

// A process as numbered steps. The container numbers its steps, derives their
// state from `current`, hands them its settings and lays them out, at once on
// completion and afterwards once per event-loop turn; it never moves `current`.
Item {
    id: control

    default property alias content: slot.data
    property int current: 0
    property bool clickable: false
    property bool complete: false
    property string type: "horizontal"
    property string size: "medium"
    property int startIndex: 0
    // Kept by the slot as children come and go, not bound: a binding would also
    // follow every step's status.
    readonly property alias items: slot.members
    readonly property bool vertical: control.type === "vertical"
    readonly property int clampedCurrent: StepRules.clamp(control.current, control.startIndex, slot.count)
    property var wired: []
    // The `wired` list the slot's set of wired steps was last made from.
    property var __wiredSynced: null

    signal selected(int index)

    implicitWidth: control.vertical ? slot.contentWidth : Math.max(320, slot.contentWidth)
    implicitHeight: slot.contentHeight

    property bool __complete: false
    onItemsChanged: control.__request()
    onCurrentChanged: control.__request()
    onClickableChanged: control.__request()
    onCompleteChanged: control.__request()
    onTypeChanged: control.__request()
    onSizeChanged: control.__request()
    onStartIndexChanged: control.__request()
    onWidthChanged: control.__request()
    Component.onCompleted: {
        control.__complete = true
        control.layout()
    }

    function __request() {
        if (control.__complete)
            control.schedule()
    }

    function schedule() {
        Lifetime.later(control, control.layout)
        // qmllint enable type
    }

    function layout() {
        const steps = control.items
        const n = steps.length
        const share = control.vertical ? 0 : control.width / Math.max(1, n)
        const current = control.clampedCurrent
        const parentStatus = control.complete ? "finish" : "none"
        let wired = null
        let offset = 0
        if (control.wired !== control.__wiredSynced) {
            slot.rewire(control.wired)
            control.__wiredSynced = control.wired
        }
        for (let i = 0; i < n; ++i) {
            const step = steps[i]
            step.index = control.startIndex + i
            step.current = current
            step.size = control.size
            step.lastStep = i === n - 1
            step.clickable = control.clickable
            step.type = control.type
            step.parentStatus = parentStatus
            if (control.vertical) {
                step.x = 0
                step.y = offset
                step.width = step.implicitWidth
                offset += step.implicitHeight
            } else {
                step.x = offset
                step.y = 0
                step.width = share
                offset += share
            }
            // Looked up in the slot's set: a scan of `wired` per step costs the square of the count.
            if (!slot.wire(step))
                continue
            if (wired === null)
                wired = control.wired.filter(StepRules.alive)
            wired.push(step)
            step.selected.connect(control.selected)
            step.implicitWidthChanged.connect(control.schedule)
            step.implicitHeightChanged.connect(control.schedule)
        }
        if (wired !== null) {
            control.__wiredSynced = wired
            control.wired = wired
        }
    }

    MemberSlot {
        id: slot

        anchors.fill: parent
        member: "currentStatus"
        measured: true
    }

    // Steps made with the container itself as their parent join the others.
    ChildWatch {
        target: slot
        strays: control
        strayMember: "currentStatus"
    }
}
