pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import "private"
import "private/PanelFit.js" as PanelFit

// A one-axis split container: panels and nested groups side by side or stacked,
// sized from their bases within their bounds, with a grip between neighbours.
Item {
    id: control

    readonly property bool panelMember: true
    property string panelId: ""
    property string orientation: "horizontal"
    readonly property bool horizontal: control.orientation !== "vertical"
    property real gripSize: Foundation.spacing3xsmall
    property bool resizeHandleVisible: true
    property bool resizable: true
    property bool disabled: false
    default property alias content: slot.data
    property var owner: null
    property real size: 0
    property real preferredSize: 0
    property real minimumSize: 80
    property real maximumSize: 0
    property bool custom: false
    property real basisSize: 0
    readonly property bool docked: true
    readonly property real stripExtent: 0
    // Kept by the slot as members come and go, and made when read.
    readonly property alias panels: slot.members
    // Read again at every layout: a member's own visibility changes without a
    // signal while the page the group is on is hidden. Held while a layout or a
    // restore writes the members' sizes one by one, so it is read once at the end.
    readonly property alias sizes: slot.sizes
    readonly property real mainExtent: control.horizontal ? control.width : control.height
    property var inlineMembers: []
    property rect contentRect: Qt.rect(0, 0, control.width, control.height)
    property bool ready: false
    property bool layingOut: false
    property bool restoring: false
    property string lastLayout: ""
    property var dragSession: null

    signal resized(var sizes)
    signal layoutChanged(var detail)
    signal resizeStarted(var detail)
    signal resizing(var detail)
    signal resizeFinished(var detail)

    implicitWidth: 480
    implicitHeight: 240

    function isHorizontal() {
        return control.horizontal
    }

    function isDocked(m) {
        return m.pinned === undefined || (m.pinned === true && m.collapsed !== true)
    }

    // A member hidden by an ancestor (the group's page switched away) keeps its
    // place: only a member's own visibility takes it out of the layout.
    function members() {
        return control.panels.filter(m => ShownArea.ownVisible(m))
    }

    function adopt() {
        const list = control.panels
        for (const m of list) {
            if (m.owner !== control)
                m.owner = control
        }
        internal.follow(list)
        internal.membersMoved()
    }

    function crossStrip(m) {
        if (control.isDocked(m) || m.direction === undefined)
            return false
        return control.horizontal ? (m.direction === "top" || m.direction === "bottom")
                                  : (m.direction === "left" || m.direction === "right")
    }

    function handleVisible(a, b) {
        return control.resizeHandleVisible && a.resizeHandleVisible !== false && b.resizeHandleVisible !== false
    }

    function low(m) {
        return Math.max(0, m.minimumSize)
    }

    function high(m) {
        return m.maximumSize > 0 ? Math.max(control.low(m), m.maximumSize) : Infinity
    }

    function gap() {
        return Math.max(0, control.gripSize)
    }

    // A host may handle a change of the group or of a member (a size, a place)
    // by removing the group: what is gone lays out and reports no more.
    function layout(reason) {
        if (!control.ready || control.layingOut)
            return
        const self = control
        control.layingOut = true
        const holding = internal.hold()
        const strips = []
        const inline = []
        for (const m of control.members())
            (control.crossStrip(m) ? strips : inline).push(m)
        let x = 0
        let y = 0
        let w = Math.max(0, control.width)
        let h = Math.max(0, control.height)
        for (const m of strips) {
            const e = m.stripExtent
            const square = m.collapsed === true
            if (m.direction === "top" || m.direction === "bottom") {
                control.setGeometry(m, x, m.direction === "top" ? y : y + h - e, square ? e : w, e)
                if (m.direction === "top")
                    y += e
                h = Math.max(0, h - e)
            } else {
                control.setGeometry(m, m.direction === "left" ? x : x + w - e, y, e, square ? e : h)
                if (m.direction === "left")
                    x += e
                w = Math.max(0, w - e)
            }
        }
        control.contentRect = Qt.rect(x, y, w, h)
        const dropped = control.dropParted(inline)
        let reserved = 0
        const flex = []
        for (let i = 0; i < inline.length; ++i) {
            if (control.isDocked(inline[i]))
                flex.push(inline[i])
            else
                reserved += inline[i].stripExtent
            if (i + 1 < inline.length && control.handleVisible(inline[i], inline[i + 1]))
                reserved += control.gap()
        }
        control.fit(flex, Math.max(0, (control.horizontal ? w : h) - reserved))
        if (!Lifetime.alive(self))
            return
        const focused = internal.focusedGrip()
        control.inlineMembers = inline
        if (!Lifetime.alive(self))
            return
        internal.refocus(focused)
        control.place()
        internal.release(holding)
        self.layingOut = false
        if (!Lifetime.alive(self))
            return
        control.notifyLayout(reason || "layout")
        if (dropped !== null && Lifetime.alive(self))
            control.finishDrag(dropped, true)
    }

    // A drag ends as cancelled where its grip goes: when its two members no longer
    // meet at it (one hidden, undocked or moved), which puts the pair back, and when
    // the grips change in number, which leaves the sizes as the layout
    // makes them. The pointer holds a grip that is gone or now parts other members,
    // and nothing else would ever end the drag.
    function dropParted(inline) {
        const drag = control.dragSession
        if (drag === null)
            return null
        const parted = inline[drag.at] !== drag.a || inline[drag.at + 1] !== drag.b
                       || !control.isDocked(drag.a) || !control.isDocked(drag.b)
        if (!parted && Math.max(0, inline.length - 1) === grips.count)
            return null
        control.dragSession = null
        if (parted)
            control.putBack(drag)
        return drag
    }

    function setGeometry(m, x, y, width, height) {
        m.x = x
        m.y = y
        m.width = width
        m.height = height
    }

    // Only the group's own members are sized: a host's list is read once, no longer than the
    // member list (a sparse one of a billion is none).
    function fit(given, available) {
        const list = OutsideData.list(given, control.panels.length)
        if (list === null)
            return
        const own = new Set(control.panels)
        const flex = list.filter(m => own.has(m))
        if (flex.length === 0)
            return
        const bases = flex.map(m => m.custom ? m.basisSize : Math.max(0, m.preferredSize))
        const result = PanelFit.fit(bases, flex.map(control.low), flex.map(control.high), available)
        for (let i = 0; i < flex.length; ++i)
            flex[i].size = result[i]
    }

    function place() {
        const rect = control.contentRect
        const list = control.inlineMembers
        let cursor = control.horizontal ? rect.x : rect.y
        for (let i = 0; i < list.length; ++i) {
            const m = list[i]
            const docked = control.isDocked(m)
            const e = docked ? m.size : m.stripExtent
            const square = !docked && m.collapsed === true
            if (control.horizontal)
                control.setGeometry(m, cursor, rect.y, e, square ? e : rect.height)
            else
                control.setGeometry(m, rect.x, cursor, square ? e : rect.width, e)
            cursor += e
            if (i + 1 < list.length && control.handleVisible(m, list[i + 1]))
                cursor += control.gap()
        }
    }

    function notifyLayout(reason) {
        const records = control.panels.map(m => ({
            id: m.panelId,
            size: m.size,
            visible: ShownArea.ownVisible(m),
            docked: control.isDocked(m),
            collapseDirection: m.direction === undefined ? "" : m.direction,
            x: m.x,
            y: m.y,
            width: m.width,
            height: m.height
        }))
        const text = JSON.stringify(records)
        if (text === control.lastLayout)
            return
        const self = control
        self.lastLayout = text
        if (Lifetime.alive(self))
            self.layoutChanged({ members: records, reason: reason })
    }

    function setSizes(values) {
        const previous = control.panels.map(m => m.size)
        const list = Array.isArray(values) ? values : []
        const targets = control.members().filter(control.isDocked)
        const self = control
        for (let i = 0; i < list.length && i < targets.length; ++i) {
            const value = OutsideData.number(list[i])
            if (Number.isFinite(value) && value >= 0) {
                targets[i].basisSize = value
                targets[i].custom = true
            }
        }
        if (!Lifetime.alive(self))
            return
        control.layout("api")
        if (Lifetime.alive(self))
            control.report(previous)
    }

    // A nested group hears of its new size through its own layout, not through `resized`.
    // The sizes before are read as numbers one by one: an entry with no finite one (a list
    // that holds itself, which the engine would turn into text without end) reports no change.
    function report(previous) {
        const before = OutsideData.list(previous)
        if (before === null)
            return
        let changed = false
        const list = control.panels
        const self = control
        for (let i = 0; i < list.length && Lifetime.alive(self); ++i) {
            const m = list[i]
            const was = typeof before[i] === "number" ? before[i] : OutsideData.number(before[i])
            if (!ShownArea.ownVisible(m) || !control.isDocked(m) || !Number.isFinite(was) || Math.abs(m.size - was) <= 0.001)
                continue
            changed = true
            if (typeof m.resized === "function" && typeof m.snapshot !== "function")
                m.resized(m.size)
        }
        if (changed && Lifetime.alive(self))
            self.resized(self.sizes.slice())
    }

    function snapshot() {
        return control.panels.map(m => {
            const entry = { id: m.panelId, size: m.size, visible: ShownArea.ownVisible(m) }
            if (m.pinned !== undefined)
                entry.pinned = m.pinned
            if (m.collapsed !== undefined)
                entry.collapsed = m.collapsed
            if (m.direction !== undefined)
                entry.collapseDirection = m.direction
            if (typeof m.snapshot === "function")
                entry.children = m.snapshot()
            return entry
        })
    }

    function memberById(id) {
        return control.panels.find(m => m.panelId === id) || null
    }

    // A host's snapshot is read once into plain data: a getter that throws or
    // answers differently on each read, a list that holds itself or one
    // nested past any layout refuses the whole snapshot.
    function canRestore(given) {
        const snapshot = OutsideData.plain(given)
        if (!Array.isArray(snapshot))
            return false
        const ids = new Set()
        for (const m of control.panels) {
            if (typeof m.panelId !== "string" || m.panelId === "" || ids.has(m.panelId))
                return false
            ids.add(m.panelId)
        }
        const seen = new Set()
        for (const entry of snapshot) {
            if (PanelFit.entryProblem(entry, seen) !== "")
                return false
            seen.add(entry.id)
            const m = control.memberById(entry.id)
            if (m && entry.children !== undefined && typeof m.canRestore === "function" && !m.canRestore(entry.children))
                return false
        }
        return true
    }

    function restore(given, pendingChanges) {
        const snapshot = OutsideData.plain(given)
        if (!control.canRestore(snapshot))
            return false
        const changes = Array.isArray(pendingChanges) ? pendingChanges : []
        const before = control.panels.map(m => ({ pinned: m.pinned, collapsed: m.collapsed }))
        const self = control
        self.restoring = true
        self.layingOut = true
        for (const entry of snapshot) {
            if (!Lifetime.alive(self))
                return true
            const m = control.memberById(entry.id)
            if (!m)
                continue
            if (typeof entry.size === "number" && Number.isFinite(entry.size) && entry.size >= 0) {
                m.basisSize = entry.size
                m.size = entry.size
                m.custom = true
            }
            if (entry.collapseDirection !== undefined && m.collapseDirection !== undefined)
                m.collapseDirection = entry.collapseDirection
            if (entry.pinned !== undefined && m.pinned !== undefined)
                m.pinned = entry.pinned
            if (entry.collapsed !== undefined && m.collapsed !== undefined)
                m.collapsed = entry.collapsed
            if (entry.visible !== undefined)
                m.visible = entry.visible
            if (entry.children !== undefined && typeof m.restore === "function")
                m.restore(entry.children, changes)
        }
        self.layingOut = false
        if (!Lifetime.alive(self))
            return true
        control.layout("restore")
        self.restoring = false
        if (!Lifetime.alive(self))
            return true
        control.panels.forEach((m, i) => {
            if (typeof m.emitStateChange !== "function")
                return
            if (m.pinned !== before[i].pinned)
                changes.push({ panel: m, kind: "pin", previous: before[i].pinned })
            if (m.collapsed !== before[i].collapsed)
                changes.push({ panel: m, kind: "collapse", previous: before[i].collapsed })
        })
        if (!Array.isArray(pendingChanges)) {
            for (const record of changes) {
                if (Lifetime.alive(self) && Lifetime.alive(record.panel))
                    record.panel.emitStateChange(record.kind, "api", record.previous)
            }
        }
        return true
    }

    // Grips and resizing.

    function canResize(a, b) {
        return !!a && !!b && control.isDocked(a) && control.isDocked(b) && a.resizable !== false && b.resizable !== false
    }

    function bounds(a, b, startA, startB) {
        return PanelFit.bounds(control.low(a), control.high(a), control.low(b), control.high(b), startA, startB)
    }

    function moveBetween(a, b, startA, startB, delta) {
        const range = control.bounds(a, b, startA, startB)
        if (range.min > range.max)
            return false
        const d = Math.max(range.min, Math.min(range.max, delta))
        if (!Number.isFinite(d) || (Math.abs(a.size - (startA + d)) <= 0.001 && Math.abs(b.size - (startB - d)) <= 0.001))
            return false
        const self = control
        a.size = startA + d
        b.size = startB - d
        a.basisSize = a.size
        b.basisSize = b.size
        a.custom = true
        b.custom = true
        if (!Lifetime.alive(self))
            return true
        control.place()
        if (Lifetime.alive(self))
            control.notifyLayout("resize")
        return true
    }

    function detail(a, b, source) {
        return { beforeId: a.panelId, afterId: b.panelId, orientation: control.orientation, source: source,
                 sizes: control.sizes.slice() }
    }

    function step(index, delta, source) {
        // Only a number names a grip: any other value would be turned into a key.
        if (typeof index !== "number")
            return
        const a = control.inlineMembers[index]
        const b = control.inlineMembers[index + 1]
        if (control.disabled || !control.resizable || !control.canResize(a, b))
            return
        const previous = control.panels.map(m => m.size)
        const startSizes = control.sizes.slice()
        const range = control.bounds(a, b, a.size, b.size)
        const d = Math.max(range.min, Math.min(range.max, OutsideData.number(delta)))
        if (!Number.isFinite(d) || Math.abs(d) < 0.001 || range.min > range.max)
            return
        const fields = control.detail(a, b, source === undefined || source === null || source === "" ? "api" : source)
        const self = control
        control.resizeStarted(Object.assign({}, fields, { startSizes: startSizes }))
        if (!Lifetime.alive(self))
            return
        control.moveBetween(a, b, a.size, b.size, d)
        if (!Lifetime.alive(self))
            return
        control.resizing(Object.assign({}, fields, { sizes: control.sizes.slice(), previousSizes: startSizes }))
        if (!Lifetime.alive(self))
            return
        control.report(previous)
        if (Lifetime.alive(self))
            self.resizeFinished(Object.assign({}, fields, { sizes: self.sizes.slice(), startSizes: startSizes,
                                                            changed: true, cancelled: false }))
    }

    function beginDrag(a, b) {
        if (!control.canResize(a, b))
            return
        const self = control
        const session = {
            a: a, b: b, at: control.inlineMembers.indexOf(a), startA: a.size, startB: b.size,
            basisA: a.basisSize, basisB: b.basisSize,
            customA: a.custom, customB: b.custom,
            previous: control.panels.map(m => m.size), startSizes: control.sizes.slice()
        }
        self.dragSession = session
        if (Lifetime.alive(self))
            self.resizeStarted(Object.assign(self.detail(a, b, "pointer"), { startSizes: session.startSizes }))
    }

    function dragBy(delta) {
        const drag = control.dragSession
        if (!drag)
            return
        const previous = control.sizes.slice()
        const self = control
        if (control.moveBetween(drag.a, drag.b, drag.startA, drag.startB, delta) && Lifetime.alive(self))
            self.resizing(Object.assign(self.detail(drag.a, drag.b, "pointer"), { previousSizes: previous }))
    }

    function endDrag(cancelled) {
        const drag = control.dragSession
        if (!drag)
            return
        const self = control
        self.dragSession = null
        if (cancelled && Lifetime.alive(self)) {
            control.putBack(drag)
            if (Lifetime.alive(self))
                control.place()
            if (Lifetime.alive(self))
                control.notifyLayout("cancel")
        }
        if (Lifetime.alive(self))
            control.finishDrag(drag, !!cancelled)
    }

    // The pair's sizes, bases and custom flags as the drag found them.
    function putBack(drag) {
        drag.a.size = drag.startA
        drag.b.size = drag.startB
        drag.a.basisSize = drag.basisA
        drag.b.basisSize = drag.basisB
        drag.a.custom = drag.customA
        drag.b.custom = drag.customB
    }

    function finishDrag(drag, cancelled) {
        const changed = JSON.stringify(control.sizes) !== JSON.stringify(drag.startSizes)
        const self = control
        if (!cancelled)
            control.report(drag.previous)
        if (Lifetime.alive(self))
            self.resizeFinished(Object.assign(self.detail(drag.a, drag.b, "pointer"),
                                              { startSizes: drag.startSizes, changed: changed, cancelled: cancelled }))
    }

    // Only a whole number names a grip: any other value would be turned into one.
    function gripAt(index) {
        return Number.isInteger(index) ? grips.itemAt(index) : null
    }

    onWidthChanged: control.layout("container")
    onHeightChanged: control.layout("container")
    // Laid out from `horizontal`, not `orientation`: a handler of the word can run before the binding made from it.
    onHorizontalChanged: control.layout("orientation")
    onGripSizeChanged: control.layout("grip")
    onResizeHandleVisibleChanged: control.layout("visibility")
    Component.onCompleted: {
        control.ready = true
        control.adopt()
        internal.membersLaidOut = true
    }
    Component.onDestruction: {
        control.ready = false
        internal.follow([])
    }
    onInlineMembersChanged: internal.matchGrips()

    QtObject {
        id: internal

        // The observers of the members, by member: one made as a member joins and
        // undone as it leaves or the group goes, so the group holds no callback on
        // an item it no longer lists (remade all for every change, the n members a
        // Repeater adds one by one would cost n squared observers).
        property var observed: null

        // Whether this call began holding `sizes`.
        function hold() {
            if (slot.holding)
                return false
            slot.holding = true
            return true
        }

        function release(began) {
            if (began)
                slot.holding = false
        }

        readonly property var reasons: ({
            dockedChanged: "state",
            visibleChanged: "visibility",
            minimumSizeChanged: "constraints",
            maximumSizeChanged: "constraints",
            preferredSizeChanged: "preferredSize",
            stripExtentChanged: "strip",
            collapseDirectionChanged: "direction",
            resizeHandleVisibleChanged: "visibility"
        })

        // A missing signal is simply not heard.
        function observe(m) {
            const handlers = Object.create(null)
            for (const name in internal.reasons) {
                const reason = internal.reasons[name]
                const signal = m[name]
                if (!signal || typeof signal.connect !== "function")
                    continue
                handlers[name] = name === "preferredSizeChanged"
                        ? function() { m.custom = false; control.layout(reason) }
                        : function() { control.layout(reason) }
                signal.connect(handlers[name])
            }
            return handlers
        }

        function forget(m, handlers) {
            for (const name in handlers) {
                const signal = m[name]
                if (signal && typeof signal.disconnect === "function")
                    signal.disconnect(handlers[name])
            }
        }

        // A member a Repeater is still making is heard from once it is made: its own
        // bindings settling would otherwise ask for layouts in the middle of them.
        function follow(list) {
            const before = internal.observed || new Map()
            const after = new Map()
            let unmade = false
            for (const m of list) {
                if (after.has(m))
                    continue
                if (before.has(m)) {
                    after.set(m, before.get(m))
                    before.delete(m)
                } else if (m.complete === false || (m.complete === undefined && m.ready === false)) {
                    unmade = true
                } else {
                    after.set(m, internal.observe(m))
                }
            }
            before.forEach(function(handlers, m) { internal.forget(m, handlers) })
            internal.observed = after
            if (unmade)
                internal.followMadeLater()
        }

        // A member that joins is adopted and heard from alone, one that leaves let go
        // alone: the others are as they were.
        function join(m) {
            if (m.owner !== control)
                m.owner = control
            if (internal.observed === null)
                internal.observed = new Map()
            if (internal.observed.has(m))
                return
            if (m.complete === false || (m.complete === undefined && m.ready === false))
                internal.followMadeLater()
            else
                internal.observed.set(m, internal.observe(m))
        }

        function leave(m) {
            const observed = internal.observed
            if (observed === null || !observed.has(m))
                return
            internal.forget(m, observed.get(m))
            observed.delete(m)
        }

        // Members a Repeater adds one by one are laid out once, at the end of the
        // turn: a layout for each would cost the square of their number.
        function membersMoved() {
            if (internal.membersLaidOut)
                internal.layoutMembersLater()
            else
                control.layout("members")
        }

        function followMadeLater() {
            if (internal.followLater)
                return
            internal.followLater = true
            Lifetime.later(control, internal.followMade)
        }

        property bool followLater: false
        property bool membersLaidOut: false
        property bool membersLater: false

        function layoutMembersLater() {
            if (internal.membersLater)
                return
            internal.membersLater = true
            Lifetime.later(control, internal.layoutMembers)
        }

        function layoutMembers() {
            internal.membersLater = false
            control.layout("members")
        }

        // The members made since: heard from now on, and laid out as they stand.
        function followMade() {
            internal.followLater = false
            if (!control.ready)
                return
            const heard = internal.observed ? internal.observed.size : 0
            internal.follow(control.panels)
            if (internal.observed.size !== heard)
                control.layout("members")
        }

        // One grip between each two neighbours, made and removed one by one: what else
        // the list holds (a host's text) makes none.
        function matchGrips() {
            const wanted = Math.max(0, OutsideData.length(control.inlineMembers, slot.count) - 1)
            if (gripSlots.count > wanted)
                gripSlots.remove(wanted, gripSlots.count - wanted)
            while (gripSlots.count < wanted)
                gripSlots.append({ slot: gripSlots.count })
        }

        // When the grips change in number, a focused one that went hands the focus to
        // the grip now at its place, or to the group.
        function focusedGrip() {
            for (let i = 0; i < grips.count; ++i) {
                const grip = grips.itemAt(i)
                if (grip !== null && grip.activeFocus)
                    return i
            }
            return -1
        }

        function refocus(index) {
            if (index < 0 || (grips.itemAt(index) !== null && grips.itemAt(index).activeFocus))
                return
            const grip = grips.itemAt(Math.min(index, grips.count - 1))
            if (grip !== null)
                grip.forceActiveFocus(Qt.OtherFocusReason)
            else
                control.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    PanelSlot {
        id: slot

        anchors.fill: parent
        member: "panelMember"
        onMemberJoined: m => internal.join(m)
        onMemberLeft: m => internal.leave(m)
        onMembersChanged: internal.membersMoved()
    }

    Repeater {
        id: grips

        model: ListModel {
            id: gripSlots
        }
        delegate: PanelGrip {
            group: control
        }
    }
}
