import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import Kyrane.Core

// Every anchored popup of the library, in every kind of host: it follows its
// anchor at the offset it opened with as an ancestor scrolls or moves (also
// past the window's edge, with no new flip, clamp or cut), closes once its
// anchor is scrolled out of view or hidden, opens nothing while the anchor is
// not shown, opens again in the same place, and gives the keys back on Escape.
TestCase {
    id: testCase
    name: "AnchorFollow"
    width: 900
    height: 700
    visible: true
    when: windowShown

    // The popups. Each opens its own from code; `focusIn()` puts the focus
    // where a user working it would have it.
    Component {
        id: selectSubject

        Item {
            readonly property bool shown: field.__open
            function show() { field.openDropdown() }
            function focusIn() { field.setFocus() }

            width: 200
            height: 32

            KySelect {
                id: field

                width: 200
                KyOption { value: "a"; label: "Apple" }
                KyOption { value: "b"; label: "Banana" }
                KyOption { value: "c"; label: "Cherry" }
            }
        }
    }

    Component {
        id: dateSubject

        Item {
            readonly property bool shown: field.open
            function show() { field.openCalendar() }
            function focusIn() { field.setFocus() }

            width: 200
            height: 32

            KyDatepicker { id: field; width: 200 }
        }
    }

    Component {
        id: treeSubject

        Item {
            readonly property bool shown: field.isOpen
            function show() { field.open() }
            function focusIn() { field.setFocus() }

            width: 200
            height: 32

            KyTreeSelect {
                id: field

                width: 200
                nodes: [
                    { value: "fruit", label: "Fruit", expanded: true, children: [
                        { value: "apple", label: "Apple" }, { value: "pear", label: "Pear" }] },
                    { value: "veg", label: "Vegetables" }
                ]
            }
        }
    }

    Component {
        id: dropdownSubject

        Item {
            readonly property bool shown: box.isOpen
            function show() { box.open() }
            function focusIn() { box.__box.forceActiveFocus(Qt.TabFocusReason) }

            width: 200
            height: 32

            KyDropdown { id: box; title: "Actions"; Rectangle { width: 160; height: 120 } }
        }
    }

    Component {
        id: autocompleteSubject

        Item {
            readonly property bool shown: field.open
            // The list opens as the field takes the focus, and on refilter() once it has it.
            function show() {
                if (field.hasFocus)
                    field.refilter()
                else
                    field.setFocus()
            }
            function focusIn() { field.setFocus() }

            width: 200
            height: 32

            KyAutocomplete { id: field; width: 200; source: ["Apple", "Banana", "Cherry"] }
        }
    }

    Component {
        id: colorSubject

        Item {
            readonly property bool shown: picker.isOpen
            function show() { picker.open() }
            function focusIn() { picker.__swatch.forceActiveFocus(Qt.TabFocusReason) }

            width: 200
            height: 32

            KyColorpicker { id: picker }
        }
    }

    Component {
        id: popoverSubject

        Item {
            readonly property bool shown: pop.isOpen
            function show() { pop.setOpen() }
            function focusIn() { button.forceActiveFocus(Qt.TabFocusReason) }

            width: 200
            height: 32

            KyButton {
                id: button

                text: "More"
                KyPopover { id: pop; trigger: "click"; position: "bottom"; Rectangle { implicitWidth: 180; implicitHeight: 90 } }
            }
        }
    }

    Component {
        id: popconfirmSubject

        Item {
            readonly property bool shown: confirm.isOpen
            function show() { confirm.setOpen() }
            function focusIn() { button.forceActiveFocus(Qt.TabFocusReason) }

            width: 200
            height: 32

            KyButton { id: button; text: "Delete"; KyPopconfirm { id: confirm; Text { text: "Delete the file?" } } }
        }
    }

    Component {
        id: tooltipSubject

        Item {
            readonly property bool shown: tip.isOpen
            function show() { tip.setOpen() }
            function focusIn() { button.forceActiveFocus(Qt.TabFocusReason) }

            width: 200
            height: 32

            KyButton { id: button; text: "Save"; KyTooltip { id: tip; position: "bottom"; content: "Saves the form" } }
        }
    }

    Component {
        id: inlineSubject

        Item {
            readonly property bool shown: note.isOpen
            function show() { note.setOpen() }
            function focusIn() { button.forceActiveFocus(Qt.TabFocusReason) }

            width: 200
            height: 32

            KyButton { id: button; text: "Info"; KyInlineMessage { id: note; trigger: "click"; message: "Saved" } }
        }
    }

    // The hosts. Each holds the subject in a clipping scroll view (`flick`),
    // gives its window and that window's overlay,
    // scrolled part way at the start (`startY`); `move(d)` moves an ancestor of
    // the view by d down and says by how much the subject moves; `hide()` and
    // `reveal()` hide and show an ancestor; `field` takes the focus before.
    Component {
        id: windowHost

        Item {
            id: host

            readonly property Item overlay: T.Overlay.overlay
            readonly property var hostWindow: Window.window
            readonly property Item slot: slotItem
            readonly property Flickable flick: view
            readonly property real startY: 600
            readonly property bool hiddenAtStart: false
            readonly property Item field: other
            function move(d) { frame.y += d; return d }
            function hide() { frame.visible = false }
            function reveal() { frame.visible = true }

            anchors.fill: parent

            TextInput { id: other; x: 700; y: 10; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
            Item {
                id: frame

                width: 900
                height: 700

                Flickable {
                    id: view

                    anchors.fill: parent
                    clip: true
                    contentHeight: 3000
                    contentY: host.startY

                    Item { id: slotItem; x: 300; y: 850; width: 200; height: 32 }
                }
            }
        }
    }

    // Its own ApplicationWindow, the view in a column layout under a banner:
    // a taller banner moves the view by a layout pass.
    Component {
        id: applicationHost

        ApplicationWindow {
            id: window

            readonly property Item overlay: banner.windowOverlay
            readonly property var hostWindow: window
            readonly property Item slot: slotItem
            readonly property Flickable flick: view
            readonly property real startY: 600
            readonly property bool hiddenAtStart: false
            readonly property Item field: other
            function move(d) { banner.Layout.preferredHeight += d; return d }
            function hide() { view.visible = false }
            function reveal() { view.visible = true }

            width: 900
            height: 700
            visible: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Rectangle {
                    id: banner

                    readonly property Item windowOverlay: T.Overlay.overlay

                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    color: "#eeeeee"

                    TextInput { id: other; x: 700; y: 8; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
                }
                Flickable {
                    id: view

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentHeight: column.implicitHeight
                    contentY: window.startY

                    ColumnLayout {
                        id: column

                        width: view.width
                        spacing: 0

                        Item { Layout.preferredHeight: 810 }
                        Item {
                            id: slotItem

                            Layout.leftMargin: 300
                            Layout.preferredWidth: 200
                            Layout.preferredHeight: 32
                        }
                        Item { Layout.preferredHeight: 2000 }
                    }
                }
            }
        }
    }

    Component {
        id: modalHost

        Item {
            id: host

            readonly property Item overlay: T.Overlay.overlay
            readonly property var hostWindow: Window.window
            readonly property Item slot: slotItem
            readonly property Flickable flick: view
            readonly property real startY: 300
            readonly property bool hiddenAtStart: false
            readonly property Item field: other
            function move(d) { frame.y += d; return d }
            function hide() { frame.visible = false }
            function reveal() { frame.visible = true }

            anchors.fill: parent

            KyModal {
                id: dialog

                open: true
                title: "Settings"
                TextInput { id: other; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
                Item {
                    width: 520
                    height: 400

                    Item {
                        id: frame

                        y: 30
                        width: 520
                        height: 340

                        Flickable {
                            id: view

                            anchors.fill: parent
                            clip: true
                            contentHeight: 2000
                            contentY: host.startY

                            Item { id: slotItem; x: 40; y: 400; width: 200; height: 32 }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: drawerHost

        Item {
            id: host

            readonly property Item overlay: T.Overlay.overlay
            readonly property var hostWindow: Window.window
            readonly property Item slot: slotItem
            readonly property Flickable flick: view
            readonly property real startY: 300
            readonly property bool hiddenAtStart: false
            readonly property Item field: other
            function move(d) { frame.y += d; return d }
            function hide() { frame.visible = false }
            function reveal() { frame.visible = true }

            anchors.fill: parent

            KyDrawer {
                id: panel

                open: true
                title: "Filters"
                TextInput { id: other; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
                Item {
                    id: frame

                    width: 300
                    height: 460

                    Flickable {
                        id: view

                        anchors.fill: parent
                        clip: true
                        contentHeight: 2000
                        contentY: host.startY

                        Item { id: slotItem; x: 20; y: 420; width: 200; height: 32 }
                    }
                }
            }
        }
    }

    // The subject's page is not the current one until `reveal()`.
    Component {
        id: pageHost

        Item {
            id: host

            readonly property Item overlay: T.Overlay.overlay
            readonly property var hostWindow: Window.window
            readonly property Item slot: slotItem
            readonly property Flickable flick: view
            readonly property real startY: 200
            readonly property bool hiddenAtStart: true
            readonly property Item field: other
            function move(d) { pages.y += d; return d }
            function hide() { pages.currentIndex = 1 }
            function reveal() { pages.currentIndex = 0 }

            anchors.fill: parent

            TextInput { id: other; x: 700; y: 10; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
            StackLayout {
                id: pages

                y: 60
                width: 900
                height: 640
                currentIndex: 1

                // Sized by hand: the layout sizes a page only once it is current.
                Flickable {
                    id: view

                    width: 900
                    height: 640
                    clip: true
                    contentHeight: 3000
                    contentY: host.startY

                    Item { id: slotItem; x: 300; y: 400; width: 200; height: 32 }
                }
                Text { text: "Another page" }
            }
        }
    }

    // A list-like view already scrolled, inside a smaller clipping frame.
    Component {
        id: scrolledHost

        Item {
            id: host

            readonly property Item overlay: T.Overlay.overlay
            readonly property var hostWindow: Window.window
            readonly property Item slot: slotItem
            readonly property Flickable flick: view
            readonly property real startY: 900
            readonly property bool hiddenAtStart: false
            readonly property Item field: other
            function move(d) { view.y += d; return d }
            function hide() { view.visible = false }
            function reveal() { view.visible = true }

            anchors.fill: parent

            TextInput { id: other; x: 700; y: 10; width: 160; height: 24; text: "other"; activeFocusOnTab: true }
            Flickable {
                id: view

                x: 150
                y: 80
                width: 560
                height: 560
                clip: true
                contentHeight: 4000
                contentY: host.startY

                Column {
                    Repeater {
                        model: 40
                        Rectangle { width: 560; height: 30; color: index % 2 ? "#f4f4f4" : "white" }
                    }
                }
                Item { id: slotItem; x: 120; y: 1100; width: 200; height: 32 }
            }
        }
    }

    readonly property var subjects: [
        ["select", selectSubject], ["date picker", dateSubject], ["tree select", treeSubject],
        ["dropdown", dropdownSubject], ["autocomplete", autocompleteSubject], ["colour picker", colorSubject],
        ["popover", popoverSubject], ["pop-confirm", popconfirmSubject], ["tooltip", tooltipSubject],
        ["inline message", inlineSubject]
    ]
    readonly property var hosts: [
        ["window", windowHost], ["application window with layouts", applicationHost], ["modal", modalHost],
        ["drawer", drawerHost], ["hidden stack page", pageHost], ["scrolled flickable", scrolledHost]
    ]

    // Holds the focus while a host goes away.
    Item { id: parking }

    function init() {
        Theme.reducedMotion = true
    }

    function cleanup() {
        parking.forceActiveFocus()
        Theme.reducedMotion = false
    }

    function within(item, ancestor) {
        for (let it = item; it; it = it.parent) {
            if (it === ancestor)
                return true
        }
        return false
    }

    function popupItems(overlay) {
        const items = []
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            if (child.visible && String(child).indexOf("PopupItem") >= 0)
                items.push(child)
        }
        return items
    }

    // Opens the subject, after `prepare` when given (which may open it
    // already), and gives the one popup item that came with it.
    function openPopup(host, subject, what, prepare) {
        const before = testCase.popupItems(host.overlay)
        if (prepare)
            prepare()
        subject.show()
        tryVerify(() => subject.shown, 1000, what + ": opens")
        const opened = testCase.popupItems(host.overlay).filter(item => before.indexOf(item) < 0)
        compare(opened.length, 1, what + ": one popup opened")
        return opened[0]
    }

    // The popup's rectangle in the window, from the subject's corner.
    function offsetOf(popupItem, subject) {
        const p = popupItem.mapToItem(null, 0, 0)
        const s = subject.mapToItem(null, 0, 0)
        return { x: p.x - s.x, y: p.y - s.y, width: popupItem.width, height: popupItem.height }
    }

    function compareOffset(actual, expected, what) {
        const text = what + ": " + JSON.stringify(actual) + " for " + JSON.stringify(expected)
        verify(Math.abs(actual.x - expected.x) <= 1 && Math.abs(actual.y - expected.y) <= 1, text)
        verify(Math.abs(actual.width - expected.width) <= 1 && Math.abs(actual.height - expected.height) <= 1, text)
    }

    // Where the view clips, in the window.
    function clipOf(flick) {
        const p = flick.mapToItem(null, 0, 0)
        return { top: p.y, bottom: p.y + flick.height }
    }

    function activate(window) {
        window.requestActivate()
        tryVerify(() => window.active, 1000, "the host's window is active")
    }

    function test_follows_data() {
        const rows = []
        for (const host of testCase.hosts) {
            for (const subject of testCase.subjects)
                rows.push({ tag: subject[0] + " in a " + host[0], host: host[1], subject: subject[1] })
        }
        return rows
    }

    function test_follows(data) {
        const host = createTemporaryObject(data.host, testCase)
        const window = host.hostWindow
        testCase.activate(window)
        const subject = data.subject.createObject(host.slot)
        const flick = host.flick
        tryVerify(() => flick.width > 0 && subject.width > 0)
        // The subject's parts laid out, so its anchor keeps its size from here on.
        waitForRendering(subject)
        host.field.forceActiveFocus()

        // Nothing opens while the subject's page is not the current one.
        if (host.hiddenAtStart) {
            const before = testCase.popupItems(host.overlay).length
            subject.show()
            verify(!subject.shown, "opens nothing on a hidden page")
            wait(20)
            verify(!subject.shown, "still nothing on a hidden page")
            compare(testCase.popupItems(host.overlay).length, before)
            host.reveal()
            tryVerify(() => subject.visible)
            host.field.forceActiveFocus()
        }

        let popupItem = testCase.openPopup(host, subject, "first")
        const opening = testCase.offsetOf(popupItem, subject)
        const focus = window.activeFocusItem

        // Scrolled until the popup reaches past the window's edge on its side,
        // the anchor staying in view: the popup keeps its offset and size.
        const p = popupItem.mapToItem(null, 0, 0)
        const s = subject.mapToItem(null, 0, 0)
        const clip = testCase.clipOf(flick)
        const below = p.y >= s.y
        let d = below ? window.height - (p.y + popupItem.height) + 12 : -(p.y + 12)
        d = below ? Math.min(d, clip.bottom - (s.y + subject.height) - 4) : Math.max(d, clip.top - s.y + 4)
        flick.contentY -= d
        testCase.compareOffset(testCase.offsetOf(popupItem, subject), opening, "scrolled by " + d)
        verify(subject.shown, "open while its anchor shows")
        compare(window.activeFocusItem, focus, "the scroll moves no focus")
        flick.contentY += d
        testCase.compareOffset(testCase.offsetOf(popupItem, subject), opening, "scrolled back")

        // An ancestor of the view moves, by hand or by a layout pass.
        const from = subject.mapToItem(null, 0, 0).y
        const moved = host.move(30)
        tryVerify(() => Math.abs(subject.mapToItem(null, 0, 0).y - from - moved) < 0.5, 1000, "the subject moves")
        testCase.compareOffset(testCase.offsetOf(popupItem, subject), opening, "container moved")
        host.move(-30)
        tryVerify(() => Math.abs(subject.mapToItem(null, 0, 0).y - from) < 0.5, 1000, "the subject moves back")
        testCase.compareOffset(testCase.offsetOf(popupItem, subject), opening, "container moved back")

        // Scrolled out of the view: closed, as when the anchor is hidden.
        const start = flick.contentY
        flick.contentY = start + (s.y - clip.top) + subject.height + 8
        tryVerify(() => !subject.shown, 1000, "closes once out of view")
        const afterOut = window.activeFocusItem
        verify(afterOut === null || (afterOut.visible && !testCase.within(afterOut, popupItem)),
               "the focus is on no hidden item: " + afterOut)
        flick.contentY = start

        // Opened again where it was.
        popupItem = testCase.openPopup(host, subject, "again")
        testCase.compareOffset(testCase.offsetOf(popupItem, subject), opening, "reopened")

        // Hidden with an ancestor: closed, and nothing opens until shown again.
        host.hide()
        tryVerify(() => !subject.shown, 1000, "closes with its ancestor")
        subject.show()
        verify(!subject.shown, "opens nothing while hidden")
        wait(20)
        verify(!subject.shown, "still nothing while hidden")
        host.reveal()
        tryVerify(() => subject.visible)

        // Keys: the focus where a user would have it, Escape closes and leaves
        // the focus on the subject.
        popupItem = testCase.openPopup(host, subject, "keys", () => subject.focusIn())
        testCase.compareOffset(testCase.offsetOf(popupItem, subject), opening, "opened for the keys")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !subject.shown, 1000, "Escape closes it")
        const last = window.activeFocusItem
        verify(last !== null && last.visible && testCase.within(last, subject), "the focus stays on the subject: " + last)
    }
}
