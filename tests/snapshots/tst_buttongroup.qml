import QtQuick
import Kyrane.Core.ButtonGroup

// Every variant as a row and as a column, in three sizes, with icons, a
// justified row, a disabled and a focused member, in both schemes.
SnapshotCase {
    id: testCase
    name: "ButtonGroup"
    width: 900
    height: 1000

    Component {
        id: sheetComponent

        Rectangle {
            id: sheet

            readonly property Item focusTarget: focusTarget

            width: 860
            height: column.implicitHeight + 32
            color: Theme.semantic.backgroundDefault

            component Caption: Text {
                width: 110
                color: Theme.semantic.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }

            component VariantRow: Row {
                id: variantRow

                property string variant

                spacing: 24

                Caption { text: variantRow.variant }

                Column {
                    spacing: 12

                    KyButtonGroup {
                        variant: variantRow.variant
                        size: "small"
                        KyButton { text: "Day" }
                        KyButton { text: "Week" }
                        KyButton { text: "Month" }
                    }
                    KyButtonGroup {
                        variant: variantRow.variant
                        KyButton { text: "Day" }
                        KyButton { text: "Week" }
                        KyButton { text: "Month" }
                    }
                    KyButtonGroup {
                        variant: variantRow.variant
                        size: "large"
                        KyButton { text: "Day"; icon.source: Icons.datepickerCalendar }
                        KyButton { text: "Week" }
                        KyButton { text: "Month" }
                    }
                }

                KyButtonGroup {
                    variant: variantRow.variant
                    KyButton { iconOnly: true; text: "Left"; icon.source: Icons.ribbonAlignLeft }
                    KyButton { iconOnly: true; text: "Center"; icon.source: Icons.ribbonAlignCenter }
                    KyButton { iconOnly: true; text: "Right"; icon.source: Icons.ribbonAlignRight }
                    KyButton { iconOnly: true; text: "Justify"; icon.source: Icons.ribbonAlignJustify }
                }

                KyButtonGroup {
                    variant: variantRow.variant
                    vertical: true
                    KyButton { text: "Top" }
                    KyButton { text: "Middle row" }
                    KyButton { text: "Bottom" }
                }

                KyButtonGroup {
                    variant: variantRow.variant
                    vertical: true
                    size: "small"
                    KyButton { iconOnly: true; text: "Up"; icon.source: Icons.inputNumberAngleUp }
                    KyButton { iconOnly: true; text: "Down"; icon.source: Icons.inputNumberAngleDown }
                }
            }

            Column {
                id: column

                x: 16
                y: 16
                spacing: 20

                VariantRow { variant: "default" }
                VariantRow { variant: "primary" }
                VariantRow { variant: "secondary" }
                VariantRow { variant: "borderless" }

                Row {
                    spacing: 24
                    Caption { text: "justified, 360" }
                    KyButtonGroup {
                        width: 360
                        justified: true
                        KyButton { text: "A" }
                        KyButton { text: "Longer" }
                        KyButton { text: "Much longer label" }
                    }
                }

                Row {
                    spacing: 24
                    Caption { text: "disabled, focused" }
                    KyButtonGroup {
                        KyButton { text: "Cut" }
                        KyButton { text: "Copy"; disabled: true }
                        KyButton { text: "Paste" }
                    }
                    KyButtonGroup {
                        variant: "primary"
                        KyButton { text: "Cut" }
                        KyButton { id: focusTarget; text: "Copy" }
                        KyButton { text: "Paste" }
                    }
                    KyButtonGroup {
                        vertical: true
                        variant: "secondary"
                        KyButton { text: "One" }
                        KyButton { text: "Loading"; loading: true }
                        KyButton { text: "Three" }
                    }
                }

                Row {
                    spacing: 24
                    Caption { text: "alone, hidden middle" }
                    KyButtonGroup {
                        KyButton { text: "Only one" }
                    }
                    KyButtonGroup {
                        KyButton { text: "First" }
                        KyButton { text: "Hidden"; visible: false }
                        KyButton { text: "Last" }
                    }
                }
            }
        }
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    function test_sheet_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_sheet(data) {
        Theme.scheme = data.scheme
        const sheet = createTemporaryObject(sheetComponent, testCase)
        sheet.focusTarget.forceActiveFocus(Qt.TabFocusReason)
        // Two frames: the buttons measure their labels, then the groups re-pack.
        waitForRendering(sheet)
        wait(0)
        waitForRendering(sheet)
        save(sheet, "buttongroup-" + data.tag + ".png")
    }
}
