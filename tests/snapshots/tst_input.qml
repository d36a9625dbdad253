import QtQuick
import Kyrane.Core.Input

// Every state of KyInput in one sheet per scheme and size.
SnapshotCase {
    id: testCase
    name: "Input"
    width: 600
    height: 400

    Component {
        id: sheetComponent

        Rectangle {
            id: sheet

            property string size: "medium"
            readonly property Item focusCell: focusInput
            readonly property Item hoverCell: hoverInput

            width: 560
            height: column.implicitHeight + 24
            color: Theme.semantic.backgroundDefault

            component Cell: Row {
                property string caption
                default property alias field: slot.data
                spacing: 12
                Text {
                    width: 110
                    text: parent.caption
                    color: Theme.semantic.textSubtle
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                Item { id: slot; width: 400; height: childrenRect.height }
            }

            Column {
                id: column

                x: 12
                y: 12
                spacing: 10

                Cell { caption: "enabled"; KyInput { size: sheet.size; placeholder: "Placeholder" } }
                Cell { caption: "value"; KyInput { size: sheet.size; value: "Desk lamp" } }
                Cell { caption: "hover"; KyInput { id: hoverInput; size: sheet.size; value: "Hovered" } }
                Cell { caption: "focus + clear"; KyInput { id: focusInput; size: sheet.size; value: "Focused"; clearable: true } }
                Cell { caption: "disabled"; KyInput { size: sheet.size; value: "Disabled"; disabled: true; variant: "password" } }
                Cell { caption: "readonly"; KyInput { size: sheet.size; value: "Read only"; readonly: true } }
                Cell { caption: "invalid"; KyInput { size: sheet.size; label: "Email"; type: "email"; value: "ana@"; required: true; touched: true } }
                Cell { caption: "warning"; KyInput { size: sheet.size; value: "Warning"; status: "warning" } }
                Cell { caption: "error"; KyInput { size: sheet.size; value: "Error"; status: "error" } }
                Cell { caption: "success"; KyInput { size: sheet.size; value: "Success"; status: "success"; message: "Looks good" } }
                Cell { caption: "borderless"; KyInput { size: sheet.size; placeholder: "Borderless"; borderless: true } }
                Cell { caption: "password"; KyInput { size: sheet.size; variant: "password"; value: "secret" } }
                Cell { caption: "search"; KyInput { size: sheet.size; variant: "search" } }
                Cell {
                    caption: "label, slots"
                    KyInput {
                        size: sheet.size
                        label: "Amount"
                        required: true
                        value: "120"
                        message: "Whole euros"
                        prefix: Text { text: "€"; color: Theme.semantic.textSubtle; font.pixelSize: 14 }
                        suffix: Text { text: "EUR"; color: Theme.semantic.textSubtlest; font.pixelSize: 12 }
                    }
                }
            }
        }
    }

    function test_sheet_data() {
        const rows = []
        for (const scheme of ["light", "dark"]) {
            for (const size of ["small", "medium", "large"])
                rows.push({ tag: scheme + "-" + size, scheme: scheme, size: size })
        }
        return rows
    }

    function test_sheet(data) {
        Theme.scheme = data.scheme
        const sheet = createTemporaryObject(sheetComponent, testCase, { size: data.size })
        sheet.focusCell.setFocus()
        mouseMove(sheet.hoverCell, 60, 8)
        save(sheet, "input-" + data.tag + ".png")
        mouseMove(testCase, 590, 390)
    }
}
