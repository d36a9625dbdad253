import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Modeless
import KyraneTest.Common
import "../../qml/Kyrane/Core/Modeless/private/ModelessRules.js" as Rules

// The modeless window: status, phases, frame, drag and grips.
TestCase {
    id: testCase
    name: "Modeless"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Item {
        id: area
        width: 640
        height: 400
    }

    Component {
        id: windowComponent
        KyModeless { }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    function makeWindow(props, parentItem) {
        const w = createTemporaryObject(windowComponent, parentItem === undefined ? area : parentItem, props || {})
        verify(w)
        return w
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function test_duration_data() {
        return [
            { tag: "none is instant", animation: "none", speed: "slow", reduced: false, ms: 0 },
            { tag: "reduced motion", animation: "fade", speed: "slow", reduced: true, ms: 0 },
            { tag: "x-fast", animation: "fade", speed: "x-fast", reduced: false, ms: 100 },
            { tag: "fast", animation: "fade", speed: "fast", reduced: false, ms: 150 },
            { tag: "medium", animation: "fade", speed: "medium", reduced: false, ms: 250 },
            { tag: "slow", animation: "fade", speed: "slow", reduced: false, ms: 350 },
            { tag: "x-slow", animation: "fade", speed: "x-slow", reduced: false, ms: 500 },
            { tag: "case matters", animation: "fade", speed: "Fast", reduced: false, ms: 150 },
            { tag: "unknown name still timed", animation: "wobble", speed: "medium", reduced: false, ms: 250 },
        ]
    }

    function test_duration(data) {
        compare(Rules.duration(data.animation, data.speed, data.reduced), data.ms)
    }

    function test_headerLimits_data() {
        return [
            { tag: "edge", edge: true, parent: true, w: 260, h: 160, limits: { minX: 0, maxX: 380, minY: 0, maxY: 240 } },
            { tag: "edge minimised", edge: true, parent: true, w: 260, h: 44, limits: { minX: 0, maxX: 380, minY: 0, maxY: 356 } },
            { tag: "edge wider than parent", edge: true, parent: true, w: 700, h: 160, limits: { minX: 0, maxX: 0, minY: 0, maxY: 240 } },
            { tag: "edge without parent", edge: true, parent: false, w: 260, h: 160, limits: { minX: 0, maxX: 1e9, minY: 0, maxY: 1e9 } },
            { tag: "no edge", edge: false, parent: true, w: 260, h: 160, limits: { minX: -1e9, maxX: 1e9, minY: -1e9, maxY: 1e9 } },
        ]
    }

    function test_headerLimits(data) {
        compare(Rules.headerLimits(data.edge, data.parent, 640, 400, data.w, data.h), data.limits)
    }

    function test_gripArithmetic_data() {
        const far = 1e9
        return [
            { tag: "left grip floors at 0", start: { x: -100, y: 0, w: 300, h: 150 }, dx: -1, dy: 0, t: [1, 0],
              caps: [far, far], out: { x: 0, width: 200 } },
            { tag: "left grip stops at minWidth", start: { x: 100, y: 0, w: 300, h: 150 }, dx: -1, dy: 0, t: [250, 0],
              caps: [far, far], out: { x: 220, width: 180 } },
            { tag: "right grip capped by parent", start: { x: 400, y: 0, w: 200, h: 150 }, dx: 1, dy: 0, t: [100, 0],
              caps: [640, 400], out: { width: 240 } },
            { tag: "right grip cut below minWidth past the parent", start: { x: 540, y: 0, w: 200, h: 150 }, dx: 1, dy: 0, t: [1, 0],
              caps: [640, 400], out: { width: 100 } },
            { tag: "right grip collapses, never negative", start: { x: 700, y: 0, w: 200, h: 150 }, dx: 1, dy: 0, t: [1, 0],
              caps: [640, 400], out: { width: 0 } },
            { tag: "left grip collapses at the left edge", start: { x: -300, y: 0, w: 200, h: 150 }, dx: -1, dy: 0, t: [1, 0],
              caps: [far, far], out: { x: 0, width: 0 } },
            { tag: "top grip stops at minHeight", start: { x: 0, y: 50, w: 200, h: 150 }, dx: 0, dy: -1, t: [0, 200],
              caps: [far, far], out: { y: 156, height: 44 } },
            { tag: "top-right never writes x", start: { x: 10, y: 50, w: 200, h: 150 }, dx: 1, dy: -1, t: [20, -10],
              caps: [far, far], out: { width: 220, y: 40, height: 160 } },
            { tag: "bottom-left never writes y", start: { x: 50, y: 50, w: 200, h: 150 }, dx: -1, dy: 1, t: [-20, 10],
              caps: [far, far], out: { x: 30, width: 220, height: 160 } },
        ]
    }

    function test_gripArithmetic(data) {
        compare(Rules.resize(data.start, data.dx, data.dy, data.t[0], data.t[1], 180, 44,
                             data.caps[0], data.caps[1], data.start.x, data.start.y), data.out)
    }

    function test_clamp() {
        const w = makeWindow({ width: 300, x: 50, y: -20, edge: true })
        area.width = 200
        w.clamp()
        compare(Qt.point(w.x, w.y), Qt.point(0, 0))
        area.width = 640
        w.edge = false
        w.x = -30
        w.clamp()
        compare(w.x, -30, "nothing without edge")
    }

    function test_statusEvents_data() {
        return [
            { tag: "maximise from restore", start: "restore", act: w => w.setMaximum(), events: ["maximum"] },
            { tag: "maximise from minimum", start: "minimum", act: w => w.setMaximum(), events: ["maximum", "maximum"] },
            { tag: "maximise again", start: "maximum", act: w => w.setMaximum(), events: [] },
            { tag: "minimise from maximum", start: "maximum", act: w => w.setMinimum(), events: ["minimum", "minimum"] },
            { tag: "restore from restore", start: "restore", act: w => w.setRestore(), events: [] },
            { tag: "restore from maximum", start: "maximum", act: w => w.setRestore(), events: ["restore"] },
            { tag: "method without the flag", start: "restore", flags: false, act: w => w.setMaximum(), events: [] },
            { tag: "assignment without the flag", start: "restore", flags: false, act: w => { w.maximum = true }, events: ["maximum"] },
        ]
    }

    function test_statusEvents(data) {
        const flags = data.flags !== false
        const w = makeWindow({ name: "w", maximizable: flags, minimizable: flags })
        if (data.start === "minimum")
            w.minimum = true
        else if (data.start === "maximum")
            w.maximum = true
        const spy = spyOn(w, "statusChanged")
        data.act(w)
        compare(spy.signalArguments.map(a => a[0].status), data.events)
        for (let i = 0; i < spy.count; ++i)
            compare(spy.signalArguments[i][0].id, "w")
        verify(!(w.maximum && w.minimum))
    }

    function test_statesRestoreGeometry() {
        const w = makeWindow({ x: 30, y: 40, width: 260, height: 160, open: true })
        w.maximum = true
        compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(0, 0, 640, 400))
        area.width = 500
        compare(w.width, 500, "follows the parent while maximised")
        area.width = 640
        w.maximum = false
        compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(30, 40, 260, 160))
        w.minimum = true
        compare(w.height, 44)
        compare(Find.childNamed(w, "body").visible, false)
        w.minimum = false
        compare(w.height, 160)
    }

    function test_maximisedWithoutParent() {
        const w = makeWindow({ width: 300, height: 100 }, null)
        w.maximum = true
        compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(0, 0, 200, 150))
    }

    function test_frameLayout() {
        const w = makeWindow({ open: true })
        const body = Find.childNamed(w, "body")
        const at = body.mapToItem(w, 0, 0)
        compare(Qt.rect(at.x, at.y, body.width, body.height), Qt.rect(13, 57, 174, 80))
    }

    function test_phasesWithReopening() {
        const w = makeWindow({ animation: "fade", animationSpeed: "x-slow", disposable: true })
        const closedSpy = spyOn(w, "closed")
        w.open = true
        compare(w.phase, "opening")
        verify(w.surfaceVisible)
        tryCompare(w, "phase", "open")
        w.open = false
        compare(w.phase, "closing")
        tryVerify(() => w.motionProgress < 0.9)
        const reached = w.motionProgress
        w.open = true
        compare(w.phase, "opening")
        verify(Math.abs(w.motionProgress - reached) < 0.2, "continues from the pose reached")
        tryCompare(w, "phase", "open")
        compare(closedSpy.count, 0, "a closing cut short reports nothing")
        verify(w.visible)
    }

    function test_reducedMotionFinishesClosing() {
        const w = makeWindow({ animation: "fade", animationSpeed: "x-slow", open: true, name: "gone" })
        tryCompare(w, "phase", "open")
        w.disposable = true
        const closedSpy = spyOn(w, "closed")
        w.open = false
        compare(w.phase, "closing")
        Theme.reducedMotion = true
        compare(closedSpy.count, 1)
        compare(closedSpy.signalArguments[0][0].id, "gone")
        tryVerify(() => Array.prototype.indexOf.call(area.children, w) === -1, 1000, "the disposable window is destroyed")
    }

    function test_unsupportedAnimationWarns() {
        const w = makeWindow()
        ignoreWarning(new RegExp("KyModeless: unsupported animation reveal-top"))
        w.animation = "reveal-top"
        verify(!w.animationSupported)
        compare(w.animationMs, 150, "such a name is still timed")
    }

    function test_motionPose() {
        const w = makeWindow({ animation: "pop", open: true })
        Theme.reducedMotion = false
        w.motionProgress = 0.5
        const frame = w.children[0]
        compare(frame.opacity, 0.5)
        compare(frame.scale, 0.95)
        compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(0, 0, 200, 150), "only the frame moves")
    }

    // Moves in window coordinates: a grip moves with the edge it drags.
    function dragBy(item, x, y, dx, dy) {
        const at = item.mapToItem(null, x, y)
        item = testCase
        x = at.x
        y = at.y
        mousePress(item, x, y)
        const steps = 8
        for (let i = 1; i <= steps; ++i)
            mouseMove(item, x + dx * i / steps, y + dy * i / steps)
        mouseRelease(item, x + dx, y + dy)
    }

    function test_headerDragWithEdge() {
        const w = makeWindow({ x: 100, y: 100, width: 260, height: 160, edge: true, isDraggable: true, open: true, name: "d" })
        const positions = spyOn(w, "positionChanged")
        const activations = spyOn(w, "activated")
        dragBy(w, 50, 20, -300, 500)
        compare(Qt.point(w.x, w.y), Qt.point(0, 240))
        compare(positions.count, 1, "once per gesture")
        compare(positions.signalArguments[0][0], { id: "d", top: 240, left: 0, width: 260, height: 160 })
        compare(activations.count, 2, "at the press and when the drag starts")
        mouseClick(w, 50, 20)
        compare(positions.count, 1, "a press without a drag reports nothing")
        w.x = 10
        w.setMaximum()
        compare(positions.count, 1, "geometry from code reports nothing")
    }

    function test_gripDragsOnce_data() {
        return [
            { tag: "right grip", grip: "grip1,0", x: 4, y: 20, dx: 40, dy: 0, rect: Qt.rect(100, 100, 300, 160) },
            { tag: "left grip", grip: "grip-1,0", x: 4, y: 20, dx: 40, dy: 0, rect: Qt.rect(140, 100, 220, 160) },
            { tag: "bottom-right corner", grip: "grip1,1", x: 5, y: 5, dx: 20, dy: 30, rect: Qt.rect(100, 100, 280, 190) },
            { tag: "top-left corner over the header", grip: "grip-1,-1", x: 7, y: 7, dx: -20, dy: -10, rect: Qt.rect(80, 90, 280, 170) },
        ]
    }

    function test_gripDragsOnce(data) {
        const w = makeWindow({ x: 100, y: 100, width: 260, height: 160, resizable: true, isDraggable: true, open: true })
        const positions = spyOn(w, "positionChanged")
        dragBy(Find.childNamed(w, data.grip), data.x, data.y, data.dx, data.dy)
        compare(Qt.rect(w.x, w.y, w.width, w.height), data.rect)
        compare(positions.count, 1)
    }

    function test_gripsHidden_data() {
        return [
            { tag: "not resizable", props: { resizable: false }, shown: false },
            { tag: "restore", props: { resizable: true }, shown: true },
            { tag: "minimised", props: { resizable: true, minimum: true }, shown: false },
            { tag: "maximised", props: { resizable: true, maximum: true }, shown: false },
        ]
    }

    function test_gripsHidden(data) {
        const w = makeWindow(Object.assign({ open: true }, data.props))
        compare(Find.childNamed(w, "grip1,1").visible, data.shown)
    }

    function test_headerIcons() {
        const w = makeWindow({ open: true, minimizable: true, maximizable: true, closable: true })
        const min = Find.childNamed(w, "minimizeIcon")
        const max = Find.childNamed(w, "maximizeIcon")
        mouseClick(min)
        verify(w.minimum)
        verify(!max.visible, "no maximise icon while minimised")
        mouseClick(min)
        compare(w.windowStatus, "restore")
        mouseClick(max)
        verify(w.maximum)
        verify(!min.visible)
        mouseClick(max)
        compare(w.windowStatus, "restore")
        const closedSpy = spyOn(w, "closed")
        mouseClick(Find.childNamed(w, "closeIcon"))
        compare(closedSpy.count, 1)
        verify(!w.visible)
    }

    function test_activateWithoutGroup() {
        const w = makeWindow()
        const activations = spyOn(w, "activated")
        w.activate()
        w.activate()
        verify(w.isActive)
        compare(activations.count, 2)
    }

    // The flags and `open` as an application declares them, as values or as bindings:
    // nothing is reported while the window is made, the entrance starts once, and the
    // status and geometry equal a window given the same values afterwards.
    function test_declaredFlags_data() {
        return [
            { tag: "maximum value", declaration: "maximum: true", later: { maximum: true }, status: "maximum" },
            { tag: "maximum bound", declaration: "maximum: host.yes", later: { maximum: true }, status: "maximum" },
            { tag: "minimum bound", declaration: "minimum: host.yes", later: { minimum: true }, status: "minimum" },
            { tag: "both values", declaration: "maximum: true; minimum: true", later: { minimum: true, maximum: true }, status: "maximum" },
            { tag: "both bound", declaration: "maximum: host.yes; minimum: host.yes", later: { minimum: true, maximum: true }, status: "maximum" },
            { tag: "minimum value, maximum bound", declaration: "minimum: true; maximum: host.yes", later: { minimum: true, maximum: true }, status: "maximum" },
            { tag: "open bound, faded", declaration: "open: host.yes; animation: \"fade\"; animationSpeed: \"x-slow\"", later: {}, status: "restore", opening: true }
        ]
    }

    function test_declaredFlags(data) {
        const host = Qt.createQmlObject("import QtQuick; import Kyrane.Core.Modeless; Item { id: host; width: 640; height: 400; "
                + "property bool yes: true; property var log: []; readonly property Item window: target; "
                + "KyModeless { id: target; name: \"w\"; x: 30; y: 40; " + (data.opening ? "" : "open: true; ") + data.declaration + "; "
                + "onStatusChanged: (detail) => host.log.push(\"status \" + detail.status); "
                + "onPhaseChanged: host.log.push(phase) } }", area)
        const w = host.window
        const made = host.log.slice()
        const later = makeWindow({ name: "later", x: 30, y: 40, open: true })
        for (const name in data.later)
            later[name] = data.later[name]
        compare(made.filter(line => line.indexOf("status") === 0), [], "no status reported while made")
        compare(made.filter(line => line === "opening").length, 1, "one entrance")
        compare(w.windowStatus, data.status)
        compare(w.windowStatus, later.windowStatus)
        verify(!(w.maximum && w.minimum), "the flags exclude each other")
        compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(later.x, later.y, later.width, later.height))
        if (data.opening) {
            compare(w.phase, "opening")
            tryCompare(w, "phase", "open")
        }
        w.maximizable = true
        w.minimizable = true
        w.setRestore()
        if (data.status !== "restore")
            compare(host.log[host.log.length - 1], "status restore", "reports once made")
        host.destroy()
    }

    Component {
        id: fieldWindow
        KyModeless {
            property alias field: field
            open: true
            minimizable: true
            TextInput { id: field; width: 100; height: 20; text: "typed" }
        }
    }

    // A window that closes or folds while a field inside holds the focus gives the
    // focus up: a hidden field would keep it and take the keys.
    function test_hiddenContentGivesFocusUp_data() {
        return [
            { tag: "closed", hide: w => w.setClose() },
            { tag: "closed with motion", motion: true, hide: w => w.setClose() },
            { tag: "minimised", hide: w => w.setMinimum() },
            { tag: "minimum written", hide: w => { w.minimum = true } },
        ]
    }

    function test_hiddenContentGivesFocusUp(data) {
        const w = createTemporaryObject(fieldWindow, area, data.motion ? { animation: "fade", animationSpeed: "x-fast" } : {})
        tryCompare(w, "phase", "open")
        w.field.forceActiveFocus(Qt.TabFocusReason)
        verify(w.field.activeFocus)
        data.hide(w)
        tryVerify(() => !w.field.activeFocus, 1000, "the focus is given up")
        keyClick(Qt.Key_A)
        compare(w.field.text, "typed", "no key reaches the hidden field")
    }
}
