import QtQuick
import QtTest
import Kyrane.Core.Breadcrumb
import KyraneTest.Common

// KyBreadcrumb and its items: separators handed down, the order of the two
// selection signals, the label colours, keys and Tab, items appended or gone.
Item {
    id: root

    width: 600
    height: 200

    // Takes the keys the items let pass.
    Item {
        id: keySink

        property int passed: 0

        width: 600
        height: 100
        Keys.onPressed: keySink.passed += 1
    }

    Component {
        id: threeComponent

        KyBreadcrumb {
            property var log: []

            onSelected: (index) => log.push("breadcrumb " + index)

            KyBreadcrumbItem { text: "Home" }
            KyBreadcrumbItem {
                text: "Reports"
                onSelected: parent.parent.log.push("item Reports")
            }
            KyBreadcrumbItem { text: "Q3" }
        }
    }

    Component {
        id: itemComponent

        KyBreadcrumbItem {}
    }

    // An item by its marker alone, counting what the breadcrumb writes into it:
    // its members hold any value, so every write notifies.
    component CountingItem: Item {
        readonly property bool breadcrumbItem: true
        property var parentSeparator
        property var isLast
        property int writes: 0

        signal selected()

        width: 20
        height: 22
        onParentSeparatorChanged: writes += 1
        onIsLastChanged: writes += 1
    }

    Component {
        id: repeatedComponent

        KyBreadcrumb {
            property alias model: repeater.model

            Repeater {
                id: repeater

                model: 0

                CountingItem {}
            }
        }
    }

    Component {
        id: emptyComponent

        KyBreadcrumb {}
    }

    TestCase {
        name: "Breadcrumb"
        when: windowShown

        function make(properties) {
            const crumb = createTemporaryObject(threeComponent, keySink, properties || {})
            verify(crumb !== null)
            return crumb
        }

        function separatorOf(item) {
            return Find.childNamed(item, "breadcrumb-separator")
        }

        function glyphOf(item) {
            return separatorOf(item).children[0]
        }

        function test_separators_data() {
            return [
                { tag: "default slashes", separator: "slash", own: ["", "", ""], glyphs: ["slash", "slash"] },
                { tag: "arrow with an item's own slash", separator: "arrow", own: ["", "slash", ""], glyphs: ["arrow", "slash"] },
                { tag: "unknown words draw slashes", separator: "dots", own: ["", "", ""], glyphs: ["slash", "slash"] },
                { tag: "an item's own arrow wins", separator: "slash", own: ["arrow", "", ""], glyphs: ["arrow", "slash"] }
            ]
        }

        function test_separators(data) {
            const crumb = make({ separator: data.separator })
            for (let i = 0; i < 3; ++i)
                crumb.items[i].separator = data.own[i]
            for (let i = 0; i < 2; ++i) {
                verify(separatorOf(crumb.items[i]).visible, "separator after item " + i)
                const source = String(glyphOf(crumb.items[i]).source)
                compare(source, String(data.glyphs[i] === "arrow" ? Icons.breadcrumbArrow : Icons.breadcrumbSlash), "glyph " + i)
            }
            verify(!separatorOf(crumb.items[2]).visible, "no separator after the last")
            compare(crumb.items[2].isLast, true)
        }

        function test_separatorFollowsAtRunTime() {
            const crumb = make()
            crumb.items[1].separator = "slash"
            crumb.separator = "arrow"
            compare(crumb.items[0].finalSeparator, "arrow")
            compare(crumb.items[1].finalSeparator, "slash")
            compare(String(glyphOf(crumb.items[0]).source), String(Icons.breadcrumbArrow))
        }

        function test_clickOrder() {
            const crumb = make()
            mouseClick(Find.childNamed(crumb.items[1], "breadcrumb-label"))
            compare(crumb.log, ["item Reports", "breadcrumb 1"])
            verify(crumb.items[1].activeFocus, "a tap gives the focus")
            verify(Find.childNamed(crumb.items[1], "breadcrumb-focus-ring").visible, "and shows the ring")
        }

        function test_inertItemsEmitNothing_data() {
            return [
                { tag: "active", property: "active" },
                { tag: "disabled", property: "disabled" }
            ]
        }

        function test_inertItemsEmitNothing(data) {
            const crumb = make()
            crumb.items[1][data.property] = true
            mouseClick(Find.childNamed(crumb.items[1], "breadcrumb-label"))
            crumb.items[1].emitSelected()
            compare(crumb.log, [])
        }

        function test_colours_data() {
            return [
                { tag: "rest", active: false, disabled: false, focus: false, colour: Theme.breadcrumb.previousDefaultTextEnabled, opacity: 1 },
                { tag: "focused", active: false, disabled: false, focus: true, colour: Theme.breadcrumb.previousDefaultTextHover, opacity: 1 },
                { tag: "active", active: true, disabled: false, focus: false, colour: Theme.breadcrumb.currentDefaultTextEnabled, opacity: 1 },
                { tag: "disabled", active: false, disabled: true, focus: false, colour: Theme.breadcrumb.previousDefaultTextEnabled, opacity: 0.6 },
                { tag: "active and disabled", active: true, disabled: true, focus: false, colour: Theme.breadcrumb.previousDefaultTextEnabled, opacity: 0.6 }
            ]
        }

        function test_colours(data) {
            const crumb = make()
            const item = crumb.items[0]
            item.active = data.active
            item.disabled = data.disabled
            if (data.focus)
                item.forceActiveFocus(Qt.TabFocusReason)
            verify(Qt.colorEqual(item.textColor, data.colour), String(item.textColor))
            verify(Qt.colorEqual(Find.childNamed(item, "breadcrumb-label").color, data.colour))
            compare(item.opacity, data.opacity)
        }

        function test_hoverColour() {
            const crumb = make()
            const label = Find.childNamed(crumb.items[0], "breadcrumb-label")
            mouseMove(label, 2, 2)
            tryVerify(() => Qt.colorEqual(crumb.items[0].textColor, Theme.breadcrumb.previousDefaultTextHover))
            crumb.items[0].active = true
            verify(Qt.colorEqual(crumb.items[0].textColor, Theme.breadcrumb.currentDefaultTextEnabled))
            mouseMove(root, 590, 190)
        }

        function test_keys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, inert: false, emitted: true, passed: 0 },
                { tag: "Enter", key: Qt.Key_Enter, inert: false, emitted: true, passed: 0 },
                { tag: "Space", key: Qt.Key_Space, inert: false, emitted: true, passed: 0 },
                { tag: "Return on an inert item is still taken", key: Qt.Key_Return, inert: true, emitted: false, passed: 0 },
                { tag: "other keys pass on", key: Qt.Key_A, inert: false, emitted: false, passed: 1 }
            ]
        }

        function test_keys(data) {
            keySink.passed = 0
            const crumb = make()
            // A host may focus an item that takes no Tab focus.
            if (data.inert)
                crumb.items[1].active = true
            crumb.items[1].forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(crumb.log.length > 0, data.emitted, crumb.log.join())
            compare(keySink.passed, data.passed)
        }

        function test_focusedItemTurnedInert() {
            const crumb = make()
            crumb.items[1].forceActiveFocus(Qt.TabFocusReason)
            crumb.items[1].active = true
            verify(!Find.childNamed(crumb.items[1], "breadcrumb-focus-ring").visible)
            keySink.forceActiveFocus()
            verify(!crumb.items[1].activeFocusOnTab, "out of the Tab chain once the focus moved on")
        }

        // A disabled item gives its focus up; no key reaches it.
        function test_focusedItemDisabled() {
            const crumb = make()
            crumb.items[1].forceActiveFocus(Qt.TabFocusReason)
            crumb.items[1].disabled = true
            verify(!crumb.items[1].activeFocus)
            verify(!crumb.items[1].activeFocusOnTab)
            keyClick(Qt.Key_Return)
            compare(crumb.log, [])
        }

        function test_tabVisitsInteractiveItemsOnly() {
            const crumb = make()
            crumb.items[1].disabled = true
            crumb.items[2].active = true
            const extra = itemComponent.createObject(Find.childNamed(crumb, "breadcrumb-row"), { text: "Notes" })
            keySink.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(crumb.items[0].activeFocus, "Home first")
            keyClick(Qt.Key_Tab)
            verify(extra.activeFocus, "then past the disabled and the active item")
            verify(Find.childNamed(extra, "breadcrumb-focus-ring").visible)
            extra.destroy()
        }

        function test_appendedItemConnectedOnce() {
            const crumb = make()
            const extra = itemComponent.createObject(Find.childNamed(crumb, "breadcrumb-row"), { text: "Notes" })
            compare(crumb.items.length, 4)
            verify(separatorOf(crumb.items[2]).visible, "the former last gains its separator")
            verify(!separatorOf(extra).visible)
            // Another hand-down must not connect it again.
            crumb.separator = "arrow"
            crumb.apply()
            compare(crumb.wired.length, 4)
            extra.emitSelected()
            compare(crumb.log, ["breadcrumb 3"])
            extra.destroy()
        }

        function test_itemThatLeftReportsNothing() {
            const crumb = make()
            const item = crumb.items[0]
            item.parent = root
            compare(crumb.items.length, 2)
            item.emitSelected()
            compare(crumb.log, [])
            crumb.items[0].emitSelected()
            compare(crumb.log, ["item Reports", "breadcrumb 0"], "the rest are indexed again")
            item.destroy()
        }

        function test_nonItemsTakeNoPart() {
            const crumb = make()
            const plain = Qt.createQmlObject("import QtQuick; Rectangle { width: 10; height: 10 }",
                                             Find.childNamed(crumb, "breadcrumb-row"))
            compare(crumb.items.length, 3)
            compare(crumb.items[2].isLast, true)
            plain.destroy()
        }

        // Items a Repeater adds take their own writes and the former last item's,
        // not a pass over every item for each one that arrives; a rebuilt path
        // leaves nothing held for the items that are gone.
        function test_repeatedItems_data() {
            return [
                { tag: "20 items", count: 20 },
                { tag: "80 items", count: 80 },
            ]
        }

        function test_repeatedItems(data) {
            const crumb = createTemporaryObject(repeatedComponent, keySink)
            crumb.model = data.count
            compare(crumb.items.length, data.count)
            let writes = 0
            for (let i = 0; i < data.count; ++i) {
                compare(crumb.items[i].isLast === true, i === data.count - 1, "item " + i)
                compare(crumb.items[i].parentSeparator, "slash")
                writes += crumb.items[i].writes
            }
            verify(writes <= 3 * data.count, writes + " writes for " + data.count + " items")
            for (let round = 0; round < 3; ++round) {
                crumb.model = 0
                crumb.model = data.count
            }
            compare(crumb.items.length, data.count)
            tryVerify(() => crumb.wired.length === data.count, 5000, "only the items that exist stay connected")
        }

        function test_emptyAndSingle() {
            const empty = createTemporaryObject(emptyComponent, root)
            compare(empty.width, 0)
            compare(empty.height, 22)
            const one = createTemporaryObject(emptyComponent, root)
            const item = itemComponent.createObject(Find.childNamed(one, "breadcrumb-row"), { text: "Home" })
            verify(!separatorOf(item).visible)
            tryVerify(() => one.width > 0)
            item.destroy()
        }
    }
}
