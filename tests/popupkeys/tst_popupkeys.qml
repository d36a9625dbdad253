import QtQuick
import QtQuick.Window
import QtTest
import Kyrane.Core
import KyraneTest.Common

// Escape and focus across the popups of the library: each opened by the
// pointer and by keys, Escape pressed with the focus inside the surface, on
// its anchor or on an unrelated field, in a plain Item, a FocusScope and a Loader.
TestCase {
    id: testCase
    name: "PopupKeys"
    width: 900
    height: 640
    visible: true
    when: windowShown

    // Hosts: the unrelated field comes first in the Tab chain, the subject after it.
    Component {
        id: itemHost

        Item {
            id: host

            property Item fixture: null
            readonly property Item field: hostField

            width: 900
            height: 640

            function load(component) {
                host.fixture = component.createObject(slot)
            }

            TextInput { id: hostField; x: 20; y: 590; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
            Item { id: slot; x: 300; y: 260; width: 300; height: 60 }
        }
    }

    Component {
        id: scopeHost

        FocusScope {
            id: host

            property Item fixture: null
            readonly property Item field: hostField

            width: 900
            height: 640
            focus: true

            function load(component) {
                host.fixture = component.createObject(slot)
            }

            TextInput { id: hostField; x: 20; y: 590; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
            FocusScope { id: slot; x: 300; y: 260; width: 300; height: 60; focus: true }
        }
    }

    Component {
        id: loaderHost

        Item {
            id: host

            property Item fixture: loader.item
            readonly property Item field: hostField

            width: 900
            height: 640

            function load(component) {
                loader.sourceComponent = component
            }

            TextInput { id: hostField; x: 20; y: 590; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
            Loader { id: loader; x: 300; y: 260; focus: true }
        }
    }

    // Each subject names its anchor (where the focus sits for "on the anchor"
    // and where the pointer opens it), tells whether it shows, and finds a
    // focusable item inside its open surface.
    Component {
        id: tooltipHover

        Item {
            readonly property Item anchor: button
            function shown() { return tip.isOpen }
            function inside() { return null }

            KyButton { id: button; text: "Hover"; KyTooltip { id: tip; content: "Hint" } }
        }
    }

    Component {
        id: tooltipFocus

        Item {
            readonly property Item anchor: input
            function shown() { return tip.isOpen }
            function inside() { return null }

            KyInput { id: input; width: 160; KyTooltip { id: tip; trigger: "focus"; content: "Hint" } }
        }
    }

    Component {
        id: popoverClick

        Item {
            readonly property Item anchor: button
            function shown() { return pop.isOpen }
            function inside() { return innerButton }

            KyButton {
                id: button

                text: "More"

                KyPopover { id: pop; trigger: "click"; KyButton { id: innerButton; text: "Inner" } }
            }
        }
    }

    Component {
        id: popoverSticky

        Item {
            readonly property Item anchor: button
            function shown() { return pop.isOpen }
            function inside() { return innerButton }

            KyButton {
                id: button

                text: "More"

                KyPopover { id: pop; trigger: "click"; sticky: true; KyButton { id: innerButton; text: "Inner" } }
            }
        }
    }

    Component {
        id: popconfirmButton

        Item {
            readonly property Item anchor: button
            function shown() { return confirm.isOpen }
            function inside() { return Find.childNamed(confirm.contentItem, "cancelButton") }

            KyButton { id: button; text: "Delete"; KyPopconfirm { id: confirm; Text { text: "Sure?" } } }
        }
    }

    Component {
        id: inlineClick

        Item {
            readonly property Item anchor: button
            function shown() { return note.isOpen }
            function inside() { return null }

            KyButton { id: button; text: "Info"; KyInlineMessage { id: note; message: "Saved" } }
        }
    }

    Component {
        id: inlineFocusout

        Item {
            readonly property Item anchor: input
            function shown() { return note.isOpen }
            function inside() { return null }

            KyInput { id: input; width: 160; KyInlineMessage { id: note; trigger: "focusout"; message: "Required" } }
        }
    }

    Component {
        id: inlineNone

        Item {
            readonly property Item anchor: button
            function shown() { return note.isOpen }
            function inside() { return null }
            function openByCode() { note.setOpen() }

            KyButton { id: button; text: "Info"; KyInlineMessage { id: note; trigger: "none"; message: "Saved" } }
        }
    }

    Component {
        id: avatarGroup

        Item {
            readonly property Item anchor: group._more
            function shown() {
                const list = testCase.findChild(anchor, "avatar-group-list")
                return list !== null && list.visible
            }
            function inside() { return null }

            KyAvatarGroup {
                id: group

                maxCount: 2
                KyAvatar { text: "Ada Lovelace" }
                KyAvatar { text: "Brian Kernighan" }
                KyAvatar { text: "Claude Shannon" }
                KyAvatar { text: "Dennis Ritchie" }
            }
        }
    }

    Component {
        id: colorpicker

        Item {
            readonly property Item anchor: picker.__swatch
            function shown() { return picker.isOpen }
            function inside() {
                return Find.childWhere(picker.__popupPart.item.popup.contentItem,
                                       item => item.activeFocusOnTab && item.visible && item.enabled)
            }

            KyColorpicker { id: picker }
        }
    }

    Component {
        id: selectList

        Item {
            readonly property Item anchor: field
            function shown() { return field.__open }
            function inside() { return null }

            KySelect {
                id: field

                width: 200
                KyOption { value: "a"; label: "Apple" }
                KyOption { value: "b"; label: "Banana" }
            }
        }
    }

    Component {
        id: autocomplete

        Item {
            readonly property Item anchor: field
            function shown() { return field.open }
            function inside() { return null }

            KyAutocomplete { id: field; width: 200; source: ["Apple", "Banana", "Cherry"] }
        }
    }

    Component {
        id: dropdown

        Item {
            readonly property Item anchor: box.__box
            function shown() { return box.isOpen }
            function inside() { return null }

            KyDropdown { id: box; title: "Actions"; Rectangle { width: 120; height: 40 } }
        }
    }

    Component {
        id: menuButton

        Item {
            readonly property Item anchor: button
            function shown() { return menu.open }
            function inside() { return null }

            KyButton {
                id: button

                text: "Menu"

                KyMenu {
                    id: menu

                    trigger: "click"
                    KyMenuItem { text: "One" }
                    KyMenuItem { text: "Two" }
                }
            }
        }
    }

    Component {
        id: datepicker

        Item {
            readonly property Item anchor: field
            function shown() { return field.open }
            function inside() { return null }

            KyDatepicker { id: field; width: 200 }
        }
    }

    Component {
        id: modal

        Item {
            readonly property Item anchor: button
            function shown() { return dialog.open }
            function inside() { return testCase.Window.window.activeFocusItem }

            KyButton { id: button; text: "Open"; onClicked: dialog.setOpen() }
            KyModal { id: dialog; closable: true }
        }
    }

    Component {
        id: drawer

        Item {
            readonly property Item anchor: button
            function shown() { return panel.open }
            function inside() { return testCase.Window.window.activeFocusItem }

            KyButton { id: button; text: "Open"; onClicked: panel.setOpen() }
            KyDrawer { id: panel; title: "Panel" }
        }
    }

    Component {
        id: modeless

        Item {
            readonly property Item anchor: button
            function shown() { return window.open }
            function inside() { return null }

            KyButton { id: button; text: "Open"; onClicked: window.open = true }
            KyModeless { id: window }
        }
    }

    // How each subject opens by the pointer ("click", "hover" or "code") and by
    // keys once Tab has reached its anchor (null: no key opens it), where the
    // focus may be when Escape comes, and whether Escape closes it.
    readonly property var subjects: [
        { tag: "tooltip hover", subject: tooltipHover, pointer: "hover", keys: null, places: ["anchor", "elsewhere"], closes: true },
        { tag: "tooltip focus", subject: tooltipFocus, pointer: "", keys: [], places: ["anchor"], closes: true },
        { tag: "popover", subject: popoverClick, pointer: "click", keys: [Qt.Key_Space], places: ["inside", "anchor", "elsewhere"], closes: true },
        { tag: "popover sticky", subject: popoverSticky, pointer: "click", keys: [Qt.Key_Space], places: ["inside", "anchor", "elsewhere"], closes: false },
        { tag: "popconfirm", subject: popconfirmButton, pointer: "click", keys: [Qt.Key_Space], places: ["inside", "anchor", "elsewhere"], closes: true },
        { tag: "inline message click", subject: inlineClick, pointer: "click", keys: [Qt.Key_Space], places: ["anchor", "elsewhere"], closes: true },
        { tag: "inline message focusout", subject: inlineFocusout, pointer: "", keys: [Qt.Key_Tab], places: ["elsewhere"], closes: true },
        { tag: "inline message none", subject: inlineNone, pointer: "code", keys: null, places: ["anchor", "elsewhere"], closes: true },
        { tag: "avatar group", subject: avatarGroup, pointer: "hover", keys: null, places: ["elsewhere"], closes: true },
        { tag: "colour picker", subject: colorpicker, pointer: "click", keys: [Qt.Key_Space], places: ["inside", "anchor", "elsewhere"], closes: true },
        { tag: "select", subject: selectList, pointer: "click", keys: [Qt.Key_Space], places: ["anchor"], closes: true },
        { tag: "autocomplete", subject: autocomplete, pointer: "click", keys: [], places: ["anchor"], closes: true },
        { tag: "dropdown", subject: dropdown, pointer: "click", keys: [Qt.Key_Space], places: ["anchor", "elsewhere"], closes: true },
        { tag: "menu", subject: menuButton, pointer: "click", keys: null, places: ["anchor", "elsewhere"], closes: true },
        { tag: "datepicker", subject: datepicker, pointer: "click", keys: [], places: ["anchor", "elsewhere"], closes: true },
        { tag: "modal", subject: modal, pointer: "click", keys: [Qt.Key_Space], places: ["inside"], closes: true },
        { tag: "drawer", subject: drawer, pointer: "click", keys: [Qt.Key_Space], places: ["inside"], closes: true },
        { tag: "modeless", subject: modeless, pointer: "click", keys: [Qt.Key_Space], places: ["elsewhere"], closes: false }
    ]

    readonly property var hosts: ({ item: itemHost, scope: scopeHost, loader: loaderHost })

    // Holds the focus while a host goes away, so nothing half-destroyed hears
    // the focus move.
    Item { id: parking; activeFocusOnTab: false }

    function cleanup() {
        parking.forceActiveFocus()
    }

    function within(item, ancestor) {
        for (let it = item; it; it = it.parent) {
            if (it === ancestor)
                return true
        }
        return false
    }

    function focusItem() {
        return testCase.Window.window.activeFocusItem
    }

    function makeHost(kind, subject) {
        const host = createTemporaryObject(testCase.hosts[kind], testCase)
        host.load(subject)
        tryVerify(() => host.fixture !== null && host.fixture.anchor !== null)
        waitForRendering(host)
        return host
    }

    // Tab from the unrelated field until the focus reaches the anchor.
    function tabTo(host, anchor) {
        host.field.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 8 && !testCase.within(testCase.focusItem(), anchor); ++i)
            keyClick(Qt.Key_Tab)
        verify(testCase.within(testCase.focusItem(), anchor), "Tab reaches the anchor")
    }

    function open(host, data) {
        const fixture = host.fixture
        const anchor = fixture.anchor
        if (data.way === "keys") {
            testCase.tabTo(host, anchor)
            for (const key of data.keys)
                keyClick(key)
        } else if (data.pointer === "hover") {
            host.field.forceActiveFocus(Qt.TabFocusReason)
            mouseMove(anchor, anchor.width / 2, anchor.height / 2)
        } else if (data.pointer === "click") {
            host.field.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(anchor, anchor.width / 2, anchor.height / 2)
        } else {
            host.field.forceActiveFocus(Qt.TabFocusReason)
            fixture.openByCode()
        }
        tryVerify(() => fixture.shown(), 1000, "opens")
    }

    function test_escape_data() {
        const rows = []
        for (const subject of testCase.subjects) {
            for (const way of ["pointer", "keys"]) {
                if (way === "keys" ? subject.keys === null : subject.pointer === "")
                    continue
                for (const place of subject.places) {
                    for (const host of ["item", "scope", "loader"]) {
                        const row = Object.assign({}, subject)
                        row.tag = [subject.tag, way, place, host].join(" ")
                        row.way = way
                        row.place = place
                        row.host = host
                        rows.push(row)
                    }
                }
            }
        }
        return rows
    }

    function test_escape(data) {
        const host = testCase.makeHost(data.host, data.subject)
        const fixture = host.fixture
        testCase.open(host, data)
        const target = data.place === "inside" ? fixture.inside()
                     : data.place === "anchor" ? fixture.anchor : host.field
        verify(target !== null)
        if (!testCase.within(testCase.focusItem(), target))
            target.forceActiveFocus(Qt.TabFocusReason)
        verify(fixture.shown(), "still open before Escape")
        const focusedBefore = testCase.focusItem()

        keyClick(Qt.Key_Escape)

        const window = testCase.Window.window
        if (data.closes) {
            tryVerify(() => !fixture.shown(), 1000, "Escape closes it")
        } else {
            wait(0)
            verify(fixture.shown(), "Escape leaves it open")
        }
        const now = testCase.focusItem()
        verify(now !== null && now !== window.contentItem && now.visible, "the focus rests on a shown item")
        if (data.place !== "inside" || !data.closes) {
            compare(now, focusedBefore, "the focus stays where it was")
        } else {
            // The focus goes back to the item that held it before the opening:
            // the anchor after keys or a click that focuses it, else the field.
            const clickFocuses = fixture.anchor.focusPolicy !== undefined && (fixture.anchor.focusPolicy & Qt.ClickFocus)
            const expected = data.way === "keys" || clickFocuses ? fixture.anchor : host.field
            verify(testCase.within(now, expected), "the focus goes back to " + expected + ", not " + now)
        }
    }

    // Escape once the surface has closed by keys leaves the focus with its ring.
    function test_returnShowsRing_data() {
        return [
            { tag: "modal", subject: modal },
            { tag: "drawer", subject: drawer },
            { tag: "popconfirm", subject: popconfirmButton },
            { tag: "popover", subject: popoverClick }
        ]
    }

    function test_returnShowsRing(data) {
        for (const kind of ["item", "scope", "loader"]) {
            const host = testCase.makeHost(kind, data.subject)
            const fixture = host.fixture
            testCase.open(host, { way: "keys", keys: [Qt.Key_Space] })
            const inner = fixture.inside()
            if (!testCase.within(testCase.focusItem(), inner))
                inner.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !fixture.shown())
            compare(testCase.focusItem(), fixture.anchor, kind)
            verify(fixture.anchor.visualFocus, kind + ": the anchor shows its focus ring")
            parking.forceActiveFocus()
            host.destroy()
        }
    }

    // Only the topmost open popup closes per press.
    function test_topmostFirst() {
        const host = testCase.makeHost("item", popoverClick)
        const fixture = host.fixture
        const second = createTemporaryObject(inlineNone, host)
        second.y = 200
        testCase.open(host, { way: "pointer", pointer: "click" })
        second.openByCode()
        tryVerify(() => second.shown())
        host.field.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryVerify(() => !second.shown())
        verify(fixture.shown(), "the popover below stays open")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !fixture.shown())
    }

    // A popup opened from inside a modal closes before the modal.
    Component {
        id: popoverInModal

        Item {
            readonly property alias dialog: dialog
            readonly property alias pop: pop
            readonly property alias button: button

            KyModal {
                id: dialog

                closable: true

                KyButton {
                    id: button

                    text: "More"

                    KyPopover { id: pop; trigger: "click"; Text { text: "Details" } }
                }
            }
        }
    }

    function test_popupAboveModalFirst() {
        const host = testCase.makeHost("scope", popoverInModal)
        const fixture = host.fixture
        fixture.dialog.setOpen()
        mouseClick(fixture.button)
        tryVerify(() => fixture.pop.isOpen)
        fixture.button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !fixture.pop.isOpen)
        verify(fixture.dialog.open, "the modal stays open")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !fixture.dialog.open)
    }

    // A modal or drawer declared open focuses its first Tab item, as setOpen() does.
    Component {
        id: declaredModal

        Item {
            readonly property Item surface: dialog
            readonly property string first: "cancelButton"

            KyModal { id: dialog; open: true }
        }
    }

    Component {
        id: declaredClosableModal

        Item {
            readonly property Item surface: dialog
            readonly property string first: "closeIcon"

            KyModal { id: dialog; open: true; closable: true }
        }
    }

    Component {
        id: declaredDrawer

        Item {
            readonly property Item surface: panel
            readonly property string first: "closeIcon"

            KyDrawer { id: panel; open: true; closable: true; title: "Panel" }
        }
    }

    function test_declaredOpen_data() {
        const rows = []
        for (const subject of [["modal", declaredModal], ["closable modal", declaredClosableModal], ["drawer", declaredDrawer]]) {
            for (const host of ["item", "scope", "loader"])
                rows.push({ tag: subject[0] + " " + host, subject: subject[1], host: host })
        }
        return rows
    }

    function test_declaredOpen(data) {
        const host = testCase.makeHost(data.host, data.subject)
        const fixture = host.fixture
        const first = Find.childNamed(fixture.surface.sheet, fixture.first)
        verify(first !== null)
        tryVerify(() => first.activeFocus, 1000, "the first Tab item has the focus")
        keyClick(Qt.Key_Space)
        tryVerify(() => !fixture.surface.open, 1000, "Space acts on it")
    }

    // A list that opens under a pointer at rest keeps its first row highlighted.
    function test_restingPointer_data() {
        return [
            { tag: "autocomplete", subject: autocomplete },
            { tag: "select", subject: selectList }
        ]
    }

    function test_restingPointer(data) {
        const host = testCase.makeHost("item", data.subject)
        const field = host.fixture.anchor
        // The pointer rests where the third row will show.
        mouseMove(field, field.width / 2, field.height + 4 + 2.5 * 32)
        testCase.tabTo(host, field)
        if (data.tag === "select")
            keyClick(Qt.Key_Space)
        tryVerify(() => host.fixture.shown())
        waitForRendering(field)
        wait(50)
        keyClick(Qt.Key_Return)
        if (data.tag === "autocomplete")
            compare(field.value, "Apple")
        else
            compare(field.value, "a")
    }

    function test_pointerMoveHighlights() {
        const host = testCase.makeHost("item", autocomplete)
        const field = host.fixture.anchor
        testCase.tabTo(host, field)
        tryVerify(() => host.fixture.shown())
        const view = Find.childNamed(field.__list.popup.contentItem, "rows")
        mouseMove(view, view.width / 2, 32 + 16)
        mouseMove(view, view.width / 2 + 2, 32 + 17)
        compare(field.activeIndex, 1)
    }

    // Taps toggle the bubble of a plain anchor, also as the first popup anchor of a fresh window.
    Component {
        id: freshWindow

        Window {
            readonly property Item tapTarget: plain
            readonly property var bubble: confirm

            width: 400
            height: 300
            visible: true

            Rectangle {
                id: plain

                x: 150
                y: 200
                width: 60
                height: 24
                color: "lightsteelblue"

                KyPopconfirm { id: confirm; Text { text: "Sure?" } }
            }
        }
    }

    Component {
        id: freshInlineWindow

        Window {
            readonly property Item tapTarget: plain
            readonly property var bubble: note

            width: 400
            height: 300
            visible: true

            Text {
                id: plain

                x: 150
                y: 200
                text: "Details"

                KyInlineMessage { id: note; message: "More here" }
            }
        }
    }

    function test_plainAnchorTaps_data() {
        return [
            { tag: "popconfirm on a rectangle", window: freshWindow },
            { tag: "inline message on a text", window: freshInlineWindow }
        ]
    }

    function test_plainAnchorTaps(data) {
        const window = createTemporaryObject(data.window, testCase)
        tryVerify(() => window.active || window.visible)
        waitForRendering(window.contentItem)
        const expected = [true, false, true, false]
        for (let i = 0; i < expected.length; ++i) {
            mouseClick(window.tapTarget)
            tryCompare(window.bubble, "isOpen", expected[i], 1000, "tap " + (i + 1))
        }
    }

    // A field in a drawer or a modal with nothing of its own open lets Escape
    // through to the layer; one whose focus opened its list or calendar closes
    // that first, and the layer stays.
    function test_escapeFromAFieldWithNothingOpen_data() {
        const fields = [
            { tag: "input", text: "KyInput { value: 'Ada' }", shows: "" },
            { tag: "text area", text: "KyTextarea { value: 'Ada' }", shows: "" },
            { tag: "checkbox", text: "KyCheckbox { text: 'Agree' }", shows: "" },
            { tag: "select", text: "KySelect { options: [{ value: 'a', label: 'Alpha' }] }", shows: "" },
            { tag: "autocomplete", text: "KyAutocomplete { source: ['Seoul', 'Busan'] }", shows: "open" },
            { tag: "date picker, date", text: "KyDatepicker { }", shows: "open" },
            { tag: "date picker, time", text: "KyDatepicker { variant: 'time' }", shows: "open" },
            { tag: "tree select", text: "KyTreeSelect { nodes: [{ value: 'a', label: 'Alpha' }] }", shows: "" },
        ]
        const rows = []
        for (const layer of ["KyDrawer", "KyModal"]) {
            for (const field of fields)
                rows.push({ tag: field.tag + " in a " + layer.slice(2).toLowerCase(), layer: layer, text: field.text, shows: field.shows })
        }
        return rows
    }

    function test_escapeFromAFieldWithNothingOpen(data) {
        const layer = createTemporaryQmlObject("import QtQuick; import Kyrane.Core; " + data.layer
                                               + " { closable: true; property Item field: inner; "
                                               + data.text.replace("{", "{ id: inner; ") + " }", testCase)
        layer.setOpen()
        tryVerify(() => layer.open)
        layer.field.setFocus()
        tryVerify(() => layer.field.activeFocus, 1000, "the field has the focus")
        if (data.shows !== "") {
            tryVerify(() => layer.field[data.shows], 1000, "the focus opened the field's own popup")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !layer.field[data.shows], 1000, "the first Escape closes it")
            verify(layer.open, "and leaves the layer open")
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => !layer.open, 1000, "Escape reaches the layer")
    }
}
