import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core
import KyraneTest.Common

// A key goes only to an item the user sees: a part that stops being shown
// while it holds the focus hands it to the nearest shown item of its
// component at once (with the ring after a key), and a key meant for it acts
// on nothing. Each subject is used as an application does, in a window of its
// own, by Tab and Space.
TestCase {
    id: testCase
    name: "SeenRule"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Component {
        id: window

        ApplicationWindow {
            readonly property Item slot: slotItem

            width: 640
            height: 480
            visible: true

            Column {
                spacing: 8

                KyButton { objectName: "before"; text: "Before" }
                Item { id: slotItem; width: 600; height: 360 }
                KyButton { objectName: "after"; text: "After" }
                KyButton { objectName: "last"; text: "Last" }
            }
        }
    }

    // Seen as the rule sees it: shown and enabled with every ancestor.
    function seen(item) {
        return item !== null && item.visible && item.enabled
    }

    function within(item, container) {
        for (let it = item; it; it = it.parent) {
            if (it === container)
                return true
        }
        return false
    }

    function openWindow(subject) {
        const host = createTemporaryObject(window, testCase)
        host.requestActivate()
        tryVerify(() => host.active)
        const fixture = subject.createObject(host.slot)
        waitForRendering(host.contentItem)
        return { host: host, fixture: fixture }
    }

    // Tab from the window's first stop until `item` holds the focus.
    function tabTo(host, item) {
        Find.childNamed(host.contentItem, "before").forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 40 && host.activeFocusItem !== item; ++i)
            keyClick(Qt.Key_Tab)
        compare(host.activeFocusItem, item, "Tab reaches the part")
    }

    // --- a modal's footer (and a host's Save in it) ---

    Component {
        id: modalSubject

        Item {
            id: holder

            property var events: []
            property int saves: 0
            readonly property Item sheet: modal.sheet
            readonly property Item okButton: Find.childNamed(modal.sheet, "okButton")
            readonly property Item save: saveButton
            property alias modal: modal

            KyModal {
                id: modal

                open: true
                onClosed: (detail) => holder.events.push(detail.event)

                KyInput { objectName: "name"; width: 200 }
            }

            // Given to the modal's footer by a row that wants it.
            KyButton {
                id: saveButton

                visible: false
                text: "Save"
                onClicked: holder.saves++
            }
        }
    }

    // Space and Return then act on the item that took the focus, never on the
    // hidden one: no "ok" from a hidden Ok, no run of a hidden Save.
    function test_modalFooter_data() {
        return [
            { tag: "Ok, footer hidden", focus: "ok", change: "hideFooter" },
            { tag: "Ok, footer items given", focus: "ok", change: "footer" },
            { tag: "host's Save, footer hidden", focus: "save", change: "hideFooter" }
        ]
    }

    function test_modalFooter(data) {
        const made = openWindow(modalSubject)
        const fixture = made.fixture
        tryVerify(() => fixture.modal.phase === "open")
        if (data.focus === "save") {
            fixture.save.visible = true
            fixture.modal.footer = [fixture.save]
        }
        const part = data.focus === "ok" ? fixture.okButton : fixture.save
        tabTo(made.host, part)
        if (data.change === "hideFooter") {
            fixture.modal.hideFooter = true
        } else {
            fixture.save.visible = true
            fixture.modal.footer = [fixture.save]
        }
        tryVerify(() => made.host.activeFocusItem !== part, 1000, "the hidden part gives up the focus")
        const now = made.host.activeFocusItem
        verify(seen(now) && within(now, fixture.sheet), "the focus stays in the modal, on a shown item: " + now)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        wait(0)
        if (data.focus === "ok")
            verify(fixture.events.indexOf("ok") < 0, "the hidden Ok decided nothing: " + fixture.events)
        else
            compare(fixture.saves, 0, "the hidden Save did not run")
    }

    // --- a banner and a toast that hide while one of their buttons has the focus ---

    Component {
        id: bannerSubject

        Column {
            id: holder

            property int dismissals: 0
            property int actions: 0
            readonly property Item closeIcon: Find.childNamed(banner, "closeIcon")
            readonly property Item action: actionButton
            readonly property Item next: nextButton

            function hide() { banner.removeBanner() }

            KyBannerMessage {
                id: banner

                width: 400
                header: "Maintenance tonight"
                closable: true
                onDismissed: holder.dismissals++
                footer: KyButton { id: actionButton; text: "Details"; onClicked: holder.actions++ }
            }
            KyButton { id: nextButton; objectName: "next"; text: "Next" }
        }
    }

    function test_bannerHides_data() {
        return [
            { tag: "footer button, removeBanner()", part: "action", how: "code" },
            { tag: "close icon by Space", part: "close", how: "space" }
        ]
    }

    function test_bannerHides(data) {
        const made = openWindow(bannerSubject)
        const fixture = made.fixture
        const part = data.part === "close" ? fixture.closeIcon : fixture.action
        tabTo(made.host, part)
        if (data.how === "code")
            fixture.hide()
        else
            keyClick(Qt.Key_Space)
        compare(fixture.dismissals, 1)
        tryCompare(made.host, "activeFocusItem", fixture.next)
        verify(fixture.next.visualFocus, "the keyboard's focus shows its ring")
        keyClick(Qt.Key_Space)
        compare(fixture.dismissals, 1, "no second dismissal")
        compare(fixture.actions, 0)
        keyClick(Qt.Key_Tab)
        compare(made.host.activeFocusItem, Find.childNamed(made.host.contentItem, "after"), "Tab goes on from there")
    }

    Component {
        id: toastSubject

        Item {
            id: holder

            property int undos: 0
            readonly property Item undo: undoButton
            property alias toast: toast

            KyToastItem {
                id: toast

                open: true
                title: "Moved to the bin"
                footer: KyButton { id: undoButton; text: "Undo"; onClicked: holder.undos++ }
            }
        }
    }

    function test_toastCloses_data() {
        return [
            { tag: "close()", how: "close" },
            { tag: "its clock", how: "clock" }
        ]
    }

    function test_toastCloses(data) {
        Theme.reducedMotion = true
        const made = openWindow(toastSubject)
        const fixture = made.fixture
        const before = Find.childNamed(made.host.contentItem, "before")
        before.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        const from = made.host.activeFocusItem
        fixture.undo.forceActiveFocus(Qt.TabFocusReason)
        if (data.how === "close") {
            fixture.toast.close()
        } else {
            fixture.toast.duration = 50
            fixture.toast.open = false
            fixture.toast.open = true
        }
        tryVerify(() => !fixture.toast.shown, 2000)
        tryCompare(made.host, "activeFocusItem", from)
        keyClick(Qt.Key_Space)
        compare(fixture.undos, 0, "no Undo after the toast closed")
        Theme.reducedMotion = false
    }

    // --- the day calendar's header and footer, the date field's parts ---

    Component {
        id: calendarSubject

        KyDateCalendar {
            readonly property Item title: Find.childNamed(this, "title")
            readonly property Item now: Find.childNamed(this, "now")
            readonly property Item previous: Find.childNamed(this, "previous")

            datetime: ({ year: 2024, month: 5, day: 17 })
            showFooter: true
        }
    }

    function test_calendarPartHides_data() {
        return [
            { tag: "Now", part: "now" },
            { tag: "previous month", part: "previous" }
        ]
    }

    function test_calendarPartHides(data) {
        const made = openWindow(calendarSubject)
        const calendar = made.fixture
        const part = calendar[data.part]
        verify(part !== null)
        tabTo(made.host, part)
        const picked = JSON.stringify(calendar.datetime)
        mouseClick(calendar.title)
        verify(!part.visible, "the title's click hid the part")
        tryVerify(() => made.host.activeFocusItem !== part)
        const now = made.host.activeFocusItem
        verify(seen(now) && within(now, calendar), "the focus stays in the calendar, on a shown item: " + now)
        verify(now.activeFocusOnTab)
        compare(JSON.stringify(calendar.datetime), picked, "no day was picked")
    }

    Component {
        id: dateFieldSubject

        KyDatepicker {
            width: 360
            variant: "range"
        }
    }

    function test_dateFieldPartHides_data() {
        return [
            { tag: "clear icon after a keyboard clear", part: "clearIcon" },
            { tag: "end input when the field stops being a range", part: "endInput" }
        ]
    }

    function test_dateFieldPartHides(data) {
        const made = openWindow(dateFieldSubject)
        const field = made.fixture
        field.startText = "2024-05-17"
        field.endText = "2024-06-03"
        waitForRendering(made.host.contentItem)
        const part = Find.childNamed(field, data.part)
        verify(part !== null, "the part is made")
        tabTo(made.host, part)
        if (data.part === "clearIcon")
            keyClick(Qt.Key_Space)
        else
            field.variant = "date"
        verify(!part.visible, "the part is hidden")
        tryVerify(() => made.host.activeFocusItem !== part)
        tryVerify(() => seen(made.host.activeFocusItem) && within(made.host.activeFocusItem, field), 1000,
                  "the focus stays in the field, on a shown item: " + made.host.activeFocusItem)
    }

    // --- a part whose own scope takes the focus as it hides ---

    Component {
        id: paginationSubject

        KyPagination { totalItems: 200; jumper: true; pageSizeOptions: "10,20,50" }
    }

    // The Go-to field turned off while its input has the focus: the field's
    // own scope, hidden with it, is no place for the focus either.
    function test_paginationJumperOff() {
        const made = openWindow(paginationSubject)
        const pagination = made.fixture
        const input = Find.childWhere(pagination.jumperField, item => item.activeFocusOnTab)
        verify(input !== null)
        tabTo(made.host, input)
        pagination.jumper = false
        tryVerify(() => seen(made.host.activeFocusItem), 1000, "the focus goes to a shown item, not " + made.host.activeFocusItem)
        verify(within(made.host.activeFocusItem, pagination), "of the pagination")
        verify(made.host.activeFocusItem.activeFocusOnTab, "a Tab stop")
    }

    // --- a stop Tab reaches in a scrolling area of the library's own shows ---

    Component {
        id: cardSubject

        KyCard {
            readonly property Item scroller: Find.childNamed(this, "card-scroller")

            width: 300
            height: 120
            cardTitle: "Ticket"

            Column {
                spacing: 8

                Repeater {
                    model: 6

                    KyInput { required property int index; objectName: "field" + index; width: 260 }
                }
            }
        }
    }

    function test_scrolledIntoView_data() {
        return [
            { tag: "Tab down to the last field", key: Qt.Key_Tab, from: "field4", to: "field5" },
            { tag: "Shift+Tab back up to the first", key: Qt.Key_Backtab, from: "field1", to: "field0" }
        ]
    }

    function test_scrolledIntoView(data) {
        const made = openWindow(cardSubject)
        const card = made.fixture
        const scroller = card.scroller
        verify(scroller.contentHeight > scroller.height, "the card's body scrolls")
        if (data.key === Qt.Key_Backtab)
            scroller.contentY = scroller.contentHeight - scroller.height
        const from = Find.childNamed(card, data.from)
        Find.childWhere(from, item => item.activeFocusOnTab).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        const field = Find.childNamed(card, data.to)
        verify(within(made.host.activeFocusItem, field), "Tab reached the field")
        const r = field.mapToItem(scroller, 0, 0, field.width, field.height)
        verify(r.y >= 0 && r.y + r.height <= scroller.height, "the field shows whole in the card: " + r.y)
    }

    // --- a pop-confirm left by Escape opens again on its bubble ---

    Component {
        id: popconfirmSubject

        KyButton {
            id: anchorButton

            property var choices: []
            readonly property Item okButton: Find.childNamed(confirm.contentItem, "okButton")
            readonly property alias confirm: confirm

            text: "Delete"

            KyPopconfirm {
                id: confirm

                onSelected: (choice) => anchorButton.choices.push(choice)

                Text { text: "Sure?" }
            }
        }
    }

    function test_popconfirmOpensOnItsBubble_data() {
        return [
            { tag: "left by Escape", leave: "escape" },
            { tag: "left by a click on the anchor", leave: "anchor" },
            { tag: "left by a click outside", leave: "outside" }
        ]
    }

    function test_popconfirmOpensOnItsBubble(data) {
        Theme.reducedMotion = true
        const made = openWindow(popconfirmSubject)
        const anchor = made.fixture
        tabTo(made.host, anchor)
        keyClick(Qt.Key_Space)
        tryVerify(() => anchor.confirm.opened)
        const bubble = made.host.activeFocusItem
        while (made.host.activeFocusItem !== anchor.okButton)
            keyClick(Qt.Key_Tab)
        if (data.leave === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.leave === "anchor")
            mouseClick(anchor)
        else
            mouseClick(made.host.contentItem, 600, 460)
        tryVerify(() => !anchor.confirm.visible)
        anchor.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => anchor.confirm.opened)
        compare(made.host.activeFocusItem, bubble, "the second opening focuses the bubble as the first did")
        keyClick(Qt.Key_Space)
        compare(anchor.choices, [], "one Space decides nothing unseen")
        Theme.reducedMotion = false
    }
}
