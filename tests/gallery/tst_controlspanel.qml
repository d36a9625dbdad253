import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../gallery"

// The controls panel edits a story's arguments through the story, one editor per row.
Item {
    id: root

    width: 900
    height: 800

    Component {
        id: storyComponent
        Loader {}
    }

    Component {
        id: panelComponent

        ControlsPanel {
            width: 700
        }
    }

    TestCase {
        name: "ControlsPanel"
        when: windowShown

        function initTestCase() {
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
        }

        function init() {
            I18n.forced = "en"
        }

        function cleanup() {
            I18n.forced = ""
        }

        function makeStory(file, properties) {
            const loader = createTemporaryObject(storyComponent, root)
            loader.setSource(Qt.resolvedUrl("data/" + file), properties || {})
            compare(loader.status, Loader.Ready)
            return loader.item
        }

        function makePanel(story) {
            return createTemporaryObject(panelComponent, root, { story: story })
        }

        function editor(panel, name) {
            const found = findEditor(panel, name)
            verify(found, "editor of " + name)
            return found
        }

        // Editors are the items named after their row that users edit.
        function findEditor(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                const editable = typeof child.textEdited === "function" || typeof child.toggled === "function"
                               || typeof child.activated === "function"
                if (editable && child.Accessible.name === name)
                    return child
                const inner = findEditor(child, name)
                if (inner)
                    return inner
            }
            return null
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_noControls() {
            const panel = makePanel(makeStory("EmptyControlsStory.qml"))
            compare(panel.controls.length, 0)
            const line = panel.children[0]
            verify(line.visible)
            compare(line.text, "This page has no controls.")
        }

        function test_rowsFollowTheStory() {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            compare(panel.controls.length, 6)
            compare(editor(panel, "label").text, "Save")
            compare(editor(panel, "count").text, "3")
            compare(editor(panel, "items").text, "[1,2]")
            compare(editor(panel, "mode").currentText, "primary")
            compare(findEditor(panel, "odd"), null, "an unknown type shows no editor")
        }

        function test_number_data() {
            return [
                { tag: "decimal", text: "12", value: 12 },
                { tag: "hexadecimal", text: "0x10", value: 16 },
                { tag: "exponent with blanks", text: " 2e2 ", value: 200 },
                { tag: "blank writes nothing", text: " ", value: 3 },
                { tag: "words write nothing", text: "ten", value: 3 }
            ]
        }

        function test_number(data) {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            const field = editor(panel, "count")
            type(field, data.text)
            compare(story.args.count, data.value)
            compare(typeof story.args.count, "number")
            compare(field.text, data.text, "typed text stays in the field")
        }

        function test_text() {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            type(editor(panel, "label"), "Go")
            compare(story.args.label, "Go")
            compare(story.snippet(), "KyThing { label: \"Go\"; count: 3 }")
        }

        function test_valueChangedElsewhereShows() {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            story.args.count = 42
            story.args.label = "Other"
            story.args.flag = true
            story.args.mode = "secondary"
            compare(editor(panel, "count").text, "42")
            compare(editor(panel, "label").text, "Other")
            compare(editor(panel, "flag").checked, true)
            compare(editor(panel, "mode").currentText, "secondary")
        }

        function test_bool() {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            const box = editor(panel, "flag")
            compare(box.checked, false)
            compare(box.text, "false")
            mouseClick(box)
            compare(story.args.flag, true)
            compare(box.text, "true")
        }

        // A user edit must not cut the editor loose from the story's value.
        function test_followsTheStoryAfterAUserEdit_data() {
            return [
                { tag: "bool", name: "flag", edit: "click", property: "checked", later: false, shown: false },
                { tag: "select", name: "mode", edit: "down", property: "currentText", later: "default", shown: "default" }
            ]
        }

        function test_followsTheStoryAfterAUserEdit(data) {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            const control = editor(panel, data.name)
            if (data.edit === "click") {
                mouseClick(control)
            } else {
                control.forceActiveFocus()
                keyClick(Qt.Key_Down)
            }
            verify(story.args[data.name] !== data.later, "the edit was written")
            story.args[data.name] = data.later
            compare(control[data.property], data.shown)
        }

        function test_selectShowsFirstOptionForUnknownValue() {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            story.args.mode = "nothing"
            compare(editor(panel, "mode").currentIndex, 0)
            compare(story.args.mode, "nothing", "shown, not written")
        }

        function test_selectWritesTheChosenOption() {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            const select = editor(panel, "mode")
            select.forceActiveFocus()
            keyClick(Qt.Key_Down)
            tryCompare(story.args, "mode", "secondary")
        }

        function test_json() {
            const story = makeStory("ControlsStory.qml")
            const panel = makePanel(story)
            const field = editor(panel, "items")
            type(field, "[3")
            compare(JSON.stringify(story.args.items), "[1,2]", "the last valid value is kept")
            verify(story.controlErrors.items !== undefined)
            keyClick("]")
            compare(JSON.stringify(story.args.items), "[3]")
            compare(story.controlErrors.items, undefined)
            compare(field.text, "[3]")
        }

        function test_descriptionAndTypeLines() {
            const story = makeStory("ControlsStory.qml", {
                apiReference: { count: { description: "How many. Counted once.", type: "int", defaultValue: "`0`" } } })
            const panel = makePanel(story)
            const texts = []
            collectTexts(panel, texts)
            verify(texts.indexOf("The visible text. Shown on the button.") >= 0, "unfocused: the whole description")
            verify(texts.indexOf("How many. Counted once.") >= 0)
            verify(texts.indexOf("int · Default: `0`") >= 0)
        }

        function test_focusedRoute() {
            const story = makeStory("ControlsStory.qml", {
                feature: { member: "count", group: "properties", dependencies: ["label"] },
                apiReference: { count: { description: "How many. Counted once." } } })
            const panel = makePanel(story)
            compare(panel.controls[0].name, "count", "the focused member comes first")
            const texts = []
            collectTexts(panel, texts)
            verify(texts.indexOf("The visible text.") >= 0, "others keep their first sentence")
            verify(texts.indexOf("How many. Counted once.") < 0, "the primary row has no description")
        }

        function collectTexts(item, out) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.visible && child.hasOwnProperty("textFormat") && child.hasOwnProperty("elide"))
                    out.push(child.text)
                collectTexts(child, out)
            }
        }
    }
}
