import QtQuick
import QtQuick.Templates as T
import QtTest
import KyraneTest.Common
import Kyrane.Core.InlineMessage

TestCase {
    id: testCase
    name: "InlineMessage"
    width: 700
    height: 500
    visible: true
    when: windowShown

    Component {
        id: buttonAnchor

        T.Button {
            property alias note: note

            x: 100
            y: 100
            implicitWidth: 120
            implicitHeight: 30

            KyInlineMessage {
                id: note
            }
        }
    }

    // Two fields; the message belongs to the first and opens when the focus leaves it.
    Component {
        id: fieldPair

        Item {
            property alias note: note
            property alias first: first
            property alias second: second
            property alias inner: inner

            anchors.fill: parent

            FocusScope {
                id: first

                property bool hovered: false

                x: 100
                y: 100
                width: 160
                height: 30

                TextInput {
                    id: inner

                    anchors.fill: parent
                    focus: true
                }

                KyInlineMessage {
                    id: note

                    trigger: "focusout"
                    opendelay: 500
                    message: "Required"
                }
            }

            TextInput {
                id: second

                x: 100
                y: 300
                width: 160
                height: 30
            }
        }
    }

    Component {
        id: slotItem

        Rectangle {
            width: 40
            height: 20
        }
    }

    SignalSpy {
        id: dismissSpy
        signalName: "dismiss"
    }

    function make(props) {
        const anchor = createTemporaryObject(buttonAnchor, testCase)
        for (const name in props)
            anchor.note[name] = props[name]
        dismissSpy.clear()
        dismissSpy.target = anchor.note
        return anchor
    }

    function part(note, name) {
        return Find.childNamed(note.contentItem, name)
    }

    function test_wrapWidth_data() {
        return [
            { tag: "with glyph", icon: true, width: 248 },
            { tag: "without glyph", icon: false, width: 276 }
        ]
    }

    function test_wrapWidth(data) {
        const note = make({ icon: data.icon, message: "A message long enough to wrap in the bubble ".repeat(3) }).note
        note.show()
        verify(note.isOpen)
        waitForRendering(note.contentItem)
        const text = part(note, "messageText")
        compare(text.width, data.width)
        verify(text.lineCount > 1)
        compare(note.width, 300)
        note.message = "Short"
        waitForRendering(note.contentItem)
        verify(text.width < 60)
        compare(note.width, text.width + 24 + (data.icon ? 28 : 0))
    }

    // A host's word of a mebi-character wraps in the bubble in linear time,
    // and `message` reads back as given.
    function test_longWords() {
        LongWords.check(testCase, text => {
            const note = make({ message: text }).note
            note.show()
            return note
        }, note => note.message, note => part(note, "messageText"))
    }

    function test_actionRow_data() {
        return [
            { tag: "padded label", label: "  Go  ", action: false, shown: true, text: "  Go  " },
            { tag: "blank label", label: "   ", action: false, shown: false },
            { tag: "blank label with action", label: "   ", action: true, shown: true, text: "OK" },
            { tag: "action only", label: "", action: true, shown: true, text: "OK" }
        ]
    }

    function test_actionRow(data) {
        const note = make({ btnLabel: data.label, action: data.action }).note
        note.show()
        compare(note.showAction, data.shown)
        const button = part(note, "actionButton")
        compare(button.parent.visible, data.shown)
        if (data.shown)
            compare(button.text, data.text)
    }

    function test_actionClick() {
        const note = make({ action: true }).note
        const order = []
        note.actionClick.connect(function() { order.push("actionClick") })
        note.btnClick.connect(function() { order.push("btnClick") })
        note.show()
        mouseClick(part(note, "actionButton"))
        compare(order, ["actionClick", "btnClick"])
        verify(note.isOpen)
        compare(dismissSpy.count, 0)
    }

    function test_actionContent() {
        const note = make({}).note
        note.actionContent = [slotItem.createObject(null), slotItem.createObject(null)]
        verify(note.showAction)
        verify(!part(note, "actionButton").visible)
        note.show()
        waitForRendering(note.contentItem)
        const items = note.actionContent
        compare(items[1].x - items[0].x, 48)
    }

    function test_dismissOnEveryHide() {
        const anchor = make({})
        const note = anchor.note
        note.hide()
        compare(dismissSpy.count, 0, "hidden: nothing to dismiss")
        note.show()
        compare(dismissSpy.count, 0)
        note.hide()
        compare(dismissSpy.count, 1)
        mouseClick(anchor)
        verify(note.isOpen)
        mouseClick(anchor)
        verify(!note.isOpen)
        compare(dismissSpy.count, 2)
        note.show()
        note.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        verify(!note.isOpen)
        compare(dismissSpy.count, 3)
        note.sticky = true
        note.show()
        note.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        verify(note.isOpen, "sticky: Escape leaves it open")
        note.hide()
        compare(dismissSpy.count, 4)
    }

    function test_focusOut() {
        const pair = createTemporaryObject(fieldPair, testCase)
        const note = pair.note
        compare(note.anchor, pair.first)
        dismissSpy.clear()
        dismissSpy.target = note
        pair.inner.forceActiveFocus()
        verify(note.focusInside)
        verify(!note.isOpen)
        pair.second.forceActiveFocus()
        verify(note.isOpen, "opens at once despite the open delay")
        verify(!note.focusInside)
        pair.inner.forceActiveFocus()
        pair.second.forceActiveFocus()
        verify(note.isOpen)
        compare(dismissSpy.count, 0)
        note.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        verify(!note.isOpen)
        compare(dismissSpy.count, 1)
    }

    function test_focusOutNonInteractive() {
        const pair = createTemporaryObject(fieldPair, testCase)
        pair.inner.forceActiveFocus()
        pair.first.enabled = false
        pair.second.forceActiveFocus()
        verify(!pair.note.isOpen)
        pair.note.show()
        verify(!pair.note.isOpen)
    }

    function test_variants_data() {
        return [
            { tag: "info", variant: "info", token: "informational", as: "informational" },
            { tag: "informational", variant: "informational", token: "informational", as: "informational" },
            { tag: "unknown", variant: "purple", token: "purple", as: "informational" },
            { tag: "success", variant: "success", token: "success", as: "success" },
            { tag: "warning", variant: "warning", token: "warning", as: "warning" },
            { tag: "error", variant: "error", token: "error", as: "error" }
        ]
    }

    function test_variants(data) {
        const note = make({ variant: data.variant }).note
        const t = Theme.inlineMessage
        const expected = {
            informational: [t.inlinemessageInformationalBackgroundEnabled, t.inlinemessageInformationalBorderEnabled,
                            t.inlinemessageInformationalTextEnabled, t.inlinemessageInformationalIconEnabled, Icons.inlineMessageType],
            success: [t.inlinemessageSuccessBackgroundEnabled, t.inlinemessageSuccessBorderEnabled,
                      t.inlinemessageSuccessTextEnabled, t.inlinemessageSuccessIconEnabled, Icons.inlineMessageSuccess],
            warning: [t.inlinemessageWarningBackgroundEnabled, t.inlinemessageWarningBorderEnabled,
                      t.inlinemessageWarningTextEnabled, t.inlinemessageWarningIconEnabled, Icons.inlineMessageWarning],
            error: [t.inlinemessageErrorBackgroundEnabled, t.inlinemessageErrorBorderEnabled,
                    t.inlinemessageErrorTextEnabled, t.inlinemessageErrorIconEnabled, Icons.inlineMessageError]
        }[data.as]
        compare(note.tokenVariant, data.token)
        compare(note.surfaceColor, expected[0])
        compare(note.surfaceBorderColor, expected[1])
        compare(note.textColor, expected[2])
        compare(note.iconColor, expected[3])
        compare(String(note.variantIcon), String(expected[4]))
    }

    function test_placementDefaults() {
        const anchor = make({})
        const note = anchor.note
        note.show()
        compare(note.actualPlacement, "bottom")
        compare(note.y, anchor.height + 4)
        verify(!note.activeFocus)
    }

    // Rows of a list, each with a message whose action removes its own row:
    // from a ListModel, or from a JS array given anew.
    function actionRows(placement, signalName) {
        const listModel = placement === "ListModel"
        const text = "import QtQuick; import QtQuick.Templates as T; import Kyrane.Core.InlineMessage; Item {"
            + " id: host; width: 700; height: 500;"
            + " property var names: ['a', 'b', 'c'];"
            + " property alias rows: rows;"
            + " property int clicks: 0;"
            + " ListModel { id: entries; ListElement { name: 'a' } ListElement { name: 'b' } ListElement { name: 'c' } }"
            + " function remove(index) { if (" + listModel + ") entries.remove(index);"
            + "   else host.names = host.names.filter((name, i) => i !== index) }"
            + " function remaining() { const out = []; for (let i = 0; i < rows.count; ++i) out.push(rows.itemAt(i).name); return out }"
            + " Column { x: 100; y: 60; spacing: 8; Repeater { id: rows; model: " + (listModel ? "entries" : "host.names") + ";"
            + "   T.Button { required property int index; "
            + (listModel ? "required property string name" : "required property string modelData; readonly property string name: modelData") + ";"
            + "     property alias note: note; implicitWidth: 120; implicitHeight: 30;"
            + "     KyInlineMessage { id: note; message: 'Saved'; btnLabel: 'Undo';"
            + (signalName === "actionClick" ? " onActionClick: { host.clicks += 1; host.remove(index) }"
                                            : " onActionClick: host.clicks += 1; onBtnClick: host.remove(index)")
            + " } } } } }"
        const host = createTemporaryQmlObject(text, testCase)
        verify(host)
        return host
    }

    // The action's handler removes the row the message belongs to: the row
    // goes, and what the message does after the action neither crashes nor warns.
    function test_actionRemovesItsRow_data() {
        const rows = []
        for (const placement of ["ListModel", "JS array"]) {
            for (const signalName of ["actionClick", "btnClick"]) {
                for (const route of ["pointer", "Space"])
                    rows.push({ tag: placement + ", " + signalName + ", " + route, placement: placement, signalName: signalName, route: route })
            }
        }
        return rows
    }

    function test_actionRemovesItsRow(data) {
        const host = actionRows(data.placement, data.signalName)
        const expected = [["a", "c"], ["c"], []]
        let clicks = 0
        for (const name of ["b", "a", "c"]) {
            let row = null
            for (let i = 0; i < host.rows.count; ++i) {
                if (host.rows.itemAt(i).name === name)
                    row = host.rows.itemAt(i)
            }
            row.note.show()
            verify(row.note.isOpen)
            const button = Find.childNamed(row.note.contentItem, "actionButton")
            if (data.route === "pointer") {
                mouseClick(button)
            } else {
                button.forceActiveFocus()
                keyClick(Qt.Key_Space)
            }
            compare(host.clicks, ++clicks, "actionClick once")
            compare(host.remaining(), expected.shift(), name + " went")
            // The message of the row that went is deleted on the next turn, as after any event.
            wait(0)
        }
    }
}
