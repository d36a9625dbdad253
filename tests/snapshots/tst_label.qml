import QtQuick
import Kyrane.Core.Label

// Labels with marks on both sides, aligned titles in a fixed column, a disabled
// label, one without a control and one taller control, in both schemes.
SnapshotCase {
    id: testCase
    name: "Label"
    width: 700
    height: 700

    Component {
        id: sheetComponent

        Rectangle {
            width: 600
            height: column.implicitHeight + 32
            color: Theme.semantic.backgroundDefault

            // A stand-in field drawn from the theme, with the two flags a label hands over.
            component Field: Rectangle {
                id: field

                property bool required: false
                property bool disabled: false
                property string text: "Value"

                implicitWidth: 220
                implicitHeight: 32
                radius: Foundation.borderRadiusMedium
                color: field.disabled ? Theme.semantic.backgroundSubtlest : Theme.semantic.backgroundDefault
                border.width: Theme.px(Foundation.borderSmall)
                border.color: field.required ? Theme.semantic.borderBrandBold : Theme.semantic.borderBold

                Text {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: field.text + (field.required ? " (required)" : "") + (field.disabled ? " (disabled)" : "")
                    color: field.disabled ? Theme.semantic.textSubtlest : Theme.semantic.textSubtle
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }

            Column {
                id: column

                x: 16
                y: 16
                spacing: 16

                KyLabel { value: "Name"; Field {} }
                KyLabel { value: "Email"; required: true; Field {} }
                KyLabel { value: "Phone"; required: true; requiredPosition: "left"; Field {} }
                KyLabel { value: "Left"; labelWidth: 120; valuePosition: "left"; Field {} }
                KyLabel { value: "Center"; labelWidth: 120; valuePosition: "center"; required: true; Field {} }
                KyLabel { value: "Right"; labelWidth: 120; valuePosition: "right"; required: true; requiredPosition: "left"; Field {} }
                KyLabel { value: "Disabled"; labelWidth: 120; disabled: true; required: true; Field {} }
                KyLabel { value: "Notes"; labelWidth: 120; Field { implicitHeight: 72; text: "Taller control" } }
                KyLabel { value: "A caption longer than its column"; labelWidth: 120; valuePosition: "right"; Field {} }
                KyLabel { value: "No control"; required: true }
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
        waitForRendering(sheet)
        save(sheet, "label-" + data.tag + ".png")
    }
}
