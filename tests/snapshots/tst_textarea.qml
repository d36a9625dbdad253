import QtQuick
import Kyrane.Core.Textarea

// Every state of KyTextarea in one sheet per scheme and size.
SnapshotCase {
    id: testCase
    name: "Textarea"
    width: 700
    height: 500

    Component {
        id: sheetComponent

        Rectangle {
            id: sheet

            property string size: "medium"
            readonly property Item focusCell: focusArea
            readonly property Item hoverCell: hoverArea

            width: 900
            height: grid.implicitHeight + 24
            color: Theme.semantic.backgroundDefault

            component Cell: Column {
                property string caption
                default property alias field: slot.data
                spacing: 4
                Text {
                    text: parent.caption
                    color: Theme.semantic.textSubtle
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                Item { id: slot; width: 270; height: childrenRect.height }
            }

            Grid {
                id: grid

                x: 12
                y: 12
                columns: 3
                columnSpacing: 16
                rowSpacing: 12

                Cell { caption: "enabled"; KyTextarea { size: sheet.size; rows: 2; placeholder: "Tell us about yourself" } }
                Cell { caption: "value, counter"; KyTextarea { size: sheet.size; rows: 2; value: "A lamp for the desk."; counter: true; max: 60 } }
                Cell { caption: "hover"; KyTextarea { id: hoverArea; size: sheet.size; rows: 2; value: "Hovered" } }
                Cell { caption: "focus, clearable"; KyTextarea { id: focusArea; size: sheet.size; rows: 2; value: "Focused text"; clearable: true } }
                Cell { caption: "disabled"; KyTextarea { size: sheet.size; rows: 2; value: "Disabled"; disabled: true; resize: "both" } }
                Cell { caption: "readonly, grip"; KyTextarea { size: sheet.size; rows: 2; value: "Read only"; readonly: true; resize: "both" } }
                Cell { caption: "invalid"; KyTextarea { size: sheet.size; rows: 2; label: "Bio"; required: true; touched: true } }
                Cell { caption: "warning"; KyTextarea { size: sheet.size; rows: 2; value: "Warning"; status: "warning" } }
                Cell { caption: "error"; KyTextarea { size: sheet.size; rows: 2; value: "Error"; status: "error" } }
                Cell { caption: "success"; KyTextarea { size: sheet.size; rows: 2; value: "Success"; status: "success"; message: "Saved" } }
                Cell { caption: "borderless"; KyTextarea { size: sheet.size; rows: 2; placeholder: "Borderless"; borderless: true } }
                Cell {
                    caption: "scrolling, over the limit"
                    KyTextarea {
                        size: sheet.size
                        rows: 2
                        counter: true
                        max: 40
                        resize: "vertical"
                        value: "Line one of a longer note\nline two\nline three\nline four\nline five"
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
        mouseMove(sheet.hoverCell, 60, 20)
        // The grips are canvases: they paint on a frame of their own.
        waitForRendering(sheet)
        waitForRendering(sheet)
        save(sheet, "textarea-" + data.tag + ".png")
        mouseMove(testCase, 690, 490)
    }
}
