import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Button
import Kyrane.Core.Menu

TestCase {
    id: testCase
    name: "Menu"
    width: 640
    height: 480
    visible: true
    when: windowShown

    // The host side of the dropdown contract, and nothing more: a marker, a
    // content item that names its owner and a select() that takes any value.
    Component {
        id: dropdownFixture

        Item {
            id: host

            readonly property bool dropdownHost: true
            property var log: []
            property alias menu: menu

            function select(detail) {
                host.log.push("select " + detail.value + " " + detail.label)
            }

            Item {
                readonly property Item dropdownOwner: host

                KyMenu {
                    id: menu

                    onItemSelected: (detail) => host.log.push("itemSelected " + detail.value + " " + detail.label)
                    onItemChecked: (detail) => host.log.push("itemChecked " + detail.value + " " + detail.checked)

                    KyMenuItem { objectName: "edit"; text: "Edit"; value: "edit" }
                    KyMenuItem { objectName: "pin"; text: "Pin"; value: "pin"; selectable: true }
                    KyMenuItem { objectName: "bold"; text: "Bold"; value: "bold"; checkable: true }
                    KyMenuItem { objectName: "remove"; text: "Remove"; value: "remove"; disabled: true }
                    KyMenuSub {
                        objectName: "export"
                        title: "Export"
                        KyMenuItem { objectName: "pdf"; text: "PDF"; value: "pdf" }
                    }
                }
            }
        }
    }

    Component {
        id: aloneFixture

        Column {
            property alias menu: menu

            x: 20
            y: 20

            KyMenu {
                id: menu

                KyMenuItem { objectName: "edit"; text: "Edit"; value: "edit" }
                KyMenuGroup {
                    objectName: "share"
                    title: "Share"
                    KyMenuItem { objectName: "link"; text: "Copy link"; value: "link" }
                    KyMenuItem { objectName: "mail"; text: "Mail"; value: "mail"; loading: true }
                    KyMenuSub {
                        objectName: "export"
                        title: "Export"
                        KyMenuItem { objectName: "pdf"; text: "PDF"; value: "pdf" }
                        KyMenuItem { objectName: "csv"; text: "CSV"; value: "csv" }
                    }
                }
                KyMenuItem { objectName: "remove"; text: "Remove"; value: "remove"; disabled: true }
            }
        }
    }

    Component {
        id: buttonFixture

        Item {
            property alias button: button
            property alias menu: menu

            anchors.fill: parent

            KyButton {
                id: button

                x: 200
                y: 150
                text: "Open menu"

                KyMenu {
                    id: menu

                    trigger: "click"
                    KyMenuItem { objectName: "edit"; text: "Edit"; value: "edit" }
                    KyMenuItem { objectName: "bold"; text: "Bold"; value: "bold"; checkable: true }
                    KyMenuItem { objectName: "duplicate"; text: "Duplicate"; value: "duplicate" }
                    KyMenuSub {
                        objectName: "more"
                        title: "More"
                        KyMenuItem { objectName: "archive"; text: "Archive"; value: "archive" }
                    }
                }
            }
        }
    }

    // A hover menu on its button, in the hosts a page gives it.
    Component {
        id: hoverButton

        KyButton {
            property alias menu: menu

            x: 200
            y: 150
            text: "Open menu"

            KyMenu {
                id: menu

                KyMenuItem { objectName: "edit"; text: "Edit"; value: "edit" }
                KyMenuItem { objectName: "remove"; text: "Remove"; value: "remove"; disabled: true }
                KyMenuItem { objectName: "duplicate"; text: "Duplicate"; value: "duplicate" }
            }
        }
    }

    Component {
        id: itemHost

        Item {
            property Component subject
            property Item item: null

            width: 640
            height: 480
            Component.onCompleted: item = subject.createObject(this)
        }
    }

    Component {
        id: scopeHost

        FocusScope {
            property Component subject
            property Item item: null

            width: 640
            height: 480
            Component.onCompleted: item = subject.createObject(this)
        }
    }

    Component {
        id: loaderHost

        Loader {
            property Component subject

            // Sized by its item: a sized loader would resize it.
            sourceComponent: subject
        }
    }

    Rectangle { id: elsewhere; x: 600; y: 440; width: 30; height: 30; activeFocusOnTab: true }

    Component {
        id: plainButton

        KyButton { text: "Open menu" }
    }

    Component {
        id: repeaterFixture

        Column {
            property alias menu: menu
            property alias model: rows.model

            KyMenu {
                id: menu

                KyMenuItem { objectName: "first"; text: "First"; value: "first" }
                Repeater {
                    id: rows

                    model: 2
                    KyMenuItem {
                        required property int index

                        objectName: "row" + index
                        text: "Row " + index
                        value: "row" + index
                    }
                }
                KyMenuItem { objectName: "last"; text: "Last"; value: "last" }
                KyMenuGroup {
                    title: "Group"
                    Repeater {
                        model: groupRows
                        KyMenuItem {
                            required property int index

                            objectName: "group" + index
                            text: "Group row " + index
                            value: "group" + index
                        }
                    }
                }
            }
            ListModel { id: groupRows }
            function addGroupRow() { groupRows.append({}) }
        }
    }

    SignalSpy { id: selectedSpy; signalName: "itemSelected" }
    SignalSpy { id: checkedSpy; signalName: "itemChecked" }
    SignalSpy { id: openedSpy; signalName: "opened" }

    function init() {
        Theme.scheme = "light"
        selectedSpy.clear()
        checkedSpy.clear()
        openedSpy.clear()
    }

    function make(component, properties) {
        const fixture = createTemporaryObject(component, testCase, properties || {})
        verify(fixture)
        selectedSpy.target = fixture.menu
        checkedSpy.target = fixture.menu
        openedSpy.target = fixture.menu
        return fixture
    }

    function row(menu, name) {
        let found = null
        menu.__list.eachRow(function(r) { if (r.objectName === name) found = r })
        verify(found, name)
        return found
    }

    function sceneRect(item) {
        const p = item.mapToItem(null, 0, 0)
        return Qt.rect(p.x, p.y, item.width, item.height)
    }

    // Where the menu is declared decides how it shows.
    function test_modes_data() {
        return [
            { tag: "alone", fixture: aloneFixture, mode: "inline", takesRoom: true },
            { tag: "dropdown", fixture: dropdownFixture, mode: "dropdown", takesRoom: true },
            { tag: "button", fixture: buttonFixture, mode: "popup", takesRoom: false },
        ]
    }

    function test_modes(data) {
        const fixture = make(data.fixture)
        const menu = fixture.menu
        compare(menu.__mode, data.mode)
        compare(menu.width > 0 && menu.height > 0, data.takesRoom)
        compare(menu.open, false)
        if (data.mode === "popup") {
            // The button keeps the size of its label alone.
            const plain = createTemporaryObject(plainButton, testCase)
            // The button's row lays out on its next polish.
            tryCompare(fixture.button, "width", plain.width)
            // Made on the first need, anchored at the button.
            compare(menu.__popup, null)
            menu.setOpen()
            tryCompare(menu, "open", true)
            compare(menu.__popup.anchor, fixture.button)
        } else {
            compare(menu.__popup, null)
            verify(row(menu, "edit").visible)
            // Inline calls of the popup methods are harmless.
            menu.setOpen()
            compare(menu.open, false)
        }
    }

    // The host learns of a pick after the menu's own signal, with { value, label };
    // a toggle, an inert row and a submenu row never reach select().
    function test_dropdownContract_data() {
        return [
            { tag: "plain", row: "edit", log: ["itemSelected edit Edit", "select edit Edit"] },
            { tag: "selectable", row: "pin", log: ["itemSelected pin Pin", "select pin Pin"] },
            { tag: "checkable", row: "bold", log: ["itemChecked bold true"] },
            { tag: "disabled", row: "remove", log: [] },
            { tag: "submenu row", row: "export", log: [] },
        ]
    }

    function test_dropdownContract(data) {
        const fixture = make(dropdownFixture)
        mouseClick(row(fixture.menu, data.row))
        compare(fixture.log, data.log)
        if (data.tag === "selectable")
            compare(row(fixture.menu, "pin").select, true)
    }

    function test_dropdownPickInSubmenu() {
        const fixture = make(dropdownFixture)
        const sub = row(fixture.menu, "export")
        mouseClick(sub)
        tryVerify(() => sub.subPopup !== null && sub.subPopup.opened)
        mouseClick(row(fixture.menu, "pdf"))
        compare(fixture.log, ["itemSelected pdf PDF", "select pdf PDF"])
        tryCompare(sub.subPopup, "visible", false)
    }

    function test_triggers_data() {
        return [
            { tag: "hover", trigger: "hover" },
            { tag: "click", trigger: "click" },
            { tag: "contextmenu", trigger: "contextmenu" },
        ]
    }

    function test_triggers(data) {
        const fixture = make(buttonFixture)
        const menu = fixture.menu
        const button = fixture.button
        menu.trigger = data.trigger
        if (data.trigger === "hover") {
            mouseMove(button)
            tryCompare(menu, "open", true)
            mouseMove(testCase, 5, 5)
            tryCompare(menu, "open", false)
        } else if (data.trigger === "click") {
            mouseMove(button)
            compare(menu.open, false)
            mouseClick(button)
            tryCompare(menu, "open", true)
            mouseClick(button)
            tryCompare(menu, "open", false)
        } else {
            mouseClick(button)
            compare(menu.open, false)
            mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton)
            tryCompare(menu, "open", true)
            mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton)
            tryCompare(menu, "open", false)
        }
        compare(openedSpy.count, 2)
        compare(openedSpy.signalArguments[0][0], true)
        compare(openedSpy.signalArguments[1][0], false)
    }

    // Under or over the button, aligned to its left or right edge; flipped
    // above when the window has no room below.
    function test_positions_data() {
        return [
            { tag: "bottomLeft", position: "bottomLeft", y: 150, below: true, left: true },
            { tag: "bottomRight", position: "bottomRight", y: 150, below: true, left: false },
            { tag: "topLeft", position: "topLeft", y: 300, below: false, left: true },
            { tag: "topRight", position: "topRight", y: 300, below: false, left: false },
            { tag: "flipped above", position: "bottomLeft", y: 440, below: false, left: true },
            { tag: "flipped below", position: "topRight", y: 10, below: true, left: false },
        ]
    }

    function test_positions(data) {
        const fixture = make(buttonFixture)
        const menu = fixture.menu
        fixture.button.y = data.y
        menu.position = data.position
        menu.setOpen()
        tryCompare(menu, "open", true)
        const surface = sceneRect(menu.__popup.contentItem.parent)
        const box = sceneRect(fixture.button)
        if (data.below)
            verify(surface.y >= box.y + box.height, JSON.stringify([surface, box]))
        else
            verify(surface.y + surface.height <= box.y, JSON.stringify([surface, box]))
        if (data.left)
            fuzzyCompare(surface.x, box.x, 1)
        else
            fuzzyCompare(surface.x + surface.width, box.x + box.width, 1)
    }

    // toggle() from code acts at once, also right after a press elsewhere
    // closed the popup (a shortcut just after a click in the page). A press on
    // the button itself does not close it, so the button's own click closes
    // it without opening it again (test_triggers).
    function test_toggleAfterOutsidePress() {
        const fixture = make(buttonFixture)
        const menu = fixture.menu
        menu.setOpen()
        tryCompare(menu, "open", true)
        mousePress(testCase, 5, 5)
        tryCompare(menu, "open", false)
        mouseRelease(testCase, 5, 5)
        menu.toggle()
        compare(menu.open, true, "opens at once")
        menu.toggle()
        compare(menu.open, false)
        compare(openedSpy.signalArguments.map(a => a[0]), [true, false, true, false])
    }

    function test_methods() {
        const fixture = make(buttonFixture)
        const menu = fixture.menu
        menu.setOpen()
        tryCompare(menu, "open", true)
        menu.setOpen()
        menu.toggle()
        tryCompare(menu, "open", false)
        menu.toggle()
        tryCompare(menu, "open", true)
        menu.setClose()
        tryCompare(menu, "open", false)
        compare(openedSpy.count, 4)
        compare(openedSpy.signalArguments.map(a => a[0]), [true, false, true, false])
    }

    // A pick closes the popup after the menu reports it; a toggle leaves it open.
    function test_popupPick_data() {
        return [
            { tag: "pick", row: "edit", open: false, selected: 1, checked: 0 },
            { tag: "toggle", row: "bold", open: true, selected: 0, checked: 1 },
        ]
    }

    function test_popupPick(data) {
        const fixture = make(buttonFixture)
        const menu = fixture.menu
        mouseClick(fixture.button)
        tryCompare(menu, "open", true)
        const target = row(menu, data.row)
        tryVerify(() => target.width > 0)
        mouseClick(target)
        tryCompare(menu, "open", data.open)
        compare(selectedSpy.count, data.selected)
        compare(checkedSpy.count, data.checked)
        if (data.selected)
            compare(JSON.stringify(selectedSpy.signalArguments[0][0]), JSON.stringify({ value: "edit", label: "Edit" }))
        if (data.checked) {
            compare(JSON.stringify(checkedSpy.signalArguments[0][0]), JSON.stringify({ value: "bold", checked: true }))
            compare(target.checked, true)
        }
    }

    // A submenu of a popup: a press in its list neither closes the popup first
    // nor loses the pick, and a hover menu stays open while the pointer is in it.
    function test_popupSubmenu_data() {
        return [
            { tag: "click", trigger: "click" },
            { tag: "hover", trigger: "hover" },
        ]
    }

    function test_popupSubmenu(data) {
        const fixture = make(buttonFixture)
        const menu = fixture.menu
        menu.trigger = data.trigger
        if (data.trigger === "hover")
            mouseMove(fixture.button)
        else
            mouseClick(fixture.button)
        tryCompare(menu, "open", true)
        const more = row(menu, "more")
        tryVerify(() => more.width > 0)
        mouseMove(more)
        tryVerify(() => more.subPopup !== null && more.subPopup.opened)
        const archive = row(menu, "archive")
        tryVerify(() => archive.width > 0)
        mouseMove(archive)
        // No close is pending once the pointer is in the submenu.
        tryVerify(() => !menu.__popup.closeTimer.running)
        compare(menu.open, true)
        mouseClick(archive)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].value, "archive")
        tryCompare(menu, "open", false)
        tryCompare(more.subPopup, "visible", false)
    }

    function test_rowStates_data() {
        return [
            { tag: "enabled", props: {}, menuProps: {}, state: "enabled", picks: true },
            { tag: "disabled", props: { disabled: true }, menuProps: {}, state: "disabled", picks: false },
            { tag: "loading", props: { loading: true }, menuProps: {}, state: "disabled", picks: false },
            { tag: "menu disabled", props: {}, menuProps: { disabled: true }, state: "disabled", picks: false },
            { tag: "highlight", props: { select: true }, menuProps: {}, state: "selected", picks: true },
            { tag: "checkable menu", props: {}, menuProps: { checkable: true }, state: "enabled", picks: true },
        ]
    }

    function test_rowStates(data) {
        const fixture = make(aloneFixture)
        const menu = fixture.menu
        const edit = row(menu, "edit")
        for (const key in data.props)
            edit[key] = data.props[key]
        for (const key in data.menuProps)
            menu[key] = data.menuProps[key]
        compare(edit.visualState, data.state)
        mouseClick(edit)
        compare(selectedSpy.count + checkedSpy.count, data.picks ? 1 : 0)
        // A checkable menu gives every row a box and turns picks into toggles.
        if (data.menuProps.checkable) {
            compare(checkedSpy.count, 1)
            verify(Find.childNamed(row(menu, "link"), "menu-row-check").visible)
        }
        if (data.props.loading)
            verify(Find.childNamed(edit, "menu-row-spinner"))
    }

    // A row's background and label follow its state, a highlight that moves away and
    // a scheme switch while it shows.
    function test_rowColours_data() {
        return [
            { tag: "enabled", set: () => {}, background: () => Qt.rgba(0, 0, 0, 0), text: (t) => t.menuitemDefaultTextEnabled },
            { tag: "hover", set: (row, list) => list.currentRow = row,
              background: (t) => t.menuitemDefaultBackgroundHover, text: (t) => t.menuitemDefaultTextHover },
            { tag: "active", set: (row, list) => list.pressedRow = row,
              background: (t) => t.menuitemDefaultBackgroundActive, text: (t) => t.menuitemDefaultTextHover },
            { tag: "selected", set: (row) => row.select = true,
              background: (t) => t.menuitemDefaultBackgroundSelected, text: (t) => t.menuitemDefaultTextSelected },
            { tag: "disabled", set: (row) => row.disabled = true,
              background: () => Qt.rgba(0, 0, 0, 0), text: (t) => t.menuitemDefaultTextDisabled },
        ]
    }

    function test_rowColours(data) {
        const fixture = make(aloneFixture)
        const list = fixture.menu.__list
        const edit = row(fixture.menu, "edit")
        const label = Find.childWhere(edit, (item) => item !== edit && item.text === edit.text)
        data.set(edit, list)
        for (const scheme of ["light", "dark"]) {
            Theme.scheme = scheme
            compare(edit.color, data.background(Theme.menu), scheme)
            compare(label.color, data.text(Theme.menu), scheme)
        }
        Theme.scheme = "light"
        // The highlight and the press move to another row: this one shows enabled again.
        list.currentRow = row(fixture.menu, "link")
        list.pressedRow = null
        edit.select = false
        edit.disabled = false
        compare(edit.visualState, "enabled")
        compare(edit.color, Qt.rgba(0, 0, 0, 0))
        compare(label.color, Theme.menu.menuitemDefaultTextEnabled)
        compare(row(fixture.menu, "link").visualState, "hover")
    }

    function test_selectionHighlight() {
        const fixture = make(aloneFixture)
        const menu = fixture.menu
        const edit = row(menu, "edit")
        const link = row(menu, "link")
        mouseClick(edit)
        compare(edit.select, false)
        menu.setSelectableAllItems()
        verify(row(menu, "pdf").selectable)
        mouseClick(edit)
        compare(edit.select, true)
        compare(edit.visualState, "selected")
        // One highlight per menu.
        mouseClick(link)
        compare(edit.select, false)
        compare(link.select, true)
        menu.clearSelectedItem()
        compare(link.select, false)
        compare(selectedSpy.count, 3)
    }

    function test_plainText() {
        const fixture = make(aloneFixture)
        const edit = row(fixture.menu, "edit")
        edit.text = "<b>Bold</b> <img src='x.png'>"
        const label = Find.childWhere(edit, (item) => item !== edit && item.text === edit.text)
        verify(label)
        compare(label.textFormat, Text.PlainText)
    }

    function test_accessibility() {
        const fixture = make(dropdownFixture)
        const bold = row(fixture.menu, "bold")
        compare(bold.Accessible.role, Accessible.MenuItem)
        compare(bold.Accessible.name, "Bold")
        compare(bold.Accessible.checkable, true)
        mouseClick(bold)
        compare(bold.Accessible.checked, true)
    }

    // The submenu opens on the menu's `direction` side, by pointer and by keys,
    // and the opposite arrow or Escape brings the keys back to its row.
    function test_submenus_data() {
        return [
            { tag: "right", direction: "right", into: Qt.Key_Right, back: Qt.Key_Left },
            { tag: "left", direction: "left", into: Qt.Key_Left, back: Qt.Key_Right },
            { tag: "left, escape", direction: "left", into: Qt.Key_Left, back: Qt.Key_Escape },
        ]
    }

    function test_submenus(data) {
        const fixture = make(aloneFixture, { x: 200 })
        const menu = fixture.menu
        menu.direction = data.direction
        const sub = row(menu, "export")
        mouseMove(sub)
        tryVerify(() => sub.subPopup !== null && sub.subPopup.opened)
        const rowBox = sceneRect(sub)
        const listBox = sceneRect(sub.subPopup.contentItem.parent)
        if (data.direction === "right")
            verify(listBox.x >= rowBox.x + rowBox.width)
        else
            verify(listBox.x + listBox.width <= rowBox.x)
        // Moving onto another row closes it.
        mouseMove(row(menu, "edit"))
        tryCompare(sub.subPopup, "visible", false)

        // Keys: Tab-less focus, then down to the submenu row past the inert Mail row.
        menu.__list.forceActiveFocus()
        compare(menu.__list.currentRow, row(menu, "edit"))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(menu.__list.currentRow, sub)
        keyClick(data.into)
        tryVerify(() => sub.subPopup.opened)
        verify(sub.subList.activeFocus)
        compare(sub.subList.currentRow, row(menu, "pdf"))
        keyClick(Qt.Key_Down)
        compare(sub.subList.currentRow, row(menu, "csv"))
        keyClick(data.back)
        tryCompare(sub.subPopup, "visible", false)
        verify(menu.__list.activeFocus)
        compare(menu.__list.currentRow, sub)
        keyClick(data.into)
        tryVerify(() => sub.subPopup.opened)
        keyClick(Qt.Key_Return)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].value, "pdf")
        tryCompare(sub.subPopup, "visible", false)
    }

    // A submenu row that turns inert closes its list, whose rows would still take
    // picks; when the keys were in it they go back to the row, unless the whole
    // menu turned inert, which then gives the focus up.
    function test_inertSubClosesItsList_data() {
        return [
            { tag: "disabled, opened by the pointer", inert: (menu, sub) => { sub.disabled = true } },
            { tag: "loading, opened by the pointer", inert: (menu, sub) => { sub.loading = true } },
            { tag: "disabled, opened by keys", keys: true, inert: (menu, sub) => { sub.disabled = true }, back: true },
            { tag: "menu disabled, opened by keys", keys: true, inert: (menu, sub) => { menu.disabled = true } }
        ]
    }

    function test_inertSubClosesItsList(data) {
        failOnWarning(/./)
        // A pointer left on the row would light it.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        const menu = make(aloneFixture, { x: 200 }).menu
        const sub = row(menu, "export")
        if (data.keys) {
            menu.__list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(menu.__list.currentRow, sub)
            keyClick(Qt.Key_Right)
            tryVerify(() => sub.subList.activeFocus)
        } else {
            mouseMove(sub)
        }
        tryVerify(() => sub.subPopup !== null && sub.subPopup.opened)
        data.inert(menu, sub)
        tryCompare(sub.subPopup, "visible", false)
        verify(!sub.expanded, "the row is no longer lit for its list")
        verify(!sub.subList.activeFocus)
        compare(menu.__list.activeFocus, data.back === true, "the keys are back on the row")
        if (data.back)
            compare(menu.__list.currentRow, sub)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Right)
        compare(selectedSpy.count, 0)
        verify(!sub.subPopup.visible, "an inert row opens nothing")
    }

    // An inline menu that is disabled is no Tab stop: declared so, or turned so
    // while its list holds the focus, which it then gives up (Qt keeps the Tab
    // stop of a focused item, with a warning). Enabled again, Tab reaches it.
    function test_disabledInlineMenuLeavesTheTabChain_data() {
        return [
            { tag: "on its own, declared", fixture: "Column { property alias menu: menu; KyMenu { id: menu; disabled: true; KyMenuItem { text: 'Edit' } } }" },
            { tag: "on its own, turned", fixture: "Column { property alias menu: menu; KyMenu { id: menu; KyMenuItem { text: 'Edit' } } }", turn: true },
            { tag: "in a dropdown, turned", component: dropdownFixture, turn: true }
        ]
    }

    function test_disabledInlineMenuLeavesTheTabChain(data) {
        failOnWarning(/./)
        const before = createTemporaryQmlObject("import QtQuick; Rectangle { width: 10; height: 10; activeFocusOnTab: true }",
                                                testCase)
        const fixture = data.component ? make(data.component)
                                       : createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Menu; " + data.fixture,
                                                                  testCase)
        const menu = fixture.menu
        const list = menu.__list
        if (data.turn) {
            list.forceActiveFocus(Qt.TabFocusReason)
            verify(list.activeFocus)
            menu.disabled = true
            verify(!list.activeFocus, "the focus is given up")
        }
        verify(!list.activeFocusOnTab, "out of the Tab chain")
        before.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(!list.activeFocus, "Tab passes it by")
        menu.disabled = false
        before.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(list.activeFocus, "reached by Tab again")
    }

    // Arrows move over enabled rows only and wrap; Home and End reach the ends.
    function test_keys_data() {
        return [
            { tag: "down skips inert", keys: [Qt.Key_Down], current: "link" },
            { tag: "down twice skips loading", keys: [Qt.Key_Down, Qt.Key_Down], current: "export" },
            { tag: "up wraps past disabled", keys: [Qt.Key_Up], current: "export" },
            { tag: "down wraps", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], current: "edit" },
            { tag: "end", keys: [Qt.Key_End], current: "export" },
            { tag: "home", keys: [Qt.Key_End, Qt.Key_Home], current: "edit" },
        ]
    }

    function test_keys(data) {
        const fixture = make(aloneFixture)
        const list = fixture.menu.__list
        list.forceActiveFocus()
        compare(list.currentRow, row(fixture.menu, "edit"))
        for (const key of data.keys)
            keyClick(key)
        compare(list.currentRow, row(fixture.menu, data.current))
    }

    function test_popupKeys() {
        const fixture = make(buttonFixture)
        const menu = fixture.menu
        mouseClick(fixture.button)
        tryCompare(menu, "open", true)
        tryVerify(() => menu.__list.activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(menu.__list.currentRow, row(menu, "bold"))
        keyClick(Qt.Key_Space)
        compare(checkedSpy.count, 1)
        compare(menu.open, true)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "open", false)
        mouseClick(fixture.button)
        tryCompare(menu, "open", true)
        tryVerify(() => menu.__list.activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(menu, "open", false)
        compare(selectedSpy.signalArguments[0][0].value, "edit")
    }

    function hosts(rows) {
        const out = []
        for (const host of [["item", itemHost], ["focus scope", scopeHost], ["loader", loaderHost]]) {
            for (const row of rows)
                out.push(Object.assign({}, row, { tag: row.tag + " in a " + host[0], host: host[1] }))
        }
        return out
    }

    function test_hoverMenuKeys_data() {
        return hosts([
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Space", key: Qt.Key_Space },
            { tag: "Down", key: Qt.Key_Down }
        ])
    }

    // A menu on the default hover trigger opens from its focused button by
    // keys, starts them on the first enabled row, and hands the focus back to
    // the button after Escape and after a keyboard pick.
    function test_hoverMenuKeys(data) {
        const host = createTemporaryObject(data.host, testCase, { subject: hoverButton })
        tryVerify(() => host.item !== null)
        const button = host.item
        const menu = button.menu
        selectedSpy.target = menu
        compare(menu.trigger, "hover")
        mouseMove(testCase, 5, 5)
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        tryCompare(menu, "open", true)
        verify(menu.__list.activeFocus)
        compare(menu.__list.currentRow, row(menu, "edit"))
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "open", false)
        tryVerify(() => button.activeFocus, 1000, "focus is back on the button after Escape")
        compare(button.focusReason, Qt.TabFocusReason)

        keyClick(data.key)
        tryCompare(menu, "open", true)
        keyClick(Qt.Key_Down)
        compare(menu.__list.currentRow, row(menu, "duplicate"))
        keyClick(Qt.Key_Return)
        tryCompare(menu, "open", false)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].value, "duplicate")
        tryVerify(() => button.activeFocus, 1000, "focus is back on the button after a pick")
    }

    // The other triggers keep Down for the button: only their click opens.
    function test_clickMenuIgnoresDown() {
        const fixture = make(buttonFixture)
        fixture.button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        compare(fixture.menu.open, false)
    }

    function test_submenuLeftByPointerClosesOnKeys_data() {
        return [
            { tag: "inline", fixture: aloneFixture },
            { tag: "dropdown", fixture: dropdownFixture }
        ]
    }

    // A submenu the pointer opened and left closes, and its row loses the
    // highlight, once the keys move to another row.
    function test_submenuLeftByPointerClosesOnKeys(data) {
        const fixture = make(data.fixture, { x: 40, y: 20 })
        const menu = fixture.menu
        const list = menu.__list
        list.forceActiveFocus(Qt.TabFocusReason)
        const sub = row(menu, "export")
        mouseMove(sub)
        tryVerify(() => sub.subPopup !== null && sub.subPopup.opened)
        const pdf = row(menu, "pdf")
        tryVerify(() => pdf.width > 0)
        mouseMove(pdf)
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        compare(sub.visualState, "hover")
        verify(list.activeFocus)
        keyClick(Qt.Key_Down)
        compare(list.currentRow, row(menu, "edit"))
        tryCompare(sub.subPopup, "visible", false)
        compare(sub.expanded, false)
        compare(sub.visualState, "enabled")
    }

    // Rows a Repeater makes or drops at any time are rows of the menu.
    function test_repeaterRows() {
        const fixture = make(repeaterFixture)
        const menu = fixture.menu
        const list = menu.__list
        const names = () => list.allRows().map(r => r.objectName)
        compare(names(), ["first", "row0", "row1", "last"])
        fixture.model = 4
        compare(names(), ["first", "row0", "row1", "row2", "row3", "last"])
        // A group's Repeater rows join the menu's list too.
        fixture.addGroupRow()
        compare(names(), ["first", "row0", "row1", "row2", "row3", "last", "group0"])
        compare(row(menu, "group0").menu, menu)
        const added = row(menu, "row3")
        compare(added.menu, menu)
        // The column places new rows on its next polish.
        tryVerify(() => added.y > row(menu, "row2").y)
        mouseClick(added)
        compare(selectedSpy.signalArguments[0][0].value, "row3")
        compare(selectedSpy.signalArguments[0][0].label, "Row 3")
        // A longer row widens every row.
        added.text = "A much longer row than the others"
        tryVerify(() => row(menu, "first").width === added.implicitWidth)
        // So does one in a group, and a row that grows a check box.
        const grouped = row(menu, "group0")
        grouped.text = "A row in the group longer than every other row"
        tryVerify(() => row(menu, "first").width === grouped.implicitWidth)
        const widthBefore = grouped.implicitWidth
        grouped.checkable = true
        verify(grouped.implicitWidth > widthBefore)
        tryVerify(() => row(menu, "first").width === grouped.implicitWidth)
        grouped.checkable = false
        grouped.text = "Group row 0"
        // A group's title is measured with the rows, and a pointer finds rows in a group.
        const group = grouped.parent.parent
        group.title = "A group title wider than every row of the menu"
        tryVerify(() => row(menu, "first").width === group.titleWidth)
        group.title = "Group"
        tryVerify(() => row(menu, "first").width < group.titleWidth + 200)
        const inGroup = grouped.mapToItem(list, 5, 5)
        compare(list.rowAt(inGroup.x, inGroup.y), grouped)
        list.forceActiveFocus()
        keyClick(Qt.Key_End)
        compare(list.currentRow, row(menu, "group0"))
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(list.currentRow, added)
        fixture.model = 1
        compare(names(), ["first", "row0", "last", "group0"])
        tryCompare(list, "currentRow", null)
        keyClick(Qt.Key_Down)
        compare(list.currentRow, row(menu, "first"))
        tryVerify(() => row(menu, "first").width < 300)
    }

    // The list a group's column writes into it takes no other value from a host:
    // deep, sparse or cyclic lists and records are refused, and the rows keep working.
    function test_groupListTakesNoHostValue_data() {
        return Hostile.rows([{ tag: "sparse list", value: (() => { const v = [5]; v.length = 1e9; return v })() },
                             { tag: "record", value: { menu: null, rowWidth: 5 } }])
    }

    function test_groupListTakesNoHostValue(data) {
        const fixture = createTemporaryObject(aloneFixture, testCase)
        const menu = fixture.menu
        const group = findChild(menu, "share")
        const list = group.list
        verify(list !== null)
        try {
            group.list = data.value
        } catch (error) {
            // A value of another type is refused.
        }
        compare(group.list, list)
        menu.__list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(menu.__list.currentRow, row(menu, "link"))
    }
}
