import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit

TestCase {
    id: testCase
    name: "FormControls"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component { id: fieldComponent; GalleryTextField { x: 20; y: 20 } }
    Component { id: selectComponent; GallerySelect { x: 20; y: 20 } }
    Component { id: checkComponent; GalleryCheckBox { x: 20; y: 20 } }
    Component { id: plainComponent; Text { textFormat: Text.PlainText; font.pixelSize: 13 } }

    function test_textField() {
        const field = createTemporaryObject(fieldComponent, testCase, { placeholderText: "Search…" })
        compare(field.implicitWidth, 240)
        compare(field.implicitHeight, 32)
        const placeholder = field.children[0]
        verify(placeholder.visible)
        compare(placeholder.color, Theme.input.formPlaceholderTextEnabled)
        compare(placeholder.x, 10)
        compare(field.background.color, Theme.input.formFieldBackgroundEnabled)
        mouseMove(field, 5, 5)
        tryVerify(() => Qt.colorEqual(field.background.border.color, Theme.input.formFieldBorderHover))
        mouseClick(field)
        keyClick(Qt.Key_A)
        compare(field.text, "a")
        verify(!placeholder.visible)
        compare(field.background.color, Theme.input.formFieldBackgroundFocus, "focus wins over hover")
        compare(field.background.border.color, Theme.input.formFieldBorderFocus)
        keyClick(Qt.Key_Backspace)
        verify(placeholder.visible)
    }

    function test_selectPopupHeight_data() {
        const many = []
        for (let i = 0; i < 30; ++i)
            many.push("option " + i)
        return [
            { tag: "30 options scroll", model: many, height: 320, scrollBar: true },
            { tag: "3 options", model: ["a", "b", "c"], height: 3 * 30 + 8, scrollBar: false },
            { tag: "2 options", model: ["English", "한국어"], height: 2 * 30 + 8, scrollBar: false },
        ]
    }

    function test_selectPopupHeight(data) {
        const select = createTemporaryObject(selectComponent, testCase, { model: data.model })
        compare(select.popup.contentItem.count, 0, "a closed select holds no rows")
        select.popup.open()
        tryCompare(select.popup, "opened", true)
        compare(select.popup.height, data.height)
        const bar = findChild(select.popup.contentItem, "gallery-select-scrollbar")
        verify(bar)
        tryCompare(bar, "visible", data.scrollBar, 1000, "a scroll bar only when the rows do not fit")
        compare(select.background.border.color, Theme.input.formFieldBorderFocus, "an open popup shows the focus border")
        select.popup.close()
        tryCompare(select.popup, "visible", false)
    }

    function test_selectRows() {
        const select = createTemporaryObject(selectComponent, testCase, { model: ["a", "b", "c"], currentIndex: 1 })
        select.popup.open()
        tryCompare(select.popup, "opened", true)
        const list = select.popup.contentItem
        tryCompare(list, "count", 3)
        list.forceLayout()
        const rows = [list.itemAtIndex(0), list.itemAtIndex(1), list.itemAtIndex(2)]
        verify(rows.every(row => row !== null))
        compare(rows[1].contentItem.color, Theme.semantic.textBrandDefault)
        compare(rows[0].contentItem.color, Theme.semantic.textDefault)
        compare(rows[0].width, 232)
        compare(rows[0].height, 30)
        select.popup.close()
    }

    function test_checkBox() {
        const box = createTemporaryObject(checkComponent, testCase, { text: "false" })
        compare(box.implicitHeight, 24)
        compare(box.implicitWidth, 48 + box.contentItem.contentWidth)
        compare(box.indicator.color, Theme.input.formFieldBackgroundEnabled)
        mouseMove(box, 8, 12)
        tryVerify(() => Qt.colorEqual(box.indicator.border.color, Theme.input.formFieldBorderHover))
        mouseClick(box, 8, 12)
        verify(box.checked)
        compare(box.indicator.color, Theme.checkbox.checkedBackgroundEnabled)
        compare(box.indicator.border.color, Theme.checkbox.checkedBorderEnabled)
        verify(box.indicator.children[0].visible)
    }

    // Host texts are shown as written: markup in them is neither drawn nor
    // measured as markup.
    function test_hostTextIsPlain_data() {
        const markup = "<b>bold</b> <i>it</i> &amp;"
        return [
            { tag: "check box text", component: checkComponent, properties: { text: markup },
              shown: box => box.contentItem, text: markup },
            { tag: "select current option", component: selectComponent, properties: { model: [markup] },
              shown: select => select.contentItem, text: markup },
            { tag: "text field placeholder", component: fieldComponent, properties: { placeholderText: markup },
              shown: field => field.children[0], text: markup },
        ]
    }

    function test_hostTextIsPlain(data) {
        const control = createTemporaryObject(data.component, testCase, data.properties)
        const shown = data.shown(control)
        const plain = createTemporaryObject(plainComponent, testCase, { text: data.text, "font.family": shown.font.family })
        compare(shown.text, data.text)
        compare(shown.lineCount, 1)
        compare(shown.contentWidth, plain.contentWidth)
        compare(shown.font.bold, false)
        compare(shown.font.italic, false)
    }
}
