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
    // True while a block (or a table's row) is still to be made or to take the current text.
    readonly property bool building: control.waiting || control.stepQueued
    // Set once the owner has placed the document and asked for what shows: from then on a new
    // text (another language) makes what shows at once, so the page keeps its height above
    // the reader and the reader keeps the place.
    property bool placed: false
    property bool stepQueued: false

    spacing: 0

    onShownBottomChanged: {
        if (control.placed)
            control.buildShown()
    }

    // Another text of the same blocks (another language) relabels the blocks in place: what
    // shows now, the rest after the frame. A text of other blocks makes the slots anew.
    onBlocksChanged: {
        if (blockRepeater.count !== control.blocks.length)
            return
        // Handed on here, before the slots' bindings could be, so the blocks are read new.
        for (let i = 0; i < blockRepeater.count; ++i) {
            const slot = blockRepeater.itemAt(i)
            if (slot !== null)
                slot.modelData = control.blocks[i]
        }
        if (control.shownBottom === Infinity || control.placed)
            control.buildShown()
        else
            control.waiting = control.waiting || control.unfinished(0)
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
            if (y >= control.shownBottom) {
                control.waiting = control.waiting || control.unfinished(i)
                return
            }
            if (!control.current(slot))
                control.make(slot)
            // A table that crosses the fold makes the rows that show.
            if (slot.content.shownBottom !== undefined)
                slot.content.shownBottom = control.shownBottom - y - slot.topGap
            y += slot.height
        }
        control.waiting = control.waiting || control.unfinished(0)
    }

    // Whether a block from `first` on is still to be made or relabelled.
    function unfinished(first) {
        for (let i = first; i < blockRepeater.count; ++i) {
            const slot = blockRepeater.itemAt(i)
            if (slot !== null && (!control.current(slot) || (slot.content.complete !== undefined && !slot.content.complete)))
                return true
        }
        return false
    }

    // Makes blocks in order for about `budget` ms; true while some are still to be made.
    function buildFor(budget) {
        const end = Date.now() + budget
        for (let i = 0; i < blockRepeater.count; ++i) {
            const slot = blockRepeater.itemAt(i)
            if (slot === null)
                continue
            if (!control.current(slot)) {
                if (Date.now() >= end)
                    return true
                control.make(slot)
            }
            // A table makes its waiting rows within what is left of the turn.
            if (slot.content.complete === false && slot.content.buildFor(end - Date.now()))
                return true
        }
        return false
    }

    // A few milliseconds a turn, so the window keeps answering while the rest is made. (A
    // Timer started while a frame is drawn waits for the next animation tick, which a still
    // window never gives.)
    function buildLater() {
        // The 6.4 lint takes Qt.callLater for a property that may not be callable.
        // qmllint disable type
        control.stepQueued = true
        Qt.callLater(control.buildStep)
        // qmllint enable type
    }

    function buildStep() {
        control.stepQueued = false
        if (control.buildFor(8))
            control.buildLater()
    }

    // Whether the slot's block is made and shows the slot's block.
    function current(slot) {
        const content = slot.content
        return content !== null && content.block === slot.modelData
    }

    // The top of the block `index`, from the heights of the blocks before it.
    function topOf(index) {
        let y = 0
        for (let i = 0; i < index; ++i) {
            const slot = blockRepeater.itemAt(i)
            y += slot !== null ? slot.height : 0
        }
        return y
    }

    // Whether the block `index` starts above shownBottom; the blocks before it are made.
    function startsShown(index) {
        return control.topOf(index) < control.shownBottom
    }

    // Makes the slot's block, or hands a block of the same kind the slot's new text.
    function make(slot) {
        const component = control.componentFor(slot.modelData.kind)
        const old = slot.content
        // A table makes at once only the rows above the fold.
        const table = component === tableBlock
        const bottom = table ? control.shownBottom - control.topOf(slot.index) - slot.topGap : Infinity
        if (old !== null && control.componentFor(old.block.kind) === component) {
            if (table)
                old.shownBottom = bottom
            old.y = slot.topGap
            old.block = slot.modelData
            return
        }
        const properties = { block: slot.modelData, y: slot.topGap, width: Qt.binding(() => slot.width) }
        if (table)
            properties.shownBottom = bottom
        slot.content = component.createObject(slot, properties)
        if (old !== null) {
            old.visible = false
            old.destroy()
        }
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

        // A count: the slots stay when another text has as many blocks.
        model: control.blocks.length

        onItemAdded: function(index, item) {
            if (control.shownBottom === Infinity || (control.placed && control.startsShown(index)))
                control.make(item)
            else
                control.waiting = true
        }

        Item {
            id: slot

            required property int index
            // The document hands a slot the block of another text of as many blocks.
            property var modelData: control.blocks[slot.index]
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
