pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import "DocMarkdown.js" as Docs
import "private/TableGeometry.js" as TableGeometry

// A documentation table: tinted header band, striped rows; in an API table
// the member cells open the table's help card.
Item {
    id: control

    property var headers: []
    property var rows: []
    property string apiKind: ""
    property var codeBlocks: []
    readonly property alias popup: help

    signal exampleCopied(string text)

    implicitHeight: column.implicitHeight

    function columnWidth(index) {
        return control.width * TableGeometry.fraction(control.headers.length, index)
    }

    function showHelp(row, anchor, keyboard) {
        const example = Docs.apiExample(control.apiKind, row, control.codeBlocks)
        if (help.anchor !== anchor)
            help.setClose()
        help.anchor = anchor
        help.member = row[0]
        help.description = row[row.length - 1]
        help.example = example.code
        help.authored = example.authored
        help.focus = keyboard
        if (keyboard)
            help.setOpen()
        else
            help.requestOpen()
    }

    Column {
        id: column

        width: control.width

        Rectangle {
            width: control.width
            height: headerRow.implicitHeight
            color: Theme.semantic.backgroundSubtlest

            Row {
                id: headerRow

                Repeater {
                    model: control.headers

                    Text {
                        required property var modelData
                        required property int index

                        width: control.columnWidth(index)
                        padding: 12
                        text: String(modelData)
                        textFormat: Text.MarkdownText
                        wrapMode: Text.Wrap
                        lineHeight: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.semantic.textDefault
                    }
                }
            }
        }

        Repeater {
            model: control.rows

            Rectangle {
                id: bodyRow

                required property var modelData
                required property int index

                width: control.width
                height: cells.implicitHeight
                color: bodyRow.index % 2 === 1 ? Theme.semantic.backgroundSubtlest : Theme.semantic.backgroundDefault

                Row {
                    id: cells

                    Repeater {
                        model: bodyRow.modelData

                        Item {
                            id: cell

                            required property var modelData
                            required property int index
                            readonly property bool interactive: cell.index === 0 && control.apiKind !== ""
                                                                && TableGeometry.namesMember(cell.modelData)
                            readonly property bool hovered: cell.interactive && pointer.hovered
                            readonly property var names: Docs.memberNames(cell.modelData)

                            width: control.columnWidth(cell.index)
                            height: cell.implicitHeight
                            implicitHeight: label.height + 24
                            objectName: cell.interactive
                                        ? "api-row-" + (cell.names.length > 0 ? Docs.memberName(cell.names[0]) : "content")
                                        : ""
                            activeFocusOnTab: cell.interactive
                            Accessible.role: cell.interactive ? Accessible.Button : Accessible.StaticText
                            Accessible.name: String(cell.modelData).replace(/`/g, "")
                            Accessible.description: cell.interactive ? String(bodyRow.modelData[bodyRow.modelData.length - 1]) : ""
                            Accessible.onPressAction: cell.open(true)

                            function open(keyboard) {
                                if (cell.interactive)
                                    control.showHelp(bodyRow.modelData, cell, keyboard)
                            }

                            Keys.onReturnPressed: cell.open(true)
                            Keys.onEnterPressed: cell.open(true)
                            Keys.onSpacePressed: cell.open(true)
                            Keys.onEscapePressed: help.setClose()

                            Text {
                                id: label

                                x: 12
                                y: 12
                                width: cell.width - 24
                                text: String(cell.modelData)
                                textFormat: Text.MarkdownText
                                wrapMode: Text.Wrap
                                lineHeight: 1.4
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                font.underline: cell.interactive && (cell.hovered || cell.activeFocus)
                                color: cell.interactive ? Theme.semantic.textBrandDefault : Theme.semantic.textDefault
                            }

                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 3
                                color: "transparent"
                                radius: 3
                                border.width: cell.activeFocus ? 1 : 0
                                border.color: Theme.semantic.borderBrandBold
                            }

                            HoverHandler {
                                id: pointer

                                enabled: cell.interactive
                                cursorShape: Qt.PointingHandCursor
                                onHoveredChanged: {
                                    if (pointer.hovered)
                                        cell.open(false)
                                }
                            }

                            TapHandler {
                                enabled: cell.interactive
                                onTapped: {
                                    cell.forceActiveFocus(Qt.MouseFocusReason)
                                    cell.open(true)
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.semantic.borderSubtle
                }
            }
        }
    }

    DocApiHelp {
        id: help

        onCopied: function (text) { control.exampleCopied(text) }
    }
}
