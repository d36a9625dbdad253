import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core
import KyraneTest.Common

// A press and its release on a surface of the window overlay go to that
// surface alone, whatever lies behind it (a table row's TapHandler, a
// MouseArea, a PointHandler), in a page, in a modal over its mask and in a
// drawer; and a surface that has started to close takes no second decision.
TestCase {
    id: testCase
    name: "SurfacePointer"
    width: 200
    height: 100
    visible: true
    when: windowShown

    // What lies behind the popups: every kind of pointer watcher a host puts
    // on a row, counting what reaches it.
    component Back: Rectangle {
        property int taps: 0
        property int tapPresses: 0
        property int points: 0
        property int areaPresses: 0
        readonly property int heard: taps + tapPresses + points + areaPresses

        color: "#eeeeee"

        TapHandler {
            onTapped: parent.taps++
            onPressedChanged: {
                if (pressed)
                    parent.tapPresses++
            }
        }
        PointHandler {
            onActiveChanged: {
                if (active)
                    parent.points++
            }
        }
        MouseArea {
            anchors.fill: parent
            onPressed: parent.areaPresses++
        }
    }

    // Each host is a window of its own; `slot` is where the subject goes, with
    // a row behind the place its popup opens at, and `backs` lists every
    // watcher in the window (the modal and the drawer have one behind their
    // sheet as well).
    Component {
        id: pageHost

        ApplicationWindow {
            readonly property Item slot: slotItem
            readonly property var backs: [row]

            width: 640
            height: 480
            visible: true

            Back { id: row; x: 20; y: 60; width: 600; height: 400 }
            Item { id: slotItem; x: 40; y: 20; width: 300; height: 32 }
        }
    }

    Component {
        id: modalHost

        ApplicationWindow {
            readonly property Item slot: slotItem
            readonly property var backs: [behind, row]

            width: 640
            height: 480
            visible: true

            Back { id: behind; anchors.fill: parent }

            KyModal {
                open: true
                windowWidth: 360
                windowHeight: 200
                hideFooter: true

                Item {
                    width: 330
                    height: 130

                    // The list drops below the body, over the mask.
                    Back { id: row; y: 40; width: 330; height: 90 }
                    Item { id: slotItem; width: 300; height: 32 }
                }
            }
        }
    }

    Component {
        id: drawerHost

        ApplicationWindow {
            readonly property Item slot: slotItem
            readonly property var backs: [behind, row]

            width: 640
            height: 480
            visible: true

            Back { id: behind; anchors.fill: parent }

            KyDrawer {
                open: true
                position: "left"

                Item {
                    width: 320
                    height: 400

                    Back { id: row; y: 40; width: 320; height: 360 }
                    Item { id: slotItem; width: 300; height: 32 }
                }
            }
        }
    }

    // Each subject opens its surface by the pointer, picks in it by the
    // pointer and says what it picked.
    Component {
        id: selectSubject

        KySelect {
            function openSurface(test) { test.mouseClick(__box) }
            function rowItem() { return __listPart.item.view }
            function rowPoint() { return Qt.point(40, 1.5 * controlHeight) }
            readonly property var picked: value

            width: 300

            KyOption { value: "a"; label: "Alpha" }
            KyOption { value: "b"; label: "Beta" }
            KyOption { value: "c"; label: "Gamma" }
        }
    }

    Component {
        id: autocompleteSubject

        KyAutocomplete {
            function openSurface(test) { setFocus() }
            function rowItem() { return __list.view }
            function rowPoint() { return Qt.point(40, 48) }
            readonly property var picked: value

            width: 300
            source: ["Seoul", "Busan", "Incheon"]
        }
    }

    Component {
        id: treeSelectSubject

        KyTreeSelect {
            function openSurface(test) { test.mouseClick(box) }
            function rowItem() { return tree.item("pear").box }
            function rowPoint() { return Qt.point(20, rowItem().height / 2) }
            readonly property var picked: value

            width: 300
            nodes: [{ value: "fruit", label: "Fruit", children: [{ value: "pear", label: "Pear" }] }]
            expandAll: true
        }
    }

    // A plain bubble: a press on its padding, where no item of its own takes it.
    Component {
        id: popoverSubject

        KyButton {
            function openSurface(test) { test.mouseClick(this) }
            function rowItem() { return pop.contentItem }
            function rowPoint() { return Qt.point(2, 2) }
            readonly property var picked: pop.isOpen ? "open" : "closed"

            text: "More"

            KyPopover {
                id: pop

                trigger: "click"
                position: "bottom"

                Text { text: "A few words on a bubble\nthat takes no press itself" }
            }
        }
    }

    function test_pressOnSurface_data() {
        const subjects = [
            ["select row", selectSubject, "b"],
            ["autocomplete row", autocompleteSubject, "Busan"],
            ["tree select row", treeSelectSubject, "pear"],
            ["popover padding", popoverSubject, "open"]
        ]
        const hosts = [["page", pageHost], ["modal", modalHost], ["drawer", drawerHost]]
        const rows = []
        for (const host of hosts) {
            for (const subject of subjects)
                rows.push({ tag: subject[0] + " in a " + host[0], host: host[1], subject: subject[1], picked: subject[2] })
        }
        return rows
    }

    function test_pressOnSurface(data) {
        Theme.reducedMotion = true
        const window = createTemporaryObject(data.host, testCase)
        window.requestActivate()
        tryVerify(() => window.active && window.slot !== null)
        const subject = createTemporaryObject(data.subject, window.slot)
        waitForRendering(window.contentItem)

        subject.openSurface(testCase)
        waitForRendering(window.contentItem)
        const target = subject.rowItem()
        verify(target !== null, "the surface is open")
        const at = subject.rowPoint()
        mouseClick(target, at.x, at.y)
        waitForRendering(window.contentItem)

        compare(subject.picked, data.picked, "the surface took the press")
        for (const back of window.backs)
            compare(back.heard, 0, "nothing behind the surface heard the press")
        Theme.reducedMotion = false
    }

    // From the moment a surface starts to close it decides nothing more.
    Component {
        id: popconfirmFade

        Item {
            id: holder

            property var choices: []
            readonly property Item okButton: Find.childNamed(confirm.contentItem, "okButton")
            readonly property Item cancelButton: Find.childNamed(confirm.contentItem, "cancelButton")
            readonly property bool shown: confirm.isOpen

            function open() { confirm.setOpen() }

            width: 300
            height: 200

            KyButton {
                y: 120
                text: "Delete"

                KyPopconfirm {
                    id: confirm

                    animation: "fade"
                    animationSpeed: "slow"
                    onSelected: (choice) => holder.choices.push(choice)

                    Text { text: "Sure?" }
                }
            }
        }
    }

    Component {
        id: modalFade

        Item {
            id: holder

            property var choices: []
            readonly property Item okButton: Find.childNamed(modal.sheet, "okButton")
            readonly property Item cancelButton: Find.childNamed(modal.sheet, "cancelButton")
            readonly property bool shown: modal.shown

            function open() { modal.open = true }

            KyModal {
                id: modal

                animation: "fade"
                animationSpeed: "slow"
                onClosed: (detail) => holder.choices.push(detail.event)
            }
        }
    }

    Component {
        id: toastFade

        Item {
            id: holder

            property var choices: []
            readonly property Item okButton: undo
            readonly property Item cancelButton: undo
            readonly property bool shown: toast.shown

            function open() { toast.open = true }

            KyToastItem {
                id: toast

                animation: "fade"
                animationSpeed: "slow"
                title: "Moved to the bin"
                footer: KyButton {
                    id: undo

                    text: "Undo"
                    onClicked: {
                        holder.choices.push("undo")
                        toast.close()
                    }
                }
            }
        }
    }

    function test_oneDecision_data() {
        return [
            { tag: "popconfirm, OK twice", subject: popconfirmFade, first: "ok", second: "ok", expected: ["ok"] },
            { tag: "popconfirm, Cancel then OK", subject: popconfirmFade, first: "cancel", second: "ok", expected: ["cancel"] },
            { tag: "modal, Cancel then OK", subject: modalFade, first: "cancel", second: "ok", expected: ["cancel"] },
            { tag: "toast, Undo twice", subject: toastFade, first: "ok", second: "ok", expected: ["undo"] }
        ]
    }

    function test_oneDecision(data) {
        const window = createTemporaryObject(pageHost, testCase)
        window.requestActivate()
        tryVerify(() => window.active)
        const subject = createTemporaryObject(data.subject, window.slot)
        subject.open()
        tryVerify(() => subject.shown && subject.okButton !== null)
        waitForRendering(window.contentItem)
        const first = data.first === "ok" ? subject.okButton : subject.cancelButton
        const second = data.second === "ok" ? subject.okButton : subject.cancelButton
        mouseClick(first)
        verify(subject.shown, "still fading out")
        mouseClick(second)
        tryVerify(() => !subject.shown, 3000)
        compare(subject.choices, data.expected)
        for (const back of window.backs)
            compare(back.heard, 0, "the press went nowhere behind the fading surface")
    }

    // Keys as well: Space on a button of a sheet that is closing decides nothing.
    function test_oneDecisionByKeys() {
        const window = createTemporaryObject(pageHost, testCase)
        window.requestActivate()
        tryVerify(() => window.active)
        const subject = createTemporaryObject(modalFade, window.slot)
        subject.open()
        tryVerify(() => subject.shown && subject.cancelButton !== null)
        subject.cancelButton.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(subject.shown, "still fading out")
        verify(subject.cancelButton.activeFocus)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        tryVerify(() => !subject.shown, 3000)
        compare(subject.choices, ["cancel"])
    }
}
