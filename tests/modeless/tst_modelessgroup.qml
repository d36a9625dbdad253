import QtQuick
import QtQuick.Controls
import QtTest
import Kyrane.Core.Modeless
import KyraneTest.Common

// The group: making windows by name, options, filling, raising and its list.
TestCase {
    id: testCase
    name: "ModelessGroup"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Component {
        id: groupComponent
        KyModelessGroup {
            width: 1000
            height: 700
        }
    }

    Component {
        id: declaredGroup
        KyModelessGroup {
            width: 1000
            height: 700
            KyModeless { objectName: "a"; name: "a"; open: true }
            KyModeless { objectName: "b"; name: "b" }
            Rectangle { objectName: "plain" }
        }
    }

    // Two windows as an application declares them, the second in front, over an
    // area that counts the presses reaching it.
    Component {
        id: twoWindows
        KyModelessGroup {
            width: 1000
            height: 700
            KyModeless {
                objectName: "back"
                name: "back"
                open: true
                width: 320
                height: 260
                resizable: true
                minimizable: true
                maximizable: true
                Column {
                    spacing: 8
                    Button { objectName: "button"; text: "Apply"; property int clicks: 0; onClicked: clicks++ }
                    TextField { objectName: "field"; width: 140 }
                    Button { objectName: "disabledButton"; text: "Off"; enabled: false }
                }
            }
            KyModeless {
                objectName: "front"
                name: "front"
                open: true
                x: 400
                width: 320
                height: 260
            }
            MouseArea {
                objectName: "behind"
                z: -1
                width: 1000
                height: 700
                property int presses: 0
                onPressed: presses++
            }
        }
    }

    Component {
        id: boxComponent
        Rectangle { width: 20; height: 20 }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    function makeGroup(component) {
        const group = createTemporaryObject(component || groupComponent, testCase)
        verify(group)
        return group
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    // Ids, titles and option records from a host: an id with no text makes no
    // window, a title with none shows none, an option record that cannot be read
    // changes nothing and its values are read as their members' kinds.
    function test_hostileArguments_data() {
        return Hostile.rows()
    }

    function test_hostileArguments(data) {
        const v = data.value
        const noText = Hostile.hasNoText(data.tag)
        const group = makeGroup()
        const made = group.create(v, v, undefined, { left: v, top: v, width: v, edge: v, resizable: v })
        compare(made === null, noText)
        const w = group.create("one", v, undefined, v)
        compare(w.title, noText ? "" : String(v))
        group.updateTitle("one", v)
        compare(w.title, noText ? "" : String(v))
        group.updateOption("one", { left: v, top: v, width: v, height: v, edge: v, closable: v })
        group.updateOption("one", v)
        verify(w.open)
        group.close(v)
        group.closeAll()
    }

    // fill() and raise() given what is no window of the group do nothing.
    function test_noWindowArguments_data() {
        return Hostile.rows([{ tag: "null", value: null }, { tag: "undefined", value: undefined },
                             { tag: "number", value: 3 }, { tag: "id", value: "one" }])
    }

    function test_noWindowArguments(data) {
        const group = makeGroup()
        const w = group.create("one", "One", "Body")
        const z = w.z
        group.fill(data.value, "Other")
        group.raise(data.value)
        compare(w.z, z)
        verify(w.isActive)
        compare(w.filled.content, "Body")
    }

    function test_createDefaults() {
        const group = makeGroup()
        const created = spyOn(group, "created")
        const w = group.create("one")
        compare(w.name, "one")
        compare(w.title, "")
        verify(w.isDraggable && w.closable && w.disposable && w.open && w.visible)
        verify(!w.resizable && !w.maximizable && !w.minimizable && !w.edge)
        compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(0, 0, 200, 150))
        compare(w.phase, "open")
        verify(w.isActive)
        compare(w.z, group.topZ)
        compare(created.count, 1)

        w.setClose()
        tryVerify(() => group.windowList.length === 0)
        const again = group.create("one", "T")
        verify(again !== w, "a closed disposable window is gone; a new one is made")
        compare(group.create("one", "other title", "text", { left: 300 }), again, "the same name returns the same window")
        compare(again.title, "T", "a found window ignores the call's title")
        compare(again.x, 0)
        compare(created.count, 2)
    }

    function test_createWithOptionsAndText() {
        const group = makeGroup()
        const w = group.create("t", "Title", "Some words that wrap", { left: 240, top: 60, resizable: true })
        compare(Qt.point(w.x, w.y), Qt.point(240, 60))
        verify(w.resizable)
        const text = w.filled
        compare(text.text, "Some words that wrap")
        compare(text.wrapMode, Text.Wrap)
        compare(text.font.pixelSize, 14)
        compare(text.textFormat, Text.PlainText)
        compare(text.width, Find.childNamed(w, "body").width)
    }

    // A string's text wraps a host's word of a mebi-character in linear time,
    // made by create() or updateContent(), and keeps the string as given.
    function test_longWords_data() {
        return [
            { tag: "create", fill: (group, text) => group.create("w", "T", text) },
            { tag: "updateContent", fill: (group, text) => { group.updateContent("w", text); return group.find("w") },
              made: group => group.create("w", "T", "first") },
        ]
    }

    function test_longWords(data) {
        LongWords.check(testCase, text => {
            const group = makeGroup()
            if (data.made)
                data.made(group)
            return data.fill(group, text)
        }, w => w.filled.content, w => w.filled)
    }

    function test_numericId() {
        const group = makeGroup()
        const w = group.create(5)
        compare(w.name, "5")
        compare(group.find(5), null, "no type conversion")
        verify(group.find("5") === w)
        verify(group.create(5) !== w, "a second window for the same number")
        compare(group.windows().length, 2)
    }

    function test_optionOrder_data() {
        return [
            { tag: "draggable 1 is not true", option: { draggable: 1 }, draggable: false },
            { tag: "isDraggable read last", option: { draggable: true, isDraggable: false }, draggable: false },
            { tag: "draggable true", option: { draggable: true }, draggable: true },
            { tag: "absent keeps the template", option: { title: "ignored" }, draggable: true },
        ]
    }

    function test_optionOrder(data) {
        const group = makeGroup()
        const w = group.create("o", "keep", undefined, data.option)
        compare(w.isDraggable, data.draggable)
        compare(w.title, "keep")
    }

    // Each flag is assigned as it comes: false and 0 turn it off, whatever made the window.
    function test_flagOptionsAsTheyCome_data() {
        const rows = []
        for (const key of ["edge", "resizable", "closable", "maximizable", "minimizable", "isDraggable"]) {
            for (const [word, value, expected] of [["false", false, false], ["0", 0, false], ["true", true, true],
                                                    ["1", 1, true], ["null", null, false]]) {
                rows.push({ tag: key + " " + word + " by create", key: key, value: value, expected: expected, later: false })
                rows.push({ tag: key + " " + word + " by updateOption", key: key, value: value, expected: expected, later: true })
            }
        }
        return rows
    }

    function test_flagOptionsAsTheyCome(data) {
        const group = makeGroup()
        const option = {}
        option[data.key] = data.value
        let w = null
        if (data.later) {
            const on = {}
            on[data.key] = !data.expected
            w = group.create("w", "", undefined, on)
            compare(w[data.key], !data.expected)
            group.updateOption("w", option)
        } else {
            w = group.create("w", "", undefined, option)
        }
        compare(w[data.key], data.expected)
    }

    function test_updateOptionWithoutRecord() {
        const group = makeGroup()
        const w = group.create("u")
        group.updateOption("u", null)
        group.updateOption("u", undefined)
        group.updateOption("u", { width: 320 })
        compare(w.width, 320)
    }

    function test_updateTitleWithoutTitle() {
        const group = makeGroup()
        const w = group.create("t", "first")
        group.updateTitle("t")
        compare(w.title, "")
        group.updateTitle("t", 42)
        compare(w.title, "42")
        group.updateTitle("missing", "x")
    }

    function test_fill() {
        const group = makeGroup()
        const w = group.create("f", "", boxComponent)
        const made = w.filled
        verify(made)
        group.updateContent("f", "text")
        tryVerify(() => Array.prototype.indexOf.call(Find.childNamed(w, "body").children, made) === -1)

        const hostItem = createTemporaryObject(boxComponent, testCase)
        group.updateContent("f", hostItem)
        verify(w.filled === hostItem)
        compare(hostItem.parent, Find.childNamed(w, "body"))
        group.updateContent("f", null)
        compare(w.filled, null)
        compare(hostItem.parent, null, "a host's item is handed back")
        verify(!hostItem.visible)
        compare(hostItem.width, 20, "and stays alive")

        group.updateContent("f", { plain: "record" })
        compare(w.filled, null, "a plain record is no content")
        compare(Find.childNamed(w, "body").children.length, 0)
    }

    // A window cannot be filled with itself or with an item around it: refused, with one warning.
    function test_fillWithItsOwnAncestor_data() {
        return [
            { tag: "the window", pick: (w, group) => w },
            { tag: "the group", pick: (w, group) => group },
            { tag: "the window's frame", pick: (w, group) => w.children[0] }
        ]
    }

    function test_fillWithItsOwnAncestor(data) {
        const group = makeGroup()
        const w = group.create("f", "", "kept")
        const kept = w.filled
        const target = data.pick(w, group)
        const parent = target.parent
        ignoreWarning("KyModelessGroup: a window cannot hold itself or an item that holds it")
        group.updateContent("f", target)
        verify(w.filled === kept)
        compare(kept.parent, Find.childNamed(w, "body"))
        compare(target.parent, parent)
        // A later update fills the window as usual; it stays shown and listed.
        group.updateContent("f", "next")
        compare(w.filled.text, "next")
        verify(w.visible && w.open)
        compare(group.find("f"), w)
    }

    function test_declaredWindowsKeepContent() {
        const group = makeGroup(declaredGroup)
        compare(group.windows().length, 2, "closed declared windows are listed at completion")
        const a = group.find("a")
        group.updateContent("a", "ignored")
        compare(Find.childNamed(a, "body").children.length, 0)
    }

    function test_declaredClosedWindowListedAgain() {
        const group = makeGroup(declaredGroup)
        const a = group.find("a")
        a.setClose()
        compare(group.find("a"), null)
        group.create("x")
        tryVerify(() => group.find("a") === a, 1000, "the next collection lists it again")
    }

    function test_raiseOnPress() {
        const group = makeGroup()
        const first = group.create("1", "", undefined, { left: 0 })
        const second = group.create("2", "", undefined, { left: 300 })
        const third = group.create("3", "", undefined, { left: 600 })
        const activations = spyOn(first, "activated")
        const before = group.topZ
        mouseClick(first, 100, 100)
        compare(group.topZ, before + 1)
        compare(first.z, group.topZ)
        verify(first.isActive && !second.isActive && !third.isActive)
        compare(activations.count, 1)
    }

    // Every press inside the back window raises it, makes it the active one and
    // fires `activated` at the press, while the part pressed still takes the press.
    function test_pressInsideActivates_data() {
        return [
            { tag: "button", part: "button", taken: (w, part) => part.clicks === 1 },
            { tag: "text field", part: "field", taken: (w, part) => part.activeFocus },
            { tag: "disabled button", part: "disabledButton", taken: () => true },
            { tag: "minimise icon", part: "minimizeIcon", taken: (w) => w.minimum },
            { tag: "maximise icon", part: "maximizeIcon", taken: (w) => w.maximum },
            { tag: "empty content", part: "body", x: 150, y: 150, taken: () => true },
            { tag: "title bar", part: "titleText", taken: (w) => w.x === 0 && w.y === 0 },
            { tag: "inner part of a grip", part: "grip-1,0", x: 6, y: 20, taken: (w) => w.width === 320 },
        ]
    }

    function test_pressInsideActivates(data) {
        const group = makeGroup(twoWindows)
        const back = group.find("back")
        const front = group.find("front")
        front.activate()
        verify(front.z > back.z && front.isActive && !back.isActive)
        const activations = spyOn(back, "activated")
        const part = Find.childNamed(back, data.part)
        verify(part, data.part)
        mousePress(part, data.x, data.y)
        compare(activations.count, 1, "at the press")
        verify(back.isActive && !front.isActive)
        compare(back.z, group.topZ)
        verify(back.z > front.z)
        mouseRelease(part, data.x, data.y)
        verify(data.taken(back, part), "the part still takes its press")
        compare(activations.count, 1)
        compare(Find.childNamed(group, "behind").presses, 0)
    }

    // A press on a window never goes on to what lies behind it: the window under
    // it is not activated and its parts take no press.
    function test_pressStaysInFrontWindow_data() {
        return [
            { tag: "over the back window's button", part: "button" },
            { tag: "over the back window's field", part: "field" },
            { tag: "over the back window's minimise icon", part: "minimizeIcon" },
            { tag: "over the back window's empty content", part: "body" },
        ]
    }

    function test_pressStaysInFrontWindow(data) {
        const group = makeGroup(twoWindows)
        const back = group.find("back")
        const front = group.find("front")
        front.x = 0
        front.activate()
        const backActivations = spyOn(back, "activated")
        const frontActivations = spyOn(front, "activated")
        const part = Find.childNamed(back, data.part)
        const at = front.mapFromItem(part, 4, 4)
        mouseClick(front, at.x, at.y)
        compare(frontActivations.count, 1)
        verify(front.isActive && !back.isActive)
        compare(backActivations.count, 0)
        compare(Find.childNamed(back, "button").clicks, 0)
        verify(!Find.childNamed(back, "field").activeFocus)
        verify(!back.minimum)
        compare(Find.childNamed(group, "behind").presses, 0)
    }

    function test_destroyedWindowLeavesList() {
        const group = makeGroup(declaredGroup)
        const b = group.find("b")
        b.destroy()
        tryVerify(() => group.windowList.length === 1)
        compare(group.find("b"), null)
        group.closeAll()
    }

    function test_closeAll() {
        const group = makeGroup()
        const closedNames = []
        for (const id of ["p", "q", "r"]) {
            const w = group.create(id)
            w.closed.connect(detail => closedNames.push(detail.id))
        }
        group.closeAll()
        compare(closedNames, ["p", "q", "r"])
        compare(group.windowList.length, 0)
    }

    function test_closeAllWaitsForMotion() {
        const group = makeGroup()
        const w = group.create("m", "", undefined, { animation: "fade", animationSpeed: "x-fast" })
        group.closeAll()
        compare(w.phase, "closing")
        compare(group.windowList.length, 1, "listed until its closing ends")
        tryVerify(() => group.windowList.length === 0)
    }
}
