import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core
import KyraneTest.Common

// Where the focus goes when a popup closes, in the roots an application uses:
// a plain Window, an ApplicationWindow, a FocusScope or a Loader in one, a
// StackView page and a KyModal. Each subject closes by keys (then the item
// that opened it shows its ring) or by the pointer.
TestCase {
    id: testCase
    name: "FocusReturn"
    width: 200
    height: 100
    visible: true
    when: windowShown

    // Each host is a window of its own; `slot` is where the subject goes.
    Component {
        id: plainWindow

        Window {
            readonly property Item slot: slotItem

            width: 640
            height: 480
            visible: true

            Item { id: slotItem; x: 40; y: 200; width: 400; height: 60 }
        }
    }

    Component {
        id: applicationWindow

        ApplicationWindow {
            readonly property Item slot: slotItem

            width: 640
            height: 480
            visible: true

            Item { id: slotItem; x: 40; y: 200; width: 400; height: 60 }
        }
    }

    Component {
        id: scopeWindow

        ApplicationWindow {
            readonly property Item slot: slotItem

            width: 640
            height: 480
            visible: true

            FocusScope {
                anchors.fill: parent
                focus: true

                FocusScope { id: slotItem; x: 40; y: 200; width: 400; height: 60; focus: true }
            }
        }
    }

    Component {
        id: loaderWindow

        ApplicationWindow {
            readonly property Item slot: loader.item

            width: 640
            height: 480
            visible: true

            Loader {
                id: loader

                x: 40
                y: 200
                focus: true
                sourceComponent: Item { width: 400; height: 60 }
            }
        }
    }

    Component {
        id: stackWindow

        ApplicationWindow {
            readonly property Item slot: stack.currentItem

            width: 640
            height: 480
            visible: true

            StackView {
                id: stack

                anchors.fill: parent
                focus: true
                initialItem: Page { }
            }
        }
    }

    Component {
        id: modalWindow

        ApplicationWindow {
            readonly property Item slot: slotItem

            width: 640
            height: 480
            visible: true

            KyModal {
                open: true
                closable: true

                Item { id: slotItem; width: 400; height: 60 }
            }
        }
    }

    // Each subject names the item the focus must come back to (`opener`),
    // opens and closes in `run`, and reports what was picked, if anything.
    Component {
        id: popconfirmSubject

        Item {
            readonly property Item opener: button
            readonly property bool shown: confirm.isOpen
            readonly property bool byKeys: true

            function run(test) {
                button.forceActiveFocus(Qt.TabFocusReason)
                test.keyClick(Qt.Key_Space)
                test.tryVerify(() => confirm.isOpen, 1000, "opens")
                test.keyClick(Qt.Key_Escape)
            }

            KyButton { id: button; text: "Delete"; KyPopconfirm { id: confirm; Text { text: "Sure?" } } }
        }
    }

    Component {
        id: menuSubject

        Item {
            readonly property Item opener: button
            readonly property bool shown: menu.open
            readonly property bool byKeys: true

            function run(test) {
                button.forceActiveFocus(Qt.TabFocusReason)
                test.keyClick(Qt.Key_Space)
                test.tryVerify(() => menu.open, 1000, "opens")
                test.keyClick(Qt.Key_Escape)
            }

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

    // Down to the submenu's row, Right into it, Return on its row.
    Component {
        id: buttonSubmenuSubject

        Item {
            readonly property Item opener: button
            readonly property bool shown: menu.open
            readonly property bool byKeys: true
            property string picked: ""

            function run(test) {
                button.forceActiveFocus(Qt.TabFocusReason)
                test.keyClick(Qt.Key_Space)
                test.tryVerify(() => menu.open, 1000, "opens")
                test.keyClick(Qt.Key_Right)
                test.keyClick(Qt.Key_Return)
            }

            KyButton {
                id: button

                text: "Menu"

                KyMenu {
                    id: menu

                    onItemSelected: (detail) => picked = detail.value
                    KyMenuSub { title: "More"; KyMenuItem { text: "Deep"; value: "deep" } }
                    KyMenuItem { text: "One"; value: "one" }
                }
            }
        }
    }

    Component {
        id: dropdownSubmenuSubject

        Item {
            readonly property Item opener: box.__box
            readonly property bool shown: box.isOpen
            readonly property bool byKeys: true
            property string picked: ""

            function run(test) {
                box.__box.forceActiveFocus(Qt.TabFocusReason)
                test.keyClick(Qt.Key_Space)
                test.tryVerify(() => box.isOpen, 1000, "opens")
                test.keyClick(Qt.Key_Down)
                test.keyClick(Qt.Key_Right)
                test.keyClick(Qt.Key_Return)
            }

            KyDropdown {
                id: box

                title: "Actions"
                onSelected: (detail) => picked = detail.value

                KyMenu {
                    KyMenuSub { title: "More"; KyMenuItem { text: "Deep"; value: "deep" } }
                    KyMenuItem { text: "One"; value: "one" }
                }
            }
        }
    }

    Component {
        id: colorpickerSubject

        Item {
            readonly property Item opener: picker.__swatch
            readonly property bool shown: picker.isOpen
            readonly property bool byKeys: true

            function run(test) {
                picker.__swatch.forceActiveFocus(Qt.TabFocusReason)
                test.keyClick(Qt.Key_Space)
                test.tryVerify(() => picker.isOpen, 1000, "opens")
                test.keyClick(Qt.Key_Escape)
            }

            KyColorpicker { id: picker }
        }
    }

    Component {
        id: treeSelectSubject

        Item {
            readonly property Item opener: field.searchField
            readonly property bool shown: field.popup.visible
            readonly property bool byKeys: false
            readonly property string picked: field.value

            function run(test) {
                test.mouseClick(field.box)
                test.tryVerify(() => field.popup.visible, 1000, "opens")
                test.mouseClick(field.tree.item("deep").box)
            }

            KyTreeSelect {
                id: field

                width: 260
                nodes: [{ value: "top", label: "Top", expanded: true, children: [{ value: "deep", label: "Deep" }] }]
            }
        }
    }

    // The focus leaves the subject before it goes, so nothing half-destroyed hears it move.
    function park(window, fixture) {
        window.slot.forceActiveFocus()
        fixture.destroy()
        wait(0)
    }

    readonly property var hosts: [
        ["window", plainWindow], ["application window", applicationWindow], ["focus scope", scopeWindow],
        ["loader", loaderWindow], ["stack page", stackWindow], ["modal", modalWindow]
    ]

    function test_focusReturn_data() {
        const subjects = [
            ["popconfirm, Escape", popconfirmSubject, ""],
            ["button menu, Escape", menuSubject, ""],
            ["button submenu, pick by keys", buttonSubmenuSubject, "deep"],
            ["dropdown submenu, pick by keys", dropdownSubmenuSubject, "deep"],
            ["colour picker, Escape", colorpickerSubject, ""],
            ["tree select, pick by pointer", treeSelectSubject, "deep"]
        ]
        const rows = []
        for (const host of testCase.hosts) {
            for (const subject of subjects)
                rows.push({ tag: subject[0] + " in a " + host[0], host: host[1], subject: subject[1], picked: subject[2] })
        }
        return rows
    }

    function test_focusReturn(data) {
        Theme.reducedMotion = true
        const window = createTemporaryObject(data.host, testCase)
        window.requestActivate()
        tryVerify(() => window.active && window.slot !== null)
        const fixture = data.subject.createObject(window.slot)
        waitForRendering(window.contentItem)

        fixture.run(testCase)

        tryVerify(() => !fixture.shown, 1000, "closes")
        if (data.picked !== "")
            compare(fixture.picked, data.picked, "the pick is reported")
        const opener = fixture.opener
        tryVerify(() => window.activeFocusItem === opener, 1000,
                  "the focus is back on the opener, not on " + window.activeFocusItem)
        if (fixture.byKeys && opener.visualFocus !== undefined)
            verify(opener.visualFocus, "the opener shows its focus ring")
        testCase.park(window, fixture)
        Theme.reducedMotion = false
    }

    // A calendar left open by Tab stays open (its field keeps its ring) until
    // another surface opens by keys, which closes it as a press outside would:
    // a keyboard user never has two calendars over one field.
    Component {
        id: secondDate

        KyDatepicker {
            readonly property Item opener: __box
            readonly property bool shown: open
            readonly property var keys: []

            width: 200
        }
    }

    Component {
        id: secondSelect

        KySelect {
            readonly property Item opener: this
            readonly property bool shown: __open
            readonly property var keys: [Qt.Key_Space]

            width: 200
            KyOption { value: "a"; label: "Apple" }
        }
    }

    Component {
        id: secondPopconfirm

        KyButton {
            readonly property Item opener: this
            readonly property bool shown: confirm.isOpen
            readonly property var keys: [Qt.Key_Space]

            text: "Delete"
            KyPopconfirm { id: confirm; Text { text: "Sure?" } }
        }
    }

    Component {
        id: secondColor

        KyColorpicker {
            readonly property Item opener: __swatch
            readonly property bool shown: isOpen
            readonly property var keys: [Qt.Key_Space]
        }
    }

    Component {
        id: secondModal

        Item {
            readonly property Item opener: button
            readonly property bool shown: dialog.open
            readonly property var keys: [Qt.Key_Space]

            width: button.width
            height: button.height

            KyButton { id: button; text: "Open"; onClicked: dialog.setOpen() }
            KyModal { id: dialog; closable: true }
        }
    }

    Component {
        id: twoFields

        Column {
            readonly property alias first: firstField
            property Item second: null

            spacing: 12

            KyDatepicker { id: firstField; width: 200 }
        }
    }

    function within(item, ancestor) {
        for (let it = item; it; it = it.parent) {
            if (it === ancestor)
                return true
        }
        return false
    }

    function test_keyOpeningClosesLeftOpen_data() {
        const rows = []
        for (const host of [["window", plainWindow], ["modal", modalWindow]]) {
            for (const second of [["date field", secondDate], ["select", secondSelect], ["popconfirm", secondPopconfirm],
                                  ["colour picker", secondColor], ["modal", secondModal]])
                rows.push({ tag: second[0] + " in a " + host[0], host: host[1], second: second[1] })
        }
        return rows
    }

    function test_keyOpeningClosesLeftOpen(data) {
        Theme.reducedMotion = true
        const window = createTemporaryObject(data.host, testCase)
        window.requestActivate()
        tryVerify(() => window.active && window.slot !== null)
        const fixture = twoFields.createObject(window.slot)
        fixture.second = data.second.createObject(fixture)
        const first = fixture.first
        const second = fixture.second
        waitForRendering(window.contentItem)

        first.setFocus()
        tryVerify(() => first.open, 1000, "the first calendar opens on focus")
        for (let i = 0; i < 8 && !testCase.within(window.activeFocusItem, second.opener); ++i)
            keyClick(Qt.Key_Tab)
        verify(testCase.within(window.activeFocusItem, second.opener), "Tab reaches the second field")
        if (data.second !== secondDate)
            verify(first.open, "Tab out of the field leaves its calendar open")

        for (const key of second.keys)
            keyClick(key)
        tryVerify(() => second.shown, 1000, "the second surface opens by keys")
        verify(!first.open, "the first calendar closes")

        keyClick(Qt.Key_Escape)
        tryVerify(() => !second.shown, 1000, "Escape closes the second surface")
        verify(!first.open)
        verify(testCase.within(window.activeFocusItem, second.opener), "the focus stays with the second field")
        testCase.park(window, fixture)
        Theme.reducedMotion = false
    }
}
