import QtQuick
import QtQuick.Templates as T
import QtTest
import Kyrane.Core
import KyraneTest.Common

// A popup closes when its anchor stops being shown: the container it was
// opened from closes, its tab page is switched away, an ancestor is hidden or
// destroyed. The focus never stays on, or goes to, a hidden item.
TestCase {
    id: testCase
    name: "AnchorGone"
    width: 900
    height: 700
    visible: true
    when: windowShown

    readonly property Item overlay: T.Overlay.overlay

    // The popups: each field opens its own from code.
    Component {
        id: selectField

        KySelect {
            readonly property bool shown: __open
            function show() { openDropdown() }

            width: 200
            KyOption { value: "a"; label: "Apple" }
            KyOption { value: "b"; label: "Banana" }
        }
    }

    Component {
        id: dateField

        KyDatepicker {
            readonly property bool shown: open
            function show() { openCalendar() }

            width: 200
        }
    }

    Component {
        id: colorField

        KyColorpicker {
            readonly property bool shown: isOpen
            function show() { open() }
        }
    }

    // What every container holds: two tabs, the first with an item that holds
    // a loader of the field.
    Component {
        id: tabsComponent

        KyTabGroup {
            id: tabs

            readonly property Item holder: holderItem
            readonly property Loader loader: fieldLoader

            width: 360
            height: 160

            KyTab { tabkey: "one"; text: "One" }
            KyTab { tabkey: "two"; text: "Two" }
            KyTabContent {
                name: "one"

                Item {
                    id: holderItem

                    width: 300
                    height: 60

                    Loader { id: fieldLoader }
                }
            }
            KyTabContent { name: "two"; Text { text: "Other page" } }
        }
    }

    // Each container shows `slot` once `reveal()` has run, and goes on `conceal()`.
    Component {
        id: modalContainer

        Item {
            readonly property Item slot: slotItem
            function reveal() { dialog.setOpen() }
            function conceal() { dialog.setClose() }

            KyModal { id: dialog; Item { id: slotItem; width: 360; height: 160 } }
        }
    }

    Component {
        id: drawerContainer

        Item {
            readonly property Item slot: slotItem
            function reveal() { panel.setOpen() }
            function conceal() { panel.setClose() }

            KyDrawer { id: panel; title: "Panel"; Item { id: slotItem; width: 360; height: 160 } }
        }
    }

    Component {
        id: modelessContainer

        Item {
            readonly property Item slot: slotItem
            function reveal() { window.setOpen() }
            function conceal() { window.setClose() }

            KyModeless { id: window; width: 400; height: 260; Item { id: slotItem; width: 360; height: 160 } }
        }
    }

    Component {
        id: popoverContainer

        Item {
            readonly property Item slot: slotItem
            function reveal() { pop.setOpen() }
            function conceal() { pop.setClose() }

            KyButton {
                text: "More"
                y: 500

                KyPopover { id: pop; trigger: "click"; position: "topLeft"; Item { id: slotItem; width: 360; height: 160 } }
            }
        }
    }

    function test_closes_data() {
        const rows = []
        const containers = [["modal", modalContainer], ["drawer", drawerContainer], ["modeless", modelessContainer],
                            ["popover", popoverContainer]]
        const fields = [["select list", selectField], ["calendar", dateField], ["colour panel", colorField]]
        const ways = ["container closed", "tab switched", "ancestor hidden", "ancestor destroyed"]
        for (const container of containers) {
            for (const field of fields) {
                for (const way of ways)
                    rows.push({ tag: [field[0], "in a", container[0] + ",", way].join(" "), container: container[1],
                                field: field[1], way: way })
            }
        }
        return rows
    }

    function test_closes(data) {
        Theme.reducedMotion = true
        const container = createTemporaryObject(data.container, testCase)
        container.reveal()
        const tabs = tabsComponent.createObject(container.slot)
        tabs.loader.sourceComponent = data.field
        tryVerify(() => tabs.loader.item !== null && tabs.holder.visible)
        const field = tabs.loader.item
        const overlay = testCase.overlay
        const before = testCase.openPopups(overlay)
        field.show()
        tryVerify(() => field.shown, 1000, "opens")
        const opened = testCase.openPopups(overlay).filter(item => before.indexOf(item) < 0)
        compare(opened.length, 1, "one popup opened")
        const popupItem = opened[0]

        if (data.way === "container closed")
            container.conceal()
        else if (data.way === "tab switched")
            tabs.setActiveTab(1)
        else if (data.way === "ancestor hidden")
            tabs.holder.visible = false
        else
            tabs.loader.active = false

        tryVerify(() => testCase.openPopups(overlay).indexOf(popupItem) < 0, 1000, "the popup closes")
        const focus = testCase.Window.window.activeFocusItem
        verify(focus === null || focus.visible, "the focus is on no hidden item: " + focus)
        Theme.reducedMotion = false
    }

    function openPopups(overlay) {
        const items = []
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            if (child.visible && String(child).indexOf("PopupItem") >= 0)
                items.push(child)
        }
        return items
    }
}
