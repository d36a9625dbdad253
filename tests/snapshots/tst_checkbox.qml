import QtQuick
import Kyrane.Core.Checkbox

// One sheet per scheme and mode with every state of KyCheckbox, and its hover title.
SnapshotCase {
    id: testCase
    name: "Checkbox"
    width: 600
    height: 400

    Component {
        id: sheetComponent

        Rectangle {
            id: sheet

            property bool checked: false
            property bool indeterminate: false
            readonly property Item focusCell: focusBox
            readonly property Item hoverCell: hoverBox
            readonly property Item titleCell: titleBox

            width: 640
            height: column.implicitHeight + 24
            color: Theme.semantic.backgroundDefault

            Column {
                id: column

                x: 12
                y: 12
                spacing: 12

                Row {
                    spacing: 16
                    KyCheckbox { text: "Enabled"; checked: sheet.checked; indeterminate: sheet.indeterminate }
                    KyCheckbox { id: hoverBox; text: "Hover"; checked: sheet.checked; indeterminate: sheet.indeterminate }
                    KyCheckbox { id: focusBox; text: "Focus"; checked: sheet.checked; indeterminate: sheet.indeterminate }
                    KyCheckbox { text: "Disabled"; disabled: true; checked: sheet.checked; indeterminate: sheet.indeterminate }
                    KyCheckbox { text: "Read only"; readonly: true; checked: sheet.checked; indeterminate: sheet.indeterminate }
                    KyCheckbox { checked: sheet.checked; indeterminate: sheet.indeterminate }
                }
                Row {
                    spacing: 16
                    KyCheckbox {
                        label: "Terms"
                        text: "I agree"
                        required: true
                        submitted: true
                        checked: false
                    }
                    KyCheckbox {
                        text: "Newsletter"
                        message: "Once a month"
                        checked: sheet.checked
                        indeterminate: sheet.indeterminate
                        Rectangle { width: 36; height: 16; radius: 8; color: Theme.semantic.backgroundBrandDefault }
                    }
                    KyCheckbox {
                        id: titleBox
                        text: "With a title"
                        title: "A hover title\non two lines"
                        checked: sheet.checked
                        indeterminate: sheet.indeterminate
                    }
                }
            }
        }
    }

    function test_sheet_data() {
        const rows = []
        for (const scheme of ["light", "dark"]) {
            rows.push({ tag: scheme + "-unchecked", scheme: scheme, checked: false, indeterminate: false })
            rows.push({ tag: scheme + "-checked", scheme: scheme, checked: true, indeterminate: false })
            rows.push({ tag: scheme + "-indeterminate", scheme: scheme, checked: false, indeterminate: true })
        }
        return rows
    }

    function test_sheet(data) {
        Theme.scheme = data.scheme
        const sheet = createTemporaryObject(sheetComponent, testCase,
                                            { checked: data.checked, indeterminate: data.indeterminate })
        sheet.focusCell.setFocus()
        mouseMove(sheet.hoverCell, 8, 12)
        save(sheet, "checkbox-" + data.tag + ".png")
        if (data.checked) {
            // The title draws in the window overlay: take the whole window.
            mouseMove(sheet.titleCell, 8, 12)
            // Made with the first non-empty title.
            tryCompare(sheet.titleCell.__tooltip, "isOpen", true)
            save(testCase.Window.contentItem, "checkbox-" + data.scheme + "-title.png")
        }
        Theme.scheme = "light"
    }
}
