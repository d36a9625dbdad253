pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import "DocMarkdown.js" as Docs
import "private/Links.js" as Links

// An authored document rendered as a stack of blocks: styled text, notes,
// code blocks and tables, spaced by the slots that hold them.
Column {
    id: control

    property string text: ""
    // The y, in the document, below which nothing shows until the reader scrolls: a block
    // that starts below it is made after the frame that shows the page, a few at a time, and
    // at once when it comes into view. Infinity makes every block with the document.
    property real shownBottom: Infinity
    readonly property var blocks: Docs.parse(control.text)
    readonly property var codeBlocks: control.blocks.filter(block => block.kind === "code")
    // Blocks wait to be made: the next frame drawn starts the making of the rest.
    property bool waiting: false
    // Set once the owner has placed the document and asked for what shows: from then on a new
    // text (another language) makes what shows at once, so the page keeps its height above
    // the reader and the reader keeps the place.
    property bool placed: false

    spacing: 0

    onShownBottomChanged: {
        if (control.placed)
            control.buildShown()
    }

    // The blocks that start above shownBottom, made now; the document's blocks stand one
    // under the other, so a block's top is the sum of the heights before it. The owner calls
    // it once it has placed the document.
    function buildShown() {
        control.placed = true
        let y = 0
        for (let i = 0; i < blockRepeater.count; ++i) {
            const slot = blockRepeater.itemAt(i)
            if (slot === null)
                continue
            if (slot.content === null) {
                if (y >= control.shownBottom)
                    return
                control.make(slot)
            }
            y += slot.height
        }
    }

    // Makes blocks in order for about `budget` ms; true while some are still to be made.
    function buildFor(budget) {
        const end = Date.now() + budget
        for (let i = 0; i < blockRepeater.count; ++i) {
            const slot = blockRepeater.itemAt(i)
            if (slot === null || slot.content !== null)
                continue
            if (Date.now() >= end)
                return true
            control.make(slot)
        }
        return false
    }

    // A few milliseconds a turn, so the window keeps answering while the rest is made. (A
    // Timer started while a frame is drawn waits for the next animation tick, which a still
    // window never gives.)
    function buildLater() {
        // The 6.4 lint takes Qt.callLater for a property that may not be callable.
        // qmllint disable type
        Qt.callLater(control.buildStep)
        // qmllint enable type
    }

    function buildStep() {
        if (control.buildFor(8))
            control.buildLater()
    }

    // Whether the block `index` starts above shownBottom; the blocks before it are made.
    function startsShown(index) {
        let y = 0
        for (let i = 0; i < index; ++i) {
            const slot = blockRepeater.itemAt(i)
            y += slot !== null ? slot.height : 0
        }
        return y < control.shownBottom
    }

    function make(slot) {
        slot.content = control.componentFor(slot.modelData.kind).createObject(slot, {
            block: slot.modelData,
            y: slot.topGap,
            width: Qt.binding(() => slot.width)
        })
    }

    // Only web and mail links leave the gallery; true when the link was handed on.
    function __openLink(link) {
        return DocMarkdown.openLink(link)
    }

    function componentFor(kind) {
        switch (kind) {
        case "code": return codeBlock
        case "table": return tableBlock
        case "note": return noteBlock
        default: return textBlock
        }
    }

    Repeater {
        id: blockRepeater

        model: control.blocks

        onItemAdded: function(index, item) {
            if (control.shownBottom === Infinity || (control.placed && control.startsShown(index)))
                control.make(item)
            else
                control.waiting = true
        }

        Item {
            id: slot

            required property var modelData
            required property int index
            readonly property real topGap: slot.modelData.kind === "heading" && slot.index > 0 ? 32 : 0
            readonly property real bottomGap: slot.modelData.kind === "list" ? 8 : 16
            property Item content: null

            width: control.width
            height: (slot.content ? slot.content.implicitHeight : 0) + slot.topGap + slot.bottomGap
        }
    }

    Connections {
        target: control.Window.window
        enabled: control.waiting

        function onAfterRendering() {
            control.waiting = false
            control.buildLater()
        }
    }

    Component {
        id: codeBlock

        DocCodeBlock {
            required property var block

            code: block.text
            language: block.language
        }
    }

    Component {
        id: tableBlock

        DocTable {
            required property var block

            headers: block.headers
            rows: block.rows
            apiKind: block.apiKind
            codeBlocks: control.codeBlocks
        }
    }

    Component {
        id: noteBlock

        Item {
            id: note

            required property var block

            implicitHeight: noteColumn.implicitHeight

            Text {
                x: 2
                text: "•"
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: Theme.semantic.textBrandDefault
            }

            Column {
                id: noteColumn

                x: 24
                width: note.width - 24
                spacing: 6

                Text {
                    width: noteColumn.width
                    text: note.block.title
                    textFormat: Text.MarkdownText
                    wrapMode: Text.WordWrap
                    lineHeight: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.semantic.textDefault
                }

                Text {
                    width: noteColumn.width
                    text: Links.coloured(note.block.text, Theme.semantic.textBrandDefault)
                    textFormat: Text.MarkdownText
                    wrapMode: Text.WordWrap
                    lineHeight: 1.5
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.semantic.textDefault
                    linkColor: Theme.semantic.textBrandDefault
                    onLinkActivated: function (link) { control.__openLink(link) }
                }
            }
        }
    }

    Component {
        id: textBlock

        Item {
            id: textItem

            required property var block
            readonly property string kind: textItem.block.kind
            readonly property int depth: Math.min(5, textItem.block.indent || 0)
            readonly property real textX: textItem.kind === "list" ? 28 + 20 * textItem.depth
                                         : textItem.kind === "quote" ? 20 : 0

            implicitHeight: body.implicitHeight

            Text {
                id: body

                x: textItem.textX
                width: textItem.width - textItem.textX
                text: textItem.kind === "rule" ? "" : Links.coloured(textItem.block.text, Theme.semantic.textBrandDefault)
                textFormat: Text.MarkdownText
                wrapMode: Text.WordWrap
                lineHeight: 1.5
                font.family: Theme.fontFamily
                font.pixelSize: textItem.kind !== "heading" ? 14 : textItem.block.level <= 2 ? 21 : 17
                font.weight: textItem.kind === "heading" ? Font.DemiBold : Font.Normal
                color: Theme.semantic.textDefault
                linkColor: Theme.semantic.textBrandDefault
                onLinkActivated: function (link) { control.__openLink(link) }

                HoverHandler {
                    cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Text {
                x: 20 * textItem.depth
                width: 20
                visible: textItem.kind === "list"
                text: textItem.block.marker || ""
                textFormat: Text.PlainText
                lineHeight: 1.5
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.semantic.textSubtle
            }

            Rectangle {
                visible: textItem.kind === "quote"
                width: 3
                height: body.height
                color: Theme.semantic.borderSubtle
            }

            Rectangle {
                visible: textItem.kind === "rule"
                width: textItem.width
                height: 1
                color: Theme.semantic.borderSubtle
            }
        }
    }
}
