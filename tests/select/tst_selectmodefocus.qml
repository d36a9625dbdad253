import QtQuick
import QtTest
import Kyrane.Core

// A select switched out of an editable mode while its editor has the focus:
// the focus goes to the select's box, the editor leaves the Tab chain, and
// Qt prints no warning.
TestCase {
    id: testCase
    name: "SelectModeFocus"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: selectComponent

        KySelect {
            width: 240
            options: [{ value: "a", label: "Alpha" }, { value: "b", label: "Beta" }]
        }
    }

    function test_editorLeaves_data() {
        return [
            { tag: "searchable to default", from: "searchable" },
            { tag: "multiple to default", from: "multiple" },
            { tag: "tag to default", from: "tag" }
        ]
    }

    function test_editorLeaves(data) {
        const select = createTemporaryObject(selectComponent, testCase, { mode: data.from })
        waitForRendering(select)
        const editor = select.__editor
        verify(editor !== select.__box, "the editable mode has an editor")
        editor.forceActiveFocus(Qt.TabFocusReason)
        verify(editor.activeFocus)
        failOnWarning(/activeFocusOnTab/)
        select.mode = "default"
        tryVerify(() => select.__box.activeFocus, 1000, "the box holds the focus")
        verify(!editor.activeFocusOnTab, "the editor left the Tab chain")
        verify(select.hasFocus)
    }
}
