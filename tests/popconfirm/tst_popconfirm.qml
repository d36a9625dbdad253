import QtQuick
import QtQuick.Templates as T
import QtTest
import KyraneTest.Common
import Kyrane.Core.Popconfirm

TestCase {
    id: testCase
    name: "Popconfirm"
    width: 700
    height: 500
    visible: true
    when: windowShown

    Component {
        id: buttonAnchor

        T.Button {
            property alias confirm: confirm

            x: 200
            y: 250
            implicitWidth: 100
            implicitHeight: 30

            KyPopconfirm {
                id: confirm

                Text {
                    objectName: "question"
                    text: "Delete this row?"
                }
            }
        }
    }

    Component {
        id: emptyAnchor

        T.Button {
            property alias confirm: confirm

            x: 200
            y: 250
            implicitWidth: 100
            implicitHeight: 30

            KyPopconfirm {
                id: confirm
            }
        }
    }

    Component {
        id: placedAnchor

        T.Button {
            property alias confirm: confirm
            property alias question: question

            x: 200
            y: 250
            implicitWidth: 100
            implicitHeight: 30

            KyPopconfirm {
                id: confirm

                Rectangle {
                    id: question

                    x: 10
                    width: 20
                    height: 40
                }
            }
        }
    }

    Component {
        id: countingAnchor

        T.Button {
            id: counted

            property alias confirm: confirm
            property int made: 0

            x: 200
            y: 250
            implicitWidth: 100
            implicitHeight: 30

            KyPopconfirm {
                id: confirm

                Text {
                    objectName: "question"
                    text: "Delete this row?"
                    Component.onCompleted: counted.made++
                }
            }
        }
    }

    Component {
        id: looseQuestion

        Text {
            text: "Delete this row?"
        }
    }

    SignalSpy {
        id: selectedSpy
        signalName: "selected"
    }

    function make(component) {
        const anchor = createTemporaryObject(component || buttonAnchor, testCase)
        selectedSpy.clear()
        selectedSpy.target = anchor.confirm
        return anchor
    }

    function part(confirm, name) {
        return Find.childNamed(confirm.contentItem, name)
    }

    function test_decision_data() {
        return [
            { tag: "ok button", button: "okButton", choice: "ok" },
            { tag: "cancel button", button: "cancelButton", choice: "cancel" },
            { tag: "okClick", call: "okClick", choice: "ok" },
            { tag: "cancelClick", call: "cancelClick", choice: "cancel" }
        ]
    }

    function test_decision(data) {
        const anchor = make()
        const confirm = anchor.confirm
        mouseClick(anchor)
        verify(confirm.isOpen)
        verify(confirm.activeFocus, "takes the keyboard focus")
        let openInHandler = null
        confirm.selected.connect(function() { openInHandler = confirm.isOpen })
        if (data.button)
            mouseClick(part(confirm, data.button))
        else
            confirm[data.call]()
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0], data.choice)
        compare(openInHandler, true)
        verify(!confirm.isOpen)
    }

    function test_decisionWhileHidden() {
        const confirm = make().confirm
        confirm.okClick()
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0], "ok")
        verify(!confirm.isOpen)
    }

    function test_dismissal_data() {
        return [
            { tag: "Escape, closable", closable: true, act: "escape", closes: true },
            { tag: "outside press, closable", closable: true, act: "outside", closes: true },
            { tag: "Escape, sticky and closable", closable: true, sticky: true, act: "escape", closes: true },
            { tag: "Escape, not closable", closable: false, act: "escape", closes: false },
            { tag: "outside press, not closable", closable: false, act: "outside", closes: false },
            { tag: "setClose, not closable", closable: false, act: "setClose", closes: true },
            { tag: "anchor toggle", closable: true, act: "anchor", closes: true },
            { tag: "anchor toggle, not closable", closable: false, act: "anchor", closes: true }
        ]
    }

    function test_dismissal(data) {
        const anchor = make()
        const confirm = anchor.confirm
        confirm.closable = data.closable
        confirm.sticky = data.sticky === true
        mouseClick(anchor)
        verify(confirm.isOpen)
        if (data.act === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.act === "outside")
            mouseClick(testCase, 650, 480)
        else if (data.act === "anchor")
            mouseClick(anchor)
        else
            confirm.setClose()
        compare(confirm.isOpen, !data.closes)
        compare(selectedSpy.count, 0)
    }

    // A decision cuts a pending delayed close short.
    function test_decisionCancelsDelayedClose() {
        const confirm = make().confirm
        confirm.trigger = "none"
        confirm.closedelay = 300
        confirm.setOpen()
        confirm.requestClose()
        verify(confirm.closeTimer.running)
        confirm.okClick()
        verify(!confirm.isOpen)
        verify(!confirm.closeTimer.running)
    }

    function test_bodySizing() {
        const confirm = make(placedAnchor).confirm
        confirm.setOpen()
        waitForRendering(confirm.contentItem)
        const buttons = part(confirm, "okButton").parent
        compare(confirm.width, buttons.width + 24, "narrow content: as wide as the buttons")
        compare(confirm.height, 40 + 8 + buttons.height + 24)
        compare(buttons.x + buttons.width, confirm.contentItem.width)
        const question = confirm.contentItem.children[0].children[0]
        question.width = 300
        waitForRendering(confirm.contentItem)
        compare(confirm.width, 310 + 24, "content at x 10: 10 px wider")
        compare(buttons.mapToItem(confirm.contentItem, 0, 0).x + buttons.width, 310)
    }

    // A row of a long list pays for no bubble until it opens; the question
    // then stands in the bubble's body, sized before the opening is placed.
    function test_partsMadeOnFirstOpening() {
        const anchor = make(placedAnchor)
        const confirm = anchor.confirm
        compare(part(confirm, "okButton"), null)
        compare(anchor.question.parent, null)
        confirm.setOpen()
        const body = anchor.question.parent
        verify(body)
        verify(confirm.contentItem.children[0] === body)
        compare(confirm.height, 40 + 8 + part(confirm, "okButton").height + 24, "sized at once")
        const column = confirm.contentItem
        confirm.setClose()
        tryCompare(confirm, "isOpen", false)
        confirm.setOpen()
        verify(confirm.contentItem === column, "made once")
    }

    // The host's question is made by the first opening too, once.
    // The bubble's question, surface and buttons wait for its first opening,
    // and are made once.
    function test_questionMadeOnFirstOpening() {
        const anchor = make(countingAnchor)
        const confirm = anchor.confirm
        compare(anchor.made, 0)
        compare(confirm.background, null, "no surface before the first opening")
        compare(part(confirm, "okButton"), null, "no buttons before the first opening")
        confirm.setOpen()
        compare(anchor.made, 1)
        compare(part(confirm, "question").text, "Delete this row?")
        const surface = confirm.background
        verify(surface !== null)
        compare(String(surface.color), String(Theme.popconfirm.backgroundEnabled))
        compare(surface.radius, Foundation.borderRadiusSmall)
        const content = confirm.contentItem
        confirm.setClose()
        tryCompare(confirm, "isOpen", false)
        confirm.setOpen()
        compare(anchor.made, 1)
        verify(confirm.background === surface && confirm.contentItem === content)
    }

    // A question given by script may hold what is no item, or an item gone by
    // the first opening: passed over, the bubble opens with what is left.
    function test_questionGivenLoose_data() {
        return [
            { tag: "a text", given: () => "Delete this row?", placed: 0 },
            { tag: "null among items", given: (item) => [null, item, null], placed: 1 },
            { tag: "an item destroyed before the opening", given: (item) => [item], destroyed: true, placed: 0 }
        ]
    }

    function test_questionGivenLoose(data) {
        const confirm = make(emptyAnchor).confirm
        const item = createTemporaryObject(looseQuestion, testCase)
        confirm.content = data.given(item)
        if (data.destroyed) {
            item.destroy()
            wait(0)
        }
        confirm.setOpen()
        verify(part(confirm, "okButton"))
        compare(confirm.contentItem.children[0].children.length, data.placed)
    }

    function test_emptyBody() {
        const confirm = make(emptyAnchor).confirm
        confirm.setOpen()
        waitForRendering(confirm.contentItem)
        const buttons = part(confirm, "okButton").parent
        compare(buttons.y, 0)
        compare(confirm.width, buttons.width + 24)
        compare(confirm.height, buttons.height + 24)
    }

    function test_texts() {
        const confirm = make().confirm
        confirm.setOpen()
        compare(part(confirm, "okButton").text, "OK")
        compare(part(confirm, "cancelButton").text, "Cancel")
        confirm.confirmText = ""
        confirm.cancelText = "  No  "
        compare(part(confirm, "okButton").text, "")
        compare(part(confirm, "cancelButton").text, "  No  ")
        compare(part(confirm, "okButton").variant, "primary")
        compare(part(confirm, "cancelButton").variant, "default")
    }

    function test_surface() {
        const anchor = make()
        const confirm = anchor.confirm
        compare(confirm.surfaceColor, Theme.popconfirm.backgroundEnabled)
        compare(confirm.surfaceBorderColor, Theme.semantic.borderSubtle)
        compare(confirm.surfaceRadius, 2)
        confirm.setOpen()
        compare(confirm.actualPlacement, "top")
        compare(confirm.y, -confirm.height - 4)
    }

    function test_nonInteractiveAnchor() {
        const anchor = make()
        anchor.enabled = false
        anchor.confirm.setOpen()
        verify(!anchor.confirm.isOpen)
        anchor.confirm.cancelClick()
        compare(selectedSpy.count, 1)
    }

    // A list of Delete rows, each with a pop-confirm whose choice `removeOn`
    // removes that row: from a ListModel, or from a JS array given anew.
    function deleteRows(placement, removeOn) {
        const listModel = placement === "ListModel"
        const text = "import QtQuick; import Kyrane.Core.Button; import Kyrane.Core.Popconfirm; Item {"
            + " id: host; width: 600; height: 400;"
            + " property var names: ['a', 'b', 'c'];"
            + " property alias rows: rows;"
            + " ListModel { id: entries; ListElement { name: 'a' } ListElement { name: 'b' } ListElement { name: 'c' } }"
            + " function remove(index) { if (" + listModel + ") entries.remove(index);"
            + "   else host.names = host.names.filter((name, i) => i !== index) }"
            + " function remaining() { const out = []; for (let i = 0; i < rows.count; ++i) out.push(rows.itemAt(i).name); return out }"
            + " Column { y: 150; x: 200; spacing: 8; Repeater { id: rows; model: " + (listModel ? "entries" : "host.names") + ";"
            + "   KyButton { required property int index; " + (listModel ? "required property string name" : "required property string modelData; readonly property string name: modelData") + ";"
            + "     property alias confirm: confirm; objectName: 'row-' + name; text: 'Delete ' + name;"
            + "     KyPopconfirm { id: confirm; Text { text: 'Delete this row?' }"
            + "       onSelected: (choice) => { if (choice === '" + removeOn + "') host.remove(index) } } } } } }"
        const host = createTemporaryQmlObject(text, testCase)
        verify(host)
        return host
    }

    function rowNamed(host, name) {
        for (let i = 0; i < host.rows.count; ++i) {
            if (host.rows.itemAt(i).name === name)
                return host.rows.itemAt(i)
        }
        return null
    }

    // The choice's handler removes the row that holds the pop-confirm: the row
    // goes, and what the pop-confirm does after the choice neither crashes nor warns.
    function test_choiceRemovesItsRow_data() {
        const routes = [
            { word: "OK by pointer", removeOn: "ok", button: "okButton" },
            { word: "OK by Space", removeOn: "ok", button: "okButton", key: Qt.Key_Space },
            { word: "okClick() while open", removeOn: "ok", call: "okClick" },
            { word: "okClick() while hidden", removeOn: "ok", call: "okClick", hidden: true },
            { word: "Cancel by pointer", removeOn: "cancel", button: "cancelButton" },
            { word: "Cancel by Space", removeOn: "cancel", button: "cancelButton", key: Qt.Key_Space },
            { word: "cancelClick()", removeOn: "cancel", call: "cancelClick" }
        ]
        const rows = []
        for (const placement of ["ListModel", "JS array"]) {
            for (const route of routes)
                rows.push(Object.assign({ tag: placement + ", " + route.word, placement: placement }, route))
        }
        return rows
    }

    function test_choiceRemovesItsRow(data) {
        const host = deleteRows(data.placement, data.removeOn)
        const expected = [["a", "c"], ["c"], []]
        for (const name of ["b", "a", "c"]) {
            const row = rowNamed(host, name)
            const confirm = row.confirm
            // Rows made anew from a new list are placed at the next frame.
            waitForRendering(row)
            if (!data.hidden) {
                mouseClick(row)
                verify(confirm.isOpen)
            }
            if (data.call) {
                confirm[data.call]()
            } else if (data.key) {
                part(confirm, data.button).forceActiveFocus()
                keyClick(data.key)
            } else {
                mouseClick(part(confirm, data.button))
            }
            compare(host.remaining(), expected.shift(), name + " went")
            // The bubble of the row that went is deleted on the next turn, as after any event.
            wait(0)
        }
    }

    // A triggered popup's surface members, and a pop-confirm's padding and
    // close rule, follow the theme and their rules until the host gives its
    // own: declared, written, or held by a Binding while it holds.
    function test_defaultsYieldToTheHost_data() {
        const escapeOrOutside = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        return [
            { tag: "pop-confirm, nothing set", type: "KyPopconfirm", declared: "",
              expect: { surfaceColor: () => Theme.popconfirm.backgroundEnabled,
                        surfaceBorderColor: () => Theme.semantic.borderSubtle,
                        surfaceRadius: () => Foundation.borderRadiusSmall,
                        padding: () => Foundation.spacingSmall, closePolicy: () => escapeOrOutside } },
            { tag: "triggered popup, nothing set", type: "KyTriggeredPopup", declared: "",
              expect: { surfaceColor: () => Theme.semantic.backgroundDefault,
                        surfaceRadius: () => Foundation.borderRadiusMedium, padding: () => 0 } },
            { tag: "declared colour and radius", type: "KyPopconfirm",
              declared: "surfaceColor: \"#123456\"; surfaceRadius: 7",
              expect: { surfaceColor: () => "#123456", surfaceRadius: () => 7,
                        surfaceBorderColor: () => Theme.semantic.borderSubtle } },
            { tag: "declared padding of 0", type: "KyPopconfirm", declared: "padding: 0",
              expect: { padding: () => 0 } },
            { tag: "colour written later", type: "KyPopconfirm", declared: "",
              write: { surfaceColor: "#654321" }, expect: { surfaceColor: () => "#654321" } },
            { tag: "colour held by a Binding, then let go", type: "KyPopconfirm", declared: "",
              outside: "property bool held: true\n"
                       + "Binding { target: popup; property: \"surfaceColor\"; value: \"#abcdef\"; when: anchor.held }",
              release: true },
            { tag: "hover trigger keeps the pop-confirm's rule", type: "KyPopconfirm", declared: "trigger: \"hover\"",
              expect: { closePolicy: () => escapeOrOutside } },
            { tag: "not closable", type: "KyPopconfirm", declared: "closable: false",
              expect: { closePolicy: () => T.Popup.NoAutoClose } },
            { tag: "declared close policy", type: "KyPopconfirm",
              declared: "closePolicy: T.Popup.CloseOnEscape", toggleClosable: true,
              expect: { closePolicy: () => T.Popup.CloseOnEscape } }
        ]
    }

    function test_defaultsYieldToTheHost(data) {
        Theme.scheme = "light"
        const anchor = createTemporaryQmlObject("import QtQuick; import QtQuick.Templates as T; import Kyrane.Core.Popconfirm\n"
                                                + "T.Button { id: anchor; property alias popup: popup; width: 80; height: 30\n"
                                                + (data.outside || "") + "\n" + data.type + " { id: popup; " + data.declared + " } }", testCase)
        const popup = anchor.popup
        for (const name in data.write || {})
            popup[name] = data.write[name]
        if (data.toggleClosable) {
            popup.closable = false
            popup.closable = true
        }
        for (const scheme of ["dark", "light"]) {
            Theme.scheme = scheme
            if (data.release) {
                compare(String(popup.surfaceColor), "#abcdef", "held by the Binding in " + scheme)
                continue
            }
            for (const name in data.expect) {
                const expected = data.expect[name]()
                if (typeof expected === "number")
                    compare(popup[name], expected, name + " in " + scheme)
                else
                    compare(String(popup[name]), String(expected), name + " in " + scheme)
            }
        }
        if (data.release) {
            anchor.held = false
            for (const scheme of ["dark", "light"]) {
                Theme.scheme = scheme
                compare(String(popup.surfaceColor), String(Theme.popconfirm.backgroundEnabled), "followed again in " + scheme)
            }
        }
        // The surface made by the first opening draws the members.
        popup.setOpen()
        compare(String(popup.background.color), String(popup.surfaceColor))
        compare(popup.background.radius, popup.surfaceRadius)
        Theme.scheme = "light"
    }
}
