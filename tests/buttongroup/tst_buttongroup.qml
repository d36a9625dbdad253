import QtQuick
import QtTest
import Kyrane.Core.ButtonGroup

// KyButtonGroup: what it writes into its buttons, where it puts them, how wide
// it makes them and when its layout passes run.
TestCase {
    id: testCase
    name: "ButtonGroup"
    width: 640
    height: 480
    visible: true
    when: windowShown

    // Counts the group's passes: it writes `variant` into every visible button
    // on every pass, and a var property notifies even when the value is equal.
    component CountingButton: Item {
        property string groupPosition: ""
        property var variant: ""
        property string size: ""
        property bool groupVertical: false
        property int passes: 0

        implicitWidth: 50
        implicitHeight: 32
        width: implicitWidth
        height: implicitHeight
        onVariantChanged: passes += 1
    }

    // Counts the changes of its width, which a justified group sizes.
    component WidthCountingButton: Item {
        property string groupPosition: ""
        property int widthChanges: 0

        implicitWidth: 50
        implicitHeight: 32
        width: implicitWidth
        height: implicitHeight
        onWidthChanged: widthChanges += 1
    }

    Component {
        id: justifiedRepeaterComponent

        KyButtonGroup {
            property alias count: repeater.model

            width: 600
            justified: true

            Repeater {
                id: repeater

                model: 0

                WidthCountingButton {}
            }
        }
    }

    // Buttons with fixed natural widths, so every expected position is exact.
    Component {
        id: widthsComponent

        KyButtonGroup {
            id: group

            property var widths: []

            Repeater {
                model: group.widths

                KyButton {
                    required property int index
                    required property int modelData

                    text: "B" + index
                    implicitWidth: modelData
                }
            }
        }
    }

    Component {
        id: threeComponent

        KyButtonGroup {
            property alias first: first
            property alias second: second
            property alias third: third

            KyButton { id: first; text: "Cut"; variant: "primary"; size: "large" }
            KyButton { id: second; text: "Copy"; variant: "borderless"; size: "small" }
            KyButton { id: third; text: "Paste" }
        }
    }

    Component {
        id: countingComponent

        KyButtonGroup {
            property alias first: first
            property alias second: second
            property alias third: third

            CountingButton { id: first }
            CountingButton { id: second }
            CountingButton { id: third }
        }
    }

    Component {
        id: mixedComponent

        KyButtonGroup {
            property alias caption: caption
            property alias duck: duck
            property alias impostor: impostor
            property alias hidden: hidden

            KyButton { text: "One"; implicitWidth: 60 }
            Text { id: caption; x: 5; y: 7; text: "not a button"; width: 400; height: 90 }
            CountingButton { id: duck; implicitWidth: 70 }
            Item { id: impostor; property int groupPosition: 0; width: 300; height: 300 }
            KyButton { id: hidden; text: "Gone"; visible: false; implicitWidth: 500 }
            KyButton { text: "Three"; implicitWidth: 80 }
        }
    }

    Component {
        id: plainComponent

        Item { width: 10; height: 10 }
    }

    Component {
        id: buttonComponent

        KyButton { text: "Later"; implicitWidth: 40 }
    }

    Item {
        id: elsewhere
        y: 400
    }

    function makeGroup(widths, properties) {
        const initial = Object.assign({ widths: widths }, properties || {})
        const group = createTemporaryObject(widthsComponent, testCase, initial)
        verify(group)
        compare(group.buttons.length, widths.length)
        return group
    }

    function field(list, name) {
        return list.map(function(item) { return item[name] })
    }

    // One turn of the event loop, so that a scheduled pass has run.
    function nextTurn() {
        wait(0)
    }

    // A KyButton measures its label when its content row is polished, before a
    // frame; the width change that follows schedules one more pass.
    function settle(group) {
        waitForRendering(group)
        nextTurn()
    }

    function assertPacked(buttons) {
        compare(buttons[0].x, 0)
        for (let i = 1; i < buttons.length; ++i)
            compare(buttons[i].x, buttons[i - 1].x + buttons[i - 1].width - 1, "button " + i + " starts on its neighbour's last column")
    }

    // Row: x by the 1 px overlap, positions by index, sizes from the natural widths.
    function test_row_data() {
        return [
            { tag: "one", widths: [60], size: "medium", x: [0], positions: [""], implicitWidth: 60, implicitHeight: 32 },
            { tag: "two", widths: [60, 70], size: "medium", x: [0, 59], positions: ["first", "last"], implicitWidth: 129, implicitHeight: 32 },
            { tag: "three", widths: [60, 70, 80], size: "medium", x: [0, 59, 128], positions: ["first", "middle", "last"], implicitWidth: 208, implicitHeight: 32 },
            { tag: "four", widths: [60, 70, 80, 50], size: "medium", x: [0, 59, 128, 207], positions: ["first", "middle", "middle", "last"], implicitWidth: 257, implicitHeight: 32 },
            { tag: "small", widths: [60, 70, 80], size: "small", x: [0, 59, 128], positions: ["first", "middle", "last"], implicitWidth: 208, implicitHeight: 24 },
            { tag: "large", widths: [60, 70, 80], size: "large", x: [0, 59, 128], positions: ["first", "middle", "last"], implicitWidth: 208, implicitHeight: 40 },
        ]
    }

    function test_row(data) {
        const group = makeGroup(data.widths, { size: data.size })
        const buttons = group.buttons
        compare(field(buttons, "x"), data.x)
        compare(field(buttons, "y"), buttons.map(function() { return 0 }))
        compare(field(buttons, "groupPosition"), data.positions)
        compare(field(buttons, "groupVertical"), buttons.map(function() { return false }))
        compare(field(buttons, "width"), data.widths, "a row leaves the natural widths alone")
        compare(group.implicitWidth, data.implicitWidth)
        compare(group.implicitHeight, data.implicitHeight)
        compare(group.width, data.implicitWidth)
    }

    // Column: y by the 1 px overlap, every button as wide as the group.
    function test_column_data() {
        return [
            { tag: "one", widths: [60], size: "medium", y: [0], positions: [""], implicitWidth: 60, implicitHeight: 32 },
            { tag: "three", widths: [60, 70, 80], size: "medium", y: [0, 31, 62], positions: ["first", "middle", "last"], implicitWidth: 80, implicitHeight: 94 },
            { tag: "three large", widths: [80, 60, 70], size: "large", y: [0, 39, 78], positions: ["first", "middle", "last"], implicitWidth: 80, implicitHeight: 118 },
            { tag: "four small", widths: [50, 90, 60, 70], size: "small", y: [0, 23, 46, 69], positions: ["first", "middle", "middle", "last"], implicitWidth: 90, implicitHeight: 93 },
        ]
    }

    function test_column(data) {
        const group = makeGroup(data.widths, { vertical: true, size: data.size })
        const buttons = group.buttons
        compare(field(buttons, "y"), data.y)
        compare(field(buttons, "x"), buttons.map(function() { return 0 }))
        compare(field(buttons, "groupPosition"), data.positions)
        compare(field(buttons, "groupVertical"), buttons.map(function() { return true }))
        compare(group.implicitWidth, data.implicitWidth)
        compare(group.implicitHeight, data.implicitHeight)
        compare(field(buttons, "width"), buttons.map(function() { return data.implicitWidth }),
                "by default the group is as wide as the widest natural width")
        compare(field(buttons, "implicitWidth"), data.widths, "the natural widths stay")
    }

    // The written groupPosition and groupVertical decide which corners a button squares.
    function test_corners_data() {
        return [
            { tag: "alone", vertical: false, count: 1, squareStart: [false], squareEnd: [false] },
            { tag: "row", vertical: false, count: 3, squareStart: [false, true, true], squareEnd: [true, true, false] },
            { tag: "column", vertical: true, count: 3, squareStart: [false, true, true], squareEnd: [true, true, false] },
            { tag: "pair column", vertical: true, count: 2, squareStart: [false, true], squareEnd: [true, false] },
        ]
    }

    function test_corners(data) {
        const widths = [60, 70, 80].slice(0, data.count)
        const group = makeGroup(widths, { vertical: data.vertical })
        compare(field(group.buttons, "squareStart"), data.squareStart)
        compare(field(group.buttons, "squareEnd"), data.squareEnd)
        compare(field(group.buttons, "groupVertical"), group.buttons.map(function() { return data.vertical }))
    }

    function test_justified_data() {
        return [
            { tag: "three in 300", widths: [60, 70, 80], width: 300, each: 302 / 3 },
            { tag: "four in 301", widths: [60, 70, 80, 50], width: 301, each: 76 },
            { tag: "one in 300", widths: [60], width: 300, each: 300 },
            { tag: "no width: the mean", widths: [60, 70, 80], width: undefined, each: 70 },
        ]
    }

    function test_justified(data) {
        const properties = { justified: true }
        if (data.width !== undefined)
            properties.width = data.width
        const group = makeGroup(data.widths, properties)
        const buttons = group.buttons
        const groupWidth = data.width !== undefined ? data.width : 208
        compare(group.width, groupWidth)
        for (let i = 0; i < buttons.length; ++i) {
            fuzzyCompare(buttons[i].width, data.each, 1e-9, "button " + i)
            fuzzyCompare(buttons[i].x, i * (data.each - 1), 1e-9, "button " + i)
        }
        const last = buttons[buttons.length - 1]
        fuzzyCompare(last.x + last.width, groupWidth, 1e-9, "the last button ends at the group's right edge")
    }

    function test_justifiedFollowsTheGroup() {
        const group = makeGroup([60, 70, 80], { justified: true, width: 300 })
        group.width = 400
        nextTurn()
        compare(field(group.buttons, "width"), [134, 134, 134])
        compare(field(group.buttons, "x"), [0, 133, 266])

        group.justified = false
        compare(field(group.buttons, "width"), [60, 70, 80], "the released binding gives back the natural widths")
        compare(field(group.buttons, "x"), [0, 133, 266], "positions wait for the next pass")
        nextTurn()
        compare(field(group.buttons, "x"), [0, 59, 128])

        group.width = 500
        nextTurn()
        compare(field(group.buttons, "width"), [60, 70, 80], "a plain row ignores the group's width")
        compare(field(group.buttons, "x"), [0, 59, 128])
    }

    function test_verticalFollowsTheGroup() {
        const group = makeGroup([60, 70, 80], { vertical: true })
        group.width = 200
        compare(field(group.buttons, "width"), [200, 200, 200], "the width is a binding")
        group.vertical = false
        compare(field(group.buttons, "width"), [60, 70, 80])
        nextTurn()
        compare(field(group.buttons, "x"), [0, 59, 128])
        compare(field(group.buttons, "y"), [0, 0, 0])
        compare(field(group.buttons, "groupVertical"), [false, false, false])
        group.vertical = true
        nextTurn()
        compare(field(group.buttons, "width"), [200, 200, 200])
        compare(field(group.buttons, "x"), [0, 0, 0])
        compare(field(group.buttons, "y"), [0, 31, 62])
    }

    // The group's variant and size replace whatever the buttons declared.
    function test_writesVariantAndSize_data() {
        return [
            { tag: "default medium", variant: "default", size: "medium", height: 32 },
            { tag: "primary small", variant: "primary", size: "small", height: 24 },
            { tag: "secondary large", variant: "secondary", size: "large", height: 40 },
            { tag: "borderless medium", variant: "borderless", size: "medium", height: 32 },
            { tag: "unlisted values pass through", variant: "fancy", size: "huge", height: 32 },
        ]
    }

    function test_writesVariantAndSize(data) {
        const group = createTemporaryObject(threeComponent, testCase, { variant: data.variant, size: data.size })
        const buttons = [group.first, group.second, group.third]
        compare(field(buttons, "variant"), [data.variant, data.variant, data.variant])
        compare(field(buttons, "size"), [data.size, data.size, data.size])
        compare(field(buttons, "height"), [data.height, data.height, data.height])
        compare(group.implicitHeight, data.height)
        settle(group)
        assertPacked(buttons)
        compare(group.implicitWidth, buttons[2].x + buttons[2].width)
    }

    // Writes are assignments: a button's own value lasts until the next pass.
    function test_ownValueLastsUntilTheNextPass() {
        const group = createTemporaryObject(threeComponent, testCase, { variant: "secondary" })
        settle(group)
        group.second.variant = "primary"
        nextTurn()
        compare(group.second.variant, "primary", "no pass ran: nothing triggered one")
        group.schedule()
        compare(group.second.variant, "primary", "schedule() waits for the next turn")
        nextTurn()
        compare(group.second.variant, "secondary")

        // A size of its own resizes the button, and that triggers the pass that undoes it.
        group.third.size = "large"
        compare(group.third.height, 40)
        tryCompare(group.third, "size", "medium")
        compare(group.third.height, 32)

        group.variant = "borderless"
        compare(group.first.variant, "secondary", "not a binding: the change arrives with the next pass")
        nextTurn()
        compare(field([group.first, group.second, group.third], "variant"), ["borderless", "borderless", "borderless"])
    }

    function test_layoutRunsAtOnce() {
        const group = createTemporaryObject(threeComponent, testCase)
        group.second.variant = "primary"
        group.second.x = 300
        group.layout()
        compare(group.second.variant, "default")
        compare(group.second.x, group.first.width - 1)
    }

    // Any number of triggers in one turn give one pass on the next turn; the
    // pass at creation runs at once.
    function test_onePassPerTurn_data() {
        return [
            { tag: "creation only", trigger: function(group) {}, passes: 0 },
            { tag: "schedule() three times", trigger: function(group) { group.schedule(); group.schedule(); group.schedule() }, passes: 1 },
            { tag: "variant and size", trigger: function(group) { group.variant = "primary"; group.size = "large" }, passes: 1 },
            { tag: "vertical", trigger: function(group) { group.vertical = true }, passes: 1 },
            { tag: "justified", trigger: function(group) { group.justified = true }, passes: 1 },
            { tag: "group width while justified", trigger: function(group) { group.justified = true; nextTurn(); group.width = 400 }, passes: 2 },
            { tag: "group width while vertical", trigger: function(group) { group.vertical = true; nextTurn(); group.width = 400 }, passes: 2 },
            { tag: "group width in a plain row", trigger: function(group) { group.width = 400 }, passes: 0 },
            { tag: "three buttons resize", trigger: function(group) { group.first.implicitWidth = 90; group.second.implicitWidth = 91; group.third.height = 50 }, passes: 1 },
            { tag: "a button hides", trigger: function(group) { group.second.visible = false }, passes: 1 },
            { tag: "focus moves", trigger: function(group) { group.first.forceActiveFocus(); group.third.forceActiveFocus() }, passes: 1 },
            { tag: "a plain item arrives", trigger: function(group) { plainComponent.createObject(group) }, passes: 0 },
            { tag: "a button arrives", trigger: function(group) { buttonComponent.createObject(group) }, passes: 1 },
            { tag: "a button's own write is no trigger", trigger: function(group) { group.first.size = "large"; group.first.groupPosition = "x" }, passes: 0 },
        ]
    }

    function test_onePassPerTurn(data) {
        const group = createTemporaryObject(countingComponent, testCase)
        compare(group.second.passes, 1, "the pass at creation ran before createObject returned")
        compare(group.second.groupPosition, "middle")
        data.trigger(group)
        tryCompare(group.first, "passes", 1 + data.passes)
        // Further turns bring no further pass.
        nextTurn()
        nextTurn()
        compare(group.first.passes, 1 + data.passes)
    }

    function test_hiddenButton() {
        const group = makeGroup([60, 70, 80])
        const buttons = group.buttons
        buttons[1].visible = false
        compare(group.implicitWidth, 139, "hidden buttons do not count")
        compare(field(buttons, "groupPosition"), ["first", "middle", "last"], "positions wait for the next turn")
        nextTurn()
        compare(buttons[0].groupPosition, "first")
        compare(buttons[2].groupPosition, "last")
        compare(buttons[2].x, 59, "the neighbours touch")
        compare(buttons[1].groupPosition, "middle", "the hidden one keeps its values")
        compare(buttons[1].x, 59)
        compare(group.buttons.length, 3, "hidden buttons stay recognised")

        group.variant = "primary"
        nextTurn()
        compare(field(buttons, "variant"), ["primary", "default", "primary"], "hidden buttons are not written")

        buttons[1].visible = true
        nextTurn()
        compare(field(buttons, "groupPosition"), ["first", "middle", "last"])
        compare(field(buttons, "x"), [0, 59, 128])
        compare(buttons[1].variant, "primary")
    }

    function test_oneVisibleLeft() {
        const group = makeGroup([60, 70, 80])
        group.buttons[0].visible = false
        group.buttons[2].visible = false
        nextTurn()
        compare(group.buttons[1].groupPosition, "")
        compare(group.buttons[1].x, 0)
        compare(group.buttons[1].squareStart, false)
        compare(group.buttons[1].squareEnd, false)
    }

    function test_allHidden_data() {
        return [
            { tag: "row", vertical: false, implicitWidth: 1, implicitHeight: 0 },
            { tag: "column", vertical: true, implicitWidth: 0, implicitHeight: 1 },
        ]
    }

    function test_allHidden(data) {
        const group = makeGroup([60, 70], { vertical: data.vertical })
        for (const button of group.buttons)
            button.visible = false
        compare(group.implicitWidth, data.implicitWidth)
        compare(group.implicitHeight, data.implicitHeight)
        nextTurn()
        compare(field(group.buttons, "groupPosition"), ["first", "last"], "nothing is written")
    }

    function test_emptyGroup() {
        const group = makeGroup([])
        compare(group.buttons, [])
        compare(group.implicitWidth, 1)
        compare(group.implicitHeight, 0)
        group.layout()
    }

    // Only children with a string groupPosition are buttons; the rest are left alone.
    function test_recognition() {
        const group = createTemporaryObject(mixedComponent, testCase)
        const buttons = group.buttons
        compare(buttons.length, 4)
        compare(buttons[0].text, "One")
        verify(buttons[1] === group.duck, "any item with a string groupPosition counts")
        verify(buttons[2] === group.hidden, "hidden buttons are listed")
        compare(buttons[3].text, "Three")
        verify(buttons.indexOf(group.impostor) < 0, "a groupPosition that is not a string does not count")

        compare(group.caption.x, 5)
        compare(group.caption.y, 7)
        compare(group.caption.z, 0)
        compare(group.impostor.groupPosition, 0)
        compare(group.impostor.z, 0)
        compare(group.implicitWidth, 60 + 70 + 80 - 2, "non-buttons and hidden buttons do not count")
        compare(group.implicitHeight, 32)
        compare(field(buttons, "x"), [0, 59, 0, 128])
        compare(group.duck.groupPosition, "middle")
        compare(group.duck.variant, "default")
        compare(group.hidden.groupPosition, "")
    }

    // Duck-typed buttons without variant, size or groupVertical are written what they have.
    function test_minimalDuck() {
        const group = Qt.createQmlObject(
            "import QtQuick; import Kyrane.Core.ButtonGroup; KyButtonGroup { "
            + "Item { property string groupPosition; width: 30; height: 20 } "
            + "Item { property string groupPosition; width: 40; height: 25 } }", testCase)
        compare(group.buttons.length, 2)
        compare(field(group.buttons, "groupPosition"), ["first", "last"])
        compare(field(group.buttons, "x"), [0, 29])
        compare(group.implicitHeight, 25)
        group.destroy()
    }

    function test_childrenAddedLater_data() {
        return [
            { tag: "content.push", add: function(group) { const b = buttonComponent.createObject(null); group.content.push(b); return b } },
            { tag: "created in the group", add: function(group) { return buttonComponent.createObject(group) } },
            { tag: "re-parented into the group", add: function(group) { const b = buttonComponent.createObject(elsewhere); b.parent = group; return b } },
        ]
    }

    function test_childrenAddedLater(data) {
        const group = makeGroup([60, 70], { variant: "secondary" })
        const added = data.add(group)
        compare(group.buttons.length, 3)
        verify(group.buttons[2] === added)
        compare(group.implicitWidth, 60 + 70 + 40 - 2)
        compare(added.groupPosition, "", "written on the next turn")
        nextTurn()
        compare(field(group.buttons, "groupPosition"), ["first", "middle", "last"])
        compare(added.x, 128)
        compare(added.variant, "secondary")
        added.destroy()
    }

    function test_repeaterGrows() {
        const group = makeGroup([60, 70])
        group.widths = [60, 70, 80]
        tryVerify(function() { return group.buttons.length === 3 })
        nextTurn()
        compare(field(group.buttons, "x"), [0, 59, 128])
        compare(field(group.buttons, "groupPosition"), ["first", "middle", "last"])
        group.widths = [90]
        tryVerify(function() { return group.buttons.length === 1 })
        nextTurn()
        compare(group.buttons[0].groupPosition, "")
    }

    // Buttons a Repeater adds in one turn to a justified group are each sized a
    // bounded number of times, not once more for every button that follows them.
    function test_justifiedSharesPerButton_data() {
        return [
            { tag: "12 buttons", count: 12 },
            { tag: "60 buttons", count: 60 },
        ]
    }

    function test_justifiedSharesPerButton(data) {
        const group = createTemporaryObject(justifiedRepeaterComponent, testCase)
        group.count = data.count
        compare(group.buttons.length, data.count)
        nextTurn()
        let changes = 0
        for (const button of group.buttons) {
            fuzzyCompare(button.width, (600 + data.count - 1) / data.count, 1e-9)
            changes += button.widthChanges
        }
        verify(changes <= 3 * data.count, changes + " width changes for " + data.count + " buttons")
    }

    function test_childrenRemovedLater_data() {
        return [
            { tag: "destroyed", remove: function(button) { button.destroy() }, stays: false },
            { tag: "re-parented away", remove: function(button) { button.parent = elsewhere }, stays: true },
        ]
    }

    function test_childrenRemovedLater(data) {
        const group = createTemporaryObject(threeComponent, testCase, { justified: true, width: 300 })
        const first = group.first
        const third = group.third
        const leaving = group.second
        data.remove(leaving)
        tryVerify(function() { return group.buttons.length === 2 })
        nextTurn()
        compare(first.groupPosition, "first")
        compare(third.groupPosition, "last")
        compare(first.width, 150.5)
        compare(third.x, 149.5)
        if (data.stays) {
            compare(leaving.width, leaving.implicitWidth, "a button that leaves gets its own width back")
            group.width = 100
            compare(leaving.width, leaving.implicitWidth)
        }
    }

    // A button taken out of the group stands alone again: its own width and four
    // round corners, in a row or a column, while the others close ranks.
    function test_leavingButtonStandsAlone_data() {
        return [
            { tag: "from a row", vertical: false },
            { tag: "from a column", vertical: true },
        ]
    }

    function test_leavingButtonStandsAlone(data) {
        const group = createTemporaryObject(threeComponent, testCase, { vertical: data.vertical, width: 200 })
        const leaving = group.second
        compare(leaving.groupPosition, "middle")
        compare(leaving.groupVertical, data.vertical)
        leaving.parent = elsewhere
        tryVerify(function() { return group.buttons.length === 2 })
        nextTurn()
        compare(field([group.first, group.third], "groupPosition"), ["first", "last"])
        compare(leaving.groupPosition, "")
        compare(leaving.groupVertical, false)
        const box = leaving.background
        compare([box.topLeftRadius, box.topRightRadius, box.bottomLeftRadius, box.bottomRightRadius],
                [3, 3, 3, 3])
        compare(leaving.width, leaving.implicitWidth)
    }

    function test_growingButtonPushesFollowers() {
        const group = createTemporaryObject(threeComponent, testCase)
        settle(group)
        const secondX = group.second.x
        const before = group.first.width
        group.first.text = "Cut everything out"
        tryVerify(function() { return group.first.width > before })
        tryCompare(group.second, "x", group.first.width - 1)
        assertPacked([group.first, group.second, group.third])
        verify(group.second.x > secondX)
    }

    function test_sizeChangeRepacks() {
        const group = createTemporaryObject(threeComponent, testCase)
        settle(group)
        const before = group.implicitWidth
        group.size = "large"
        nextTurn()
        compare(group.implicitHeight, 40)
        tryVerify(function() { return group.implicitWidth > before })
        settle(group)
        assertPacked([group.first, group.second, group.third])
        compare(group.implicitWidth, group.third.x + group.third.width)
    }

    // The focused button is drawn over its neighbours' borders.
    function test_focusRaisesButton() {
        const group = createTemporaryObject(threeComponent, testCase)
        compare(field([group.first, group.second, group.third], "z"), [1, 1, 1])
        group.second.forceActiveFocus(Qt.TabFocusReason)
        compare(group.second.visualState, "focus")
        compare(group.second.z, 1, "raised on the next turn")
        nextTurn()
        compare(field([group.first, group.second, group.third], "z"), [1, 2, 1])
        keyClick(Qt.Key_Tab)
        verify(group.third.activeFocus)
        tryCompare(group.third, "z", 2)
        compare(field([group.first, group.second, group.third], "z"), [1, 1, 2])
        group.third.focus = false
        nextTurn()
        compare(field([group.first, group.second, group.third], "z"), [1, 1, 1])
    }

    function test_buttonsKeepTheirOwnBehaviour() {
        const group = createTemporaryObject(threeComponent, testCase)
        const spy = createTemporaryObject(signalSpy, testCase, { target: group.second, signalName: "clicked" })
        mouseClick(group.second)
        compare(spy.count, 1)
        group.second.disabled = true
        mouseClick(group.second)
        compare(spy.count, 1)
        nextTurn()
        compare(group.second.groupPosition, "middle", "a disabled button stays in the group")
        compare(group.second.disabled, true, "the group does not touch disabled")
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    function test_accessibleRole() {
        const group = createTemporaryObject(threeComponent, testCase)
        compare(group.Accessible.role, Accessible.Grouping)
    }

    function test_destroyedWithAPassPending() {
        const group = makeGroup([60, 70, 80])
        group.schedule()
        group.buttons[0].visible = false
        group.destroy()
        tryVerify(function() {
            for (let i = 0; i < testCase.children.length; ++i) {
                if (testCase.children[i] === group)
                    return false
            }
            return true
        })
        // The pending pass finds the group gone and does nothing.
        nextTurn()
    }
}
