import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "private/ControlText.js" as ControlText

// One editor per visible control row; every value is read from and written to the story.
Column {
    id: control

    property Story story: null
    readonly property var controls: control.story ? control.story.visibleControls : []

    spacing: 10
    bottomPadding: 8

    Text {
        visible: control.controls.length === 0
        text: I18n.t("ui.noControls")
        textFormat: Text.PlainText
        color: Theme.semantic.textSubtlest
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }

    Repeater {
        model: control.controls

        Column {
            id: row

            required property var modelData
            readonly property string kind: String(row.modelData.type)
            // row templates read the panel's story; Bound components fail to load in this Repeater on 6.4
            // qmllint disable unqualified
            readonly property bool primary: !!control.story && control.story.focusMember !== ""
                                            && control.story.focusMember === row.modelData.name
            readonly property var info: control.story ? control.story.controlInfo(row.modelData.name) : ({})
            readonly property var value: control.story ? control.story.controlValue(row.modelData) : undefined
            readonly property string error: {
                const errors = control.story ? control.story.controlErrors : null
                const text = errors ? errors[row.modelData.name] : undefined
                return text === undefined || text === null ? "" : String(text)
            }
            readonly property string description: ControlText.description(row.modelData, row.info,
                                                                          control.story ? control.story.focusMember : "")
            readonly property string typeLine: ControlText.typeLine(row.info, I18n.t("ui.defaultValue"))
            readonly property real editorWidth: ControlText.editorWidth(row.kind, row.width)

            width: control.width
            spacing: 4

            function write(value) {
                if (control.story)
                    control.story.setControlValue(row.modelData, value)
            }

            Row {
                spacing: 16

                Text {
                    width: Math.min(200, 0.4 * row.width)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label ? row.modelData.label : row.modelData.name
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    color: Theme.semantic.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: row.primary ? Font.DemiBold : Font.Normal
                }

                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: row.kind === "text" || row.kind === "json" || row.kind === "number" ? fieldEditor
                                   : row.kind === "bool" ? boolEditor
                                   : row.kind === "select" ? selectEditor : null
                }
            }

            Text {
                visible: row.error !== ""
                width: row.width
                text: row.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.semantic.textError
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }

            Text {
                visible: row.description !== ""
                width: row.width
                text: row.description
                // 6.4's lint reads Text.MarkdownText as an attached object inside a positioner.
                // qmllint disable type
                textFormat: Text.MarkdownText
                // qmllint enable type
                wrapMode: Text.WordWrap
                lineHeight: 1.25
                color: Theme.semantic.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }

            Text {
                visible: row.typeLine !== ""
                width: row.width
                text: row.typeLine
                // 6.4's lint reads Text.MarkdownText as an attached object inside a positioner.
                // qmllint disable type
                textFormat: Text.MarkdownText
                // qmllint enable type
                wrapMode: Text.WordWrap
                color: Theme.semantic.textSubtle
                font.family: Theme.monoFontFamily
                font.pixelSize: 11
            }

            Component {
                id: fieldEditor

                GalleryTextField {
                    id: field

                    width: row.editorWidth
                    Accessible.name: row.modelData.name

                    // Typed text stays while it stands for the stored value ("0x10" for 16),
                    // and text that writes nothing stays until the value changes.
                    function sync() {
                        if (!ControlText.equivalent(row.kind, field.text, row.value))
                            field.text = ControlText.display(row.kind, row.value)
                    }

                    Component.onCompleted: field.sync()
                    onTextEdited: {
                        if (row.kind !== "number") {
                            row.write(field.text)
                            return
                        }
                        const number = ControlText.numberOf(field.text)
                        if (number !== undefined)
                            row.write(number)
                    }

                    Connections {
                        target: row
                        function onValueChanged() { field.sync() }
                    }
                }
            }

            Component {
                id: boolEditor

                GalleryCheckBox {
                    checked: !!row.value
                    text: checked ? "true" : "false"
                    Accessible.name: row.modelData.name
                    onToggled: row.write(checked)
                }
            }

            Component {
                id: selectEditor

                GallerySelect {
                    readonly property var options: row.modelData.options ? row.modelData.options : []

                    width: row.editorWidth
                    model: options
                    currentIndex: Math.max(0, options.indexOf(String(row.value)))
                    Accessible.name: row.modelData.name
                    // qmllint enable unqualified
                    onActivated: function(index) { row.write(options[index]) }
                }
            }
        }
    }
}
