pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import "CodeMarkup.js" as CodeMarkup

// A line too long for one rich-text layout, such as a minified script: Qt lays a
// line out again for every coloured run it draws, so one line of 30,000 runs took
// a minute to show. The line comes cut into pieces of a few hundred characters
// (CodeMarkup.pieces), placed side by side at their measured widths; only the
// pieces the panel shows sideways, and a margin, are made.
Item {
    id: line

    // The panel's scroll view and its font measure.
    required property Flickable view
    required property FontMetrics metrics
    // The pieces of the row's line, and the panel's colour table.
    property var pieces: []
    property var colours: ({})

    // The left edge of each piece, and after them the line's width.
    property var edges: [0]
    readonly property real contentWidth: line.edges[line.edges.length - 1]
    property var shown: new Map()
    property var spare: []
    property int first: 0
    property int last: -1

    // Beyond what is in view, pieces are made this far ahead on each side.
    readonly property real margin: 240

    function measure() {
        const advance = line.metrics.advanceWidth("0")
        const edges = [0]
        let x = 0
        for (let i = 0; i < line.pieces.length; ++i) {
            const piece = line.pieces[i]
            x += piece.plain ? piece.text.length * advance : line.metrics.advanceWidth(piece.text)
            edges.push(x)
        }
        line.edges = edges
    }

    // The piece that covers x; clamped to the first and the last.
    function pieceAt(x) {
        const edges = line.edges
        let low = 0
        let high = edges.length - 2
        while (low < high) {
            const middle = (low + high + 1) >> 1
            if (edges[middle] <= x)
                low = middle
            else
                high = middle - 1
        }
        return low
    }

    function release(index) {
        const piece = line.shown.get(index)
        line.shown.delete(index)
        piece.visible = false
        piece.text = ""
        line.spare.push(piece)
    }

    function markup(index) {
        return CodeMarkup.markupPiece(line.pieces[index], line.colours)
    }

    // Every piece made anew, for new pieces or new colours.
    function rebuild() {
        Array.from(line.shown.keys()).forEach(line.release)
        line.first = 0
        line.last = -1
        line.measure()
        line.refill()
    }

    function refill() {
        if (line.pieces.length === 0 || !line.view)
            return
        const left = line.view.contentX - line.mapToItem(line.view.contentItem, 0, 0).x
        const first = line.pieceAt(left - line.margin)
        const last = line.pieceAt(left + line.view.width + line.margin)
        if (first === line.first && last === line.last)
            return
        line.first = first
        line.last = last
        Array.from(line.shown.keys()).forEach(function(index) {
            if (index < first || index > last)
                line.release(index)
        })
        for (let index = first; index <= last; ++index) {
            if (line.shown.has(index))
                continue
            let piece = line.spare.pop()
            if (piece === undefined)
                piece = pieceComponent.createObject(line)
            piece.x = line.edges[index]
            piece.text = line.markup(index)
            piece.visible = true
            line.shown.set(index, piece)
        }
    }

    onPiecesChanged: line.rebuild()
    // The gutter comes and goes with the line numbers.
    onXChanged: line.refill()
    onColoursChanged: line.rebuild()
    Component.onCompleted: line.rebuild()

    Connections {
        target: line.view
        function onContentXChanged() { line.refill() }
        function onWidthChanged() { line.refill() }
    }

    Connections {
        target: line.metrics
        function onFontChanged() { line.rebuild() }
    }

    Component {
        id: pieceComponent

        Text {
            height: line.height
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.RichText
            font.family: Theme.monoFontFamily
            font.pixelSize: 13
            color: Theme.editor.codeScriptFg
        }
    }
}
