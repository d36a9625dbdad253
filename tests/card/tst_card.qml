import QtQuick
import QtTest
import Kyrane.Core.Card

// KyCard: the heights of its parts from fixed-size items, a fixed height that scrolls the body,
// folding requests with their delays and the order of `toggled`, the header and cover slots,
// the shadow and the chevron's input.
TestCase {
    id: testCase
    name: "Card"
    width: 600
    height: 700
    visible: true
    when: windowShown

    Component {
        id: bodyOnly
        KyCard {
            width: 360
            Rectangle { width: 100; height: 20 }
        }
    }

    Component {
        id: partsComponent
        KyCard {
            width: 360
            Rectangle { objectName: "body-item"; width: parent.width; height: 20 }
        }
    }

    Component {
        id: boxComponent
        Rectangle { width: 40; color: "steelblue" }
    }

    Component {
        id: plainComponent
        KyCard {
            width: 360
            cardTitle: "Quarterly report"
            Rectangle { width: 100; height: 20 }
        }
    }

    Component {
        id: tallComponent
        KyCard {
            width: 360
            height: 160
            cardTitle: "Quarterly report"
            Rectangle { width: parent.width; height: 400 }
        }
    }

    Component {
        id: pageComponent
        Flickable {
            width: 400
            height: 200
            contentHeight: 1000
            property alias card: pageCard
            KyCard {
                id: pageCard
                width: 360
                cardTitle: "Fits"
                Rectangle { width: 100; height: 40 }
            }
        }
    }

    SignalSpy {
        id: toggledSpy
        signalName: "toggled"
    }

    function make(component, props) {
        const card = createTemporaryObject(component, testCase, props || {})
        verify(card)
        toggledSpy.clear()
        toggledSpy.target = card
        return card
    }

    // Puts one fixed-size item in each named slot: { footer: 24, cover: [10, 50], ... }.
    function parts(props, slots) {
        const card = make(partsComponent, props)
        for (const name in slots) {
            const spec = slots[name]
            const item = boxComponent.createObject(testCase, Array.isArray(spec)
                                                   ? { y: spec[0], height: spec[1] } : { height: spec })
            card[name] = [item]
            if (name === "cover")
                item.width = Qt.binding(() => item.parent ? item.parent.width : 0)
        }
        return card
    }

    function part(card, name) {
        const item = findChild(card, name)
        verify(item, name)
        return item
    }

    // The parts are slots of fixed-size items, so no figure depends on fonts. Titles (one line
    // of 14 px text) stay within the 40 px header minimum.
    function test_heights_data() {
        return [
            { tag: "body only", props: {}, slots: {}, header: 0, total: 44 },
            { tag: "title and a 20 px body item", props: { cardTitle: "Quarterly report" }, slots: {}, header: 40, total: 84 },
            { tag: "a 24 px footer item adds 37", props: { cardTitle: "Quarterly report" }, slots: { footer: 24 }, header: 40, total: 121 },
            { tag: "24 px action", props: {}, slots: { headerActions: 24 }, header: 40, total: 84 },
            { tag: "32 px action", props: {}, slots: { headerActions: 32 }, header: 44, total: 88 },
            { tag: "icon switch alone makes an empty row", props: { showIcon: true }, slots: {}, header: 40, total: 84 },
            { tag: "collapsible alone", props: { collapsible: true }, slots: {}, header: 40, total: 84 },
            { tag: "own header item", props: {}, slots: { header: 28 }, header: 40, total: 84 },
            { tag: "tall own header item", props: {}, slots: { header: 36 }, header: 48, total: 92 },
            { tag: "cover item at y 10, 50 high", props: {}, slots: { cover: [10, 50] }, header: 0, total: 104 },
            { tag: "hidden footer", props: { showFooter: false }, slots: { footer: 24 }, header: 0, total: 44 }
        ]
    }

    function test_heights(data) {
        const card = parts(data.props, data.slots)
        compare(part(card, "card-header").visible, data.header > 0)
        if (data.header > 0)
            compare(part(card, "card-header").height, data.header)
        compare(card.bodyHeight, 44)
        compare(card.implicitHeight, data.total)
        compare(card.height, data.total)
        compare(card.chromeHeight, data.total - card.bodyHeight)
    }

    function test_body_items_sit_12_inside() {
        const card = make(bodyOnly)
        verify(!card.hasHeader)
        const item = part(card, "card-body").children[0]
        const inFrame = item.mapToItem(card, 0, 0)
        compare([inFrame.x, inFrame.y], [12, 12])
        compare(part(card, "card-body").width, 360 - 24)
        compare(card.implicitHeight, 20 + 24)
    }

    function test_folded_card() {
        const card = parts({ cardTitle: "Report", collapsible: true }, { footer: 24 })
        card.collapse()
        compare(card.active, false)
        compare(card.bodyHeight, 0)
        compare(card.implicitHeight, card.chromeHeight)
        compare(card.implicitHeight, 40 + 37)
        compare(part(card, "card-chevron").rotation, 180)
        compare(part(card, "card-footer").y, 40, "the footer lies right under the header")
        card.height = 200
        compare(part(card, "card-body-area").height, 0)
        compare(part(card, "card-footer").y, 40)
        card.expand()
        compare(part(card, "card-chevron").rotation, 0)
        compare(part(card, "card-footer").y, 40 + 44)
    }

    function test_fixed_height_scrolls_the_body() {
        const card = make(tallComponent)
        const area = part(card, "card-body-area")
        const scroller = part(card, "card-scroller")
        const bar = part(card, "card-scroll-bar")
        compare(card.height, 160)
        compare(area.height, 120)
        compare(scroller.contentHeight, 424)
        verify(scroller.interactive)
        verify(bar.visible)
        compare(bar.width, 6)
        compare(bar.x + bar.width, area.width, "the bar lies along the right edge")
        scroller.contentY = 1000
        scroller.returnToBounds()
        tryCompare(scroller, "contentY", 304)
        bar.position = 0
        tryCompare(scroller, "contentY", 0)

        card.showScrollBar = false
        verify(!scroller.interactive)
        verify(!bar.visible)
        compare(area.height, 120)
        verify(area.clip)
        mouseWheel(area, 20, 60, 0, -240)
        compare(scroller.contentY, 0, "a clipped body cannot be scrolled")
    }

    // A body scrolled by the user whose scroll bar is turned off shows its top: nothing
    // else could bring the top back.
    function test_a_body_that_stops_scrolling_shows_its_top() {
        const card = make(tallComponent)
        const scroller = part(card, "card-scroller")
        mouseWheel(part(card, "card-body-area"), 20, 60, 0, -240)
        tryVerify(() => scroller.contentY > 0, 2000, "the user scrolled")
        scroller.contentY = 270
        card.showScrollBar = false
        verify(!scroller.interactive)
        compare(scroller.contentY, 0)
        const first = part(card, "card-body").children[0]
        compare(first.mapToItem(part(card, "card-body-area"), 0, 0).y, 12, "the body's top shows")
    }

    function test_wheel_passes_to_the_page_when_the_body_fits() {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        const scroller = findChild(page.card, "card-scroller")
        verify(!scroller.interactive)
        verify(!findChild(page.card, "card-scroll-bar").visible)
        mouseWheel(page.card, 100, 60, 0, -120)
        tryVerify(() => page.contentY > 0, 2000, "the enclosing page scrolled")
        compare(scroller.contentY, 0)
    }

    function test_hidden_card_reports_its_body_height() {
        const card = parts({ cardTitle: "Report" }, { footer: 24, cover: [0, 30] })
        compare(card.implicitHeight, 30 + 40 + 44 + 37)
        card.visible = false
        compare(card.implicitHeight, card.bodyHeight)
        card.visible = true
        compare(card.implicitHeight, 30 + 40 + 44 + 37)
    }

    function test_cover_switch() {
        const card = parts({}, { cover: [0, 50] })
        verify(card.showCover)
        verify(card.hasCover)
        card.showCover = false
        verify(!part(card, "card-cover").visible)
        compare(card.implicitHeight, 44)
        card.showCover = true
        compare(card.implicitHeight, 94)
        const empty = make(plainComponent, { showCover: true })
        verify(!empty.hasCover, "nothing to show without cover items")
        compare(empty.implicitHeight, 84)
    }

    function test_header_items_replace_the_title() {
        const card = parts({ cardTitle: "Report", icon: Icons.navAngleDown }, { header: 28 })
        verify(!part(card, "card-title-row").visible)
        compare(part(card, "card-header-slot").height, 28)
        compare(card.Accessible.name, "Report")
        compare(card.Accessible.role, Accessible.Grouping)
        card.header = []
        verify(part(card, "card-title-row").visible, "an emptied slot brings the title back")
        const plain = make(plainComponent)
        verify(part(plain, "card-title-row").visible)
        const title = part(plain, "card-title")
        compare(title.textFormat, Text.PlainText)
        compare(title.elide, Text.ElideRight)
        verify(!part(plain, "card-title-icon").visible)
        plain.cardTitle = ""
        compare(plain.Accessible.name, "Card")
    }

    function test_title_area_takes_the_rest() {
        const card = parts({ cardTitle: "Report", collapsible: true }, { headerActions: 24 })
        const area = part(card, "card-title-area")
        compare(area.width, 360 - 24 - (16 + 6) - (40 + 6))
        const actions = part(card, "card-actions")
        compare(actions.mapToItem(card, actions.width, 0).x, 360 - 12, "actions end at the right inset")
        card.icon = Icons.navAngleDown
        compare(part(card, "card-title").width, area.width - 14 - 6)
    }

    function test_shadow_layers() {
        const card = make(plainComponent, { showBackdrop: true })
        verify(card.lifted)
        const expected = [[1, 2, 0.12], [2, 3, 0.09], [3, 4, 0.06]]
        for (let i = 0; i < 3; ++i) {
            const layer = part(card, "card-shadow-" + i)
            compare([layer.x, layer.y, layer.radius], [expected[i][0], expected[i][0], expected[i][1]])
            fuzzyCompare(layer.opacity, expected[i][2], 1e-6)
            compare([layer.width, layer.height], [card.width, card.height])
            compare(layer.z, -1)
            compare(layer.color, Theme.semantic.borderDefault)
        }
        card.backdrop = true
        card.showBackdrop = false
        verify(findChild(card, "card-shadow-0"))
        card.backdrop = false
        compare(findChild(card, "card-shadow-0"), null)
    }

    // Each step is [call, ms to wait for the waiting request (0: none)]; delays are short so
    // a slow machine still orders them, and the checks wait on state, not on the clock.
    function test_requests_data() {
        return [
            { tag: "collapse waits for closeDelay", props: { closeDelay: 80 },
              calls: ["collapse"], during: true, after: false, emitted: [false] },
            { tag: "expand without delay cancels a waiting collapse", props: { closeDelay: 80 },
              calls: ["collapse", "expand"], during: true, after: true, emitted: [] },
            { tag: "a waiting expand lands on an expanded card", props: { closeDelay: 80, openDelay: 40 },
              calls: ["collapse", "expand"], during: true, after: true, emitted: [] },
            { tag: "expand on an expanded card", props: {},
              calls: ["expand"], during: true, after: true, emitted: [] },
            { tag: "two collapses without delay emit once", props: {},
              calls: ["collapse", "collapse"], during: false, after: false, emitted: [false] },
            { tag: "toggle needs collapsible", props: {},
              calls: ["toggle"], during: true, after: true, emitted: [] },
            { tag: "expand and collapse work without collapsible", props: {},
              calls: ["collapse", "expand"], during: true, after: true, emitted: [false, true] },
            { tag: "toggle folds a collapsible card", props: { collapsible: true },
              calls: ["toggle", "toggle"], during: true, after: true, emitted: [false, true] },
            { tag: "negative delays act as 0", props: { openDelay: -5, closeDelay: -1 },
              calls: ["collapse"], during: false, after: false, emitted: [false] }
        ]
    }

    function test_requests(data) {
        const card = make(plainComponent, data.props)
        const timer = findChild(card, "card-pending")
        verify(timer)
        for (const call of data.calls)
            card[call]()
        compare(card.active, data.during, "right after the calls")
        tryCompare(timer, "running", false)
        compare(card.active, data.after)
        compare(toggledSpy.signalArguments.map(args => args[0]), data.emitted)
        if (data.emitted.length > 0)
            compare(card.active, data.emitted[data.emitted.length - 1])
    }

    // A host may ask with 1, 0 or another value that stands for a state: the card
    // compares the state it stands for, so a request for the state it already has
    // changes nothing and reports nothing.
    function test_requests_with_values_that_stand_for_a_state_data() {
        return [
            { tag: "apply(1) and apply(\"yes\") on an expanded card",
              calls: [["apply", 1], ["apply", "yes"]], active: true, emitted: [] },
            { tag: "apply(0) twice", calls: [["apply", 0], ["apply", 0]], active: false, emitted: [false] },
            { tag: "queue(NaN) then queue(null)", calls: [["queue", NaN], ["queue", null]], active: false, emitted: [false] },
            { tag: "queue(undefined)", calls: [["queue", undefined]], active: false, emitted: [false] },
            { tag: "queue(0) then apply(1) twice", calls: [["queue", 0], ["apply", 1], ["apply", 1]],
              active: true, emitted: [false, true] }
        ]
    }

    function test_requests_with_values_that_stand_for_a_state(data) {
        const card = make(plainComponent)
        for (const call of data.calls)
            card[call[0]](call[1])
        compare(card.active, data.active)
        compare(toggledSpy.signalArguments.map(args => args[0]), data.emitted)
    }

    function test_toggled_after_the_value() {
        const card = make(plainComponent)
        let seen = null
        card.toggled.connect(active => seen = [active, card.active])
        card.collapse()
        compare(seen, [false, false])
    }

    function test_assigned_active_emits_nothing() {
        const card = make(plainComponent, { closeDelay: 60 })
        const timer = findChild(card, "card-pending")
        card.collapse()
        card.active = false
        compare(card.bodyHeight, 0)
        tryCompare(timer, "running", false)
        compare(toggledSpy.count, 0, "the waiting collapse finds the card folded")
        card.active = true
        compare(toggledSpy.count, 0)
    }

    // Seen by the wait's own timer: stopped and started again at the second click.
    function test_a_second_click_restarts_the_wait() {
        const card = make(plainComponent, { collapsible: true, closeDelay: 1000 })
        const chevron = part(card, "card-chevron")
        const timer = findChild(card, "card-pending")
        const runs = []
        timer.runningChanged.connect(() => runs.push(timer.running))
        mouseClick(chevron)
        compare(card.active, true)
        compare(runs, [true])
        mouseClick(chevron)
        const second = Date.now()
        compare(runs, [true, false, true], "the wait began again at the second click")
        compare(card.active, true)
        toggledSpy.wait(10000)
        // A lower bound only, which a busy machine cannot fail.
        verify(Date.now() - second >= 950, "a full wait after the second click")
        compare(card.active, false)
        compare(toggledSpy.count, 1)
    }

    function test_destroyed_card_drops_its_request() {
        const card = createTemporaryObject(plainComponent, testCase, { closeDelay: 30 })
        let emitted = 0
        card.toggled.connect(() => ++emitted)
        const timer = findChild(card, "card-pending")
        card.collapse()
        verify(timer.running)
        card.destroy()
        tryVerify(() => !timer || timer.running === undefined || !timer.running)
        wait(60)
        compare(emitted, 0)
    }

    Component {
        id: fieldComponent
        KyCard {
            property alias field: field
            property alias after: after
            width: 360
            cardTitle: "Details"
            collapsible: true
            TextInput { id: field; width: 200; height: 20; text: "note"; activeFocusOnTab: true }
            TextInput { id: after; y: 24; width: 200; height: 20; activeFocusOnTab: true }
        }
    }

    // Folding hides the body: its items leave the Tab chain, and a field that holds
    // the focus hands it to the chevron, so no key reaches an unseen field.
    function test_folding_hides_the_body_data() {
        return [
            { tag: "by the chevron's method", fold: (card) => card.collapse() },
            { tag: "by the host", fold: (card) => { card.active = false } },
            { tag: "after a delay", props: { closeDelay: 20 }, fold: (card) => card.collapse() }
        ]
    }

    function test_folding_hides_the_body(data) {
        const card = make(fieldComponent, data.props)
        const chevron = part(card, "card-chevron")
        card.field.forceActiveFocus(Qt.TabFocusReason)
        verify(card.field.activeFocus)
        data.fold(card)
        tryCompare(card, "active", false)
        verify(!part(card, "card-body-area").visible, "hidden, not only cut to nothing")
        verify(!card.field.activeFocus)
        verify(chevron.activeFocus, "the chevron took the focus")
        keyClick(Qt.Key_X)
        compare(card.field.text, "note", "no key reaches the folded field")
        keyClick(Qt.Key_Tab)
        verify(!card.field.activeFocus && !card.after.activeFocus, "Tab passes the folded body by")
        chevron.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(card.active, true)
        verify(part(card, "card-body-area").visible)
        keyClick(Qt.Key_Tab)
        verify(card.field.activeFocus, "unfolded, the body is in the Tab chain again")
    }

    // An item made with the card as its parent is taken into the body like a declared
    // one: placed below the header, and the card grows by it.
    function test_items_made_at_run_time_join_the_body_data() {
        return [
            { tag: "a card with a body", component: plainComponent, before: 84, after: 84 + 30 },
            { tag: "an empty card", component: partsComponent, before: 44, after: 44 + 30 }
        ]
    }

    function test_items_made_at_run_time_join_the_body(data) {
        const card = make(data.component)
        compare(card.implicitHeight, data.before)
        const body = part(card, "card-body")
        const count = body.children.length
        const made = boxComponent.createObject(card, { y: body.childrenRect.height + 10, height: 20 })
        compare(made.parent, body)
        compare(body.children.length, count + 1)
        compare(card.implicitHeight, data.after)
        const at = made.mapToItem(card, 0, 0)
        verify(at.y >= card.chromeHeight + 12, "below the header, inside the body's inset")
        compare(at.x, 12)
        made.destroy()
    }

    function test_chevron_input() {
        const card = make(plainComponent, { collapsible: true })
        const chevron = part(card, "card-chevron")
        verify(chevron.visible)
        compare(chevron.Accessible.role, Accessible.Button)
        mouseClick(chevron)
        compare(card.active, false)
        verify(chevron.activeFocus, "a tap gives it the focus")
        keyClick(Qt.Key_Space)
        compare(card.active, true)
        keyClick(Qt.Key_Return)
        compare(card.active, false)
        compare(toggledSpy.count, 3)

        card.enabled = false
        mouseClick(chevron)
        keyClick(Qt.Key_Space)
        compare(card.active, false, "a disabled card ignores its chevron")

        card.enabled = true
        card.collapsible = false
        verify(!chevron.visible)
        compare(card.active, false, "collapsible changes nothing else")
    }
}
