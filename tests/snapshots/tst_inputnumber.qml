import QtQuick
import Kyrane.Core.InputNumber

// Every state of KyInputNumber in one sheet per scheme and size.
SnapshotCase {
    id: testCase
    name: "InputNumber"
    width: 600
    height: 400

    Component {
        id: sheetComponent

        Rectangle {
            id: sheet

            property string size: "medium"
            readonly property Item focusCell: focusField
            readonly property Item hoverCell: hoverField

            width: 560
            height: column.implicitHeight + 24
            color: Theme.semantic.backgroundDefault

            component Cell: Row {
                property string caption
                default property alias field: slot.data
                spacing: 12
                Text {
                    width: 130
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

                Cell { caption: "enabled"; KyInputNumber { size: sheet.size; placeholder: "Quantity" } }
                Cell { caption: "value"; KyInputNumber { size: sheet.size; value: 42 } }
                Cell { caption: "hover"; KyInputNumber { id: hoverField; size: sheet.size; value: 7 } }
                Cell { caption: "focus"; KyInputNumber { id: focusField; size: sheet.size; value: 3.5; step: 0.5 } }
                Cell { caption: "disabled"; KyInputNumber { size: sheet.size; value: 10; disabled: true } }
                Cell { caption: "readonly"; KyInputNumber { size: sheet.size; value: 10; readonly: true } }
                Cell { caption: "invalid, at max"; KyInputNumber { size: sheet.size; label: "Age"; value: 130; max: 120; touched: true } }
                Cell { caption: "warning"; KyInputNumber { size: sheet.size; value: 1; status: "warning" } }
                Cell { caption: "error"; KyInputNumber { size: sheet.size; value: 1; status: "error" } }
                Cell { caption: "success"; KyInputNumber { size: sheet.size; value: 1; status: "success"; message: "In stock" } }
                Cell { caption: "borderless"; KyInputNumber { size: sheet.size; value: 5; borderless: true } }
                Cell { caption: "at min, places"; KyInputNumber { size: sheet.size; value: 0; min: 0; decimalPlaces: 2 } }
                Cell {
                    caption: "prefix, suffix"
                    KyInputNumber {
                        size: sheet.size
                        value: 19.99
                        step: 0.01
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
        save(sheet, "inputnumber-" + data.tag + ".png")
        Theme.scheme = "light"
    }
}
