import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Templates as T
import QtTest
import Kyrane.Core.Popup
import Kyrane.Core.Templates
import KyraneTest.Common

// KyTriggeredPopup: anchor walk, triggers, delays, sticky mode, interactivity,
// arrow and motion.
TestCase {
    id: testCase
    name: "TriggeredPopup"
    width: 800
    height: 600
    visible: true
    when: windowShown

    // A plain anchor: reports hover and takes the focus, but has no clicked signal.
    Rectangle {
        id: plainAnchor

        property bool hovered: false

        x: 300
        y: 250
        width: 100
        height: 30
        activeFocusOnTab: true
        color: "lightgray"
    }

    Rectangle {
        id: elsewhere
        x: 600
        y: 500
        width: 50
        height: 50
        activeFocusOnTab: true
    }

    Basic.Button {
        id: button

        property int clicks: 0

        x: 300
        y: 400
        width: 100
        height: 30
        text: "Save"
        onClicked: clicks += 1
    }

    // An anchor with its own mouse area and no clicked signal, as a list row has.
    Rectangle {
        id: areaAnchor

        property bool hovered: false
        property int presses: 0
        property int clicks: 0
        readonly property MouseArea area: ownArea

        x: 100
        y: 150
        width: 100
        height: 30

        MouseArea {
            id: ownArea

            anchors.fill: parent
            hoverEnabled: true
            onPressed: areaAnchor.presses += 1
            onClicked: areaAnchor.clicks += 1
        }
    }

    TextInput {
        id: textAnchor

        property bool hovered: false

        x: 100
        y: 400
        width: 100
        height: 30
        text: "field"
    }

    Component {
        id: popupComponent

        KyTriggeredPopup {
            contentItem: Rectangle {
                implicitWidth: 120
                implicitHeight: 40
                color: "white"
            }
        }
    }

    Component {
        id: slotComponent

        // Shaped like a button whose slot is a row in its content item.
        Basic.Button {
            readonly property KyTriggeredPopup popup: innerPopup

            contentItem: Item {
                Row {
                    KyTriggeredPopup { id: innerPopup }
                }
            }
        }
    }

    Component {
        id: countingSlotComponent

        Item {
            property bool hovered: false
            readonly property KyTriggeredPopup popup: innerPopup
            readonly property Item slot: slotItem

            Item {
                id: slotItem

                property int changes: 0

                onChildrenChanged: ++slotItem.changes

                KyTriggeredPopup { id: innerPopup }
            }
        }
    }

    Component {
        id: plainChainComponent

        Rectangle {
            readonly property KyTriggeredPopup popup: innerPopup
            Rectangle {
                Rectangle {
                    KyTriggeredPopup { id: innerPopup }
                }
            }
        }
    }

    Component {
        id: fourthLevelComponent

        Item {
            property bool hovered: false
            readonly property KyTriggeredPopup popup: innerPopup
            Item { Item { Item { KyTriggeredPopup { id: innerPopup } } } }
        }
    }

    Component {
        id: explicitAnchorComponent

        Item {
            property bool hovered: false
            readonly property KyTriggeredPopup popup: innerPopup
            readonly property Item box: boxItem
            Item {
                id: boxItem
                property string hovered: "not a bool"
            }
            KyTriggeredPopup { id: innerPopup; anchor: boxItem }
        }
    }

    Component {
        id: replacedContentComponent

        // A derived look: its own content item, no shadow, a border.
        KyTriggeredPopup {
            closedelay: 100
            padding: 6
            shadow: false
            surfaceBorderColor: "#336699"
            contentItem: Text { text: "replaced" }
        }
    }

    // Two cells sharing one hover popup, which their host moves to the cell
    // the pointer enters, as an API table moves its help card.
    Component {
        id: sharedCellsComponent

        Item {
            id: host

            // Whether the host moves the popup to the cell the pointer enters.
            property bool follows: true
            readonly property KyTriggeredPopup popup: sharedPopup
            readonly property Item first: firstCell
            readonly property Item second: secondCell

            function show(cell) {
                if (!host.follows)
                    return
                sharedPopup.anchor = cell
                sharedPopup.requestOpen()
            }

            x: 450
            y: 100
            width: 220
            height: 30

            Rectangle {
                id: firstCell

                readonly property bool hovered: firstHover.hovered

                width: 100
                height: 30
                color: "lightblue"

                HoverHandler {
                    id: firstHover

                    onHoveredChanged: {
                        if (firstHover.hovered)
                            host.show(firstCell)
                    }
                }
            }

            Rectangle {
                id: secondCell

                readonly property bool hovered: secondHover.hovered

                x: 120
                width: 100
                height: 30
                color: "lightgreen"

                HoverHandler {
                    id: secondHover

                    onHoveredChanged: {
                        if (secondHover.hovered)
                            host.show(secondCell)
                    }
                }
            }

            KyTriggeredPopup {
                id: sharedPopup

                contentItem: Rectangle {
                    implicitWidth: 80
                    implicitHeight: 30
                    color: "white"
                }
            }
        }
    }

    SignalSpy { id: openedSpy; signalName: "opened" }
    SignalSpy { id: closedSpy; signalName: "closed" }

    function makePopup(properties, anchor) {
        const popup = createTemporaryObject(popupComponent, anchor || plainAnchor, properties || {})
        verify(popup)
        openedSpy.target = popup
        closedSpy.target = popup
        openedSpy.clear()
        closedSpy.clear()
        return popup
    }

    function init() {
        elsewhere.forceActiveFocus()
        button.clicks = 0
    }

    function cleanup() {
        plainAnchor.x = 300
        plainAnchor.y = 250
        plainAnchor.width = 100
        plainAnchor.height = 30
        mouseMove(testCase, 790, 10)
        Theme.reducedMotion = false
        Theme.scheme = "light"
        plainAnchor.enabled = true
    }

    function test_defaults() {
        const popup = makePopup()
        const expected = {
            position: "top", trigger: "hover", opendelay: 0, closedelay: 0, sticky: false, arrow: false,
            animation: "none", animationSpeed: "fast", motionProgress: 0, surfaceRadius: 3, shadow: true,
            isOpen: false, animationSupported: true, animationMs: 0, arrowSize: 8, placement: "top", gap: 4,
            padding: 0, modal: false, focus: false, side: "bottom"
        }
        for (const key in expected)
            compare(popup[key], expected[key], key)
        compare(popup.surfaceColor, Theme.semantic.backgroundDefault)
        compare(popup.surfaceBorderColor.a, 0)
        compare(popup.closePolicy, T.Popup.CloseOnEscape)
        verify(popup.anchorTriggers.parent === plainAnchor)
        compare([popup.anchorTriggers.width, popup.anchorTriggers.height], [100, 30])
        verify(popup.motionItem === popup.contentItem.parent)
    }

    // Each published member tells its own change, whatever part of the popup holds it.
    function test_membersTellTheirChanges_data() {
        return [
            { tag: "position", signal: "positionChanged", change: (popup) => { popup.position = "bottom" } },
            { tag: "trigger", signal: "triggerChanged", change: (popup) => { popup.trigger = "click" } },
            { tag: "opendelay", signal: "opendelayChanged", change: (popup) => { popup.opendelay = 50 } },
            { tag: "closedelay", signal: "closedelayChanged", change: (popup) => { popup.closedelay = 50 } },
            { tag: "sticky", signal: "stickyChanged", change: (popup) => { popup.sticky = true } },
            { tag: "arrow", signal: "arrowChanged", change: (popup) => { popup.arrow = true } },
            { tag: "animation", signal: "animationChanged", change: (popup) => { popup.animation = "zoom" } },
            { tag: "animationMs", signal: "animationMsChanged", change: (popup) => { popup.animation = "zoom" } },
            { tag: "closedMotion", signal: "closedMotionChanged", change: (popup) => { popup.animation = "zoom" } },
            { tag: "animationSpeed", signal: "animationSpeedChanged", change: (popup) => { popup.animationSpeed = "slow" } },
            { tag: "motionProgress", signal: "motionProgressChanged", change: (popup) => { popup.setOpen() } },
            { tag: "isOpen", signal: "isOpenChanged", change: (popup) => { popup.setOpen() } },
            { tag: "surfaceColor", signal: "surfaceColorChanged", change: (popup) => { popup.surfaceColor = "red" } },
            { tag: "surfaceBorderColor", signal: "surfaceBorderColorChanged",
              change: (popup) => { popup.surfaceBorderColor = "red" } },
            { tag: "surfaceRadius", signal: "surfaceRadiusChanged", change: (popup) => { popup.surfaceRadius = 9 } },
            { tag: "shadow", signal: "shadowChanged", change: (popup) => { popup.shadow = false } },
            { tag: "displacement", signal: "partsChanged", change: (popup) => { popup.setOpen() } },
            { tag: "side", signal: "sideChanged", read: "side", change: (popup) => { popup.position = "left"; popup.setOpen() } },
            { tag: "arrowAlong", signal: "arrowAlongChanged", read: "arrowAlong",
              change: (popup) => { popup.position = "bottomLeft"; popup.setOpen() } },
            { tag: "anchorInteractive", signal: "anchorInteractiveChanged", read: "anchorInteractive",
              change: (popup) => { plainAnchor.enabled = false } },
            { tag: "anchorHasClickSignal", signal: "anchorHasClickSignalChanged",
              change: (popup) => { popup.anchor = button } },
            { tag: "anchorTriggers", signal: "anchorTriggersChanged",
              change: (popup) => { popup.anchor = null; popup.anchor = button } }
        ]
    }

    function test_membersTellTheirChanges(data) {
        const popup = makePopup({ trigger: "none" })
        if (data.read)
            void popup[data.read]
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", testCase)
        spy.target = popup
        spy.signalName = data.signal
        data.change(popup)
        verify(spy.count > 0, data.signal)
        plainAnchor.enabled = true
    }

    function test_placementFromPosition_data() {
        return [
            { tag: "leftBottom", position: "leftBottom", placement: "left-end" },
            { tag: "topRight", position: "topRight", placement: "top-end" },
            { tag: "a base placement", position: "bottom-start", placement: "bottom-start" },
        ]
    }

    function test_placementFromPosition(data) {
        const popup = makePopup({ position: data.position })
        compare(popup.placement, data.placement)
        compare(popup.toPlacement(data.position), data.placement)
    }

    // A position a host hands over that is no text (one that holds itself, a
    // sparse list of a billion) places as no position does; no item is none
    // of the anchor kinds. Nothing crashes, hangs or throws.
    function test_hostilePositions_data() {
        const sparse = Hostile.sparse()
        return Hostile.rows([{ tag: "sparse list of 1e9", value: sparse }, { tag: "null", value: null },
                             { tag: "undefined", value: undefined }])
    }

    function test_hostilePositions(data) {
        const popup = makePopup({})
        // A position is a name: what is no text reads as no name, and a name
        // that is no position stays as it is.
        compare(Pace.within(testCase, "the position", () => popup.toPlacement(data.value), () => popup.toPlacement(Hostile.baselineFor(data.value, "top"))),
                OutsideData.text(data.value, ""))
        if (data.value === null || data.value === undefined) {
            compare(popup.interactiveItem(data.value), false)
            compare(popup.hasClickSignal(data.value), false)
            compare(popup.reportsHover(data.value), false)
        }
    }

    function test_closePolicy_data() {
        return [
            { tag: "hover", trigger: "hover", sticky: false, policy: T.Popup.CloseOnEscape },
            { tag: "focus", trigger: "focus", sticky: false, policy: T.Popup.CloseOnEscape },
            { tag: "none", trigger: "none", sticky: false, policy: T.Popup.CloseOnEscape },
            { tag: "focusout", trigger: "focusout", sticky: false, policy: T.Popup.CloseOnEscape },
            { tag: "click", trigger: "click", sticky: false,
              policy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent },
            { tag: "sticky hover", trigger: "hover", sticky: true, policy: T.Popup.NoAutoClose },
            { tag: "sticky click", trigger: "click", sticky: true, policy: T.Popup.NoAutoClose },
        ]
    }

    function test_closePolicy(data) {
        const popup = makePopup({ trigger: data.trigger, sticky: data.sticky })
        compare(popup.closePolicy, data.policy)
    }

    // What the popup's own rules give (side, gap, close policy, implicit size)
    // follows their inputs after creation; a value the host wrote stays.
    function test_rulesYieldToTheHost_data() {
        const changes = {
            placement: (popup) => { popup.position = "bottom" },
            gap: (popup) => { popup.arrow = true },
            closePolicy: (popup) => { popup.trigger = "click"; popup.sticky = true },
            implicitWidth: (popup) => { popup.padding = 10 },
        }
        return [
            { tag: "placement follows position", member: "placement", change: changes.placement, result: "bottom" },
            { tag: "placement written", member: "placement", written: "left", change: changes.placement, result: "left" },
            { tag: "gap follows arrow", member: "gap", change: changes.gap, result: 10 },
            { tag: "gap written", member: "gap", written: 20, change: changes.gap, result: 20 },
            { tag: "close policy follows sticky", member: "closePolicy", change: changes.closePolicy,
              result: T.Popup.NoAutoClose },
            { tag: "close policy written", member: "closePolicy", written: T.Popup.CloseOnPressOutside,
              change: changes.closePolicy, result: T.Popup.CloseOnPressOutside },
            { tag: "implicit width follows padding", member: "implicitWidth", change: changes.implicitWidth,
              result: -1 },
            { tag: "implicit width written", member: "implicitWidth", written: 300, change: changes.implicitWidth,
              result: 300 },
        ]
    }

    function test_rulesYieldToTheHost(data) {
        const properties = { trigger: "none" }
        if (data.written !== undefined)
            properties[data.member] = data.written
        const popup = makePopup(properties)
        data.change(popup)
        compare(popup[data.member], data.result === -1 ? popup.contentWidth + 20 : data.result)
        // Written after creation too.
        if (data.written !== undefined) {
            const later = makePopup({ trigger: "none" })
            later[data.member] = data.written
            data.change(later)
            compare(later[data.member], data.result)
        }
    }

    function test_anchorWalk_data() {
        return [
            { tag: "button slot: the third item", component: slotComponent, anchor: "root" },
            { tag: "plain rectangles: stays", component: plainChainComponent, anchor: "declared" },
            { tag: "a fourth level is not reached", component: fourthLevelComponent, anchor: "declared" },
            { tag: "explicit anchor moves to its parent", component: explicitAnchorComponent, anchor: "root" },
        ]
    }

    function test_anchorWalk(data) {
        const root = createTemporaryObject(data.component, testCase)
        const popup = root.popup
        if (data.anchor === "root") {
            verify(popup.anchor === root, "anchor is " + popup.anchor)
            verify(popup.parent === root)
            verify(popup.anchorTriggers.parent === root)
        } else {
            verify(popup.anchor !== root && popup.anchor === popup.anchorTriggers.parent)
            verify(popup.anchor.hovered === undefined)
        }
    }

    // The walk ends before the trigger item joins an anchor: the item the popup
    // is declared in never holds it, not even for a moment.
    function test_anchorTakenOnce() {
        const root = createTemporaryObject(countingSlotComponent, testCase)
        verify(root.popup.anchorTriggers.parent === root)
        compare(root.slot.changes, 0)
    }

    // A popup that has not opened adds nothing to its anchor, whatever opens it;
    // the trigger item is made once read.
    function test_unopenedPopupLeavesAnchorAlone_data() {
        return ["hover", "click", "focus", "none"].map(trigger => ({ tag: trigger, trigger: trigger }))
    }

    function test_unopenedPopupLeavesAnchorAlone(data) {
        const anchor = createTemporaryQmlObject("import QtQuick; Item { width: 100; height: 30 }", testCase)
        const popup = makePopup({ trigger: data.trigger }, anchor)
        compare(anchor.children.length, 0)
        verify(popup.anchorTriggers.parent === anchor)
        compare(anchor.children.length, 1)
    }

    // A popup without a motion makes its transforms with its first opening.
    function test_transformsMadeByFirstOpening() {
        const popup = makePopup({ trigger: "none" })
        compare([popup.displacement, popup.flipHorizontal, popup.flipVertical], [null, null, null])
        popup.setOpen()
        compare(popup.isOpen, true)
        const transform = popup.motionItem.transform
        compare(transform.length, 3)
        verify(transform[0] === popup.displacement && transform[1] === popup.flipHorizontal
               && transform[2] === popup.flipVertical)
        compare([popup.displacement.x, popup.displacement.y, popup.flipHorizontal.angle, popup.flipVertical.angle], [0, 0, 0, 0])
    }

    // A popup declared visible shows where one opened after creation does: it is
    // placed once its anchor is known, the walk's included, not left at the
    // place its parent happened to have.
    function test_declaredVisible_data() {
        return [
            { tag: "anchored, declared", type: "KyAnchoredPopup", declaration: "visible: true" },
            { tag: "anchored, bound", type: "KyAnchoredPopup", declaration: "visible: testCase.visible" },
            { tag: "triggered, declared", type: "KyTriggeredPopup", declaration: "visible: true; arrow: true; position: \"bottom\"" },
            { tag: "triggered, bound", type: "KyTriggeredPopup", declaration: "visible: testCase.visible; arrow: true; position: \"bottom\"" }
        ]
    }

    function test_declaredVisible(data) {
        const make = (declaration) => Qt.createQmlObject(
                "import QtQuick; import Kyrane.Core.Popup; Rectangle { property bool hovered: false;"
                + " property alias popup: inner; x: 200; y: 250; width: 100; height: 30;"
                + " Item { x: 20; y: 5; width: 10; height: 10; " + data.type + " { id: inner; " + declaration + ";"
                + " contentItem: Rectangle { implicitWidth: 120; implicitHeight: 40 } } } }", testCase, "declaredPopup")
        const declared = make(data.declaration)
        const later = make(data.declaration.replace(/visible: [^;]*/, "visible: false"))
        later.popup.open()
        tryVerify(() => declared.popup.opened && later.popup.opened)
        const place = (popup) => [popup.anchor === popup.parent, popup.x, popup.y, popup.actualPlacement,
                                  String(popup.anchorRect), popup.arrowAlong === undefined ? "" : popup.arrowAlong]
        compare(place(declared.popup), place(later.popup))
        compare(declared.popup.anchor === declared, data.type === "KyTriggeredPopup", "the walk's anchor")
        declared.destroy()
        later.destroy()
    }

    // Nothing opens beside an anchor that is not shown, whichever way it is
    // asked to: the popup would float where the hidden anchor would be, and no
    // change of the anchor's visibility would come to close it. A host writing
    // `visible` itself gets a popup that closes again on the next turn.
    function test_hiddenAnchorOpensNothing_data() {
        const ways = [
            { way: "open()", act: (popup) => popup.open() },
            { way: "toggle()", act: (popup) => popup.toggle() },
            { way: "setOpen()", triggered: true, act: (popup) => popup.setOpen() },
            { way: "requestOpen()", triggered: true, act: (popup) => popup.requestOpen() },
            { way: "the open timer", triggered: true, before: (popup) => { popup.opendelay = 30; popup.requestOpen() },
              act: (popup) => wait(80) },
            { way: "declared visible", declared: true },
            { way: "visible written by the host", act: (popup) => { popup.visible = true }, settles: true },
        ]
        const rows = []
        for (const type of ["KyAnchoredPopup", "KyTriggeredPopup"]) {
            for (const hidden of ["an ancestor hidden", "a page that is not current"]) {
                for (const way of ways) {
                    if (!way.triggered || type === "KyTriggeredPopup")
                        rows.push(Object.assign({ tag: type + ", " + hidden + ", " + way.way, type: type, page: hidden !== "an ancestor hidden" }, way))
                }
            }
        }
        return rows
    }

    function test_hiddenAnchorOpensNothing(data) {
        const hiddenAtStart = data.declared === true
        const host = Qt.createQmlObject(
                "import QtQuick; import QtQuick.Layouts; import Kyrane.Core.Popup;"
                + " StackLayout { id: host; property alias popup: inner; property alias holder: holderItem; property int shows: 0;"
                + " width: 400; height: 300; currentIndex: " + (hiddenAtStart && data.page ? 1 : 0) + ";"
                + " Item { Item { id: holderItem; visible: " + !(hiddenAtStart && !data.page) + ";"
                + " Rectangle { property bool hovered: false; x: 20; y: 20; width: 100; height: 30;"
                + " " + data.type + " { id: inner; " + (data.type === "KyTriggeredPopup" ? "trigger: \"none\"; " : "")
                + (hiddenAtStart ? "visible: true; " : "") + "onAboutToShow: ++host.shows;"
                + " contentItem: Rectangle { implicitWidth: 120; implicitHeight: 40 } } } } }"
                + " Item { } }", testCase, "hiddenAnchor")
        const popup = host.popup
        if (data.before)
            data.before(popup)
        if (!hiddenAtStart) {
            if (data.page)
                host.currentIndex = 1
            else
                host.holder.visible = false
        }
        verify(!popup.anchor.visible)
        if (data.act)
            data.act(popup)
        if (data.settles) {
            tryCompare(popup, "visible", false)
        } else {
            compare(popup.visible, false)
            compare(host.shows, 0, "never began to show")
        }
        host.currentIndex = 0
        host.holder.visible = true
        wait(40)
        compare(popup.visible, false, "nothing opens later either")
        host.destroy()
    }

    function test_laterAnchorIsTakenAsItIs() {
        const popup = makePopup()
        popup.anchor = button.contentItem
        verify(popup.anchor === button.contentItem, "no walk after completion")
        verify(popup.anchorTriggers.parent === button.contentItem)
    }

    function test_hoverAndClickProbes_data() {
        return [
            { tag: "Button", item: "button", click: true, hover: true },
            { tag: "plain anchor", item: "plain", click: false, hover: true },
            { tag: "string hovered", item: "stringHover", click: false, hover: false },
            { tag: "MouseArea", item: "mouseArea", click: true, hover: false },
        ]
    }

    function test_hoverAndClickProbes(data) {
        const popup = makePopup()
        const items = {
            button: button,
            plain: plainAnchor,
            stringHover: Qt.createQmlObject('import QtQuick; Item { property string hovered: "yes" }', popup.anchorTriggers),
            mouseArea: Qt.createQmlObject('import QtQuick; MouseArea { }', popup.anchorTriggers),
        }
        compare(popup.hasClickSignal(items[data.item]), data.click)
        compare(popup.reportsHover(items[data.item]), data.hover)
    }

    // --- interactivity ---

    function test_interactivity_data() {
        return [
            { tag: "interactive", flags: {}, opens: true },
            { tag: "disabled", flags: { disabled: true }, opens: false },
            { tag: "readonly", flags: { readonly: true }, opens: false },
            { tag: "not enabled", flags: { enabled: false }, opens: false },
            { tag: "disabled false", flags: { disabled: false, readonly: false }, opens: true },
        ]
    }

    function test_interactivity(data) {
        const anchor = Qt.createQmlObject(
            'import QtQuick; Rectangle { x: 100; y: 100; width: 60; height: 20; activeFocusOnTab: true;'
            + ' property bool hovered: false; property bool disabled: false; property bool readonly: false }',
            testCase)
        for (const key in data.flags)
            anchor[key] = data.flags[key]
        const requests = [
            function(popup) { popup.setOpen() },
            function(popup) { popup.requestOpen() },
            function(popup) { popup.toggle() },
            function(popup) { popup.trigger = "hover"; mouseMove(anchor, 10, 10) },
            function(popup) { popup.trigger = "click"; mouseClick(anchor, 10, 10) },
            function(popup) { popup.trigger = "focus"; anchor.forceActiveFocus() },
        ]
        for (let i = 0; i < requests.length; ++i) {
            const popup = popupComponent.createObject(anchor, { trigger: "none" })
            compare(popup.anchorInteractive, data.opens)
            requests[i](popup)
            compare(popup.visible, data.opens, "request " + i)
            popup.close()
            popup.destroy()
            mouseMove(testCase, 790, 10)
            elsewhere.forceActiveFocus()
        }
        const forced = popupComponent.createObject(anchor, { trigger: "none" })
        forced.open()
        compare(forced.visible, true, "open() opens whatever the anchor")
        forced.destroy()
        anchor.destroy()
    }

    // An anchor that stops taking input leaves an open popup open; what closes
    // a popup of its trigger still closes it, and no trigger opens it again
    // until the anchor takes input once more.
    function test_anchorTurnsInertWhileOpen_data() {
        const rows = []
        for (const trigger of ["hover", "focus"]) {
            rows.push({ tag: trigger + ", disabled", trigger: trigger, flag: "disabled", inert: true })
            rows.push({ tag: trigger + ", readonly", trigger: trigger, flag: "readonly", inert: true })
            // A disabled item cannot hold the focus: losing it closes the popup.
            rows.push({ tag: trigger + ", not enabled", trigger: trigger, flag: "enabled", inert: false,
                        stays: trigger !== "focus" })
        }
        return rows
    }

    function test_anchorTurnsInertWhileOpen(data) {
        const anchor = createTemporaryQmlObject(
            'import QtQuick; Rectangle { x: 100; y: 260; width: 100; height: 30; activeFocusOnTab: true;'
            + ' property bool hovered: false; property bool disabled: false; property bool readonly: false }',
            testCase)
        const popup = makePopup({ trigger: data.trigger }, anchor)
        const enter = data.trigger === "hover" ? () => mouseMove(anchor, 50, 15) : () => anchor.forceActiveFocus()
        const leave = data.trigger === "hover" ? () => mouseMove(testCase, 790, 10) : () => elsewhere.forceActiveFocus()
        enter()
        compare(popup.isOpen, true)
        anchor[data.flag] = data.inert
        compare(popup.anchorInteractive, false)
        compare(popup.isOpen, data.stays !== false, "an open popup stays open")
        leave()
        compare(popup.isOpen, false, "leaving closes it")
        enter()
        compare(popup.isOpen, false, "nothing opens it while the anchor takes no input")
        leave()
        anchor[data.flag] = !data.inert
        enter()
        compare(popup.isOpen, true, "and it opens again once the anchor does")
    }

    function test_openPopupStaysOpenWhenAnchorIsDisabled() {
        const popup = makePopup({ trigger: "none" })
        popup.setOpen()
        plainAnchor.enabled = false
        compare(popup.anchorInteractive, false)
        compare(popup.visible, true)
        popup.setClose()
        popup.setOpen()
        compare(popup.visible, false, "and cannot be opened again")
    }

    // --- triggers ---

    function test_hoverOpensAndCloses() {
        const popup = makePopup()
        mouseMove(plainAnchor, 50, 15)
        compare(popup.isOpen, true)
        compare(popup.actualPlacement, "top")
        mouseMove(testCase, 790, 10)
        compare(popup.isOpen, false, "leaving closes at once without a delay")
    }

    // pending: a close is waiting on closedelay once the path is walked.
    function test_hoverCloseDelay_data() {
        return [
            { tag: "reaching the popup keeps it", path: ["anchor", "popup"], pending: false, open: true },
            { tag: "leaving the popup closes it later", path: ["anchor", "popup", "away"], pending: true, open: true },
            { tag: "leaving the popup closes it", path: ["anchor", "popup", "away"], pending: true, open: false },
            { tag: "returning to the anchor keeps it", path: ["anchor", "popup", "away", "anchor"], pending: false, open: true },
            { tag: "leaving the anchor closes it", path: ["anchor", "away"], pending: true, open: false },
            { tag: "from the popup straight back to the anchor", path: ["anchor", "popup", "anchor"], pending: false, open: true },
        ]
    }

    function test_hoverCloseDelay(data) {
        const popup = makePopup({ closedelay: 200 })
        for (const step of data.path) {
            if (step === "anchor")
                mouseMove(plainAnchor, 50, 15)
            else if (step === "popup")
                mouseMove(popup.contentItem, 60, 20)
            else
                mouseMove(testCase, 790, 10)
        }
        // A late hover update would leave the timer running: let it settle first.
        tryCompare(popup.closeTimer, "running", data.pending)
        if (data.open)
            compare(popup.isOpen, true)
        else
            tryCompare(popup, "isOpen", false)
    }

    function test_openDelay_data() {
        return [
            { tag: "leaving before the delay", leave: true, open: false },
            { tag: "staying past the delay", leave: false, open: true },
        ]
    }

    function test_openDelay(data) {
        const popup = makePopup({ opendelay: 150 })
        mouseMove(plainAnchor, 50, 15)
        compare(popup.isOpen, false)
        verify(popup.openTimer.running)
        if (data.leave) {
            mouseMove(testCase, 790, 10)
            verify(!popup.openTimer.running, "nothing left to open it")
            compare(popup.isOpen, false)
        } else {
            tryCompare(popup, "isOpen", true)
        }
    }

    // A second request pushes the opening a full delay past it, seen by the
    // delay's own timer: stopped and started again at the second request.
    function test_repeatedRequestRestartsTheDelay() {
        const popup = makePopup({ trigger: "none", opendelay: 1000 })
        const runs = []
        popup.openTimer.runningChanged.connect(() => runs.push(popup.openTimer.running))
        popup.requestOpen()
        compare(runs, [true])
        popup.requestOpen()
        const again = Date.now()
        compare(runs, [true, false, true], "restarted from the full delay")
        compare(popup.isOpen, false)
        tryCompare(popup, "isOpen", true, 10000)
        // A lower bound only, which a busy machine cannot fail; a coarse timer
        // may fire up to 5% early.
        verify(Date.now() - again >= 950, "a full delay after the second request")
    }

    function test_openTimerChecksInteractivity() {
        const popup = makePopup({ trigger: "none", opendelay: 80 })
        const fired = createTemporaryQmlObject('import QtTest; SignalSpy { signalName: "triggered" }', testCase)
        fired.target = popup.openTimer
        popup.requestOpen()
        plainAnchor.enabled = false
        fired.wait()
        compare(popup.isOpen, false)
    }

    function test_closeCancelsPendingOpen() {
        const popup = makePopup({ trigger: "none", opendelay: 100 })
        popup.requestOpen()
        popup.open()
        popup.close()
        // Stopped or fired: either way the pending open is settled.
        tryCompare(popup.openTimer, "running", false)
        compare(popup.isOpen, false, "the pending open does not reopen it")
    }

    function test_setOpenAndSetCloseStopTimers() {
        const popup = makePopup({ trigger: "none", opendelay: 100, closedelay: 100 })
        popup.requestOpen()
        popup.setOpen()
        compare(popup.isOpen, true, "no delay for setOpen()")
        verify(!popup.openTimer.running)
        popup.requestClose()
        verify(popup.closeTimer.running)
        popup.setOpen()
        verify(!popup.closeTimer.running)
        compare(popup.isOpen, true)
        popup.requestClose()
        popup.setClose()
        compare(popup.isOpen, false, "no delay for setClose()")
        verify(!popup.closeTimer.running)
    }

    function test_clickTriggerWithTap() {
        const popup = makePopup({ trigger: "click" })
        mouseClick(plainAnchor, 20, 10)
        compare(popup.isOpen, true)
        mouseClick(plainAnchor, 20, 10)
        compare(popup.isOpen, false, "the second click closes; its press did not")
        mouseClick(plainAnchor, 20, 10)
        compare(popup.isOpen, true)
        mouseClick(testCase, 700, 100)
        compare(popup.isOpen, false, "a press outside anchor and popup closes it")
    }

    function test_clickTriggerOnAButton() {
        const popup = makePopup({ trigger: "click" }, button)
        verify(popup.anchorHasClickSignal)
        mousePress(button, 20, 10)
        compare(popup.isOpen, false)
        mouseRelease(button, 20, 10)
        compare(button.clicks, 1, "the button's own click still happens")
        compare(popup.isOpen, true, "opened on clicked")
        mouseClick(button, 20, 10)
        compare(button.clicks, 2)
        compare(popup.isOpen, false)
    }

    // The popup only watches its anchor: the anchor's own hover, press, click and
    // focus stay with the anchor, also when the popup is made while hovered.
    function test_anchorKeepsItsOwnInput_data() {
        return [
            { tag: "hover", trigger: "hover" },
            { tag: "click", trigger: "click" },
            { tag: "focus", trigger: "focus" },
        ]
    }

    function test_anchorKeepsItsOwnInput(data) {
        areaAnchor.presses = 0
        areaAnchor.clicks = 0
        mouseMove(areaAnchor, 20, 10)
        tryCompare(areaAnchor.area, "containsMouse", true)
        const popup = makePopup({ trigger: data.trigger }, areaAnchor)
        mouseMove(areaAnchor, 22, 12)
        mouseMove(areaAnchor, 24, 12)
        compare(areaAnchor.area.containsMouse, true, "hover stays with the anchor's mouse area")
        if (data.trigger === "hover")
            tryCompare(popup, "isOpen", true)
        mouseClick(areaAnchor, 24, 12)
        compare(areaAnchor.presses, 1, "the anchor's mouse area takes the press")
        compare(areaAnchor.clicks, 1)
        compare(areaAnchor.area.containsMouse, true)
        if (data.trigger === "click")
            compare(popup.isOpen, true, "the tap still toggles the popup")
        mouseMove(testCase, 790, 10)
        tryCompare(areaAnchor.area, "containsMouse", false)
        if (data.trigger === "hover")
            tryCompare(popup, "isOpen", false)
    }

    // The watch follows what the pointer reaches: an item that takes the pointer
    // over the anchor (a mask, a sheet) hides the anchor from it.
    function test_coveredAnchorIsNotHovered() {
        const popup = makePopup({ trigger: "hover" })
        const cover = createTemporaryQmlObject('import QtQuick; MouseArea { x: 300; y: 250; width: 50; height: 30; hoverEnabled: true }', testCase)
        mouseMove(plainAnchor, 20, 10)
        mouseMove(plainAnchor, 22, 10)
        compare(popup.isOpen, false)
        mouseMove(plainAnchor, 70, 10)
        compare(popup.isOpen, true, "the uncovered part is the anchor's")
        cover.destroy()
    }

    function test_clickTriggerLeavesTextInputFocus() {
        const popup = makePopup({ trigger: "click" }, textAnchor)
        mouseClick(textAnchor, 10, 10)
        verify(textAnchor.activeFocus, "the text input takes the focus on its own press")
        compare(popup.isOpen, true)
    }

    function test_focusTrigger() {
        const popup = makePopup({ trigger: "focus" })
        plainAnchor.forceActiveFocus()
        compare(popup.isOpen, true)
        elsewhere.forceActiveFocus()
        compare(popup.isOpen, false)
    }

    function test_unlistedTriggersReactToNothing_data() {
        return [
            { tag: "none", trigger: "none" },
            { tag: "focusout", trigger: "focusout" },
        ]
    }

    function test_unlistedTriggersReactToNothing(data) {
        const popup = makePopup({ trigger: data.trigger })
        mouseMove(plainAnchor, 50, 15)
        mouseClick(plainAnchor, 50, 15)
        plainAnchor.forceActiveFocus()
        compare(popup.isOpen, false)
        popup.setOpen()
        compare(popup.isOpen, true)
        mouseMove(testCase, 790, 10)
        elsewhere.forceActiveFocus()
        compare(popup.isOpen, true, "only code closes it")
        popup.setClose()
        compare(popup.isOpen, false)
    }

    // A re-anchor under a resting pointer: the popup follows the pointer's
    // real place over the new anchor, so leaving it closes the popup.
    function test_reanchorFollowsThePointer_data() {
        return [
            { tag: "onto the next cell, then away", path: ["first", "second"], anchor: "second" },
            { tag: "onto the next cell and back, then away", path: ["first", "second", "first"], anchor: "first" },
            // The popup opens on the host around both cells; code then narrows it
            // to the cell under the pointer.
            { tag: "by code onto the cell under the pointer", code: true, path: ["first"], anchor: "first" },
        ]
    }

    function test_reanchorFollowsThePointer(data) {
        const host = createTemporaryObject(sharedCellsComponent, testCase, { follows: !data.code })
        verify(host)
        const popup = host.popup
        for (const step of data.path)
            mouseMove(host[step], 50, 15)
        compare(popup.isOpen, true)
        if (data.code)
            popup.anchor = host[data.anchor]
        compare(popup.anchor, host[data.anchor])
        compare(popup.isOpen, true, "the pointer is over the new anchor")
        mouseMove(testCase, 790, 10)
        compare(popup.isOpen, false, "leaving the anchor closes the popup")
    }

    // An anchor moved away from the pointer is left: the popup closes as on a
    // leave, and the pointer's next move over the old anchor does not bring it back.
    function test_reanchorAwayFromThePointer() {
        const host = createTemporaryObject(sharedCellsComponent, testCase, { follows: false })
        verify(host)
        const popup = host.popup
        mouseMove(host.first, 50, 15)
        compare(popup.isOpen, true)
        popup.anchor = host.second
        compare(popup.isOpen, false)
        mouseMove(host.first, 60, 15)
        compare(popup.isOpen, false)
        mouseMove(host.second, 50, 15)
        compare(popup.isOpen, true)
    }

    function test_triggerChangeWhileHovered() {
        const popup = makePopup()
        mouseMove(plainAnchor, 50, 15)
        compare(popup.isOpen, true)
        popup.trigger = "none"
        mouseMove(testCase, 790, 10)
        compare(popup.isOpen, true, "the hover reaction is gone with the trigger")
    }

    // --- sticky ---

    function test_sticky_data() {
        return [
            { tag: "leaving the anchor", act: function(popup) { mouseMove(testCase, 790, 10) }, open: true },
            { tag: "close request", act: function(popup) { popup.requestClose() }, open: true },
            { tag: "press outside", act: function(popup) { mouseClick(testCase, 700, 100) }, open: true },
            { tag: "Escape", act: function(popup) { popup.forceActiveFocus(); keyClick(Qt.Key_Escape) }, open: true },
            { tag: "setClose", act: function(popup) { popup.setClose() }, open: false },
            { tag: "close", act: function(popup) { popup.close() }, open: false },
            { tag: "toggle", act: function(popup) { popup.toggle() }, open: false },
            { tag: "unsetting sticky", act: function(popup) { popup.sticky = false }, open: true },
        ]
    }

    function test_sticky(data) {
        const popup = makePopup({ sticky: true, closedelay: 50 })
        mouseMove(plainAnchor, 50, 15)
        compare(popup.isOpen, true)
        data.act(popup)
        // Sticky never leaves a close pending; what closes it does so at once.
        tryCompare(popup.closeTimer, "running", false)
        tryCompare(popup, "isOpen", data.open)
    }

    function test_stickyClickTriggerClosesOnSecondClick() {
        const popup = makePopup({ sticky: true, trigger: "click" })
        mouseClick(plainAnchor, 20, 10)
        compare(popup.isOpen, true)
        mouseClick(testCase, 700, 100)
        compare(popup.isOpen, true)
        mouseClick(plainAnchor, 20, 10)
        compare(popup.isOpen, false)
    }

    // --- arrow and look ---

    function test_arrowGap() {
        const popup = makePopup({ arrow: true })
        compare(popup.gap, 10)
        popup.arrow = false
        compare(popup.gap, 4)
    }

    // The arrow square before its 45 degree turn, as the surface draws it.
    function arrowOf(popup) {
        return popup.background.arrowRect
    }

    function test_arrowPlacement_data() {
        return [
            { tag: "top, centred", anchor: [300, 250, 100, 30], position: "top", side: "top", arrow: [55, 34] },
            { tag: "flipped to the bottom", anchor: [300, 5, 100, 30], position: "top", side: "bottom", arrow: [55, -4] },
            { tag: "right side", anchor: [300, 250, 100, 30], position: "right", side: "right", arrow: [-4, 15] },
            { tag: "clamped at the left edge", anchor: [0, 250, 20, 30], position: "bottom", side: "bottom", arrow: [5, -4] },
            { tag: "end-aligned, anchor wider than the popup", anchor: [690, 250, 110, 30], position: "topRight",
              side: "top", arrow: [60, 34] },
        ]
    }

    function test_arrowPlacement(data) {
        plainAnchor.x = data.anchor[0]
        plainAnchor.y = data.anchor[1]
        plainAnchor.width = data.anchor[2]
        plainAnchor.height = data.anchor[3]
        const popup = makePopup({ arrow: true, position: data.position, trigger: "none" })
        popup.setOpen()
        compare(popup.side, data.side)
        compare(arrowOf(popup), Qt.rect(data.arrow[0], data.arrow[1], 10, 10))
    }

    function test_arrowFollowsAnchorMiddle() {
        plainAnchor.x = 740
        const popup = makePopup({ arrow: true, position: "bottom", trigger: "none" })
        popup.setOpen()
        compare(popup.x, -60, "clamped at the right edge")
        compare(popup.arrowAlong, 110)
        compare(arrowOf(popup).x, 105, "kept surfaceRadius + 2 from the corner")
        plainAnchor.x = 690
        compare(popup.arrowAlong, 60)
        compare(arrowOf(popup).x + 5, 60, "centre on the anchor's middle")
    }

    function test_surfaceLook() {
        const popup = createTemporaryObject(replacedContentComponent, plainAnchor)
        popup.open()
        const surface = popup.background
        compare(surface.children.length, 0, "one item draws shadow, arrow and surface")
        compare(surface.shadow, false)
        compare(String(surface.borderColor), "#336699")
        compare(arrowOf(popup), Qt.rect(0, 0, 0, 0), "no arrow")
        popup.surfaceRadius = 6
        compare(surface.radius, 6)
        popup.shadow = true
        compare(surface.shadow, true)
        compare(String(surface.shadowColor), String(Foundation.colorBlackAlpha6))
        Theme.scheme = "dark"
        compare(surface.color, Theme.semantic.backgroundDefault)
        Theme.scheme = "light"
    }

    // What the surface draws, read back from the window: the fill in the padding,
    // the border on the top edge, the arrow just below the bottom edge (the popup
    // stands above its anchor) and the outer shadow layer in the column just right
    // of the surface.
    function test_surfaceDrawn_data() {
        return [
            { tag: "shadow, no arrow, no border", arrow: false, border: "transparent", shadow: true },
            { tag: "arrow and border", arrow: true, border: "#ff0000", shadow: true },
            { tag: "no shadow", arrow: true, border: "transparent", shadow: false },
        ]
    }

    function test_surfaceDrawn(data) {
        const popup = makePopup({ arrow: data.arrow, surfaceBorderColor: data.border, shadow: data.shadow,
                                  surfaceColor: "#204080", padding: 10, trigger: "none" })
        popup.setOpen()
        const surface = popup.background
        const w = surface.width
        const h = surface.height
        const at = (x, y) => surface.mapToItem(testCase, x, y)
        const image = grabImage(testCase)
        const pixel = (x, y) => { const p = at(x, y); return image.pixel(p.x, p.y) }
        const ground = pixel(w / 2, -40)
        const fill = Qt.color("#204080")
        near(pixel(4, h / 2), fill, "fill")
        near(pixel(w / 2, 0), data.border === "transparent" ? fill : Qt.color(data.border), "top edge")
        const tip = arrowOf(popup)
        verify(data.arrow === tip.width > 0)
        near(pixel(data.arrow ? tip.x + tip.width / 2 : w / 2, h + 1), data.arrow ? fill : ground, "below the bottom edge")
        const shade = pixel(w, h / 2)
        if (data.shadow)
            verify(shade.r < ground.r - 0.03, "the shadow darkens the column right of the surface")
        else
            near(shade, ground, "nothing right of the surface")
    }

    // The arrow stays at its anchor while the open popup changes its look:
    // drawn anew, it never lands in the window's corner.
    function test_arrowStaysAtAnchor_data() {
        return [
            { tag: "scheme switch", change: () => { Theme.scheme = "dark" } },
            { tag: "surface colour", change: (popup) => { popup.surfaceColor = "#802040" } },
            { tag: "border colour", change: (popup) => { popup.surfaceBorderColor = "#ff0000" } }
        ]
    }

    function test_arrowStaysAtAnchor(data) {
        const popup = makePopup({ arrow: true, padding: 10, trigger: "none" })
        popup.setOpen()
        waitForRendering(testCase)
        data.change(popup)
        waitForRendering(testCase)
        const surface = popup.background
        const tip = arrowOf(popup)
        const image = grabImage(testCase)
        const at = surface.mapToItem(testCase, tip.x + tip.width / 2, surface.height + 2)
        near(image.pixel(at.x, at.y), popup.surfaceColor, "the arrow's tip under the surface")
        // Where the arrow lands when its place in the window is lost.
        const lost = image.pixel(tip.x + tip.width / 2, tip.y + tip.height / 2)
        const ground = image.pixel(tip.x + tip.width / 2 + 40, tip.y + tip.height / 2)
        near(lost, ground, "nothing in the window's corner")
    }

    // A box shadow added under the surface (as a card's elevation is) keeps the
    // base shadow below it: an opaque red layer there hides the base shadow whole.
    function test_baseShadowStaysLowest() {
        const popup = makePopup({ surfaceColor: "#204080", padding: 10, trigger: "none" })
        const surface = popup.background
        const red = createTemporaryQmlObject('import QtQuick; Rectangle { z: -1; color: "red"; anchors.fill: parent; anchors.rightMargin: -4 }',
                                             surface)
        popup.setOpen()
        const image = grabImage(testCase)
        const p = surface.mapToItem(testCase, surface.width, surface.height / 2)
        near(image.pixel(p.x, p.y), Qt.color("red"), "the base shadow under the red layer")
        verify(surface.children[surface.children.length - 1] === red, "the added layer keeps its place")
    }

    function near(actual, expected, message) {
        verify(Math.abs(actual.r - expected.r) < 0.02 && Math.abs(actual.g - expected.g) < 0.02
               && Math.abs(actual.b - expected.b) < 0.02, message + ": " + actual + " against " + expected)
    }

    function test_replacedContentKeepsHandlers() {
        const popup = createTemporaryObject(replacedContentComponent, plainAnchor)
        mouseMove(plainAnchor, 50, 15)
        compare(popup.isOpen, true, "the anchor's hover handler survived")
        mouseMove(popup.contentItem, 5, 5)
        tryCompare(popup.closeTimer, "running", false)
        compare(popup.isOpen, true, "hovering the new content item holds the close")
        mouseMove(testCase, 790, 10)
        tryCompare(popup, "isOpen", false, 500)

        popup.contentItem = Qt.createQmlObject('import QtQuick; Rectangle { implicitWidth: 80; implicitHeight: 30 }', popup)
        mouseMove(plainAnchor, 50, 15)
        compare(popup.isOpen, true)
        mouseMove(popup.contentItem, 40, 15)
        tryCompare(popup.closeTimer, "running", false)
        compare(popup.isOpen, true, "and follows a content item replaced at run time")
    }

    // --- motion ---

    function test_animationMs_data() {
        return [
            { tag: "none", animation: "none", speed: "x-slow", ms: 0 },
            { tag: "x-fast", animation: "fade", speed: "x-fast", ms: 100 },
            { tag: "fast", animation: "fade", speed: "fast", ms: 150 },
            { tag: "medium", animation: "zoom", speed: "medium", ms: 250 },
            { tag: "slow", animation: "zoom", speed: "slow", ms: 350 },
            { tag: "x-slow", animation: "zoom", speed: "x-slow", ms: 500 },
            { tag: "unlisted speed", animation: "pop", speed: "warp", ms: 150 },
        ]
    }

    function test_animationMs(data) {
        const popup = makePopup({ animation: data.animation, animationSpeed: data.speed })
        compare(popup.animationMs, data.ms)
        Theme.reducedMotion = true
        compare(popup.animationMs, 0)
    }

    // Without a motion the values are those of no motion; choosing one binds
    // them, and they follow it back to none.
    function test_motionValuesOfNoMotion() {
        const popup = makePopup({ trigger: "none" })
        const neutral = { opacity: 1, scale: 1, x: 0, y: 0, rx: 0, ry: 0, rotation: 0, reveal: 1 }
        const poseOf = (pose) => Object.keys(neutral).map((field) => pose[field])
        compare(poseOf(popup.closedMotion), poseOf(neutral))
        compare([popup.animationSupported, popup.animationMs], [true, 0])
        popup.animation = "zoom"
        compare([popup.closedMotion.opacity, popup.closedMotion.scale], [0, 0.8])
        compare([popup.animationSupported, popup.animationMs], [true, 150])
        popup.animation = "none"
        compare(poseOf(popup.closedMotion), poseOf(neutral))
        compare([popup.animationSupported, popup.animationMs], [true, 0])
    }

    function test_closedStates_data() {
        return [
            { tag: "fade", animation: "fade", position: "top", values: { opacity: 0, scale: 1 } },
            { tag: "zoom", animation: "zoom", position: "top", values: { opacity: 0, scale: 0.8 } },
            { tag: "spin", animation: "spin", position: "top", values: { opacity: 0, scale: 0.8, rotation: -180 } },
            { tag: "flip-x", animation: "flip-x", position: "top", values: { opacity: 0, rx: -90, ry: 0 } },
            { tag: "flip-y", animation: "flip-y", position: "top", values: { ry: -90 } },
            { tag: "bounce ignores the side", animation: "bounce", position: "bottom", values: { dy: -12 } },
            { tag: "slide below moves up into place", animation: "slide", position: "bottom", values: { dy: 12, opacity: 1 } },
            { tag: "slide above", animation: "slide", position: "top", values: { dy: -12 } },
            { tag: "slide left", animation: "slide", position: "left", values: { dx: -12 } },
            { tag: "slide-fade right", animation: "slide-fade", position: "right", values: { dx: 12, opacity: 0 } },
            { tag: "slide-bottom whatever the side", animation: "slide-bottom", position: "top", values: { dy: 12 } },
            { tag: "slide-fade-left", animation: "slide-fade-left", position: "bottom", values: { dx: -12, opacity: 0 } },
        ]
    }

    function test_closedStates(data) {
        const popup = makePopup({ animation: data.animation, position: data.position, trigger: "none" })
        popup.reposition()
        popup.motionProgress = 0
        const v = data.values
        if (v.opacity !== undefined) compare(popup.opacity, v.opacity)
        if (v.scale !== undefined) compare(popup.scale, v.scale)
        if (v.rotation !== undefined) compare(popup.motionItem.rotation, v.rotation)
        if (v.rx !== undefined) compare(popup.flipHorizontal.angle, v.rx)
        if (v.ry !== undefined) compare(popup.flipVertical.angle, v.ry)
        compare(popup.displacement.x, v.dx || 0)
        compare(popup.displacement.y, v.dy || 0)
        const transform = popup.motionItem.transform
        compare(transform.length, 3)
        verify(transform[0] === popup.displacement && transform[1] === popup.flipHorizontal
               && transform[2] === popup.flipVertical)
        compare([popup.flipHorizontal.origin.x, popup.flipHorizontal.origin.y], [60, 20])
        popup.motionProgress = 1
        compare([popup.opacity, popup.scale, popup.motionItem.rotation, popup.displacement.x,
                 popup.displacement.y, popup.flipHorizontal.angle, popup.flipVertical.angle], [1, 1, 0, 0, 0, 0, 0])
    }

    function test_fadeRunsBothTransitions() {
        const popup = makePopup({ animation: "fade", animationSpeed: "slow", trigger: "none" })
        popup.setOpen()
        compare(popup.isOpen, true)
        compare(openedSpy.count, 0)
        tryVerify(function() { return popup.motionProgress > 0.1 && popup.motionProgress < 0.9 }, 1000)
        compare(popup.opacity, popup.motionProgress)
        openedSpy.wait(1000)
        compare(popup.motionProgress, 1)
        popup.setClose()
        compare(popup.isOpen, true, "still visible during the exit")
        popup.requestOpen()
        compare(popup.isOpen, true, "an open request while closing does nothing")
        tryVerify(function() { return popup.motionProgress < 0.9 }, 1000)
        closedSpy.wait(1000)
        compare(popup.isOpen, false)
        compare(popup.motionProgress, 0)
    }

    function test_popOvershootsOnTheWayIn() {
        const popup = makePopup({ animation: "pop", animationSpeed: "x-slow", trigger: "none" })
        let highest = 0
        const record = function() { highest = Math.max(highest, popup.motionProgress) }
        popup.motionProgressChanged.connect(record)
        popup.setOpen()
        openedSpy.wait(1500)
        popup.motionProgressChanged.disconnect(record)
        verify(highest > 1.001, "OutBack passes 1")
    }

    function test_reducedMotion() {
        Theme.reducedMotion = true
        const popup = makePopup({ animation: "zoom", animationSpeed: "x-slow", trigger: "none" })
        popup.setOpen()
        compare(openedSpy.count, 1, "opened() at once")
        compare(popup.motionProgress, 1)
        popup.setClose()
        compare(closedSpy.count, 1)
        compare(popup.isOpen, false)
        compare(popup.motionProgress, 0)
    }

    function test_unsupportedAnimation_data() {
        return [
            { tag: "reveal", animation: "reveal" },
            { tag: "reveal-left", animation: "reveal-left" },
            { tag: "outside the vocabulary", animation: "wobble" },
        ]
    }

    function test_unsupportedAnimation(data) {
        const popup = makePopup({ trigger: "none" })
        ignoreWarning("KyTriggeredPopup: unsupported animation " + data.animation)
        popup.animation = data.animation
        compare(popup.animationSupported, false)
        compare(popup.animationMs, 150)
        popup.setOpen()
        compare(popup.opacity, 1, "no visible motion")
        compare([popup.displacement.x, popup.displacement.y, popup.scale], [0, 0, 1])
        openedSpy.wait(1000)
        popup.setClose()
        compare(popup.isOpen, true, "the exit transition still runs")
        closedSpy.wait(1000)
        compare(popup.isOpen, false)
    }

    function test_unsupportedAnimationAtConstruction() {
        ignoreWarning("KyTriggeredPopup: unsupported animation reveal-top")
        const popup = makePopup({ animation: "reveal-top" })
        compare(popup.animationSupported, false)
    }
}
