import QtQuick
import QtQuick.Layouts
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Panel
import "../../qml/Kyrane/Core/Panel/private/PanelFit.js" as PanelFit

// KyPanel and KyPanelGroup: the shares of the main axis, bands and strips, the event
// order of layouts, steps, pin and collapse changes and restores, the grips under keys
// and the pointer, the panel's cause words, natural size and flyout placement.
TestCase {
    id: testCase
    name: "Panel"
    width: 800
    height: 400
    visible: true
    when: windowShown

    // Up to three panels; `spec` gives each its preferred, minimum and maximum size and
    // `count` how many are shown. Bodies have a fixed size so no figure depends on fonts.
    Component {
        id: threePanels
        KyPanelGroup {
            id: g
            property var spec: [{}, {}, {}]
            property int count: 3
            function value(i, key, fallback) {
                return g.spec[i] && g.spec[i][key] !== undefined ? g.spec[i][key] : fallback
            }
            width: 560
            height: 200
            KyPanel { panelId: "a"; title: "A"; visible: g.count > 0; preferredSize: g.value(0, "preferred", 0); minimumSize: g.value(0, "min", 80); maximumSize: g.value(0, "max", 0) }
            KyPanel { panelId: "b"; title: "B"; visible: g.count > 1; preferredSize: g.value(1, "preferred", 0); minimumSize: g.value(1, "min", 80); maximumSize: g.value(1, "max", 0) }
            KyPanel { panelId: "c"; title: "C"; visible: g.count > 2; preferredSize: g.value(2, "preferred", 0); minimumSize: g.value(2, "min", 80); maximumSize: g.value(2, "max", 0) }
        }
    }

    // Explorer (180) and Editor in 560 px, every event written to `log` in order.
    Component {
        id: pair
        KyPanelGroup {
            id: g
            property var log: []
            width: 560
            height: 200
            onLayoutChanged: (d) => g.log.push("layout " + d.reason)
            onResizeStarted: (d) => g.log.push("started " + JSON.stringify(d))
            onResizing: (d) => g.log.push("resizing " + JSON.stringify(d))
            onResizeFinished: (d) => g.log.push("finished " + JSON.stringify(d))
            onResized: (sizes) => g.log.push("group resized " + JSON.stringify(sizes))
            KyPanel {
                panelId: "explorer"
                title: "Explorer"
                preferredSize: 180
                onResized: (size) => g.log.push("explorer resized " + size)
                onPinToggled: (d) => g.log.push("pin " + JSON.stringify(d))
                onCollapseToggled: (d) => g.log.push("collapse " + JSON.stringify(d))
                onShown: g.log.push("shown")
                onHidden: g.log.push("hidden")
                Rectangle { width: 100; height: 40 }
            }
            KyPanel {
                panelId: "editor"
                title: "Editor"
                onResized: (size) => g.log.push("editor resized " + size)
            }
        }
    }

    Component {
        id: nested
        KyPanelGroup {
            id: outer
            property var log: []
            width: 560
            height: 260
            onLayoutChanged: (d) => outer.log.push("outer layout " + d.reason)
            onResized: (sizes) => outer.log.push("outer resized " + JSON.stringify(sizes))
            KyPanel {
                panelId: "explorer"
                preferredSize: 160
                onPinToggled: (d) => outer.log.push("explorer pin " + d.source)
                onCollapseToggled: (d) => outer.log.push("explorer collapse " + d.source)
            }
            KyPanelGroup {
                panelId: "right"
                orientation: "vertical"
                onLayoutChanged: (d) => outer.log.push("inner layout " + d.reason)
                KyPanel {
                    panelId: "editor"
                    onPinToggled: (d) => outer.log.push("editor pin " + d.source)
                }
                KyPanel {
                    panelId: "output"
                    preferredSize: 90
                    onCollapseToggled: (d) => outer.log.push("output collapse " + d.source)
                }
            }
        }
    }

    Component {
        id: emptyGroup
        KyPanelGroup {
            property var log: []
            onLayoutChanged: (d) => log.push(d.reason + " " + d.members.length)
        }
    }

    Component {
        id: lone
        KyPanel {
            title: "Alone"
            padding: 8
            Rectangle { width: 120; height: 100 }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function group(component, properties) {
        const g = createTemporaryObject(component, testCase, properties || {})
        verify(g)
        return g
    }

    function near(actual, expected, message) {
        verify(Math.abs(actual - expected) < 1e-9, (message || "") + " " + actual + " vs " + expected)
    }

    function test_fit_data() {
        return [
            { tag: "a preferred size and an even share", count: 2, spec: [{ preferred: 180 }, {}],
              sizes: [180, 376], xs: [0, 184] },
            { tag: "bases scaled in proportion", count: 2, spec: [{ preferred: 400 }, { preferred: 300 }],
              sizes: [317.7142857142857, 238.28571428571428], xs: [0, 321.7142857142857] },
            { tag: "a member at its minimum and water filling", count: 3,
              spec: [{ preferred: 400 }, { preferred: 300 }, {}],
              sizes: [269.7142857142857, 202.28571428571428, 80] },
            { tag: "minima overflow the far edge", count: 3,
              spec: [{ min: 200 }, { min: 200 }, { min: 200 }], sizes: [200, 200, 200], xs: [0, 204, 408] },
            { tag: "maxima leave trailing space", count: 2, spec: [{ max: 100 }, { max: 100 }],
              sizes: [100, 100], xs: [0, 104] },
            { tag: "a maximum under the minimum is the minimum", count: 2, spec: [{ max: 50, min: 80 }, {}],
              sizes: [80, 476] }
        ]
    }

    function test_fit(data) {
        const g = group(threePanels, { spec: data.spec, count: data.count, width: data.tag.indexOf("overflow") >= 0 ? 500 : 560 })
        for (let i = 0; i < data.sizes.length; ++i) {
            near(g.panels[i].size, data.sizes[i], "size " + i)
            near(g.sizes[i], data.sizes[i], "sizes " + i)
            compare(g.panels[i].height, 200)
            if (data.xs)
                near(g.panels[i].x, data.xs[i], "x " + i)
        }
        verify(!g.panels[0].custom)
    }

    function test_bandsAndStrips_data() {
        return [
            { tag: "unpinned top: a band across", direction: "top", collapsed: false,
              first: [0, 0, 560, 36], content: [0, 36, 560, 164], second: [0, 36, 560, 164], grips: 0 },
            { tag: "collapsed top: a square, the band stays", direction: "top", collapsed: true,
              first: [0, 0, 24, 24], content: [0, 24, 560, 176], second: [0, 24, 560, 176], grips: 0 },
            { tag: "unpinned left: an upright strip in the row", direction: "left", collapsed: false,
              first: [0, 0, 36, 200], content: [0, 0, 560, 200], second: [40, 0, 520, 200], grips: 1 },
            { tag: "collapsed right: a square at the start of its place", direction: "right", collapsed: true,
              first: [0, 0, 24, 24], content: [0, 0, 560, 200], second: [28, 0, 532, 200], grips: 1 }
        ]
    }

    function test_bandsAndStrips(data) {
        const g = group(threePanels, { count: 2 })
        const p = g.panels[0]
        p.collapseDirection = data.direction
        if (data.collapsed)
            p.setCollapse(true)
        else
            p.setPin(false)
        compare([p.x, p.y, p.width, p.height], data.first)
        const r = g.contentRect
        compare([r.x, r.y, r.width, r.height], data.content)
        const q = g.panels[1]
        compare([q.x, q.y, q.width, q.height], data.second)
        compare(g.sizes[0], p.stripExtent)
        compare(g.inlineMembers.length, data.grips + 1)
        if (data.grips > 0) {
            // Beside a strip the grip shows but is locked, takes no focus and steps nothing.
            const grip = g.gripAt(0)
            verify(grip.visible)
            verify(!grip.active)
            verify(!grip.activeFocusOnTab)
            compare(grip.color, Theme.splitPanel.splitpanelBackgroundDisabled)
            const log = []
            g.resizeStarted.connect(() => log.push("started"))
            g.step(0, 40)
            compare(log, [])
        }
    }

    function test_setSizes() {
        const g = group(threePanels, { count: 2, spec: [{ preferred: 180 }, {}] })
        g.setSizes([120, 432])
        near(g.panels[0].size, 120.8695652173913)
        near(g.panels[1].size, 435.1304347826087)
        verify(g.panels[0].custom && g.panels[1].custom)
        compare(g.panels[0].basisSize, 120)

        const three = group(threePanels, {})
        three.setSizes([120, "x", -5])
        compare(three.panels.map(m => m.custom), [true, false, false])
        compare(three.panels[0].basisSize, 120)
        // Not an array, null and the empty text: nothing breaks, null and "" count as 0.
        three.setSizes(null)
        three.setSizes([null, ""])
        compare(three.panels.map(m => m.custom), [true, true, false])
        compare(three.panels[1].basisSize, 0)
    }

    // Bases near the largest double keep their shares; no size, position or saved size is ever NaN.
    function test_hugeSizes_data() {
        return [
            { tag: "setSizes of two huge bases", apply: (g) => g.setSizes([1.7e308, 1.7e308]), sizes: [278, 278] },
            { tag: "setSizes at the overflow edge", apply: (g) => g.setSizes([3.2e305, 3.2e305]), sizes: [278, 278] },
            { tag: "setSizes of one huge base", apply: (g) => g.setSizes([1e308, 100]), sizes: [476, 80] },
            { tag: "restore of huge sizes", apply: (g) => verify(g.restore([{ id: "a", size: 1.7e308 }, { id: "b", size: 1.7e308 }])),
              sizes: [278, 278] }
        ]
    }

    function test_hugeSizes(data) {
        const g = group(threePanels, { count: 2 })
        data.apply(g)
        for (let i = 0; i < 2; ++i)
            near(g.panels[i].size, data.sizes[i], "size " + i)
        near(g.panels[1].x, g.panels[0].size + 4, "no gap")
        compare(g.sizes.length, 3)
        verify(g.sizes.every(Number.isFinite), JSON.stringify(g.sizes))
        const saved = JSON.parse(JSON.stringify(g.snapshot()))
        verify(saved.every(entry => typeof entry.size === "number"), JSON.stringify(saved))
    }

    // The share rule itself, with bounds of every size.
    function test_fitHuge() {
        const inf = Infinity
        compare(PanelFit.fit([1e308, 1e308, 0], [80, 80, 80], [inf, inf, inf], 552), [236, 236, 80])
        compare(PanelFit.fit([Number.MAX_VALUE, 1], [0, 0], [inf, inf], 0), [0, 0])
        const atMinima = PanelFit.fit([10, 10], [1e308, 1e308], [inf, inf], 500)
        compare(atMinima, [1e308, 1e308])
        const capped = PanelFit.fit([1e308, 1e308], [0, 0], [1e308, 1e308], 1e308)
        verify(capped.every(Number.isFinite), JSON.stringify(capped))
    }

    function test_layoutNotification() {
        const empty = group(emptyGroup)
        compare(empty.log, ["members 0"])
        compare(empty.gripAt(0), null)

        const g = group(pair)
        compare(g.log, ["layout members"])
        g.layout()
        g.layout("again")
        compare(g.log, ["layout members"], "a layout that changes nothing reports nothing")

        g.setSizes([200, 300])
        verify(g.panels[0].custom)
        g.log = []
        g.panels[0].preferredSize = 100
        verify(!g.panels[0].custom)
        compare(g.log, ["layout preferredSize"])
        compare(g.panels[0].size, 100 * 556 / 400, "its preferred size beside the other's custom basis")

        g.log = []
        g.panels[0].visible = false
        compare(g.log, ["layout visibility"])
        compare(g.sizes, [0, 560])
        compare(g.inlineMembers.length, 1)
        compare(g.gripAt(0), null)
    }

    function test_stepEventOrder() {
        const g = group(pair)
        g.log = []
        g.step(0, 40)
        compare(g.log, [
            "started {\"beforeId\":\"explorer\",\"afterId\":\"editor\",\"orientation\":\"horizontal\",\"source\":\"api\",\"sizes\":[180,376],\"startSizes\":[180,376]}",
            "layout resize",
            "resizing {\"beforeId\":\"explorer\",\"afterId\":\"editor\",\"orientation\":\"horizontal\",\"source\":\"api\",\"sizes\":[220,336],\"previousSizes\":[180,376]}",
            "explorer resized 220",
            "editor resized 336",
            "group resized [220,336]",
            "finished {\"beforeId\":\"explorer\",\"afterId\":\"editor\",\"orientation\":\"horizontal\",\"source\":\"api\",\"sizes\":[220,336],\"startSizes\":[180,376],\"changed\":true,\"cancelled\":false}"
        ])
        compare([g.panels[0].basisSize, g.panels[1].basisSize], [220, 336])
        verify(g.panels[0].custom && g.panels[1].custom)

        g.log = []
        g.step(0, 0)
        g.step(0, NaN)
        g.step(5, 10)
        g.disabled = true
        g.step(0, 10)
        g.disabled = false
        g.panels[1].resizable = false
        g.step(0, 10)
        compare(g.log, [], "steps that cannot move report nothing")

        // Without handles there are no grips and no gaps, yet a step still moves the pair.
        g.panels[1].resizable = true
        g.resizeHandleVisible = false
        compare(g.panels[1].x, g.panels[0].size)
        verify(!g.gripAt(0).visible)
        const before = g.panels[0].size
        g.step(0, -20)
        compare(g.panels[0].size, before - 20)
    }

    function test_unpinInGroup() {
        const g = group(pair)
        g.log = []
        g.panels[0].setPin(false)
        compare(g.log.length, 2, JSON.stringify(g.log))
        verify(g.log[0] === "layout pin" || g.log[0] === "layout state", g.log[0])
        compare(g.log[1], "pin {\"panelId\":\"explorer\",\"pinned\":false,\"previousPinned\":true,\"collapseDirection\":\"left\",\"source\":\"api\"}")
        compare(g.panels[0].width, 36)
        compare(g.panels[1].x, 40)
        verify(!g.panels[0].flyoutOpen)
    }

    function layoutWord(line) {
        return line.indexOf("layout ") === 0 ? "layout" : line
    }

    function test_flyoutEventsAroundCollapse() {
        const g = group(pair)
        const p = g.panels[0]
        p.setPin(false)
        p.setCollapse(true)
        g.log = []
        p.setCollapse(false, "menu")
        compare(g.log.map(layoutWord), ["layout", "shown", "collapse {\"panelId\":\"explorer\",\"collapsed\":false,\"previousCollapsed\":true,\"collapseDirection\":\"left\",\"source\":\"menu\"}"])
        verify(p.flyoutOpen)
        verify(p.flyoutItem.activeFocus)

        g.log = []
        p.toggle()
        compare(g.log.map(layoutWord), ["hidden", "layout", "collapse {\"panelId\":\"explorer\",\"collapsed\":true,\"previousCollapsed\":false,\"collapseDirection\":\"left\",\"source\":\"api\"}"])
        verify(!p.flyoutOpen)
    }

    function test_restoreRoundTrip() {
        const g = group(pair)
        const saved = JSON.parse(JSON.stringify(g.snapshot()))
        compare(saved[0], { id: "explorer", size: 180, visible: true, pinned: true, collapsed: false, collapseDirection: "left" })
        verify(g.canRestore(saved))
        const p = g.panels[0]
        g.step(0, 60)
        p.setPin(false)
        p.setCollapse(true)
        g.log = []
        verify(g.restore(saved))
        compare(g.log, [
            "layout restore",
            "pin {\"panelId\":\"explorer\",\"pinned\":true,\"previousPinned\":false,\"collapseDirection\":\"left\",\"source\":\"api\"}",
            "collapse {\"panelId\":\"explorer\",\"collapsed\":false,\"previousCollapsed\":true,\"collapseDirection\":\"left\",\"source\":\"api\"}"
        ])
        compare(g.sizes, [180, 376])
        verify(p.custom)
        verify(!p.flyoutOpen)

        // A state that went back and forth reports nothing.
        g.log = []
        verify(g.restore(saved))
        compare(g.log, [])
    }

    // A group on the first page of a StackLayout, sized by a drag-like step so its
    // sizes are the user's, with an unpinned panel among its members.
    Component {
        id: pagedGroup
        StackLayout {
            id: pages
            readonly property Item group: g
            width: 700
            height: 200
            currentIndex: 0
            KyPanelGroup {
                id: g
                KyPanel { panelId: "left"; title: "Left"; preferredSize: 150; closable: true }
                KyPanel { panelId: "middle"; title: "Middle" }
                KyPanel { panelId: "side"; title: "Side"; pinned: false; collapseDirection: "right" }
                KyPanel { panelId: "right"; title: "Right"; preferredSize: 200 }
            }
            Item { }
        }
    }

    // Hidden with its page is no state of a panel's own: a snapshot taken there
    // is the one taken on the shown page, and restoring it loses no panel.
    function test_snapshotOnHiddenPage() {
        const pages = createTemporaryObject(pagedGroup, testCase)
        const g = pages.group
        g.setSizes([180, 260, 220])
        const shown = JSON.stringify(g.snapshot())
        const sizes = g.sizes.slice()
        pages.currentIndex = 1
        verify(!g.visible)
        compare(JSON.stringify(g.snapshot()), shown, "taken on the hidden page")
        const saved = g.snapshot()
        pages.currentIndex = 0
        g.setSizes([100, 100, 100])
        pages.currentIndex = 1
        verify(g.restore(saved))
        pages.currentIndex = 0
        verify(g.panels.every(m => m.visible), "every panel shows again")
        compare(g.sizes, sizes)
        compare(JSON.stringify(g.snapshot()), shown)
    }

    // setClose() closes a panel whose page is hidden, once; it stays closed when
    // the page comes back, and the group gives its room to the others.
    function test_closeOnHiddenPage() {
        const pages = createTemporaryObject(pagedGroup, testCase)
        const g = pages.group
        const p = g.panels[0]
        const closed = createTemporaryObject(spyComponent, testCase, { target: p, signalName: "closed" })
        pages.currentIndex = 1
        p.setClose()
        p.setClose()
        compare(closed.count, 1)
        compare(g.snapshot()[0].visible, false)
        pages.currentIndex = 0
        verify(!p.visible)
        compare(g.sizes[0], 0)
        compare(g.members().indexOf(p), -1)
    }

    function test_restoreUnpinsWithoutFlyout() {
        const g = group(pair)
        const entry = { id: "explorer", pinned: false, collapsed: false }
        g.panels[0].setCollapse(true)
        g.log = []
        verify(g.restore([entry]))
        verify(!g.panels[0].flyoutOpen)
        compare(g.log.filter(line => line === "shown"), [])
        compare(g.log.length, 3)
    }

    function test_restoreNested() {
        const g = group(nested)
        const saved = JSON.parse(JSON.stringify(g.snapshot()))
        compare(saved[1].children.map(e => e.id), ["editor", "output"])
        verify(saved[1].pinned === undefined)
        const inner = g.panels[1]
        g.panels[0].setCollapse(true)
        inner.panels[0].setPin(false)
        inner.panels[1].setCollapse(true)
        g.log = []
        verify(g.restore(saved))
        compare(g.log.filter(line => line.indexOf("layout") < 0),
                ["editor pin api", "output collapse api", "explorer collapse api"])
        compare(g.log.filter(line => line === "outer layout restore").length, 1)
        verify(inner.panels[0].pinned && !inner.panels[1].collapsed && !g.panels[0].collapsed)
    }

    function test_nestedGroupGetsNoResized() {
        const g = group(nested)
        const spy = createTemporaryObject(spyComponent, testCase, { target: g.panels[1], signalName: "resized" })
        g.log = []
        g.setSizes([200, 300])
        compare(spy.count, 0)
        compare(g.log.filter(line => line.indexOf("outer resized") === 0).length, 1)
        near(g.panels[1].height, 260)
        near(g.panels[1].panels[0].size + g.panels[1].panels[1].size + 4, 260)
    }

    function test_restoreRefusals_data() {
        return [
            { tag: "not an array", snapshot: { id: "explorer" } },
            { tag: "a null entry", snapshot: [null] },
            { tag: "an entry without id", snapshot: [{ size: 100 }] },
            { tag: "an empty id", snapshot: [{ id: "" }] },
            { tag: "an id that is not text", snapshot: [{ id: 7 }] },
            { tag: "a repeated id", snapshot: [{ id: "explorer", size: 100 }, { id: "explorer", size: 200 }] },
            { tag: "visible as text", snapshot: [{ id: "explorer", visible: "false" }] },
            { tag: "pinned as a number", snapshot: [{ id: "explorer", pinned: 0 }] },
            { tag: "collapsed as null", snapshot: [{ id: "explorer", collapsed: null }] },
            { tag: "a direction that is not text", snapshot: [{ id: "explorer", collapseDirection: 3 }] },
            { tag: "children that are not a list", snapshot: [{ id: "explorer", children: {} }] },
            { tag: "a member without id", snapshot: [{ id: "explorer", size: 90 }], blankMember: true }
        ]
    }

    function test_restoreRefusals(data) {
        const g = group(pair)
        if (data.blankMember)
            g.panels[1].panelId = ""
        g.log = []
        verify(!g.canRestore(data.snapshot))
        verify(!g.restore(data.snapshot))
        compare(g.log, [])
        compare(g.sizes, [180, 376])
        verify(g.panels[0].pinned && !g.panels[0].custom && g.panels[0].visible)
    }

    // Hostile snapshots are refused as a whole, without a throw or a crash: the
    // snapshot and each entry are read once, so a getter that throws, or answers
    // a valid value first and another one later, cannot slip past the checks.
    function test_restoreHostile_data() {
        const rows = []
        for (const row of Hostile.rows()) {
            rows.push({ tag: row.tag + " as the snapshot", snapshot: row.value })
            rows.push({ tag: row.tag + " as an entry", snapshot: [row.value] })
            rows.push({ tag: row.tag + " as children", snapshot: [{ id: "explorer", children: row.value }] })
        }
        const thrower = function() { throw new Error("getter") }
        rows.push({ tag: "throwing id", snapshot: [Object.defineProperty({}, "id", { enumerable: true, get: thrower })] })
        rows.push({ tag: "throwing size", snapshot: [Object.defineProperty({ id: "explorer" }, "size", { enumerable: true, get: thrower })] })
        rows.push({ tag: "throwing proxy", snapshot: new Proxy([{ id: "explorer" }], { get: thrower }) })
        let reads = 0
        const fickle = Object.defineProperty({ id: "explorer" }, "size", { enumerable: true,
            get: function() { return ++reads === 1 ? 120 : Hostile.cyclic() } })
        rows.push({ tag: "size that changes after the first read", snapshot: [fickle], accepted: true })
        return rows
    }

    function test_restoreHostile(data) {
        const g = group(pair)
        g.log = []
        const accepted = data.accepted === true
        compare(g.restore(data.snapshot), accepted)
        if (accepted) {
            compare(g.sizes, [120, 436])
            return
        }
        compare(g.canRestore(data.snapshot), false)
        compare(g.log, [])
        compare(g.sizes, [180, 376])
        verify(g.panels[0].pinned && !g.panels[0].custom && g.panels[0].visible)
    }

    // Sizes, steps and cause words from a host go through the same reading.
    function test_hostileArguments_data() {
        return Hostile.rows()
    }

    function test_hostileArguments(data) {
        const g = group(pair)
        const reference = group(pair)
        reference.setSizes([undefined, 200])
        g.setSizes([data.value, 200])
        compare(g.sizes, reference.sizes)
        verify(!g.panels[0].custom)
        g.log = []
        g.step(data.value, 10)
        compare(g.log, [])
        // An infinite step goes as far as the bounds let it.
        g.step(0, data.value)
        compare(g.log.length === 0, data.tag !== "Infinity")
        g.log = []
        g.panels[0].setPin(false, data.value)
        const word = Hostile.hasNoText(data.tag) ? "api" : String(data.value)
        compare(g.log.filter((line) => line.indexOf("pin ") === 0).map((line) => JSON.parse(line.slice(4)).source), [word])
        compare(g.gripAt(data.value), null)
    }

    // What a host hands to the layout's own methods and lists is read within the member
    // list: nothing is sized or reported, no more grips are made than members allow,
    // nothing throws, and the next layout places the group as before.
    function test_hostileWorkingState_data() {
        const sparse = Hostile.sparse()
        return Hostile.rows([{ tag: "sparse list of 1e9", value: sparse }])
    }

    function test_hostileWorkingState(data) {
        const g = group(pair)
        const sizes = g.sizes.slice()
        const grips = g.inlineMembers.length - 1
        g.log = []
        g.fit(data.value, 100)
        g.report(data.value)
        g.report([data.value, data.value])
        compare(g.panels.map(m => m.size), sizes)
        compare(g.log, [])
        g.inlineMembers = data.value
        compare(g.gripAt(g.panels.length - 1), null, "no more grips than between the members")
        g.layout("api")
        compare(g.sizes, sizes)
        compare(g.inlineMembers.length - 1, grips)
        verify(g.gripAt(0) !== null)
    }

    function test_restoreLenient() {
        const g = group(nested)
        // Unknown ids are skipped, a numeric text size is ignored, unnamed members stay.
        verify(g.restore([{ id: "nobody", size: 10 }, { id: "explorer", size: "300" }]))
        verify(!g.panels[0].custom)
        // A nested state the inner group refuses refuses the whole restore.
        verify(!g.canRestore([{ id: "right", children: [{ id: "editor" }, { id: "editor" }] }]))
    }

    function test_gripAccessibility() {
        const g = group(pair)
        const grip = g.gripAt(0)
        compare(grip.Accessible.name, "Resize explorer and editor")
        compare(grip.Accessible.description, "horizontal; value 180; min 80; max 476")
        compare(grip.Accessible.role, Accessible.Grip)
        compare([grip.x, grip.y, grip.width, grip.height], [180, 0, 4, 200])
        g.panels[0].panelId = ""
        compare(grip.Accessible.name, "Resize Explorer and editor")
    }

    function test_gripKeys_data() {
        return [
            { tag: "Right", key: Qt.Key_Right, sizes: [188, 368], consumed: true },
            { tag: "Shift+Right", key: Qt.Key_Right, modifiers: Qt.ShiftModifier, sizes: [260, 296], consumed: true },
            { tag: "Left", key: Qt.Key_Left, sizes: [172, 384], consumed: true },
            { tag: "Home", key: Qt.Key_Home, sizes: [80, 476], consumed: true },
            { tag: "End", key: Qt.Key_End, sizes: [476, 80], consumed: true },
            { tag: "Up across the axis", key: Qt.Key_Up, sizes: [180, 376], consumed: true },
            { tag: "Down across the axis", key: Qt.Key_Down, sizes: [180, 376], consumed: true },
            { tag: "Escape without a drag", key: Qt.Key_Escape, sizes: [180, 376], consumed: true },
            { tag: "Home on a locked grip", key: Qt.Key_Home, sizes: [180, 376], consumed: false, locked: true },
            { tag: "Right on a locked grip", key: Qt.Key_Right, sizes: [180, 376], consumed: true, locked: true },
            { tag: "PageUp", key: Qt.Key_PageUp, sizes: [180, 376], consumed: false }
        ]
    }

    function test_gripKeys(data) {
        const g = group(pair)
        let passed = 0
        g.Keys.pressed.connect((event) => { if (event.key === data.key) passed++ })
        const grip = g.gripAt(0)
        grip.forceActiveFocus()
        verify(grip.activeFocus)
        if (data.locked)
            g.resizable = false
        g.log = []
        keyClick(data.key, data.modifiers || Qt.NoModifier)
        compare(g.sizes, data.sizes)
        compare(passed, data.consumed ? 0 : 1)
        if (data.sizes[0] !== 180)
            compare(g.log[0].indexOf("\"source\":\"keyboard\"") > 0, true)
        else
            compare(g.log, [])
    }

    function test_gripHomeTwice() {
        const g = group(pair)
        g.gripAt(0).forceActiveFocus()
        keyClick(Qt.Key_Home)
        g.log = []
        keyClick(Qt.Key_Home)
        compare(g.log, [])
    }

    function gripPoint(g) {
        const grip = g.gripAt(0)
        return grip.mapToItem(testCase, grip.width / 2, grip.height / 2)
    }

    function test_gripDrag_data() {
        return [
            { tag: "committed", moveTo: 40, escape: false, sizes: [220, 336], changed: true, cancelled: false,
              resized: ["explorer resized 220", "editor resized 336", "group resized [220,336]"] },
            { tag: "back at its press point", moveTo: 0, escape: false, sizes: [180, 376], changed: false, cancelled: false,
              resized: [] },
            { tag: "cancelled by Escape", moveTo: 40, escape: true, sizes: [180, 376], changed: false, cancelled: true,
              resized: [] },
            { tag: "past the neighbour's minimum", moveTo: 400, escape: false, sizes: [476, 80], changed: true,
              cancelled: false, resized: ["explorer resized 476", "editor resized 80", "group resized [476,80]"] }
        ]
    }

    function test_gripDrag(data) {
        const g = group(pair)
        const at = gripPoint(g)
        g.log = []
        mousePress(testCase, at.x, at.y)
        for (let dx = 10; dx <= 60; dx += 10)
            mouseMove(testCase, at.x + dx, at.y)
        mouseMove(testCase, at.x + data.moveTo, at.y)
        verify(g.dragSession !== null)
        verify(g.gripAt(0).activeFocus)
        if (data.escape) {
            keyClick(Qt.Key_Escape)
            verify(g.log.indexOf("layout cancel") > 0)
            mouseMove(testCase, at.x + 80, at.y)
        }
        mouseRelease(testCase, at.x + (data.escape ? 80 : data.moveTo), at.y)
        compare(g.dragSession, null)
        compare(g.sizes, data.sizes)
        compare(g.log.filter(line => line.indexOf("resized") >= 0), data.resized)
        const finished = g.log.filter(line => line.indexOf("finished ") === 0)
        compare(finished.length, 1)
        const detail = JSON.parse(finished[0].substring(9))
        compare(detail.source, "pointer")
        compare(detail.changed, data.changed)
        compare(detail.cancelled, data.cancelled)
        compare(detail.startSizes, [180, 376])
        compare(g.log[g.log.length - 1].indexOf("finished "), 0, "nothing after the end")
        compare(g.panels[0].custom, !data.cancelled)
    }

    // A drag whose pair stops meeting at its grip while the pointer still holds it ends
    // there, cancelled: no drag is left behind for a later Escape to undo, and the
    // group hears of its end once.
    function test_dragEndsWithItsPair_data() {
        return [
            { tag: "the member after hidden", act: (g) => { g.panels[2].visible = false } },
            { tag: "a member before hidden", act: (g) => { g.panels[0].visible = false } },
            { tag: "the member before hidden", act: (g) => { g.panels[1].visible = false } },
            { tag: "the member after unpinned", act: (g) => { g.panels[2].pinned = false } },
            { tag: "the member after collapsed", act: (g) => { g.panels[2].collapsed = true } }
        ]
    }

    function test_dragEndsWithItsPair(data) {
        const g = group(threePanels)
        const finished = []
        g.resizeFinished.connect((d) => finished.push(d))
        const resized = []
        g.resized.connect((sizes) => resized.push(sizes))
        const grip = g.gripAt(1)
        const at = grip.mapToItem(testCase, grip.width / 2, grip.height / 2)
        mousePress(testCase, at.x, at.y)
        for (let dx = 10; dx <= 40; dx += 10)
            mouseMove(testCase, at.x + dx, at.y)
        verify(g.dragSession !== null)
        verify(g.panels[1].custom)
        data.act(g)
        compare(g.dragSession, null, "ended with its pair")
        compare(finished.length, 1)
        compare(finished[0].cancelled, true)
        compare(finished[0].beforeId, "b")
        compare(finished[0].afterId, "c")
        verify(!g.panels[1].custom && !g.panels[2].custom, "the pair's bases as before the drag")
        mouseMove(testCase, at.x + 60, at.y)
        mouseRelease(testCase, at.x + 60, at.y)
        const sizes = g.sizes.slice()
        g.gripAt(0).forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(g.sizes, sizes, "Escape finds no drag to undo")
        compare(finished.length, 1)
        compare(resized, [])
    }

    // A drag whose grip goes because the grips are made again for a new count (a panel
    // after the pair closes) ends there, cancelled, with the sizes the layout gives:
    // the release reports nothing more, and a later Escape puts nothing back.
    function test_dragEndsWhenItsGripGoes() {
        const g = group(threePanels)
        const finished = []
        g.resizeFinished.connect((d) => finished.push(d))
        const grip = g.gripAt(0)
        const at = grip.mapToItem(testCase, grip.width / 2, grip.height / 2)
        mousePress(testCase, at.x, at.y)
        for (let dx = 10; dx <= 40; dx += 10)
            mouseMove(testCase, at.x + dx, at.y)
        verify(g.dragSession !== null)
        g.panels[2].visible = false
        compare(g.dragSession, null, "ended with its grip")
        compare(finished.length, 1)
        compare([finished[0].beforeId, finished[0].afterId, finished[0].cancelled], ["a", "b", true])
        const sizes = g.sizes.slice()
        compare(sizes[0] + sizes[1] + g.gripSize, g.width, "no hole")
        mouseMove(testCase, at.x + 60, at.y)
        mouseRelease(testCase, at.x + 60, at.y)
        compare(g.sizes, sizes, "the release moves nothing")
        g.gripAt(0).forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(g.sizes, sizes, "Escape finds no drag to undo")
        compare(finished.length, 1)
    }

    // The grips are made again when their number changes: the focus goes to the grip
    // now at the focused one's place, or to the group when none is left.
    function test_focusedGripRemade_data() {
        return [
            { tag: "a panel after closes", grip: 0, hide: 2, focused: 0 },
            { tag: "a panel before closes", grip: 1, hide: 0, focused: 0 },
            { tag: "the panel between closes", grip: 1, hide: 1, focused: 0 },
            { tag: "one panel left", grip: 0, hide: [1, 2], focused: -1 }
        ]
    }

    function test_focusedGripRemade(data) {
        const g = group(threePanels)
        g.gripAt(data.grip).forceActiveFocus(Qt.TabFocusReason)
        verify(g.gripAt(data.grip).activeFocus)
        for (const index of [].concat(data.hide))
            g.panels[index].visible = false
        if (data.focused < 0) {
            compare(g.gripAt(0), null)
            verify(g.activeFocus, "the group holds the focus")
        } else {
            verify(g.gripAt(data.focused).activeFocus, "the grip at its place holds the focus")
            const before = g.sizes.slice()
            keyClick(Qt.Key_Right)
            verify(JSON.stringify(g.sizes) !== JSON.stringify(before), "and takes the keys")
        }
    }

    // A page above a Loader whose item holds a group with a group nested in it.
    Component {
        id: loadedNest
        Item {
            width: 560
            height: 300
            property alias page: page
            property alias middle: middle
            property alias loader: nestLoader
            Item {
                id: page
                anchors.fill: parent
                Item {
                    id: middle
                    anchors.fill: parent
                    Loader {
                        id: nestLoader
                        anchors.fill: parent
                        sourceComponent: KyPanelGroup {
                            KyPanel { panelId: "left"; title: "Left" }
                            KyPanelGroup {
                                panelId: "right"
                                orientation: "vertical"
                                KyPanel { panelId: "top"; title: "Top" }
                                KyPanel { panelId: "bottom"; title: "Bottom" }
                            }
                        }
                    }
                }
            }
        }
    }

    // A nested group in a Loader's item goes silently with an ancestor of the Loader,
    // also one hidden before its own parent goes (a page switched away, then closed).
    function test_nestedGroupTornDownWithAnAncestor_data() {
        return [
            { tag: "the page hidden, then what holds it gone", hide: "page" },
            { tag: "an item above the Loader hidden, then what holds the page gone", hide: "middle" },
            { tag: "the whole page hidden, then what holds it gone", hide: "host" }
        ]
    }

    function test_nestedGroupTornDownWithAnAncestor(data) {
        const window = Qt.createQmlObject("import QtQuick; Item { width: 560; height: 300 }", testCase)
        const host = loadedNest.createObject(window)
        verify(host.loader.item.gripAt(0))
        waitForRendering(host)
        const hidden = data.hide === "host" ? host : host[data.hide]
        hidden.visible = false
        failOnWarning(/./)
        window.destroy()
        // Deferred deletes and the turn after them.
        wait(0)
        wait(0)
    }

    // A group declared in a window with `decl` among its values; `host.word` holds
    // what a binding reads. A band, a strip and a square are among its members.
    function declaredGroup(decl, word) {
        const host = Qt.createQmlObject("import QtQuick; import Kyrane.Core.Panel; Item { id: host; width: 600; height: 300; "
                + "property var word: " + JSON.stringify(word === undefined ? "" : word) + "; "
                + "readonly property Item group: target; "
                + "KyPanelGroup { id: target; anchors.fill: parent; " + (decl ? decl + "; " : "")
                + "KyPanel { panelId: \"a\"; title: \"A\" } "
                + "KyPanel { panelId: \"b\"; title: \"B\"; pinned: false } "
                + "KyPanel { panelId: \"c\"; title: \"C\"; collapsed: true; collapseDirection: \"top\" } "
                + "KyPanel { panelId: \"d\"; title: \"D\"; preferredSize: 150 } } }", testCase)
        verify(host !== null)
        return host
    }

    // Where the members and the grips stand.
    function placed(g) {
        const rect = (m) => [m.x, m.y, m.width, m.height].map(Math.round).join(",")
        const grips = []
        for (let i = 0; g.gripAt(i) !== null; ++i)
            grips.push((g.gripAt(i).visible ? "" : "hidden ") + rect(g.gripAt(i)))
        return g.panels.map(rect).join(" ") + " | " + grips.join(" ")
    }

    // Every word that lays the group out, declared as a literal, declared as a binding
    // and set after creation, places members and grips alike; set back, as a group
    // that never had it; and set again, as the first time.
    function test_layoutWordsDeclaredOrLater_data() {
        return [
            { tag: "orientation", name: "orientation", value: "vertical", reset: "horizontal" },
            { tag: "gripSize", name: "gripSize", value: 12, reset: 4 },
            { tag: "resizeHandleVisible", name: "resizeHandleVisible", value: false, reset: true }
        ]
    }

    function test_layoutWordsDeclaredOrLater(data) {
        const literal = declaredGroup(data.name + ": " + JSON.stringify(data.value))
        const bound = declaredGroup(data.name + ": host.word", data.value)
        const later = declaredGroup("")
        const bare = declaredGroup("")
        later.group[data.name] = data.value
        const expected = placed(literal.group)
        verify(expected !== placed(bare.group))
        compare(placed(bound.group), expected, "bound")
        compare(placed(later.group), expected, "set later")
        later.group[data.name] = data.reset
        compare(placed(later.group), placed(bare.group), "set back")
        later.group[data.name] = data.value
        compare(placed(later.group), expected, "set again")
        for (const host of [literal, bound, later, bare])
            host.destroy()
    }

    function test_causeWords_data() {
        return [
            { tag: "setPin names no cause", act: (p) => p.setPin(false), source: "api", pinned: false },
            { tag: "an empty cause", act: (p) => p.setPin(false, ""), source: "api", pinned: false },
            { tag: "a cause passed on", act: (p) => p.setPin(false, "menu"), source: "menu", pinned: false },
            { tag: "a direct write", act: (p) => { p.pinned = false }, source: "property", pinned: false },
            { tag: "a tap on the pin", act: (p) => mouseClick(findChild(p, "panel-pin")), source: "pointer", pinned: false },
            { tag: "Space on the pin", act: (p) => { findChild(p, "panel-pin").forceActiveFocus(); keyClick(Qt.Key_Space) },
              source: "keyboard", pinned: false },
            { tag: "0 pins", start: false, act: (p) => p.setPin(0), source: "api", pinned: true },
            { tag: "no value pins", start: false, act: (p) => p.setPin(), source: "api", pinned: true },
            { tag: "the text false pins", start: false, act: (p) => p.setPin("false"), source: "api", pinned: true },
            { tag: "the same value", act: (p) => p.setPin(true), pinned: true },
            { tag: "pinnable off still unpins by method", pinnable: false, act: (p) => p.setPin(false), source: "api", pinned: false }
        ]
    }

    function test_causeWords(data) {
        const p = createTemporaryObject(lone, testCase, { pinned: data.start === undefined ? true : data.start,
                                                           pinnable: data.pinnable !== false })
        const details = []
        p.pinToggled.connect((d) => details.push(d))
        data.act(p)
        compare(p.pinned, data.pinned)
        if (!data.source) {
            compare(details.length, 0)
            return
        }
        compare(details.length, 1)
        compare(details[0].source, data.source)
        compare(Object.keys(details[0]), ["panelId", "pinned", "previousPinned", "collapseDirection", "source"])
        compare(p.actionSource, "property")
        verify(!p.flyoutOpen, "unpinning never opens the flyout")
    }

    function test_pinIconDisabled() {
        const p = createTemporaryObject(lone, testCase, { pinnable: false })
        const pin = findChild(p, "panel-pin")
        verify(pin.visible)
        mouseClick(pin)
        verify(p.pinned)
        verify(!pin.activeFocus)
    }

    function test_naturalSize_data() {
        return [
            { tag: "docked alone", props: {}, size: [240, 154] },
            { tag: "without header", props: { headerVisible: false }, size: [240, 118] },
            { tag: "collapsed", props: { collapsed: true }, size: [24, 24] },
            { tag: "collapsed without expand button", props: { collapsed: true, collapseVisible: false }, size: [0, 0] },
            { tag: "unpinned left stands upright", props: { pinned: false }, size: [36, 36] },
            { tag: "unpinned top lies flat", props: { pinned: false, collapseDirection: "top" }, size: [240, 36] }
        ]
    }

    function test_naturalSize(data) {
        const p = createTemporaryObject(lone, testCase, data.props)
        compare([p.implicitWidth, p.implicitHeight], data.size)
        compare(p.expandButton.visible, !!data.props.collapsed && data.props.collapseVisible !== false)
    }

    function test_collapsedInvisibleComesBack() {
        const p = createTemporaryObject(lone, testCase, { collapsed: true, collapseVisible: false })
        compare(p.stripExtent, 0)
        p.toggle()
        verify(!p.collapsed)
        compare(p.implicitHeight, 154)
    }

    function test_flyoutRect_data() {
        // A strip frame at (100, 50), 36 × 200, in a 800 × 400 parent.
        return [
            { tag: "left opens to the right", direction: "left", extent: 240, rect: [136, 50, 240, 200] },
            { tag: "right opens to the left", direction: "right", extent: 240, rect: [0, 50, 240, 200] },
            { tag: "top opens below", direction: "top", frame: [100, 50, 300, 36], extent: 120, rect: [100, 86, 300, 120] },
            { tag: "bottom opens above, at least 240 wide", direction: "bottom", frame: [100, 300, 100, 36], extent: 120,
              rect: [100, 180, 240, 120] },
            { tag: "short strip: at least 160 high", direction: "left", frame: [100, 50, 36, 60], extent: 200,
              rect: [136, 50, 200, 160] },
            { tag: "clamped to the far edge", direction: "left", frame: [700, 50, 36, 200], extent: 240,
              rect: [560, 50, 240, 200] },
            { tag: "cut to the parent", direction: "top", frame: [0, 0, 900, 36], extent: 600, rect: [0, 0, 800, 400] }
        ]
    }

    function test_flyoutRect(data) {
        const f = data.frame || [100, 50, 36, 200]
        const r = PanelFit.flyoutRect(data.direction, f[0], f[1], f[2], f[3], 800, 400, data.extent)
        compare([r.x, r.y, r.width, r.height], data.rect)
    }

    function test_flyoutExtent() {
        compare(PanelFit.flyoutExtent(80, 0, 0), 240)
        compare(PanelFit.flyoutExtent(300, 0, 0), 300)
        compare(PanelFit.flyoutExtent(80, 180, 400), 180)
        compare(PanelFit.flyoutExtent(80, 0, 120), 120)
    }

    function test_flyoutInGroup() {
        const g = group(pair, { x: 300, y: 20 })
        const p = g.panels[0]
        p.collapseDirection = "right"
        p.setPin(false)
        p.show()
        verify(p.flyoutOpen)
        compare(p.flyoutItem.z, 10)
        const corner = p.mapToItem(p.flyoutItem.parent, 0, 0)
        // Flush right in its 36 px box, the flyout opens to its left with the last docked size.
        compare(p.flyoutItem.width, 180)
        compare(p.flyoutItem.height, 200)
        compare(p.flyoutItem.x, corner.x - 180)
        compare(p.flyoutItem.y, corner.y)
        p.show()
        compare(g.log.filter(line => line === "shown").length, 1, "a second show does nothing")
    }

    function test_flyoutKeysAndFocus() {
        const g = group(pair)
        const p = g.panels[0]
        p.setPin(false)
        const strip = findChild(p, "panel-pin").parent.parent
        strip.forceActiveFocus()
        verify(strip.activeFocus)
        keyClick(Qt.Key_Return)
        verify(p.flyoutOpen)
        verify(p.flyoutItem.activeFocus)
        keyClick(Qt.Key_Escape)
        verify(!p.flyoutOpen)
        verify(strip.activeFocus)
        keyClick(Qt.Key_Enter)
        verify(!p.flyoutOpen, "the keypad Enter does nothing on the strip")
        keyClick(Qt.Key_Space)
        verify(p.flyoutOpen)
        // Docking from the flyout's own pin: hidden, the focus goes back, then pinToggled.
        g.log = []
        mouseClick(findChild(p.flyoutItem, "panel-pin"))
        compare(g.log[0], "hidden")
        compare(g.log[g.log.length - 1].indexOf("pin "), 0)
        verify(p.pinned)
    }

    // A pin or collapse change closes an open flyout, before completion as after: one
    // declared with a collapse ends closed, as one opened before a later collapse does.
    function test_flyoutAndPinOrCollapse_data() {
        return [
            { tag: "declared with a collapse", declared: "pinned: false; collapsed: true; flyoutOpen: true", open: false },
            { tag: "collapsed after the flyout opened", later: [["pinned", false], ["flyoutOpen", true], ["collapsed", true]],
              open: false },
            { tag: "collapsed before the flyout opened", later: [["pinned", false], ["collapsed", true], ["flyoutOpen", true]],
              open: true }
        ]
    }

    function test_flyoutAndPinOrCollapse(data) {
        const p = data.declared
            ? createTemporaryQmlObject("import Kyrane.Core.Panel; KyPanel { title: 'Declared'; " + data.declared + " }", testCase)
            : createTemporaryObject(lone, testCase)
        for (const [name, value] of data.later || [])
            p[name] = value
        compare(p.flyoutOpen, data.open)
        compare(p.flyoutItem.visible, data.open)
    }

    // A flyout declared open before it has a place is placed where it lands, with its
    // declared extent; a later extent moves it at once.
    function test_declaredFlyoutPlaced() {
        const placed = lone.createObject(null, { pinned: false, minimumSize: 300, flyoutOpen: true })
        placed.parent = testCase
        verify(placed.flyoutOpen)
        compare(placed.flyoutItem.width, 300)
        placed.minimumSize = 320
        compare(placed.flyoutItem.width, 320)
        placed.destroy()
    }

    function test_flyoutClose() {
        const g = group(pair)
        const p = g.panels[0]
        p.closable = true
        p.setPin(false)
        p.show()
        g.log = []
        const closed = createTemporaryObject(spyComponent, testCase, { target: p, signalName: "closed" })
        p.setClose()
        p.setClose()
        compare(g.log.indexOf("hidden"), 0)
        compare(closed.count, 1)
        compare(g.sizes, [0, 560])
        p.visible = true
        p.show()
        p.visible = false
        compare(closed.count, 1, "writing visible is no close")
        verify(!p.flyoutOpen)
    }

    function test_hoverTimers() {
        const g = group(pair)
        const p = g.panels[0]
        p.hoverOpen.interval = 60
        p.hoverClose.interval = 60
        p.setPin(false)
        mouseMove(p, 18, 150)
        verify(p.hoverOpen.running)
        tryCompare(p, "flyoutOpen", true)
        verify(p.flyoutItem.activeFocus)
        // Onto the flyout within the close delay: it stays.
        mouseMove(p.flyoutItem, 50, 50)
        verify(p.hoverClose.running)
        tryCompare(p.hoverClose, "running", false)
        verify(p.flyoutOpen)
        mouseMove(testCase, 790, 390)
        tryCompare(p, "flyoutOpen", false)
        // A short rest on the strip opens nothing.
        mouseMove(p, 18, 150)
        mouseMove(testCase, 790, 390)
        verify(!p.hoverOpen.running)
        verify(!p.flyoutOpen)
    }

    function test_plainTitle() {
        const p = createTemporaryObject(lone, testCase, { title: "<b>bold</b>" })
        const texts = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text === "<b>bold</b>")
                    texts.push(child)
                walk(child)
            }
        }
        walk(p)
        verify(texts.length > 0)
        for (const t of texts)
            compare(t.textFormat, Text.PlainText)
    }

    // Members a Repeater adds one by one: laid out once at the end of the turn, each
    // heard from once it is made, and the grips made one per new neighbour.
    Component {
        id: repeatedPanels
        KyPanelGroup {
            id: rg
            property var names: []
            property int layouts: 0
            width: 800
            height: 200
            minimumSize: 0
            onLayoutChanged: rg.layouts += 1
            Repeater {
                model: rg.names
                KyPanel { required property string modelData; panelId: modelData; title: modelData; minimumSize: 10 }
            }
        }
    }

    function test_repeatedMembers_data() {
        return [{ tag: "10", count: 10 }, { tag: "40", count: 40 }]
    }

    function test_repeatedMembers(data) {
        const g = createTemporaryObject(repeatedPanels, testCase)
        waitForRendering(g)
        g.layouts = 0
        g.names = Array.from({ length: data.count }, (_, i) => "p" + i)
        compare(g.panels.length, data.count)
        tryCompare(g, "layouts", 1)
        wait(0)
        compare(g.layouts, 1, "one layout for the whole list")
        const share = (800 - (data.count - 1) * g.gripSize) / data.count
        fuzzyCompare(g.panels[data.count - 1].width, share, 0.01)
        compare(g.gripAt(data.count - 2) !== null, true)
        compare(g.gripAt(data.count - 1), null)
        // The last member is heard from: its preferred size lays the group out again.
        g.panels[data.count - 1].preferredSize = 2 * share
        verify(g.panels[data.count - 1].width > share + 1)
        g.names = g.names.slice(0, 2)
        tryCompare(g.panels, "length", 2)
        tryVerify(() => g.gripAt(1) === null && g.gripAt(0) !== null)
    }
}
