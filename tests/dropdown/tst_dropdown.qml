import QtQuick
import QtTest
import QtQuick.Controls.Basic
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Dropdown
import Kyrane.Core.Menu

// KyDropdown: box geometry, surface size, select/open/close, keys, the
// state precedence, the chevron, the menu contract and the two triggers.
TestCase {
    id: testCase
    name: "Dropdown"
    width: 640
    height: 480
    visible: true
    when: windowShown

    Component {
        id: plainComponent

        KyDropdown {}
    }

    // Content of a given width; the surface is at least as wide as the box.
    Component {
        id: contentComponent

        KyDropdown {
            id: dropdown

            property real contentWidth: 140

            Rectangle {
                objectName: "content"
                width: dropdown.contentWidth
                height: 30
            }
        }
    }

    Component {
        id: menuComponent

        KyDropdown {
            title: "Actions"

            KyMenu {
                KyMenuItem { objectName: "edit"; text: "Edit"; value: "edit" }
                KyMenuItem { objectName: "bold"; text: "Bold"; value: "bold"; checkable: true }
            }
        }
    }

    // A menu whose first row is inert: keys start on the first enabled one.
    Component {
        id: keyMenuComponent

        KyDropdown {
            title: "Actions"

            KyMenu {
                KyMenuItem { objectName: "remove"; text: "Remove"; value: "remove"; disabled: true }
                KyMenuItem { objectName: "edit"; text: "Edit"; value: "edit" }
                KyMenuItem { objectName: "copy"; text: "Copy"; value: "copy" }
            }
        }
    }

    // The same dropdown in the hosts a page gives it: a plain item, a focus
    // scope and a loader.
    Component {
        id: itemHost

        Item {
            property Component subject
            property Item item: null

            width: 400
            height: 300
            Component.onCompleted: item = subject.createObject(this, { x: 200, y: 100 })
        }
    }

    Component {
        id: scopeHost

        FocusScope {
            property Component subject
            property Item item: null

            width: 400
            height: 300
            Component.onCompleted: item = subject.createObject(this, { x: 200, y: 100 })
        }
    }

    Component {
        id: loaderHost

        Loader {
            property Component subject

            // Sized by its item, as a loader with no size of its own is.
            x: 200
            y: 100
            sourceComponent: subject
        }
    }

    Rectangle { id: elsewhere; x: 560; y: 420; width: 40; height: 40; activeFocusOnTab: true }

    SignalSpy { id: selectedSpy; signalName: "selected" }

    function init() {
        Theme.reducedMotion = true
        elsewhere.forceActiveFocus()
    }

    function cleanup() {
        Theme.reducedMotion = false
        selectedSpy.clear()
        selectedSpy.target = null
    }

    function make(component, props) {
        const dropdown = createTemporaryObject(component || plainComponent, testCase,
                                               Object.assign({ x: 200, y: 100 }, props || {}))
        verify(dropdown)
        selectedSpy.target = dropdown
        return dropdown
    }

    function surfaceOf(dropdown) {
        return dropdown.__surface
    }

    function test_emptyTitleBox_data() {
        return [
            { tag: "small", size: "small", width: 26, height: 24 },
            { tag: "medium", size: "medium", width: 32, height: 32 },
            { tag: "large", size: "large", width: 42, height: 40 },
            { tag: "unknown behaves as medium", size: "huge", width: 32, height: 32 },
        ]
    }

    function test_emptyTitleBox(data) {
        const dropdown = make(plainComponent, { size: data.size })
        const box = dropdown.__box
        compare(Find.childNamed(dropdown, "title").visible, false)
        compare(box.width, data.width)
        compare(box.height, data.height)
        compare(dropdown.implicitWidth, data.width)
        compare(dropdown.implicitHeight, data.height)
    }

    // The title widens the box: w + gap + chevron + both paddings.
    function test_titleWidensBox() {
        const dropdown = make(plainComponent, { size: "large", title: "Actions" })
        const title = Find.childNamed(dropdown, "title")
        compare(dropdown.__box.width, title.width + 4 + 18 + 24)
        compare(dropdown.__box.height, 40)
        // A larger host size leaves the box at its natural size.
        dropdown.width = 300
        compare(dropdown.__box.width, title.width + 4 + 18 + 24)
    }

    function test_surfaceSize_data() {
        return [
            { tag: "content wider than the box", content: 140, box: 90, width: 148 },
            { tag: "box wider than the content", content: 140, box: 200, width: 200 },
        ]
    }

    function test_surfaceSize(data) {
        const dropdown = make(contentComponent, { contentWidth: data.content })
        dropdown.title = ""
        dropdown.__box.width = data.box
        dropdown.open()
        tryCompare(dropdown, "isOpen", true)
        compare(surfaceOf(dropdown).width, data.width)
        compare(surfaceOf(dropdown).height, 30 + 8)
        // Below the box, left edges aligned, 4 px apart.
        const at = surfaceOf(dropdown).parent.mapToItem(null, surfaceOf(dropdown).x, surfaceOf(dropdown).y)
        const boxAt = dropdown.mapToItem(null, 0, 0)
        compare(at.x, boxAt.x)
        compare(at.y, boxAt.y + dropdown.height + 4)
    }

    function test_noContentIsAStrip() {
        const dropdown = make(plainComponent, { title: "Actions" })
        dropdown.open()
        tryCompare(dropdown, "isOpen", true)
        compare(surfaceOf(dropdown).height, 8)
        compare(surfaceOf(dropdown).width, dropdown.__box.width)
    }

    // The content lives on its own item from the start and names the dropdown.
    function test_contentItem() {
        const dropdown = make(contentComponent)
        const content = Find.childNamed(dropdown.__content, "content")
        verify(content)
        compare(content.parent, dropdown.__content)
        compare(dropdown.__content.dropdownOwner, dropdown)
        compare(dropdown.dropdownHost, true)
        compare(dropdown.isOpen, false)
    }

    function test_select_data() {
        return [
            { tag: "closed", open: false, disabled: false, detail: "edit" },
            { tag: "open", open: true, disabled: false, detail: { value: 1 } },
            { tag: "disabled", open: false, disabled: true, detail: "edit" },
            { tag: "no argument", open: true, disabled: false, detail: undefined },
        ]
    }

    // `selected` comes first, while the surface still shows, then it closes.
    function test_select(data) {
        const dropdown = make(plainComponent, { title: "Actions" })
        if (data.open) {
            dropdown.open()
            tryCompare(dropdown, "isOpen", true)
        }
        dropdown.disabled = data.disabled
        let openWhenSelected = null
        dropdown.selected.connect(function() { openWhenSelected = dropdown.isOpen })
        dropdown.select(data.detail)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0], data.detail)
        compare(openWhenSelected, data.open)
        compare(dropdown.isOpen, false)
    }

    function test_openAndClose() {
        const dropdown = make(plainComponent, { title: "Actions", disabled: true })
        dropdown.open()
        compare(dropdown.isOpen, false)
        dropdown.disabled = false
        dropdown.open()
        tryCompare(dropdown, "isOpen", true)
        // Turning disabled on leaves it open; close() still closes.
        dropdown.disabled = true
        compare(dropdown.isOpen, true)
        compare(dropdown.visualState, "disabled")
        dropdown.close()
        compare(dropdown.isOpen, false)
    }

    function test_keys_data() {
        return [
            { tag: "Space toggles", keys: [Qt.Key_Space, Qt.Key_Space], states: [true, false] },
            { tag: "Return toggles", keys: [Qt.Key_Return, Qt.Key_Return], states: [true, false] },
            { tag: "Down only opens", keys: [Qt.Key_Down, Qt.Key_Down], states: [true, true] },
            { tag: "Escape closes", keys: [Qt.Key_Down, Qt.Key_Escape], states: [true, false] },
            { tag: "keypad Enter is not handled", keys: [Qt.Key_Enter], states: [false] },
        ]
    }

    function test_keys(data) {
        const dropdown = make(plainComponent, { title: "Actions" })
        dropdown.__box.forceActiveFocus(Qt.TabFocusReason)
        verify(dropdown.hasFocus)
        for (let i = 0; i < data.keys.length; ++i) {
            keyClick(data.keys[i])
            tryCompare(dropdown, "isOpen", data.states[i])
        }
    }

    function test_disabledTakesNoFocus() {
        const dropdown = make(plainComponent, { title: "Actions", disabled: true })
        compare(dropdown.__box.activeFocusOnTab, false)
        dropdown.__box.forceActiveFocus()
        compare(dropdown.hasFocus, false)
        mouseClick(dropdown)
        compare(dropdown.isOpen, false)
    }

    function test_visualState_data() {
        return [
            { tag: "enabled", borderless: false, focus: false, open: false, state: "enabled", border: "defaultBorderEnabled" },
            { tag: "focused", borderless: false, focus: true, open: false, state: "focused", border: "defaultBorderFocused" },
            { tag: "active beats focused", borderless: false, focus: true, open: true, state: "active", border: "defaultBorderActive" },
            { tag: "borderless enabled", borderless: true, focus: false, open: false, state: "enabled", border: "" },
            { tag: "borderless focused", borderless: true, focus: true, open: false, state: "focused", border: "borderlessBorderFocused" },
            { tag: "borderless open", borderless: true, focus: true, open: true, state: "active", border: "" },
        ]
    }

    function test_visualState(data) {
        const dropdown = make(plainComponent, { title: "Actions", borderless: data.borderless })
        if (data.focus)
            dropdown.__box.forceActiveFocus(Qt.TabFocusReason)
        if (data.open) {
            dropdown.open()
            tryCompare(dropdown, "isOpen", true)
        }
        compare(dropdown.visualState, data.state)
        const expected = data.border === "" ? Qt.rgba(0, 0, 0, 0) : Theme.dropdown[data.border]
        verify(Qt.colorEqual(dropdown.borderColor, expected), String(dropdown.borderColor))
        verify(Qt.colorEqual(dropdown.__box.border.color, expected))
        if (data.borderless)
            verify(Qt.colorEqual(dropdown.backgroundColor, "transparent"))
    }

    function test_chevron_data() {
        return [
            { tag: "reduced motion jumps", reduced: true },
            { tag: "turns over 150 ms", reduced: false },
        ]
    }

    function test_chevron(data) {
        Theme.reducedMotion = data.reduced
        const dropdown = make(plainComponent, { title: "Actions" })
        const chevron = Find.childNamed(dropdown, "chevron")
        compare(chevron.rotation, 0)
        dropdown.open()
        if (data.reduced) {
            compare(chevron.rotation, 180)
        } else {
            verify(chevron.rotation < 180)
            tryCompare(chevron, "rotation", 180)
        }
    }

    function hosts(rows) {
        const out = []
        for (const host of [["item", itemHost], ["focus scope", scopeHost], ["loader", loaderHost]]) {
            for (const row of rows)
                out.push(Object.assign({}, row, { tag: row.tag + " in a " + host[0], host: host[1] }))
        }
        return out
    }

    function hosted(data, component) {
        const host = createTemporaryObject(data.host, testCase, { subject: component })
        verify(host)
        tryVerify(() => host.item !== null)
        selectedSpy.target = host.item
        return host.item
    }

    function menuRow(dropdown, name) {
        const row = Find.childNamed(dropdown.__content, name)
        verify(row, name)
        return row
    }

    function test_keyboardWalk_data() {
        return hosts([{ tag: "walk" }])
    }

    // Keys alone: Down opens, Down again reaches the first enabled row, the
    // menu's keys walk and pick, and focus comes back to the box after a pick
    // and after Escape from a row.
    function test_keyboardWalk(data) {
        const dropdown = hosted(data, keyMenuComponent)
        dropdown.__box.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        tryCompare(dropdown, "isOpen", true)
        verify(dropdown.hasFocus)
        keyClick(Qt.Key_Down)
        const list = menuRow(dropdown, "edit").list
        verify(list.activeFocus)
        compare(list.currentRow, menuRow(dropdown, "edit"))
        keyClick(Qt.Key_Down)
        compare(list.currentRow, menuRow(dropdown, "copy"))
        keyClick(Qt.Key_Return)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].value, "copy")
        tryCompare(dropdown, "isOpen", false)
        tryVerify(() => dropdown.hasFocus, 1000, "focus is back on the box after a pick")

        keyClick(Qt.Key_Space)
        tryCompare(dropdown, "isOpen", true)
        keyClick(Qt.Key_Down)
        verify(list.activeFocus)
        compare(list.currentRow, menuRow(dropdown, "edit"))
        keyClick(Qt.Key_Escape)
        tryCompare(dropdown, "isOpen", false)
        tryVerify(() => dropdown.hasFocus, 1000, "focus is back on the box after Escape")
        compare(selectedSpy.count, 1)
    }

    // Content that Tab cannot reach leaves the keys on the box.
    function test_downWithoutFocusableContent() {
        const dropdown = make(contentComponent, { title: "Actions" })
        dropdown.__box.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        tryCompare(dropdown, "isOpen", true)
        keyClick(Qt.Key_Down)
        verify(dropdown.hasFocus)
        compare(dropdown.isOpen, true)
        keyClick(Qt.Key_Space)
        tryCompare(dropdown, "isOpen", false)
    }

    function test_escapeAfterPointer_data() {
        const rows = []
        for (const trigger of ["click", "hover"]) {
            for (const focus of ["box", "elsewhere", "row"])
                rows.push({ tag: trigger + ", focus on " + focus, trigger: trigger, focus: focus })
        }
        return hosts(rows)
    }

    // A surface the pointer opened closes on Escape wherever the focus is.
    function test_escapeAfterPointer(data) {
        const dropdown = hosted(data, keyMenuComponent)
        dropdown.trigger = data.trigger
        if (data.focus === "elsewhere")
            elsewhere.forceActiveFocus(Qt.TabFocusReason)
        else
            dropdown.__box.forceActiveFocus(Qt.TabFocusReason)
        mouseMove(testCase, 5, 5)
        if (data.trigger === "click")
            mouseClick(dropdown)
        else
            mouseMove(dropdown, 5, 5)
        tryCompare(dropdown, "isOpen", true)
        if (data.focus === "row") {
            keyClick(Qt.Key_Down)
            verify(menuRow(dropdown, "edit").list.activeFocus)
        }
        keyClick(Qt.Key_Escape)
        tryCompare(dropdown, "isOpen", false)
        if (data.focus === "elsewhere")
            verify(elsewhere.activeFocus)
        else
            tryVerify(() => dropdown.hasFocus)
    }

    // The menu reaches the dropdown through the content item and picks through select().
    function test_menuContract() {
        const dropdown = make(menuComponent)
        mouseClick(dropdown)
        tryCompare(dropdown, "isOpen", true)
        const bold = Find.childNamed(dropdown.__content, "bold")
        waitForRendering(bold)
        mouseClick(bold)
        compare(selectedSpy.count, 0)
        compare(dropdown.isOpen, true)
        const edit = Find.childNamed(dropdown.__content, "edit")
        mouseClick(edit)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].value, "edit")
        compare(selectedSpy.signalArguments[0][0].label, "Edit")
        compare(dropdown.isOpen, false)
    }

    function test_clickTrigger() {
        const dropdown = make(plainComponent, { title: "Actions" })
        mouseClick(dropdown)
        tryCompare(dropdown, "isOpen", true)
        compare(dropdown.visualState, "active")
        mouseClick(dropdown)
        tryCompare(dropdown, "isOpen", false)
        mouseClick(dropdown)
        tryCompare(dropdown, "isOpen", true)
        // A press elsewhere in the window closes it.
        mouseClick(elsewhere)
        tryCompare(dropdown, "isOpen", false)
    }

    function test_hoverTrigger() {
        const dropdown = make(contentComponent, { title: "Actions", trigger: "hover" })
        const surface = surfaceOf(dropdown)
        verify(surface)
        compare(surface.closedelay, 100)
        mouseMove(testCase, 10, 10)
        mouseMove(dropdown, 5, 5)
        tryCompare(dropdown, "isOpen", true)
        // Leaving the box for the surface within the delay keeps it open.
        const content = Find.childNamed(dropdown.__content, "content")
        mouseMove(content, 10, 10)
        verify(!surface.closeTimer.running)
        compare(dropdown.isOpen, true)
        // Leaving both closes it after the delay, not at once.
        mouseMove(testCase, 10, 10)
        verify(surface.closeTimer.running)
        compare(dropdown.isOpen, true)
        tryCompare(dropdown, "isOpen", false)
        // A press outside does not close a hover surface.
        dropdown.open()
        tryCompare(dropdown, "isOpen", true)
        mousePress(elsewhere)
        mouseRelease(elsewhere)
        compare(dropdown.isOpen, true)
    }

    // The box's tip wraps a host's word of a mebi-character in linear time;
    // `tooltip` reads back as given.
    function test_tooltipLongWords() {
        LongWords.check(testCase, text => {
            mouseMove(testCase, 5, 5)
            const dropdown = make(plainComponent, { title: "Actions", tooltip: text })
            mouseMove(dropdown, 5, 5)
            return dropdown
        }, dropdown => dropdown.tooltip, dropdown => dropdown.__tip.ToolTip.toolTip.contentItem,
        dropdown => tryCompare(dropdown.__tip.ToolTip, "visible", true))
    }

    // The box's tip is host text: drawn plain, never as markup.
    function test_tooltipMarkup() {
        MarkupTips.check(testCase, text => {
            const dropdown = make(plainComponent, { title: "Actions", tooltip: text })
            mouseMove(dropdown, 5, 5)
            tryCompare(dropdown.__tip.ToolTip, "visible", true)
            return dropdown.__tip.ToolTip.toolTip
        }, () => mouseMove(testCase, 5, 5))
    }

    function test_tooltip() {
        const dropdown = make(plainComponent, { title: "Actions" })
        compare(dropdown.__tip, null)
        dropdown.tooltip = "More actions"
        const tip = dropdown.__tip
        verify(tip)
        compare(tip.width, dropdown.__box.width)
        compare(tip.ToolTip.text, "More actions")
        compare(tip.ToolTip.delay, 500)
        mouseMove(dropdown, 5, 5)
        tryCompare(dropdown, "hovered", true)
        tryCompare(tip.ToolTip, "visible", true)
        dropdown.tooltip = ""
        compare(tip.ToolTip.visible, false)
    }
}
